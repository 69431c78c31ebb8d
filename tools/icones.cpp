// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon at the sizes of the desktops' icon theme, drawn from its SVG with Qt's SVG
// renderer: for each size N, FOLDER/NxN/apps/NAME.png.
//
//   icones assets/desktop/varelta.svg build/icons pt.varelta.Varelta 16 32 48 64 128 256
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: icones ICON.svg FOLDER NAME SIZE...\n");
        return 2;
    }
    // Text in an icon needs the fonts, which need an application object; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "icones: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[2]));
    const QString nome = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int lado = std::atoi(argv[i]);
        if (lado <= 0) {
            std::fprintf(stderr, "icones: %s is no size\n", argv[i]);
            return 2;
        }
        QImage imagem(lado, lado, QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, QRectF(0, 0, lado, lado));
        p.end();
        const QString sub = QStringLiteral("%1x%1/apps").arg(lado);
        const QString caminho = pasta.filePath(sub + QLatin1Char('/') + nome + QStringLiteral(".png"));
        if (!pasta.mkpath(sub) || !imagem.save(caminho, "PNG", 9)) {
            std::fprintf(stderr, "icones: cannot write %s\n", qPrintable(caminho));
            return 1;
        }
    }
    return 0;
}

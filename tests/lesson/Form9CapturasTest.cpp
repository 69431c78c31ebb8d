// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the lesson for the eye: with LICAO_CAPTURAS set to a folder, the window is saved
// there as a PNG after each page and once in the middle of the sweep of page 8, paused.
// Without it the test is skipped.
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include "LicaoFixture.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"

namespace {

class Form9Capturas : public LicaoTeste { };

TEST_F(Form9Capturas, SavesEveryPageAndAPausedSweep)
{
    const QString pasta = qEnvironmentVariable("LICAO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "LICAO_CAPTURAS names no folder";
    QDir().mkpath(pasta);
    Form9& w = Licao();
    // Beside each window, the canvases six to a sheet, for a quick look at the drawings.
    QList<QPixmap> telas;
    auto guardar = [&](const QString& nome) {
        Settle();
        w.grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
        telas << w.Picture1->grab();
    };
    guardar(QStringLiteral("licao_00"));
    // Midway through the sweep of page 8: pause, take the picture, resume.
    int passos = 0;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (++passos != 150)
            return;
        relogio.stop();
        QTimer::singleShot(0, [&] {
            guardar(QStringLiteral("licao_08_pausa"));
            Click(w.Continuar);
        });
        Click(w.Parar);
    });
    for (int pagina = 1; pagina <= Form9::UltimaPagina(); ++pagina) {
        if (pagina == 8)
            relogio.start();
        Click(w.Seguinte);
        ASSERT_EQ(w.PaginaActiva, pagina);
        guardar(QStringLiteral("licao_%1").arg(pagina, 2, 10, QLatin1Char('0')));
    }
    for (qsizetype inicio = 0; inicio < telas.size(); inicio += 6) {
        const QSize t = telas[0].size();
        QPixmap folha(3 * t.width(), 2 * t.height());
        folha.fill(Qt::darkGray);
        QPainter p(&folha);
        for (qsizetype i = inicio; i < std::min(inicio + 6, telas.size()); ++i)
            p.drawPixmap(int((i - inicio) % 3) * t.width(), int((i - inicio) / 3) * t.height(), telas[i]);
        p.end();
        folha.save(QDir(pasta).filePath(QStringLiteral("folha_%1.png").arg(inicio / 6)));
    }
}

} // namespace

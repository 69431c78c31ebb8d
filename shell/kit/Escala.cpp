// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Escala.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

namespace {
constexpr double Passo = 0.25;
} // namespace

double EscalaDasJanelas(QSize disponivel, double racioDoEcra, const MedidasDaJanelaPrincipal& m)
{
    if (!std::isfinite(racioDoEcra) || racioDoEcra <= 0)
        racioDoEcra = 1;
    // At scale s the window takes s x (client + menu) plus the desktop's frame.
    const double largura = (disponivel.width() - m.molduraLargura * racioDoEcra) / m.clienteLargura;
    const double altura = (disponivel.height() - m.molduraAltura * racioDoEcra) / (m.clienteAltura + m.menuAltura);
    double escala = std::floor(std::min(largura, altura) / Passo + 1e-9) * Passo;
    escala = std::max(escala, 1.0);
    return std::max(escala, racioDoEcra);
}

double FactorParaQt(double escala, double racioDoEcra)
{
    if (!std::isfinite(racioDoEcra) || racioDoEcra <= 0)
        racioDoEcra = 1;
    return escala > racioDoEcra ? escala / racioDoEcra : 1.0;
}

void EscolherEscalaAntesDaAplicacao(int argc, char** argv)
{
    // The user's own choice wins.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR") || qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        return;
    double racio = 1;
    QSize disponivel;
    {
        // The probe may take platform options out of the arguments: it gets a copy, so that
        // the real application sees them all again.
        std::vector<char*> copia(argv, argv + argc);
        copia.push_back(nullptr);
        int n = argc;
        QGuiApplication sonda(n, copia.data());
        const QScreen* ecra = QGuiApplication::primaryScreen();
        if (!ecra)
            return;
        racio = ecra->devicePixelRatio();
        disponivel = (QSizeF(ecra->availableGeometry().size()) * racio).toSize();
    }
    const double factor = FactorParaQt(EscalaDasJanelas(disponivel, racio), racio);
    if (factor != 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(factor, 'g', 12));
}

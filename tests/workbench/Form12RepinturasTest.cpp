// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The repaints of an animation at speed 0 held together: the window is painted at most once
// every few milliseconds of animation, not once a step, and the last step is always shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include "BancadaFixture.h"
#include "shell/kit/Animacao.h"

namespace {

// Counts the paints of the canvas and remembers what the value label showed when it was last
// painted.
class Pinturas : public QObject {
public:
    Pinturas(QWidget* tela, Label* valor) : tela(tela), valor(valor)
    {
        tela->installEventFilter(this);
        valor->installEventFilter(this);
    }

    int daTela = 0;
    QString valorPintado;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint && alvo == tela)
            ++daTela;
        if (evento->type() == QEvent::Paint && alvo == valor)
            valorPintado = valor->Caption();
        return false;
    }

private:
    QWidget* tela;
    Label* valor;
};

using Repinturas = Bancada;

TEST_F(Repinturas, AConstructionAtSpeedZeroIsPaintedAtMostOnceAnIntervalAndEndsShown)
{
    Desenhar(QStringLiteral("x*(1-cos(x))/2"));
    Escrever(f->Abcissa, QStringLiteral("2"));
    QApplication::processEvents();
    Pinturas pinturas(f->Picture1, f->Label3);
    QElapsedTimer relogio;
    relogio.start();
    // 301 steps, each of which changes the canvas and the value label.
    f->DerivadaDireita->click();
    const qint64 duracao = relogio.elapsed();
    QApplication::processEvents();
    EXPECT_LE(pinturas.daTela, duracao / RepinturasAgrupadas::Intervalo + 3)
        << "paints of the canvas in " << duracao << " ms";
    // The final value reached the screen, and nothing stays held afterwards.
    EXPECT_FALSE(f->Label3->Caption().isEmpty());
    EXPECT_EQ(pinturas.valorPintado, f->Label3->Caption());
    const int antes = pinturas.daTela;
    f->Picture1->update();
    QApplication::processEvents();
    EXPECT_GT(pinturas.daTela, antes);
}

} // namespace

// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The workbench driven as a student drives it: typing into its boxes, clicking its buttons,
// answering its messages through the dialog seam. The speed bar stands at 0 so that the
// animations run without delays.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLocale>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "canvas/PlotCanvas.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

class Bancada : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Reabrir();
        QApplication::processEvents();
    }

    // A new workbench, with the speed bar at 0; every other window closed.
    void Reabrir()
    {
        Forms::ResetForTests();
        f = &Forms::Show<Form12>();
        f->HScroll1->SetValue(0);
    }

    // Replaces the text of a box by typing.
    static void Escrever(TextBox* caixa, const QString& texto)
    {
        caixa->selectAll();
        caixa->del();
        QTest::keyClicks(caixa, texto);
    }

    void Desenhar(const QString& expressao)
    {
        Escrever(f->Função1, expressao);
        f->DesenharGráfico->click();
    }

    // A number as the value labels show it, with the locale's decimal mark.
    static QString Numero(const char* texto)
    {
        return QString::fromLatin1(texto).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }

    static const std::vector<RecordedMessage>& Mensagens() { return DialogSeam::Messages(); }

    // Whether any pixel of the 3 x 3 block around the world point holds the colour.
    static bool CorPerto(const PlotCanvas& tela, const QImage& imagem, double x, double y, Colour cor)
    {
        const QPoint p = tela.PixelOf(x, y);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (imagem.rect().contains(q) && FromRgb32(imagem.pixel(q)) == cor)
                    return true;
            }
        return false;
    }

    // Runs the action the next time the event pump runs (inside an animation step).
    static void NoProximoPasso(std::function<void()> accao, int ms = 0)
    {
        QTimer::singleShot(ms, qApp, std::move(accao));
    }

    Form12* f = nullptr;
};

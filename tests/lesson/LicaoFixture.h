// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lesson opened as a student opens it, with the speed bar at its right end, so that the
// sweeps run without sleeping.
#include <gtest/gtest.h>

#include "lesson/Form9.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"

class LicaoTeste : public WindowTest {
protected:
    Form9& Licao()
    {
        Form9& w = Forms::Show<Form9>();
        w.HScroll1->SetValue(0);
        return w;
    }

    // Seguinte until the page, from the start of the lesson.
    static void Avancar(Form9& w, int pagina)
    {
        while (w.PaginaActiva < pagina && w.Seguinte->isEnabled())
            Click(w.Seguinte);
        ASSERT_EQ(w.PaginaActiva, pagina);
    }

    // The navigation state: Seguinte and Anterior enabled, Parar and Continuar disabled.
    static bool Navegacao(const Form9& w)
    {
        return w.Seguinte->isEnabled() && w.Anterior->isEnabled() && !w.Parar->isEnabled() && !w.Continuar->isEnabled();
    }

    // Turns to the page with the sequencer, as Seguinte from the page before it.
    static void VirarPara(Form9& w, int pagina)
    {
        w.PaginaActiva = static_cast<std::int16_t>(pagina - 1);
        w.Seguinte->setEnabled(true);
        Click(w.Seguinte);
        ASSERT_EQ(w.PaginaActiva, pagina);
    }

    // On the page as the lesson reaches it, without running every sweep before it: the pages
    // before it whose drawings start from a clear canvas one after the other (each takes the
    // pen the one before left, as in the lesson), then in order from the last of them.
    static void IrPara(Form9& w, int pagina)
    {
        int inicio = 1;
        for (int p = 2; p <= pagina; ++p)
            if (Form9::Paginas()[p].limpa) {
                VirarPara(w, p);
                inicio = p;
            }
        if (inicio == 1)
            VirarPara(w, 1);
        while (w.PaginaActiva < pagina)
            Click(w.Seguinte);
        ASSERT_EQ(w.PaginaActiva, pagina);
    }
};

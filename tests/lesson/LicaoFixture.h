// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lesson opened as a student opens it, with the speed bar at its right end, so that the
// sweeps run without sleeping.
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
};

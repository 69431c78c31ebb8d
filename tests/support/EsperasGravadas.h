// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The waits the program asks of Sleep, recorded instead of slept for the life of the object:
// an animation then runs at once, and its pace is read from what it asked for. `aCada` runs
// right after each wait is recorded, with its index, inside the animation or the pause that
// asked for it (to move the speed bar, press a button or close the window at a given step).
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "shell/kit/Module1.h"

class EsperasGravadas {
public:
    explicit EsperasGravadas(std::function<void(std::size_t)> aCada = {}) : aCada(std::move(aCada))
    {
        SetSleepSeam([this](int ms) {
            pedidas.push_back(ms);
            if (this->aCada)
                this->aCada(pedidas.size() - 1);
        });
    }
    ~EsperasGravadas() { SetSleepSeam({}); }
    EsperasGravadas(const EsperasGravadas&) = delete;
    EsperasGravadas& operator=(const EsperasGravadas&) = delete;

    const std::vector<int>& Pedidas() const { return pedidas; }

private:
    std::function<void(std::size_t)> aCada;
    std::vector<int> pedidas;
};

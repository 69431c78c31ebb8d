#pragma once
// The relation window: a function f beside difference-quotient graphs of f' and f'', each
// in a plot area of its own, with marks for the zeros of the derivatives, the relative
// extrema and the inflection points of f, and colourings by rise and fall, sign and
// concavity.
#include <array>
#include <cstdint>

#include "shell/kit/Window.h"

class TextBox;

class Form13 : public Window {
    Q_OBJECT
public:
    Form13();
    ~Form13() override;

    void Load() override;
    void Activate() override;

    TextBox* Função1 = nullptr;
};

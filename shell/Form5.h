#pragma once
// The examples window: six example functions, each drawn with its first and second
// derivatives, and a button under each that writes its expression into the workbench.
#include "shell/kit/Window.h"

class Form5 : public Window {
    Q_OBJECT
public:
    Form5();
    ~Form5() override;

    void Load() override;
};

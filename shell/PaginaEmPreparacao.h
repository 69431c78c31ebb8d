#pragma once
// The content of a window whose pages are still being prepared: a short note and the button
// "Fechar" that closes the window. Shared by the windows that do not have their pages yet.
#include <QString>

class CommandButton;
class Label;
class Window;

struct PaginaEmPreparacao {
    Label* Nota = nullptr;
    CommandButton* Command1 = nullptr;
};

// Sets the caption and the outer size of the window and builds the note and the button.
PaginaEmPreparacao ConstruirPaginaEmPreparacao(Window& window, const QString& caption, int widthTwips,
                                               int heightTwips);

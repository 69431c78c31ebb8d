/*
 * Builds a fixed-size window with a centred note and a button that closes it. The controls are
 * laid out once, in the constructor, from the client area measured after the window got its size.
 */
#include "shell/PaginaEmPreparacao.h"

#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"

PaginaEmPreparacao::PaginaEmPreparacao(const QString& caption, int widthTwips, int heightTwips)
{
    setWindowTitle(caption);
    SetWindowSizeTwips(widthTwips, heightTwips);
    // Must follow SetWindowSizeTwips, since the places below derive from this size. The note's
    // width, less 960, leaves 480 twips on either side.
    const int clientWidth = PixelsToTwips(Client()->width());
    const int clientHeight = PixelsToTwips(Client()->height());
    Nota = new Label(this, QRect(480, 480, clientWidth - 960, 1200),
                     QStringLiteral("As páginas desta janela estão a ser preparadas."));
    Nota->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    Nota->SetForeColor(Palette::LightBlue);
    Nota->SetAlignment(Qt::AlignHCenter);
    Command1 = new CommandButton(this, QRect(120, clientHeight - 600, 1275, 315), QStringLiteral("Fechar"),
                                 QStringLiteral("Fechar esta janela."));
    connect(Command1, &CommandButton::Click, this, &PaginaEmPreparacao::Command1_Click);
}

void PaginaEmPreparacao::Command1_Click()
{
    Fechar();
}

#include "shell/PaginaEmPreparacao.h"

#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"

PaginaEmPreparacao ConstruirPaginaEmPreparacao(Window& window, const QString& caption, int widthTwips,
                                               int heightTwips)
{
    window.setWindowTitle(caption);
    window.SetWindowSizeTwips(widthTwips, heightTwips);
    const int clientWidth = PixelsToTwips(window.Client()->width());
    const int clientHeight = PixelsToTwips(window.Client()->height());
    PaginaEmPreparacao page;
    page.Nota = new Label(&window, QRect(480, 480, clientWidth - 960, 1200),
                          QStringLiteral("As páginas desta janela estão a ser preparadas."));
    page.Nota->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    page.Nota->SetForeColor(Palette::LightBlue);
    page.Nota->SetAlignment(Qt::AlignHCenter);
    page.Command1 = new CommandButton(&window, QRect(120, clientHeight - 600, 1275, 315),
                                      QStringLiteral("Fechar"), QStringLiteral("Fechar esta janela."));
    return page;
}

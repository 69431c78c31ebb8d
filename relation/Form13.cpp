// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "relation/Form13.h"

#include <optional>

#include "canvas/Amostragem.h"
#include "canvas/Avaliacao.h"
#include "canvas/EixosRelacao.h"
#include "canvas/PlotCanvas.h"
#include "shell/kit/Acessibilidade.h"
#include "shell/kit/Decimais.h"
#include "shell/kit/MenuDaImagem.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"

using relacao::Avaliacao;
using relacao::Valor;

namespace {

// Title shared by the message boxes for a refused expression and, when FalhaEmF is called with
// comoRelacoes, by the one for an evaluation error.
const QString Titulo = QStringLiteral("Relações");
const QString TooltipRadianos = QStringLiteral("Graduar o eixo das abcissas em radianos");
const QString TooltipUnidades = QStringLiteral("Graduar o eixo das abcissas em unidades");

// Latin-1 is enough here because the picture names passed in are plain ASCII; the visible texts
// carry accents and go through UTF-8 instead.
QString Imagem(const char* nome) { return QStringLiteral(":/assets/relation/%1.svg").arg(QLatin1String(nome)); }

// Position is in twips relative to the frame, and the size is fixed at 615 by 615. The caption and
// tooltip are decoded as UTF-8: read as Latin-1, a letter such as "õ" in "Inflexões" would come
// out as two characters. The button is created with the frame as its parent, so Qt deletes it and
// nobody here has to.
PictureButton* Botao(QWidget* frame, int left, int top, const char* caption, const char* picture, const char* tooltip)
{
    return new PictureButton(frame, QRect(left, top, 615, 615), QString::fromUtf8(caption), Imagem(picture),
                             QString::fromUtf8(tooltip));
}

} // namespace

// The controls must exist before Ligar, which connects signals of the buttons that CriarControlos
// stores in the members. Canvas positions, world windows and visibility are left to Load, and
// colours and axes to Activate.
Form13::Form13()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15165, 11100);
    CriarControlos();
    Ligar();
}

Form13::~Form13() = default;

void Form13::CriarControlos()
{
    Label4 = new Label(this, QRect(960, 240, 5805, 525), QStringLiteral("RELAÇÃO FUNÇÃO/VARELTA"));
    Label4->SetAlignment(Qt::AlignCenter);
    Label4->SetForeColour(Palette::LightRed);
    Label4->SetFont(QStringLiteral("Comic Sans MS"), 18, true);

    Sair = new PictureButton(this, QRect(7320, 180, 735, 735), QStringLiteral("Sair "), Imagem("sair"),
                             QStringLiteral("Sair do programa."), 6.75);

    Frame1 = new Frame(this, QRect(60, 960, 8000, 780), QString());
    Frame1->setAccessibleName(QStringLiteral("Função"));
    Label3 = new Label(Frame1, QRect(420, 360, 0, 0), QStringLiteral("Expressão analítica da função:"), true);
    Label3->SetForeColour(Palette::LightBlue);
    Label3->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label5 = new Label(Frame1, QRect(3360, 360, 0, 0), QStringLiteral("y ="), true);
    Label5->SetForeColour(Palette::LightBlue);
    Label5->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Função1 = new TextBox(Frame1, QRect(3720, 360, 3795, 285), QStringLiteral("x*(1-cos(x))"),
                          QStringLiteral("Escreva aqui a expressão analítica da função."),
                          QStringLiteral("Expressão analítica da função"));
    SetBackColour(Função1, Palette::White);

    // Indexed like Picture1, from 1 to 6; entry 0 is only a filler. Names come in pairs because
    // two canvases share each plot area, and whichever is visible must announce itself the same
    // way.
    static const char* const nomes[7] = {nullptr,
                                         "Gráfico da função",
                                         "Gráfico da função",
                                         "Gráfico da primeira derivada",
                                         "Gráfico da primeira derivada",
                                         "Gráfico da segunda derivada",
                                         "Gráfico da segunda derivada"};
    // Canvases 1 and 2 belong to the function, 3 and 4 to the first derivative, 5 and 6 to the
    // second. In each pair the odd one is the kept canvas and the even one the live canvas, an
    // order that Load and AreaN rely on.
    for (int i = 1; i <= 6; ++i) {
        Picture1[i] = new PlotCanvas(ControlParent(this));
        Picture1[i]->setAccessibleName(QString::fromUtf8(nomes[i]));
        Picture1[i]->SetBackground(Palette::White);
        static const char* const graficos[] = {"grafico-", "derivada-", "segunda-derivada-"};
        // The name is built when the lambda is called, so it follows the expression in the text
        // box at that moment. The index is captured by value since the loop variable is gone by
        // then. Integer division maps each pair to one prefix: 3 and 4 both give (i - 1) / 2 = 1,
        // "derivada-".
        MenuDaImagem::Ligar(Picture1[i],
                            [this, i] { return QString::fromLatin1(graficos[(i - 1) / 2]) + Função1->Text(); });
    }

    Label2 = new Label(this, QRect(8280, 360, 4995, 195), QStringLiteral("Função  1ª derivada"));
    Label1 = new Label(this, QRect(8280, 5760, 4995, 195), QStringLiteral("Função  2ª derivada"));
    for (Label* l : {Label2, Label1}) {
        l->SetAlignment(Qt::AlignCenter);
        l->SetForeColour(Palette::LightBlue);
        l->SetFontBold(true);
    }

    // Gives the three button frames the same bold light blue caption, so a change of style is made
    // in one place.
    const auto frame = [this](QRect twips, const QString& caption) {
        return new Frame(this, twips, caption, Palette::LightBlue, QStringLiteral("MS Sans Serif"), 8.25, true);
    };

    Frame2 = frame(QRect(60, 9960, 7995, 1035), QStringLiteral("Função"));
    // Columns start 877 twips apart (881 before the last one), which leaves a gap of 262 between
    // buttons 615 wide. The last one ends at 7200 + 615 = 7815, inside the frame's width of 7995.
    DesenharGráfico = Botao(Frame2, 180, 300, "Desenhar", "desenhargrafico",
                            "Desenhar o gráfico da função cuja expressão analítica foi escrita.");
    ColocarCoresFunção = Botao(Frame2, 1057, 300, "Colorir 1", "colocarcoresfuncao",
                               "Colorir o gráfico para compará-lo com o da primeira derivada (com Colorir 1).");
    ColocarCoresFunção2 = Botao(Frame2, 1934, 300, "Colorir 2", "colocarcoresfuncao2",
                                "Colorir o gráfico para compará-lo com o da segunda derivada (com Colorir 2).");
    ApagarGráfico1 = Botao(Frame2, 2811, 300, "Apagar", "apagargrafico1", "Apagar o gráfico da função.");
    CorDoGráfico = Botao(Frame2, 3688, 300, "Cor", "cordografico", "Mudar a cor do gráfico da função.");
    CorDoFundo = Botao(Frame2, 4565, 300, "Fundo", "cordofundo", "Mudar a cor do fundo do gráfico da função.");
    EixosRad = Botao(Frame2, 5442, 300, "Radianos", "eixosrad", "Graduar os eixos das abcissas em radianos.");
    ExtremosFunção = Botao(Frame2, 6319, 300, "Extremos", "extremosfuncao",
                           "Assinalar os extremos relativos no gráfico da função.");
    InflexõesFunção = Botao(Frame2, 7200, 300, "Inflexões", "inflexoesfuncao",
                            "Assinalar os pontos de inflexão no gráfico da função.");

    Frame4 = frame(QRect(13380, 480, 1635, 5115), QStringLiteral("1ª derivada"));
    DesenharPrimeira
        = Botao(Frame4, 120, 600, "Desenhar", "desenharprimeira", "Desenhar o gráfico da primeira derivada da função.");
    ApagarPrimeira
        = Botao(Frame4, 900, 600, "Apagar", "apagarprimeira", "Apagar o gráfico da primeira derivada da função.");
    ColocarCoresPrimeira1 = Botao(Frame4, 120, 1800, "Colorir 1", "colocarcoresprimeira1",
                                  "Colorir o gráfico para compará-lo com o da função (com Colorir 1).");
    ColocarCoresPrimeira2 = Botao(Frame4, 900, 1800, "Colorir 2", "colocarcoresprimeira2",
                                  "Colorir o gráfico para compará-lo com o da função (com Colorir 2).");
    EixosRad1 = Botao(Frame4, 120, 3000, "Radianos", "eixosrad1", "Graduar os eixos das abcissas em radianos.");
    ZerosPrimeira = Botao(Frame4, 900, 3000, "Zeros", "zerosprimeira", "Assinalar os zeros da primeira derivada.");
    CorPrimeira
        = Botao(Frame4, 120, 4200, "Cor", "corprimeira", "Mudar a cor do gráfico da primeira derivada da função.");
    CorFundoPrimeira = Botao(Frame4, 900, 4200, "Fundo", "corfundoprimeira",
                             "Mudar a cor do fundo do gráfico da primeira derivada da função.");

    Frame5 = frame(QRect(13380, 5880, 1635, 5115), QStringLiteral("2ª derivada"));
    DesenharSegunda
        = Botao(Frame5, 120, 780, "Desenhar", "desenharsegunda", "Desenhar o gráfico da segunda derivada da função.");
    ApagarSegunda
        = Botao(Frame5, 900, 780, "Apagar", "apagarsegunda", "Apagar o gráfico da segunda derivada da função.");
    ColocarCoresSegunda = Botao(Frame5, 180, 2100, "Colorir 2", "colocarcoressegunda",
                                "Colorir o gráfico para compará-lo com o da função (com Colorir 2).");
    EixosRad2 = Botao(Frame5, 900, 2100, "Radianos", "eixosrad2", "Graduar os eixos das abcissas em radianos.");
    ZerosSegunda = Botao(Frame5, 540, 3120, "Zeros", "zerossegunda", "Assinalar os zeros da segunda derivada.");
    CorSegunda = Botao(Frame5, 120, 4200, "Cor", "corsegunda", "Mudar a cor do gráfico da segunda derivada da função.");
    CorFundoSegunda = Botao(Frame5, 900, 4200, "Fundo", "corfundosegunda",
                            "Mudar a cor do fundo do gráfico da segunda derivada da função.");
}

// Connects each button twice where it draws: first to its handler, then to a lambda that updates
// the accessible description. Qt calls the slots of a signal in the order they were connected, so
// the description is written after the drawing. Moving the second group above the first would let
// a handler that redraws the axes erase the new description.
void Form13::Ligar()
{
    // The member pointer type accepts only handlers that take no arguments and return nothing, so
    // whatever a handler needs, such as the area number, is fixed inside it.
    const auto ligar = [this](PictureButton* botao, void (Form13::*handler)()) {
        connect(botao, &PictureButton::Click, this, handler);
    };
    ligar(DesenharGráfico, &Form13::DesenharGráfico_Click);
    ligar(ColocarCoresFunção, &Form13::ColocarCoresFunção_Click);
    ligar(ColocarCoresFunção2, &Form13::ColocarCoresFunção2_Click);
    ligar(ApagarGráfico1, &Form13::ApagarGráfico1_Click);
    ligar(CorDoGráfico, &Form13::CorDoGráfico_Click);
    ligar(CorDoFundo, &Form13::CorDoFundo_Click);
    ligar(EixosRad, &Form13::EixosRad_Click);
    ligar(ExtremosFunção, &Form13::ExtremosFunção_Click);
    ligar(InflexõesFunção, &Form13::InflexõesFunção_Click);
    ligar(DesenharPrimeira, &Form13::DesenharPrimeira_Click);
    ligar(ApagarPrimeira, &Form13::ApagarPrimeira_Click);
    ligar(ColocarCoresPrimeira1, &Form13::ColocarCoresPrimeira1_Click);
    ligar(ColocarCoresPrimeira2, &Form13::ColocarCoresPrimeira2_Click);
    ligar(EixosRad1, &Form13::EixosRad1_Click);
    ligar(ZerosPrimeira, &Form13::ZerosPrimeira_Click);
    ligar(CorPrimeira, &Form13::CorPrimeira_Click);
    ligar(CorFundoPrimeira, &Form13::CorFundoPrimeira_Click);
    ligar(DesenharSegunda, &Form13::DesenharSegunda_Click);
    ligar(ApagarSegunda, &Form13::ApagarSegunda_Click);
    ligar(ColocarCoresSegunda, &Form13::ColocarCoresSegunda_Click);
    ligar(EixosRad2, &Form13::EixosRad2_Click);
    ligar(ZerosSegunda, &Form13::ZerosSegunda_Click);
    ligar(CorSegunda, &Form13::CorSegunda_Click);
    ligar(CorFundoSegunda, &Form13::CorFundoSegunda_Click);
    ligar(Sair, &Form13::Sair_Click);
    FecharComEscape(*Sair);

    // After each drawing, what its area shows now, for a screen reader; nothing for an
    // expression the drawing refused.
    struct Descricao {
        PictureButton* botao;
        // Plot area from 1 to 3, as AreaN and DescreverArea expect it; it is not an index into
        // Picture1.
        int area;
        const char* parte; // %1: the expression
    };
    const Descricao descricoesDosBotoes[] = {
        {DesenharGráfico, 1, "gráfico de %1"},
        {ColocarCoresFunção, 1, "colorido para a comparação com a primeira derivada"},
        {ColocarCoresFunção2, 1, "colorido para a comparação com a segunda derivada"},
        {ExtremosFunção, 1, "extremos relativos assinalados"},
        {InflexõesFunção, 1, "pontos de inflexão assinalados"},
        {DesenharPrimeira, 2, "gráfico da primeira derivada de %1"},
        {ColocarCoresPrimeira1, 2, "colorido para a comparação com a função (Colorir 1)"},
        {ColocarCoresPrimeira2, 2, "colorido para a comparação com a função (Colorir 2)"},
        {ZerosPrimeira, 2, "zeros assinalados"},
        {DesenharSegunda, 3, "gráfico da segunda derivada de %1"},
        {ColocarCoresSegunda, 3, "colorido para a comparação com a função (Colorir 2)"},
        {ZerosSegunda, 3, "zeros assinalados"},
    };
    // The entry is captured by value because the table is local to this method and no longer
    // exists when a button is clicked.
    for (const Descricao& d : descricoesDosBotoes)
        connect(d.botao, &PictureButton::Click, this, [this, d] {
            // This is the silent test, not ExpressaoRecusada: the handler has already shown its
            // message for the same text, and asking again would show it twice.
            if (ExpressaoInaceitavel())
                return;
            const QString texto = Função1->Text().trimmed();
            // Only some entries contain %1. QString::arg warns at run time when there is no place
            // marker to replace, so the others skip the call.
            QString parte = QString::fromUtf8(d.parte);
            if (parte.contains(QLatin1String("%1")))
                parte = parte.arg(texto);
            DescreverArea(d.area, parte);
        });
}

// Adds one phrase to what is known about an area, or starts afresh when the phrase is empty. The
// phrases accumulate, so after drawing f and then marking its extremes the list covers both.
// Methods that redraw the axes pass an empty phrase, because the graph and marks described before
// are gone.
void Form13::DescreverArea(int area, const QString& parte)
{
    QStringList& lista = descricoes[area];
    if (parte.isEmpty())
        lista.clear();
    const QString descricao = DescribeDrawing(lista, parte);
    // Both canvases get the text, since showing one and hiding the other must not change what is
    // read out.
    const Area a = AreaN(area);
    for (PlotCanvas* tela : {a.guardada, a.viva})
        tela->setAccessibleDescription(descricao);
}

// --- Life cycle --------------------------------------------------------------------------

void Form13::Load()
{
    // The two canvases of an area occupy exactly the same rectangle, so swapping which one is
    // visible looks like a single picture.
    for (int i : {1, 2})
        PlaceTwips(Picture1[i], 60, 1800, 8000, 8000);
    for (int i : {3, 4})
        PlaceTwips(Picture1[i], 8280, 600, 5000, 5000);
    for (int i : {5, 6})
        PlaceTwips(Picture1[i], 8280, 6000, 5000, 5000);
    for (int i = 1; i <= 6; ++i) {
        // Left, top, right, bottom: y grows upwards, from -10 at the bottom edge to 10 at the top.
        // The graphs keep strictly within -8 and 8, which leaves a margin of 2 units.
        Picture1[i]->SetWorldWindow(-10, 10, 10, -10);
        // Odd canvases are persistent and start hidden; even ones are not persistent and start
        // visible. The drawing methods show the even one while they work and the odd one when they
        // finish.
        Picture1[i]->SetPersistent(i % 2 == 1);
        Picture1[i]->setVisible(i % 2 == 0);
    }
}

// Only fills in the text box; nothing is drawn until one of the drawing buttons is clicked.
void Form13::ReceberExpressão(const QString& expressao) { Função1->SetText(expressao); }

// Runs the reset for a new visit: canvases, descriptions, dialog colours and graduation flags all
// return to their starting state, while the expression is left as it was. Colours chosen in an
// earlier visit are therefore not kept.
void Form13::Activate()
{
    IniciarTelas({Picture1[1], Picture1[2], Picture1[3], Picture1[4], Picture1[5], Picture1[6]});
    for (int area = 1; area <= 3; ++area)
        DescreverArea(area, QString());
    // Odd dialogs hold graph colours and even ones background colours, in the same area order as
    // the canvases: CommonDialog3 and CommonDialog4 serve area 2.
    for (ColourDialog* d : {&CommonDialog1, &CommonDialog3, &CommonDialog5})
        d->SetValue(StartingGraphColours.graph);
    for (ColourDialog* d : {&CommonDialog2, &CommonDialog4, &CommonDialog6})
        d->SetValue(StartingGraphColours.background);
    // Every area is in units again, so a button left naming units would switch the wrong way.
    for (int area = 1; area <= 3; ++area) {
        // The flag is tested before it is cleared, as it tells whether the button's caption was
        // switched to "Unidades".
        const Area a = AreaN(area);
        if (*a.eixoRad != 0)
            DarBotaoGraduacao(a.graduacao, false);
        *a.eixoRad = 0;
    }
}

// Tabbing goes frame by frame, in the order given by each frame's layout, and reaches the exit
// button last because it sits outside the frames.
void Form13::OrdenarTabulacao()
{
    QList<QWidget*> ordem;
    for (QWidget* moldura : std::initializer_list<QWidget*>{Frame1, Frame2, Frame4, Frame5})
        ordem += TabStopsByLayout(moldura);
    ordem.append(Sair);
    SetTabOrder(ordem);
}

// Leaving only hides the window: what it shows is redrawn in units at its next activation,
// which also gives back every graduation button its "Radianos".
void Form13::Sair_Click() { hide(); }

// --- Plot areas -----------------------------------------------------------------------------

Form13::Area Form13::AreaN(int area)
{
    // Gathers the pointers of one area so the other methods need no case of their own. The
    // graduation flag is returned by address, so writing through eixoRad changes the form's field
    // and not a copy. Any number other than 1 or 2 gives area 3, so callers must pass 1 to 3.
    switch (area) {
    case 1: return {Picture1[1], Picture1[2], &CommonDialog1, &CommonDialog2, &EixoRad, EixosRad};
    case 2: return {Picture1[3], Picture1[4], &CommonDialog3, &CommonDialog4, &EixoRad1, EixosRad1};
    default: return {Picture1[5], Picture1[6], &CommonDialog5, &CommonDialog6, &EixoRad2, EixosRad2};
    }
}

void Form13::DarBotaoGraduacao(PictureButton* botao, bool radianos)
{
    // The caption names the graduation that the next click switches to.
    botao->SetCaption(radianos ? QStringLiteral("Unidades") : QStringLiteral("Radianos"));
    // Like the caption, the tooltip describes the graduation that is not in use now.
    botao->SetToolTip(radianos ? TooltipUnidades : TooltipRadianos);
}

// Redraws the axes of an area in units. Only area 1 has its flag and button reset here; for areas
// 2 and 3 the caller does it, as Graduar does. A new caller that forgets this leaves the flag
// saying radians over axes in units.
void Form13::EixosUnidades(int area)
{
    // The leading :: below is required: without it the name would find this member, which takes an
    // area number, and not the free function that takes the two canvases.
    const Area a = AreaN(area);
    ::EixosUnidades(*a.guardada, *a.viva);
    DescreverArea(area, QString());
    if (area == 1) {
        DarBotaoGraduacao(EixosRad, false);
        EixoRad = 0;
    }
}

// Unlike EixosUnidades, this updates the flag and the button for every area. The flag is 0 for
// units and -1 for radians, and readers test it only against 0.
void Form13::EixosRadianos(int area)
{
    const Area a = AreaN(area);
    ::EixosRadianos(*a.guardada, *a.viva);
    DescreverArea(area, QString());
    DarBotaoGraduacao(a.graduacao, true);
    *a.eixoRad = -1;
}

// Redraws the axes in the graduation already in use, so clearing an area or changing its
// background does not switch it back to units.
void Form13::RepôrÁrea(int area)
{
    if (*AreaN(area).eixoRad != 0)
        EixosRadianos(area);
    else
        EixosUnidades(area);
}

void Form13::Apagar(int area) { RepôrÁrea(area); }

// Changes only the colour that the dialog remembers. A graph already drawn keeps its colour; the
// drawing methods read the new one the next time they run.
void Form13::CorGrafico(int area) { AreaN(area).grafico->ShowColour(this); }

void Form13::CorFundo(int area)
{
    const Area a = AreaN(area);
    a.fundo->ShowColour(this);
    // Also after a cancel: the area is repainted in the colour the dialog remembers.
    for (PlotCanvas* tela : {a.guardada, a.viva}) {
        // Each redraw covers both canvases, but in the first pass the live one still has its old
        // background. The second pass, after its background is set too, leaves the pair alike. The
        // graph is erased along the way and must be drawn again.
        tela->SetBackground(a.fundo->Value());
        RepôrÁrea(area);
    }
}

// Toggles the graduation. Starting from 0, the first click draws radians, sets the flag to -1 and
// captions the button "Unidades"; the second draws units, sets it to 0 and restores "Radianos".
// Both directions redraw the axes, so the graph is lost.
void Form13::Graduar(int area)
{
    const Area a = AreaN(area);
    if (*a.eixoRad != 0) {
        EixosUnidades(area);
        DarBotaoGraduacao(a.graduacao, false);
        *a.eixoRad = 0;
    } else {
        EixosRadianos(area);
    }
}

void Form13::ApagarGráfico1_Click() { Apagar(1); }
void Form13::ApagarPrimeira_Click() { Apagar(2); }
void Form13::ApagarSegunda_Click() { Apagar(3); }
void Form13::CorDoGráfico_Click() { CorGrafico(1); }
void Form13::CorPrimeira_Click() { CorGrafico(2); }
void Form13::CorSegunda_Click() { CorGrafico(3); }
void Form13::CorDoFundo_Click() { CorFundo(1); }
void Form13::CorFundoPrimeira_Click() { CorFundo(2); }
void Form13::CorFundoSegunda_Click() { CorFundo(3); }
void Form13::EixosRad_Click() { Graduar(1); }
void Form13::EixosRad1_Click() { Graduar(2); }
void Form13::EixosRad2_Click() { Graduar(3); }

// --- Shared steps of the operations -------------------------------------------------------

bool Form13::ExpressaoInaceitavel() const
{
    const QString texto = Função1->Text();
    // Blank means empty or only spaces. The comma test gets the text untrimmed, just as it was
    // typed.
    return texto.trimmed().isEmpty() || VirgulaDecimal(texto);
}

// Returns true when the caller must stop, after telling the user why. An areaGuardada of 0 leaves
// the canvases alone; otherwise that area's kept canvas is shown before the message. The other two
// parameters matter only for a blank text: a decimal comma has its own message and always returns
// the focus to the text box.
bool Form13::ExpressaoRecusada(bool mensagemLonga, bool focar, int areaGuardada)
{
    if (!ExpressaoInaceitavel())
        return false;
    const QString texto = Função1->Text();
    const bool emBranco = texto.trimmed().isEmpty();
    if (areaGuardada != 0)
        MostrarGuardada(areaGuardada);
    if (!emBranco) {
        RecusarVirgulaDecimal(this, texto, Titulo);
        Função1->setFocus();
        return true;
    }
    ShowMessage(this,
                mensagemLonga ? QStringLiteral(
                    "Deve escrever a expressão analítica da função que pretende representar graficamente.")
                              : QStringLiteral("Deve escrever a expressão analítica da função."),
                MessageIcon::Information, Titulo);
    if (focar)
        Função1->setFocus();
    return true;
}

// Shows the live canvas while a drawing is in progress. Each call must be matched by
// MostrarGuardada on every way out, or the area stays on the canvas that is not persistent.
void Form13::MostrarViva(int area)
{
    const Area a = AreaN(area);
    a.guardada->hide();
    a.viva->show();
}

void Form13::MostrarGuardada(int area)
{
    const Area a = AreaN(area);
    a.guardada->show();
    a.viva->hide();
}

// Frame shared by the derivative graphs: refuse a bad expression, show the live canvas, run the
// pass, then show the kept one. The pass is called before this method returns, so callers may
// capture their locals by reference.
void Form13::NaAreaDerivada(int area, const std::function<void(Avaliacao&)>& passagem)
{
    // A blank text draws nothing: the area shows what it held, on its kept canvas.
    if (ExpressaoRecusada(false, false, area))
        return;
    MostrarViva(area);
    {
        // The inner block ends the hourglass and destroys the evaluator before the canvases are
        // swapped.
        const Hourglass ampulheta(this);
        // One evaluator serves the whole pass, so the text is handed over once and only x changes
        // from point to point.
        Avaliacao eq(Função1->Text());
        passagem(eq);
    }
    MostrarGuardada(area);
}

// Every point goes to both canvases: the live one shows the progress and the kept one holds the
// result. A mark drawn on only one would appear or vanish when they are swapped.
void Form13::Ponto(int area, double x, double y, Colour cor)
{
    const Area a = AreaN(area);
    a.guardada->DrawPoint(x, y, cor);
    a.viva->DrawPoint(x, y, cor);
}

// Both canvases must have the same pen width, or the picture would change when the kept one
// replaces the live one.
void Form13::LargurasDaCaneta(int area, int largura)
{
    const Area a = AreaN(area);
    a.guardada->SetPenWidth(largura);
    a.viva->SetPenWidth(largura);
}

// Ends a drawing that an evaluation error stopped. The flag comoRelacoes chooses only the look of
// the message: with the information icon and the title, or with neither. Focus goes to the text
// box last, so the expression can be corrected at once.
void Form13::FalhaEmF(const QString& descricao, bool comoRelacoes)
{
    // The kept canvas holds everything the live one showed, and the axes and the graphs and
    // marks drawn before: the student sees the work so far, not an emptied area.
    MostrarGuardada(1);
    const QString texto = QStringLiteral("Erro:\r\n\r\n") + descricao;
    if (comoRelacoes)
        ShowMessage(this, texto, MessageIcon::Information, Titulo);
    else
        ShowMessage(this, texto, MessageIcon::None);
    Função1->setFocus();
}

// --- The graphs of f, f' and f'' ------------------------------------------------------------

void Form13::DesenharGráfico_Click()
{
    // The blank text gets the long message and the focus here. No area is passed, so a refusal
    // leaves the canvases as they are.
    if (ExpressaoRecusada(true, true))
        return;
    MostrarViva(1);
    const Colour cor = CommonDialog1.Value();
    // Carries the failure out of the block below, so the message appears once the hourglass has
    // ended.
    std::optional<QString> erro;
    {
        const Hourglass ampulheta(this);
        // The try surrounds the whole loop because Avaliar lets exceptions through: the first x
        // that raises one ends the graph, and the points before it stay drawn.
        try {
            Avaliacao eq(Função1->Text());
            // From -8 to 8 in steps of 0.0005 makes about 32000 evaluations. The step has no exact
            // binary form and its rounding error accumulates, so x should not be expected to hit a
            // round value exactly.
            for (double x = -8; x <= 8; x += 0.0005) {
                // Both bounds are strict, so a y of exactly 8 is not drawn. Infinite values fail
                // the test, and so does NaN, for which every comparison is false.
                const double y = eq.Avaliar(x).v;
                // A value of exactly 0 is left out, so the constant 0 draws nothing.
                if (y > -8 && y < 8 && y != 0)
                    Ponto(1, x, y, cor);
            }
        } catch (const std::exception& falha) {
            // Only the text is kept, since the exception object does not outlive its handler.
            erro = Avaliacao::Descricao(falha);
        }
    }
    if (erro)
        FalhaEmF(*erro, true);
    else
        MostrarGuardada(1);
}

void Form13::DesenharPrimeira_Click()
{
    const Colour cor = CommonDialog3.Value();
    NaAreaDerivada(2, [&](Avaliacao& eq) {
        // A new table for each click, handed to the pass by name and dropped when the drawing
        // ends.
        relacao::Tabela F = relacao::NovaTabela();
        // The pass supplies x and the quotient, and this callback decides what is drawn:
        // PodeDesenhar must accept the point and the value must lie strictly between -8 and 8. For
        // example, a slope of 8 or more leaves a gap in the graph.
        relacao::PassagemPrimeira(eq, {}, F, nullptr, [&](double x, int, const Valor& q, std::int16_t& flag) {
            if (relacao::PodeDesenhar(flag, q) && q.v > -8 && q.v < 8)
                Ponto(2, x, q.v, cor);
        });
    });
}

// Differs from the first derivative in that the callback receives the value alone, with no flag to
// consult, so the limits of -8 and 8 are the only test made here.
void Form13::DesenharSegunda_Click()
{
    const Colour cor = CommonDialog5.Value();
    NaAreaDerivada(3, [&](Avaliacao& eq) {
        relacao::SegundoQuociente(eq, {}, [&](double x, double s) {
            if (s > -8 && s < 8)
                Ponto(3, x, s, cor);
        });
    });
}

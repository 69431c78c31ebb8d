// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Form5.h"

#include <array>
#include <span>

#include <QPointF>

#include "canvas/Amostragem.h"
#include "canvas/EixosRelacao.h"
#include "canvas/PlotCanvas.h"
#include "shell/kit/MenuDaImagem.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"
#include "workbench/Form12.h"

namespace {

// One example: its place in the window and the expression its button transfers.
struct Exemplo {
    // Pointers to members let one constant table serve the whole window: the constructor creates
    // each widget through them, and DesenharExemplos finds the canvases again the same way.
    PlotCanvas* Form5::*grande;
    QRect lugarGrande;
    PlotCanvas* Form5::*primeira;
    // Only a corner is stored for the small pictures, since both are squares with sides of
    // LadoPequena twips.
    QPoint lugarPrimeira;
    PlotCanvas* Form5::*segunda;
    QPoint lugarSegunda;
    CommandButton* Form5::*botao;
    QPoint lugarBotao;
    // The handler finds its expression by a fixed row number, not through this entry, so the two
    // must agree.
    void (Form5::*clique)();
    const char* expressao;
};

// clang-format off
const Exemplo Exemplos[] = {
    {&Form5::Image6, {240, 960, 2250, 2235}, &Form5::Image21, {2540, 960}, &Form5::Image22, {2540, 2340},
     &Form5::Command19, {240, 3240}, &Form5::Command19_Click, "3sen(x)-cos(2x)"},
    {&Form5::Image5, {3990, 960, 2250, 2235}, &Form5::Image23, {6300, 960}, &Form5::Image24, {6300, 2340},
     &Form5::Command18, {3990, 3240}, &Form5::Command18_Click, "(x+5)*(x+1)*(x-3)*(x-6)/30"},
    {&Form5::Image4, {7740, 915, 2250, 2280}, &Form5::Image25, {10050, 915}, &Form5::Image26, {10050, 2355},
     &Form5::Command15, {7740, 3240}, &Form5::Command15_Click, "x^2/(x^2+x-12)"},
    {&Form5::Image3, {240, 4020, 2250, 2265}, &Form5::Image27, {2540, 4020}, &Form5::Image28, {2540, 5400},
     &Form5::Command17, {240, 6300}, &Form5::Command17_Click, "1/cos(x)"},
    {&Form5::Image2, {3990, 4065, 2250, 2220}, &Form5::Image19, {6300, 4050}, &Form5::Image20, {6300, 5370},
     &Form5::Command16, {3990, 6300}, &Form5::Command16_Click, "3sen(x)-sen(3x)"},
    {&Form5::Image1, {7740, 4005, 2250, 2280}, &Form5::Image29, {10050, 4020}, &Form5::Image30, {10050, 5400},
     &Form5::Command14, {7740, 6300}, &Form5::Command14_Click, "5sen(x)/x"},
};
// clang-format on

constexpr int LadoPequena = 1125;

// The axes of an example picture in the manner of the relation window's plot areas, sized
// for a small picture: longer arrowheads and ticks, the letters x and y placed for the small
// type, and, on the large pictures, a number every 4 units.
// clang-format off
const FormaDosEixos EixosGrandes{.inicioDaSeta = 8.4, .aberturaDaSeta = 0.4, .meioDoTraco = 0.25, .numerosDeCada = 4,
                                 .corpoDosNumeros = 5.25, .negritoDosNumeros = false, .numeroDaAbcissa = {-0.9, -0.5},
                                 .numeroDaOrdenada = {-2.6, 0.7}, .corpoDasLetras = 6, .lugarDoX = {8.6, -0.6},
                                 .lugarDoY = {-2.2, 10}};
// A small picture spreads the same 20 units over 1125 twips instead of about 2250, so lengths in
// units shrink by half. The half tick therefore grows from 0.25 to 0.4 units: about 28 twips on a
// large picture and 22.5 on a small one.
const FormaDosEixos EixosPequenos{.inicioDaSeta = 8.4, .aberturaDaSeta = 0.4, .meioDoTraco = 0.4, .numerosDeCada = 0,
                                  .corpoDasLetras = 5.25, .lugarDoX = {8.6, -1.0}, .lugarDoY = {-2.2, 10}};
// clang-format on

void Eixos(PlotCanvas& tela, const FormaDosEixos& forma)
{
    tela.SetPersistent(true);
    // The window reaches 10 units each way while graphs stay within 8, which leaves a margin for
    // the arrowheads, starting at 8.4, and for the axis letters.
    tela.SetWorldWindow(-10, 10, 10, -10);
    tela.SetBackground(Palette::White);
    tela.SetPenWidth(1);
    DesenharEixos(tela, forma);
}

// The position is in world units, so Eixos must have set the world window first. The ink is put
// back to black afterwards.
void Legenda(PlotCanvas& tela, const QString& texto)
{
    tela.SetFont(QStringLiteral("MS Serif"), 6.75, true);
    tela.SetInk(Palette::Blue);
    tela.SetTextPosition(-9.6, -7.4);
    tela.DrawText(texto);
    tela.SetInk(Palette::Black);
}

} // namespace

Form5::Form5()
{
    setWindowTitle(QStringLiteral("EXEMPLOS"));
    SetWindowSizeTwips(11850, 7860);

    FrameVarelta = new Frame(this, QRect(0, 0, 11475, 6735), QString(), Palette::LightBlue);
    FrameVarelta->setAccessibleName(QStringLiteral("Exemplos de funções"));
    // Their text comes after their font, so that it is laid out once.
    Label2 = new Label(FrameVarelta, QRect(840, 120, 0, 0), QString(), true);
    Label1 = new Label(FrameVarelta, QRect(2460, 480, 0, 0), QString(), true);
    for (Label* l : {Label2, Label1}) {
        l->SetForeColour(Palette::LightBlue);
        l->SetFont(QStringLiteral("Comic Sans MS"), 9.75, true);
    }
    Label2->SetCaption(QStringLiteral("Clique no botão para transferir o exemplo para a outra página."));
    Label1->SetCaption(QStringLiteral("Depois, feche esta janela."));
    Label7 = new Label(FrameVarelta, QRect(7440, 360, 0, 0),
                       QStringLiteral("(As imagens pequenas são das funções varelta)"), true);
    Label7->SetForeColour(Palette::LightBlue);

    for (const Exemplo& e : Exemplos) {
        const QString expressao = QString::fromUtf8(e.expressao);
        PlotCanvas*& grande = this->*e.grande;
        grande = new PlotCanvas(FrameVarelta);
        PlaceTwips(grande, e.lugarGrande);
        grande->setAccessibleName(QStringLiteral("Gráfico de y = %1").arg(expressao));
        MenuDaImagem::Ligar(grande, [expressao] { return QStringLiteral("grafico-") + expressao; });
        const struct {
            PlotCanvas* Form5::*tela;
            QPoint lugar;
            const char* nome;
        } pequenas[] = {{e.primeira, e.lugarPrimeira, "Gráfico da primeira derivada de y = %1"},
                        {e.segunda, e.lugarSegunda, "Gráfico da segunda derivada de y = %1"}};
        for (const auto& p : pequenas) {
            PlotCanvas*& tela = this->*p.tela;
            tela = new PlotCanvas(FrameVarelta);
            PlaceTwips(tela, p.lugar.x(), p.lugar.y(), LadoPequena, LadoPequena);
            tela->setAccessibleName(QString::fromUtf8(p.nome).arg(expressao));
        }
        CommandButton*& botao = this->*e.botao;
        botao = new CommandButton(FrameVarelta, QRect(e.lugarBotao.x(), e.lugarBotao.y(), 2250, 255),
                                  QStringLiteral("Tranferir"),
                                  QStringLiteral("Escrever y = %1 na página Varelta.").arg(expressao));
        connect(botao, &CommandButton::Click, this, e.clique);
    }

    Fechar = new CommandButton(this, QRect(0, 0, 1095, 255), QStringLiteral("Fechar"),
                               QStringLiteral("Fechar esta janela."));
    connect(Fechar, &CommandButton::Click, this, &Form5::Fechar_Click);
    FecharComEscape(*Fechar);

    DesenharExemplos();
}

Form5::~Form5() = default;

void Form5::Load()
{
    // Only the workbench opens this window, and it sets ExamplesOrigin to 3 first.
    if (ExamplesOrigin == 3) {
        // With any other origin this is skipped, and the frame and Fechar both keep the position
        // 0,0 given by the constructor. Here the frame ends at 60 + 6735 = 6795 twips, so the
        // button at 6900 lies just below it.
        SetWindowSizeTwips(11850, 7860);
        PlaceTwips(FrameVarelta, 120, 60);
        FrameVarelta->show();
        PlaceTwips(Fechar, 9240, 6900);
    }
}

namespace {

// The points of one picture, gathered along a walk and drawn a batch at a time in light blue.
// Each sample is written to the next place whether it is taken or not, and taken by counting
// it: no branch a sample on whether it lies in the band.
class Lote {
public:
    Lote() = default;
    Lote(const Lote&) = delete;
    Lote& operator=(const Lote&) = delete;
    // The points gathered from now on are this picture's.
    void Para(PlotCanvas& outra) { tela = &outra; }
    void Juntar(double x, double y, bool tomado)
    {
        pontos[n] = QPointF(x, y);
        n += tomado;
        if (n == pontos.size())
            Desenhar();
    }
    void Desenhar()
    {
        if (n)
            tela->DrawPoints(std::span(pontos.data(), n), Palette::LightBlue);
        n = 0;
    }

private:
    PlotCanvas* tela = nullptr;
    std::array<QPointF, 1024> pontos;
    std::size_t n = 0;
};

// Inside the band of the graphs, (-8, 8).
bool Dentro(double v) { return (v > -8) & (v < 8); }

} // namespace

// Each example is sampled as the relation window samples it (step 0.001 from -8 to 8,
// backward quotients) and drawn in light blue inside the band (-8, 8).
void Form5::DesenharExemplos()
{
    Lote pontosGrande, pontosPrimeira, pontosSegunda;
    // Every picture's axes and legend first, then the six walks, each drawing into pictures
    // already made: measured, the window opens faster so.
    for (const Exemplo& e : Exemplos) {
        Eixos(*(this->*e.grande), EixosGrandes);
        Eixos(*(this->*e.primeira), EixosPequenos);
        Eixos(*(this->*e.segunda), EixosPequenos);
        Legenda(*(this->*e.primeira), QStringLiteral("f'"));
        Legenda(*(this->*e.segunda), QStringLiteral("f''"));
    }
    for (const Exemplo& e : Exemplos) {
        PlotCanvas& grande = *(this->*e.grande);
        PlotCanvas& primeira = *(this->*e.primeira);
        PlotCanvas& segunda = *(this->*e.segunda);

        relacao::Avaliacao eq(QString::fromUtf8(e.expressao));
        pontosGrande.Para(grande);
        pontosPrimeira.Para(primeira);
        pontosSegunda.Para(segunda);
        relacao::PassagensJuntas(
            eq, {},
            [&](double x, int, const relacao::Valor& y, const relacao::Valor& q, std::int16_t permissao) {
                pontosGrande.Juntar(x, y.v, !y.indefinido & Dentro(y.v));
                pontosPrimeira.Juntar(x, q.v, relacao::PodeDesenhar(permissao, q) & Dentro(q.v));
            },
            [&](double x, double s) { pontosSegunda.Juntar(x, s, Dentro(s)); });
        pontosSegunda.Desenhar();
        pontosPrimeira.Desenhar();
        pontosGrande.Desenhar();
    }
}

void Form5::Transferir(const char* expressao)
{
    // The workbench is created, without being shown, when it was closed meanwhile.
    Forms::Get<Form12>().ReceberExpressão(QString::fromUtf8(expressao));
}

// The index is the row in Exemplos, which does not follow the button numbers: Command15 is row 2,
// "x^2/(x^2+x-12)". Moving a row means changing these indices too, or a button would transfer an
// expression other than the one its picture shows.
void Form5::Command19_Click() { Transferir(Exemplos[0].expressao); }
void Form5::Command18_Click() { Transferir(Exemplos[1].expressao); }
void Form5::Command15_Click() { Transferir(Exemplos[2].expressao); }
void Form5::Command17_Click() { Transferir(Exemplos[3].expressao); }
void Form5::Command16_Click() { Transferir(Exemplos[4].expressao); }
void Form5::Command14_Click() { Transferir(Exemplos[5].expressao); }

void Form5::Fechar_Click()
{
    // Clears the mark that Load tests, so whoever opens the window again has to set it to 3 first.
    ExamplesOrigin = 0;
    hide();
    // The qualification is needed because in Form5 the plain name Fechar is the button, which
    // hides the function of the base class.
    Window::Fechar();
}

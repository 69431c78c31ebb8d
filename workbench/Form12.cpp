// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench window: its layout, menu, start-up, the graph of the function and the
// commands of the graph's options. The constructions of the derivative are in
// Form12Derivada.cpp.
#include "workbench/Form12.h"

#include <optional>

#include <QRect>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "interpreter/InterpreterError.h"
#include "interpreter/clsEquation.h"
#include "relation/Form13.h"
#include "shell/Form5.h"
#include "shell/Navegacao.h"
#include "shell/kit/Acessibilidade.h"
#include "shell/kit/Decimais.h"
#include "shell/kit/MenuDaImagem.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"

namespace {

constexpr Colour Azul = Palette::LightBlue;
constexpr Colour Vermelho = Palette::LightRed;

const QString Limites = QStringLiteral("Limites");

// A frame with its caption in the window's blue bold face, and the red rectangle that
// frames it on the window, drawn first so that it lies beneath.
Frame* Moldura(Window* janela, Shape*& contorno, QRect twips, const QString& titulo, const QString& face)
{
    contorno = new Shape(janela, twips.adjusted(-60, -60, 60, 60), Vermelho, 2);
    return new Frame(janela, twips, titulo, Azul, face, 8.25, true);
}

// A value label of the frames: bordered, white, red text, centred.
Label* RotuloDeValor(QWidget* moldura, QRect twips)
{
    auto* rotulo = new Label(moldura, twips, QString());
    rotulo->SetBorder(true);
    rotulo->SetBackColour(Palette::White);
    rotulo->SetForeColour(Vermelho);
    rotulo->SetAlignment(Qt::AlignCenter);
    return rotulo;
}

// An option of the frame "Derivada num ponto". Its place is only 13 pixels high: the circle
// is drawn a little smaller than the platform's so that it is not cut at the foot.
OptionButton* Opcao(QWidget* moldura, QRect twips, const QString& legenda, const QString& dica)
{
    auto* opcao = new OptionButton(moldura, twips, legenda, dica);
    opcao->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 11px; height: 11px; }"));
    SetForeColour(opcao, Azul);
    return opcao;
}

Label* RotuloAzul(QWidget* moldura, QRect twips, const QString& texto)
{
    auto* rotulo = new Label(moldura, twips, texto, true);
    rotulo->SetTransparent(true);
    rotulo->SetForeColour(Azul);
    return rotulo;
}

QString Imagem(const char* nome)
{
    return QStringLiteral(":/assets/workbench/") + QString::fromLatin1(nome) + QStringLiteral(".svg");
}

} // namespace

Form12::Form12()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15240, 10650);
    CriarMenu();
    CriarControlos();
    Ligar();
}

Form12::~Form12() = default;

void Form12::CriarMenu()
{
    using I = Navegacao::Item;
    Navegacao::ConstruirBarra(*this, *this,
                              {.itens = {I::FecharEstaPágina, I::AbandonarPrograma, I::ConceitoDeDerivada,
                                         I::Instruções, I::Comentários, I::Sintaxe, I::FunçõesDefinidas},
                               .dáLugar = true});
}

void Form12::CriarControlos()
{
    const QString arial = QStringLiteral("Arial");
    const QString sansSerif = QStringLiteral("MS Sans Serif");

    Label4 = new Label(this, QRect(4020, 240, 0, 0), QStringLiteral("VARELTA"), true);
    Label4->SetFont(QStringLiteral("Comic Sans MS"), 18, true);
    Label4->SetForeColour(Vermelho);
    Label4->SetTransparent(true);
    Label4->SetAlignment(Qt::AlignCenter);

    // The kept canvas lies above the live one; each is shown in turn.
    Picture2 = new PlotCanvas(Client());
    Picture2->setAccessibleName(QStringLiteral("Gráfico em construção"));
    // The live canvas keeps nothing from the start, so the axes drawn on it at the first
    // activation do not linger under the points of the first graph.
    Picture2->SetPersistent(false);
    Picture1 = new PlotCanvas(Client());
    Picture1->setAccessibleName(QStringLiteral("Gráfico da função"));
    Picture1->SetBackground(Palette::White);
    MenuDaImagem::Ligar(
        Picture1, [this] { return QStringLiteral("grafico-") + Função1->Text(); }, &Passos);
    PlaceTwips(Picture1, 60, 1140, 9500, 9500);
    PlaceTwips(Picture2, 60, 1140, 9500, 9500);
    Image3 = new CanvasImage(Picture1, QStringLiteral(":/assets/canvas/seta_x.xpm"));
    Image2 = new CanvasImage(Picture1, QStringLiteral(":/assets/canvas/seta_y.xpm"));
    Image1[0] = new CanvasImage(Picture1, QStringLiteral(":/assets/canvas/marcador_azul.xpm"));
    Image1[1] = new CanvasImage(Picture1, QStringLiteral(":/assets/canvas/marcador_vermelho.xpm"));
    Image3->setAccessibleName(QStringLiteral("Seta do eixo das abcissas"));
    Image2->setAccessibleName(QStringLiteral("Seta do eixo das ordenadas"));
    Image1[0]->setAccessibleName(QStringLiteral("Ponto do gráfico na abcissa dada"));
    Image1[1]->setAccessibleName(QStringLiteral("Ponto móvel do gráfico"));

    Frame2
        = Moldura(this, Shape1, QRect(9720, 240, 5355, 855), QStringLiteral("Expressão analítica da  função"), arial);
    Label5 = RotuloAzul(Frame2, QRect(300, 360, 0, 0), QStringLiteral("y ="));
    Label5->SetFontBold(true);
    Função1 = new TextBox(Frame2, QRect(660, 360, 4635, 285), QStringLiteral("x*(1-cos(x))/2"),
                          QStringLiteral("Escreva aqui a expressão analítica da função que pretende estudar."),
                          QStringLiteral("Expressão analítica da função"));

    FrameOpções = Moldura(this, Shape2, QRect(9720, 1530, 5355, 1395), QStringLiteral("Opções sobre o gráfico"), arial);
    DesenharGráfico
        = new PictureButton(FrameOpções, QRect(240, 540, 615, 615), QStringLiteral("Desenhar"), Imagem("lapis"),
                            QStringLiteral("Desenhar o gráfico cuja expressão analítica foi escrita acima"));
    ApagarGráfico = new PictureButton(FrameOpções, QRect(1092, 540, 615, 615), QStringLiteral("Apagar"),
                                      Imagem("borracha"), QStringLiteral("Apagar o gráfico desenhado."));
    CorGráfico = new PictureButton(FrameOpções, QRect(1944, 540, 615, 615), QStringLiteral("Cor"), Imagem("paleta"),
                                   QStringLiteral("Mudar a cor do gráfico."));
    CorFundo = new PictureButton(FrameOpções, QRect(2796, 540, 615, 615), QStringLiteral("Fundo"), Imagem("fundo"),
                                 QStringLiteral("Alterar a cor do fundo do gráfico."));
    EixosRad = new PictureButton(FrameOpções, QRect(3648, 540, 615, 615), QStringLiteral("Radianos"), Imagem("pi"),
                                 QStringLiteral("Graduar o eixo das abcissas em radianos."));
    Exemplos = new PictureButton(FrameOpções, QRect(4500, 540, 615, 615), QStringLiteral("Exemplos"),
                                 Imagem("exemplos"), QStringLiteral("Abrir a página com exemplos de funções."));

    Frame1 = Moldura(this, Shape3, QRect(9720, 3360, 5355, 2595), QStringLiteral("Derivada num ponto"), sansSerif);
    Label1 = RotuloAzul(Frame1, QRect(720, 660, 0, 0), QStringLiteral("Abcissa do ponto:"));
    Abcissa = new TextBox(Frame1, QRect(2220, 600, 795, 315), QStringLiteral("2"),
                          QStringLiteral("Escreva aqui o valor da abcissa do ponto onde pretende calcular a derivada."),
                          QStringLiteral("Abcissa do ponto"));
    Abcissa->setAlignment(Qt::AlignCenter);
    DerivadaEsquerda = Opcao(Frame1, QRect(600, 1380, 1875, 195), QStringLiteral("derivada à esquerda"),
                             QStringLiteral("Clique aqui para determinar a derivada à esquerda do ponto."));
    Label2 = RotuloDeValor(Frame1, QRect(2700, 1320, 855, 255));
    Label2->setAccessibleName(QStringLiteral("Derivada à esquerda"));
    DerivadaDireita = Opcao(Frame1, QRect(600, 1800, 1695, 195), QStringLiteral("derivada à direita"),
                            QStringLiteral("Clique aqui para determinar a derivada à direita do ponto."));
    Label3 = RotuloDeValor(Frame1, QRect(2700, 1800, 855, 255));
    Label3->setAccessibleName(QStringLiteral("Derivada à direita"));
    Parar = new PictureButton(Frame1, QRect(4200, 840, 735, 735), QStringLiteral("Parar"), Imagem("parar"),
                              QStringLiteral("Suspende a geração do gráfico"));
    Continuar = new PictureButton(Frame1, QRect(4200, 840, 735, 735), QStringLiteral("Continuar"), Imagem("continuar"),
                                  QStringLiteral("Continua a geração do gráfico"));

    Frame3 = Moldura(this, Shape4, QRect(9720, 6390, 5355, 2955), QStringLiteral("Derivada em todos os pontos"),
                     sansSerif);
    Calcular = new PictureButton(Frame3, QRect(1140, 480, 675, 675), QStringLiteral("Calcular"), Imagem("calcular"),
                                 QStringLiteral("Vai mostrando a derivava em todos os pontos."));
    Label7 = RotuloAzul(Frame3, QRect(1320, 1440, 0, 0), QStringLiteral("Valor da derivada:"));
    Label6 = RotuloDeValor(Frame3, QRect(2880, 1440, 855, 255));
    Label6->setAccessibleName(QStringLiteral("Valor da derivada"));
    Relacionar
        = new PictureButton(Frame3, QRect(1140, 1980, 675, 675), QStringLiteral("Relacionar"), Imagem("relacionar"),
                            QStringLiteral("Mostra a página onde se relaciona a função com as suas varelta."));
    Parar1 = new PictureButton(Frame3, QRect(3360, 420, 735, 735), QStringLiteral("Parar"), Imagem("parar"),
                               QStringLiteral("Suspende a geração do gráfico"));
    Continuar1 = new PictureButton(Frame3, QRect(3360, 420, 735, 735), QStringLiteral("Continuar"), Imagem("continuar"),
                                   QStringLiteral("Continua a geração do gráfico"));

    Velocidade = Moldura(this, Shape5, QRect(9720, 9780, 5355, 795), QStringLiteral("Velocidade"), arial);
    Velocidade->setToolTip(QStringLiteral("Utilize as setas nas extremidades ou a barra de deslocamento para "
                                          "alterar a velocidade dos movimentos."));
    HScroll1 = new SpeedBar(Velocidade, QRect(1020, 360, 3315, 255), 10, 0, 5);
    HScroll1->setAccessibleName(QStringLiteral("Velocidade"));

    // Each pause pair shows its pause face while nothing is suspended.
    Continuar->hide();
    Continuar1->hide();
    // A window opened from here leaves the pause buttons and the speed bar in sight.
    DeixarDescobertos({Parar, Continuar, Parar1, Continuar1, Velocidade});
}

void Form12::Ligar()
{
    connect(Função1, &TextBox::Change, this, &Form12::Função1_Change);
    connect(DesenharGráfico, &PictureButton::Click, this, &Form12::DesenharGráfico_Click);
    connect(ApagarGráfico, &PictureButton::Click, this, &Form12::ApagarGráfico_Click);
    connect(CorGráfico, &PictureButton::Click, this, &Form12::CorGráfico_Click);
    connect(CorFundo, &PictureButton::Click, this, &Form12::CorFundo_Click);
    connect(EixosRad, &PictureButton::Click, this, &Form12::EixosRad_Click);
    connect(Exemplos, &PictureButton::Click, this, &Form12::Exemplos_Click);

    connect(Abcissa, &TextBox::Change, this, &Form12::Abcissa_Change);
    connect(DerivadaEsquerda, &OptionButton::Click, this, &Form12::DerivadaEsquerda_Click);
    connect(DerivadaDireita, &OptionButton::Click, this, &Form12::DerivadaDireita_Click);
    connect(Label2, &Label::Click, this, &Form12::Label2_Click);
    connect(Label2, &Label::DblClick, this, &Form12::Label2_Click);
    connect(Label3, &Label::Click, this, &Form12::Label3_Click);
    connect(Label3, &Label::DblClick, this, &Form12::Label3_Click);
    connect(Parar, &PictureButton::Click, this, &Form12::Parar_Click);
    connect(Continuar, &PictureButton::Click, this, &Form12::Continuar_Click);

    connect(Calcular, &PictureButton::Click, this, &Form12::Calcular_Click);
    connect(Label6, &Label::Click, this, &Form12::Label6_Click);
    connect(Label6, &Label::DblClick, this, &Form12::Label6_Click);
    connect(Relacionar, &PictureButton::Click, this, &Form12::Relacionar_Click);
    connect(Parar1, &PictureButton::Click, this, &Form12::Parar1_Click);
    connect(Continuar1, &PictureButton::Click, this, &Form12::Continuar1_Click);
}

// --- Life cycle ------------------------------------------------------------------------

void Form12::Load()
{
    PlaceTwips(Picture1, 60, 1140, 9500, 9500);
    PlaceTwips(Picture2, 60, 1140, 9500, 9500);
    Picture1->show();
    Picture2->hide();
    CommonDialog1.SetValue(StartingGraphColours.graph);
    CommonDialog2.SetValue(StartingGraphColours.background);
    Eixos.EixoRad = 0;
    DerivadaEsquerda->SetValue(false);
    DerivadaDireita->SetValue(false);
    Image1[0]->hide();
    Image1[1]->hide();
    GraficoDesenhado = false;
    PontoValido = true;
}

// Coming back to the workbench from another window, or restoring it from minimised, shows the
// plot area as the student left it: the graph, the derivative marks and the values stay. Only a
// plot area without axes yet (the first activation), or one whose size changed since its axes
// were drawn, gets fresh axes. A construction that runs meanwhile finds its step still drawn on
// the canvas and erases it as usual; only a redraw tells it not to (DesenharEixos).
void Form12::Activate()
{
    if (!JanelaInalterada(*Picture1, Eixos))
        DesenharEixos();
}

// --- Menu ------------------------------------------------------------------------------

void Form12::OrdenarTabulacao()
{
    QList<QWidget*> ordem = TabStopsByLayout(Frame2) + TabStopsByLayout(FrameOpções);
    ordem << Abcissa << DerivadaEsquerda << DerivadaDireita << Parar << Continuar;
    for (QWidget* moldura : std::initializer_list<QWidget*>{Frame3, Velocidade})
        ordem += TabStopsByLayout(moldura);
    SetTabOrder(ordem);
}

void Form12::FecharPágina_Click() { FecharPágina->trigger(); }

// --- The plot area ---------------------------------------------------------------------

void Form12::DesenharEixos()
{
    Passos.AssinalarRedesenho();
    ::DesenharEixos(*Picture1, *Picture2, *Image3, *Image2, Eixos);
    Image1[0]->hide();
    Image1[1]->hide();
    Label2->SetCaption(QString());
    Label3->SetCaption(QString());
    descricaoDoGrafico.clear();
    DescreverGrafico(QString());
}

void Form12::DescreverGrafico(const QString& parte)
{
    Picture1->setAccessibleDescription(DescribeDrawing(descricaoDoGrafico, parte));
}

void Form12::MostrarTelaGuardada()
{
    Picture1->show();
    Picture2->hide();
}

void Form12::Função1_Change()
{
    Label2->SetCaption(QString());
    Label3->SetCaption(QString());
    DerivadaEsquerda->SetValue(false);
    DerivadaDireita->SetValue(false);
}

void Form12::DesenharGráfico_Click()
{
    // The points appear on the live canvas as they are computed; the kept canvas gets the
    // same points and is shown again at the end.
    Picture1->hide();
    Picture2->show();
    Picture1->SetPersistent(true);
    Picture1->SetDrawMode(DrawMode::Copy);
    Picture2->SetPersistent(false);
    Picture2->SetDrawMode(DrawMode::Copy);

    const QString texto = Função1->Text();
    if (texto.isEmpty()) {
        // The plot area keeps its axes and graph in front: nothing was drawn.
        MostrarTelaGuardada();
        ShowMessage(
            this,
            QStringLiteral("Deve escrever a expressão analítica da função que pretende representar graficamente."),
            MessageIcon::Information, Limites);
        return;
    }
    // "0,5x^2" would draw y = 0: refused like the empty text, before anything is drawn.
    if (VirgulaDecimal(texto)) {
        MostrarTelaGuardada();
        RecusarVirgulaDecimal(this, texto, Limites);
        Função1->setFocus();
        return;
    }

    const Colour cor = CommonDialog1.Value();
    std::optional<QString> erro;
    {
        const Hourglass ampulheta(this);
        clsEquation equacao;
        equacao.Equation(texto.toStdString());
        const clsEquation::VarHandle variavelX = equacao.Handle("x");
        try {
            // The accumulated abscissa overshoots 12 by a hair: 48 000 samples, 12 itself not
            // among them. Consecutive samples are never joined, so a jump leaves a gap.
            for (double x = -12; x <= 12; x += 0.0005) {
                equacao.Var(variavelX, x);
                equacao.Solve();
                const double y = equacao.Solution();
                if (y > -12 && y < 12) {
                    Picture1->DrawPoint(x, y, cor);
                    Picture2->DrawPoint(x, y, cor);
                }
            }
        } catch (const InterpreterError& falha) {
            erro = QString::fromStdString(falha.Description());
        }
    }
    GraficoDesenhado = true;
    DescreverGrafico(QStringLiteral("gráfico de ") + texto.trimmed());
    // After an error the points drawn before it stay, with the axes, on the kept canvas.
    MostrarTelaGuardada();
    if (erro) {
        ShowMessage(this, QStringLiteral("Erro na expressão analítica:\r\n\r\n") + *erro, MessageIcon::Information,
                    Limites);
        Função1->setFocus();
    }
}

void Form12::ApagarGráfico_Click()
{
    Picture1->Clear();
    // The axes routine also hides the markers and empties the one-sided values.
    DesenharEixos();
    Label6->SetCaption(QString());
}

void Form12::CorGráfico_Click() { CommonDialog1.ShowColour(this); }

void Form12::CorFundo_Click()
{
    // A cancelled dialog applies the unchanged colour again: the plot area is cleared anyway.
    CommonDialog2.ShowColour(this);
    Picture1->SetBackground(CommonDialog2.Value());
    DesenharEixos();
}

void Form12::EixosRad_Click()
{
    if (Eixos.EixoRad == -1) {
        EixosRad->SetCaption(QStringLiteral("Radianos"));
        EixosRad->SetToolTip(QStringLiteral("Graduar o eixo das abcissas em radianos."));
    } else {
        EixosRad->SetCaption(QStringLiteral("Unidades"));
        EixosRad->SetToolTip(QStringLiteral("Graduar o eixo das abcissas em unidades."));
    }
    Eixos.EixoRad = static_cast<std::int16_t>(~Eixos.EixoRad);
    DesenharEixos();
}

// --- Hand-offs -------------------------------------------------------------------------

void Form12::Relacionar_Click()
{
    Forms::Show<Form13>().ReceberExpressão(Função1->Text());
    update();
    Image1[0]->hide();
    Image1[1]->hide();
    Label2->SetCaption(QString());
    Label3->SetCaption(QString());
    DerivadaEsquerda->SetValue(false);
    DerivadaDireita->SetValue(false);
}

void Form12::Exemplos_Click()
{
    ExamplesOrigin = 3;
    Forms::Show<Form5>();
}

void Form12::ReceberExpressão(const QString& expressao) { Função1->SetText(expressao); }

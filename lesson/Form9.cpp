// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/Form9.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "shell/Navegacao.h"
#include "shell/kit/FolhetoDasPaginas.h"
#include "shell/kit/MenuDaImagem.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"

namespace {

// The page that shows the introduction over the canvas, with Anterior disabled.
constexpr int PaginaDaIntroducao = 1;

QString Imagem(const char* nome) { return QStringLiteral(":/assets/lesson/%1.svg").arg(QLatin1String(nome)); }

// The 19 markers: what each stands for, its look and its description.
struct Figura {
    Marcador marcador;
    const char* figura;
    const char* papel;
};

const std::array<Figura, NumeroDeMarcadores> Marcadores = {{
    {Marcador::PontoA, "marcador_verde", "Ponto A do gráfico"},
    {Marcador::PontoXDireita, "marcador_verde", "Ponto X do gráfico, à direita de A"},
    {Marcador::PontoXEsquerda, "marcador_verde", "Ponto X do gráfico, à esquerda de A"},
    {Marcador::InicioXDireita, "marcador_verde_anel", "Posição inicial de X no gráfico, à direita de A"},
    {Marcador::InicioXEsquerda, "marcador_verde_anel", "Posição inicial de X no gráfico, à esquerda de A"},
    {Marcador::AbcissaXDireita, "marcador_vermelho",
     "Ponto assinalado, ou projecção de X no eixo das abcissas, à direita de A"},
    {Marcador::AbcissaXEsquerda, "marcador_vermelho", "Projecção de X no eixo das abcissas, à esquerda de A"},
    {Marcador::InicioAbcissaXDireita, "marcador_vermelho_anel",
     "Projecção inicial de X no eixo das abcissas, à direita de A"},
    {Marcador::InicioAbcissaXEsquerda, "marcador_vermelho_anel",
     "Projecção inicial de X no eixo das abcissas, à esquerda de A"},
    {Marcador::AbcissaA, "marcador_preto", "Projecção de A no eixo das abcissas"},
    {Marcador::PontoEmA, "marcador_verde", "Ponto do gráfico em a"},
    {Marcador::OrdenadaA, "marcador_preto", "Projecção de A no eixo das ordenadas"},
    {Marcador::OrdenadaXDireita, "marcador_vermelho", "Projecção de X no eixo das ordenadas, à direita de A"},
    {Marcador::InicioOrdenadaXDireita, "marcador_vermelho_anel",
     "Projecção inicial de X no eixo das ordenadas, à direita de A"},
    {Marcador::OrdenadaXEsquerda, "marcador_vermelho", "Projecção de X no eixo das ordenadas, à esquerda de A"},
    {Marcador::InicioOrdenadaXEsquerda, "marcador_vermelho_anel",
     "Projecção inicial de X no eixo das ordenadas, à esquerda de A"},
    {Marcador::ValorEmA, "marcador_azul", "Valor da função em a"},
    {Marcador::ExtremoAberto, "marcador_azul_anel", "Extremo aberto de um ramo em a"},
    {Marcador::OutroExtremoAberto, "marcador_azul_anel", "Extremo aberto de um ramo em a"},
}};

} // namespace

Form9::Form9()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15345, 10605);

    using I = Navegacao::Item;
    Navegacao::ConstruirBarra(*this, *this,
                              {.itens = {I::FecharEstaPágina, I::AbandonarPrograma, I::Varelta, I::Instruções,
                                         I::Comentários, I::Sintaxe, I::FunçõesDefinidas},
                               .abandonar = QStringLiteral("Abandonar o Programa"),
                               .dáLugar = true});

    Label1
        = new Label(this, QRect(420, 360, 0, 0), QStringLiteral("CONCEITO DE DERIVADA DE UMA FUNÇÃO NUM PONTO "), true);
    Label1->SetFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    Label1->SetForeColour(Palette::LightRed);

    Picture1 = new PlotCanvas(Client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Desenho da página"));
    MenuDaImagem::Ligar(
        Picture1, [this] { return QStringLiteral("licao-pagina-%1").arg(PaginaActiva); }, &Passos);
    Picture1->SetBackground(Palette::White);
    PlaceTwips(Picture1, 60, 1140, 9465, 9465);
    for (const Figura& m : Marcadores) {
        CanvasImage*& figura = Image1[static_cast<int>(m.marcador)];
        figura = new CanvasImage(Picture1, QStringLiteral(":/assets/lesson/%1.xpm").arg(QLatin1String(m.figura)));
        figura->setAccessibleName(QString::fromUtf8(m.papel));
    }
    Image5 = new Image(Picture1, QRect(0, 0, 8535, 9810), Imagem("image5"), QStringLiteral("Introdução da lição"));

    // Every page picture fits the 5595-twip column right of the canvas: a wider one would run
    // past the window's edge and lose its text.
    for (const Pagina& p : Paginas())
        Image4.push_back(
            new PaginaImagem(this, QRect(QPoint(9600, 60), CaixaDaPaginaEmTwips(QStringLiteral("licao"), p.numero)),
                             QStringLiteral("licao"), p.numero, UltimaPagina()));
    MenuDasPaginas(Image4);

    Opções = new Frame(this, QRect(9600, 9420, 5535, 1215), QStringLiteral("Opções"), Palette::LightBlue,
                       QStringLiteral("MS Sans Serif"), 8.25, true);
    Seguinte = new PictureButton(Opções, QRect(300, 360, 615, 615), QStringLiteral("Seguinte"), Imagem("seguinte"),
                                 QStringLiteral("Ir para a página seguinte."));
    Anterior = new PictureButton(Opções, QRect(1080, 360, 615, 615), QStringLiteral("Anterior"), Imagem("anterior"),
                                 QStringLiteral("Ir para a página anterior."));
    Parar = new PictureButton(Opções, QRect(2280, 360, 615, 615), QStringLiteral("Parar"), Imagem("parar"),
                              QStringLiteral("Suspende a geração do gráfico (tecla P ou barra de espaços)"));
    Continuar = new PictureButton(Opções, QRect(2220, 360, 615, 615), QStringLiteral("Continuar"), Imagem("continuar"),
                                  QStringLiteral("Continua a geração do gráfico (tecla P ou barra de espaços)"));
    HScroll1 = new SpeedBar(Opções, QRect(3240, 720, 2175, 315), 10, 0, 5);
    HScroll1->setAccessibleName(QStringLiteral("Velocidade"));
    // A window opened from here leaves the navigation buttons, the pause and the speed in sight.
    DeixarDescobertos({Opções});
    Label2 = new Label(Opções, QRect(3480, 300, 0, 0), QStringLiteral("Página activa:"), true);
    Label2->SetForeColour(Palette::LightBlue);
    Label3 = new Label(Opções, QRect(4620, 300, 675, 255), QString());
    Label3->setAccessibleName(QStringLiteral("Página activa"));
    Label3->SetBorder(true);
    Label3->SetAlignment(Qt::AlignCenter);
    Label3->SetForeColour(Palette::LightRed);
    Label3->SetBackColour(Palette::White);

    // Parar and Continuar lie on one place: only one of them is shown at a time, Parar while
    // nothing is suspended.
    Continuar->hide();

    connect(Seguinte, &PictureButton::Click, this, &Form9::Seguinte_Click);
    connect(Anterior, &PictureButton::Click, this, &Form9::Anterior_Click);
    connect(Parar, &PictureButton::Click, this, &Form9::Parar_Click);
    connect(Continuar, &PictureButton::Click, this, &Form9::Continuar_Click);
    // The keys of the lesson (see Tecla) also from the buttons.
    for (QWidget* botao : {Seguinte, Anterior, Parar, Continuar})
        botao->installEventFilter(this);
}

// --- Life cycle ------------------------------------------------------------------------

void Form9::Load()
{
    PlaceTwips(Picture1, 60, 1140, 9465, 9465);
    Ferramentas.EsconderMarcadores();
    for (PaginaImagem* pagina : Image4) {
        pagina->hide();
        PlaceTwips(pagina, 9600, 60);
    }
    Image4[0]->show();
    // Still in twips: the canvas has no world window yet.
    PlaceTwips(Image5, 0, 0);
    Image5->show();
    Picture1->show();
    Picture1->SetPersistent(true);
    PaginaActiva = 0;
    Retomar = false;
    Seguinte->setEnabled(true);
    PermitirControlos({Anterior, Parar, Continuar}, false);
    MostrarNumeroDaPagina(QStringLiteral("0"));
    Ferramentas.JanelaW10();
}

// --- The page sequencer ----------------------------------------------------------------

void Form9::MostrarNumeroDaPagina(const QString& texto) { Label3->SetCaption(texto); }

void Form9::EstadoNavegacao()
{
    PermitirControlos({Anterior, Seguinte}, true);
    PermitirControlos({Parar, Continuar}, false);
}

void Form9::Seguinte_Click() { PaginaSeguinte(Seguinte); }

void Form9::PaginaSeguinte(QWidget* origem)
{
    // The page pictures give way when the next one is shown (MostrarPagina), so that a page
    // with the focus hands it on.
    Image5->hide();
    ++PaginaActiva;
    // The caption keeps the number before the clamp: 31 while page 30 runs again.
    MostrarNumeroDaPagina(QString::number(PaginaActiva));
    if (PaginaActiva > UltimaPagina())
        PaginaActiva = static_cast<std::int16_t>(UltimaPagina());

    const int pagina = PaginaActiva;
    if (pagina == PaginaDaIntroducao) {
        Ferramentas.EsconderMarcadores();
        Image5->show();
        // Back on page 1 the focus stays on a button that turns pages, not on the speed bar.
        const bool focoEmAnterior = focusWidget() == Anterior;
        Anterior->setEnabled(false);
        Seguinte->setEnabled(true);
        if (focoEmAnterior)
            Seguinte->setFocus(Qt::OtherFocusReason);
        PermitirControlos({Parar, Continuar}, false);
        MostrarPagina(Image4, Image4[PaginaDaIntroducao]);
        return;
    }
    // A sweep page holds the navigation for the life of its drawing, on every path out of it;
    // the focus then goes back to the button that turned the page.
    std::optional<ControlosBloqueados> varrimento;
    if (Paginas()[pagina].varre)
        varrimento.emplace(*this, std::vector<QWidget*>{Anterior, Seguinte}, std::vector<QWidget*>{Parar, Continuar},
                           origem);
    else
        EstadoNavegacao();
    MostrarPagina(Image4, Image4[pagina]);
    // A drawing interrupted by the closing of the window or the end of the program leaves the
    // discarded window as it is.
    if (!DesenharPagina(pagina))
        return;
    varrimento.reset();
    if (pagina == UltimaPagina())
        MostrarNumeroDaPagina(QStringLiteral("Final"));
}

void Form9::Anterior_Click()
{
    // The step back lands where the drawing can be built again (the page's row says where);
    // the next-page handling then turns to it.
    const int pagina = std::clamp<int>(PaginaActiva, 0, UltimaPagina());
    PaginaActiva = static_cast<std::int16_t>(Paginas()[pagina].anterior - 1);
    PaginaSeguinte(Anterior);
}

bool Form9::DesenharPagina(int pagina)
{
    if (pagina < 0 || pagina > UltimaPagina())
        return true;
    const auto desenho = Paginas()[pagina].desenho;
    return desenho ? (this->*desenho)() : true;
}

// --- Pause and speed -------------------------------------------------------------------

void Form9::Parar_Click() { Passos.Pausa(Parar, Continuar); }

void Form9::Continuar_Click()
{
    Passos.Retoma(Parar, Continuar);
    Continuar->setEnabled(false);
}

// --- Keyboard --------------------------------------------------------------------------

// The arrows turn the pages and P pauses and resumes, from whichever button has the focus and
// from the rest of the window; on the speed bar the arrows move its thumb. The space bar
// presses the focused button, as in every window; only while a sweep runs with the focus on
// no button does it pause and resume.
bool Form9::Tecla(int tecla, Qt::KeyboardModifiers modificadores)
{
    // Ctrl, Alt and Meta leave P and the space bar to the menus and the desktop.
    const bool simples = !(modificadores & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    auto pode = [](QWidget* botao) { return !botao->isHidden() && botao->isEnabled(); };
    auto pausarOuRetomar = [&] {
        if (pode(Parar))
            Parar_Click();
        else if (pode(Continuar))
            Continuar_Click();
    };
    switch (tecla) {
    case Qt::Key_Right:
        if (pode(Seguinte))
            Seguinte_Click();
        return true;
    case Qt::Key_Left:
        if (pode(Anterior))
            Anterior_Click();
        return true;
    case Qt::Key_P:
        if (!simples)
            return false;
        pausarOuRetomar();
        return true;
    case Qt::Key_Space:
        if (!simples || qobject_cast<QAbstractButton*>(focusWidget()))
            return false;
        pausarOuRetomar();
        return true;
    default: return false;
    }
}

void Form9::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && Tecla(event->key(), event->modifiers()))
        return;
    Window::keyPressEvent(event);
}

bool Form9::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->modifiers() == Qt::NoModifier
            && (tecla->key() == Qt::Key_Right || tecla->key() == Qt::Key_Left || tecla->key() == Qt::Key_P)) {
            if (!tecla->isAutoRepeat())
                Tecla(tecla->key(), tecla->modifiers());
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

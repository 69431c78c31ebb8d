#include "lesson/Form9.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "shell/Navegacao.h"
#include "shell/kit/MenuDaImagem.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"

namespace {

constexpr int UltimaPagina = 30;

QString Imagem(const char* nome) { return QStringLiteral(":/assets/lesson/%1.svg").arg(QLatin1String(nome)); }

// The looks of the 19 markers, by marker, and what each stands for.
struct Marcador {
    const char* figura;
    const char* papel;
};

const std::array<Marcador, 19> Marcadores = {{
    {"marcador_verde", "Ponto A do gráfico"},
    {"marcador_verde", "Ponto X do gráfico, à direita de A"},
    {"marcador_verde", "Ponto X do gráfico, à esquerda de A"},
    {"marcador_verde_anel", "Posição inicial de X no gráfico, à direita de A"},
    {"marcador_verde_anel", "Posição inicial de X no gráfico, à esquerda de A"},
    {"marcador_vermelho", "Ponto assinalado, ou projecção de X no eixo das abcissas, à direita de A"},
    {"marcador_vermelho", "Projecção de X no eixo das abcissas, à esquerda de A"},
    {"marcador_vermelho_anel", "Projecção inicial de X no eixo das abcissas, à direita de A"},
    {"marcador_vermelho_anel", "Projecção inicial de X no eixo das abcissas, à esquerda de A"},
    {"marcador_preto", "Projecção de A no eixo das abcissas"},
    {"marcador_verde", "Ponto do gráfico em a"},
    {"marcador_preto", "Projecção de A no eixo das ordenadas"},
    {"marcador_vermelho", "Projecção de X no eixo das ordenadas, à direita de A"},
    {"marcador_vermelho_anel", "Projecção inicial de X no eixo das ordenadas, à direita de A"},
    {"marcador_vermelho", "Projecção de X no eixo das ordenadas, à esquerda de A"},
    {"marcador_vermelho_anel", "Projecção inicial de X no eixo das ordenadas, à esquerda de A"},
    {"marcador_azul", "Valor da função em a"},
    {"marcador_azul_anel", "Extremo aberto de um ramo em a"},
    {"marcador_azul_anel", "Extremo aberto de um ramo em a"},
}};

// The pages whose block runs in the sweep state (Seguinte and Anterior disabled, Parar and
// Continuar enabled) and ends in the navigation state; every other page from 2 on runs in the
// navigation state.
constexpr std::array<bool, UltimaPagina + 1> EmVarrimento = [] {
    std::array<bool, UltimaPagina + 1> v{};
    for (int p : {7, 8, 12, 13, 17, 19, 21, 22, 23, 25, 27, 29, 30})
        v[p] = true;
    return v;
}();

} // namespace

Form9::Form9()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15345, 10605);

    QMenuBar& barra = *menuBar();
    Ficheiro = Navegacao::Ficheiro(barra);
    FecharPágina = Navegacao::FecharEstaPágina(*Ficheiro, *this);
    AbandonarPrograma = Navegacao::AbandonarPrograma(*Ficheiro, QStringLiteral("Abandonar o Programa"));
    Varelta = Navegacao::Varelta(barra, this);
    Navegacao::ComandosDeConsulta(barra, false, Instruções, Comentários, Sintaxe, FunçõesDefinidas);

    Label1
        = new Label(this, QRect(420, 360, 0, 0), QStringLiteral("CONCEITO DE DERIVADA DE UMA FUNÇÃO NUM PONTO "), true);
    Label1->SetFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    Label1->SetForeColor(Palette::LightRed);

    Picture1 = new PlotCanvas(Client());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("Desenho da página"));
    MenuDaImagem::Ligar(
        Picture1, [this] { return QStringLiteral("licao-pagina-%1").arg(PaginaActiva); }, &Passos);
    Picture1->SetBackground(Palette::White);
    PlaceTwips(Picture1, 60, 1140, 9465, 9465);
    for (std::size_t k = 0; k < Image1.size(); ++k) {
        Image1[k] = new CanvasImage(Picture1,
                                    QStringLiteral(":/assets/lesson/%1.xpm").arg(QLatin1String(Marcadores[k].figura)));
        Image1[k]->setAccessibleName(QString::fromUtf8(Marcadores[k].papel));
    }
    Image5 = new Image(Picture1, QRect(0, 0, 8535, 9810), Imagem("image5"), QStringLiteral("Introdução da lição"));

    // Every page picture fits the 5595-twip column right of the canvas: a wider one would run
    // past the window's edge and lose its text.
    for (int n = 0; n <= UltimaPagina; ++n) {
        Image4[n] = new PaginaImagem(this, QRect(9600, 60, 5595, 9315), QStringLiteral("licao"), n, UltimaPagina);
        Image4[n]->setAccessibleName(QStringLiteral("Página %1 da lição").arg(n));
    }

    Opções = new Frame(this, QRect(9600, 9420, 5535, 1215), QStringLiteral("Opções"), Palette::LightBlue,
                       QStringLiteral("MS Sans Serif"), 8.25, true);
    Seguinte = new PictureButton(Opções, QRect(300, 360, 615, 615), QStringLiteral("Seguinte"), Imagem("seguinte"),
                                 QStringLiteral("Ir para a página seguinte."));
    Anterior = new PictureButton(Opções, QRect(1080, 360, 615, 615), QStringLiteral("Anterior"), Imagem("anterior"),
                                 QStringLiteral("Ir para a página anterior."));
    Parar = new PictureButton(Opções, QRect(2280, 360, 615, 615), QStringLiteral("Parar"), Imagem("parar"),
                              QStringLiteral("Suspende a geração do gráfico"));
    Continuar = new PictureButton(Opções, QRect(2220, 360, 615, 615), QStringLiteral("Continuar"), Imagem("continuar"),
                                  QStringLiteral("Continua a geração do gráfico"));
    HScroll1 = new SpeedBar(Opções, QRect(3240, 720, 2175, 315), 10, 0, 5);
    HScroll1->setAccessibleName(QStringLiteral("Velocidade"));
    Label2 = new Label(Opções, QRect(3480, 300, 0, 0), QStringLiteral("Página activa:"), true);
    Label2->SetForeColor(Palette::LightBlue);
    Label3 = new Label(Opções, QRect(4620, 300, 675, 255), QString());
    Label3->SetBorder(true);
    Label3->SetAlignment(Qt::AlignCenter);
    Label3->SetForeColor(Palette::LightRed);
    Label3->SetBackColor(Palette::White);

    // Parar and Continuar lie on one place: only one of them is shown at a time, Parar while
    // nothing is suspended.
    Continuar->hide();
    Passos.SetVelocidade(HScroll1);

    connect(Seguinte, &PictureButton::Click, this, &Form9::Seguinte_Click);
    connect(Anterior, &PictureButton::Click, this, &Form9::Anterior_Click);
    connect(Parar, &PictureButton::Click, this, &Form9::Parar_Click);
    connect(Continuar, &PictureButton::Click, this, &Form9::Continuar_Click);
    // The arrow keys and the space bar turn the pages and pause from whichever button has the
    // focus; on the speed bar the arrows move its thumb.
    for (QWidget* botao : {Seguinte, Anterior, Parar, Continuar})
        botao->installEventFilter(this);
}

// --- Life cycle ------------------------------------------------------------------------

void Form9::Load()
{
    PlaceTwips(Picture1, 60, 1140, 9465, 9465);
    EsconderMarcadores();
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
    JanelaW10();
}

// --- The page sequencer ----------------------------------------------------------------

void Form9::MostrarNumeroDaPagina(const QString& texto)
{
    Label3->SetCaption(texto);
    Label3->setAccessibleName(QStringLiteral("Página activa: %1").arg(texto));
}

void Form9::EstadoNavegacao()
{
    PermitirControlos({Anterior, Seguinte}, true);
    PermitirControlos({Parar, Continuar}, false);
}

void Form9::EstadoVarrimento()
{
    PermitirControlos({Anterior, Seguinte}, false);
    PermitirControlos({Parar, Continuar}, true);
}

void Form9::Seguinte_Click()
{
    for (PaginaImagem* pagina : Image4)
        pagina->hide();
    Image5->hide();
    ++PaginaActiva;
    // The caption keeps the number before the clamp: 31 while page 30 runs again.
    MostrarNumeroDaPagina(QString::number(PaginaActiva));
    if (PaginaActiva > UltimaPagina)
        PaginaActiva = UltimaPagina;

    const int pagina = PaginaActiva;
    if (pagina == 1) {
        EsconderMarcadores();
        Image5->show();
        Anterior->setEnabled(false);
        Seguinte->setEnabled(true);
        PermitirControlos({Parar, Continuar}, false);
        Image4[1]->show();
        return;
    }
    if (EmVarrimento[pagina])
        EstadoVarrimento();
    else
        EstadoNavegacao();
    Image4[pagina]->show();
    // A drawing interrupted by the closing of the window or the end of the program leaves the
    // discarded window as it is.
    if (!DesenharPagina(pagina))
        return;
    if (EmVarrimento[pagina])
        EstadoNavegacao();
    if (pagina == UltimaPagina)
        MostrarNumeroDaPagina(QStringLiteral("Final"));
}

void Form9::Anterior_Click()
{
    // Pages 6 to 15 build one picture from page 5 on, and a sweep page draws over the static
    // page before it: the step back lands where the drawing can be built again.
    if (PaginaActiva >= 6 && PaginaActiva <= 15)
        PaginaActiva = 6;
    if (PaginaActiva >= 18 && PaginaActiva % 2 == 0)
        --PaginaActiva;
    PaginaActiva -= 2;
    Seguinte_Click();
}

bool Form9::DesenharPagina(int pagina)
{
    return pagina <= 15 ? DesenharPagina2a15(pagina) : DesenharPagina16a30(pagina);
}

// --- Pause and speed -------------------------------------------------------------------

void Form9::Parar_Click() { Passos.Pausa(Parar, Continuar); }

void Form9::Continuar_Click()
{
    Passos.Retoma(Parar, Continuar);
    Continuar->setEnabled(false);
}

bool Form9::EsperarPasso() { return Passos.EsperarPasso(); }

// --- Keyboard --------------------------------------------------------------------------

bool Form9::Tecla(int tecla)
{
    auto pode = [](QWidget* botao) { return !botao->isHidden() && botao->isEnabled(); };
    switch (tecla) {
    case Qt::Key_Right:
        if (pode(Seguinte))
            Seguinte_Click();
        return true;
    case Qt::Key_Left:
        if (pode(Anterior))
            Anterior_Click();
        return true;
    case Qt::Key_Space:
        if (pode(Parar))
            Parar_Click();
        else if (pode(Continuar))
            Continuar_Click();
        return true;
    default: return false;
    }
}

void Form9::keyPressEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat() && Tecla(event->key()))
        return;
    Window::keyPressEvent(event);
}

bool Form9::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->modifiers() == Qt::NoModifier
            && (tecla->key() == Qt::Key_Right || tecla->key() == Qt::Key_Left || tecla->key() == Qt::Key_Space)) {
            if (!tecla->isAutoRepeat())
                Tecla(tecla->key());
            return true;
        }
    }
    return Window::eventFilter(watched, event);
}

// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a window goes when it is first shown: alone, centred; opened from another, clear of the
// opener's menu commands and of the controls it names when the screen has room, else where it
// covers the least of them; always on the screen's available area. The cases are the
// program's own windows on screens of 1024 x 768, 1920 x 1080 and 2400 x 1800 at the scales the
// program chooses there (1, 1.25 and 2.25), in the screen's logical pixels.
#include <algorithm>
#include <functional>
#include <limits>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/kit/Escala.h"
#include "shell/kit/Module1.h"
#include "support/CaseNames.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

qint64 Coberto(const QRect& janela, const QList<QRect>& zonas)
{
    qint64 total = 0;
    for (const QRect& z : zonas) {
        const QRect comum = janela.intersected(z);
        if (!comum.isEmpty())
            total += qint64(comum.width()) * comum.height();
    }
    return total;
}

// The least that a window of this size must cover of the zones, and whether it can also keep
// off the opener altogether, over every place on the area.
struct Minimo {
    qint64 coberto = std::numeric_limits<qint64>::max();
    bool foraDaAbridora = false;
};

Minimo ProcurarEmTodaAParte(const QRect& area, QSize tamanho, const QRect& abridora, const QList<QRect>& zonas)
{
    Minimo m;
    for (int y = area.top(); y + tamanho.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + tamanho.width() <= area.right() + 1; ++x) {
            const QRect lugar(QPoint(x, y), tamanho);
            const qint64 c = Coberto(lugar, zonas);
            m.coberto = std::min(m.coberto, c);
            if (c == 0 && !lugar.intersects(abridora))
                m.foraDaAbridora = true;
        }
    return m;
}

// A screen as the program sees it: its size in logical pixels at the program's scale.
struct Ecra {
    const char* nome;
    QSize dispositivo;
    QRect Area() const
    {
        const double escala = EscalaDasJanelas(dispositivo, 1);
        return QRect(QPoint(), (QSizeF(dispositivo) / escala).toSize());
    }
    double Escala() const { return EscalaDasJanelas(dispositivo, 1); }
};

const Ecra Ecras[] = {{"1024x768", {1024, 768}}, {"1920x1080", {1920, 1080}}, {"2400x1800", {2400, 1800}}};

// A window's frame: drawn by the desktop in device pixels (4 each side, a title of 19 + 4),
// fewer logical pixels on a scaled screen; the menu bar grows with the scale.
QSize Exterior(QSize cliente, bool menu, double escala)
{
    return cliente + QSize(int(8 / escala), int(27 / escala) + (menu ? 20 : 0));
}

// The opener, centred on the area, and what it asks to keep uncovered, placed from its client
// area's corner as the layouts give them (pixels at 96 dpi).
struct Abridora {
    const char* nome;
    QSize cliente;
    int comprimentoDoMenu; // the extent of the menu commands
    QList<QRect> controlos; // within the client area
};

const Abridora Principal{"main", {1016, 710}, 430, {}};
const Abridora Bancada{
    "workbench", {1016, 710}, 440, {QRect(928, 280, 49, 49), QRect(872, 454, 49, 49), QRect(648, 652, 357, 53)}};
const Abridora Licao{"lesson", {1023, 707}, 400, {QRect(640, 628, 369, 81)}};

struct Aberta {
    const char* nome;
    QSize cliente;
};

const Aberta Workbench{"workbench", {1016, 710}};
const Aberta Relacao{"relation", {1011, 740}};
const Aberta Instrucoes{"instructions", {605, 714}};
const Aberta Sintaxe{"syntax", {476, 727}};
const Aberta Exemplos{"examples", {782, 497}};

struct Caso {
    std::string nome;
    Ecra ecra;
    Abridora abridora;
    Aberta aberta;
    bool abertaTemMenu;
};

std::vector<Caso> Casos()
{
    std::vector<Caso> casos;
    for (const Ecra& e : Ecras) {
        const auto caso = [&](const Abridora& a, const Aberta& b, bool menu) {
            casos.push_back({std::string(a.nome) + " opens " + b.nome + " on " + e.nome, e, a, b, menu});
        };
        caso(Principal, Workbench, true);
        caso(Principal, Sintaxe, false);
        caso(Principal, Instrucoes, false);
        caso(Bancada, Relacao, false);
        caso(Bancada, Exemplos, false);
        caso(Bancada, Instrucoes, false);
        caso(Licao, Instrucoes, false);
        caso(Licao, Sintaxe, false);
        caso(Licao, Workbench, true);
    }
    return casos;
}

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class Colocacao : public ::testing::TestWithParam<Caso> { };

} // namespace

TEST_P(Colocacao, ANewWindowCoversTheLeastOfWhatItsOpenerNamesAndStaysOnTheScreen)
{
    const Caso& c = GetParam();
    const QRect area = c.ecra.Area();
    const double escala = c.ecra.Escala();
    QRect abridora(QPoint(), Exterior(c.abridora.cliente, true, escala));
    abridora.moveCenter(area.center());
    const QPoint cliente = abridora.topLeft() + QPoint(int(4 / escala), int(23 / escala) + 20);
    QList<QRect> zonas{QRect(cliente.x(), cliente.y() - 20, c.abridora.comprimentoDoMenu, 20)};
    for (const QRect& r : c.abridora.controlos)
        zonas << r.translated(cliente);
    const QSize tamanho = Exterior(c.aberta.cliente, c.abertaTemMenu, escala);

    const QRect lugar(LugarDaJanela(area, tamanho, abridora, zonas), tamanho);
    EXPECT_TRUE(area.contains(lugar)) << lugar.x() << "," << lugar.y();
    const Minimo m = ProcurarEmTodaAParte(area, tamanho, abridora, zonas);
    EXPECT_EQ(Coberto(lugar, zonas), m.coberto) << "at " << lugar.x() << "," << lugar.y();
    if (m.foraDaAbridora) {
        EXPECT_FALSE(lugar.intersects(abridora)) << "there was room beside the opener";
    }
}

INSTANTIATE_TEST_SUITE_P(Ecras, Colocacao, ::testing::ValuesIn(Casos()),
                         NamedBy<Caso>([](const Caso& c) { return std::string_view(c.nome); }));

TEST(ColocacaoSozinha, AWindowOpenedAloneIsCentredAndALargerOneKeepsTheTopLeftCorner)
{
    const QRect area(0, 0, 1536, 864);
    EXPECT_EQ(LugarDaJanela(area, QSize(1024, 768), QRect(), {}), QPoint(256, 48));
    EXPECT_EQ(LugarDaJanela(QRect(100, 30, 800, 600), QSize(1024, 768), QRect(), {}), QPoint(100, 30));
    // Opened from a window that leaves room on both sides and names nothing: beside it.
    const QRect abridora(500, 100, 400, 300);
    const QRect lugar(LugarDaJanela(area, QSize(300, 200), abridora, {}), QSize(300, 200));
    EXPECT_FALSE(lugar.intersects(abridora));
    EXPECT_TRUE(area.contains(lugar));
}

// The program's windows on the screens of the cases above (ctest runs this suite on an
// offscreen platform with three such screens): a window opened from the main window, the
// workbench or the lesson keeps off what the opener names, as far as the screen allows.
namespace {

struct Janelas {
    const char* nome;
    std::function<Window&()> abridora;
    std::function<Window&()> abrir;
};

// The screen named by its size in device pixels (the names the test platform gives them).
QScreen* EcraDeTamanho(QSize dispositivo)
{
    const QString nome = QStringLiteral("%1x%2").arg(dispositivo.width()).arg(dispositivo.height());
    for (QScreen* ecra : QGuiApplication::screens())
        if (ecra->name() == nome)
            return ecra;
    return nullptr;
}

} // namespace

TEST(TresEcras, TheProgramsWindowsKeepOffTheOpenersMenuAndControlsWhereTheScreenHasRoom)
{
    const Janelas pares[] = {
        {"main opens the workbench", []() -> Window& { return Forms::Show<Form2>(); },
         []() -> Window& { return Forms::Show<Form12>(); }},
        {"main opens the syntax", []() -> Window& { return Forms::Show<Form2>(); },
         []() -> Window& { return Forms::Show<Form3>(); }},
        {"workbench opens the relation window", []() -> Window& { return Forms::Show<Form12>(); },
         []() -> Window& { return Forms::Show<Form13>(); }},
        {"workbench opens the examples", []() -> Window& { return Forms::Show<Form12>(); },
         []() -> Window& {
             ExamplesOrigin = 3;
             return Forms::Show<Form5>();
         }},
        {"lesson opens the instructions", []() -> Window& { return Forms::Show<Form9>(); },
         []() -> Window& { return Forms::Show<Form6>(); }},
    };
    int ecrasVistos = 0;
    for (const Ecra& e : Ecras) {
        QScreen* ecra = EcraDeTamanho(e.dispositivo);
        if (!ecra)
            continue;
        ++ecrasVistos;
        // Qt scales each screen by its own ratio here, as the program's one scale does.
        ASSERT_DOUBLE_EQ(ecra->devicePixelRatio(), e.Escala()) << e.nome;
        ASSERT_EQ(ecra->geometry().size(), e.Area().size()) << e.nome;
        const QRect area = ecra->availableGeometry();
        for (const Janelas& par : pares) {
            SCOPED_TRACE(std::string(par.nome) + " on " + e.nome);
            Forms::ResetForTests();
            Window& abridora = par.abridora();
            abridora.windowHandle()->setScreen(ecra);
            QRect centrada(QPoint(), abridora.frameGeometry().size());
            centrada.moveCenter(area.center());
            abridora.move(centrada.topLeft());
            QCoreApplication::processEvents();
            ASSERT_EQ(abridora.screen(), ecra);
            const QList<QRect> zonas = abridora.ZonasDescobertas();
            ASSERT_FALSE(zonas.isEmpty());
            Window& aberta = par.abrir();
            QCoreApplication::processEvents();
            const QRect lugar = aberta.frameGeometry();
            EXPECT_TRUE(area.contains(lugar))
                << lugar.x() << "," << lugar.y() << " " << lugar.width() << "x" << lugar.height();
            const Minimo m = ProcurarEmTodaAParte(area, lugar.size(), abridora.frameGeometry(), zonas);
            EXPECT_EQ(Coberto(lugar, zonas), m.coberto) << "at " << lugar.x() << "," << lugar.y();
        }
    }
    Forms::ResetForTests();
    if (ecrasVistos < 3)
        GTEST_SKIP() << "needs screens of 1024 x 768, 1920 x 1080 and 2400 x 1800";
}

// The lesson and the workbench give way to each other: the one shown instead takes the place
// of the one that closed, so it keeps off what the first one kept off.
TEST(TresEcras, AWindowShownInPlaceOfAnotherTakesItsPlace)
{
    QScreen* ecra = EcraDeTamanho({1920, 1080});
    if (!ecra)
        GTEST_SKIP() << "needs a screen of 1920 x 1080";
    const QRect area = ecra->availableGeometry();
    struct Troca {
        const char* nome;
        std::function<Window&()> mostrar;
        std::function<void(Window&)> trocar;
        std::function<Window&()> outra;
    };
    const Troca trocas[] = {
        {"Varelta in the lesson", []() -> Window& { return Forms::Show<Form9>(); },
         [](Window& w) { Choose(static_cast<Form9&>(w).Varelta); }, []() -> Window& { return Forms::Get<Form12>(); }},
        {"Conceito de derivada in the workbench", []() -> Window& { return Forms::Show<Form12>(); },
         [](Window& w) { Choose(static_cast<Form12&>(w).ConceitoDerivada); },
         []() -> Window& { return Forms::Get<Form9>(); }},
    };
    for (const Troca& t : trocas) {
        SCOPED_TRACE(t.nome);
        Forms::ResetForTests();
        Window& primeira = t.mostrar();
        primeira.windowHandle()->setScreen(ecra);
        const QPoint lugar = area.topLeft() + QPoint(300, 90);
        primeira.move(lugar);
        QCoreApplication::processEvents();
        ASSERT_EQ(primeira.frameGeometry().topLeft(), lugar);
        t.trocar(primeira);
        QCoreApplication::processEvents();
        Window& outra = t.outra();
        ASSERT_TRUE(outra.isVisible());
        EXPECT_EQ(outra.frameGeometry().topLeft(), lugar);
        EXPECT_TRUE(area.contains(outra.frameGeometry()));
    }
    Forms::ResetForTests();
}

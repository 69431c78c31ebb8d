// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench's constructions: the one-sided derivatives at a point, the derivative swept
// over all points, the checks that refuse a point, and the pause shared by both.
#include "workbench/Form12.h"

#include <cmath>
#include <optional>
#include <string>

#include <QLocale>

#include "canvas/CanvasImage.h"
#include "canvas/Geometria.h"
#include "canvas/PlotCanvas.h"
#include "interpreter/InterpreterError.h"
#include "interpreter/clsEquation.h"
#include "shell/kit/Decimais.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"

namespace {

const QString Limites = QStringLiteral("Limites");
const QString ForaDoDominio = QStringLiteral("Esse ponto não pertence ao domínio da função.");

constexpr double DistanciaInicial = 3;
constexpr double Passo = 0.01;
constexpr double DistanciaFinal = 1e-11;
constexpr double DistanciaDeVerificacao = 1e-6;
constexpr double ComprimentoDaSecante = 10;
constexpr double LimiteDeExplosao = 1000;
constexpr double LimiteDeInfinito = 10000;

constexpr double PassoDoVarrimento = 0.001;
constexpr double DistanciaDeSondagem = 1e-6;
constexpr double Braco = 5;

// f at x. An evaluation that raises leaves y as it was: the construction runs on with the
// value of the step before.
void Avaliar(clsEquation& equacao, double x, double& y)
{
    try {
        equacao.Var("x", x);
        equacao.Solve();
        y = equacao.Solution();
    } catch (const InterpreterError&) {
    }
}

// The abscissa typed by the student, evaluated as an expression.
double ValorDaAbcissa(clsEquation& equacao, const QString& texto)
{
    equacao.Equation(texto.toStdString());
    equacao.Solve();
    return equacao.Solution();
}

// The abscissa of the point to check, with `equacao` then holding the function; nothing when
// the abscissa is no real number (sqr(-1), 1/0): the failure value 1000 is no abscissa.
std::optional<double> PontoAVerificar(clsEquation& equacao, const QString& abcissa, const QString& funcao)
{
    const double a = ValorDaAbcissa(equacao, abcissa);
    if (equacao.HasError())
        return std::nullopt;
    equacao.Equation(funcao.toStdString());
    return a;
}

// A domain failure (a code from 1 to `ultimoCodigo`) at x, judged by this evaluation alone,
// not by a code some earlier one left.
bool FalhaDeDominio(clsEquation& equacao, double x, int ultimoCodigo)
{
    DomainStatus = 0;
    equacao.Var("x", x);
    equacao.Solve();
    (void)equacao.Solution();
    return DomainStatus >= 1 && DomainStatus <= ultimoCodigo;
}

// The point at `comprimento` from (px, py) in the direction (dx, dy). A direction of length 0
// has no point: the end stays where it was, and so does the segment drawn to it.
void Extremo(double px, double py, double dx, double dy, double comprimento, double& ex, double& ey)
{
    if (const auto fim = PontoNaDireccao({px, py}, {dx, dy}, comprimento)) {
        ex = fim->x();
        ey = fim->y();
    }
}

// The slope of the segment, when it has one (a vertical segment has none).
bool Declive(double x1, double y1, double x2, double y2, double& m)
{
    if (x2 - x1 == 0)
        return false;
    const double valor = (y2 - y1) / (x2 - x1);
    if (!std::isfinite(valor))
        return false;
    m = valor;
    return true;
}

// Rounded to the given decimal places, halves to the even neighbour.
double Arredondar(double valor, int casas)
{
    const double escala = std::pow(10.0, casas);
    const double r = std::nearbyint(valor * escala) / escala;
    return r == 0 ? 0.0 : r; // no "-0" in a label
}

// A number as the labels show it: shortest form up to 15 digits, the locale's decimal mark.
QString Texto(double valor)
{
    QString texto = QString::number(valor, 'g', 15);
    if (texto.contains(QLatin1Char('e')))
        texto = texto.toUpper();
    return texto.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

bool Ler(const QString& texto, double& valor)
{
    QString normal = texto.trimmed();
    normal.replace(QLocale().decimalPoint(), QStringLiteral("."));
    bool ok = false;
    valor = normal.toDouble(&ok);
    return ok;
}

// A number is written in the value labels' own face, also after an infinity left the label
// in the Symbol face. The slopes of a construction are shown as they come and told to
// assistive tools once, at its end (Label::AnnounceValue).
void MostrarDeclive(Label* rotulo, double m, int casas)
{
    const QString face = QStringLiteral("MS Sans Serif");
    if (rotulo->FontFace() != face)
        rotulo->SetFontFace(face);
    rotulo->SetInterimCaption(Texto(Arredondar(m, casas)));
}

// Only blanks count for the emptiness of the expression.
QString SemBrancos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == QLatin1Char(' '))
        ++inicio;
    while (fim > inicio && texto[fim - 1] == QLatin1Char(' '))
        --fim;
    return texto.mid(inicio, fim - inicio);
}

} // namespace

// --- Controls blocked while an animation runs ------------------------------------------

std::vector<QWidget*> Form12::ControlosDaAnimacao() const
{
    return {Função1, DesenharGráfico,  ApagarGráfico,   CorGráfico, CorFundo,   EixosRad,
            Abcissa, DerivadaEsquerda, DerivadaDireita, Calcular,   Relacionar, Exemplos};
}

// The speed bar, both pause pairs, the value labels and the menu stay usable meanwhile.
ControlosBloqueados Form12::BloquearControlos(QWidget* origem)
{
    DerivadaEsquerda->SetValue(false);
    DerivadaDireita->SetValue(false);
    return ControlosBloqueados(*this, ControlosDaAnimacao(), {}, origem);
}

// --- Pacing and pause --------------------------------------------------------------------

bool Form12::SegmentoDeUmPasso(double x1, double y1, double x2, double y2)
{
    return Passos.DesenharEsperarApagar(*Picture1, [&] { Picture1->DrawSegment(x1, y1, x2, y2); });
}

void Form12::Parar_Click() { Passos.Pausa(Parar, Continuar); }

void Form12::Continuar_Click() { Passos.Retoma(Parar, Continuar); }

void Form12::Parar1_Click() { Passos.Pausa(Parar1, Continuar1); }

void Form12::Continuar1_Click() { Passos.Retoma(Parar1, Continuar1); }

void Form12::MoverMarcador(CanvasImage* marcador, double x, double y)
{
    marcador->MoveTo(x - 0.6 * Eixos.MargemX, y + 0.6 * Eixos.MargemY);
}

// --- Small handlers ----------------------------------------------------------------------

void Form12::Abcissa_Change()
{
    Label2->SetCaption(QString());
    Label3->SetCaption(QString());
    DerivadaEsquerda->SetValue(false);
    DerivadaDireita->SetValue(false);
}

void Form12::Label2_Click() { Label2->SetCaption(QString()); }

void Form12::Label3_Click() { Label3->SetCaption(QString()); }

void Form12::Label6_Click() { Label6->SetCaption(QString()); }

// --- Point checks ------------------------------------------------------------------------

void Form12::PontoInutilizavel()
{
    MostrarTelaGuardada();
    Picture1->SetDrawMode(DrawMode::Copy);
    Image1[0]->hide();
    Image1[1]->hide();
    GraficoDesenhado = true;
    ShowMessage(this, ForaDoDominio, MessageIcon::Information, Limites);
    Função1->setFocus();
    PontoValido = false;
    VerificacaoAvisada = true;
}

void Form12::VerificarDominio()
{
    VerificacaoAvisada = false;
    try {
        clsEquation equacao;
        const std::optional<double> ponto = PontoAVerificar(equacao, Abcissa->Text(), Função1->Text());
        if (!ponto) {
            PontoInutilizavel();
            return;
        }
        const double a = *ponto;
        if (FalhaDeDominio(equacao, a, 18)) {
            PontoValido = false;
            return;
        }
        // A function that blows up next to a is not defined at a; the failure value 1000
        // itself does not exceed the bound.
        equacao.Var("x", a - DistanciaDeVerificacao);
        equacao.Solve();
        const double antes = equacao.Solution();
        equacao.Var("x", a + DistanciaDeVerificacao);
        equacao.Solve();
        const double depois = equacao.Solution();
        if (std::abs(antes) > LimiteDeExplosao || std::abs(depois) > LimiteDeExplosao)
            PontoValido = false;
    } catch (const InterpreterError&) {
        PontoInutilizavel();
    }
}

void Form12::VerificarLado(double desvio)
{
    VerificacaoAvisada = false;
    try {
        clsEquation equacao;
        const std::optional<double> ponto = PontoAVerificar(equacao, Abcissa->Text(), Função1->Text());
        if (!ponto) {
            PontoInutilizavel();
            return;
        }
        if (FalhaDeDominio(equacao, *ponto + desvio, 17))
            PontoValido = false;
    } catch (const InterpreterError&) {
        PontoInutilizavel();
    }
}

void Form12::VerificarEsquerda() { VerificarLado(-DistanciaDeVerificacao); }

void Form12::VerificarDireita() { VerificarLado(DistanciaDeVerificacao); }

// --- Derivative at a point ---------------------------------------------------------------

void Form12::DerivadaEsquerda_Click() { DerivadaNumPonto(Lado::Esquerda); }

void Form12::DerivadaDireita_Click() { DerivadaNumPonto(Lado::Direita); }

void Form12::DerivadaNumPonto(Lado lado)
{
    const bool esquerda = lado == Lado::Esquerda;
    OptionButton* opcao = esquerda ? DerivadaEsquerda : DerivadaDireita;
    Label* rotulo = esquerda ? Label2 : Label3;

    // The left construction draws on the screen only, even when it is refused; the right
    // one leaves the canvas as it finds it.
    if (esquerda)
        Picture1->SetPersistent(false);

    const QString expressao = esquerda ? SemBrancos(Função1->Text()) : Função1->Text();
    if (expressao.isEmpty()) {
        ShowMessage(this, QStringLiteral("Não existe função."), MessageIcon::None);
        opcao->SetValue(false);
        return;
    }
    if (RecusarVirgulaDecimal(this, Função1->Text(), Limites)) {
        opcao->SetValue(false);
        Função1->setFocus();
        return;
    }
    if (!GraficoDesenhado) {
        ShowMessage(this, QStringLiteral("Deve desenhar primeiro o gráfico da função."), MessageIcon::Information,
                    Limites);
        opcao->SetValue(false);
        return;
    }
    if (Abcissa->Text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Tem de indicar a abcissa do ponto."), MessageIcon::Information, Limites);
        opcao->SetValue(false);
        return;
    }
    // "1,5" would be the abscissa 1.
    if (RecusarVirgulaDecimal(this, Abcissa->Text(), Limites)) {
        opcao->SetValue(false);
        Abcissa->setFocus();
        return;
    }
    VerificarDominio();
    if (!PontoValido) {
        PontoValido = true;
        if (!VerificacaoAvisada)
            ShowMessage(this, ForaDoDominio, MessageIcon::Information, Limites);
        return;
    }
    if (esquerda)
        VerificarEsquerda();
    else
        VerificarDireita();
    if (!PontoValido) {
        PontoValido = true;
        if (!VerificacaoAvisada)
            ShowMessage(this,
                        esquerda ? QStringLiteral("Esta função não tem derivada à esquerda desse ponto.")
                                 : QStringLiteral("Esta função não tem derivada à direita desse ponto."),
                        MessageIcon::Information, Limites);
        return;
    }

    const ControlosBloqueados bloqueio = BloquearControlos(opcao);
    clsEquation equacao;
    // From here on a step that fails is skipped; a value never assigned counts as 0.
    double a = 0;
    try {
        a = ValorDaAbcissa(equacao, Abcissa->Text());
    } catch (const InterpreterError&) {
    }
    equacao.Equation(Função1->Text().toStdString());
    const double sentido = esquerda ? -1.0 : 1.0;
    double fa = 0;
    Avaliar(equacao, a, fa);
    const double x0 = a + sentido * DistanciaInicial;
    double y = 0;
    Avaliar(equacao, x0, y);

    // The projections of P on both axes.
    Picture1->SetDrawMode(DrawMode::Copy);
    Picture1->SetLineStyle(LineStyle::Dotted);
    Picture1->DrawSegment(a, 0, a, fa);
    Picture1->DrawSegment(a, fa, 0, fa);
    MoverMarcador(Image1[0], a, fa);
    Image1[0]->show();
    MoverMarcador(Image1[1], x0, y);
    Image1[1]->show();
    Picture1->SetLineStyle(LineStyle::Solid);

    // Q slides towards P; each secant is drawn inverting what it covers and erased by
    // inverting again, so the graph beneath comes back intact.
    double ex = 0;
    double ey = 0;
    double m = 0;
    for (double x = x0; esquerda ? x <= a : x >= a;) {
        Avaliar(equacao, x, y);
        Extremo(a, fa, x - a, y - fa, ComprimentoDaSecante, ex, ey);
        MoverMarcador(Image1[1], x, y);
        if (Declive(a, fa, ex, ey, m))
            MostrarDeclive(rotulo, m, 2);
        if (!SegmentoDeUmPasso(a, fa, ex, ey))
            return;
        // Far from the origin (|a| of 2^47 and more) a step of 0.01 is below the spacing of
        // the doubles and the accumulated abscissa no longer moves: Q has come as near as it can.
        const double seguinte = x - sentido * Passo;
        if (seguinte == x)
            break;
        x = seguinte;
    }

    // The last secant, at 1e-11 from P, stands for the derivative.
    const double xf = a + sentido * DistanciaFinal;
    Avaliar(equacao, xf, y);
    Extremo(a, fa, xf - a, y - fa, ComprimentoDaSecante, ex, ey);
    const bool temDeclive = Declive(a, fa, ex, ey, m);
    if (temDeclive)
        MostrarDeclive(rotulo, m, 2);
    // The left side judges the rounded value read back from its label, the right side the
    // slope itself.
    double teste = m;
    const bool temTeste = esquerda ? Ler(rotulo->Caption(), teste) : temDeclive;
    // A slope within the bounds stays as just shown.
    if (temTeste && std::abs(teste) > LimiteDeInfinito) {
        rotulo->SetFontFace(QStringLiteral("Symbol"));
        rotulo->SetInterimCaption(teste > 0 ? QStringLiteral("+ ¥") : QStringLiteral("- ¥"));
    }

    // The half-tangent on the side of the construction.
    Picture1->SetDrawMode(DrawMode::Copy);
    Picture1->DrawSegment(a, fa, ex, ey, Palette::LightRed);
    Picture1->SetLineStyle(LineStyle::Solid);
    Image1[1]->hide();
    rotulo->AnnounceValue();
    if (!rotulo->text().trimmed().isEmpty())
        DescreverGrafico(QStringLiteral("derivada à %1 em %2: %3")
                             .arg(esquerda ? QStringLiteral("esquerda") : QStringLiteral("direita"),
                                  Abcissa->Text().trimmed(), rotulo->text().trimmed()));
}

// --- Derivative at all points ------------------------------------------------------------

void Form12::Calcular_Click()
{
    if (!GraficoDesenhado) {
        ShowMessage(this, QStringLiteral("Deve desenhar primeiro o gráfico da função."), MessageIcon::Information,
                    Limites);
        return;
    }
    if (RecusarVirgulaDecimal(this, Função1->Text(), Limites)) {
        Função1->setFocus();
        return;
    }
    const ControlosBloqueados bloqueio = BloquearControlos(Calcular);
    Picture1->SetPersistent(false);
    Image1[1]->show();
    clsEquation equacao;

    double y0 = 0;
    double y1 = 0;
    double y2 = 0;
    double ax = 0;
    double ay = 0;
    double bx = 0;
    double by = 0;
    double m = 0;
    // The accumulated abscissa never hits 0 exactly, so both arms always have a direction.
    for (double x = -12; x <= 12; x += PassoDoVarrimento) {
        // The expression is read at every position: an example sent meanwhile takes over.
        equacao.Equation(Função1->Text().toStdString());
        Avaliar(equacao, x, y0);
        Avaliar(equacao, x - DistanciaDeSondagem, y1);
        Avaliar(equacao, x + DistanciaDeSondagem, y2);
        const double h1 = (x - DistanciaDeSondagem) - x;
        const double h2 = (x + DistanciaDeSondagem) - x;
        // The two arms of length 5 towards the neighbours: collinear where f is
        // differentiable, a chord above or below a corner.
        Extremo(x, y0, h1, y1 - y0, Braco, ax, ay);
        Extremo(x, y0, h2, y2 - y0, Braco, bx, by);
        MoverMarcador(Image1[1], x, y0);
        if (Declive(ax, ay, bx, by, m))
            MostrarDeclive(Label6, m, 3);
        if (!SegmentoDeUmPasso(ax, ay, bx, by))
            return;
    }

    Label6->SetCaption(QString());
    Image1[1]->hide();
    Picture1->SetDrawMode(DrawMode::Copy);
}

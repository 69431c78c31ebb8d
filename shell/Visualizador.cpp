// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Visualizador.h"

#include <QKeySequence>
#include <QShortcut>

#include <algorithm>

#include "shell/kit/FolhetoDasPaginas.h"
#include "shell/kit/LigacaoDaPagina.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"

// clang-format off
// caption, folder, pages, window size, SetaE, SetaD, tooltips, Command1, Label1 Label2 Label3
// lefts and their top, Label4, start page; the page boxes are the table of CaixaDaPaginaEmTwips
const DesenhoDoVisualizador DesenhoForm3 = {
    "SINTAXE", "sintaxe", 4, 7260, 11310,
    {6120, 10020}, {6600, 10020}, true, {120, 10080}, 3060, 3720, 4020, 10080, {2220, 10440}, false};
const DesenhoDoVisualizador DesenhoForm4 = {
    "FUNÇÕES DEFINIDAS", "funcoes", 23, 7245, 10965,
    {6060, 9900}, {6540, 9900}, true, {120, 9960}, 2880, 3540, 3780, 9960, {2100, 10200}, false};
// The only design whose last field is true: it opens on the page InstructionsStartPage holds,
// while the other three open on page 1.
const DesenhoDoVisualizador DesenhoForm6 = {
    "INSTRUÇÕES", "instrucoes", 22, 9200, 11115,
    {7500, 9660}, {8040, 9660}, true, {600, 9720}, 3360, 3960, 4260, 9780, {2940, 10140}, true};
const DesenhoDoVisualizador DesenhoForm11 = {
    "COMENTÁRIOS", "comentarios", 11, 9200, 11115,
    {7500, 9660}, {8100, 9660}, false, {420, 9720}, 3420, 4080, 4380, 9780, {2940, 10200}, false};
// clang-format on

Visualizador::Visualizador(const DesenhoDoVisualizador& d) : desenho(d)
{
    setWindowTitle(QString::fromUtf8(d.caption));
    const QString pasta = QString::fromLatin1(d.pasta);
    Image1.assign(d.paginas + 1, nullptr);
    for (int n = 1; n <= d.paginas; ++n) {
        PaginaImagem* pagina
            = new PaginaImagem(this, QRect(QPoint(60, 120), CaixaDaPaginaEmTwips(pasta, n)), pasta, n, d.paginas);
        Image1[n] = pagina;
        pagina->hide();
        // The links over a page are made when it is first shown: opening the window lays out
        // the page it shows, not all of them. Tab goes from the page to its links, in order.
        pagina->PrimeiraMostra([this, pagina] {
            QList<QWidget*> ordem{pagina};
            for (LigacaoDaPagina* l : LigacoesSobre(pagina, *pagina->Composicao())) {
                connect(l, &LigacaoDaPagina::Seguida, this, &Visualizador::IrParaPagina);
                l->show();
                ordem << l;
            }
            SetTabOrder(ordem);
        });
    }
    MenuDasPaginas(Image1);

    const QString anterior = d.dicas ? QStringLiteral("Ir para a página anterior.") : QString();
    const QString seguinte = d.dicas ? QStringLiteral("Ir para a página seguinte.") : QString();
    SetaE = new PictureButton(this, QRect(d.setaE.left, d.setaE.top, 435, 435), QString(),
                              QStringLiteral(":/assets/viewers/setae.svg"), anterior);
    SetaE->setAccessibleName(QStringLiteral("Página anterior"));
    SetaD = new PictureButton(this, QRect(d.setaD.left, d.setaD.top, 435, 435), QString(),
                              QStringLiteral(":/assets/viewers/setad.svg"), seguinte);
    SetaD->setAccessibleName(QStringLiteral("Página seguinte"));
    Command1 = new CommandButton(this, QRect(d.command1.left, d.command1.top, 1275, 315), QStringLiteral("Fechar"),
                                 d.dicas ? QStringLiteral("Fechar esta janela.") : QString());

    Label1 = new Label(this, QRect(d.label1, d.labelsTop, 0, 0), QStringLiteral("Página"), true);
    Label2 = new Label(this, QRect(d.label2, d.labelsTop, 0, 0), QStringLiteral("1"), true);
    Label3 = new Label(this, QRect(d.label3, d.labelsTop, 0, 0), QStringLiteral("de  %1").arg(d.paginas), true);
    for (Label* l : {Label1, Label2, Label3})
        l->SetForeColour(Palette::LightRed);
    Label4 = new Label(this, QRect(d.label4.left, d.label4.top, 0, 0),
                       QStringLiteral("Feche esta janela quando terminar."), true);
    Label4->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    Label4->SetForeColour(Palette::LightBlue);

    connect(SetaE, &PictureButton::Click, this, &Visualizador::SetaE_Click);
    connect(SetaD, &PictureButton::Click, this, &Visualizador::SetaD_Click);
    connect(Command1, &CommandButton::Click, this, &Visualizador::Command1_Click);

    // The keys turn the pages only while the arrow they stand for is enabled.
    const auto tecla = [this](QKeySequence k, PictureButton* seta) {
        auto* atalho = new QShortcut(k, this);
        connect(atalho, &QShortcut::activated, this, [seta] {
            if (seta->isEnabled())
                seta->click();
        });
    };
    tecla(QKeySequence(Qt::Key_Left), SetaE);
    tecla(QKeySequence(Qt::Key_PageUp), SetaE);
    tecla(QKeySequence(Qt::Key_Right), SetaD);
    tecla(QKeySequence(Qt::Key_PageDown), SetaD);
    FecharComEscape(*Command1);
}

// Puts the window back to its starting state: size, page places, all pages hidden, then the start
// page alone shown. Hiding all of them first matters when the window is loaded again, as another
// page may still be marked as shown.
void Visualizador::Load()
{
    SetWindowSizeTwips(desenho.largura, desenho.altura);
    for (int n = 1; n <= desenho.paginas; ++n) {
        PlaceTwips(Image1[n], 60, 120);
        Image1[n]->hide();
    }
    // The start page of the instructions is set by the windows that open them; a value out of
    // the range of pages would leave no page shown, so it is brought into it.
    const int inicio = desenho.comecaEmInstructionsStartPage ? InstructionsStartPage : 1;
    // For the 22 pages of DesenhoForm6, a start page of 0 becomes 1 and one of 30 becomes 22. The
    // index into Image1 below relies on this range.
    PaginaActual = std::int16_t(std::clamp(inicio, 1, desenho.paginas));
    Image1[PaginaActual]->show();
    SetaD->setEnabled(PaginaActual != desenho.paginas);
    if (PaginaActual == 1)
        SetaE->setEnabled(false);
    MostrarNumero();
}

void Visualizador::SetaD_Click()
{
    // Must be created before an arrow is disabled, because it records which arrow has the focus;
    // its destructor acts when the method returns, after both arrows have their new state.
    const FocoNasSetas foco(*this);
    if (PaginaActual != desenho.paginas) {
        // The picture is chosen from the old PaginaActual, so the number is raised only after the
        // turn. From page 3 of 4: page 4 is shown, SetaE is enabled, then SetaD is disabled
        // because the last page is reached, and the focus goes to SetaE if SetaD had it.
        MostrarPagina(Image1, Image1[PaginaActual + 1]);
        ++PaginaActual;
        SetaE->setEnabled(true);
    }
    if (PaginaActual == desenho.paginas)
        SetaD->setEnabled(false);
    MostrarNumero();
}

void Visualizador::SetaE_Click()
{
    const FocoNasSetas foco(*this);
    // The mirror of SetaD_Click: from page 2, page 1 is shown and SetaE is disabled. On page 1
    // nothing turns, so the index never falls to the empty slot 0.
    if (PaginaActual != 1) {
        MostrarPagina(Image1, Image1[PaginaActual - 1]);
        --PaginaActual;
        SetaD->setEnabled(true);
    }
    if (PaginaActual == 1) {
        SetaE->setEnabled(false);
        SetaD->setEnabled(true);
    }
    MostrarNumero();
}

// An arrow that had the focus and is disabled by the turn hands the focus to the other arrow,
// never to Fechar: a key held on an arrow turns pages and does not close the window.
Visualizador::FocoNasSetas::FocoNasSetas(Visualizador& v)
    : janela(v), tinhaE(v.SetaE->hasFocus()), tinhaD(v.SetaD->hasFocus())
{
}

Visualizador::FocoNasSetas::~FocoNasSetas()
{
    // Uses the focus noted at construction, because Qt takes the focus off a widget when it is
    // disabled and hasFocus() could no longer tell. If the other arrow is disabled too, the focus
    // is left where Qt put it.
    if (tinhaD && !janela.SetaD->isEnabled() && janela.SetaE->isEnabled())
        janela.SetaE->setFocus(Qt::OtherFocusReason);
    else if (tinhaE && !janela.SetaE->isEnabled() && janela.SetaD->isEnabled())
        janela.SetaD->setFocus(Qt::OtherFocusReason);
}

void Visualizador::Command1_Click() { Fechar(); }

void Visualizador::IrParaPagina(int pagina)
{
    // A page number outside 1 to N is ignored, which keeps the index into Image1 valid; so is the
    // page already shown.
    if (pagina < 1 || pagina > desenho.paginas || pagina == PaginaActual)
        return;
    MostrarPagina(Image1, Image1[pagina]);
    PaginaActual = std::int16_t(pagina);
    // A link can jump over many pages, so both arrows are set from the target page instead of only
    // the one a single step would change.
    SetaE->setEnabled(pagina != 1);
    SetaD->setEnabled(pagina != desenho.paginas);
    MostrarNumero();
}

// Only Label2 changes on a turn; "Página" and "de  N" around it are set once in the constructor.
void Visualizador::MostrarNumero() { Label2->SetCaption(QString::number(PaginaActual)); }

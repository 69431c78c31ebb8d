// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages as a handout: the context menu of a page (its keys, its accessible items), the text
// it copies, and the PDF it saves, read back with poppler's tools where they are installed.
#include "support/WindowTest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

#include "lesson/Form9.h"
#include "shell/Form11.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/kit/FolhetoDasPaginas.h"
#include "shell/kit/Pagina.h"
#include "support/CaseNames.h"

namespace {

// A window with pages, opened as a student opens it: the window, its pages, the page it shows.
struct Aberta {
    QWidget* janela = nullptr;
    std::vector<PaginaImagem*> paginas;
    PaginaImagem* mostrada = nullptr;
};

struct JanelaComPaginas {
    const char* nome;
    std::function<Aberta()> abrir;
    int paginas;
    QString titulo;
    QString ficheiro; // the name the save dialog proposes
};

template <class T> Aberta Visualizador()
{
    T& v = Forms::Show<T>();
    Aberta a{&v, {}, v.Image1[v.PaginaActual]};
    for (PaginaImagem* p : v.Image1)
        if (p)
            a.paginas.push_back(p);
    return a;
}

Aberta Licao()
{
    Form9& w = Forms::Show<Form9>();
    w.HScroll1->SetValue(0);
    Aberta a{&w, {w.Image4.begin(), w.Image4.end()}, nullptr};
    for (PaginaImagem* p : a.paginas)
        if (p->isVisibleTo(&w))
            a.mostrada = p;
    return a;
}

void PrintTo(const JanelaComPaginas& j, std::ostream* os) { *os << j.nome; }

const JanelaComPaginas Janelas[] = {
    {"sintaxe", Visualizador<Form3>, 4, QStringLiteral("SINTAXE"), QStringLiteral("sintaxe.pdf")},
    {"funcoes", Visualizador<Form4>, 23, QStringLiteral("FUNÇÕES DEFINIDAS"), QStringLiteral("funcoes-definidas.pdf")},
    {"instrucoes", Visualizador<Form6>, 22, QStringLiteral("INSTRUÇÕES"), QStringLiteral("instrucoes.pdf")},
    {"comentarios", Visualizador<Form11>, 11, QStringLiteral("COMENTÁRIOS"), QStringLiteral("comentarios.pdf")},
    {"licao", Licao, 31, QStringLiteral("VARELTA"), QStringLiteral("licao.pdf")},
};

// The menu open on the screen, or null.
QMenu* MenuAberto() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// An item of the open menu by its caption as read (without the "&").
QAction* Item(QMenu* menu, const QString& legenda)
{
    for (QAction* a : menu->actions())
        if (Legenda(a) == legenda)
            return a;
    return nullptr;
}

const QString Copiar = QStringLiteral("Copiar texto");
const QString Guardar = QStringLiteral("Guardar as páginas em PDF…");

// The right click on a page.
void CliqueDireito(QWidget* pagina)
{
    const QPoint meio = pagina->rect().center();
    QContextMenuEvent clique(QContextMenuEvent::Mouse, meio, pagina->mapToGlobal(meio));
    QCoreApplication::sendEvent(pagina, &clique);
}

// Chooses an item of the menu of the page shown.
void Escolher(const Aberta& a, const QString& legenda)
{
    CliqueDireito(a.mostrada);
    QMenu* menu = MenuAberto();
    ASSERT_NE(menu, nullptr);
    QAction* item = Item(menu, legenda);
    ASSERT_NE(item, nullptr) << legenda.toStdString();
    menu->close();
    item->trigger();
    Settle();
}

// A poppler tool's output, or nullopt when it is not installed.
std::optional<QString> Poppler(const QString& ferramenta, const QStringList& argumentos)
{
    if (QStandardPaths::findExecutable(ferramenta).isEmpty())
        return std::nullopt;
    QProcess p;
    p.start(ferramenta, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The objects a PDF's cross-reference table places where they are not (readers mend such a
// file without a word, so it is checked here): each entry in use must point at "N 0 obj", and
// startxref at the table.
QStringList ObjectosFora(const QByteArray& pdf)
{
    QStringList fora;
    const qsizetype inicio = pdf.lastIndexOf("\nstartxref\n");
    if (inicio < 0)
        return {QStringLiteral("no startxref")};
    const qsizetype tabela = pdf.mid(inicio + 11).split('\n').value(0).trimmed().toLongLong();
    if (!pdf.mid(tabela).startsWith("xref\n"))
        return {QStringLiteral("startxref %1 is not the table").arg(tabela)};
    const QList<QByteArray> linhas = pdf.mid(tabela).split('\n');
    const QList<QByteArray> seccao = linhas.value(1).split(' ');
    const int entradas = seccao.value(1).toInt();
    for (int k = 0; k < entradas; ++k) {
        const QList<QByteArray> entrada = linhas.value(2 + k).split(' ');
        if (entrada.value(2) != "n")
            continue;
        const qsizetype lugar = entrada.value(0).toLongLong();
        if (!pdf.mid(lugar).startsWith(QByteArray::number(k) + " 0 obj"))
            fora << QStringLiteral("object %1 at %2").arg(k).arg(lugar);
    }
    if (entradas == 0)
        fora << QStringLiteral("an empty table");
    return fora;
}

// The headings (h1, h2) of a laid-out page, as its text shows them (formulas left out).
QStringList Titulos(const Pagina& pagina)
{
    QStringList r;
    for (QTextBlock b = pagina.Documento().begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() < 1 || b.blockFormat().headingLevel() > 2)
            continue;
        QString t;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (!it.fragment().charFormat().isImageFormat())
                t += it.fragment().text();
        t.remove(QChar::ObjectReplacementCharacter);
        if (!t.simplified().isEmpty())
            r << t.simplified();
    }
    return r;
}

class Folheto : public WindowTest, public ::testing::WithParamInterface<JanelaComPaginas> { };

TEST_P(Folheto, SavesEveryPageOnItsSheetWithItsHeadingsFooterAndVectorFormulas)
{
    const JanelaComPaginas& j = GetParam();
    const Aberta a = j.abrir();
    ASSERT_EQ(int(a.paginas.size()), j.paginas);
    QTemporaryDir pasta;
    const QString ficheiro = pasta.filePath(j.ficheiro);
    DialogSeam::AnswerSave(SaveAnswer{ficheiro});
    Escolher(a, Guardar);

    ASSERT_EQ(DialogSeam::SaveRequests().size(), 1u);
    const DialogSeam::SaveRequest& q = DialogSeam::SaveRequests().front();
    EXPECT_EQ(q.title, QStringLiteral("Guardar as páginas em PDF"));
    EXPECT_EQ(q.fileName, j.ficheiro);
    EXPECT_EQ(q.types, QStringList{QStringLiteral("Documento PDF (*.pdf)")});
    EXPECT_EQ(q.suffix, QStringLiteral("pdf"));
    EXPECT_TRUE(DialogSeam::Messages().empty());

    QFile f(ficheiro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("<rdf:li>pt-PT</rdf:li>")) << "the language in the XMP metadata";
    EXPECT_TRUE(pdf.contains("/Type /Catalog\n/Lang (pt-PT)\n")) << "the language in the catalogue";

    EXPECT_EQ(ObjectosFora(pdf).join(QStringLiteral(", ")).toStdString(), "");

    const std::optional<QString> info = Poppler(QStringLiteral("pdfinfo"), {ficheiro});
    if (!info)
        GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdfimages) is not installed: the PDF is not read back";
    EXPECT_TRUE(info->contains(
        QRegularExpression(QStringLiteral("^Pages:\\s+%1$").arg(j.paginas), QRegularExpression::MultilineOption)))
        << info->toStdString();
    EXPECT_TRUE(info->contains(
        QRegularExpression(QStringLiteral("^Title:\\s+%1$").arg(j.titulo), QRegularExpression::MultilineOption)))
        << info->toStdString();
    EXPECT_TRUE(info->contains(QStringLiteral("(A4)"))) << info->toStdString();

    // The text of each sheet, sheets apart by a form feed.
    const QStringList folhas = Poppler(QStringLiteral("pdftotext"),
                                       {QStringLiteral("-enc"), QStringLiteral("UTF-8"), ficheiro, QStringLiteral("-")})
                                   .value_or(QString())
                                   .split(QLatin1Char('\f'));
    ASSERT_GE(folhas.size(), j.paginas);
    int titulos = 0;
    for (int i = 0; i < j.paginas; ++i) {
        const PaginaImagem* p = a.paginas[std::size_t(i)];
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(p->Pasta()).arg(p->Numero()).toStdString());
        const QString texto = folhas[i].simplified();
        for (const QString& titulo : Titulos(*PaginaGuardada(p->Pasta(), p->Numero(), p->size()))) {
            ++titulos;
            EXPECT_TRUE(texto.contains(titulo)) << titulo.toStdString() << "\n" << texto.toStdString();
        }
        EXPECT_TRUE(texto.contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(j.paginas)));
        EXPECT_TRUE(texto.contains(j.titulo));
    }
    EXPECT_GE(titulos, j.paginas / 2) << "the pages' headings were found";

    // Pictures only where a page shows one (<img> in its source); the formulas are no pictures.
    static const QRegularExpression figura(QStringLiteral("<img\\s"), QRegularExpression::CaseInsensitiveOption);
    QSet<int> comFiguras;
    for (int i = 0; i < j.paginas; ++i) {
        const PaginaImagem* p = a.paginas[std::size_t(i)];
        if (PaginaGuardada(p->Pasta(), p->Numero(), p->size())->Fonte().contains(figura))
            comFiguras.insert(i + 1);
    }
    QSet<int> comImagens;
    const QStringList linhas = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), ficheiro})
                                   .value_or(QString())
                                   .split(QLatin1Char('\n'));
    for (const QString& linha : linhas.mid(2)) // a title line and a rule
        if (const int folha = linha.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toInt(); folha > 0)
            comImagens.insert(folha);
    EXPECT_EQ(comImagens, comFiguras);
}

TEST_P(Folheto, CopiesTheTextOfThePageShown)
{
    const Aberta a = Folheto::GetParam().abrir();
    ASSERT_NE(a.mostrada, nullptr);
    QGuiApplication::clipboard()->clear();
    Escolher(a, Copiar);
    const QString texto = PaginaGuardada(a.mostrada->Pasta(), a.mostrada->Numero(), a.mostrada->size())->TextoSimples();
    EXPECT_FALSE(texto.isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), texto);
}

// The menu opens from the keyboard on the page that has the focus, and the keys choose in it;
// its items are named for a screen reader, and their default action does what a click does.
TEST_P(Folheto, OpensFromTheKeyboardAndReadsItsItems)
{
    const Aberta a = GetParam().abrir();
    ASSERT_NE(a.mostrada, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(a.janela));
    a.mostrada->setFocus();
    ASSERT_TRUE(a.mostrada->hasFocus());
    const struct {
        const char* nome;
        std::function<void()> abrir;
    } maneiras[] = {
        {"Menu key", [&] { QTest::keyClick(a.mostrada, Qt::Key_Menu); }},
        {"Shift+F10", [&] { QTest::keyClick(a.mostrada, Qt::Key_F10, Qt::ShiftModifier); }},
        {"keyboard context menu event",
         [&] {
             QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(), a.mostrada->mapToGlobal(QPoint()));
             QCoreApplication::sendEvent(a.mostrada, &e);
         }},
        {"right click", [&] { CliqueDireito(a.mostrada); }},
    };
    for (const auto& m : maneiras) {
        SCOPED_TRACE(m.nome);
        QGuiApplication::clipboard()->clear();
        m.abrir();
        QMenu* menu = MenuAberto();
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(acessivel, nullptr);
        QStringList nomes;
        for (int i = 0; i < acessivel->childCount(); ++i)
            nomes << acessivel->child(i)->text(QAccessible::Name);
        EXPECT_EQ(nomes, (QStringList{Copiar, Guardar}));
        // The first item, chosen with the keys.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        Settle();
        EXPECT_EQ(MenuAberto(), nullptr);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), a.mostrada->Texto());
    }

    // The screen reader's default action on the second item asks where to save.
    CliqueDireito(a.mostrada);
    QMenu* menu = MenuAberto();
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(menu)->child(1);
    ASSERT_NE(item->actionInterface(), nullptr);
    const QStringList accoes = item->actionInterface()->actionNames();
    ASSERT_FALSE(accoes.isEmpty());
    item->actionInterface()->doAction(accoes.front());
    Settle();
    EXPECT_EQ(DialogSeam::SaveRequests().size(), 1u);
    if (QMenu* aberto = MenuAberto())
        aberto->close();
}

using MenuDaPagina = WindowTest;

// Saving, step by step: a cancel writes nothing; the next question opens in the folder of the
// last file chosen; a file that cannot be written is said so, and nothing is left.
TEST_F(MenuDaPagina, SavesOnlyWhereTheUserSaysAndKeepsTheFolder)
{
    const Aberta a = Visualizador<Form3>();
    QTemporaryDir pasta;
    const QString outra = pasta.filePath(QStringLiteral("outra"));
    ASSERT_TRUE(QDir().mkpath(outra));
    const QString inicial = SaveFolder();
    const struct {
        const char* nome;
        QString resposta; // empty: cancel
        QString pastaDaPergunta;
        bool escrito;
    } passos[] = {
        {"cancel", QString(), inicial, false},
        {"a file in another folder", outra + QStringLiteral("/folheto.pdf"), inicial, true},
        {"again, in the folder of the last choice", outra + QStringLiteral("/de-novo.pdf"), outra, true},
        {"a folder that is not there", pasta.filePath(QStringLiteral("nao-existe/folheto.pdf")), outra, false},
    };
    std::size_t mensagens = 0;
    for (std::size_t i = 0; i < std::size(passos); ++i) {
        const auto& p = passos[i];
        SCOPED_TRACE(p.nome);
        DialogSeam::AnswerSave(p.resposta.isEmpty() ? std::nullopt : std::optional<SaveAnswer>(SaveAnswer{p.resposta}));
        Escolher(a, Guardar);
        ASSERT_EQ(DialogSeam::SaveRequests().size(), i + 1);
        EXPECT_EQ(DialogSeam::SaveRequests().back().folder, p.pastaDaPergunta);
        if (!p.resposta.isEmpty()) {
            EXPECT_EQ(QFile::exists(p.resposta), p.escrito);
        }
        if (!p.resposta.isEmpty() && !p.escrito) {
            ++mensagens;
            ASSERT_EQ(DialogSeam::Messages().size(), mensagens);
            EXPECT_TRUE(DialogSeam::Messages().back().text.contains(QDir::toNativeSeparators(p.resposta)));
        }
        EXPECT_EQ(DialogSeam::Messages().size(), mensagens);
    }
    // Nothing was made for the save that failed.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("outra")});
}

INSTANTIATE_TEST_SUITE_P(Janelas, Folheto, ::testing::ValuesIn(Janelas),
                         [](const auto& info) { return CaseName(info.param.nome, info.index); });

} // namespace

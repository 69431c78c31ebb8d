// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/FolhetoDasPaginas.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPointer>
#include <QSaveFile>

#include <algorithm>

#include "shell/kit/ComposicaoDaPagina.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Pagina.h"

namespace {

const QString Criador = QStringLiteral("VARELTA");
const QString Lingua = QStringLiteral("pt-PT");

// The metadata of the file: Qt writes the title and the creator into the document's
// information, and this packet in their place in the XMP, with the language beside them.
QByteArray MetadadosXmp(const QString& titulo)
{
    return QStringLiteral("<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
                          "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
                          "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
                          "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
                          " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
                          "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
                          "<dc:language><rdf:Bag><rdf:li>%2</rdf:li></rdf:Bag></dc:language>\n"
                          "<dc:format>application/pdf</dc:format>\n"
                          "<xmp:CreatorTool>%3</xmp:CreatorTool>\n"
                          "</rdf:Description>\n"
                          "</rdf:RDF>\n"
                          "</x:xmpmeta>\n"
                          "<?xpacket end='w'?>")
        .arg(titulo.toHtmlEscaped(), Lingua, Criador)
        .toUtf8();
}

// The document's language in its catalogue, where a screen reader looks for it: Qt's writer
// has no setting for it, so it is put into the catalogue Qt wrote, and the places of the
// objects after it in the cross-reference table move by as much. False when the file is not
// laid out as Qt writes it (one catalogue, one table of one section, at the end).
bool ComLingua(QByteArray& pdf)
{
    const QByteArray catalogo = "/Type /Catalog\n";
    const QByteArray lingua = QStringLiteral("/Lang (%1)\n").arg(Lingua).toLatin1();
    const qsizetype onde = pdf.indexOf(catalogo);
    const qsizetype tabela = pdf.lastIndexOf("\nxref\n");
    const qsizetype inicio = pdf.lastIndexOf("\nstartxref\n");
    if (onde < 0 || pdf.indexOf(catalogo, onde + 1) >= 0 || tabela < onde || inicio < tabela)
        return false;
    const qsizetype seccao = tabela + 6; // "0 N\n"
    const qsizetype fimDaSeccao = pdf.indexOf('\n', seccao);
    const QList<QByteArray> cabeca = pdf.mid(seccao, fimDaSeccao - seccao).trimmed().split(' ');
    bool ok = false;
    const int entradas = cabeca.size() == 2 && cabeca[0] == "0" ? cabeca[1].toInt(&ok) : 0;
    if (!ok || fimDaSeccao + 1 + qsizetype(entradas) * 20 > inicio)
        return false;
    const qsizetype desvio = lingua.size();
    for (int k = 0; k < entradas; ++k) {
        const qsizetype entrada = fimDaSeccao + 1 + qsizetype(k) * 20; // "oooooooooo ggggg n \n"
        if (pdf.at(entrada + 17) != 'n')
            continue;
        const qlonglong lugar = pdf.mid(entrada, 10).toLongLong(&ok);
        if (!ok)
            return false;
        if (lugar > onde)
            pdf.replace(entrada, 10, QByteArray::number(lugar + desvio).rightJustified(10, '0'));
    }
    const qsizetype numero = inicio + 11;
    const qsizetype fimDoNumero = pdf.indexOf('\n', numero);
    const qlonglong lugarDaTabela = pdf.mid(numero, fimDoNumero - numero).trimmed().toLongLong(&ok);
    if (!ok)
        return false;
    pdf.replace(numero, fimDoNumero - numero, QByteArray::number(lugarDaTabela + desvio));
    pdf.insert(onde + catalogo.size(), lingua);
    return true;
}

// The footer of a sheet, under a thin rule: the title on the left, the page's number on the right.
void DesenharRodape(QPainter& p, const QRectF& rodape, const QString& titulo, int numero, int paginas)
{
    p.save();
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(9);
    p.setFont(letra);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 0));
    p.drawLine(rodape.topLeft(), rodape.topRight());
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(rodape, Qt::AlignLeft | Qt::AlignBottom, titulo);
    p.drawText(rodape, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Página %1 de %2").arg(numero).arg(paginas));
    p.restore();
}

std::vector<PaginaImagem*> SemNulos(std::span<PaginaImagem* const> paginas)
{
    std::vector<PaginaImagem*> r;
    std::copy_if(paginas.begin(), paginas.end(), std::back_inserter(r), [](PaginaImagem* p) { return p; });
    return r;
}

// The menu of one page: opened by a right click (or the context menu the platform makes of the
// Menu key), by the Menu key and by Shift+F10. It stays open without a loop of its own.
class MenuDeUmaPagina : public QObject {
public:
    MenuDeUmaPagina(PaginaImagem* pagina_, std::shared_ptr<const std::vector<PaginaImagem*>> todas_)
        : QObject(pagina_), pagina(pagina_), todas(std::move(todas_))
    {
        pagina->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override
    {
        if (alvo != pagina)
            return false;
        if (e->type() == QEvent::ContextMenu) {
            const auto* c = static_cast<QContextMenuEvent*>(e);
            Abrir(c->reason() == QContextMenuEvent::Mouse ? c->globalPos() : PontoDoTeclado());
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
            if ((k->key() == Qt::Key_Menu && m == Qt::NoModifier)
                || (k->key() == Qt::Key_F10 && m == Qt::ShiftModifier)) {
                Abrir(PontoDoTeclado());
                return true;
            }
        }
        return false;
    }

private:
    QPoint PontoDoTeclado() const { return pagina->mapToGlobal(QPoint(8, 8)); }

    void Abrir(QPoint onde)
    {
        // A platform that makes a context menu of the Menu key as well finds it open already.
        if (menu && menu->isVisible())
            return;
        if (!menu) {
            menu = new QMenu(pagina);
            menu->setAccessibleName(QStringLiteral("Página"));
            QAction* copiar = menu->addAction(QStringLiteral("&Copiar texto"));
            connect(copiar, &QAction::triggered, this,
                    [this] { QGuiApplication::clipboard()->setText(pagina->Texto()); });
            QAction* guardar = menu->addAction(QStringLiteral("&Guardar as páginas em PDF…"));
            connect(guardar, &QAction::triggered, this, [this] { GuardarFolheto(pagina->window(), *todas); });
        }
        menu->popup(onde);
    }

    PaginaImagem* pagina;
    std::shared_ptr<const std::vector<PaginaImagem*>> todas;
    QPointer<QMenu> menu;
};

} // namespace

QString NomeDoFolheto(const QString& pasta)
{
    return (pasta == QLatin1String("funcoes") ? QStringLiteral("funcoes-definidas") : pasta) + QStringLiteral(".pdf");
}

void MenuDasPaginas(std::span<PaginaImagem* const> paginas)
{
    const auto todas = std::make_shared<const std::vector<PaginaImagem*>>(SemNulos(paginas));
    for (PaginaImagem* p : *todas)
        new MenuDeUmaPagina(p, todas);
}

bool EscreverFolheto(const QString& ficheiro, const QString& titulo,
                     const std::vector<std::shared_ptr<const Pagina>>& paginas)
{
    QBuffer escrito;
    escrito.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&escrito);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 15, 18, 12), QPageLayout::Millimeter);
    pdf.setTitle(titulo);
    pdf.setCreator(Criador);
    pdf.setDocumentXmpMetadata(MetadadosXmp(titulo));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    // The painter's units are the writer's dots, from the top left corner inside the margins.
    const double porPixel = pdf.resolution() / 96.0; // dots a pixel at 96 dpi
    const QRectF area(QPointF(0, 0), QSizeF(pdf.pageLayout().paintRectPixels(pdf.resolution()).size()));
    const double alturaDoRodape = 10.0 / 25.4 * pdf.resolution(); // 10 mm
    const QRectF rodape(area.left(), area.bottom() - alturaDoRodape * 0.6, area.width(), alturaDoRodape * 0.6);
    const int total = int(paginas.size());
    for (int i = 0; i < total; ++i) {
        if (i > 0)
            pdf.newPage();
        const Pagina& pagina = *paginas[std::size_t(i)];
        const QSizeF caixa(pagina.Caixa());
        const double escala = std::min(area.width() / (caixa.width() * porPixel),
                                       (area.height() - alturaDoRodape) / (caixa.height() * porPixel));
        p.save();
        p.translate(area.left() + (area.width() - caixa.width() * porPixel * escala) / 2, area.top());
        p.scale(porPixel * escala, porPixel * escala);
        pagina.DesenharEm(p, escala);
        p.restore();
        DesenharRodape(p, rodape, titulo, i + 1, total);
    }
    if (!p.end())
        return false;
    QByteArray bytes = escrito.data();
    ComLingua(bytes);
    // Written whole or not at all: a file it replaces stays as it was until the new one is there.
    QSaveFile destino(ficheiro);
    return destino.open(QIODevice::WriteOnly) && destino.write(bytes) == bytes.size() && destino.commit();
}

void GuardarFolheto(QWidget* janela, std::span<PaginaImagem* const> paginas)
{
    const std::vector<PaginaImagem*> todas = SemNulos(paginas);
    if (todas.empty())
        return;
    const std::optional<SaveAnswer> resposta = AskSaveFile(janela,
                                                           {QStringLiteral("Guardar as páginas em PDF"),
                                                            NomeDoFolheto(todas.front()->Pasta()),
                                                            {QStringLiteral("Documento PDF (*.pdf)")},
                                                            0,
                                                            QStringLiteral("pdf")});
    if (!resposta)
        return;
    const QString caminho = resposta->path;
    std::vector<std::shared_ptr<const Pagina>> folhas;
    for (PaginaImagem* p : todas)
        folhas.push_back(p->Composicao());
    // A quarter of a second for the 23 pages of formulas: the pointer shows the wait.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = EscreverFolheto(caminho, janela ? janela->windowTitle() : QString(), folhas);
    QGuiApplication::restoreOverrideCursor();
    if (!escrito)
        ShowMessage(
            janela,
            QStringLiteral("Não foi possível guardar as páginas em %1.").arg(QDir::toNativeSeparators(caminho)));
}

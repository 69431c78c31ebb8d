// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pages of a window as a handout: a context menu on each page (right click, the Menu key,
// Shift+F10 on the page that has the focus) with "Copiar texto", the page's text as a screen
// reader reads it, to the clipboard, and "Guardar as páginas em PDF…", every page of the
// window in a PDF file, one a sheet of A4.
//
// On paper a page keeps the layout of its box, enlarged to the width between the margins (or
// to the height above the footer, whichever is less) and centred; its text and formulas stay
// vector text and paths, its pictures are pictures. Under each page a footer gives the window's
// title and "Página N de M". The file is titled by the window's title, in the Portuguese of
// Portugal (pt-PT: the catalogue's language and the XMP metadata's), and made by VARELTA.
#include <memory>
#include <span>
#include <vector>

#include <QString>

class Pagina;
class PaginaImagem;
class QWidget;

// Puts the menu on every page of a window's pages (null entries are left out); the PDF holds
// them in the order given.
void MenuDasPaginas(std::span<PaginaImagem* const> paginas);

// The name the save dialog proposes for the pages of a folder: "funcoes-definidas.pdf" for
// funcoes, "<pasta>.pdf" for the others.
QString NomeDoFolheto(const QString& pasta);

// Writes the pages into a PDF file, one a sheet of A4, with the title in the footer and the
// metadata. False when the file cannot be written.
bool EscreverFolheto(const QString& ficheiro, const QString& titulo,
                     const std::vector<std::shared_ptr<const Pagina>>& paginas);

// What "Guardar as páginas em PDF…" does: asks where (through the dialog seam), writes there,
// and says so when the file cannot be written.
void GuardarFolheto(QWidget* janela, std::span<PaginaImagem* const> paginas);

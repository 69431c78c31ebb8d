// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menu of a plot area: "Copiar imagem" puts the picture of the area on the clipboard and
// "Guardar imagem…" saves it as PNG (at the size on the screen, twice or four times as
// large) or as SVG. The picture is the one the area shows when no animation runs (see
// CanvasPicture); while an animation of its window runs, both commands are disabled. It opens
// on a right click, the Menu key or Shift+F10 on the focused plot area, which takes the focus
// by a click or Tab.
//
// Each window attaches it with one call, giving the base of the file name (the expression of
// the graph, say); the characters a file system refuses are left out of it. The folder of the
// last picture saved is proposed next time, while the program runs; nothing is kept after.
#include <functional>

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class Animacao;
class PlotCanvas;
class QAction;
class QMenu;

class MenuDaImagem : public QObject {
    Q_OBJECT
public:
    using Nome = std::function<QString()>;

    // Gives the canvas its menu (the menu object is a child of the canvas). `nome` gives the
    // base of the file name, as typed; `animacao`, the window's animation, when it has one.
    static MenuDaImagem* Ligar(PlotCanvas* tela, Nome nome, const Animacao* animacao = nullptr);
    // The menu attached to the canvas, if any.
    static MenuDaImagem* De(const PlotCanvas* tela);

    QMenu* Menu() const { return menu; }
    QAction* CopiarImagem() const { return copiar; }
    QAction* GuardarImagem() const { return guardar; }

    // Opens the menu at a point of the canvas (its own coordinates), the commands enabled or
    // not as the window stands.
    void Abrir(const QPoint& onde);
    // The two commands; each does nothing while an animation runs.
    void Copiar();
    void Guardar();

    // Whether the commands can run now: no animation of the window is under way.
    bool Permitido() const;

    // The file types of the save dialog, in this order: PNG at the screen's size, at 2x and 4x
    // the layout size, SVG.
    static const QStringList& Tipos();
    // A file name base without the characters a file system refuses (/ \ : * ? " < > | and
    // control characters) and without blanks and points at its ends; "grafico" when nothing
    // is left.
    static QString NomeDeFicheiro(const QString& base);
    // The folder proposed by the save dialog: the last one saved into, else the pictures
    // folder of the user.
    static QString Pasta();

protected:
    bool eventFilter(QObject* objecto, QEvent* evento) override;

private:
    MenuDaImagem(PlotCanvas* tela, Nome nome, const Animacao* animacao);
    bool Escrever(const QString& caminho, int tipo);

    PlotCanvas* tela = nullptr;
    Nome nome;
    const Animacao* animacao = nullptr;
    QMenu* menu = nullptr;
    QAction* copiar = nullptr;
    QAction* guardar = nullptr;
};

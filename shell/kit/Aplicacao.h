// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

// Everything the program sets up once before its first window: font substitutions,
// locale, application name and icon. The tests call it too.
void PrepararAplicacao(QApplication& app);

// Gives the memory the program freed back to the system. PrepararAplicacao has the allocator
// keep freed memory for the next drawing; a window calls this once it is closed and gone, a
// large picture once hidden, and the plot areas once they have compacted their images.
void DevolverMemoriaLivre();

// The program's application object. An error that escapes an event handler would end the
// program in front of the class; here it ends only the operation that raised it, with a
// message, and the program goes on.
class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv) : QApplication(argc, argv) { }

    bool notify(QObject* receiver, QEvent* event) override;
};

// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared helpers of the window tests: a fixture that starts every test with no window, the
// program not ending, Module1 at its start values and the dialogs recorded; and the student's
// gestures (type into a text box, click a button, choose a menu command).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QStringList>
#include <QTest>

#include "shell/kit/Dialogs.h"
#include "shell/kit/Window.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Forms::ResetForTests();
        DialogSeam::Reset();
        DialogSeam::Record();
    }

    void TearDown() override
    {
        Forms::ResetForTests();
        DialogSeam::Reset();
    }
};

// Forgets the messages recorded so far and goes on recording, so that a test reads only those
// of the step that follows.
inline void ForgetMessages()
{
    DialogSeam::Reset();
    DialogSeam::Record();
}

// Lets pending events run, deferred deletions included, as when a handler has returned to
// the event loop.
inline void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Replaces the text of a text box by typing, key by key, as the student does.
inline void Type(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// A left click in the middle of a button.
inline void Click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// A menu item's caption as the student reads it: without the "&" that marks its Alt letter.
inline QString Legenda(const QAction* action)
{
    QString text = action->text();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'&')
            text.remove(i, 1); // "&&" leaves one "&"
    return text;
}

// A menu command, as chosen with the mouse.
inline void Choose(QAction* action) { action->trigger(); }

// The controls of a window that a screen reader could not name: every control the keyboard
// reaches, every picture and every canvas needs an accessible name. Gives one line a control.
inline QStringList UnnamedControls(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenuBar*>(w->parentWidget()))
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const bool picture = label && !label->pixmap().isNull();
        const bool needsName = (w->focusPolicy() & Qt::TabFocus) || picture || w->inherits("PlotCanvas");
        if (needsName && w->accessibleName().trimmed().isEmpty())
            unnamed << QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
    }
    return unnamed;
}

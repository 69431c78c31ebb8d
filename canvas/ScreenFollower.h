// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Tells a widget that the screen of its window changed: the window handle's screenChanged,
// followed to the handle of another window when the widget is shown again or moves to
// another parent (a widget has no window handle of its own until its window is made).
#include <functional>

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

class ScreenFollower : public QObject {
public:
    ScreenFollower(QWidget* widget, std::function<void()> screenChanged);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowWindow();

    QWidget* widget;
    std::function<void()> screenChanged;
    QPointer<QWindow> handle;
    QMetaObject::Connection connection;
};

// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/ScreenFollower.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

// Watches the followed widget for show and parent-change events; each one compares the window's
// current handle with the remembered one and moves the single screenChanged connection when they
// differ. A null handle leaves nothing connected.
ScreenFollower::ScreenFollower(QWidget* followed, std::function<void()> changed)
    : QObject(followed), widget(followed), screenChanged(std::move(changed))
{
    widget->installEventFilter(this);
    FollowWindow();
}

bool ScreenFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget && (event->type() == QEvent::Show || event->type() == QEvent::ParentChange))
        FollowWindow();
    // False lets the event go on to the widget.
    return false;
}

void ScreenFollower::FollowWindow()
{
    QWindow* now = widget->window()->windowHandle();
    if (now == handle)
        return;
    disconnect(connection);
    handle = now;
    if (handle)
        connection = connect(handle, &QWindow::screenChanged, this, [this] { screenChanged(); });
}

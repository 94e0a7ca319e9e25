#pragma once
// The demo's screenshot of a window as the operator sees it: the window with
// the menus and dialogs it opened (its own top-level children: a context
// menu and its submenus, a modal dialog) drawn over it at their places, and
// the tool tip shown over it (a tip is a window of the application, not of
// the window that asked for it). The picture grows to hold a dialog that lies
// partly outside the window.
#include <QImage>

class QWidget;

class CWindowShot
{
public:
    // The background around the window where a dialog reaches past it.
    static constexpr unsigned int kBackground = 0xFF202428;

    static QImage Grab(QWidget* pWindow);
};

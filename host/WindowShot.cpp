#include "WindowShot.h"

#include <algorithm>

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

// pWidget is a top-level window that pWindow opened: a window of its own
// whose parent chain leads to pWindow.
bool OpenedBy(const QWidget* pWidget, const QWidget* pWindow)
{
    if (pWidget == pWindow || !pWidget->isWindow() || !pWidget->isVisible()) {
        return false;
    }
    for (const QWidget* p = pWidget->parentWidget(); p; p = p->parentWidget()) {
        if (p == pWindow) {
            return true;
        }
    }
    return false;
}

// The application's tool tip when it shows over rcWindow.
bool ToolTipOver(const QWidget* pWidget, const QRect& rcWindow)
{
    return pWidget->windowType() == Qt::ToolTip && pWidget->isVisible()
        && QRect(pWidget->mapToGlobal(QPoint(0, 0)), pWidget->size()).intersects(rcWindow);
}

} // namespace

QImage CWindowShot::Grab(QWidget* pWindow)
{
    const QRect rcWindow(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size());
    QList<QWidget*> lstOpened;
    QList<QWidget*> lstTips;
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (ToolTipOver(pTop, rcWindow)) {
            lstTips.append(pTop);
        } else if (OpenedBy(pTop, pWindow)) {
            lstOpened.append(pTop);
        }
    }
    // Dialogs first, menus over them (a menu is open above everything).
    std::stable_sort(lstOpened.begin(), lstOpened.end(), [](const QWidget* a, const QWidget* b) {
        return !(a->windowType() == Qt::Popup) && b->windowType() == Qt::Popup;
    });
    // A tip is over everything.
    lstOpened.append(lstTips);
    QRect rcAll = rcWindow;
    for (const QWidget* p : lstOpened) {
        rcAll |= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    }
    QImage image(rcAll.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor::fromRgba(kBackground));
    QPainter painter(&image);
    painter.drawPixmap(rcWindow.topLeft() - rcAll.topLeft(), pWindow->grab());
    for (QWidget* p : lstOpened) {
        painter.drawPixmap(p->mapToGlobal(QPoint(0, 0)) - rcAll.topLeft(), p->grab());
    }
    painter.end();
    return image;
}

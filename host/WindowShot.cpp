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

} // namespace

QImage CWindowShot::Grab(QWidget* pWindow)
{
    const QRect rcWindow(pWindow->mapToGlobal(QPoint(0, 0)), pWindow->size());
    QList<QWidget*> lstOpened;
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        if (OpenedBy(pTop, pWindow)) {
            lstOpened.append(pTop);
        }
    }
    // Dialogs first, menus over them (a menu is open above everything).
    std::stable_sort(lstOpened.begin(), lstOpened.end(), [](const QWidget* a, const QWidget* b) {
        return !(a->windowType() == Qt::Popup) && b->windowType() == Qt::Popup;
    });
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

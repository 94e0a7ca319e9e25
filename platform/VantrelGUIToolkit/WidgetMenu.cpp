/*
 * Makes a menu size itself from a layout set on it and ignore mouse releases that hit no action.
 * Without a layout the sizes are those of CMenu.
 */
#include "WidgetMenu.h"

#include <QLayout>
#include <QMouseEvent>
#include <QShowEvent>

namespace VantrelGUIToolkit {

CWidgetMenu::CWidgetMenu(QWidget* parent) : CMenu(parent) {}

CWidgetMenu::~CWidgetMenu() = default;

QSize CWidgetMenu::sizeHint() const
{
    // Takes the larger value per dimension: 200x80 and 120x100 give 200x100.
    return layout() ? layout()->sizeHint().expandedTo(CMenu::sizeHint()) : CMenu::sizeHint();
}

QSize CWidgetMenu::minimumSizeHint() const
{
    return layout() ? layout()->minimumSize() : CMenu::minimumSizeHint();
}

void CWidgetMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // A release over the content but off any action keeps the menu open.
    if (!actionAt(event->pos())) {
        // Accepting without calling CMenu ends the event here.
        event->accept();
        return;
    }
    CMenu::mouseReleaseEvent(event);
}

void CWidgetMenu::showEvent(QShowEvent* event)
{
    if (layout()) {
        resize(sizeHint());
    }
    CMenu::showEvent(event);
}

} // namespace VantrelGUIToolkit

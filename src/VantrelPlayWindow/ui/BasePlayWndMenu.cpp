/*
 * Pops a menu up and blocks until it closes, and appends separators so that none leads the menu
 * and no two stand together.
 */
#include "BasePlayWndMenu.h"

#include <QAction>

namespace VantrelPlayWindow {

CBasePlayWndMenu::CBasePlayWndMenu(QWidget* parent) : VantrelGUIToolkit::CMenu(parent) {}

CBasePlayWndMenu::~CBasePlayWndMenu() = default;

void CBasePlayWndMenu::PopupMenu(const QPoint& ptGlobal)
{
    exec(ptGlobal);
}

void CBasePlayWndMenu::AddSeparator(QMenu* pMenu)
{
    if (!pMenu) {
        return;
    }
    const QList<QAction*> lstActions = pMenu->actions();
    // The empty test comes first because last() needs an element.
    if (!lstActions.isEmpty() && !lstActions.last()->isSeparator()) {
        pMenu->addSeparator();
    }
}

void CBasePlayWndMenu::AddSeparator()
{
    AddSeparator(this);
}

} // namespace VantrelPlayWindow

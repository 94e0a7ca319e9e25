/*
 * Climbs the parent chain from the widget itself, passing windows of another name, until one fits
 * or parents run out.
 */
#include "IndependentWindow.h"

#include <QWidget>

namespace VantrelGUIToolkit {

QWidget* GetIndependentWindow(QWidget* pWidget, const QString& strName)
{
    for (QWidget* p = pWidget; p; p = p->parentWidget()) {
        if (p->isWindow() && (strName.isEmpty() || p->objectName() == strName)) {
            return p;
        }
    }
    return nullptr;
}

} // namespace VantrelGUIToolkit

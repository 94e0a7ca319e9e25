#include "WidgetSizeFactory.h"

#include <QWidget>

namespace VantrelGUIToolkit {

bool CWidgetSizeFactory::IsFullScreen(const QWidget* pWidget)
{
    return pWidget && pWidget->window()->isFullScreen();
}

bool CWidgetSizeFactory::IsMaximized(const QWidget* pWidget)
{
    return pWidget && pWidget->window()->isMaximized();
}

} // namespace VantrelGUIToolkit

/*
 * Answers size-state questions from a dynamic property on the widget's top-level window, falling
 * back to Qt's windowState() when nothing was recorded.
 */
#include "WidgetSizeFactory.h"

#include <QVariant>
#include <QWidget>

namespace VantrelGUIToolkit {

namespace {

// The window property that holds the state the toolkit set.
const char* const kRecordedState = "_vantrel_toolkit_window_state";

Qt::WindowStates StateOf(const QWidget* pWidget)
{
    const QWidget* pWindow = pWidget->window();
    const QVariant vRecorded = pWindow->property(kRecordedState);
    // A recorded normal state is 0 but still a valid QVariant, so it overrides windowState() too.
    if (vRecorded.isValid()) {
        return Qt::WindowStates(vRecorded.toInt());
    }
    return pWindow->windowState();
}

} // namespace

bool CWidgetSizeFactory::IsFullScreen(const QWidget* pWidget)
{
    // The null test must come first, because StateOf dereferences the widget.
    return pWidget && (StateOf(pWidget) & Qt::WindowFullScreen);
}

bool CWidgetSizeFactory::IsMaximized(const QWidget* pWidget)
{
    return pWidget && (StateOf(pWidget) & Qt::WindowMaximized);
}

void CWidgetSizeFactory::SetRecordedWindowState(QWidget* pWindow, Qt::WindowStates states)
{
    if (pWindow) {
        pWindow->setProperty(kRecordedState, static_cast<int>(states));
    }
}

} // namespace VantrelGUIToolkit

#pragma once
// What a window's size state is, for dialogs and frames that draw their own
// title bar and so have to tell maximised, full-screen and normal apart.
//
// A window that the toolkit itself maximized or restored (CFancyTitle)
// answers with the state the toolkit set: a platform without a window
// manager (offscreen) may not report it back the same way.
#include <Qt>

class QWidget;

namespace VantrelGUIToolkit {

class CWidgetSizeFactory
{
public:
    CWidgetSizeFactory() = default;
    virtual ~CWidgetSizeFactory() = default;

    // False for a null widget. The state is the one of the widget's window.
    static bool IsFullScreen(const QWidget* pWidget);
    static bool IsMaximized(const QWidget* pWidget);

protected:
    // Records the state the toolkit gives a window, for the two above.
    static void SetRecordedWindowState(QWidget* pWindow, Qt::WindowStates states);
};

} // namespace VantrelGUIToolkit

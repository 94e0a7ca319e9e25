#pragma once
// What a window's size state is, for dialogs and frames that draw their own
// title bar and so have to tell maximised, full-screen and normal apart.
class QWidget;

namespace VantrelGUIToolkit {

class CWidgetSizeFactory
{
public:
    CWidgetSizeFactory() = default;
    virtual ~CWidgetSizeFactory() = default;

    // False for a null widget.
    static bool IsFullScreen(const QWidget* pWidget);
    static bool IsMaximized(const QWidget* pWidget);
};

} // namespace VantrelGUIToolkit

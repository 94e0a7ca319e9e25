#pragma once
// The base of the play window's context menus: a toolkit menu that pops up
// modally at a point and keeps its separators tidy.
#include <QPoint>

#include <VantrelGUIToolkit/Menu.h>

namespace VantrelPlayWindow {

class CBasePlayWndMenu : public VantrelGUIToolkit::CMenu
{
    Q_OBJECT
public:
    explicit CBasePlayWndMenu(QWidget* parent);
    ~CBasePlayWndMenu() override;

    // Shows the menu at the global point and returns when it closes.
    void PopupMenu(const QPoint& ptGlobal);

    // Appends a separator unless the menu is empty or already ends with one.
    static void AddSeparator(QMenu* pMenu);
    void AddSeparator();

    virtual void SetDigitalZoomState(bool bOpen) = 0;
};

} // namespace VantrelPlayWindow

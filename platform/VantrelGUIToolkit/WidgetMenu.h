#pragma once
// The toolkit's menu that carries widgets instead of (or besides) actions: a
// layout set on the menu, with its widgets, is the menu's content. The menu
// takes the layout's size, opens as a submenu like any menu, and stays open
// while the operator works in its widgets; Escape or a click outside closes it.
#include "Menu.h"

namespace VantrelGUIToolkit {

class CWidgetMenu : public CMenu
{
    Q_OBJECT
public:
    explicit CWidgetMenu(QWidget* parent = nullptr);
    ~CWidgetMenu() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

} // namespace VantrelGUIToolkit

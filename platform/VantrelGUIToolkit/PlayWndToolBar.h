#pragma once
#include <QFrame>
#include <QList>
#include <QPointer>

class QToolButton;

namespace VantrelGUIToolkit {

// The strip of tool buttons at the bottom of a play window. Widgets are put
// into two groups: side 0 starts at the left edge, side 1 ends at the right
// edge. When the shown widgets of both groups do not fit the width, those
// that fit stay in the bar in group order (left group first) and the rest
// move to the extension, a panel that the extend button at the right end
// pops up above the bar. Hidden widgets take no room; a widget shown or
// hidden later lays the bar out again.
class CPlayWndToolBar : public QFrame
{
    Q_OBJECT
public:
    enum Side
    {
        SideLeft = 0,
        SideRight = 1,
    };

    explicit CPlayWndToolBar(QWidget* parent = nullptr);
    ~CPlayWndToolBar() override;

    // Appends the widgets to the group of the side; they become children of
    // the bar. A widget already in a group stays where it is.
    void AddWidgets(Side enumSide, QList<QWidget*>& listWidgets);
    // Takes the widgets out of the groups; they stay children of the bar.
    void DeleteWidgets(QList<QWidget*>& listWidgets);
    // Places the groups and fills the extension with what does not fit.
    void LayoutAll();

    // Whether the mouse is over the extension panel while it is shown.
    bool IsMouseEnterExtend() const;
    // The extension panel (a pop-up) and its button.
    QWidget* GetExtendWidget() const;
    QToolButton* GetExtendButton() const;
    // The widgets of a side's group, in order.
    QList<QWidget*> GetWidgets(Side enumSide) const;

    static constexpr int SPACING = 1;
    static constexpr int MARGIN = 2;
    static constexpr int EXTEND_BUTTON_WIDTH = 16;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private slots:
    void OnExtendButtonClicked();

private:
    void ScheduleLayout();
    void MoveTo(QWidget* pWidget, QWidget* pParent);
    void LayoutExtension(const QList<QWidget*>& listOverflow);

    QList<QPointer<QWidget>> m_listGroups[2];
    QToolButton* m_pExtendButton = nullptr;
    QFrame* m_pExtendWidget = nullptr;
    bool m_bMouseInExtend = false;
    bool m_bLayingOut = false;
    bool m_bLayoutPending = false;
};

} // namespace VantrelGUIToolkit

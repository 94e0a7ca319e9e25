#pragma once
// The step runner's target on one pane of the demo, acting as an operator:
//
// - a menu item is chosen from the pane's playback menu when the operator
//   could reach it: shown and enabled, and a submenu's item only through a
//   holder that is shown and enabled too; anything else has no effect. The
//   choice is made from the event loop, as a click in the menu would be, so
//   the modal dialog it may open (a tag name, a question) does not hold up
//   the steps that answer it;
// - a precise position sets the Precise Position picker and presses its OK;
//   a converted play picks the codes in the Convert Play lists and presses
//   its button (a code the lists do not offer: no effect);
// - presses, drags and right clicks go to the widget under the point, as
//   the window system would send them (a right click opens the context menu),
//   and the mouse pointer goes there too; a hover brings the mouse into the
//   pane (the enter events from the pane down) and rests it at the point;
// - name= types into the open name dialog (the custom snapshot name or the
//   tag dialog) and confirms it; cancel closes the pane's open dialog.
#include <QPointer>
#include <QWidget>

#include <StepRunner.h>

namespace VantrelPlayWindow {
class CPlaybackMenuManager;
} // namespace VantrelPlayWindow

class CPaneStepTarget : public IStepTarget
{
public:
    // pPane: the pane (or any widget that holds a playback menu as its child).
    CPaneStepTarget(QWidget* pPane, const QString& strName);
    ~CPaneStepTarget() override = default;

    QString StepTargetName() const override { return m_strName; }
    bool ChooseMenuItem(int nMenuId) override;
    bool PlayFromPosition(const QDateTime& dtTime) override;
    bool ConvertPlay(int nResolution, int nBitRate, int nFrameRate) override;
    bool PressAt(const QPoint& ptPress) override;
    // A press whose button stays down (what shows only while the button is
    // held, a tool tip, stays for a screenshot).
    bool HoldAt(const QPoint& ptPress) override;
    bool DragFromTo(const QPoint& ptFrom, const QPoint& ptTo) override;
    bool OpenContextMenuAt(const QPoint& ptAt) override;
    bool HoverAt(const QPoint& ptAt) override;
    bool AcceptCustomName(const QString& strName) override;
    bool CancelDialog() override;
    // A playback pane does not cycle: no effect.
    bool StartCycle(const QVector<uint>& vecCameraIds, int nCycleSeconds) override;

    // The pane's playback menu; null without one.
    VantrelPlayWindow::CPlaybackMenuManager* PlaybackMenu() const;
    // Whether the operator can choose the item now (see above).
    bool CanChoose(int nMenuId) const;

protected:
    QWidget* Pane() const { return m_pPane; }

private:
    // The widget under ptPane (the pane itself when none) and the point in it.
    QWidget* WidgetAt(const QPoint& ptPane, QPoint* pLocal) const;

    QPointer<QWidget> m_pPane;
    QString m_strName;
};

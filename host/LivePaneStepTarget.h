#pragma once
// The step runner's target on a live pane of the demo, acting as an operator
// in live view:
//
// - an action code is chosen from the pane's live-view menu: the target
//   right-clicks the pane (the pane brings its menu up to date and pops it
//   up), looks, and closes the menu; the item is chosen only when the menu
//   popped up was the live-view menu and the item is shown and enabled in it
//   (a submenu's item through a holder that is too). The choice is made from
//   the event loop, as a click in the menu would be, so a modal dialog it
//   opens (the custom snapshot name, the linkage dialog, a question) does not
//   hold up the steps that answer it. The items of the door-action submenu
//   (39 to 42) reach the pane's door slot, the others go through the item
//   as the menu's click does (13 plays back from its first relay time);
// - cycle= starts the pane's controller's camera cycle with the live stream
//   type;
// - presses, drags, right clicks, hovers, name= and cancel are those of the
//   playback pane's target (name= also answers the pane's stream-key prompt).
#include <QVector>

#include "PaneStepTarget.h"

class CStreamPlayWindow;
class QAction;

class CLivePaneStepTarget : public CPaneStepTarget
{
public:
    CLivePaneStepTarget(CStreamPlayWindow* pPane, const QString& strName);

    bool ChooseMenuItem(int nActionCode) override;
    bool StartCycle(const QVector<uint>& vecCameraIds, int nCycleSeconds) override;
    // The open name dialog as the playback pane's target fills it; without
    // one, the pane's stream-key prompt when it shows: the key typed into
    // its field and OK pressed (a small pane's button opens the pop-up copy
    // first). Done when the prompt went (the camera took the key).
    bool AcceptCustomName(const QString& strName) override;

    // Opens the pane's menu as a right click does and closes it again; true
    // when the live-view menu came up and the item of the code is shown and
    // enabled in it.
    bool CanChoose(int nActionCode);

private:
    CStreamPlayWindow* LivePane() const;
};

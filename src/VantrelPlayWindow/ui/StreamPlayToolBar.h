#pragma once
// The strip of tool buttons at the bottom of a pane. Each button stands for
// an item of the pane's live-view menu (or of its playback menu), linked to
// that item's own action: a click carries the item out, and the button shows
// the item's look and state, so hiding an item hides its button too.
//
// Mode 0 shows the live-view set: the door and lock buttons (shown by the
// pane's flags) on the left, the buttons of the host's tool-bar layout
// (positions 0 to 7) on the right. Any other mode shows the playback set:
// the play controls on the left (the reverse ones only for a camera that
// plays in reverse), the layout's positions 8 to 11 and the way back to live
// view on the right. Without a playback menu manager there are no playback
// buttons, and the playback layout is empty.
#include <QList>

#include <ViewBroker/ToolbarStruct.h>
#include <VantrelGUIToolkit/PlayWndToolBar.h>

class CLiveViewMenuMgr;
class QMenu;
class QToolButton;

namespace VantrelGUIToolkit {
class CAction;
}
namespace VantrelPlayWindow {
class CPlaybackMenuManager;
}

class CStreamPlayToolBar : public VantrelGUIToolkit::CPlayWndToolBar
{
    Q_OBJECT
public:
    static constexpr int LIVE_KINDS = 8;           // kinds 0 to 7, positions 0 to 7
    static constexpr int FIXED_LIVE_BUTTONS = 11;
    static constexpr int FIXED_PLAYBACK_BUTTONS = 9;
    static constexpr int PLAYBACK_KINDS = 4;       // kinds 8 to 11, positions 8 to 11
    static constexpr int BUTTON_SIZE = 25;

    // Either manager may be null; neither is owned.
    CStreamPlayToolBar(CLiveViewMenuMgr* pLiveViewMenuMgr, VantrelPlayWindow::CPlaybackMenuManager* pPlaybackMenuMgr,
                       QWidget* parent = nullptr);
    ~CStreamPlayToolBar() override;

    // Copies the host's layout and makes or removes the buttons of its
    // positions; the caller lays out with SetToolBarMode afterwards.
    void SetToolbarConfig(const ToolbarStruct& struConfig);
    const ToolbarStruct& GetToolbarConfig() const { return m_struConfig; }
    // Lays out the live-view set (0) or the playback set (other values);
    // bSupportReversePlay admits the reverse buttons of the playback set.
    void SetToolBarMode(int iMode, bool bSupportReversePlay);
    int GetToolBarMode() const { return m_iMode; }

    // The recording button of the current set (kind 2 live, kind 9 playback).
    void SetRecordButtonVisible(bool bVisible);
    // Door and lock buttons: each flag is kept and applied by every live
    // layout; in live mode the button changes at once.
    void SetUnlockDoorButtonVisible(bool bVisible);                 // 24
    void SetLockButtonsVisible(bool bVisible);                      // 26, 27
    void SetDoorLockButtonsVisible(bool bUnlock, bool bCloseLock,   // 30, 29,
                                   bool bRemainOpen, bool bRemainClosed);  // 31, 32
    void SetDoorActionButtonsVisible(bool bVisible);                // 39 to 42

    // The button of a live kind (0 to 7) or of a fixed live item (its
    // action type); null where none was made.
    QToolButton* GetLiveButton(int iKind) const;
    QToolButton* GetFixedLiveButton(int iActionType) const;
    // The button of a playback kind (8 to 11) or of a fixed playback item
    // (its menu id); null where none was made.
    QToolButton* GetPlaybackButton(int iKind) const;
    QToolButton* GetFixedPlaybackButton(unsigned uMenuId) const;

signals:
    // A mouse button went down on one of the buttons (before it handles it).
    void SignalToolButtonPressed();

public slots:
    // Pops the relay-time menu up one pixel below the playback button.
    void OnShowPlaybackRelayMenu();
    // Basic configuration, as if chosen from the config item's submenu.
    void OnShowRemConfig();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateLiveViewButtons();
    void CreatePlaybackButtons();
    QToolButton* CreateButton(VantrelGUIToolkit::CAction* pAction, const QString& strName);
    void DestroyButton(QToolButton*& pButton);
    bool IsOwnButton(QObject* pObject) const;
    bool FixedLiveFlag(int iIndex) const;
    void ApplyFixedLiveFlag(int iIndex);
    QList<VantrelGUIToolkit::CAction*> HeldActions() const;

    int m_iMode = 0;
    ToolbarStruct m_struConfig;
    QToolButton* m_arrLiveButtons[LIVE_KINDS] = {};
    QToolButton* m_arrFixedLiveButtons[FIXED_LIVE_BUTTONS] = {};
    QToolButton* m_arrFixedPlaybackButtons[FIXED_PLAYBACK_BUTTONS] = {};
    QToolButton* m_arrPlaybackButtons[PLAYBACK_KINDS] = {};
    VantrelGUIToolkit::CAction* m_arrLiveActions[LIVE_KINDS] = {};
    VantrelGUIToolkit::CAction* m_arrFixedLiveActions[FIXED_LIVE_BUTTONS] = {};
    VantrelGUIToolkit::CAction* m_arrFixedPlaybackActions[FIXED_PLAYBACK_BUTTONS] = {};
    VantrelGUIToolkit::CAction* m_arrPlaybackActions[PLAYBACK_KINDS] = {};
    QMenu* m_pRelayTimeMenu = nullptr;
    QList<QWidget*> m_listFixedGroup;
    QList<QWidget*> m_listConfigGroup;
    CLiveViewMenuMgr* m_pLiveViewMenuMgr = nullptr;
    VantrelPlayWindow::CPlaybackMenuManager* m_pPlaybackMenuMgr = nullptr;
    bool m_bUnlockDoorVisible = false;      // 24
    bool m_bDoorActionsVisible = false;     // 39 to 42
    bool m_bLock1Visible = false;           // 26
    bool m_bLock2Visible = false;           // 27
    bool m_bOpenLockVisible = false;        // 30
    bool m_bCloseLockVisible = false;       // 29
    bool m_bRemainOpenLockVisible = false;  // 31
    bool m_bRemainClosedLockVisible = false; // 32
};

/*
 * Makes the tool buttons for live view and for playback out of the actions of two menu managers,
 * and lays out one set at a time. Buttons are created in the constructor and whenever the
 * configuration changes; SetToolBarMode then hides the held actions, gathers the buttons of the
 * wanted mode into a fixed group on the left and a configured group on the right, and has the base
 * class lay them out. A new configuration therefore needs a SetToolBarMode after it. The
 * visibility of the door and lock buttons is kept in flags, so a change made during playback is
 * applied by the next live layout.
 */
#include "ui/StreamPlayToolBar.h"

#include <QEvent>
#include <QMenu>
#include <QToolButton>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/Menu.h>

#include "ui/LiveViewMenuMgr.h"
#include "ui/PlaybackMenuId.h"
#include "ui/PlaybackMenuManager.h"

namespace {

// The live-view item of each configurable kind 0 to 7.
const int LIVE_KIND_ACTIONS[CStreamPlayToolBar::LIVE_KINDS] = {
    CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionSnapshot, CLiveViewMenuMgr::ActionRecord,
    CLiveViewMenuMgr::ActionWindowPTZ,   CLiveViewMenuMgr::ActionTalk,     CLiveViewMenuMgr::ActionEZoom,
    CLiveViewMenuMgr::ActionPlayback,    CLiveViewMenuMgr::ActionRemoteConfig,
};
// Kinds with handling of their own. They are indices into LIVE_KIND_ACTIONS and have to move with
// its entries.
constexpr int KIND_RECORD = 2;
constexpr int KIND_PLAYBACK = 6;
constexpr int KIND_CONFIG = 7;

// The door and lock items, in layout order.
const int FIXED_LIVE_ACTIONS[CStreamPlayToolBar::FIXED_LIVE_BUTTONS] = {
    CLiveViewMenuMgr::ActionUnlockDoor,     CLiveViewMenuMgr::ActionLock1,
    CLiveViewMenuMgr::ActionLock2,          CLiveViewMenuMgr::ActionOpenLock,
    CLiveViewMenuMgr::ActionCloseLock,      CLiveViewMenuMgr::ActionRemainOpenLock,
    CLiveViewMenuMgr::ActionRemainClosedLock, CLiveViewMenuMgr::ActionOpenDoor,
    CLiveViewMenuMgr::ActionCloseDoor,      CLiveViewMenuMgr::ActionRemainOpen,
    CLiveViewMenuMgr::ActionRemainClosed,
};
// Indices into FIXED_LIVE_ACTIONS, used by FixedLiveFlag to find the flag of a button. The entries
// from FIXED_FIRST_DOOR_ACTION to the end share a single flag, so a new item with a flag of its
// own must go before them.
constexpr int FIXED_UNLOCK_DOOR = 0;
constexpr int FIXED_LOCK1 = 1;
constexpr int FIXED_LOCK2 = 2;
constexpr int FIXED_OPEN_LOCK = 3;
constexpr int FIXED_CLOSE_LOCK = 4;
constexpr int FIXED_REMAIN_OPEN_LOCK = 5;
constexpr int FIXED_REMAIN_CLOSED_LOCK = 6;
constexpr int FIXED_FIRST_DOOR_ACTION = 7;

// The fixed playback buttons, in the order they are made: reverse play,
// play, pause, stop, fast, slow, single frame, reverse single frame, preview.
using namespace VantrelPlayWindow;
const unsigned FIXED_PLAYBACK_IDS[CStreamPlayToolBar::FIXED_PLAYBACK_BUTTONS] = {
    PlaybackMenuReversePlay, PlaybackMenuPlay,  PlaybackMenuPause,        PlaybackMenuStop,    PlaybackMenuFast,
    PlaybackMenuSlow,        PlaybackMenuFrame, PlaybackMenuReverseFrame, PlaybackMenuPreview,
};
// Layout order of the fixed playback buttons (indices into the list above):
// slow before fast, single frame before reverse single frame; the preview
// button goes last, into the configured group.
const int PLAYBACK_LAYOUT[] = {0, 1, 2, 3, 5, 4, 6, 7};
constexpr int FIXED_PREVIEW = 8;
// The playback item of each configurable kind 8 to 11: snapshot, clip
// recording, digital zoom, download.
const unsigned PLAYBACK_KIND_IDS[CStreamPlayToolBar::PLAYBACK_KINDS] = {
    PlaybackMenuSnapshot, PlaybackMenuRecord, PlaybackMenuDigitalZoom, PlaybackMenuDownload,
};
// Playback kinds are numbered on from the live kinds, while their arrays start at 0: kind 9 less 8
// is slot 1, PlaybackMenuRecord.
constexpr int FIRST_PLAYBACK_KIND = 8;
constexpr int KIND_CLIP_RECORD = 9;

} // namespace

CStreamPlayToolBar::CStreamPlayToolBar(CLiveViewMenuMgr* pLiveViewMenuMgr,
                                       VantrelPlayWindow::CPlaybackMenuManager* pPlaybackMenuMgr,
                                       QWidget* parent)
    : VantrelGUIToolkit::CPlayWndToolBar(parent),
      m_pLiveViewMenuMgr(pLiveViewMenuMgr),
      m_pPlaybackMenuMgr(pPlaybackMenuMgr)
{
    // Creates the buttons for the default configuration. A null menu manager just leaves its set
    // without buttons, and nothing is put into the bar's groups before SetToolBarMode runs.
    CreateLiveViewButtons();
    CreatePlaybackButtons();
}

CStreamPlayToolBar::~CStreamPlayToolBar() = default;

// pAction must not be null; the callers check it. The bar owns the button, and the event filter is
// what lets a press on it be reported by SignalToolButtonPressed.
QToolButton* CStreamPlayToolBar::CreateButton(VantrelGUIToolkit::CAction* pAction, const QString& strName)
{
    auto* pButton = new QToolButton(this);
    pButton->setObjectName(strName);
    pButton->setFixedSize(BUTTON_SIZE, BUTTON_SIZE);
    pButton->installEventFilter(this);
    pAction->SetLinkButton(pButton);
    return pButton;
}

// Takes the array slot by reference and nulls it, so that a later configuration can create the
// button anew. The button leaves both groups before it is deleted; otherwise the next
// SetToolBarMode would hand a dangling pointer to DeleteWidgets.
void CStreamPlayToolBar::DestroyButton(QToolButton*& pButton)
{
    if (!pButton) {
        return;
    }
    m_listFixedGroup.removeAll(pButton);
    m_listConfigGroup.removeAll(pButton);
    delete pButton;
    pButton = nullptr;
}

// May run any number of times: buttons that exist are kept, and only missing ones are made or
// unwanted ones removed. A position is a place in the configuration, a kind is what stands there:
// kind 2 at position 0 creates the record button in slot 2 of the arrays, not in slot 0.
void CStreamPlayToolBar::CreateLiveViewButtons()
{
    if (!m_pLiveViewMenuMgr) {
        return;
    }
    for (int iPosition = 0; iPosition < LIVE_KINDS; ++iPosition) {
        const int iKind = m_struConfig.arrButtonKind[iPosition];
        // The kind comes from the configuration and indexes the arrays, so a value outside 0 to 7
        // is skipped.
        if (iKind < 0 || iKind >= LIVE_KINDS) {
            continue;
        }
        if (!m_struConfig.arrShow[iPosition]) {
            DestroyButton(m_arrLiveButtons[iKind]);   // the action stays held
            continue;
        }
        if (m_arrLiveButtons[iKind]) {
            continue;
        }
        m_arrLiveActions[iKind] = m_pLiveViewMenuMgr->GetAction(LIVE_KIND_ACTIONS[iKind]);
        VantrelGUIToolkit::CAction* pAction = m_arrLiveActions[iKind];
        if (!pAction) {
            continue;
        }
        QToolButton* pButton = CreateButton(pAction, QString("LiveViewToolButton%1").arg(LIVE_KIND_ACTIONS[iKind]));
        m_arrLiveButtons[iKind] = pButton;
        // These two buttons get a click handler here, for the relay menu and for the configuration
        // request; the other live buttons have just their linked action.
        if (iKind == KIND_PLAYBACK) {
            m_pRelayTimeMenu = m_pLiveViewMenuMgr->GetPlaybackRelayMenu();
            connect(pButton, &QToolButton::clicked, this, &CStreamPlayToolBar::OnShowPlaybackRelayMenu);
        } else if (iKind == KIND_CONFIG) {
            connect(pButton, &QToolButton::clicked, this, &CStreamPlayToolBar::OnShowRemConfig);
        }
    }
    // The configuration has no say over the door and lock buttons. An item the manager had no
    // action for is asked for again on each run.
    for (int i = 0; i < FIXED_LIVE_BUTTONS; ++i) {
        if (m_arrFixedLiveButtons[i]) {
            continue;
        }
        m_arrFixedLiveActions[i] = m_pLiveViewMenuMgr->GetAction(FIXED_LIVE_ACTIONS[i]);
        if (m_arrFixedLiveActions[i]) {
            m_arrFixedLiveButtons[i] =
                CreateButton(m_arrFixedLiveActions[i], QString("LiveViewToolButton%1").arg(FIXED_LIVE_ACTIONS[i]));
        }
    }
}

void CStreamPlayToolBar::CreatePlaybackButtons()
{
    if (!m_pPlaybackMenuMgr) {
        return;
    }
    for (int i = 0; i < FIXED_PLAYBACK_BUTTONS; ++i) {
        if (m_arrFixedPlaybackButtons[i]) {
            continue;
        }
        m_arrFixedPlaybackActions[i] = m_pPlaybackMenuMgr->GetAction(FIXED_PLAYBACK_IDS[i]);
        if (m_arrFixedPlaybackActions[i]) {
            m_arrFixedPlaybackButtons[i] = CreateButton(
                m_arrFixedPlaybackActions[i], QString("PlaybackToolButton%1").arg(FIXED_PLAYBACK_IDS[i]));
        }
    }
    for (int iPosition = LIVE_KINDS; iPosition < LIVE_KINDS + PLAYBACK_KINDS; ++iPosition) {
        // Kinds 8 to 11 become slots 0 to 3, so kind 10 gives slot 2, digital zoom. A live kind
        // found at one of these positions, say 3, gives -5 and is skipped.
        const int iSlot = m_struConfig.arrButtonKind[iPosition] - FIRST_PLAYBACK_KIND;
        if (iSlot < 0 || iSlot >= PLAYBACK_KINDS) {
            continue;
        }
        if (!m_struConfig.arrShow[iPosition]) {
            DestroyButton(m_arrPlaybackButtons[iSlot]);   // the action stays held
            continue;
        }
        if (m_arrPlaybackButtons[iSlot]) {
            continue;
        }
        m_arrPlaybackActions[iSlot] = m_pPlaybackMenuMgr->GetAction(PLAYBACK_KIND_IDS[iSlot]);
        if (m_arrPlaybackActions[iSlot]) {
            m_arrPlaybackButtons[iSlot] = CreateButton(
                m_arrPlaybackActions[iSlot], QString("PlaybackToolButton%1").arg(PLAYBACK_KIND_IDS[iSlot]));
        }
    }
}

void CStreamPlayToolBar::SetToolbarConfig(const ToolbarStruct& struConfig)
{
    // Stored first, because both create methods read the configuration from the member.
    m_struConfig = struConfig;
    CreateLiveViewButtons();
    CreatePlaybackButtons();
}

// Collects the actions of both modes, each once and without nulls. It includes actions whose
// button was destroyed, so SetToolBarMode can still hide and show them.
QList<VantrelGUIToolkit::CAction*> CStreamPlayToolBar::HeldActions() const
{
    QList<VantrelGUIToolkit::CAction*> listActions;
    auto add = [&listActions](VantrelGUIToolkit::CAction* const* arrActions, int iCount) {
        for (int i = 0; i < iCount; ++i) {
            if (arrActions[i] && !listActions.contains(arrActions[i])) {
                listActions.append(arrActions[i]);
            }
        }
    };
    add(m_arrLiveActions, LIVE_KINDS);
    add(m_arrFixedLiveActions, FIXED_LIVE_BUTTONS);
    add(m_arrFixedPlaybackActions, FIXED_PLAYBACK_BUTTONS);
    add(m_arrPlaybackActions, PLAYBACK_KINDS);
    return listActions;
}

// iIndex is a position in FIXED_LIVE_ACTIONS, not an action number; indices 7 to 10 fall through
// to the default.
bool CStreamPlayToolBar::FixedLiveFlag(int iIndex) const
{
    switch (iIndex) {
    case FIXED_UNLOCK_DOOR: return m_bUnlockDoorVisible;
    case FIXED_LOCK1: return m_bLock1Visible;
    case FIXED_LOCK2: return m_bLock2Visible;
    case FIXED_OPEN_LOCK: return m_bOpenLockVisible;
    case FIXED_CLOSE_LOCK: return m_bCloseLockVisible;
    case FIXED_REMAIN_OPEN_LOCK: return m_bRemainOpenLockVisible;
    case FIXED_REMAIN_CLOSED_LOCK: return m_bRemainClosedLockVisible;
    default: return m_bDoorActionsVisible;   // 39 to 42
    }
}

// Mode 0 lays out the live set and any other value the playback set. bSupportReversePlay matters
// only for playback.
void CStreamPlayToolBar::SetToolBarMode(int iMode, bool bSupportReversePlay)
{
    // The extension panel closes only on a real change of mode; laying out the same mode again
    // leaves it open.
    if (iMode != m_iMode) {
        GetExtendWidget()->hide();
    }
    // The buttons of the previous layout leave the bar's groups, so that a
    // button of the other set cannot come up in this one.
    DeleteWidgets(m_listConfigGroup);
    DeleteWidgets(m_listFixedGroup);
    // Cleared only now, since DeleteWidgets needs the lists to know which buttons to take out. The
    // buttons themselves live on in the arrays and are used again below.
    m_listFixedGroup.clear();
    m_listConfigGroup.clear();
    // Hides the actions of both sets; the branch below brings back those of its own mode, and
    // whatever it skips stays hidden.
    for (VantrelGUIToolkit::CAction* pAction : HeldActions()) {
        pAction->setVisible(false);
    }

    if (iMode == 0) {
        for (int i = 0; i < FIXED_LIVE_BUTTONS; ++i) {
            if (m_arrFixedLiveButtons[i] && m_arrFixedLiveActions[i]) {
                m_listFixedGroup.append(m_arrFixedLiveButtons[i]);
                m_arrFixedLiveActions[i]->setVisible(true);
                // Set after the action has been made visible, so that the door and lock flag has
                // the last word on the button.
                m_arrFixedLiveButtons[i]->setVisible(FixedLiveFlag(i));
            }
        }
        // Walks by position and not by kind, so the configuration decides the order: kind 6 at
        // position 0 and kind 2 at position 1 put playback before record.
        for (int iPosition = 0; iPosition < LIVE_KINDS; ++iPosition) {
            const int iKind = m_struConfig.arrButtonKind[iPosition];
            if (iKind < 0 || iKind >= LIVE_KINDS) {
                continue;
            }
            if (m_arrLiveButtons[iKind] && m_struConfig.arrShow[iPosition]) {
                m_listConfigGroup.append(m_arrLiveButtons[iKind]);
            }
            // Does not depend on arrShow: a kind whose button is switched off still gets its
            // action back after the hiding above.
            if (m_arrLiveActions[iKind]) {
                m_arrLiveActions[iKind]->setVisible(true);
            }
        }
    } else {
        for (int i : PLAYBACK_LAYOUT) {
            const unsigned iId = FIXED_PLAYBACK_IDS[i];
            // Without reverse play both reverse items are left out and their actions stay hidden,
            // which leaves play, pause, stop, slow, fast and single frame.
            if ((iId == PlaybackMenuReversePlay || iId == PlaybackMenuReverseFrame) && !bSupportReversePlay) {
                continue;
            }
            if (m_arrFixedPlaybackButtons[i] && m_arrFixedPlaybackActions[i]) {
                m_listFixedGroup.append(m_arrFixedPlaybackButtons[i]);
                m_arrFixedPlaybackActions[i]->setVisible(true);
            }
        }
        for (int iPosition = LIVE_KINDS; iPosition < LIVE_KINDS + PLAYBACK_KINDS; ++iPosition) {
            const int iSlot = m_struConfig.arrButtonKind[iPosition] - FIRST_PLAYBACK_KIND;
            if (iSlot < 0 || iSlot >= PLAYBACK_KINDS) {
                continue;
            }
            if (m_arrPlaybackButtons[iSlot] && m_struConfig.arrShow[iPosition]) {
                m_listConfigGroup.append(m_arrPlaybackButtons[iSlot]);
            }
            if (m_arrPlaybackActions[iSlot]) {
                m_arrPlaybackActions[iSlot]->setVisible(true);
            }
        }
        // Appended after the configured buttons, so preview ends the right-hand group whatever the
        // configuration holds.
        if (m_arrFixedPlaybackButtons[FIXED_PREVIEW] && m_arrFixedPlaybackActions[FIXED_PREVIEW]) {
            m_listConfigGroup.append(m_arrFixedPlaybackButtons[FIXED_PREVIEW]);
            m_arrFixedPlaybackActions[FIXED_PREVIEW]->setVisible(true);
        }
    }

    // Run on the new lists too, before they are added, so that no button can stand in the bar
    // twice.
    DeleteWidgets(m_listConfigGroup);
    DeleteWidgets(m_listFixedGroup);
    AddWidgets(SideLeft, m_listFixedGroup);
    AddWidgets(SideRight, m_listConfigGroup);
    LayoutAll();
    // Written last, because the test at the top needs the previous mode. ApplyFixedLiveFlag and
    // SetRecordButtonVisible go by this value from here on.
    m_iMode = iMode;
}

// The value is not kept in a flag, unlike those of the door and lock buttons: it reaches only the
// record button of the current mode, and only if that button exists at the moment.
void CStreamPlayToolBar::SetRecordButtonVisible(bool bVisible)
{
    QToolButton* pButton =
        m_iMode == 0 ? m_arrLiveButtons[KIND_RECORD] : m_arrPlaybackButtons[KIND_CLIP_RECORD - FIRST_PLAYBACK_KIND];
    if (pButton) {
        pButton->setVisible(bVisible);
    }
}

void CStreamPlayToolBar::ApplyFixedLiveFlag(int iIndex)
{
    // A live button is shown only in the live set; the next live layout
    // applies the flag in any case.
    if (m_iMode == 0 && m_arrFixedLiveButtons[iIndex]) {
        m_arrFixedLiveButtons[iIndex]->setVisible(FixedLiveFlag(iIndex));
    }
}

void CStreamPlayToolBar::SetUnlockDoorButtonVisible(bool bVisible)
{
    // The flag has to be set before the call, as ApplyFixedLiveFlag reads it back through
    // FixedLiveFlag; the setters below keep the same order.
    m_bUnlockDoorVisible = bVisible;
    ApplyFixedLiveFlag(FIXED_UNLOCK_DOOR);
}

// The two locks have a flag each but are switched together here.
void CStreamPlayToolBar::SetLockButtonsVisible(bool bVisible)
{
    m_bLock1Visible = bVisible;
    m_bLock2Visible = bVisible;
    ApplyFixedLiveFlag(FIXED_LOCK1);
    ApplyFixedLiveFlag(FIXED_LOCK2);
}

void CStreamPlayToolBar::SetDoorLockButtonsVisible(bool bUnlock, bool bCloseLock, bool bRemainOpen,
                                                   bool bRemainClosed)
{
    m_bOpenLockVisible = bUnlock;
    m_bCloseLockVisible = bCloseLock;
    m_bRemainOpenLockVisible = bRemainOpen;
    m_bRemainClosedLockVisible = bRemainClosed;
    ApplyFixedLiveFlag(FIXED_OPEN_LOCK);
    ApplyFixedLiveFlag(FIXED_CLOSE_LOCK);
    ApplyFixedLiveFlag(FIXED_REMAIN_OPEN_LOCK);
    ApplyFixedLiveFlag(FIXED_REMAIN_CLOSED_LOCK);
}

void CStreamPlayToolBar::SetDoorActionButtonsVisible(bool bVisible)
{
    m_bDoorActionsVisible = bVisible;
    // All the door actions follow one flag, so each button from index 7 to the end has to be
    // refreshed.
    for (int i = FIXED_FIRST_DOOR_ACTION; i < FIXED_LIVE_BUTTONS; ++i) {
        ApplyFixedLiveFlag(i);
    }
}

// Null for a kind out of range and for one without a button. A later SetToolbarConfig may delete
// the button, so the pointer should not be kept.
QToolButton* CStreamPlayToolBar::GetLiveButton(int iKind) const
{
    return iKind >= 0 && iKind < LIVE_KINDS ? m_arrLiveButtons[iKind] : nullptr;
}

// Searches by action number, whereas GetLiveButton takes a kind. Null for an action that is not in
// the list or has no button.
QToolButton* CStreamPlayToolBar::GetFixedLiveButton(int iActionType) const
{
    for (int i = 0; i < FIXED_LIVE_BUTTONS; ++i) {
        if (FIXED_LIVE_ACTIONS[i] == iActionType) {
            return m_arrFixedLiveButtons[i];
        }
    }
    return nullptr;
}

// Takes the configuration's numbering: kind 11 is slot 3, download, while a live kind such as 7
// gives -1 and so null.
QToolButton* CStreamPlayToolBar::GetPlaybackButton(int iKind) const
{
    const int iSlot = iKind - FIRST_PLAYBACK_KIND;
    return iSlot >= 0 && iSlot < PLAYBACK_KINDS ? m_arrPlaybackButtons[iSlot] : nullptr;
}

QToolButton* CStreamPlayToolBar::GetFixedPlaybackButton(unsigned uMenuId) const
{
    for (int i = 0; i < FIXED_PLAYBACK_BUTTONS; ++i) {
        if (FIXED_PLAYBACK_IDS[i] == uMenuId) {
            return m_arrFixedPlaybackButtons[i];
        }
    }
    return nullptr;
}

void CStreamPlayToolBar::OnShowPlaybackRelayMenu()
{
    QToolButton* pButton = m_arrLiveButtons[KIND_PLAYBACK];
    if (!pButton || !m_pRelayTimeMenu) {
        return;
    }
    // Opens the menu at the button's left edge, one pixel below it: for a button 20 high, at y 21
    // in its coordinates. exec returns only when the menu closes and events are handled meanwhile,
    // so the button is not touched afterwards.
    m_pRelayTimeMenu->exec(pButton->mapToGlobal(QPoint(0, pButton->height() + 1)));
}

// Sends the request through the menu manager's own signal, so that its listeners get it just as
// they get the manager's other actions. Nothing is sent when there is no configuration menu.
void CStreamPlayToolBar::OnShowRemConfig()
{
    if (!m_pLiveViewMenuMgr || !m_pLiveViewMenuMgr->GetConfigMenu()) {
        return;
    }
    emit m_pLiveViewMenuMgr->SignalLiveViewActionTriggered(CLiveViewMenuMgr::ActionConfigBasic, 0, 1);
}

// Compares addresses only, and skips empty slots so that a null object never matches one.
bool CStreamPlayToolBar::IsOwnButton(QObject* pObject) const
{
    auto in = [pObject](QToolButton* const* arrButtons, int iCount) {
        for (int i = 0; i < iCount; ++i) {
            if (arrButtons[i] && arrButtons[i] == pObject) {
                return true;
            }
        }
        return false;
    };
    return in(m_arrLiveButtons, LIVE_KINDS) || in(m_arrFixedLiveButtons, FIXED_LIVE_BUTTONS) ||
           in(m_arrFixedPlaybackButtons, FIXED_PLAYBACK_BUTTONS) || in(m_arrPlaybackButtons, PLAYBACK_KINDS);
}

// Reports the press before the button handles it. The event is not swallowed here: the base class
// gives the answer, so a click can still reach the button. Presses on watched objects other than
// the tool buttons are not reported.
bool CStreamPlayToolBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress && IsOwnButton(pWatched)) {
        emit SignalToolButtonPressed();
    }
    return VantrelGUIToolkit::CPlayWndToolBar::eventFilter(pWatched, pEvent);
}

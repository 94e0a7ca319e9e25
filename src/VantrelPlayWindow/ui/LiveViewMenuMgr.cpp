/*
 * Builds a pane's pop-up menu from a list of action codes and turns a press on an item back into
 * such a code, sent out by one of four signals. CreateMenu() makes the submenus first, because the
 * main menu places several of them by their pointers. An item that was not listed has a null
 * pointer, so the state setters test theirs and do nothing without it. GetAction() maps a code to
 * its item, and TypeOfTriggerAction() searches that map backwards. The talking flag and the number
 * of talk channels together decide whether a press on the talk item opens a channel list or
 * reports at once.
 */
#include "LiveViewMenuMgr.h"

#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/Menu.h>

using VantrelGUIToolkit::CAction;
using VantrelGUIToolkit::CMenu;

namespace {

// The host's resource folders of the item icons.
const QString kToolbarIcons = QStringLiteral(":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/");
const QString kIconIcons = QStringLiteral(":/VantrelDesk/Icon/Images/Public/Icon/");
const QString kMenuIcons = QStringLiteral(":/VantrelDesk/Menu/Images/System/Menu/");
const QString kDoorIcons = QStringLiteral(":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/");
const QString kAlarmBoxOn = QStringLiteral(":/Vantrel-Desk/Images/AlarmForHelp/btn-alarmbox-on.png");
const QString kAlarmBoxClose = QStringLiteral(":/Vantrel-Desk/Images/AlarmForHelp/btn-alarmbox-close.png");
const QString kAlarmLightOn = QStringLiteral(":/Vantrel-Desk/Images/AlarmForHelp/btn-alarmlight-on.png");
const QString kAlarmLightClose = QStringLiteral(":/Vantrel-Desk/Images/AlarmForHelp/btn-alarmlight-close.png");
const QString kCloseSound = QStringLiteral(":/VantrelGUIToolkit/Volume/Images/Volume/CloseSound.png");
const QString kOpenSound = QStringLiteral(":/VantrelGUIToolkit/Volume/Images/Volume/OpenSound.png");
const QString kTemperature = QStringLiteral(":/VantrelDesk/MainView/Images/MainView/temperature.png");

// The open-state data of items 10 and 11.
const int kOpened = 1;
const int kClosed = 0;

// The channel of a talk request that named none.
const uint kDefaultVoiceChannel = 1;
// The relay of every request other than a relay-time item.
const int kNoRelayTime = -1;

// Paired by position with RelayTimes(): "3min" at index 2 stands for 180 there, so an entry added
// to one needs its partner at the same place in the other. The strings are only marked here;
// BuildSubMenus() translates them with tr().
const char* const kRelayTexts[] = {QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "30s"), QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "1min"),
                                   QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "3min"), QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "5min"),
                                   QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "8min"), QT_TRANSLATE_NOOP("CLiveViewMenuMgr", "10min")};

} // namespace

// The relay times in seconds, in the order of the items in the relay-time submenu. The position of
// the pressed item is the index into this list.
const QVector<int>& CLiveViewMenuMgr::RelayTimes()
{
    static const QVector<int> s_vecRelayTimes = {30, 60, 180, 300, 480, 600};
    return s_vecRelayTimes;
}

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* parent) : QObject(parent), m_pParent(parent)
{
    // Registered by name so that the enum arguments of the signals can also travel through queued
    // connections.
    qRegisterMetaType<CLiveViewMenuMgr::LiveViewActionType>("CLiveViewMenuMgr::LiveViewActionType");
    qRegisterMetaType<CLiveViewMenuMgr::CheckActionType>("CLiveViewMenuMgr::CheckActionType");
    qRegisterMetaType<CLiveViewMenuMgr::ManualThermomrtryActionType>("CLiveViewMenuMgr::ManualThermomrtryActionType");
}

CLiveViewMenuMgr::~CLiveViewMenuMgr()
{
    // Menus and items belong to the parent widget; only the list is ours.
    m_lstTalkChannelActions.clear();
}

// ---------------------------------------------------------------- building

CAction* CLiveViewMenuMgr::CreateAction(const QString& strText, const QString& strIcon, bool bEnabled, CMenu* pMenu)
{
    // The parent is the widget, not the menu, so taking the item out of a menu or clearing that
    // menu does not delete it. ShowOutsideAction(), SetVoiceTalkChannelNum() and
    // SetConfigSubMenu() build on this.
    CAction* pAction = new CAction(strText, m_pParent);
    if (!strIcon.isEmpty()) {
        pAction->setIcon(QIcon(strIcon));
    }
    pAction->setEnabled(bEnabled);
    // A null menu makes an item that is placed later, as for the alarm outputs and the two entries
    // of the config submenu.
    if (pMenu) {
        pMenu->addAction(pAction);
    }
    return pAction;
}

// For items that share OnActionTriggered(), which tells them apart by the sender. A new item of
// this kind needs a case in GetAction() and an entry in kOwnCodes, or its press is reported as
// ActionNone. The relay-time and talk-channel items are the exception: they are found by their
// position in a list.
CAction* CLiveViewMenuMgr::CreateTriggerAction(const QString& strText, const QString& strIcon, bool bEnabled,
                                               CMenu* pMenu)
{
    CAction* pAction = CreateAction(strText, strIcon, bEnabled, pMenu);
    connect(pAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    return pAction;
}

// Door items have a slot of their own, because their presses leave through
// SignalDoorActionTriggered, which carries neither a relay time nor a voice channel.
CAction* CLiveViewMenuMgr::CreateDoorAction(const QString& strText, const QString& strIcon, CMenu* pMenu)
{
    CAction* pAction = CreateAction(strText, strIcon, true, pMenu);
    connect(pAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnDoorActionTriggered);
    return pAction;
}

CAction* CLiveViewMenuMgr::CreateCheckAction(const QString& strText, CMenu* pMenu)
{
    CAction* pAction = CreateAction(strText, QString(), true, pMenu);
    pAction->setCheckable(true);
    // QAction emits triggered for the operator's press but not for setChecked(), so
    // SetFireInfoChecked() can set the marks without a signal going out.
    connect(pAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnCheckActionTriggered);
    return pAction;
}

// Puts an item that opens pSubMenu into the main menu, which therefore has to exist already. The
// holder is connected to no slot here; presses are reported by the entries of its submenu.
CAction* CLiveViewMenuMgr::CreateMenuHolder(const QString& strText, const QString& strIcon, CMenu* pSubMenu)
{
    CAction* pAction = CreateAction(strText, strIcon, true, m_pMainMenu);
    pAction->setMenu(pSubMenu);
    return pAction;
}

CMenu* CLiveViewMenuMgr::CreateSubMenu()
{
    return new CMenu(m_pParent);
}

// The mode is read once, when BuildSubMenus() makes the fire info submenu, so it has to be set
// before the CreateMenu() call that lists ActionFireInfo. A later change neither adds nor removes
// the maximum temperature item.
void CLiveViewMenuMgr::SetFireInfoMode(int nMode)
{
    m_nFireInfoMode = nMode;
}

void CLiveViewMenuMgr::CreateMenu(QList<int> lstActionType)
{
    // Set again on each call, even when the menu already exists: GetAction(), GetRelayTimeMenu()
    // and TypeOfTriggerAction() treat playback as absent while this is false.
    m_bPlaybackListed = lstActionType.contains(ActionPlayback);
    if (lstActionType.isEmpty()) {
        // An empty list builds nothing and marks the menu as one that PopupMenu() must not show.
        m_bEmpty = true;
        return;
    }
    BuildSubMenus(lstActionType);
    // The main menu is made once. A repeated call leaves its items, and the texts, icons and marks
    // set on them since, as they are.
    if (m_pMainMenu) {
        return;
    }
    BuildMainMenu(lstActionType);
}

// Makes each listed submenu at most once; its pointer is the guard against a second one. The
// submenus stay unattached here, and BuildMainMenu() gives them their place and, where needed,
// their title.
void CLiveViewMenuMgr::BuildSubMenus(const QList<int>& lstActionType)
{
    if (!m_pRelayTimeMenu && lstActionType.contains(ActionPlayback)) {
        m_pRelayTimeMenu = CreateSubMenu();
        for (const char* szText : kRelayTexts) {
            // Appended in the order of kRelayTexts, because TypeOfTriggerAction() uses the
            // position in this list as the index into RelayTimes().
            m_lstRelayTimeActions.append(CreateTriggerAction(tr(szText), QString(), true, m_pRelayTimeMenu));
        }
    }
    if (!m_pFireInfoMenu && lstActionType.contains(ActionFireInfo)) {
        m_pFireInfoMenu = CreateSubMenu();
        m_pShowFireRegionAction = CreateCheckAction(tr("Show Fire Region"), m_pFireInfoMenu);
        // The only item of this submenu that depends on the mode. Its pointer can be null while
        // the other three are set, so it needs a test of its own wherever it is used.
        if (m_nFireInfoMode == kFireInfoModeWithMaxTemperature) {
            m_pShowMaxTemperatureInfoAction = CreateCheckAction(tr("Show Max. Temperature Info"), m_pFireInfoMenu);
        }
        m_pShowMaxTemperatureRegionAction = CreateCheckAction(tr("Show Max. Temperature Region"), m_pFireInfoMenu);
        m_pShowFireTargetAction = CreateCheckAction(tr("Show Fire Target"), m_pFireInfoMenu);
    }
    if (!m_pOtherSnapshotMenu && lstActionType.contains(ActionOtherSnapshot)) {
        m_pOtherSnapshotMenu = CreateSubMenu();
        m_pPrintSnapshotAction = CreateTriggerAction(tr("Print Snapshot"), QString(), true, m_pOtherSnapshotMenu);
        m_pEmailSnapshotAction = CreateTriggerAction(tr("Email Snapshot"), QString(), true, m_pOtherSnapshotMenu);
        m_pCustomSnapshotAction = CreateTriggerAction(tr("Custom Snapshot"), QString(), true, m_pOtherSnapshotMenu);
    }
    if (!m_pDoorActionMenu && lstActionType.contains(ActionDoorAction)) {
        m_pDoorActionMenu = CreateSubMenu();
        m_pOpenDoorAction = CreateDoorAction(tr("Open Door"), kDoorIcons + QStringLiteral("door_open_sml.png"),
                                             m_pDoorActionMenu);
        m_pCloseDoorAction = CreateDoorAction(tr("Close Door"), kDoorIcons + QStringLiteral("door_closed_sml.png"),
                                              m_pDoorActionMenu);
        m_pRemainOpenAction = CreateDoorAction(tr("Remain Open"), kDoorIcons + QStringLiteral("normally_open_sml.png"),
                                               m_pDoorActionMenu);
        m_pRemainClosedAction = CreateDoorAction(
            tr("Remain Closed"), kDoorIcons + QStringLiteral("normally_closed_sml.png"), m_pDoorActionMenu);
    }
    if (!m_pLockMenu && lstActionType.contains(ActionLockHolder)) {
        m_pLockMenu = CreateSubMenu();
        // The number is added outside tr(), so both locks share one translation of "Lock".
        m_pLock1Action = CreateTriggerAction(tr("Lock") + QStringLiteral("1"), kMenuIcons + QStringLiteral("LockUser.png"),
                                             true, m_pLockMenu);
        m_pLock2Action = CreateTriggerAction(tr("Lock") + QStringLiteral("2"),
                                             kMenuIcons + QStringLiteral("AcsLockUser.png"), true, m_pLockMenu);
    }
    if (!m_pDoorLockMenu && lstActionType.contains(ActionDoorLockHolder)) {
        m_pDoorLockMenu = CreateSubMenu();
        m_pCloseLockAction = CreateTriggerAction(tr("Close Lock"), kMenuIcons + QStringLiteral("closeLock.png"), true,
                                                 m_pDoorLockMenu);
        m_pOpenLockAction = CreateTriggerAction(tr("Unlock Door"), kMenuIcons + QStringLiteral("openLock.png"), true,
                                                m_pDoorLockMenu);
        m_pRemainOpenLockAction = CreateTriggerAction(
            tr("Remain Open"), kMenuIcons + QStringLiteral("remainOpenLock.png"), true, m_pDoorLockMenu);
        m_pRemainClosedLockAction = CreateTriggerAction(
            tr("Remain Closed"), kMenuIcons + QStringLiteral("remainClosedLock.png"), true, m_pDoorLockMenu);
    }
}

// The order of the blocks is the order of the items on screen. Items created with false start
// disabled and stay so until SetActionEnabled() is called for them: "Snapshot" starts disabled,
// "Panoramic View" enabled. Runs once, after BuildSubMenus().
void CLiveViewMenuMgr::BuildMainMenu(const QList<int>& lstActionType)
{
    auto listed = [&lstActionType](int nType) { return lstActionType.contains(nType); };
    m_pMainMenu = new CMenu(m_pParent);

    // The alarm host's outputs: built now, placed once the host is known to have them.
    if (listed(ActionOpenElec)) {
        m_pOpenElecAction = CreateAction(tr("Open Elec"), QString(), true, nullptr);
        m_pOpenElecAction->setIcon(QIcon(QPixmap(kAlarmBoxOn)));
        m_pOpenElecAction->setCheckable(true);
        // Connected to toggled instead of triggered, so a change made by SetElecChecked() is
        // reported as well as the operator's press. The siren item below works the same way.
        connect(m_pOpenElecAction, &QAction::toggled, this, &CLiveViewMenuMgr::OnActionToggled);
    }
    if (listed(ActionOpenSiren)) {
        m_pOpenSirenAction = CreateAction(tr("Open Siren"), QString(), true, nullptr);
        m_pOpenSirenAction->setIcon(QIcon(QPixmap(kAlarmLightOn)));
        m_pOpenSirenAction->setCheckable(true);
        connect(m_pOpenSirenAction, &QAction::toggled, this, &CLiveViewMenuMgr::OnActionToggled);
    }
    if (m_pOpenElecAction || m_pOpenSirenAction) {
        m_pMainMenu->addSeparator();
    }

    if (listed(ActionStopPreview)) {
        m_pStopPreviewAction = CreateTriggerAction(tr("Stop Preview"), kToolbarIcons + QStringLiteral("StopSmall.png"),
                                                   false, m_pMainMenu);
        m_pMainMenu->addSeparator();
    }

    // Capture and view.
    bool bPlaced = false;
    if (listed(ActionSnapshot)) {
        m_pSnapshotAction = CreateTriggerAction(tr("Snapshot"), kToolbarIcons + QStringLiteral("SnapshotSmall.png"),
                                                false, m_pMainMenu);
        bPlaced = true;
    }
    // Tested by its pointer instead of the list: BuildSubMenus() has made the submenu exactly when
    // it was listed, and the entry placed here is the menu itself, without a holder item.
    if (m_pOtherSnapshotMenu) {
        m_pOtherSnapshotMenu->setTitle(tr("Other Snapshot"));
        m_pOtherSnapshotMenu->setIcon(QIcon(kToolbarIcons + QStringLiteral("SnapshotCustom.png")));
        m_pMainMenu->addMenu(m_pOtherSnapshotMenu);
        bPlaced = true;
    }
    if (listed(ActionRecord)) {
        m_pRecordAction = CreateTriggerAction(tr("Start Recording"), kToolbarIcons + QStringLiteral("Record.png"), false,
                                              m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionWindowPTZ)) {
        m_pWindowPTZAction = CreateTriggerAction(tr("Open Window PTZ Control"), kToolbarIcons + QStringLiteral("PTZ.png"),
                                                 false, m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionEZoom)) {
        m_pEZoomAction = CreateTriggerAction(tr("Open Zoom"), kToolbarIcons + QStringLiteral("EZoom.png"), false,
                                             m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionTrack)) {
        m_pTrackAction = CreateTriggerAction(tr("Enable Track"), kIconIcons + QStringLiteral("Search.png"), false,
                                             m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionPlayback)) {
        // This item only opens the relay times. ActionPlayback is reported when one of them is
        // pressed, together with the chosen time.
        m_pPlaybackAction = CreateMenuHolder(tr("Playback"), kToolbarIcons + QStringLiteral("Switch.png"), m_pRelayTimeMenu);
        bPlaced = true;
    }
    if (m_pFireInfoMenu) {
        m_pFireInfoMenu->setTitle(tr("Fire Info"));
        m_pFireInfoMenu->setIcon(QIcon(kIconIcons + QStringLiteral("fireinfo.png")));
        m_pMainMenu->addMenu(m_pFireInfoMenu);
        bPlaced = true;
    }
    // The flag records whether this group placed an item, so an empty group leaves no separator
    // behind. It is reset before the next group.
    if (bPlaced) {
        m_pMainMenu->addSeparator();
    }

    // Audio.
    bPlaced = false;
    if (listed(ActionTalk)) {
        m_pTalkAction = CreateTriggerAction(tr("Start Talking"), kToolbarIcons + QStringLiteral("Speech.png"), false,
                                            m_pMainMenu);
        // The channel menu starts out empty. SetVoiceTalkChannelNum() fills it for more than one
        // channel and takes it off the item otherwise.
        m_pTalkChannelMenu = CreateSubMenu();
        m_pTalkAction->setMenu(m_pTalkChannelMenu);
        bPlaced = true;
    }
    if (listed(ActionIPTalk)) {
        m_pIPTalkAction = CreateTriggerAction(tr("Start IP Talking"), kToolbarIcons + QStringLiteral("Speech.png"), false,
                                              m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionSound)) {
        m_pSoundAction = CreateTriggerAction(tr("Open Sound"), kCloseSound, false, m_pMainMenu);
        bPlaced = true;
    }
    if (bPlaced) {
        m_pMainMenu->addSeparator();
    }

    // Device: only the first six set the group flag.
    bPlaced = false;
    if (listed(ActionCameraState)) {
        m_pCameraStateAction = CreateTriggerAction(tr("Camera State"), kToolbarIcons + QStringLiteral("StreamState.png"),
                                                   false, m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionRemoteConfig)) {
        m_pRemoteConfigAction = CreateTriggerAction(
            tr("Config"), kToolbarIcons + QStringLiteral("RemoteConfigure.png"), false, m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionVCAConfig)) {
        m_pVCAConfigAction = CreateTriggerAction(tr("VCA Configuration"), kToolbarIcons + QStringLiteral("VCAConfigure.png"),
                                                 false, m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionSyncTime)) {
        m_pSyncTimeAction = CreateTriggerAction(tr("Synchronize Time"), kMenuIcons + QStringLiteral("Synchronization.png"),
                                                false, m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionTemperatureDisplay)) {
        m_pTemperatureDisplayAction = CreateTriggerAction(tr("Enable Temperature Display"), kTemperature, true, m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionManualThermometry)) {
        m_pManualThermometryAction = CreateTriggerAction(
            tr("Enabled Manual Thermometry"), kToolbarIcons + QStringLiteral("ManualThermometry.png"), true, m_pMainMenu);
        bPlaced = true;
    }
    if (listed(ActionFishEyeExpansion)) {
        m_pFishEyeExpansionAction = CreateTriggerAction(
            tr("FishEye Expansion"), kIconIcons + QStringLiteral("FishEyeExpansion.png"), true, m_pMainMenu);
    }
    if (listed(ActionBallLinkage)) {
        m_pBallLinkageAction = CreateTriggerAction(
            tr("Start Ball Linkage"), kToolbarIcons + QStringLiteral("StartBallLinkage.png"), true, m_pMainMenu);
    }
    if (listed(ActionPanoramicView)) {
        m_pPanoramicViewAction = CreateTriggerAction(tr("Panoramic View"), kIconIcons + QStringLiteral("EagleExpand.png"),
                                                     true, m_pMainMenu);
    }
    if (listed(ActionLinkageAccessPoint)) {
        m_pLinkageAccessPointAction = CreateTriggerAction(
            tr("Linkage Access Point"), kIconIcons + QStringLiteral("LinkDoor.png"), true, m_pMainMenu);
    }
    if (bPlaced) {
        m_pMainMenu->addSeparator();
    }

    // An action handed over before the menu was built gets its place here, ahead of the door
    // items. One handed over later is added at the end by SetAdditionalAction().
    if (m_pAdditionalAction) {
        m_pMainMenu->addAction(m_pAdditionalAction);
    }

    // Doors, without separators.
    if (listed(ActionUnlockDoor)) {
        // Up to three items can read "Unlock Door": this one reports ActionUnlockDoor at once,
        // while the two holders below open the numbered locks and the four lock commands. They
        // differ in their codes, not in their text.
        m_pUnlockDoorAction = CreateTriggerAction(tr("Unlock Door"), kMenuIcons + QStringLiteral("LockUser.png"), true,
                                                  m_pMainMenu);
    }
    if (m_pLockMenu) {
        m_pLockHolder = CreateMenuHolder(tr("Unlock Door"), kMenuIcons + QStringLiteral("LockUser.png"), m_pLockMenu);
    }
    if (m_pDoorLockMenu) {
        m_pDoorLockHolder = CreateMenuHolder(tr("Unlock Door"), kMenuIcons + QStringLiteral("LockUser.png"),
                                             m_pDoorLockMenu);
    }
    if (m_pDoorActionMenu) {
        m_pDoorActionHolder = CreateMenuHolder(tr("Door Action"), QString(), m_pDoorActionMenu);
    }
}

void CLiveViewMenuMgr::SetFireInfoChecked(bool bChecked)
{
    // These three items are made together, so a missing one means that there is no fire info
    // submenu. The maximum temperature item is tested apart because it depends on the mode.
    if (!m_pShowFireRegionAction || !m_pShowMaxTemperatureRegionAction || !m_pShowFireTargetAction) {
        return;
    }
    m_pShowFireRegionAction->setChecked(bChecked);
    if (m_pShowMaxTemperatureInfoAction) {
        m_pShowMaxTemperatureInfoAction->setChecked(bChecked);
    }
    m_pShowMaxTemperatureRegionAction->setChecked(bChecked);
    m_pShowFireTargetAction->setChecked(bChecked);
}

// ----------------------------------------------------------------- lookup

CAction* CLiveViewMenuMgr::GetAction(int nType) const
{
    // The single map from codes to items; a code whose item was not built gives null, which
    // callers have to expect. A wrong pairing here goes both ways, since TypeOfTriggerAction()
    // finds the code of a pressed item through this same map. The relay-time, talk-channel and
    // fire info items have no code here.
    switch (nType) {
    case ActionOpenElec: return m_pOpenElecAction;
    case ActionOpenSiren: return m_pOpenSirenAction;
    case ActionStopPreview: return m_pStopPreviewAction;
    case ActionSnapshot: return m_pSnapshotAction;
    case ActionCustomSnapshot: return m_pCustomSnapshotAction;
    case ActionPrintSnapshot: return m_pPrintSnapshotAction;
    case ActionEmailSnapshot: return m_pEmailSnapshotAction;
    case ActionRecord: return m_pRecordAction;
    case ActionWindowPTZ: return m_pWindowPTZAction;
    case ActionEZoom: return m_pEZoomAction;
    case ActionTrack: return m_pTrackAction;
    // The item stays in the menu once built, but it is handed out only while the latest list
    // passed to CreateMenu() held playback.
    case ActionPlayback: return m_bPlaybackListed ? m_pPlaybackAction : nullptr;
    case ActionTalk: return m_pTalkAction;
    case ActionIPTalk: return m_pIPTalkAction;
    case ActionSound: return m_pSoundAction;
    case ActionCameraState: return m_pCameraStateAction;
    case ActionRemoteConfig: return m_pRemoteConfigAction;
    case ActionVCAConfig: return m_pVCAConfigAction;
    case ActionSyncTime: return m_pSyncTimeAction;
    case ActionFishEyeExpansion: return m_pFishEyeExpansionAction;
    case ActionBallLinkage: return m_pBallLinkageAction;
    case ActionUnlockDoor: return m_pUnlockDoorAction;
    case ActionLockHolder: return m_pLockHolder;
    case ActionLock1: return m_pLock1Action;
    case ActionLock2: return m_pLock2Action;
    case ActionDoorLockHolder: return m_pDoorLockHolder;
    case ActionCloseLock: return m_pCloseLockAction;
    case ActionOpenLock: return m_pOpenLockAction;
    case ActionRemainOpenLock: return m_pRemainOpenLockAction;
    case ActionRemainClosedLock: return m_pRemainClosedLockAction;
    case ActionPanoramicView: return m_pPanoramicViewAction;
    case ActionManualThermometry: return m_pManualThermometryAction;
    case ActionTemperatureDisplay: return m_pTemperatureDisplayAction;
    case ActionLinkageAccessPoint: return m_pLinkageAccessPointAction;
    case ActionDoorAction: return m_pDoorActionHolder;
    case ActionOpenDoor: return m_pOpenDoorAction;
    case ActionCloseDoor: return m_pCloseDoorAction;
    case ActionRemainOpen: return m_pRemainOpenAction;
    case ActionRemainClosed: return m_pRemainClosedAction;
    case ActionConfigBasic: return m_pConfigBasicAction;
    case ActionConfigAdvanced: return m_pConfigAdvancedAction;
    default: return nullptr;  // 5, 23, 33 and codes outside 1..44
    }
}

CMenu* CLiveViewMenuMgr::GetRelayTimeMenu() const
{
    return m_bPlaybackListed ? m_pRelayTimeMenu : nullptr;
}

CMenu* CLiveViewMenuMgr::GetConfigMenu() const
{
    return m_pConfigMenu;
}

CMenu* CLiveViewMenuMgr::GetDoorActionMenu() const
{
    return nullptr;
}

CMenu* CLiveViewMenuMgr::GetVoiceTalkChannelMenu() const
{
    return m_bTalking ? m_pTalkChannelMenu : nullptr;
}

// Only the window PTZ and zoom items carry an open state, stored as item data by
// SetWindowPTZActionState() and SetEZoomActionState(). Before the first such call the data is an
// empty QVariant, which reads as false.
bool CLiveViewMenuMgr::IsActionOpened(int nType) const
{
    if (nType != ActionWindowPTZ && nType != ActionEZoom) {
        return false;
    }
    const CAction* pAction = GetAction(nType);
    return pAction && pAction->data().toBool();
}

void CLiveViewMenuMgr::SetActionEnabled(int nType, bool bEnabled)
{
    if (CAction* pAction = GetAction(nType)) {
        pAction->setEnabled(bEnabled);
    }
}

// Changes the item's visibility where it stands. The alarm outputs can also be taken out of the
// menu altogether, by HideElecAction() and HideSirenAction().
void CLiveViewMenuMgr::SetActionVisible(int nType, bool bVisible)
{
    if (CAction* pAction = GetAction(nType)) {
        pAction->setVisible(bVisible);
    }
}

// ------------------------------------------------- items outside the menu

void CLiveViewMenuMgr::ShowOutsideAction(CAction* pAction)
{
    // An item already in the menu is left where it is, so repeated calls neither move nor double
    // it.
    if (!m_pMainMenu || !pAction || m_pMainMenu->actions().contains(pAction)) {
        return;
    }
    for (QAction* pItem : m_pMainMenu->actions()) {
        // The item goes right before the first CAction. QMenu's own separators and submenu entries
        // are plain QActions and are passed over. An output shown second therefore lands above the
        // first: the electric item, then the siren, gives the siren on top. A menu without a
        // CAction takes nothing.
        if (qobject_cast<CAction*>(pItem)) {
            m_pMainMenu->insertAction(pItem, pAction);
            return;
        }
    }
}

void CLiveViewMenuMgr::HideOutsideAction(CAction* pAction)
{
    if (m_pMainMenu && pAction && m_pMainMenu->actions().contains(pAction)) {
        // The item leaves the menu but lives on with its text, icon and check mark, ready for the
        // next ShowOutsideAction().
        m_pMainMenu->removeAction(pAction);
    }
}

void CLiveViewMenuMgr::ShowElecAction()
{
    ShowOutsideAction(m_pOpenElecAction);
}

void CLiveViewMenuMgr::HideElecAction()
{
    HideOutsideAction(m_pOpenElecAction);
}

void CLiveViewMenuMgr::SetElecChecked(bool bChecked)
{
    // A call that changes the mark makes the item emit toggled, so SignalLiveViewActionToggled
    // goes out as if the operator had pressed it; a caller that mirrors the host's state has to
    // expect that. The same value again emits nothing.
    if (m_pOpenElecAction) {
        m_pOpenElecAction->setChecked(bChecked);
    }
}

void CLiveViewMenuMgr::ShowSirenAction()
{
    ShowOutsideAction(m_pOpenSirenAction);
}

void CLiveViewMenuMgr::HideSirenAction()
{
    HideOutsideAction(m_pOpenSirenAction);
}

void CLiveViewMenuMgr::SetSirenChecked(bool bChecked)
{
    if (m_pOpenSirenAction) {
        m_pOpenSirenAction->setChecked(bChecked);
    }
}

// Replaces the outside action: the old one is taken out of the menu before the pointer is
// overwritten, as nothing else here would still find it. Null just removes the old one. Without a
// main menu the action is only stored, and BuildMainMenu() places it.
void CLiveViewMenuMgr::SetAdditionalAction(QAction* pAction)
{
    if (m_pMainMenu && m_pAdditionalAction) {
        m_pMainMenu->removeAction(m_pAdditionalAction);
    }
    m_pAdditionalAction = pAction;
    if (m_pMainMenu && m_pAdditionalAction) {
        m_pMainMenu->addAction(m_pAdditionalAction);
    }
}

// ------------------------------------------------------------ state flips

void CLiveViewMenuMgr::FlipAction(CAction* pAction, const QString& strText, const QString& strIcon)
{
    // The caller has to make sure that the item exists; there is no null test here. An empty icon
    // path keeps the present icon.
    pAction->setText(strText);
    if (!strIcon.isEmpty()) {
        pAction->setIcon(QIcon(strIcon));
    }
}

// Changes the text and icon only; the check mark is set apart by SetElecChecked(). The text names
// what the next press does, so an open output reads "Close Elec".
void CLiveViewMenuMgr::SetElecState(bool bOpen)
{
    if (!m_pOpenElecAction) {
        return;
    }
    m_pOpenElecAction->setText(bOpen ? tr("Close Elec") : tr("Open Elec"));
    m_pOpenElecAction->setIcon(QIcon(QPixmap(bOpen ? kAlarmBoxClose : kAlarmBoxOn)));
}

void CLiveViewMenuMgr::SetSirenState(bool bOpen)
{
    if (!m_pOpenSirenAction) {
        return;
    }
    m_pOpenSirenAction->setText(bOpen ? tr("Close Siren") : tr("Open Siren"));
    m_pOpenSirenAction->setIcon(QIcon(QPixmap(bOpen ? kAlarmLightClose : kAlarmLightOn)));
}

void CLiveViewMenuMgr::SetPreviewActionState(bool bPreview)
{
    if (m_pStopPreviewAction) {
        FlipAction(m_pStopPreviewAction, bPreview ? tr("Stop Preview") : tr("Start Preview"),
                   kToolbarIcons + (bPreview ? QStringLiteral("StopSmall.png") : QStringLiteral("PlaySmall.png")));
    }
}

void CLiveViewMenuMgr::SetRecordActionState(bool bRecording)
{
    if (m_pRecordAction) {
        FlipAction(m_pRecordAction, bRecording ? tr("Stop Recording") : tr("Start Recording"),
                   kToolbarIcons + (bRecording ? QStringLiteral("Recording.png") : QStringLiteral("Record.png")));
    }
}

void CLiveViewMenuMgr::SetWindowPTZActionState(bool bOpen)
{
    if (m_pWindowPTZAction) {
        m_pWindowPTZAction->setText(bOpen ? tr("Close Window PTZ Control") : tr("Open Window PTZ Control"));
        // IsActionOpened() reads this data, so text and data have to change together.
        m_pWindowPTZAction->setData(bOpen ? kOpened : kClosed);
    }
}

void CLiveViewMenuMgr::SetEZoomActionState(bool bOpen)
{
    if (m_pEZoomAction) {
        m_pEZoomAction->setText(bOpen ? tr("Close Zoom") : tr("Open Zoom"));
        m_pEZoomAction->setData(bOpen ? kOpened : kClosed);
    }
}

void CLiveViewMenuMgr::SetTrackActionState(bool bEnable)
{
    if (m_pTrackAction) {
        // The flag names the offer, not the state: true shows "Enable Track", whereas true in the
        // record, zoom and PTZ setters shows the text that ends the activity.
        m_pTrackAction->setText(bEnable ? tr("Enable Track") : tr("Disable Track"));
    }
}

void CLiveViewMenuMgr::SetTalkActionState(bool bTalking)
{
    if (!m_pTalkAction) {
        return;
    }
    FlipAction(m_pTalkAction, bTalking ? tr("Stop Talking") : tr("Start Talking"),
               kToolbarIcons + (bTalking ? QStringLiteral("Talking.png") : QStringLiteral("Speech.png")));
    // Besides the look, the channel list has to follow the state, so that a press while talking
    // reaches the item itself.
    SetVoiceTalkMenuState(bTalking);
}

void CLiveViewMenuMgr::SetVoiceTalkMenuState(bool bTalking)
{
    if (!m_pTalkAction) {
        return;
    }
    // Also read by OnActionTriggered(), which looks for a pressed channel item only while this is
    // false.
    m_bTalking = bTalking;
    // An item with a menu opens it instead of reporting a press. With four channels and no talk
    // running the item opens the channel list; during a talk, or with a single channel, the menu
    // is taken off and a press reports ActionTalk directly.
    m_pTalkAction->setMenu(!m_bTalking && m_nVoiceTalkChannelNum > 1 ? m_pTalkChannelMenu : nullptr);
}

void CLiveViewMenuMgr::SetIPTalkActionState(bool bTalking)
{
    if (m_pIPTalkAction) {
        FlipAction(m_pIPTalkAction, bTalking ? tr("Stop IP Talking") : tr("Start IP Talking"),
                   kToolbarIcons + (bTalking ? QStringLiteral("Talking.png") : QStringLiteral("Speech.png")));
    }
}

void CLiveViewMenuMgr::SetSoundActionState(bool bOpen)
{
    if (m_pSoundAction) {
        // The text names the next step and the icon the present state, so closed sound goes with
        // "Open Sound" and kCloseSound, the pair the item is also created with.
        FlipAction(m_pSoundAction, bOpen ? tr("Close Sound") : tr("Open Sound"), bOpen ? kOpenSound : kCloseSound);
    }
}

void CLiveViewMenuMgr::SetBallLinkageActionState(bool bStart)
{
    if (m_pBallLinkageAction) {
        FlipAction(m_pBallLinkageAction, bStart ? tr("Stop Ball Linkage") : tr("Start Ball Linkage"),
                   kToolbarIcons +
                       (bStart ? QStringLiteral("StopBallLinkage.png") : QStringLiteral("StartBallLinkage.png")));
    }
}

void CLiveViewMenuMgr::SetPanoramicViewActionState(bool bPanoramic)
{
    if (m_pPanoramicViewAction) {
        FlipAction(m_pPanoramicViewAction, bPanoramic ? tr("Original View") : tr("Panoramic View"),
                   kIconIcons + (bPanoramic ? QStringLiteral("Eagle.png") : QStringLiteral("EagleExpand.png")));
    }
}

void CLiveViewMenuMgr::SetManualThermometryActionState(bool bEnabled)
{
    if (m_pManualThermometryAction) {
        m_pManualThermometryAction->setText(bEnabled ? tr("Disable Manual Temperature") : tr("Enable Manual Temperature"));
    }
}

void CLiveViewMenuMgr::SetTemperatureDisplayActionState(bool bDisplay)
{
    if (m_pTemperatureDisplayAction) {
        m_pTemperatureDisplayAction->setText(bDisplay ? tr("Disable Temperature Display")
                                                      : tr("Enable Temperature Display"));
    }
}

void CLiveViewMenuMgr::SetCameraStateActionText(const QString& strText)
{
    if (m_pCameraStateAction) {
        m_pCameraStateAction->setText(strText);
    }
}

void CLiveViewMenuMgr::SetPlaybackActionText(const QString& strText)
{
    if (m_pPlaybackAction) {
        m_pPlaybackAction->setText(strText);
    }
}

// ------------------------------------------------ submenus from outside

void CLiveViewMenuMgr::SetVoiceTalkChannelNum(int nChannelNum)
{
    // An unchanged number keeps the existing channel items. Without a talk item the number is not
    // stored either, so the menu has to be built before this is called.
    if (!m_pTalkAction || !m_pTalkChannelMenu || nChannelNum == m_nVoiceTalkChannelNum) {
        return;
    }
    // Clearing the menu only takes the items out, since the parent widget owns them; qDeleteAll()
    // destroys them. It leaves their pointers in the list, so the list is emptied too, or
    // OnActionTriggered() would search among dead items.
    m_pTalkChannelMenu->clear();
    qDeleteAll(m_lstTalkChannelActions);
    m_lstTalkChannelActions.clear();
    m_nVoiceTalkChannelNum = nChannelNum;
    if (nChannelNum > 1) {
        // Channels count from 1 while the list counts from 0, which is why OnActionTriggered()
        // adds 1 to the position. One channel or fewer needs no list.
        for (int i = 1; i <= nChannelNum; ++i) {
            CAction* pChannel = new CAction(tr("channel") + QString::number(i), m_pParent);
            connect(pChannel, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
            m_pTalkChannelMenu->addAction(pChannel);
            m_lstTalkChannelActions.append(pChannel);
        }
        m_pTalkAction->setMenu(m_pTalkChannelMenu);
    } else {
        m_pTalkAction->setMenu(nullptr);
    }
}

void CLiveViewMenuMgr::SetConfigSubMenu(bool bShow)
{
    if (!m_pRemoteConfigAction) {
        return;
    }
    // Cut in both cases. With the submenu shown, Basic and Advanced report in place of this item;
    // with it hidden, the connection is made anew below. Without the cut, hiding twice would
    // connect twice and one press would be reported twice.
    disconnect(m_pRemoteConfigAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    if (!bShow) {
        if (m_pConfigMenu) {
            // Detached before the menu is deleted, so the item does not go on using it. The Basic
            // and Advanced items belong to the parent widget and outlive the menu.
            m_pRemoteConfigAction->setMenu(nullptr);
            delete m_pConfigMenu;
            m_pConfigMenu = nullptr;
        }
        connect(m_pRemoteConfigAction, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        return;
    }
    if (!m_pConfigMenu) {
        m_pConfigMenu = CreateSubMenu();
    }
    m_pRemoteConfigAction->setMenu(m_pConfigMenu);
    // Made on first use and used again by each later submenu, so GetAction() keeps giving the same
    // two items after the submenu has been hidden and shown.
    if (!m_pConfigBasicAction) {
        m_pConfigBasicAction = CreateTriggerAction(tr("Basic"), QString(), true, nullptr);
    }
    if (!m_pConfigAdvancedAction) {
        m_pConfigAdvancedAction = CreateTriggerAction(tr("Advanced"), QString(), true, nullptr);
    }
    // Qt moves an action that the menu already holds to the end instead of doubling it, so showing
    // the submenu twice still leaves Basic followed by Advanced.
    m_pConfigMenu->addAction(m_pConfigBasicAction);
    m_pConfigMenu->addAction(m_pConfigAdvancedAction);
}

void CLiveViewMenuMgr::PopupMenu(const QPoint& ptGlobal)
{
    if (!m_pMainMenu || m_bEmpty) {
        return;
    }
    if (m_pTrackAction && m_pTrackAction->isVisible()) {
        // Sent before exec(), which returns only when the menu closes; a directly connected slot
        // can still update the items before they are seen. It is tied to the track item: without
        // one, or with it hidden, nothing is sent.
        emit SignalMenuShow();
    }
    m_pMainMenu->exec(ptGlobal);
}

// ------------------------------------------------------------------ slots

CLiveViewMenuMgr::LiveViewActionType CLiveViewMenuMgr::TypeOfTriggerAction(CAction* pSender, int* pRelayTime) const
{
    // The codes reported by OnActionTriggered() through an item of their own. The alarm outputs,
    // playback and the four door commands are left out because they are recognised elsewhere. The
    // order does not matter, as each code has a different item.
    static const LiveViewActionType kOwnCodes[] = {
        ActionStopPreview, ActionSnapshot, ActionCustomSnapshot, ActionPrintSnapshot, ActionEmailSnapshot,
        ActionRecord, ActionWindowPTZ, ActionEZoom, ActionTrack, ActionTalk, ActionIPTalk, ActionSound,
        ActionCameraState, ActionRemoteConfig, ActionConfigBasic, ActionConfigAdvanced, ActionVCAConfig,
        ActionSyncTime, ActionTemperatureDisplay, ActionManualThermometry, ActionFishEyeExpansion,
        ActionPanoramicView, ActionBallLinkage, ActionUnlockDoor, ActionDoorLockHolder, ActionCloseLock,
        ActionOpenLock, ActionRemainOpenLock, ActionRemainClosedLock, ActionLockHolder, ActionLock1, ActionLock2,
        ActionLinkageAccessPoint};
    *pRelayTime = kNoRelayTime;
    for (LiveViewActionType enumType : kOwnCodes) {
        // The sender must not be null: GetAction() gives null for an item that was not built, and
        // a null sender would match the first such code.
        if (GetAction(enumType) == pSender) {
            return enumType;
        }
    }
    if (m_bPlaybackListed) {
        const int nRelay = m_lstRelayTimeActions.indexOf(pSender);
        // The third item has position 2 and gives 180. The upper bound keeps the lookup valid
        // should there be more items than times.
        if (nRelay >= 0 && nRelay < RelayTimes().size()) {
            *pRelayTime = RelayTimes().at(nRelay);
            return ActionPlayback;
        }
    }
    // Talk-channel items end up here as well; OnActionTriggered() then replaces the code with
    // ActionTalk.
    return ActionNone;
}

void CLiveViewMenuMgr::OnActionTriggered()
{
    CAction* pSender = qobject_cast<CAction*>(sender());
    // sender() is null when the slot is called directly instead of by a signal, and there is then
    // no item to report.
    if (!pSender) {
        return;
    }
    // The outside action is not one of this menu's own, so no code is sent for it.
    if (m_pAdditionalAction && pSender == m_pAdditionalAction) {
        return;
    }
    int nRelayTime = kNoRelayTime;
    LiveViewActionType enumType = TypeOfTriggerAction(pSender, &nRelayTime);
    uint nVoiceChannel = kDefaultVoiceChannel;
    // The channel items count only while they are on offer. The item at position 2 gives
    // ActionTalk with channel 3; a press on the talk item itself keeps kDefaultVoiceChannel.
    if (!m_bTalking && m_nVoiceTalkChannelNum > 1) {
        const int nChannel = m_lstTalkChannelActions.indexOf(pSender);
        if (nChannel >= 0) {
            enumType = ActionTalk;
            nVoiceChannel = static_cast<uint>(nChannel + 1);
        }
    }
    // Sent for an unrecognised item too, with ActionNone, so receivers have to expect that code.
    // The relay time has a meaning only with ActionPlayback, the channel only with ActionTalk.
    emit SignalLiveViewActionTriggered(enumType, nRelayTime, nVoiceChannel);
}

void CLiveViewMenuMgr::OnActionToggled(bool bToggle)
{
    CAction* pSender = qobject_cast<CAction*>(sender());
    if (!pSender) {
        return;
    }
    LiveViewActionType enumType = ActionNone;
    // The two outputs are compared directly, since kOwnCodes does not list them. bToggle is the
    // item's new mark.
    if (pSender == m_pOpenElecAction) {
        enumType = ActionOpenElec;
    } else if (pSender == m_pOpenSirenAction) {
        enumType = ActionOpenSiren;
    }
    emit SignalLiveViewActionToggled(enumType, bToggle);
}

void CLiveViewMenuMgr::OnCheckActionTriggered(bool bChecked)
{
    CAction* pSender = qobject_cast<CAction*>(sender());
    if (!pSender) {
        return;
    }
    CheckActionType enumType = CheckNone;
    // The sender is known not to be null here, so an item that was never built cannot match.
    // bChecked is the mark after the press.
    if (pSender == m_pShowFireRegionAction) {
        enumType = CheckShowFireRegion;
    } else if (pSender == m_pShowMaxTemperatureInfoAction) {
        enumType = CheckShowMaxTemperatureInfo;
    } else if (pSender == m_pShowMaxTemperatureRegionAction) {
        enumType = CheckShowMaxTemperatureRegion;
    } else if (pSender == m_pShowFireTargetAction) {
        enumType = CheckShowFireTarget;
    }
    emit SignalLiveViewCheckActionTriggered(enumType, bChecked);
}

void CLiveViewMenuMgr::OnDoorActionTriggered()
{
    CAction* pSender = qobject_cast<CAction*>(sender());
    if (!pSender) {
        return;
    }
    LiveViewActionType enumType = ActionNone;
    // Each item is compared by its pointer, so the four commands stay distinct even where their
    // text also occurs in the door lock submenu, as with "Remain Open".
    if (pSender == m_pOpenDoorAction) {
        enumType = ActionOpenDoor;
    } else if (pSender == m_pCloseDoorAction) {
        enumType = ActionCloseDoor;
    } else if (pSender == m_pRemainOpenAction) {
        enumType = ActionRemainOpen;
    } else if (pSender == m_pRemainClosedAction) {
        enumType = ActionRemainClosed;
    }
    emit SignalDoorActionTriggered(enumType);
}

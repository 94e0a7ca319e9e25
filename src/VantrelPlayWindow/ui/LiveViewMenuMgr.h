/*
 * Declares the manager that turns integer operation codes into menu items and reports a choice
 * back as a code. CreateMenu takes the list of codes, after which the lookup and Set methods reach
 * the items, and PopupMenu takes the point for the menu. A choice goes from an item to one of the
 * On slots and leaves as a signal. State runs the other way: the state setters change how an item
 * looks and what IsActionOpened answers. These paths share the item and menu pointers, which start
 * as null, so building has to come before use.
 */
#pragma once
// The live-view operations of one pane: one menu item per operation, the
// pane's right-click menu with its submenus, and one signal per choice that
// carries the operation's code. The pane, the live-view controller, the tool
// bar and the on-screen PTZ controller all work on these items.
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

class QAction;
class QWidget;

namespace VantrelGUIToolkit {
// Declared but not defined here, so this header can only pass pointers to them. Code that calls a
// member on a returned CAction or CMenu has to include the toolkit's own headers.
class CAction;
class CMenu;
} // namespace VantrelGUIToolkit

// A QObject and not a widget: it points to its menus instead of being one. QObject also makes it
// non-copyable, so its users share a pointer to the same manager.
class CLiveViewMenuMgr : public QObject
{
    Q_OBJECT
public:
    // The values are written out because the codes also travel as plain int, in the list for
    // CreateMenu and in GetAction, SetActionEnabled and SetActionVisible. Renumbering an entry
    // changes the meaning of any literal number a caller passes. A new operation is best given an
    // unused number, such as 45.
    enum LiveViewActionType
    {
        ActionNone = 0,
        ActionOpenElec = 1,
        ActionOpenSiren = 2,
        ActionStopPreview = 3,
        ActionSnapshot = 4,
        ActionOtherSnapshot = 5,        // the holder of 6 to 8; no item of its own
        ActionCustomSnapshot = 6,
        ActionPrintSnapshot = 7,
        ActionEmailSnapshot = 8,
        ActionRecord = 9,
        ActionWindowPTZ = 10,
        ActionEZoom = 11,
        ActionTrack = 12,
        ActionPlayback = 13,            // with the relay-time submenu
        ActionTalk = 14,
        ActionIPTalk = 15,
        ActionSound = 16,
        ActionCameraState = 17,
        ActionRemoteConfig = 18,
        ActionVCAConfig = 19,
        ActionSyncTime = 20,
        ActionFishEyeExpansion = 21,
        ActionBallLinkage = 22,
        ActionReserved = 23,            // no item
        ActionUnlockDoor = 24,
        ActionLockHolder = 25,          // holder of the lock submenu (26, 27)
        ActionLock1 = 26,
        ActionLock2 = 27,
        ActionDoorLockHolder = 28,      // holder of the door-lock submenu (29 to 32)
        ActionCloseLock = 29,
        ActionOpenLock = 30,
        ActionRemainOpenLock = 31,
        ActionRemainClosedLock = 32,
        ActionFireInfo = 33,            // the holder of the fire-info submenu; no item of its own
        ActionPanoramicView = 34,
        ActionManualThermometry = 35,
        ActionTemperatureDisplay = 36,
        ActionLinkageAccessPoint = 37,
        ActionDoorAction = 38,          // holder of the door-action submenu (39 to 42)
        ActionOpenDoor = 39,
        ActionCloseDoor = 40,
        ActionRemainOpen = 41,
        ActionRemainClosed = 42,
        ActionConfigBasic = 43,
        ActionConfigAdvanced = 44,
    };
    // Q_ENUM has to follow the enum it names. It puts the enum into the meta-object, so values can
    // be turned into names at run time.
    Q_ENUM(LiveViewActionType)

    // The items of the fire-info submenu.
    enum CheckActionType
    {
        // These numbers overlap with LiveViewActionType, and both enums are unscoped and convert
        // silently to int. GetAction(CheckShowFireTarget) would therefore compile and ask for code
        // 4, which is ActionSnapshot. Keep check codes out of the methods that take an int type.
        CheckNone = 0,
        CheckShowFireRegion = 1,
        CheckShowMaxTemperatureInfo = 2,  // only in fire-info mode 1
        CheckShowMaxTemperatureRegion = 3,
        CheckShowFireTarget = 4,
    };
    Q_ENUM(CheckActionType)

    // Carried by SignalLiveManualThermometryCheckActionTriggered; no item uses it.
    enum ManualThermomrtryActionType
    {
        ManualThermometryNone = 0,
        ManualThermometryPoint = 1,
        ManualThermometryLine = 2,
        ManualThermometryRegion = 3,
    };
    Q_ENUM(ManualThermomrtryActionType)

    // The fire-info mode that adds "Show Max. Temperature Info".
    static constexpr int kFireInfoModeWithMaxTemperature = 1;
    // The relay times of the "Playback" submenu, in seconds.
    static const QVector<int>& RelayTimes();

    explicit CLiveViewMenuMgr(QWidget* parent);
    ~CLiveViewMenuMgr() override;

    // Building and lookup.
    void SetFireInfoMode(int nMode);
    // Taken by value, so the method has its own copy of the list and can alter it without touching
    // the caller's.
    void CreateMenu(QList<int> lstActionType);
    void SetFireInfoChecked(bool bChecked);
    // Codes 0, 5, 23 and 33 have no item behind them, so a caller that forwards arbitrary codes
    // must be ready to get none. Code 13 is shared by the playback item and the relay-time items,
    // and one returned pointer cannot stand for them all.
    VantrelGUIToolkit::CAction* GetAction(int nType) const;
    VantrelGUIToolkit::CMenu* GetRelayTimeMenu() const;
    VantrelGUIToolkit::CMenu* GetPlaybackRelayMenu() const { return GetRelayTimeMenu(); }
    VantrelGUIToolkit::CMenu* GetConfigMenu() const;
    VantrelGUIToolkit::CMenu* GetDoorActionMenu() const;
    VantrelGUIToolkit::CMenu* GetVoiceTalkChannelMenu() const;
    // Whether window PTZ (10) or zoom (11) is open; false for any other code.
    bool IsActionOpened(int nType) const;
    bool GetActionOpenState(int nType) const { return IsActionOpened(nType); }
    void SetActionEnabled(int nType, bool bEnabled);
    void SetActionVisible(int nType, bool bVisible);

    // Items 1 and 2 live outside the menu until the alarm host is known to have them.
    void ShowElecAction();
    void HideElecAction();
    void SetElecChecked(bool bChecked);
    void ShowSirenAction();
    void HideSirenAction();
    void SetSirenChecked(bool bChecked);
    // Takes a plain QAction, not a toolkit CAction, so an item made elsewhere can be handed in. It
    // has no operation code and cannot be looked up through GetAction.
    void SetAdditionalAction(QAction* pAction);

    // State flips: texts, icons and open-state data of the two-state items.
    void SetPreviewActionState(bool bPreview);
    void SetRecordActionState(bool bRecording);
    void SetWindowPTZActionState(bool bOpen);
    void SetEZoomActionState(bool bOpen);
    void SetTrackActionState(bool bEnable);
    void SetTalkActionState(bool bTalking);
    void SetVoiceTalkMenuState(bool bTalking);
    void SetIPTalkActionState(bool bTalking);
    void SetSoundActionState(bool bOpen);
    void SetBallLinkageActionState(bool bStart);
    void SetPanoramicViewActionState(bool bPanoramic);
    void SetManualThermometryActionState(bool bEnabled);
    void SetTemperatureDisplayActionState(bool bDisplay);
    void SetCameraStateActionText(const QString& strText);
    void SetPlaybackActionText(const QString& strText);

    // Submenus that follow the camera's device before each popup.
    void SetVoiceTalkChannelNum(int nChannelNum);
    void SetConfigSubMenu(bool bShow);

    void PopupMenu(const QPoint& ptGlobal);

signals:
    // Code 13 comes from the playback item and from the relay-time items alike, so a receiver
    // needs iRelayTime as well as the code to tell them apart. The enum is spelled with its class
    // name because string-based connections compare the type text, and receivers outside this
    // class must write it that way.
    void SignalLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                       uint iVoiceChannel);
    void SignalLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggled);
    void SignalMenuShow();
    // Separate from the main signal because the codes clash: 1 means the fire region here but
    // ActionOpenElec there.
    void SignalLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumActionType, bool bChecked);
    void SignalLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType enumActionType,
                                                         bool bChecked);
    // Uses the LiveViewActionType codes, so door choices need no numbering of their own, but it
    // carries neither a relay time nor a voice channel.
    void SignalDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);

public slots:
    // No argument tells which item fired, so the item has to come from the signal's sender.
    // Calling this slot directly, without a signal, supplies no such item.
    void OnActionTriggered();
    void OnActionToggled(bool bToggle);
    void SetElecState(bool bOpen);
    void SetSirenState(bool bOpen);
    void OnCheckActionTriggered(bool bChecked);
    void OnDoorActionTriggered();

private:
    VantrelGUIToolkit::CAction* CreateAction(const QString& strText, const QString& strIcon, bool bEnabled,
                                             VantrelGUIToolkit::CMenu* pMenu);
    VantrelGUIToolkit::CAction* CreateTriggerAction(const QString& strText, const QString& strIcon, bool bEnabled,
                                                    VantrelGUIToolkit::CMenu* pMenu);
    VantrelGUIToolkit::CAction* CreateDoorAction(const QString& strText, const QString& strIcon,
                                                 VantrelGUIToolkit::CMenu* pMenu);
    VantrelGUIToolkit::CAction* CreateCheckAction(const QString& strText, VantrelGUIToolkit::CMenu* pMenu);
    // The submenu is a parameter, so it has to exist before its holder is made.
    VantrelGUIToolkit::CAction* CreateMenuHolder(const QString& strText, const QString& strIcon,
                                                 VantrelGUIToolkit::CMenu* pSubMenu);
    VantrelGUIToolkit::CMenu* CreateSubMenu();
    void BuildSubMenus(const QList<int>& lstActionType);
    void BuildMainMenu(const QList<int>& lstActionType);
    void ShowOutsideAction(VantrelGUIToolkit::CAction* pAction);
    void HideOutsideAction(VantrelGUIToolkit::CAction* pAction);
    // Static, so it sees no member: the caller must choose the text and icon that match the new
    // state.
    static void FlipAction(VantrelGUIToolkit::CAction* pAction, const QString& strText, const QString& strIcon);
    // Gives two results: the code as the return value and the relay time through pRelayTime. An
    // item from m_lstRelayTimeActions belongs to code 13, and its time is what sets it apart from
    // the others.
    LiveViewActionType TypeOfTriggerAction(VantrelGUIToolkit::CAction* pSender, int* pRelayTime) const;

    QWidget* m_pParent = nullptr;
    bool m_bEmpty = false;
    bool m_bPlaybackListed = false;
    bool m_bTalking = false;
    int m_nVoiceTalkChannelNum = 0;
    VantrelGUIToolkit::CMenu* m_pMainMenu = nullptr;

    // The number beside each item is its LiveViewActionType code. The pointers start as null, so
    // code that may run before an item is created has to test them.
    VantrelGUIToolkit::CAction* m_pOpenElecAction = nullptr;          // 1
    VantrelGUIToolkit::CAction* m_pOpenSirenAction = nullptr;         // 2
    VantrelGUIToolkit::CAction* m_pStopPreviewAction = nullptr;       // 3
    VantrelGUIToolkit::CAction* m_pSnapshotAction = nullptr;          // 4
    VantrelGUIToolkit::CAction* m_pCustomSnapshotAction = nullptr;    // 6
    VantrelGUIToolkit::CAction* m_pPrintSnapshotAction = nullptr;     // 7
    VantrelGUIToolkit::CAction* m_pEmailSnapshotAction = nullptr;     // 8
    VantrelGUIToolkit::CAction* m_pRecordAction = nullptr;            // 9
    VantrelGUIToolkit::CAction* m_pWindowPTZAction = nullptr;         // 10
    VantrelGUIToolkit::CAction* m_pEZoomAction = nullptr;             // 11
    VantrelGUIToolkit::CAction* m_pTrackAction = nullptr;             // 12
    VantrelGUIToolkit::CAction* m_pPlaybackAction = nullptr;          // 13
    QList<VantrelGUIToolkit::CAction*> m_lstRelayTimeActions;         // 13 with a relay time
    VantrelGUIToolkit::CAction* m_pTalkAction = nullptr;              // 14
    VantrelGUIToolkit::CAction* m_pIPTalkAction = nullptr;            // 15
    VantrelGUIToolkit::CAction* m_pSoundAction = nullptr;             // 16
    VantrelGUIToolkit::CAction* m_pCameraStateAction = nullptr;       // 17
    VantrelGUIToolkit::CAction* m_pRemoteConfigAction = nullptr;      // 18
    VantrelGUIToolkit::CAction* m_pVCAConfigAction = nullptr;         // 19
    VantrelGUIToolkit::CAction* m_pSyncTimeAction = nullptr;          // 20
    VantrelGUIToolkit::CAction* m_pFishEyeExpansionAction = nullptr;  // 21
    VantrelGUIToolkit::CAction* m_pBallLinkageAction = nullptr;       // 22
    VantrelGUIToolkit::CAction* m_pUnlockDoorAction = nullptr;        // 24
    VantrelGUIToolkit::CAction* m_pLockHolder = nullptr;              // 25
    VantrelGUIToolkit::CAction* m_pLock1Action = nullptr;             // 26
    VantrelGUIToolkit::CAction* m_pLock2Action = nullptr;             // 27
    VantrelGUIToolkit::CAction* m_pDoorLockHolder = nullptr;          // 28
    VantrelGUIToolkit::CAction* m_pCloseLockAction = nullptr;         // 29
    VantrelGUIToolkit::CAction* m_pOpenLockAction = nullptr;          // 30
    VantrelGUIToolkit::CAction* m_pRemainOpenLockAction = nullptr;    // 31
    VantrelGUIToolkit::CAction* m_pRemainClosedLockAction = nullptr;  // 32
    // The numbers of these four are CheckActionType values, not operation codes.
    VantrelGUIToolkit::CAction* m_pShowFireRegionAction = nullptr;          // check 1
    // Depends on the fire-info mode, so code using this pointer has to allow for modes without the
    // item.
    VantrelGUIToolkit::CAction* m_pShowMaxTemperatureInfoAction = nullptr;  // check 2
    VantrelGUIToolkit::CAction* m_pShowMaxTemperatureRegionAction = nullptr;// check 3
    VantrelGUIToolkit::CAction* m_pShowFireTargetAction = nullptr;          // check 4
    VantrelGUIToolkit::CAction* m_pPanoramicViewAction = nullptr;     // 34
    VantrelGUIToolkit::CAction* m_pManualThermometryAction = nullptr; // 35
    VantrelGUIToolkit::CAction* m_pTemperatureDisplayAction = nullptr;// 36
    VantrelGUIToolkit::CAction* m_pLinkageAccessPointAction = nullptr;// 37
    VantrelGUIToolkit::CAction* m_pDoorActionHolder = nullptr;        // 38
    VantrelGUIToolkit::CAction* m_pOpenDoorAction = nullptr;          // 39
    VantrelGUIToolkit::CAction* m_pCloseDoorAction = nullptr;         // 40
    VantrelGUIToolkit::CAction* m_pRemainOpenAction = nullptr;        // 41
    VantrelGUIToolkit::CAction* m_pRemainClosedAction = nullptr;      // 42
    VantrelGUIToolkit::CAction* m_pConfigBasicAction = nullptr;       // 43
    VantrelGUIToolkit::CAction* m_pConfigAdvancedAction = nullptr;    // 44

    // Groups codes 6 to 8. Code 5 has no item pointer above, unlike the lock and door submenus,
    // whose holders are kept as items.
    VantrelGUIToolkit::CMenu* m_pOtherSnapshotMenu = nullptr;
    VantrelGUIToolkit::CMenu* m_pRelayTimeMenu = nullptr;
    VantrelGUIToolkit::CMenu* m_pFireInfoMenu = nullptr;
    VantrelGUIToolkit::CMenu* m_pTalkChannelMenu = nullptr;
    VantrelGUIToolkit::CMenu* m_pConfigMenu = nullptr;
    VantrelGUIToolkit::CMenu* m_pLockMenu = nullptr;
    VantrelGUIToolkit::CMenu* m_pDoorActionMenu = nullptr;
    VantrelGUIToolkit::CMenu* m_pDoorLockMenu = nullptr;

    // The channel items have no codes of their own; the channel number travels in the
    // iVoiceChannel argument of the main signal.
    QList<QAction*> m_lstTalkChannelActions;
    QAction* m_pAdditionalAction = nullptr;
    // Starts at 0, which differs from kFireInfoModeWithMaxTemperature (1), so the maximum
    // temperature info item is not part of the default mode.
    int m_nFireInfoMode = 0;
};

#pragma once
// The live-view pane: one rectangle of video inside a client window, with the
// parts that sit over the video (close button, state bar, event tip, tool bar
// with the time slider) and the live-view menu. The live preview runs through
// the pane's CLiveViewController; mouse gestures over the video go to the
// on-screen PTZ controller.
#include <string>
#include <vector>

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QPolygon>
#include <QRect>

#include <Livora/EagleEyeParam.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/ToolbarStruct.h>
#include <Windows/windows.h>
#include <vantreldesk/Alarm.h>
#include <vantreldesk/StrGUID.h>

#include "controller/LiveView/LiveViewController.h"
#include "controller/LiveViewEvent.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PlaybackMenuParam.h"

class QAction;
class QLabel;
class QPushButton;
class QDropEvent;
class QTimer;
struct tagKB3DPTZCONTROL;

class CLiveViewControllerPlugin;
class CLiveViewPlaybackPlugin;
class CLiveViewEventTip;
class CStreamPlayStateBar;
class COnScreenPtzController;
class CThermometricData;
class CLiveManualThermometryData;
struct WKS_MANUAL_THERMOMETRY;

namespace vantreldesk {
class ICamera;
}

namespace VantrelPlayWindow {
class CInstantPlaybackDisplayWnd;
class CPlaybackMenuManager;
class CStreamKeyConfigWindow;
class CStreamPlayStateBarSupportTimeSlider;
}

class CStreamPlayWindow : public QFrame
{
    Q_OBJECT
public:
    // lstLiveViewActions: the live-view menu's and tool bar's action codes (13 also decides whether the pane
    // can play back); lstPlaybackMenuIds: the playback menu's ids; the two plugins are the client's and
    // stay its own. The sixth argument is not read; nFireInfoMode goes to the live-view menu.
    CStreamPlayWindow(const QList<int>& lstLiveViewActions, const QList<int>& lstPlaybackMenuIds,
                      CLiveViewControllerPlugin* pControllerPlugin, CLiveViewPlaybackPlugin* pPlaybackPlugin,
                      QWidget* pParent = nullptr, int nUnused = 0, int nFireInfoMode = 0);
    ~CStreamPlayWindow() override;

    // Client operations (GUI thread).
    bool StartPreview(unsigned int uCameraID, int nStreamType);
    void StopPlay();
    void StopPreview();
    bool IsInstantPlaybacking() const;
    bool IsPreviewing() const;
    vantreldesk::ICamera* GetPreviewCamera() const;
    void SetStateBarEnabled(bool bEnabled);
    void SetCloseBtnVisible(bool bVisible) { m_bCloseBtnVisible = bVisible; }
    void SetSelectedStyleEnabled(bool bEnabled) { m_bSelectedStyleEnabled = bEnabled; }
    void SetDragEnabled(bool bEnabled) { m_bDragEnabled = bEnabled; }
    void UnbindPlugins();

    // Instant playback. StartInstantPlayback keeps the camera (refused: null,
    // zero channel, behind a transcoder) and the relay, then runs the
    // playback; RunInstantPlayback computes the span (the playback plugin's,
    // else the last day up to the device's clock or the local time) and
    // starts the display window on it. The ...At forms play up to a position.
    void StartInstantPlayback(vantreldesk::ICamera* pCamera, int iRelaySeconds);
    bool RunInstantPlayback();
    void RestartInstantPlayback();
    void StartInstantPlaybackAt(vantreldesk::ICamera* pCamera, int iRelaySeconds, const QDateTime& dtPosition);
    bool RunInstantPlaybackAt();
    void RestartInstantPlaybackAt();
    // Stops the playback window's instant playback when it runs; the ...AndCycle form also ends the camera
    // cycle and lets the live window draw again.
    void StopInstantPlayback();
    void StopInstantPlaybackAndCycle();
    // Back to live view when no camera is kept for instant playback, then the kept camera is let go.
    void ClearInstantPlaybackCamera();
    // The playback window's clip recording and sound.
    bool IsPlaybackManualRecord() const;
    bool IsPlaybackSoundOpen() const;
    // The playback window's speed in the state bar while playback is shown.
    void UpdatePlaybackSpeedLabel();

    // Further operations.
    void SetDisplayRatioMode(int nRatio);
    QRect GetVideoRect() const;
    bool IsCurrentSoundOpen() const;
    bool IsPreviewSoundOpen() const;
    void CloseSound();
    void SetSoundStateLabel(bool bOpen);
    void ShowCloseButton(bool bShow);
    std::string GetTalkSession() const;
    void SetAcceptedDragSources(const QList<QObject*>& lstSources);
    void UpdateAlarmIndicator(vantreldesk::Alarm::AlarmType enumAlarmType, bool bStart, const QString& strAlarmName);
    void RemoveCamera(unsigned int uCameraID);
    bool IsPlaybackShown() const;
    bool IsRecording() const;
    void StartRecord();
    void StopRecord();
    void OpenSound();
    // Captures of the previewed camera and the camera cycle, through the live-view controller.
    bool PrintSnapshot();
    bool SnapshotPreviewCamera();
    void EmailSnapshot();
    bool CustomSnapshot();
    bool StartCycle(const std::vector<uint>& vecCameraIds, int nStreamType, int nCycleSeconds);
    // The first camera of the cycle queue with an id; 0xFFFFFFFF when the queue holds none.
    uint GetFirstCycleCamera() const;
    // Talk with the previewed camera's device channel (false without a controller).
    bool ToggleDeviceVoiceTalk();
    // The zero-channel zoom state; false unless a zero channel is previewed.
    bool IsZeroChannelZoomAvailable() const;
    bool IsZeroChannelZoomOff() const;
    // Snapshots go to the client (SignalFishEyeSoftSnapshot) instead of being taken.
    void SetFishEyeSoftSnapshot(bool bSoft) { m_bFishEyeSoftSnapshot = bSoft; }
    // The pane's manual thermometry object; the setter replaces the pointer only (the one held before is
    // not deleted: its owner is whoever set it).
    CLiveManualThermometryData* GetManualThermometryData() const { return m_pManualThermometryData; }
    void SetManualThermometryData(CLiveManualThermometryData* pData) { m_pManualThermometryData = pData; }
    void SetLiveViewUpdatesEnabled(bool bEnabled);
    void ClearAllBuffer();
    void SetAdditionalAction(QAction* pAction);
    void SetPlaybackActionText(const QString& strText);
    void LockTimeSliderMode();
    // The error of a stream that needs its key (module 19, code 104).
    static bool IsStreamKeyError(int nErrorModule, int nErrorCode);
    void ApplyToolbarConfig();
    void SetEventTipText(const QString& strText);
    void DrawOnScreenOverlay(HDC hDc);

    // The PTZ panel that the pane's PTZ requests go to (none by default). The on-screen controller is
    // attached to it and its eagle-eye signals turn the pane's panoramic view; a null panel changes
    // nothing. The pane keeps a guarded pointer: a panel that goes is no longer called.
    void SetPtzControlWnd(CPTZControlWnd* pWnd);
    CPTZControlWnd* GetPtzControlWnd() const { return m_pPtzControlWnd; }
    // 3D PTZ of the previewed camera through the panel, after the operator's PTZ right.
    bool Control3DPosition(tagKB3DPTZCONTROL* pControl, bool bStop);
    // Before the context menu shows: the ball-linkage item and on-screen mode follow the panel's
    // linkage status (0: linkage mode entered, 1: left); nothing without a panel or for another status.
    void SyncBallLinkageState();

    // Live-view action steps.
    // The alarm host's electric lock and siren of the previewed camera's device: switched by the device,
    // the item follows on success; a failure is told with the device's error and keeps the item.
    void SetElecLockOpen(bool bOpen);
    void SetSirenOpen(bool bOpen);
    // The alarm host's output status (nWhich: 0 siren, 1 electric lock); false when it cannot be read or
    // the device reports a value other than closed (0) or open (1).
    bool GetAlarmHostOutputState(int nLoginId, int nWhich, bool& bState);
    void ShowFishEyeWindow();
    // Asks the client to switch a lock of the previewed camera (lock 0 or 1; command 0 close, 1 open,
    // 2 remain open, 3 remain closed).
    void EmitUnlockDoor(uint uLockNumber, int nCommand);
    // The eagle-eye panoramic view of the preview; each returns whether the view is on afterwards.
    bool EnterPanoramicView();
    bool LeavePanoramicView();
    bool IsSupportPanoramicView() const;
    bool IsPanoramicView() const { return m_bPanoramicView; }
    // A rotation of the panoramic view while it is on.
    bool RotatePanoramicView(tagTAVRIXSRTransformParam* pParam);
    // The rule and temperature display over the video of a previewed thermal camera.
    void SetTemperatureDisplay(bool bShow);
    bool IsTemperatureDisplayShown() const { return m_bTemperatureDisplayShown; }
    // Has the host set the previewed camera's clock.
    void CheckCameraTime();

    // The stream-key prompt over the video: shown for a camera whose encrypted stream takes a key typed
    // here (the prompt checks it with the camera), hidden otherwise.
    void ShowStreamKeyWindow(bool bShow, vantreldesk::ICamera* pCamera);
    bool IsStreamKeyWindowHidden() const;

    // Selection look: the object name decides the frame the style sheet draws.
    void SetSelectedStyle(int nStyle);
    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }

    // Drag and drop between panes of the same group.
    void SetDragGroup(int nGroup) { m_nDragGroup = nGroup; }
    int GetDragGroup() const { return m_nDragGroup; }
    int GetWindowIndex() const { return m_nWindowIndex; }
    // A pane of the same drag group, or another source of the accepted list.
    bool IsAcceptedDragSource(QObject* pSource) const;

    // The name of the drop payload's property that carries the source pane's window index.
    static const char* const kDragFromProperty;

signals:
    void SignalOpenManualTrack(bool bOpened);
    void SignalPlayWindowSelected();
    void SignalPlayTypeChanged(bool bPlayback);
    void SignalExchangePlayWindow(int iPlayWindowFrom, int iPlayWindowTo);
    void SignalDropEvent(QDropEvent* pEvent);
    void SignalUpdateLiveViewState(VantrelPlayWindow::CLiveViewEvent eventLiveView);
    void SignalUpdateSingalCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdatePlaybackSoundState();
    void SignalLiveViewPlayWindowDoubleClick(int iClickX, int iClickY, bool bZeroChannelDisplayCtrl);
    void SignalShowStreamState(ID idCamera);
    void SignalShowStreamConfig(ID idCamera);
    void SignalProxyWebConfig(ID idCamera);
    void SignalMoreRemConfig(ID idCamera);
    void SignalShowStreamVCAConfig(ID idCamera);
    void SignalShowFishEyeWnd(ID idCamera);
    void SignalFishEyeSoftSnapshot();
    void SignalShowData(QPoint& pt);
    void SignalUnlockDoor(ID idCamera, uint uUnLockType, int iCommand);
    void SignalRecordFinishFileState();
    void SignalPlayClosedByBtn();

public slots:
    void OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                   uint iVoiceChannel);
    void OnLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggle);
    void OnDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);
    void OnLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumCheckActionType, bool bChecked);
    void OnPlaybackMenu(VantrelPlayWindow::PlaybackMenuParam struPlaybackMenuParam);
    void OnCloseBtnClicked();
    void OnToolBarButtonPressed();
    void OnShowMenu(const QPoint& ptShow);
    // Before the live-view menu shows: the alarm host's items and their states, the door items.
    void OnGetOtherStatus();
    void OnUpdateVoiceTalkState(bool bTalk);
    void OnUpdateLiveViewState(VantrelPlayWindow::CLiveViewEvent eventLiveView);
    void OnUpdateAlarmState(vantreldesk::StrGUID guidAlarmChannel, std::string strAlarmPID,
                            vantreldesk::Alarm::AlarmType enumAlarmType, bool bStart, QString strAlarmName);
    // The on-screen controller's PTZ requests, handed to the PTZ panel after the operator's PTZ right on
    // the previewed camera (auto scan starts or stops by the camera's scan state).
    void OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop, bool bNeedJudge3DPTZAbility);
    void On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void OnRegionalExposurePositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void OnRegionalFocusPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY);
    void OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    void OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void OnRestoreMouseCursor();
    void OnChangedToolBarHeight(int iChangedHeight);
    void OnChangedCustomPlayWindowToolBar(ToolbarStruct struToolbar);
    void OnCloseShow();
    // The playback display window's signals.
    void OnPlaybackStarted();
    void OnPlaybackStopped();
    void OnPlaybackFailed();
    void OnPlaybackSoundOpened(bool bOpened);
    void OnPlaybackSoundValueChanged(uint uValue);
    void OnPlaybackRecord(bool bRecord);
    void OnPlaybackSpeedChanged(int iSpeed);
    void OnPlaybackResolutionChanged();
    // The PTZ panel's eagle-eye requests: the panoramic view turns (zoom 11, 12; directions 21 to 28) at
    // once and every 30 ms until the stop; auto scan turns it sideways every 30 ms until speed 0.
    void OnEagleControl(int iCommand, int iSpeed);
    void OnEagleControlStop();
    void OnEagleEagleAutoScan(int iSpeed);
    void OnTimerAutoScan();
    void OnTimerPTZControl();

    // --- thermometry ---
public:
    // Manual thermometry of the previewed camera: switching it on asks the device (failures are told);
    // a click measures at a point of the video area.
    bool EnableManualThermometry();
    void ManualThermometryClick(float fX, float fY);
public slots:
    // The rule regions of the latest thermometry result (an empty map keeps the last ones).
    void OnRealRects(QMap<int, QPolygon> vcPolygons);
    bool DeleteManualTherData(vantreldesk::ICamera* pCamera, WKS_MANUAL_THERMOMETRY& struLiveManual);
public:
    // The texts of a temperature read-out: the lines of a rule type (a point: the current temperature; a
    // line: average, maximum, minimum; any other: and the difference), each ending in the unit; the unit
    // of the library's read-out (bFromLibrary) or of a rule of the thermometry result.
    static QString TemperatureReadOutText(int nRuleType, float fCurrent, float fAverage, float fMax, float fMin,
                                          float fDifference, const QString& strUnit);
    static QString TemperatureUnitText(uint32_t nUnit, bool bFromLibrary);
private:
    // The tool tip of a press at ptPress (pane pixels) with the temperature display on: the library's
    // read-out at the point, else the first rule whose outline holds it; nothing while the video area
    // has no size.
    void ShowTemperatureReadOut(const QPoint& ptPress);
    // --- end of thermometry ---

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    // Live-view state (what the pane shows for the controller's events).
    void SetLiveViewStartState(vantreldesk::ICamera* pCamera);
    void SetLiveViewStopState(vantreldesk::ICamera* pCamera);
    void SetRecordState(vantreldesk::ICamera* pCamera);
    void ShowReconnectingTip(vantreldesk::ICamera* pCamera, int nErrorModule, int nErrorCode);
    void ShowConnectingTip(vantreldesk::ICamera* pCamera, int nErrorModule, int nErrorCode);
    void ShowConnectionTip(vantreldesk::ICamera* pCamera, const QString& strText, int nErrorModule, int nErrorCode);
    void SetReconnectedState(vantreldesk::ICamera* pCamera);
    void ShowDoorButtons(vantreldesk::ICamera* pCamera);
    bool StopVoiceTalkOfPreview();
    void ShowNotice(const QString& strText);
    // A live-view event of the encrypted stream; false when the stored key is refused (the event ends
    // with the notice).
    bool HandleEncryptedStream(vantreldesk::ICamera* pCamera);
    void OnStreamKeyCorrect();
    // The tool bar (with the host's play-window tool bars shown) while the pointer is over the pane.
    void ShowToolBar();
    // Brings the live window back as the current display.
    void ReturnToLiveView(bool bStopPlayback);
    // The playback window's speed in the state bar while it is the current display.
    void ShowPlaybackSpeed();
    // The refusals of StartInstantPlayback and StartInstantPlaybackAt.
    static bool IsInstantPlaybackCamera(vantreldesk::ICamera* pCamera);
    // The device's clock of the previewed camera (command 118) into dtClock's date and time; false, and
    // dtClock unchanged, when it cannot be read.
    bool ReadDeviceClock(QDateTime& dtClock) const;
    // Starts the display window on the camera and span; on success the slider takes the span's dates.
    bool StartPlaybackWindow(vantreldesk::ICamera* pCamera, const QDateTime& dtBegin, const QDateTime& dtEnd,
                             const QDateTime& dtPlay);
    // Leaves an on-screen mode other than 0 and 5, remembering it for the next start.
    void LeaveOnScreenMode();
    void ToggleOnScreenMode(int nMode);
    // The operator's PTZ right on the camera previewed on the live window; false without one.
    bool CheckPtzRight();
    // The PTZ panel when one is set and the operator may control the previewed camera's PTZ; null
    // otherwise (the host tells a refusal).
    CPTZControlWnd* PtzPanelWithRight();
    // One optical-zoom wheel step through the panel (start, wait, stop, wait); false when the pane went
    // during a wait.
    bool WheelOpticalZoom(bool bZoomIn);
    bool IsZeroChannelPreviewed() const;
    // The pane's thermometric data: the display closed, the data unregistered from the controller.
    void CloseTemperatureDisplay();

    // Live-view action steps.
    void ToggleRecording();
    void ToggleTrack();
    void ToggleSound();
    void ToggleManualThermometry();
    void TogglePanoramicView();
    // The warning of a system that cannot show panoramic or fish-eye views.
    void ShowPanoramicWarning();
    void SetAlarmHostOutput(bool bElecLock, bool bOpen);
    void ShowLinkageAccessPoint();
    // The operator's right to command doors (asked before a door, lock or siren command; the host tells
    // a refusal).
    bool CheckDoorControlRight();
    // The id of the previewed camera; false without one.
    bool PreviewCameraId(ID& idCamera) const;

    // Layout.
    void UpdateDisplayLayout(bool bLiveWindow, bool bPlaybackWindow);
    void GetDisplayRatios(int& nRatioWidth, int& nRatioHeight) const;
    static void FitRatio(int nRatioWidth, int nRatioHeight, int nWidth, int nHeight, int& nResultWidth,
                         int& nResultHeight);
    void UpdateOnScreenPtzArea();
    QRect GetVideoRectAboveToolBar() const;
    int ToolBarHeight() const;
    bool IsCursorInside() const;
    bool IsLiveCurrent() const;
    void ApplySelectionName(const char* szName);
    void ApplyFocusName(bool bFocused);
    void RegisterOverlayDraw();
    void UnregisterOverlayDraw();

    static void DrawOverlayCallback(long nPort, HDC hDc, void* pUser);

    int m_nDragGroup = 0;
    int m_nWindowIndex = -1;
    vantreldesk::ICamera* m_pInstantPlaybackCamera = nullptr;
    bool m_bCloseBtnVisible = true;
    bool m_bSelectedStyleEnabled = true;
    QPushButton* m_pCloseBtn = nullptr;
    CStreamPlayStateBar* m_pStateBar = nullptr;
    CLiveViewEventTip* m_pLiveViewEventTip = nullptr;
    QWidget* m_pCurrentDisplay = nullptr;
    QLabel* m_pLiveViewWindow = nullptr;
    VantrelPlayWindow::CInstantPlaybackDisplayWnd* m_pPlaybackWindow = nullptr; // only with action 13
    int m_nVideoWidth = 0;
    int m_nVideoHeight = 0;
    int m_nVideoX = 0;
    int m_nVideoY = 0;
    bool m_bSelected = false;
    int m_nDisplayRatio = 0;
    bool m_bPlaybackSupported = false;
    QPoint m_ptPress;
    QList<QObject*> m_lstAcceptedDragSources;
    int m_nRelaySeconds = 0; // stored negated: 30 seconds back is -30
    QDateTime m_dtPlaybackPosition;
    bool m_bDragEnabled = true;
    CLiveViewController* m_pLiveViewController = nullptr;
    CLiveViewMenuMgr* m_pLiveViewMenuMgr = nullptr;
    VantrelPlayWindow::CPlaybackMenuManager* m_pPlaybackMenuMgr = nullptr;
    VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider* m_pTimeSliderBar = nullptr;
    COnScreenPtzController* m_pOnScreenPtz = nullptr;
    CLiveViewControllerPlugin* m_pControllerPlugin = nullptr;
    CLiveViewPlaybackPlugin* m_pPlaybackPlugin = nullptr;
    CThermometricData* m_pThermometricData = nullptr;
    VantrelPlayWindow::CStreamKeyConfigWindow* m_pStreamKeyWindow = nullptr;
    bool m_bFishEyeSoftSnapshot = false;
    QMap<int, QPolygon> m_mapRealRects;
    bool m_bTemperatureDisplayShown = false;
    bool m_bWheelZoomActive = false;
    bool m_bPanoramicView = false;
    // A drag rotating the panoramic view: started by a press while the view is on, ended by the release.
    bool m_bPanoramicDragActive = false;
    QPoint m_ptPanoramicLast;
    QPoint m_ptPanoramicCurrent;
    CLiveManualThermometryData* m_pManualThermometryData = nullptr;
    bool m_bManualThermometryEnabled = false;
    bool m_bStateBarEnabled = true;
    int m_nFireInfoMode = 0;
    // The PTZ panel (set by SetPtzControlWnd only).
    QPointer<CPTZControlWnd> m_pPtzControlWnd;
    // The operator's right asked for the PTZ start that runs until its stop.
    enum class PtzGesture
    {
        None,
        Allowed,
        Refused,
    };
    PtzGesture m_enumPtzGesture = PtzGesture::None;
    // The panel's eagle-eye requests: the two 30 ms timers, the auto-scan speed and the kept rotation
    // (the four values that m_struEagleParam points to).
    QTimer* m_pTimerAutoScan = nullptr;
    QTimer* m_pTimerPtz = nullptr;
    int m_nEagleSpeed = 0;
    float m_arrEagleValues[tagTAVRIXSRTransformParam::kValueCount] = {};
    tagTAVRIXSRTransformParam m_struEagleParam;
};

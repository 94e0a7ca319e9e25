/*
 * Builds one pane that shows either a camera's live view or its instant playback, and wires
 * together the menus, tool bar, on-screen PTZ control and live-view controller it creates.
 * Requests such as starting a preview or a recording go down to the controller, and the signals of
 * the controller, menus and playback window come back to the pane's slots. m_pCurrentDisplay tells
 * which display widget is current. On-screen PTZ gestures pass a right check at the host before
 * they reach the PTZ panel given to SetPtzControlWnd. Teardown order matters, because the library
 * calls back on its own thread.
 */
#include "ui/StreamPlayWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <Livora/PreviewICamera.h>
#include <ViewBroker/IToolbarConfig.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IPTZState.h>

#include "controller/LiveView/LiveManualThermometryData.h"
#include "controller/LiveView/PreviewCycleWrapper.h"
#include "controller/LiveView/ThermometricData.h"
#include "controller/alarm/StreamPlayWindowAlarmListener.h"
#include "controller/playback/InstantPlaybackDisplayWnd.h"
#include "ui/LiveViewEventTip.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/StreamKeyConfigWindow.h"
#include "ui/StreamPlayStateBar.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"

namespace {

// Looks the host up at each call, so no code here keeps a pointer to it between calls.
CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// These object names double as selection states: ApplySelectionName sets one and polishes the
// frame again. A style sheet rule that names one of them stops matching if the string here
// changes.
const char* const kNotSelectedName = "m_pStreamPlayWindow_NotSelected";
const char* const kSelectedName = "m_pStreamPlayWindow_Selected";
const char* const kSelectedNoFocusName = "m_pStreamPlayWindow_SelectedAndNoFocused";

// Both rules name the pane's class and the button's object name, so other push buttons in the pane
// keep their look. The name must stay the same as the one the constructor gives the button.
const char* const kCloseButtonStyle =
    "CStreamPlayWindow QPushButton#m_pCloseBtn{ border-image:url(:/VantrelDesk/MainView/Images/MainView/CloseView.png); }"
    "CStreamPlayWindow QPushButton:hover#m_pCloseBtn{ border-image:url(:/VantrelDesk/MainView/Images/MainView/CloseViewHover.png); }";

using Menu = CLiveViewMenuMgr;
using Ptz = COnScreenPtzController;

// The stream-key prompt's gap to the pane's edges.
const int kStreamKeyMargin = 1;

// The host's camera operation right of PTZ control; the host reports a refusal to the operator itself.
const int kRightPtz = 2;
const int kShowRefusal = 1;

// The parameter and speed of a pane's PTZ request: none (the panel takes its slider's speed).
const int kNoPtzValue = -1;
// The tracking type of a manual-track gesture (ball linkage brings its own).
const int kManualTrackType = 0;
// The panel's ball-linkage status read before the context menu shows.
const int kLinkageStatusEnter = 0;
const int kLinkageStatusLeave = 1;

} // namespace

const char* const CStreamPlayWindow::kDragFromProperty = "CStreamPlayWindowDragFrom";

// Creation order matters here: the menu managers must exist before the playback window, time
// slider bar, on-screen PTZ control and controller that take them, and each object before the
// connections that name it. The two plugins are borrowed pointers, which UnbindPlugins clears.
CStreamPlayWindow::CStreamPlayWindow(const QList<int>& lstLiveViewActions, const QList<int>& lstPlaybackMenuIds,
                                     CLiveViewControllerPlugin* pControllerPlugin,
                                     CLiveViewPlaybackPlugin* pPlaybackPlugin, QWidget* pParent, int /*nUnused*/,
                                     int nFireInfoMode)
    : QFrame(pParent, Qt::WindowFlags())
    , m_pControllerPlugin(pControllerPlugin)
    , m_pPlaybackPlugin(pPlaybackPlugin)
    , m_nFireInfoMode(nFireInfoMode)
{
    setObjectName(kNotSelectedName);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Qt can queue a signal's arguments only if their types are registered, and it may look a type
    // up by its spelling in the signal's declaration. That is why the names are given explicitly,
    // the second one without its namespace.
    qRegisterMetaType<QMap<int, CLiveManualThermometryData::LiveManualStruct>>(
        "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
    qRegisterMetaType<std::vector<WKS_MANUAL_THERMOMETRY>>("vector<WKS_MANUAL_THERMOMETRY>");

    m_pStateBar = new CStreamPlayStateBar(1, this, 0);
    m_pStateBar->setObjectName("Windows_m_pStateBar");
    // The pane filters the events of this bar, both displays, the close button and the time slider
    // bar, so it sees them before they do. Mouse tracking adds the moves made with no button held
    // down.
    m_pStateBar->installEventFilter(this);
    m_pStateBar->setMouseTracking(true);
    m_pLiveViewEventTip = new CLiveViewEventTip(1, this);
    m_pLiveViewEventTip->setObjectName("m_pLiveViewEventTip");
    m_pStreamKeyWindow = new VantrelPlayWindow::CStreamKeyConfigWindow(kStreamKeyMargin, this, false);
    m_pStreamKeyWindow->hide();

    m_pLiveViewWindow = new QLabel(this);
    m_pLiveViewWindow->setObjectName("m_pLiveViewWindow");
    // Starting at (1, 1) leaves the frame's first pixel row and column uncovered, so its border
    // can still be seen there.
    m_pLiveViewWindow->move(1, 1);
    m_pLiveViewWindow->installEventFilter(this);
    m_pLiveViewWindow->setMouseTracking(true);
    // With the Ignored policy a layout disregards the label's size hint, so the size of a picture
    // can't push the pane's size.
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewWindow->raise();
    m_pLiveViewWindow->setUpdatesEnabled(true);
    // Live view is current from the start. IsPlaybackShown compares against this pointer, so it
    // has to be set before anything asks which display is on show.
    m_pCurrentDisplay = m_pLiveViewWindow;

    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName("m_pCloseBtn");
    m_pCloseBtn->setStyleSheet(kCloseButtonStyle);
    // Equal minimum and maximum sizes fix the button at 16 by 16; ShowCloseButton takes the state
    // bar's offset from that width.
    m_pCloseBtn->setMinimumSize(16, 16);
    m_pCloseBtn->setMaximumSize(16, 16);
    m_pCloseBtn->installEventFilter(this);
    m_pStateBar->SetRightOffset(0);
    m_pCloseBtn->hide();

    // Each stackUnder puts the video directly beneath the widget it names, so the last call on the
    // video decides and leaves it just under the tip. That alone doesn't keep it below the state
    // bar; the raise calls further down do.
    m_pLiveViewWindow->stackUnder(m_pCloseBtn);
    m_pLiveViewWindow->stackUnder(m_pStateBar);
    m_pLiveViewWindow->stackUnder(m_pLiveViewEventTip);
    m_pLiveViewEventTip->stackUnder(m_pStreamKeyWindow);

    // The playback item in the action list decides once whether the pane can play back. Without it
    // m_pPlaybackWindow stays null, which is why later code tests that pointer before using it.
    m_bPlaybackSupported = lstLiveViewActions.contains(Menu::ActionPlayback);
    m_pLiveViewMenuMgr = new CLiveViewMenuMgr(this);
    m_pLiveViewMenuMgr->SetFireInfoMode(m_nFireInfoMode);
    m_pLiveViewMenuMgr->CreateMenu(lstLiveViewActions);
    m_pLiveViewMenuMgr->SetFireInfoChecked(true);
    m_pPlaybackMenuMgr = new VantrelPlayWindow::CPlaybackMenuManager(this);
    m_pPlaybackMenuMgr->CreateMenu(lstPlaybackMenuIds);

    if (m_bPlaybackSupported) {
        m_pPlaybackWindow = new VantrelPlayWindow::CInstantPlaybackDisplayWnd(m_pPlaybackMenuMgr, this);
        m_pPlaybackWindow->move(1, 1);
        m_pPlaybackWindow->installEventFilter(this);
        m_pPlaybackWindow->setMouseTracking(true);
        m_pPlaybackWindow->hide();
        m_pPlaybackWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        m_pPlaybackWindow->stackUnder(m_pCloseBtn);
        m_pPlaybackWindow->stackUnder(m_pStateBar);
        m_pPlaybackWindow->stackUnder(m_pLiveViewEventTip);
        m_pPlaybackWindow->stackUnder(m_pStreamKeyWindow);
    }

    // Gives the final order from bottom to top: event tip, state bar, key prompt, close button. It
    // has to follow the creation of the playback window, which as a new child would otherwise
    // start above them.
    m_pLiveViewEventTip->raise();
    m_pStateBar->raise();
    m_pStreamKeyWindow->raise();
    m_pCloseBtn->raise();

    // The playback window is passed as it stands, so the bar gets null in a pane that can't play
    // back.
    m_pTimeSliderBar = new VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider(m_pLiveViewMenuMgr,
                                                                                  m_pPlaybackMenuMgr,
                                                                                  m_pPlaybackWindow, this);
    // Without a host configuration the bar keeps the layout it was created with. The configuration
    // goes in before the first mode call, so that call already works with the host's buttons.
    if (IToolbarConfig* pConfig = CLiveViewController::GetToolbarConfig()) {
        m_pTimeSliderBar->SetToolbarConfig(pConfig->GetToolbarStruct());
    }
    m_pTimeSliderBar->SetTimeSliderMode(0, false);
    connect(m_pTimeSliderBar, &VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight,
            this, &CStreamPlayWindow::OnChangedToolBarHeight);
    m_pTimeSliderBar->installEventFilter(this);
    m_pTimeSliderBar->setMouseTracking(true);
    m_pTimeSliderBar->hide();

    m_pOnScreenPtz = new COnScreenPtzController(this, m_pLiveViewMenuMgr);
    m_pOnScreenPtz->SetMode(Ptz::MODE_NONE, true);

    m_pLiveViewController = new CLiveViewController(this, m_pLiveViewWindow, m_pLiveViewMenuMgr, m_pControllerPlugin);

    // The panoramic view's turns asked by a PTZ panel: each tick turns once and starts the next.
    m_struEagleParam.pfValues = m_arrEagleValues;
    m_pTimerAutoScan = new QTimer(this);
    m_pTimerAutoScan->setObjectName(QStringLiteral("m_pTimerAutoScan"));
    m_pTimerAutoScan->setSingleShot(true);
    m_pTimerPtz = new QTimer(this);
    m_pTimerPtz->setObjectName(QStringLiteral("m_pTimerPtz"));
    m_pTimerPtz->setSingleShot(true);
    connect(m_pTimerAutoScan, &QTimer::timeout, this, &CStreamPlayWindow::OnTimerAutoScan);
    connect(m_pTimerPtz, &QTimer::timeout, this, &CStreamPlayWindow::OnTimerPTZControl);

    setMouseTracking(true);
    ApplySelectionName(kNotSelectedName);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt emit customContextMenuRequested in place of its own context menu handling;
    // OnShowMenu answers that signal.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);

    connect(this, &CStreamPlayWindow::SignalOpenManualTrack, m_pOnScreenPtz, &COnScreenPtzController::OnManualTrackChange);
    connect(this, &CStreamPlayWindow::customContextMenuRequested, this, &CStreamPlayWindow::OnShowMenu);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewActionTriggered);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewCheckActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewCheckActionTriggered);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionToggled, this,
            &CStreamPlayWindow::OnLiveViewActionToggled);
    connect(m_pPlaybackMenuMgr, &VantrelPlayWindow::CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CStreamPlayWindow::OnPlaybackMenu);
    qRegisterMetaType<QVector<Avcore::Sharp>>("QVector<Avcore::Sharp>");
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalDrawDigitalZoom, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CStreamPlayWindow::OnCloseBtnClicked);
    connect(m_pTimeSliderBar, &VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed, this,
            &CStreamPlayWindow::OnToolBarButtonPressed);
    // A queued slot runs later, from the event loop of the pane's thread, so a signal emitted on a
    // library thread doesn't touch widgets there. The state may have changed by the time it runs,
    // so a slot has to look at the current state again.
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateVoiceTalkState, this,
            &CStreamPlayWindow::OnUpdateVoiceTalkState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);
    // Connected signal to signal, so a listener outside needs to know just the pane and not its
    // controller.
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateCycleState, this,
            &CStreamPlayWindow::SignalUpdateSingalCycleState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalRecordFinishFileState, this,
            &CStreamPlayWindow::SignalRecordFinishFileState, Qt::QueuedConnection);
    // Queued delivery lets the on-screen controller finish its own mouse handling first. A PTZ
    // request may open the host's refusal box, which runs events and could otherwise re-enter that
    // handling.
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalOnScreenPtzCtrl, this, &CStreamPlayWindow::OnPtzControl,
            Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalEZoomCtrl, this, &CStreamPlayWindow::OnEZoomControl,
            Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::Signal3DPosition, this, &CStreamPlayWindow::On3DPositionControl,
            Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalRegionalExposurePosition, this,
            &CStreamPlayWindow::OnRegionalExposurePositionControl, Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalRegionalFocusPosition, this,
            &CStreamPlayWindow::OnRegionalFocusPositionControl, Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalManualTrack, this, &CStreamPlayWindow::OnManualTrackControl,
            Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalBallLinkage, this, &CStreamPlayWindow::OnBallLinkageControl,
            Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalRestoreMouseCursor, this,
            &CStreamPlayWindow::OnRestoreMouseCursor, Qt::QueuedConnection);

    // This object and the manual thermometry data get no parent, so Qt's child cleanup doesn't
    // cover them and the destructor deletes both.
    m_pThermometricData = new CThermometricData();
    connect(m_pThermometricData, &CThermometricData::SignalRealRect, this, &CStreamPlayWindow::OnRealRects);

    if (m_pPlaybackWindow) {
        using Wnd = VantrelPlayWindow::CInstantPlaybackDisplayWnd;
        // These connections use the default type, so a signal emitted in the pane's own thread
        // calls its slot at once. The stop in the destructor can therefore still reach these slots
        // while the pane is whole.
        connect(m_pPlaybackWindow, &Wnd::SignalPlaybackStarted, this, &CStreamPlayWindow::OnPlaybackStarted);
        connect(m_pPlaybackWindow, &Wnd::SignalPlaybackStopped, this, &CStreamPlayWindow::OnPlaybackStopped);
        connect(m_pPlaybackWindow, &Wnd::SignalStartPlaybackFailed, this, &CStreamPlayWindow::OnPlaybackFailed);
        connect(m_pPlaybackWindow, &Wnd::SignalSoundChanged, this, &CStreamPlayWindow::OnPlaybackSoundOpened);
        connect(m_pPlaybackWindow, &Wnd::SignalSoundValueChanged, this, &CStreamPlayWindow::OnPlaybackSoundValueChanged);
        connect(m_pPlaybackWindow, &Wnd::SignalRecordChanged, this, &CStreamPlayWindow::OnPlaybackRecord);
        connect(m_pPlaybackWindow, &Wnd::SignalPlaySpeedChanged, this, &CStreamPlayWindow::OnPlaybackSpeedChanged);
        connect(m_pPlaybackWindow, &Wnd::SignalScaleTypeChanged, this, &CStreamPlayWindow::OnPlaybackResolutionChanged);
    }

    connect(m_pLiveViewController, &CLiveViewController::SignalCloseShow, this, &CStreamPlayWindow::OnCloseShow);
    // One listener instance serves all panes, so each pane receives its updates. Qt drops the
    // connection when the pane is destroyed.
    connect(&VantrelPlayWindow::CStreamPlayWindowAlarmListener::Instance(),
            &VantrelPlayWindow::CStreamPlayWindowAlarmListener::SignalUpdateAlarmState, this,
            &CStreamPlayWindow::OnUpdateAlarmState);
    connect(m_pLiveViewController, &CLiveViewController::SignalCustomPlayWindowToolBarChanged, this,
            &CStreamPlayWindow::OnChangedCustomPlayWindowToolBar);

    m_pManualThermometryData = new CLiveManualThermometryData();
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalDoorActionTriggered, this,
            &CStreamPlayWindow::OnDoorActionTriggered);
    // A key the camera accepted opens its stream: the live view starts again with it.
    connect(m_pStreamKeyWindow, &VantrelPlayWindow::CStreamKeyConfigWindow::SignalStreamKeyCorrect, this,
            &CStreamPlayWindow::OnStreamKeyCorrect);
}

CStreamPlayWindow::~CStreamPlayWindow()
{
    // The playback window goes first, while the menus its controller and the tool bar hold and the pane's
    // slots that its signals reach are all still there. Its playback is stopped while the window is whole:
    // the stop's notifications reach the window's own slots.
    if (m_pPlaybackWindow) {
        m_pPlaybackWindow->StopInstantPlayback();
    }
    delete m_pPlaybackWindow;
    m_pPlaybackWindow = nullptr;
    // Methods such as IsPlaybackShown and IsCurrentSoundOpen compare this pointer, so it goes back
    // to the live label and doesn't keep the address of the deleted playback window.
    m_pCurrentDisplay = m_pLiveViewWindow;
    // The library calls the draw callback and the controller's observer on its own thread: both end here,
    // before any part of the pane goes, so no callback reaches a pane being destroyed.
    // The thermometry results reach the thermometric data on the library's worker: the data is let go by
    // the controller before it is deleted.
    m_pLiveViewController->RegisterDrawFun(nullptr, this);
    m_pLiveViewController->UnregisterThermometricData();
    delete m_pLiveViewController;
    // From here on methods that test the controller, such as IsPreviewing, answer no if a call
    // arrives during the rest of the teardown.
    m_pLiveViewController = nullptr;
    delete m_pManualThermometryData;
    m_pManualThermometryData = nullptr;
    delete m_pThermometricData;
    m_pThermometricData = nullptr;
}

// Brings the pane's settings back before the controller opens the stream: the fire information is
// checked again, and a box mode remembered by LeaveOnScreenMode is switched back on. Answers false
// without a controller or when the controller can't start.
bool CStreamPlayWindow::StartPreview(unsigned int uCameraID, int nStreamType)
{
    if (m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetFireInfoChecked(true);
    }
    if (m_pOnScreenPtz) {
        const int nLastMode = m_pOnScreenPtz->GetLastMode();
        // A remembered mode that isn't a box mode is not switched on here, so after a restart the
        // operator has to choose it again.
        if (COnScreenPtzController::IsBoxMode(nLastMode)) {
            m_pOnScreenPtz->SetMode(nLastMode, true);
        }
    }
    return m_pLiveViewController && m_pLiveViewController->StartPreview(uCameraID, nStreamType);
}

// Goes back to live view whatever the pane shows, then stops the preview. Unlike StopPreview it
// does this even while an instant-playback camera is set, and it has no steps of its own for the
// panoramic view or the temperature display.
void CStreamPlayWindow::StopPlay()
{
    ReturnToLiveView(true);
    m_pInstantPlaybackCamera = nullptr;
    LeaveOnScreenMode();
    if (m_pLiveViewController) {
        m_pLiveViewController->StopPreview();
    }
}

void CStreamPlayWindow::StopPreview()
{
    if (!m_pLiveViewController) {
        return;
    }
    // While an instant-playback camera is set, the return to live view is skipped. The pointer is
    // cleared either way, so with a camera set a first call leaves the display alone and a second
    // call returns to live view.
    if (!m_pInstantPlaybackCamera) {
        ReturnToLiveView(true);
    }
    m_pInstantPlaybackCamera = nullptr;
    LeaveOnScreenMode();
    if (m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetPanoramicViewActionState(false);
    }
    LeavePanoramicView();
    m_bPanoramicView = false;
    CloseTemperatureDisplay();
    m_bManualThermometryEnabled = false;
    if (m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetTemperatureDisplayActionState(false);
    }
    // Stopped last: up to this point GetPreviewCamera can still give the camera, which the steps
    // that leave a mode may need.
    m_pLiveViewController->StopPreview();
}

// Switches the active on-screen mode off and remembers it for the next StartPreview. Ball linkage
// is left alone, because SyncBallLinkageState sets it from the panel's status. With no mode active
// the remembered one isn't overwritten, so two stops in a row keep the mode found by the first.
void CStreamPlayWindow::LeaveOnScreenMode()
{
    if (!m_pOnScreenPtz) {
        return;
    }
    const int nMode = m_pOnScreenPtz->GetMode();
    if (nMode != Ptz::MODE_NONE && nMode != Ptz::MODE_BALL_LINKAGE) {
        m_pOnScreenPtz->SetLastMode(nMode);
        m_pOnScreenPtz->SetMode(nMode, false);
    }
}

bool CStreamPlayWindow::IsInstantPlaybacking() const
{
    return m_pPlaybackWindow && m_pPlaybackWindow->IsInstantPlaybacking();
}

bool CStreamPlayWindow::IsPreviewing() const
{
    return m_pLiveViewController && m_pLiveViewController->GetPreview()->IsPreview();
}

// Null unless a preview is running, so callers can test the result without asking IsPreviewing
// first. That check also covers a missing controller, which makes the access below it valid.
vantreldesk::ICamera* CStreamPlayWindow::GetPreviewCamera() const
{
    if (!IsPreviewing()) {
        return nullptr;
    }
    return m_pLiveViewController->GetPreview()->GetPreviewCamera();
}

// Just keeps the flag and lays nothing out, unlike SetDisplayRatioMode, which updates the display
// at once.
void CStreamPlayWindow::SetStateBarEnabled(bool bEnabled)
{
    m_bStateBarEnabled = bEnabled;
}

void CStreamPlayWindow::UnbindPlugins()
{
    m_pControllerPlugin = nullptr;
    m_pPlaybackPlugin = nullptr;
    // The controller holds the same plugin; its stop notification may still
    // be queued when the client deletes the plugin right after this call.
    if (m_pLiveViewController) {
        m_pLiveViewController->UnbindPlugin();
    }
}

void CStreamPlayWindow::SetDisplayRatioMode(int nRatio)
{
    m_nDisplayRatio = nRatio;
    UpdateDisplayLayout(true, false);
}

// Built from four stored numbers and not from a widget's geometry, so it is as recent as the code
// that last set them.
QRect CStreamPlayWindow::GetVideoRect() const
{
    return QRect(m_nVideoX, m_nVideoY, m_nVideoWidth, m_nVideoHeight);
}

// The answer follows the display on show: while playback is current, an open live sound doesn't
// count.
bool CStreamPlayWindow::IsCurrentSoundOpen() const
{
    if (m_pPlaybackWindow && m_pCurrentDisplay == m_pPlaybackWindow) {
        return m_pPlaybackWindow->IsOpenSound();
    }
    return IsPreviewSoundOpen();
}

bool CStreamPlayWindow::IsPreviewSoundOpen() const
{
    return m_pLiveViewController && m_pLiveViewController->GetPreview()->IsOpenSound();
}

void CStreamPlayWindow::SetSoundStateLabel(bool bOpen)
{
    if (bOpen) {
        m_pStateBar->AddState(CStreamPlayStateBar::StateVoice);
    } else {
        m_pStateBar->RemoveState(CStreamPlayStateBar::StateVoice);
    }
}

// A request to show is granted only while m_bCloseBtnVisible allows it. The state bar gives way
// first, so the two don't overlap: its right offset is 16 with the button shown and 0 with it
// hidden.
void CStreamPlayWindow::ShowCloseButton(bool bShow)
{
    if (bShow && m_bCloseBtnVisible) {
        m_pStateBar->SetRightOffset(m_pCloseBtn->width());
        m_pCloseBtn->show();
    } else {
        m_pStateBar->SetRightOffset(0);
        m_pCloseBtn->hide();
    }
}

std::string CStreamPlayWindow::GetTalkSession() const
{
    return m_pLiveViewController ? m_pLiveViewController->GetTalkSession() : std::string();
}

void CStreamPlayWindow::SetAcceptedDragSources(const QList<QObject*>& lstSources)
{
    if (m_lstAcceptedDragSources != lstSources) {
        m_lstAcceptedDragSources = lstSources;
    }
}

// A type the listener doesn't support is dropped on start and on stop alike, so it leaves no state
// on the bar.
void CStreamPlayWindow::UpdateAlarmIndicator(vantreldesk::Alarm::AlarmType enumAlarmType, bool bStart,
                                             const QString& strAlarmName)
{
    if (!VantrelPlayWindow::CStreamPlayWindowAlarmListener::Instance().IsSupportAlarmType(enumAlarmType)) {
        return;
    }
    if (bStart) {
        m_pStateBar->AddAlarmState(enumAlarmType, strAlarmName);
    } else {
        m_pStateBar->RemoveAlarmState(enumAlarmType);
    }
}

// Playback on show is ended whichever camera is removed; the id matters to the controller alone.
void CStreamPlayWindow::RemoveCamera(unsigned int uCameraID)
{
    if (IsPlaybackShown()) {
        StopInstantPlayback();
    }
    if (m_pLiveViewController) {
        m_pLiveViewController->RemoveCamera(uCameraID);
    }
}

// Tells which display is current, not whether playback is running; IsInstantPlaybacking asks the
// playback window for that.
bool CStreamPlayWindow::IsPlaybackShown() const
{
    return m_pCurrentDisplay != m_pLiveViewWindow;
}

// Like the recording, sound and snapshot calls that follow, this is passed on to the controller.
// With no controller those that return a value answer false and the others do nothing.
bool CStreamPlayWindow::IsRecording() const
{
    return m_pLiveViewController && m_pLiveViewController->IsRecording();
}

void CStreamPlayWindow::StartRecord()
{
    if (m_pLiveViewController) {
        m_pLiveViewController->StartRecording();
    }
}

void CStreamPlayWindow::StopRecord()
{
    if (m_pLiveViewController) {
        m_pLiveViewController->StopRecording();
    }
}

void CStreamPlayWindow::OpenSound()
{
    if (m_pLiveViewController) {
        m_pLiveViewController->OpenSound();
    }
}

bool CStreamPlayWindow::PrintSnapshot()
{
    return m_pLiveViewController && m_pLiveViewController->PrintSnapshot();
}

bool CStreamPlayWindow::SnapshotPreviewCamera()
{
    return m_pLiveViewController && m_pLiveViewController->SnapshotPreviewCamera();
}

void CStreamPlayWindow::EmailSnapshot()
{
    if (m_pLiveViewController) {
        m_pLiveViewController->EmailSnapshot();
    }
}

bool CStreamPlayWindow::CustomSnapshot()
{
    return m_pLiveViewController && m_pLiveViewController->CustomSnapshot();
}

bool CStreamPlayWindow::StartCycle(const std::vector<uint>& vecCameraIds, int nStreamType, int nCycleSeconds)
{
    return m_pLiveViewController && m_pLiveViewController->StartCycle(vecCameraIds, nStreamType, nCycleSeconds);
}

// Finds the cycle among the controller's child objects and gives kNoCamera when there is none.
// Otherwise it returns the first usable id in queue order: a queue of a null entry, a camera with
// the id kNoCamera and camera 7 gives 7.
uint CStreamPlayWindow::GetFirstCycleCamera() const
{
    const auto* pCycle =
        m_pLiveViewController ? m_pLiveViewController->findChild<VantrelPlayWindow::CPreviewCycleWrapper*>() : nullptr;
    if (!pCycle) {
        return CLiveViewController::kNoCamera;
    }
    for (vantreldesk::ICamera* pCamera : pCycle->GetICameraQue()) {
        if (pCamera && static_cast<ID>(pCamera->GetCameraID()) != CLiveViewController::kNoCamera) {
            return static_cast<uint>(pCamera->GetCameraID());
        }
    }
    return CLiveViewController::kNoCamera;
}

bool CStreamPlayWindow::ToggleDeviceVoiceTalk()
{
    return m_pLiveViewController && m_pLiveViewController->ToggleVoiceTalk(true);
}

// A previewed zero channel implies a running preview, and so a controller; the order of the two
// operands is what makes the second one valid.
bool CStreamPlayWindow::IsZeroChannelZoomAvailable() const
{
    return IsZeroChannelPreviewed() && m_pLiveViewController->IsZeroChannelZoomAvailable();
}

// Not the opposite of IsZeroChannelZoomAvailable: both answer false when the previewed camera
// isn't a zero channel or nothing is previewed.
bool CStreamPlayWindow::IsZeroChannelZoomOff() const
{
    return IsZeroChannelPreviewed() && m_pLiveViewController->IsZeroChannelZoomOff();
}

bool CStreamPlayWindow::IsZeroChannelPreviewed() const
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    return pCamera && Host()->IsZeroChannel(pCamera);
}

void CStreamPlayWindow::SetLiveViewUpdatesEnabled(bool bEnabled)
{
    m_pLiveViewWindow->setUpdatesEnabled(bEnabled);
}

void CStreamPlayWindow::ClearAllBuffer()
{
    if (m_pLiveViewController) {
        m_pLiveViewController->ClearAllBuffer();
    }
}

// The same action object goes to both menus, so its text and state agree in live view and
// playback.
void CStreamPlayWindow::SetAdditionalAction(QAction* pAction)
{
    m_pLiveViewMenuMgr->SetAdditionalAction(pAction);
    m_pPlaybackMenuMgr->SetExtraAction(pAction);
}

void CStreamPlayWindow::SetPlaybackActionText(const QString& strText)
{
    m_pLiveViewMenuMgr->SetPlaybackActionText(strText);
}

void CStreamPlayWindow::LockTimeSliderMode()
{
    m_pTimeSliderBar->LockTimeSliderMode();
}

// Reads the host's layout afresh, for use after it has changed; without a configuration the
// current buttons stay.
void CStreamPlayWindow::ApplyToolbarConfig()
{
    if (IToolbarConfig* pConfig = CLiveViewController::GetToolbarConfig()) {
        m_pTimeSliderBar->SetToolbarConfig(pConfig->GetToolbarStruct());
    }
}

// The text is handed over even during playback, but the tip is opened only when live view is
// current and the text isn't empty.
void CStreamPlayWindow::SetEventTipText(const QString& strText)
{
    m_pLiveViewEventTip->SetTipText(strText);
    if (IsLiveCurrent() && !strText.isEmpty()) {
        m_pLiveViewEventTip->show();
    }
}

void CStreamPlayWindow::DrawOnScreenOverlay(HDC hDc)
{
    m_pOnScreenPtz->DrawOverlay(hDc);
}

// Style 0 is not selected, 1 is selected and 2 is selected without focus. Any other value keeps
// the present name and just polishes again. With the selected style disabled, every value gives
// the not-selected look.
void CStreamPlayWindow::SetSelectedStyle(int nStyle)
{
    if (!m_bSelectedStyleEnabled || nStyle == 0) {
        ApplySelectionName(kNotSelectedName);
    } else if (nStyle == 1) {
        ApplySelectionName(kSelectedName);
    } else if (nStyle == 2) {
        ApplySelectionName(kSelectedNoFocusName);
    } else {
        ApplySelectionName(nullptr);
    }
}

// Listeners hear of the selection before the focus moves. The look is then taken from hasFocus,
// because setFocus may not succeed at once, for example in an inactive window, and the pane then
// gets the look without focus. Selecting a pane that is already selected emits the signal again.
void CStreamPlayWindow::SetSelected(bool bSelected)
{
    m_bSelected = bSelected;
    if (!bSelected) {
        ApplySelectionName(kNotSelectedName);
        return;
    }
    emit SignalPlayWindowSelected();
    setFocus();
    ApplyFocusName(hasFocus());
}

// Meant for a selected pane: with the style enabled, either value gives a selected look.
void CStreamPlayWindow::ApplyFocusName(bool bFocused)
{
    if (!m_bSelectedStyleEnabled) {
        ApplySelectionName(kNotSelectedName);
    } else {
        ApplySelectionName(bFocused ? kSelectedName : kSelectedNoFocusName);
    }
}

void CStreamPlayWindow::ApplySelectionName(const char* szName)
{
    if (szName) {
        setObjectName(szName);
    }
    // Qt doesn't apply style sheet rules again just because an object name changed; without
    // unpolish and polish the frame would keep its old look.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

// The signal goes out last, so its listeners find the preview already stopped and the pane
// selected.
void CStreamPlayWindow::OnCloseBtnClicked()
{
    StopPreview();
    SetSelected(true);
    emit SignalPlayClosedByBtn();
}

// The tool bar reports the press before the button handles it, so the pane is already selected
// when the button's action runs.
void CStreamPlayWindow::OnToolBarButtonPressed()
{
    SetSelected(true);
}

void CStreamPlayWindow::OnRestoreMouseCursor()
{
    setCursor(Qt::ArrowCursor);
}

void CStreamPlayWindow::OnEZoomControl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer)
{
    if (m_pLiveViewController) {
        m_pLiveViewController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer);
    }
}

// A PTZ request of the on-screen controller. Each start asks the operator's right once and is
// remembered until its stop: a window-PTZ press moving from cell to cell asks no more, and a stop goes
// out only after an allowed start (a refused one sends nothing, the host told the operator).
// Auto scan (the middle cell) has no stop: it asks each time and starts or stops by the camera's scan
// state.
void CStreamPlayWindow::OnPtzControl(CPTZControlWnd::PtzControlType enumCommand, bool bStop,
                                     bool bNeedJudge3DPTZAbility)
{
    if (enumCommand == CPTZControlWnd::PTZ_AUTO_SCAN) {
        // The right is checked before the panel is tested, because the host's refusal box may run
        // events and the panel can disappear meanwhile.
        if (CheckPtzRight() && m_pPtzControlWnd) {
            vantreldesk::ICamera* pCamera = GetPreviewCamera();
            vantreldesk::IPTZState* pState = pCamera ? pCamera->GetPTZState() : nullptr;
            const bool bRunning = pState && pState->GetAutoScanState();
            // The running state is passed as the stop flag, so the same click toggles: a scanning
            // camera is stopped, while one that is idle or has no PTZ state is started.
            m_pPtzControlWnd->PtzControl(enumCommand, bRunning, kNoPtzValue, kNoPtzValue, false,
                                         m_pLiveViewController->GetTalkSession());
        }
        return;
    }
    if (bStop) {
        // The outcome is read before it is reset. A stop after a refusal therefore sends nothing,
        // yet it still ends the gesture, and the next press asks for the right again.
        const bool bStarted = m_enumPtzGesture == PtzGesture::Allowed;
        m_enumPtzGesture = PtzGesture::None;
        if (bStarted && m_pPtzControlWnd && GetPreviewCamera()) {
            m_pPtzControlWnd->PtzControl(enumCommand, true, kNoPtzValue, kNoPtzValue, bNeedJudge3DPTZAbility,
                                         m_pLiveViewController->GetTalkSession());
        }
        return;
    }
    // A press on one cell asks once and gives, say, Allowed; moving to the next cell finds that
    // value and goes straight to sending. After a refusal the value stays Refused, so moving on
    // opens no second box.
    if (m_enumPtzGesture == PtzGesture::None) {
        m_enumPtzGesture = CheckPtzRight() ? PtzGesture::Allowed : PtzGesture::Refused;
    }
    // Panel and camera are tested at each request, since either can go while the gesture lasts or
    // while the refusal box is open.
    if (m_enumPtzGesture == PtzGesture::Allowed && m_pPtzControlWnd && GetPreviewCamera()) {
        m_pPtzControlWnd->PtzControl(enumCommand, false, kNoPtzValue, kNoPtzValue, bNeedJudge3DPTZAbility,
                                     m_pLiveViewController->GetTalkSession());
    }
}

// This and the other area gestures below ask for the right once per gesture and remember nothing
// between them. Without a panel or the right, the gesture is dropped.
void CStreamPlayWindow::On3DPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (CPTZControlWnd* pPanel = PtzPanelWithRight()) {
        pPanel->SelZoomIn(iXStart, iYStart, iXEnd, iYEnd);
    }
}

void CStreamPlayWindow::OnRegionalExposurePositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (CPTZControlWnd* pPanel = PtzPanelWithRight()) {
        pPanel->RegionalExposure(iXStart, iYStart, iXEnd, iYEnd);
    }
}

void CStreamPlayWindow::OnRegionalFocusPositionControl(int iXStart, int iYStart, int iXEnd, int iYEnd)
{
    if (CPTZControlWnd* pPanel = PtzPanelWithRight()) {
        pPanel->RegionalFocus(iXStart, iYStart, iXEnd, iYEnd);
    }
}

void CStreamPlayWindow::OnManualTrackControl(float fStartX, float fStartY, float fEndX, float fEndY)
{
    if (CPTZControlWnd* pPanel = PtzPanelWithRight()) {
        pPanel->ManualTrack(fStartX, fStartY, fEndX, fEndY, kManualTrackType);
    }
}

void CStreamPlayWindow::OnBallLinkageControl(float fStartX, float fStartY, float fEndX, float fEndY, int iType)
{
    if (CPTZControlWnd* pPanel = PtzPanelWithRight()) {
        pPanel->ManualTrack(fStartX, fStartY, fEndX, fEndY, iType);
    }
}

// Answers false when there is no panel, when the right is refused and when the panel itself fails.
// The right is asked at each call, stops included.
bool CStreamPlayWindow::Control3DPosition(tagKB3DPTZCONTROL* pControl, bool bStop)
{
    CPTZControlWnd* pPanel = PtzPanelWithRight();
    return pPanel && pPanel->Control3DPTZ(pControl, bStop);
}

CPTZControlWnd* CStreamPlayWindow::PtzPanelWithRight()
{
    // The panel is tested first, so the operator isn't shown a refusal when there is nothing to
    // control anyway.
    if (!m_pPtzControlWnd || !CheckPtzRight()) {
        return nullptr;
    }
    // The host's refusal box may have run events: the panel may have gone meanwhile.
    return m_pPtzControlWnd;
}

void CStreamPlayWindow::SetPtzControlWnd(CPTZControlWnd* pWnd)
{
    // Null keeps the present panel, and passing the same one again changes nothing, which avoids
    // connecting its signals twice.
    if (!pWnd || !m_pOnScreenPtz || pWnd == m_pPtzControlWnd) {
        return;
    }
    if (m_pPtzControlWnd) {
        // Without this the former panel's turn requests would still reach the pane alongside those
        // of the new one.
        disconnect(m_pPtzControlWnd, nullptr, this, nullptr);
    }
    m_pPtzControlWnd = pWnd;
    // A gesture begun on the former panel doesn't carry over: its stop finds None and sends
    // nothing, and the next start asks for the right again.
    m_enumPtzGesture = PtzGesture::None;
    m_pOnScreenPtz->SetControlWnd(pWnd);
    connect(pWnd, &CPTZControlWnd::SignalEagleControl, this, &CStreamPlayWindow::OnEagleControl);
    connect(pWnd, &CPTZControlWnd::SignalEagleControlStop, this, &CStreamPlayWindow::OnEagleControlStop);
    connect(pWnd, &CPTZControlWnd::SignalEagleAutoScanClicked, this, &CStreamPlayWindow::OnEagleEagleAutoScan);
}

// Takes the linkage status from the panel into both the menu item and the on-screen mode, so the
// two agree. Status 0 enters linkage, 1 leaves it, and any other value leaves both as they are.
void CStreamPlayWindow::SyncBallLinkageState()
{
    if (!m_pPtzControlWnd || !m_pOnScreenPtz) {
        return;
    }
    switch (m_pPtzControlWnd->GetLinkageStatus()) {
    case kLinkageStatusEnter:
        m_pLiveViewMenuMgr->SetBallLinkageActionState(true);
        m_pOnScreenPtz->SetMode(Ptz::MODE_BALL_LINKAGE, true);
        break;
    case kLinkageStatusLeave:
        m_pLiveViewMenuMgr->SetBallLinkageActionState(false);
        m_pOnScreenPtz->SetMode(Ptz::MODE_NONE, false);
        break;
    default:
        break;
    }
}

// While playback is current or nothing is previewed, the answer is false without asking the host,
// so no refusal box appears.
bool CStreamPlayWindow::CheckPtzRight()
{
    vantreldesk::ICamera* pCamera = IsLiveCurrent() ? GetPreviewCamera() : nullptr;
    if (!pCamera) {
        return false;
    }
    return Host()->CheckCameraOperRight(kRightPtz, static_cast<unsigned int>(pCamera->GetCameraID()),
                                        VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()), this,
                                        kShowRefusal);
}

void CStreamPlayWindow::OnCloseShow()
{
    m_bTemperatureDisplayShown = false;
}

// Static because the library takes a plain function pointer. The pane comes back as pUser and is
// used on the library's thread, so the callback has to be unregistered before the pane or its
// on-screen controller goes.
void CStreamPlayWindow::DrawOverlayCallback(long /*nPort*/, HDC hDc, void* pUser)
{
    static_cast<CStreamPlayWindow*>(pUser)->m_pOnScreenPtz->DrawOverlay(hDc);
}

void CStreamPlayWindow::RegisterOverlayDraw()
{
    m_pLiveViewController->RegisterDrawFun(&CStreamPlayWindow::DrawOverlayCallback, this);
}

// Registering a null function ends the drawing, as the destructor does before it deletes the
// controller.
void CStreamPlayWindow::UnregisterOverlayDraw()
{
    m_pLiveViewController->RegisterDrawFun(nullptr, this);
}

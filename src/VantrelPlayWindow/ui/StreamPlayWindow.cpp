#include "ui/StreamPlayWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <Livora/PreviewICamera.h>
#include <ViewBroker/IToolbarConfig.h>
#include <vantreldesk/ICamera.h>

#include "controller/alarm/StreamPlayWindowAlarmListener.h"
#include "ui/LiveViewEventTip.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/StreamPlayStateBar.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"

namespace {

CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

const char* const kNotSelectedName = "m_pStreamPlayWindow_NotSelected";
const char* const kSelectedName = "m_pStreamPlayWindow_Selected";
const char* const kSelectedNoFocusName = "m_pStreamPlayWindow_SelectedAndNoFocused";

const char* const kCloseButtonStyle =
    "CStreamPlayWindow QPushButton#m_pCloseBtn{ border-image:url(:/VantrelDesk/MainView/Images/MainView/CloseView.png); }"
    "CStreamPlayWindow QPushButton:hover#m_pCloseBtn{ border-image:url(:/VantrelDesk/MainView/Images/MainView/CloseViewHover.png); }";

using Menu = CLiveViewMenuMgr;
using Ptz = COnScreenPtzController;

// The host's camera operation right of PTZ control; the host reports a refusal to the operator itself.
const int kRightPtz = 2;
const int kShowRefusal = 1;

} // namespace

const char* const CStreamPlayWindow::kDragFromProperty = "CStreamPlayWindowDragFrom";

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

    m_pStateBar = new CStreamPlayStateBar(1, this, 0);
    m_pStateBar->setObjectName("Windows_m_pStateBar");
    m_pStateBar->installEventFilter(this);
    m_pStateBar->setMouseTracking(true);
    m_pLiveViewEventTip = new CLiveViewEventTip(1, this);
    m_pLiveViewEventTip->setObjectName("m_pLiveViewEventTip");

    m_pLiveViewWindow = new QLabel(this);
    m_pLiveViewWindow->setObjectName("m_pLiveViewWindow");
    m_pLiveViewWindow->move(1, 1);
    m_pLiveViewWindow->installEventFilter(this);
    m_pLiveViewWindow->setMouseTracking(true);
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewWindow->raise();
    m_pLiveViewWindow->setUpdatesEnabled(true);
    m_pCurrentDisplay = m_pLiveViewWindow;

    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName("m_pCloseBtn");
    m_pCloseBtn->setStyleSheet(kCloseButtonStyle);
    m_pCloseBtn->setMinimumSize(16, 16);
    m_pCloseBtn->setMaximumSize(16, 16);
    m_pCloseBtn->installEventFilter(this);
    m_pStateBar->SetRightOffset(0);
    m_pCloseBtn->hide();

    m_pLiveViewWindow->stackUnder(m_pCloseBtn);
    m_pLiveViewWindow->stackUnder(m_pStateBar);
    m_pLiveViewWindow->stackUnder(m_pLiveViewEventTip);

    m_bPlaybackSupported = lstLiveViewActions.contains(Menu::ActionPlayback);
    m_pLiveViewMenuMgr = new CLiveViewMenuMgr(this);
    m_pLiveViewMenuMgr->SetFireInfoMode(m_nFireInfoMode);
    m_pLiveViewMenuMgr->CreateMenu(lstLiveViewActions);
    m_pLiveViewMenuMgr->SetFireInfoChecked(true);
    m_pPlaybackMenuMgr = new VantrelPlayWindow::CPlaybackMenuManager(this);
    m_pPlaybackMenuMgr->CreateMenu(lstPlaybackMenuIds);

    m_pLiveViewEventTip->raise();
    m_pStateBar->raise();
    m_pCloseBtn->raise();

    m_pTimeSliderBar = new VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider(m_pLiveViewMenuMgr,
                                                                                  m_pPlaybackMenuMgr,
                                                                                  m_pPlaybackWindow, this);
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

    setMouseTracking(true);
    ApplySelectionName(kNotSelectedName);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);

    connect(this, &CStreamPlayWindow::SignalOpenManualTrack, m_pOnScreenPtz, &COnScreenPtzController::OnManualTrackChange);
    connect(this, &CStreamPlayWindow::customContextMenuRequested, this, &CStreamPlayWindow::OnShowMenu);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewActionTriggered);
    connect(m_pPlaybackMenuMgr, &VantrelPlayWindow::CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CStreamPlayWindow::OnPlaybackMenu);
    qRegisterMetaType<QVector<Avcore::Sharp>>("QVector<Avcore::Sharp>");
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalDrawDigitalZoom, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CStreamPlayWindow::OnCloseBtnClicked);
    connect(m_pTimeSliderBar, &VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed, this,
            &CStreamPlayWindow::OnToolBarButtonPressed);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateVoiceTalkState, this,
            &CStreamPlayWindow::OnUpdateVoiceTalkState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateCycleState, this,
            &CStreamPlayWindow::SignalUpdateSingalCycleState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalRecordFinishFileState, this,
            &CStreamPlayWindow::SignalRecordFinishFileState, Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalOnScreenPtzCtrl, this, &CStreamPlayWindow::OnPtzControl,
            Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalEZoomCtrl, this, &CStreamPlayWindow::OnEZoomControl,
            Qt::QueuedConnection);
    connect(m_pOnScreenPtz, &COnScreenPtzController::SignalRestoreMouseCursor, this,
            &CStreamPlayWindow::OnRestoreMouseCursor, Qt::QueuedConnection);

    connect(m_pLiveViewController, &CLiveViewController::SignalCloseShow, this, &CStreamPlayWindow::OnCloseShow);
    connect(&VantrelPlayWindow::CStreamPlayWindowAlarmListener::Instance(),
            &VantrelPlayWindow::CStreamPlayWindowAlarmListener::SignalUpdateAlarmState, this,
            &CStreamPlayWindow::OnUpdateAlarmState);
    connect(m_pLiveViewController, &CLiveViewController::SignalCustomPlayWindowToolBarChanged, this,
            &CStreamPlayWindow::OnChangedCustomPlayWindowToolBar);
}

CStreamPlayWindow::~CStreamPlayWindow()
{
    // The library calls the draw callback and the controller's observer on its own thread: both end here,
    // before any part of the pane goes, so no callback reaches a pane being destroyed.
    m_pLiveViewController->RegisterDrawFun(nullptr, this);
    delete m_pLiveViewController;
    m_pLiveViewController = nullptr;
}

bool CStreamPlayWindow::StartPreview(unsigned int uCameraID, int nStreamType)
{
    if (m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetFireInfoChecked(true);
    }
    if (m_pOnScreenPtz) {
        const int nLastMode = m_pOnScreenPtz->GetLastMode();
        if (COnScreenPtzController::IsBoxMode(nLastMode)) {
            m_pOnScreenPtz->SetMode(nLastMode, true);
        }
    }
    return m_pLiveViewController && m_pLiveViewController->StartPreview(uCameraID, nStreamType);
}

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
    if (!m_pInstantPlaybackCamera) {
        ReturnToLiveView(true);
    }
    m_pInstantPlaybackCamera = nullptr;
    LeaveOnScreenMode();
    if (m_pLiveViewMenuMgr) {
        m_pLiveViewMenuMgr->SetTemperatureDisplayActionState(false);
    }
    m_pLiveViewController->StopPreview();
}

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
    // Only a pane with a playback window plays back.
    return false;
}

bool CStreamPlayWindow::IsPreviewing() const
{
    return m_pLiveViewController && m_pLiveViewController->GetPreview()->IsPreview();
}

vantreldesk::ICamera* CStreamPlayWindow::GetPreviewCamera() const
{
    if (!IsPreviewing()) {
        return nullptr;
    }
    return m_pLiveViewController->GetPreview()->GetPreviewCamera();
}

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

QRect CStreamPlayWindow::GetVideoRect() const
{
    return QRect(m_nVideoX, m_nVideoY, m_nVideoWidth, m_nVideoHeight);
}

bool CStreamPlayWindow::IsCurrentSoundOpen() const
{
    return IsPreviewSoundOpen();
}

bool CStreamPlayWindow::IsPreviewSoundOpen() const
{
    return m_pLiveViewController && m_pLiveViewController->GetPreview()->IsOpenSound();
}

void CStreamPlayWindow::CloseSound()
{
    if (IsPreviewSoundOpen()) {
        m_pLiveViewController->GetPreview()->CloseSound();
    }
}

void CStreamPlayWindow::SetSoundStateLabel(bool bOpen)
{
    if (bOpen) {
        m_pStateBar->AddState(CStreamPlayStateBar::StateVoice);
    } else {
        m_pStateBar->RemoveState(CStreamPlayStateBar::StateVoice);
    }
}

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

void CStreamPlayWindow::RemoveCamera(unsigned int uCameraID)
{
    if (m_pLiveViewController) {
        m_pLiveViewController->RemoveCamera(uCameraID);
    }
}

bool CStreamPlayWindow::IsPlaybackShown() const
{
    return m_pCurrentDisplay != m_pLiveViewWindow;
}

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

void CStreamPlayWindow::ApplyToolbarConfig()
{
    if (IToolbarConfig* pConfig = CLiveViewController::GetToolbarConfig()) {
        m_pTimeSliderBar->SetToolbarConfig(pConfig->GetToolbarStruct());
    }
}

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
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CStreamPlayWindow::OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType,
                                                  int iRelayTime, uint /*iVoiceChannel*/)
{
    if (!m_pLiveViewMenuMgr || enumActionType == Menu::ActionNone || !m_pLiveViewMenuMgr->GetAction(enumActionType)) {
        return;
    }
    switch (enumActionType) {
    case Menu::ActionStopPreview:
        StopPreview();
        emit SignalPlayClosedByBtn();
        break;
    case Menu::ActionWindowPTZ:
        ToggleOnScreenMode(Ptz::MODE_WINDOW_PTZ);
        break;
    case Menu::ActionEZoom:
        ToggleOnScreenMode(Ptz::MODE_DIGITAL_ZOOM);
        break;
    case Menu::ActionBallLinkage:
        ToggleOnScreenMode(Ptz::MODE_BALL_LINKAGE);
        break;
    case Menu::ActionPlayback:
        m_nRelaySeconds = -iRelayTime;
        RunInstantPlayback();
        break;
    default:
        break;
    }
}

void CStreamPlayWindow::ToggleOnScreenMode(int nMode)
{
    m_pOnScreenPtz->SetMode(nMode, m_pOnScreenPtz->GetMode() != nMode);
}

void CStreamPlayWindow::OnCloseBtnClicked()
{
    StopPreview();
    SetSelected(true);
    emit SignalPlayClosedByBtn();
}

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

void CStreamPlayWindow::OnPtzControl(CPTZControlWnd::PtzControlType /*enumCommand*/, bool /*bStop*/,
                                     bool /*bNeedJudge3DPTZAbility*/)
{
    // No PTZ panel is given to a pane: a request only asks the host for the operator's PTZ right, and a
    // denied right is reported by the host.
    CheckPtzRight();
}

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

void CStreamPlayWindow::DrawOverlayCallback(long /*nPort*/, HDC hDc, void* pUser)
{
    static_cast<CStreamPlayWindow*>(pUser)->m_pOnScreenPtz->DrawOverlay(hDc);
}

void CStreamPlayWindow::RegisterOverlayDraw()
{
    m_pLiveViewController->RegisterDrawFun(&CStreamPlayWindow::DrawOverlayCallback, this);
}

void CStreamPlayWindow::UnregisterOverlayDraw()
{
    m_pLiveViewController->RegisterDrawFun(nullptr, this);
}

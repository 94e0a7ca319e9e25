// CStreamPlayWindow: instant playback, the span it plays and the switch
// between the live window and the playback display window.
//
// The playback display window comes with the playback windows; until then a
// pane holds none (m_pPlaybackWindow stays null), so the calls on it are not
// made here and a start of instant playback reports false.
#include "ui/StreamPlayWindow.h"

#include <QCursor>
#include <QLabel>

#include <DevLinkSDK/DevLinkSDK.h>
#include <Livora/PreviewICamera.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "ui/LiveViewEventTip.h"
#include "ui/LiveViewPlaybackPlugin.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/PlaybackMenuId.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/StreamPlayStateBar.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"

namespace {

CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

using State = CStreamPlayStateBar::State;

// The host's camera right of live view; a refusal is shown by the host.
const int kRightLiveView = 1;
const int kShowRefusal = 1;
// The stream type a pane asks for.
const int kDefaultStreamType = 100;
// The device clock is read for the whole device.
const WKL_LONG kAllChannels = -1;
// Instant playback without a playback plugin looks back one day.
const int kDaysBack = 1;

QString CameraName(vantreldesk::ICamera* pCamera)
{
    return pCamera ? VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()) : QString();
}

// Plugin and window times are 32-bit seconds (the high half is not used).
QDateTime FromTime(time_t tmTime)
{
    return QDateTime::fromTime_t(static_cast<uint>(tmTime));
}

} // namespace

bool CStreamPlayWindow::IsInstantPlaybackCamera(vantreldesk::ICamera* pCamera)
{
    return pCamera && !Host()->IsZeroChannel(pCamera) &&
           pCamera->GetTranscoderID() == vantreldesk::ICamera::kNoTranscoder;
}

void CStreamPlayWindow::StartInstantPlayback(vantreldesk::ICamera* pCamera, int iRelaySeconds)
{
    if (!IsInstantPlaybackCamera(pCamera)) {
        return;
    }
    m_pInstantPlaybackCamera = pCamera;
    m_nRelaySeconds = -iRelaySeconds;
    RunInstantPlayback();
}

bool CStreamPlayWindow::RunInstantPlayback()
{
    if (!m_pLiveViewController) {
        return false;
    }
    QDateTime dtBegin;
    QDateTime dtEnd;
    QDateTime dtPlay;
    if (m_pPlaybackPlugin) {
        const QDateTime dtStart = FromTime(m_pPlaybackPlugin->GetStartTime());
        dtEnd = FromTime(m_pPlaybackPlugin->GetEndTime());
        dtPlay = FromTime(m_pPlaybackPlugin->GetPlayTime());
        const QDateTime dtRelayed = dtPlay.addSecs(m_nRelaySeconds);
        dtBegin = dtRelayed < dtStart ? dtRelayed : dtStart;
    } else {
        // The device's clock when it can be read, else the local time.
        dtEnd = QDateTime::currentDateTime();
        if (IsPreviewing()) {
            ReadDeviceClock(dtEnd);
        }
        dtBegin = dtEnd.addDays(-kDaysBack);
        dtPlay = dtEnd;
    }
    vantreldesk::ICamera* pCamera = IsPreviewing() ? GetPreviewCamera() : m_pInstantPlaybackCamera;
    if (!pCamera) {
        return false;
    }
    return StartPlaybackWindow(pCamera, dtBegin, dtEnd, dtPlay.addSecs(m_nRelaySeconds));
}

void CStreamPlayWindow::RestartInstantPlayback()
{
    RunInstantPlayback();
}

void CStreamPlayWindow::StartInstantPlaybackAt(vantreldesk::ICamera* pCamera, int iRelaySeconds,
                                               const QDateTime& dtPosition)
{
    if (!IsInstantPlaybackCamera(pCamera)) {
        return;
    }
    m_pInstantPlaybackCamera = pCamera;
    m_nRelaySeconds = -iRelaySeconds;
    m_dtPlaybackPosition = dtPosition;
    RunInstantPlaybackAt();
}

bool CStreamPlayWindow::RunInstantPlaybackAt()
{
    if (!m_pLiveViewController) {
        return false;
    }
    vantreldesk::ICamera* pCamera = IsPreviewing() ? GetPreviewCamera() : m_pInstantPlaybackCamera;
    if (!pCamera) {
        return false;
    }
    const QDateTime dtBegin = m_dtPlaybackPosition.addSecs(m_nRelaySeconds);
    return StartPlaybackWindow(pCamera, dtBegin, m_dtPlaybackPosition, dtBegin);
}

void CStreamPlayWindow::RestartInstantPlaybackAt()
{
    RunInstantPlaybackAt();
}

bool CStreamPlayWindow::StartPlaybackWindow(vantreldesk::ICamera* pCamera, const QDateTime& dtBegin,
                                            const QDateTime& dtEnd, const QDateTime& dtPlay)
{
    // The display window searches the camera's recordings from begin to end
    // and plays from dtPlay, the times passed as 32-bit seconds (toTime_t);
    // on its success the slider takes the span's dates (SetTimeRange). A
    // pane holds no display window until the playback windows exist, so
    // nothing starts.
    if (!m_pPlaybackWindow || !pCamera || !dtBegin.isValid() || !dtEnd.isValid() || !dtPlay.isValid()) {
        return false;
    }
    return false;
}

bool CStreamPlayWindow::ReadDeviceClock(QDateTime& dtClock) const
{
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!pCamera) {
        return false;
    }
    // dtClock is changed only when the device answers.
    WKL_TIME struClock = {};
    WKL_DWORD dwReturned = 0;
    if (!WKL_GetDVRConfig(pCamera->GetLoginID(), WKL_GET_TIMECFG, kAllChannels, &struClock, sizeof(struClock),
                          &dwReturned)) {
        return false;
    }
    dtClock.setDate(QDate(static_cast<int>(struClock.dwYear), static_cast<int>(struClock.dwMonth),
                          static_cast<int>(struClock.dwDay)));
    dtClock.setTime(QTime(static_cast<int>(struClock.dwHour), static_cast<int>(struClock.dwMinute),
                          static_cast<int>(struClock.dwSecond), 0));
    return true;
}

void CStreamPlayWindow::ReturnToLiveView(bool /*bStopPlayback*/)
{
    // A pane that played back without a live view shows the kept camera live again.
    if (!IsPreviewing() && m_pInstantPlaybackCamera) {
        vantreldesk::ICamera* pCamera = m_pInstantPlaybackCamera;
        if (Host()->CheckCameraOperRight(kRightLiveView, static_cast<unsigned int>(pCamera->GetCameraID()),
                                         CameraName(pCamera), this, kShowRefusal)) {
            StartPreview(static_cast<unsigned int>(pCamera->GetCameraID()), kDefaultStreamType);
        }
    }

    if (m_pLiveViewController) {
        m_pLiveViewController->GetPreview()->Display(true);
    }
    if (!m_pLiveViewEventTip->GetTipText().isEmpty()) {
        m_pLiveViewEventTip->show();
    }
    m_pLiveViewWindow->show();
    m_pCurrentDisplay = m_pLiveViewWindow;

    m_pTimeSliderBar->SetTimeSliderMode(0, false);

    SetRecordState(GetPreviewCamera());
    m_pStateBar->RemoveState(State::StatePlayback);

    QCursor cursor = this->cursor();
    m_pOnScreenPtz->UpdateCursor(m_pLiveViewWindow->mapFromGlobal(QCursor::pos()), cursor);
    setCursor(cursor);

    emit SignalPlayTypeChanged(false);

    if (IsCurrentSoundOpen()) {
        m_pStateBar->AddState(State::StateVoice);
    } else {
        m_pStateBar->RemoveState(State::StateVoice);
    }
}

void CStreamPlayWindow::OnPlaybackStarted()
{
    if (m_pLiveViewController) {
        m_pLiveViewController->GetPreview()->Display(false);
    }
    if (!m_pLiveViewEventTip->GetTipText().isEmpty()) {
        m_pLiveViewEventTip->hide();
    }
    // The playback window becomes the current display, its speed shown in
    // the state bar, once the pane has one.
    m_pStateBar->RemoveState(State::StateScheduleRecord);
    m_pStateBar->RemoveState(State::StateVoice);
    m_pStateBar->AddState(State::StatePlayback);
    setCursor(Qt::ArrowCursor);
    emit SignalPlayTypeChanged(true);
}

void CStreamPlayWindow::OnPlaybackStopped()
{
}

void CStreamPlayWindow::OnPlaybackFailed()
{
    ReturnToLiveView(true);
}

void CStreamPlayWindow::OnPlaybackSoundOpened(bool bOpened)
{
    if (bOpened) {
        m_pStateBar->AddState(State::StateVoice);
    } else {
        m_pStateBar->RemoveState(State::StateVoice);
    }
    emit SignalUpdatePlaybackSoundState();
}

void CStreamPlayWindow::OnPlaybackSoundValueChanged(uint /*uValue*/)
{
    emit SignalUpdatePlaybackSoundState();
}

void CStreamPlayWindow::OnPlaybackRecord(bool /*bRecord*/)
{
    SetRecordState(IsPreviewing() ? GetPreviewCamera() : nullptr);
}

void CStreamPlayWindow::OnPlaybackSpeedChanged(int /*iSpeed*/)
{
    // The speed shown is the playback window's own, read while it is the
    // current display; the live window's state bar keeps its label.
}

void CStreamPlayWindow::OnPlaybackMenu(VantrelPlayWindow::PlaybackMenuParam struPlaybackMenuParam)
{
    // The playback window receives the same request and carries out every other item.
    if (!m_pPlaybackMenuMgr || !m_pPlaybackMenuMgr->GetAction(struPlaybackMenuParam.uMenuId)) {
        return;
    }
    if (struPlaybackMenuParam.uMenuId == VantrelPlayWindow::PlaybackMenuPreview) {
        ReturnToLiveView(true);
    }
}

void CStreamPlayWindow::OnPlaybackResolutionChanged()
{
    UpdateDisplayLayout(false, true);
}

/*
 * Stacks a time slider on a tool bar and ties both to the instant-playback controller of the
 * pane's display window. A finished file search fills the slider with segments and switches to
 * mode 1, position updates move the slider, and a click on it sends a time back to the controller.
 * SetTimeSliderMode is where the mode, the slider's visibility, the button set and the reported
 * height change together. Without a display window neither widget is made, so the methods that use
 * them check for null first.
 */
#include "ui/StreamPlayStateBarSupportTimeSlider.h"

#include <QMouseEvent>
#include <QVBoxLayout>

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>

#include <Replix/PlaybackFile.h>

#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/InstantPlaybackDisplayWnd.h"
#include "controller/playback/ParsePlaybackFile.h"
#include "ui/StreamPlayToolBar.h"

namespace VantrelPlayWindow {

namespace {

// The heights belong together: 26 for the tool bar plus 24 for the slider make 50. A change of
// TOOL_BAR_HEIGHT has to be carried into the first two.
constexpr int SHOWN_WITH_SLIDER = 50;
constexpr int SHOWN_WITHOUT_SLIDER = 26;
constexpr int HIDDEN_WITH_SLIDER = 24;
constexpr int HIDDEN_WITHOUT_SLIDER = 0;

} // namespace

CStreamPlayStateBarSupportTimeSlider::CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* pLiveViewMenuMgr,
                                                                           CPlaybackMenuManager* pPlaybackMenuMgr,
                                                                           CInstantPlaybackDisplayWnd* pDisplayWnd,
                                                                           QWidget* parent)
    : QFrame(parent)
{
    // Returning here leaves the slider, tool bar and controller pointers null for the life of the
    // strip.
    if (!pDisplayWnd) {
        return;
    }
    // The cast gives null when the controller is of another type; BindController accepts that, and
    // the strip then works without playback data.
    auto* pController = qobject_cast<CInstantPlaybackController*>(pDisplayWnd->GetController());
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pTimeSlider = new VantrelGUIToolkit::CMultiTimeSlider(this);
    m_pTimeSlider->SetShowSimplifyMode(true);
    m_pTimeSlider->SetSpanType(PLAYBACK_SPAN_TYPE);
    m_pTimeSlider->setFixedHeight(m_pTimeSlider->GetHintHeight());
    m_pTimeSlider->CloseSynTime();
    m_pLayout->addWidget(m_pTimeSlider);
    m_pToolBar = new CStreamPlayToolBar(pLiveViewMenuMgr, pPlaybackMenuMgr, this);
    m_pToolBar->setFixedHeight(TOOL_BAR_HEIGHT);
    m_pLayout->addWidget(m_pToolBar);
    // Bound only after both widgets exist, since the handlers it connects fill the slider and
    // switch the tool bar.
    BindController(pController);
    connect(m_pTimeSlider, &VantrelGUIToolkit::CMultiTimeSlider::SignalMouseClick, this,
            &CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked);
    connect(m_pToolBar, &CStreamPlayToolBar::SignalToolButtonPressed, this,
            &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
    m_pTimeSlider->installEventFilter(this);
}

CStreamPlayStateBarSupportTimeSlider::~CStreamPlayStateBarSupportTimeSlider() = default;

// The host's setting is asked for on every call and not cached, so a change of it takes effect the
// next time a height is worked out or reported.
int CStreamPlayStateBarSupportTimeSlider::HeightFor(bool bSlider)
{
    if (VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->IsShowPlayWindowToolbar()) {
        return bSlider ? SHOWN_WITH_SLIDER : SHOWN_WITHOUT_SLIDER;
    }
    return bSlider ? HIDDEN_WITH_SLIDER : HIDDEN_WITHOUT_SLIDER;
}

void CStreamPlayStateBarSupportTimeSlider::SetTimeSliderMode(const int& iMode, bool bSupportReversePlay)
{
    // While locked, the call leaves everything as it is and reports no height either.
    if (m_bModeLocked) {
        return;
    }
    m_iTimeSliderMode = iMode;
    if (m_pTimeSlider) {
        m_pTimeSlider->setVisible(iMode == 1);
    }
    if (m_pToolBar) {
        m_pToolBar->SetToolBarMode(iMode, bSupportReversePlay);
    }
    // The slider is shown in mode 1 only.
    emit SignalChangedToolBarHeight(HeightFor(iMode == 1));
}

int CStreamPlayStateBarSupportTimeSlider::GetToolBarHeight() const
{
    // For modes 0 and 1 this test agrees with the one in SetTimeSliderMode, so a pane that asks
    // gets the same height as one that listens to the signal.
    return HeightFor(m_iTimeSliderMode > 0);
}

bool CStreamPlayStateBarSupportTimeSlider::IsMouseEnterExtend() const
{
    return m_pToolBar && m_pToolBar->IsMouseEnterExtend();
}

// Freezes the mode as it is now, and nothing in this class lifts the lock, so the wanted mode has
// to be set before this call.
void CStreamPlayStateBarSupportTimeSlider::LockTimeSliderMode()
{
    m_bModeLocked = true;
}

void CStreamPlayStateBarSupportTimeSlider::SetTimeRange(const QDate& dateBegin, const QDate& dateEnd)
{
    if (!m_pTimeSlider) {
        return;
    }
    m_pTimeSlider->Reset();
    m_pTimeSlider->SetDateRange(dateBegin, dateEnd);
}

void CStreamPlayStateBarSupportTimeSlider::BindController(CInstantPlaybackController* pController)
{
    m_pController = pController;
    if (!m_pController) {
        return;
    }
    // Each connection names this strip as its receiver, so Qt drops it when either side is
    // destroyed.
    connect(m_pController, &CInstantPlaybackController::SignalUpdateOSDTime, this,
            &CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider);
    connect(m_pController, &CInstantPlaybackController::SignalPlaybackStopped, this,
            &CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack);
    connect(m_pController, &CInstantPlaybackController::SignalSearchFileSucc, this,
            &CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile);
    // The controller belongs to the display window and may go first.
    connect(m_pController, &QObject::destroyed, this, [this] { m_pController = nullptr; });
}

QList<VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam>
CStreamPlayStateBarSupportTimeSlider::SegmentsOf(const std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    QList<VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam> lstSegments;
    lstSegments.reserve(static_cast<int>(vecFiles.size()));
    for (const Replix::CPlaybackFile* pFile : vecFiles) {
        VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam segment;
        // A null file still yields a segment, which keeps the result as long as the input: three
        // files with a null in the middle give three segments. ParseTimeSegment is called for the
        // null too and must be able to take it.
        if (pFile) {
            segment.begin = QDateTime::fromTime_t(static_cast<uint>(pFile->GetFileBegTime()));
            segment.end = QDateTime::fromTime_t(static_cast<uint>(pFile->GetFileEndTime()));
        }
        CParsePlaybackFile::ParseTimeSegment(pFile, segment);
        lstSegments.append(segment);
    }
    return lstSegments;
}

void CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile()
{
    if (!m_pController || !m_pTimeSlider) {
        return;
    }
    std::vector<Replix::CPlaybackFile*> vecFiles;
    m_pController->GetFiles(vecFiles);
    // Cleared first so that a repeated search replaces the old segments instead of adding to them.
    m_pTimeSlider->ClearTime(0);
    m_pTimeSlider->AddTime(SegmentsOf(vecFiles), 0);
    // Comes last so that the slider is shown with its segments already loaded. If the mode is
    // locked, the segments are loaded but the mode stays.
    SetTimeSliderMode(1, m_pController->IsSupportReversePlay());
}

void CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider(time_t tmPlay)
{
    if (!m_pTimeSlider) {
        return;
    }
    m_pTimeSlider->SetPlayTime(0, static_cast<uint>(tmPlay), false);
    // Only the first position of a playback also sets the span and the current time; later ones
    // just move the play time. OnStopPlayBack sets the flag again for the next playback.
    if (m_bFirstUpdate) {
        m_bFirstUpdate = false;
        m_pTimeSlider->SetSpanType(PLAYBACK_SPAN_TYPE);
        m_pTimeSlider->SetCurrentTime(QDateTime::fromTime_t(static_cast<uint>(tmPlay)));
    }
}

// The click only asks the controller to move; the slider gets its new play time from the
// controller's next position update.
void CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked(time_t tmClicked)
{
    if (m_pController) {
        m_pController->SetPlaybackTime(tmClicked);
    }
}

void CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack()
{
    m_bFirstUpdate = true;
    // A stop does not leave mode 1: the slider and the playback buttons stay until someone calls
    // SetTimeSliderMode(0). In mode 0 the live layout is applied again and its height reported
    // again.
    if (m_iTimeSliderMode == 0) {
        SetTimeSliderMode(0, false);
    }
}

// Buttons that a new configuration adds are created at once but take their place in the bar only
// with the next SetTimeSliderMode.
void CStreamPlayStateBarSupportTimeSlider::SetToolbarConfig(const ToolbarStruct& struConfig)
{
    if (m_pToolBar) {
        m_pToolBar->SetToolbarConfig(struConfig);
    }
}

void CStreamPlayStateBarSupportTimeSlider::SetDoorActionButtonsVisible(bool bVisible)
{
    if (m_pToolBar) {
        m_pToolBar->SetDoorActionButtonsVisible(bVisible);
    }
}

void CStreamPlayStateBarSupportTimeSlider::SetDoorLockButtonsVisible(bool bUnlock, bool bCloseLock,
                                                                     bool bRemainOpen, bool bRemainClosed)
{
    if (m_pToolBar) {
        m_pToolBar->SetDoorLockButtonsVisible(bUnlock, bCloseLock, bRemainOpen, bRemainClosed);
    }
}

void CStreamPlayStateBarSupportTimeSlider::SetLockButtonsVisible(bool bVisible)
{
    if (m_pToolBar) {
        m_pToolBar->SetLockButtonsVisible(bVisible);
    }
}

void CStreamPlayStateBarSupportTimeSlider::SetUnlockDoorButtonVisible(bool bVisible)
{
    if (m_pToolBar) {
        m_pToolBar->SetUnlockDoorButtonVisible(bVisible);
    }
}

// Acts on the record button of the current mode, live or playback, so call it after the mode has
// been set.
void CStreamPlayStateBarSupportTimeSlider::SetRecordButtonVisible(bool bVisible)
{
    if (m_pToolBar) {
        m_pToolBar->SetRecordButtonVisible(bVisible);
    }
}

bool CStreamPlayStateBarSupportTimeSlider::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A press on the slider also reaches the strip's own press handling
    // (the pane watches the strip); the slider still gets the event.
    if (pWatched == m_pTimeSlider && m_pTimeSlider && pEvent->type() == QEvent::MouseButtonPress) {
        QFrame::mousePressEvent(static_cast<QMouseEvent*>(pEvent));
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

} // namespace VantrelPlayWindow

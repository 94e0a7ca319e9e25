#include "ui/StreamPlayStateBarSupportTimeSlider.h"

#include <QVBoxLayout>

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>

#include "ui/StreamPlayToolBar.h"

namespace VantrelPlayWindow {

namespace {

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
    if (!pDisplayWnd) {
        return;
    }
    // The playback controller of the display window and the time slider
    // above the tool bar come with instant playback.
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pToolBar = new CStreamPlayToolBar(pLiveViewMenuMgr, pPlaybackMenuMgr, this);
    m_pToolBar->setFixedHeight(TOOL_BAR_HEIGHT);
    m_pLayout->addWidget(m_pToolBar);
    connect(m_pToolBar, &CStreamPlayToolBar::SignalToolButtonPressed, this,
            &CStreamPlayStateBarSupportTimeSlider::SignalToolButtonPressed);
}

CStreamPlayStateBarSupportTimeSlider::~CStreamPlayStateBarSupportTimeSlider() = default;

int CStreamPlayStateBarSupportTimeSlider::HeightFor(bool bSlider)
{
    if (VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->IsShowPlayWindowToolbar()) {
        return bSlider ? SHOWN_WITH_SLIDER : SHOWN_WITHOUT_SLIDER;
    }
    return bSlider ? HIDDEN_WITH_SLIDER : HIDDEN_WITHOUT_SLIDER;
}

void CStreamPlayStateBarSupportTimeSlider::SetTimeSliderMode(const int& iMode, bool bSupportReversePlay)
{
    if (m_bModeLocked) {
        return;
    }
    m_iTimeSliderMode = iMode;
    if (m_pToolBar) {
        m_pToolBar->SetToolBarMode(iMode, bSupportReversePlay);
    }
    // The slider is shown in mode 1 only.
    emit SignalChangedToolBarHeight(HeightFor(iMode == 1));
}

int CStreamPlayStateBarSupportTimeSlider::GetToolBarHeight() const
{
    return HeightFor(m_iTimeSliderMode > 0);
}

bool CStreamPlayStateBarSupportTimeSlider::IsMouseEnterExtend() const
{
    return m_pToolBar && m_pToolBar->IsMouseEnterExtend();
}

void CStreamPlayStateBarSupportTimeSlider::LockTimeSliderMode()
{
    m_bModeLocked = true;
}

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

void CStreamPlayStateBarSupportTimeSlider::SetRecordButtonVisible(bool bVisible)
{
    if (m_pToolBar) {
        m_pToolBar->SetRecordButtonVisible(bVisible);
    }
}

bool CStreamPlayStateBarSupportTimeSlider::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The strip watches its time slider, which comes with instant playback.
    return QFrame::eventFilter(pWatched, pEvent);
}

} // namespace VantrelPlayWindow

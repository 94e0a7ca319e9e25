// CStreamPlayWindow: layout, mouse, wheel, focus, drag and drop.
#include "ui/StreamPlayWindow.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <VantrelGUIToolkit/Wait.h>
#include <Livora/PreviewICamera.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveManualThermometryData.h"
#include "controller/LiveView/ThermometricData.h"
#include "controller/playback/InstantPlaybackDisplayWnd.h"
#include "ui/LiveViewEventTip.h"
#include "ui/PTZ/OnScreenPtzController.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/StreamKeyConfigWindow.h"
#include "ui/StreamPlayStateBar.h"
#include "ui/StreamPlayStateBarSupportTimeSlider.h"

namespace {

// Fits the live and playback windows into the pane and sends mouse, wheel and drag input to
// whichever function is active. A resize places the tool bar first, then the video, then the area
// in which on-screen PTZ may act. A press decides whether a gesture belongs to an on-screen mode,
// to turning the panoramic view or to dragging the pane; the move and the release follow that
// choice through m_ptPress and the panoramic drag flag. A PTZ panel turns the same panoramic view
// through two timers that repeat a step until they are stopped.
CPublicClientController* Host()
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

const int kRatioFourThree = 1;
const int kRatioSixteenNine = 2;
// The one ratio that depends on the running picture, so the layout has to be redone when the
// picture's size changes.
const int kRatioPicture = 3;

using Menu = CLiveViewMenuMgr;
using Ptz = COnScreenPtzController;

// A wheel step of optical zoom: start, wait, stop, wait.
const int kWheelStepWaitMs = 100;

// The least the pane keeps free above its tool bar.
const int kToolBarSpare = 20;

// The panoramic view's drag: across the whole video area it turns by these
// multiples of pi.
const float kPi = 3.1415926f;
const float kDragTurnsX = 8.0f;
const float kDragTurnsY = 4.0f;

const char* const kDragPixmap = ":/VantrelDesk/Tree/Images/Public/Control/Tree/Camera.png";

// The modes that draw over the picture between press and release. The press registers the drawing
// and the release removes it by this same list, so a mode added here is covered at both ends.
bool IsDrawCallbackMode(int nMode)
{
    return nMode == Ptz::MODE_DIGITAL_ZOOM || nMode == Ptz::MODE_3D_POSITION || nMode == Ptz::MODE_REGIONAL_EXPOSURE ||
           nMode == Ptz::MODE_REGIONAL_FOCUS;
}

} // namespace

// Keeps a border of one pixel around the video and centres it in the rest. A pane of 802 by 602 at
// 16:9 has 800 by 600 inside, so the video becomes 800 by 450 and is placed at (1, 76).
void CStreamPlayWindow::UpdateDisplayLayout(bool bLiveWindow, bool bPlaybackWindow)
{
    // A pane narrower than its border gives 0, not a negative size.
    const int nWidth = std::max(0, width() - 2);
    const int nHeight = std::max(0, height() - 2);
    int nRatioWidth = -1;
    int nRatioHeight = -1;
    GetDisplayRatios(nRatioWidth, nRatioHeight);
    if (bLiveWindow && m_pLiveViewWindow) {
        // The live size and position go into members because the PTZ area and the panoramic drag
        // work with them later; the playback window below gets by with locals.
        FitRatio(nRatioWidth, nRatioHeight, nWidth, nHeight, m_nVideoWidth, m_nVideoHeight);
        m_nVideoX = (nWidth - m_nVideoWidth) / 2 + 1;
        m_nVideoY = (nHeight - m_nVideoHeight) / 2 + 1;
        m_pLiveViewWindow->resize(m_nVideoWidth, m_nVideoHeight);
        m_pLiveViewWindow->move(m_nVideoX, m_nVideoY);
        // On-screen PTZ and the thermometry overlays get the new size in the same pass as the
        // window, so that their coordinates keep matching it.
        m_pOnScreenPtz->SetPictureSize(m_nVideoWidth, m_nVideoHeight);
        UpdateOnScreenPtzArea();
        // The thermometry overlays work in the video area's pixels.
        if (m_pThermometricData) {
            m_pThermometricData->SetWindowSize(m_nVideoWidth, m_nVideoHeight);
        }
        if (m_pManualThermometryData) {
            m_pManualThermometryData->SetWindowSize(m_nVideoWidth, m_nVideoHeight);
        }
    }
    if (bPlaybackWindow && m_pPlaybackWindow) {
        int nPlaybackWidth = 0;
        int nPlaybackHeight = 0;
        FitRatio(nRatioWidth, nRatioHeight, nWidth, nHeight, nPlaybackWidth, nPlaybackHeight);
        m_pPlaybackWindow->resize(nPlaybackWidth, nPlaybackHeight);
        m_pPlaybackWindow->move((nWidth - nPlaybackWidth) / 2 + 1, (nHeight - nPlaybackHeight) / 2 + 1);
    }
}

// One ratio for both windows: the fixed ones, or the picture size of the
// window that is the current display; -1 (fill the pane) otherwise.
void CStreamPlayWindow::GetDisplayRatios(int& nRatioWidth, int& nRatioHeight) const
{
    // Preset to "fill the pane"; this also stays in force when the picture's size is wanted but
    // not yet known.
    nRatioWidth = -1;
    nRatioHeight = -1;
    switch (m_nDisplayRatio) {
    case kRatioFourThree:
        nRatioWidth = 4;
        nRatioHeight = 3;
        break;
    case kRatioSixteenNine:
        nRatioWidth = 16;
        nRatioHeight = 9;
        break;
    case kRatioPicture: {
        int nPictureWidth = 0;
        int nPictureHeight = 0;
        bool bKnown = false;
        if (IsLiveCurrent()) {
            bKnown = m_pLiveViewController &&
                     m_pLiveViewController->GetPreview()->GetPictureSize(nPictureWidth, nPictureHeight);
        } else if (m_pPlaybackWindow) {
            bKnown = m_pPlaybackWindow->GetPictureSize(nPictureWidth, nPictureHeight);
        }
        if (bKnown) {
            nRatioWidth = nPictureWidth;
            nRatioHeight = nPictureHeight;
        }
        break;
    }
    default:
        break;
    }
}

// Finds the largest area of the given ratio that fits, by comparing the width with the one the
// full height would need. For 4:3 in 800 by 450 that is 4 * 450 / 3 = 600, less than 800, so the
// result is 600 by 450. The products come before the divisions because 16 / 9 in whole numbers
// would be 1.
void CStreamPlayWindow::FitRatio(int nRatioWidth, int nRatioHeight, int nWidth, int nHeight, int& nResultWidth,
                                 int& nResultHeight)
{
    // Covers the -1 of an unknown ratio and also keeps a zero out of the divisions below.
    if (nRatioWidth <= 0 || nRatioHeight <= 0) {
        nResultWidth = nWidth;
        nResultHeight = nHeight;
    } else if (nWidth <= nRatioWidth * nHeight / nRatioHeight) {
        nResultWidth = nWidth;
        nResultHeight = nWidth * nRatioHeight / nRatioWidth;
    } else {
        nResultWidth = nRatioWidth * nHeight / nRatioHeight;
        nResultHeight = nHeight;
    }
}

// Gives 0 only when the host has the tool bar switched off. A bar that is merely hidden at the
// moment still counts with its full height, so the PTZ area does not jump as the bar comes and
// goes.
int CStreamPlayWindow::ToolBarHeight() const
{
    if (!Host()->IsShowPlayWindowToolbar()) {
        return 0;
    }
    return m_pTimeSliderBar->GetToolBarHeight();
}

void CStreamPlayWindow::UpdateOnScreenPtzArea()
{
    if (!m_pOnScreenPtz || !m_pLiveViewWindow) {
        return;
    }
    // In the live window's own coordinates.
    m_pOnScreenPtz->SetVideoRect(QRect(0, 0, m_nVideoWidth, m_nVideoHeight));
    // The active part leaves out the strip under the tool bar, whereas the video rectangle above
    // covers the whole picture.
    m_pOnScreenPtz->SetActiveRect(GetVideoRectAboveToolBar());
}

// The video is centred, so its lower half is compared with the room between the pane's middle and
// the bar. Pane 600, video 598, bar 40: 260 is less than 299, so the height becomes 300 + 299 - 40
// = 559. With a video of 450 the bar does not reach it and the height stays 450.
QRect CStreamPlayWindow::GetVideoRectAboveToolBar() const
{
    const int nToolBarHeight = ToolBarHeight();
    int nHeight = m_nVideoHeight;
    if (height() / 2 - nToolBarHeight < m_nVideoHeight / 2) {
        nHeight = height() / 2 + m_nVideoHeight / 2 - nToolBarHeight;
    }
    return QRect(0, 0, m_nVideoWidth, nHeight);
}

void CStreamPlayWindow::resizeEvent(QResizeEvent* pEvent)
{
    m_pCloseBtn->move(width() - m_pCloseBtn->width() - 1, 1);
    m_pStateBar->UpdatePosition();
    m_pLiveViewEventTip->UpdateTipGeometry();
    // The height is the same as before, but the bar hangs from the bottom edge, which has just
    // moved.
    OnChangedToolBarHeight(m_pTimeSliderBar->GetToolBarHeight());
    UpdateDisplayLayout(true, true);
    if (m_pStreamKeyWindow) {
        m_pStreamKeyWindow->FitToParent();
    }
    QFrame::resizeEvent(pEvent);
}

// Also serves to place the bar anew at an unchanged height, as the resize and the pointer's entry
// do.
void CStreamPlayWindow::OnChangedToolBarHeight(int iChangedHeight)
{
    // The outer limit has to be the 0: a pane 15 high would allow -5 and gets 0. A pane 100 high
    // that is asked for 150 gets 80, with the top of the bar at 19.
    const int nHeight = std::max(0, std::min(iChangedHeight, height() - kToolBarSpare));
    m_pTimeSliderBar->setGeometry(1, height() - nHeight - 1, std::max(0, width() - 2), nHeight);
    // The bar appears only if the pointer is over the pane; otherwise resizing a wall of panes
    // would bring up the bars of all of them.
    if ((IsPreviewing() || IsInstantPlaybacking()) && IsCursorInside()) {
        ShowToolBar();
        ShowCloseButton(true);
    }
}

void CStreamPlayWindow::OnChangedCustomPlayWindowToolBar(ToolbarStruct struToolbar)
{
    m_pTimeSliderBar->SetToolbarConfig(struToolbar);
    // The mode is set again after the new configuration, 1 for playback and 0 for live, so that
    // the bar suits what the pane is showing.
    m_pTimeSliderBar->SetTimeSliderMode(IsPlaybackShown() ? 1 : 0, false);
}

bool CStreamPlayWindow::event(QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Enter:
        if (IsPreviewing() || IsPlaybackShown()) {
            // The host's setting governs the tool bar only; the close button appears either way.
            if (Host()->IsShowPlayWindowToolbar()) {
                ShowToolBar();
                OnChangedToolBarHeight(m_pTimeSliderBar->GetToolBarHeight());
            }
            ShowCloseButton(true);
        }
        break;
    case QEvent::Leave:
        // While the pointer is in the bar's extended part, leaving the pane does not count, or the
        // bar would vanish under the pointer.
        if (!m_pTimeSliderBar->IsMouseEnterExtend()) {
            m_pTimeSliderBar->hide();
            ShowCloseButton(false);
        }
        break;
    default:
        break;
    }
    // Passed on in every case, because the base class hands mouse, paint and other events to their
    // handlers from here.
    return QFrame::event(pEvent);
}

bool CStreamPlayWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pTimeSliderBar || pWatched == m_pStateBar || pWatched == m_pCloseBtn) {
        if (pEvent->type() == QEvent::Enter) {
            // Tells on-screen PTZ that the pointer is over a control and not over the picture, and
            // replaces the cursor that a PTZ mode may have set.
            m_pOnScreenPtz->SetOverBar(true);
            setCursor(Qt::ArrowCursor);
        } else if (pEvent->type() == QEvent::Leave) {
            m_pOnScreenPtz->SetOverBar(false);
        }
    }
    if (pWatched == m_pTimeSliderBar && pEvent->type() == QEvent::MouseButtonPress) {
        // Lets a press on the bar select the pane as well. The bar still receives the press
        // afterwards, since the event is not held back here.
        mousePressEvent(static_cast<QMouseEvent*>(pEvent));
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

void CStreamPlayWindow::mousePressEvent(QMouseEvent* pEvent)
{
    // Comes before the tests, so an empty pane can be selected too.
    SetSelected(true);
    // Without a live preview the press ends here, not even passed on.
    if (!IsPreviewing() || !GetPreviewCamera()) {
        return;
    }
    const int nMode = m_pOnScreenPtz->GetMode();
    const bool bPlaybackZoom =
        IsPlaybackShown() && m_pPlaybackWindow &&
        m_pPlaybackWindow->IsDrawDelegateOpen(VantrelPlayWindow::CBasePlaybackDisplayWnd::kDigitalZoomType);
    // An active on-screen mode or the playback's digital zoom takes the press; only otherwise can
    // it become the start of a pane drag.
    if ((nMode != Ptz::MODE_NONE && IsLiveCurrent()) || bPlaybackZoom) {
        if (pEvent->button() == Qt::LeftButton && IsLiveCurrent()) {
            QCursor cursor;
            // On-screen PTZ works in the live window's coordinates, which differ from the pane's
            // by the border and the centring.
            m_pOnScreenPtz->LButtonDown(m_pLiveViewWindow->mapFrom(this, pEvent->pos()), &cursor);
            setCursor(cursor);
            // The mode is asked for again because LButtonDown may have changed it since the start
            // of this method.
            if (IsDrawCallbackMode(m_pOnScreenPtz->GetMode())) {
                RegisterOverlayDraw();
            }
        }
    } else {
        // Remembered as the start of a possible pane drag; mouseMoveEvent measures the distance
        // from here.
        m_ptPress = pEvent->pos();
        if (m_bTemperatureDisplayShown) {
            ShowTemperatureReadOut(m_ptPress);
        }
    }
    // The panoramic view turns with a drag from here.
    if (IsPreviewing() && m_bPanoramicView) {
        // A null point switches the pane drag off, because mouseMoveEvent tests for it. The same
        // gesture would otherwise both turn the view and drag the pane away.
        m_ptPress = QPoint(0, 0);
        m_ptPanoramicLast = pEvent->pos();
        m_ptPanoramicCurrent = pEvent->pos();
        m_bPanoramicDragActive = true;
    }
    QWidget::mousePressEvent(pEvent);
}

void CStreamPlayWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    const int nMode = m_pOnScreenPtz->GetMode();
    const bool bLeftHeld = (pEvent->buttons() & Qt::LeftButton) != 0;
    // With a mode active, or with no left button held, the move belongs to on-screen PTZ, which
    // also sets the cursor for plain hovering. Only a left drag without a mode can move the pane.
    if (nMode != Ptz::MODE_NONE || !bLeftHeld) {
        if (IsPreviewing() && IsLiveCurrent()) {
            // Starts from the present cursor, so it stays as it is if MouseMove does not choose
            // another.
            QCursor cursor = this->cursor();
            m_pOnScreenPtz->MouseMove(m_pLiveViewWindow->mapFrom(this, pEvent->pos()), &cursor, bLeftHeld);
            setCursor(cursor);
            const int nModeNow = m_pOnScreenPtz->GetMode();
            if (nModeNow == Ptz::MODE_MANUAL_TRACK || nModeNow == Ptz::MODE_BALL_LINKAGE) {
                // These two modes draw while the pointer moves, without a press, so the drawing is
                // registered here. That happens on every such move, so RegisterOverlayDraw has to
                // bear being called repeatedly.
                RegisterOverlayDraw();
            }
        }
    } else if (IsPreviewing() && !m_ptPress.isNull() && m_bDragEnabled &&
               (pEvent->pos() - m_ptPress).manhattanLength() >= QApplication::startDragDistance()) {
        auto* pMimeData = new QMimeData();
        // The pane's index travels as a property of the object and not as a data format. That
        // works for drags within this program, where the drop gets the same object; dropEvent
        // tells pane drags from others by it.
        pMimeData->setProperty(kDragFromProperty, m_nWindowIndex);
        QDrag* pDrag = new QDrag(this);
        pDrag->setMimeData(pMimeData);
        pDrag->setPixmap(QPixmap(kDragPixmap));
        // Returns only after the drop or a cancel, and the drag runs its own event loop meanwhile.
        // The preview may have changed by then, so the code below asks for its state afresh.
        pDrag->exec(Qt::MoveAction);
    }
    // The size test keeps zero out of the two divisions below.
    if (IsPreviewing() && m_bPanoramicView && m_bPanoramicDragActive && m_nVideoWidth > 0 && m_nVideoHeight > 0) {
        m_ptPanoramicCurrent = pEvent->pos();
        float arrValues[tagTAVRIXSRTransformParam::kValueCount] = {};
        // The step is the moved share of the video's width times 8 pi. Moving 10 pixels over a
        // width of 800 gives 0.0125 * 25.13, about 0.314; moving left gives a negative value.
        arrValues[tagTAVRIXSRTransformParam::ValueHorizontal] =
            static_cast<float>(m_ptPanoramicCurrent.x() - m_ptPanoramicLast.x()) / static_cast<float>(m_nVideoWidth) *
            kPi * kDragTurnsX;
        arrValues[tagTAVRIXSRTransformParam::ValueVertical] =
            static_cast<float>(m_ptPanoramicCurrent.y() - m_ptPanoramicLast.y()) / static_cast<float>(m_nVideoHeight) *
            kPi * kDragTurnsY;
        tagTAVRIXSRTransformParam struParam;
        // Points at a local array, so the record is good only for the call that follows.
        struParam.pfValues = arrValues;
        struParam.nReserved = 0;
        m_pLiveViewController->EagleEyeRotate(&struParam);
        // Each move sends just the distance since the last one. If this point stayed where the
        // press was, the earlier distance would be added again with every move.
        m_ptPanoramicLast = m_ptPanoramicCurrent;
    }
    QWidget::mouseMoveEvent(pEvent);
}

void CStreamPlayWindow::mouseReleaseEvent(QMouseEvent* pEvent)
{
    const int nMode = m_pOnScreenPtz->GetMode();
    if (nMode == Ptz::MODE_NONE || IsPlaybackShown()) {
        // Ends a pane drag that never went far enough to start.
        m_ptPress = QPoint();
    } else if (pEvent->button() == Qt::LeftButton) {
        m_pOnScreenPtz->LButtonUp(m_pLiveViewWindow->mapFrom(this, pEvent->pos()));
        // Uses the mode read before LButtonUp, which may have ended it; with the mode read
        // afterwards, the drawing registered at the press could stay behind.
        if (IsDrawCallbackMode(nMode)) {
            UnregisterOverlayDraw();
        }
    }
    if (m_bPanoramicDragActive && IsPreviewing() && m_bPanoramicView) {
        m_bPanoramicDragActive = false;
        m_ptPanoramicLast = pEvent->pos();
        m_ptPanoramicCurrent = pEvent->pos();
    }
    if (m_bManualThermometryEnabled && IsPreviewing()) {
        // Only left clicks measure. The release of another button stops here and does not reach
        // the base class.
        if (pEvent->button() != Qt::LeftButton) {
            return;
        }
        ManualThermometryClick(static_cast<float>(pEvent->pos().x()), static_cast<float>(pEvent->pos().y()));
    }
    QWidget::mouseReleaseEvent(pEvent);
}

// The position is reported in the live window's coordinates and can be negative: with the video
// starting at y = 76, a double click at y = 50 gives -26. The flag is set only for Ctrl on a
// camera the host knows as a zero channel.
void CStreamPlayWindow::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    const QPoint pt = m_pLiveViewWindow->mapFrom(this, pEvent->pos());
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    const bool bZeroChannelCtrl = (pEvent->modifiers() & Qt::ControlModifier) && pCamera &&
                                  Host()->IsZeroChannel(pCamera);
    emit SignalLiveViewPlayWindowDoubleClick(pt.x(), pt.y(), bZeroChannelCtrl);
    QWidget::mouseDoubleClickEvent(pEvent);
}

void CStreamPlayWindow::wheelEvent(QWheelEvent* pEvent)
{
    // WheelOpticalZoom processes events while it waits, so more wheel events can arrive in the
    // middle of a step. They are dropped, which keeps a second start from slipping in before the
    // stop.
    if (m_bWheelZoomActive) {
        return;
    }
    const QPoint ptDelta = pEvent->angleDelta();
    // Only a purely vertical turn counts; a sideways or slanted one goes straight to the base
    // class.
    if (ptDelta.y() != 0 && ptDelta.x() == 0) {
        const bool bZoomOpen = m_pLiveViewMenuMgr->IsActionOpened(Menu::ActionEZoom);
        // Without the host's wheel zoom the wheel needs a PTZ panel: it zooms the camera while window
        // PTZ, or the panel's 3D positioning or manual tracking, is open; else only digitally while the
        // zoom item is open.
        const bool bPanelPtz = m_pPtzControlWnd && (m_pLiveViewMenuMgr->IsActionOpened(Menu::ActionWindowPTZ) ||
                                                    m_pPtzControlWnd->IsOpen3DPos() ||
                                                    m_pPtzControlWnd->IsOpenManualTrack());
        const bool bActs = Host()->IsEnableWheelControlZoom() || bPanelPtz || (m_pPtzControlWnd && bZoomOpen);
        // Digital zoom takes precedence while its item is open, even where the wheel could also
        // move the camera's lens.
        if (bActs && bZoomOpen) {
            const QPoint pt = m_pLiveViewWindow->mapFrom(this, pEvent->position().toPoint());
            if (ptDelta.y() > 0) {
                m_pOnScreenPtz->DigitalZoomIn(pt);
            } else {
                m_pOnScreenPtz->DigitalZoomOut(pt);
            }
            m_pOnScreenPtz->DoDigitalZoom();
        } else if (bActs && !WheelOpticalZoom(ptDelta.y() > 0)) {
            // False means that the pane was destroyed during the waits. Nothing of it may be
            // touched any more, not even to pass the event on.
            return;
        }
    }
    QWidget::wheelEvent(pEvent);
}

// The start and the stop each ask the operator's PTZ right; the stop goes out after a start that went
// out, whatever the second answer, so the lens never keeps moving. Without a panel only the checks and
// the waits happen. Events are processed in the waits: the pane or the panel may go.
bool CStreamPlayWindow::WheelOpticalZoom(bool bZoomIn)
{
    const CPTZControlWnd::PtzControlType enumCommand = bZoomIn ? CPTZControlWnd::PTZ_ZOOM_IN
                                                               : CPTZControlWnd::PTZ_ZOOM_OUT;
    // Becomes null when the pane is destroyed, which can happen inside either wait. It is a local,
    // so it can still be read then.
    QPointer<CStreamPlayWindow> pGuard(this);
    m_bWheelZoomActive = true;
    bool bStarted = false;
    if (CheckPtzRight() && m_pPtzControlWnd) {
        // Remembers that the start went out, so the stop below depends on that and not on the
        // right being granted a second time.
        bStarted = true;
        m_pPtzControlWnd->PtzControl(enumCommand, false, -1, -1, false, m_pLiveViewController->GetTalkSession());
    }
    VantrelGUIToolkit::qWait(kWheelStepWaitMs);
    if (!pGuard) {
        // Leaves without resetting m_bWheelZoomActive, because the member went with the pane.
        return false;
    }
    CheckPtzRight();
    // The panel is tested again, since it may have been closed during the wait even though the
    // pane is still there.
    if (bStarted && m_pPtzControlWnd) {
        m_pPtzControlWnd->PtzControl(enumCommand, true, -1, -1, false, m_pLiveViewController->GetTalkSession());
    }
    VantrelGUIToolkit::qWait(kWheelStepWaitMs);
    if (!pGuard) {
        return false;
    }
    // Cleared only after the second wait, so one step keeps other wheel events out for about 200
    // ms.
    m_bWheelZoomActive = false;
    return true;
}

// The focus look is changed only on the selected pane; on the others, gaining or losing the focus
// leaves the name alone.
void CStreamPlayWindow::focusInEvent(QFocusEvent* pEvent)
{
    if (m_bSelected) {
        ApplyFocusName(true);
    }
    QFrame::focusInEvent(pEvent);
}

void CStreamPlayWindow::focusOutEvent(QFocusEvent* pEvent)
{
    if (m_bSelected) {
        ApplyFocusName(false);
    }
    QFrame::focusOutEvent(pEvent);
}

void CStreamPlayWindow::paintEvent(QPaintEvent* pEvent)
{
    if (!IsPreviewing()) {
        return;
    }
    if (IsLiveCurrent()) {
        // IsPreviewing, tested above, stands in for a check of the controller pointer.
        m_pLiveViewController->RefreshPlay();
    }
    QFrame::paintEvent(pEvent);
}

// A pane is judged by its drag group alone, so one from another group is refused even if it is in
// the list. Other sources must be listed. A drag from another program has a null source and is
// refused unless null was listed.
bool CStreamPlayWindow::IsAcceptedDragSource(QObject* pSource) const
{
    if (auto* pPane = qobject_cast<CStreamPlayWindow*>(pSource)) {
        return pPane->m_nDragGroup == m_nDragGroup;
    }
    return m_lstAcceptedDragSources.contains(pSource);
}

// Leaving the event unaccepted is the refusal: Qt then sends this pane no moves and no drop.
void CStreamPlayWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    QObject* pSource = pEvent->source();
    if (pSource != this && IsAcceptedDragSource(pSource)) {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
}

void CStreamPlayWindow::dragMoveEvent(QDragMoveEvent* pEvent)
{
    // The source's group is not tested again, because moves reach only a widget that accepted the
    // drag on entry.
    if (pEvent->source() != this) {
        pEvent->setDropAction(Qt::MoveAction);
        pEvent->accept();
    }
}

void CStreamPlayWindow::dropEvent(QDropEvent* pEvent)
{
    QObject* pSource = pEvent->source();
    if (pSource == this || !IsAcceptedDragSource(pSource)) {
        return;
    }
    const QVariant varFrom = pEvent->mimeData()->property(kDragFromProperty);
    if (varFrom.isValid()) {
        // A drag of pane 2 dropped on pane 5 is reported as (2, 5). The exchange itself is left to
        // the receiver.
        emit SignalExchangePlayWindow(varFrom.toInt(), m_nWindowIndex);
    } else {
        // The event lives only until this handler returns, so a receiver has to use it directly
        // and cannot be connected through a queue.
        emit SignalDropEvent(pEvent);
        SetSelected(true);
    }
    // Set after the signals, so this overrides a drop action that a receiver may have chosen.
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

// Chooses between the playback menu and the live menu, and brings the live one up to date with the
// camera and its device before it opens. ptShow is in the pane's own coordinates.
void CStreamPlayWindow::OnShowMenu(const QPoint& ptShow)
{
    if (!m_pLiveViewMenuMgr || !m_pPlaybackMenuMgr) {
        return;
    }
    if (!IsLiveCurrent()) {
        m_pPlaybackMenuMgr->PopupMenu(mapToGlobal(ptShow));
        return;
    }
    // There is no live menu on a pane without a preview, nor on one whose cameras are being
    // cycled.
    if (!IsPreviewing() || m_pLiveViewController->IsCycle()) {
        return;
    }
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (pCamera) {
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionFishEyeExpansion, true);
        m_pLiveViewMenuMgr->SetActionVisible(Menu::ActionBallLinkage, true);
        SyncBallLinkageState();
    }
    auto* pDevice = pCamera
                        ? dynamic_cast<vantreldesk::IAbstractMorvDevice*>(Host()->GetIDeviceByGUID(pCamera->GetDeviceGUID()))
                        : nullptr;
    // A device that has not delivered its capability text counts as one without talk, so the menu
    // gets 0 channels.
    const bool bTalkDevice = pDevice && !pDevice->GetDeviceCapabilityText().empty();
    m_pLiveViewMenuMgr->SetVoiceTalkChannelNum(bTalkDevice ? pDevice->GetVoiceTalkChannelNum() : 0);
    if (pDevice) {
        m_pLiveViewMenuMgr->SetConfigSubMenu(pDevice->IsSupportBasicAdvancedConfig());
    }
    // The alarm host's items and the door items follow the device as the menu shows.
    OnGetOtherStatus();
    // Opened last, so the operator never sees the items of the camera shown before change under
    // the pointer.
    m_pLiveViewMenuMgr->PopupMenu(mapToGlobal(ptShow));
}

// ------------------------------------------------------------------ the panoramic view turned by a PTZ panel

namespace {

// Turning speeds of the panel's eagle-eye requests (speed 1 to 7): zoom and direction steps.
const int kEagleSpeedMin = 1;
const int kEagleSpeedMax = 7;
const float kEagleZoomPerSpeed = 0.005f;
const float kEagleZoomBase = 0.0025f;
// Applied at every tick. Speed 7 turns by 0.00455 each time, and at about 33 ticks a second that
// makes roughly 0.15 a second.
const float kEagleTurnPerSpeed = 0.00065f;
const int kEagleTickMs = 30;

// The panel's eagle-eye commands.
enum EagleCommand
{
    // The numbers are compared directly with what the panel sends, so they cannot be renumbered on
    // this side alone.
    EagleZoomIn = 11,
    EagleZoomOut = 12,
    EagleUp = 21,
    EagleDown = 22,
    EagleLeft = 23,
    EagleRight = 24,
    EagleUpLeft = 25,
    EagleUpRight = 26,
    EagleDownLeft = 27,
    EagleDownRight = 28,
};

// The sign does not matter: -3 is accepted like 3, while 0 and 8 are not.
bool IsEagleSpeed(int nSpeed)
{
    const int nMagnitude = std::abs(nSpeed);
    return nMagnitude >= kEagleSpeedMin && nMagnitude <= kEagleSpeedMax;
}

} // namespace

// Holds the panel's command as a step per tick, sends it once at once and lets OnTimerPTZControl
// repeat it until OnEagleControlStop. The direction comes from the command alone, since the sign
// of iSpeed is dropped.
void CStreamPlayWindow::OnEagleControl(int iCommand, int iSpeed)
{
    if (!m_bPanoramicView) {
        return;
    }
    const float fSpeed = static_cast<float>(std::abs(iSpeed));
    const bool bSpeed = IsEagleSpeed(iSpeed);
    // A speed out of range gives a step of 0, so the command replaces the previous one but moves
    // nothing. Speed 3 zooms by 3 * 0.005 + 0.0025 = 0.0175.
    const float fZoom = bSpeed ? fSpeed * kEagleZoomPerSpeed + kEagleZoomBase : 0.0f;
    const float fTurn = bSpeed ? fSpeed * kEagleTurnPerSpeed : 0.0f;
    float& fHorizontal = m_arrEagleValues[tagTAVRIXSRTransformParam::ValueHorizontal];
    float& fVertical = m_arrEagleValues[tagTAVRIXSRTransformParam::ValueVertical];
    // Needed because a command sets only its own axes: after up-left, a plain up would otherwise
    // keep drifting to the left.
    std::fill(std::begin(m_arrEagleValues), std::end(m_arrEagleValues), 0.0f);
    switch (iCommand) {
    case EagleZoomIn: m_arrEagleValues[tagTAVRIXSRTransformParam::ValueZoom] = fZoom; break;
    case EagleZoomOut: m_arrEagleValues[tagTAVRIXSRTransformParam::ValueZoom] = -fZoom; break;
    case EagleUp: fVertical = -fTurn; break;
    case EagleDown: fVertical = fTurn; break;
    case EagleLeft: fHorizontal = -fTurn; break;
    case EagleRight: fHorizontal = fTurn; break;
    // The diagonals take the full step on both axes. Speed 4 to the upper left gives -0.0026 each
    // way.
    case EagleUpLeft: fHorizontal = -fTurn; fVertical = -fTurn; break;
    case EagleUpRight: fHorizontal = fTurn; fVertical = -fTurn; break;
    case EagleDownLeft: fHorizontal = -fTurn; fVertical = fTurn; break;
    case EagleDownRight: fHorizontal = fTurn; fVertical = fTurn; break;
    default: break;
    }
    m_pTimerPtz->start(kEagleTickMs);
    RotatePanoramicView(&m_struEagleParam);
}

void CStreamPlayWindow::OnTimerPTZControl()
{
    if (!m_bPanoramicView) {
        return;
    }
    // Sends the values OnEagleControl left behind, then starts the timer for the next step. With
    // the view off, the timer is not started again here.
    RotatePanoramicView(&m_struEagleParam);
    m_pTimerPtz->start(kEagleTickMs);
}

void CStreamPlayWindow::OnEagleEagleAutoScan(int iSpeed)
{
    if (!m_bPanoramicView) {
        return;
    }
    // Speed 0 is the panel's way to end the scan. Other speeds are stored and take effect with the
    // first tick, 30 ms later, not at once as in OnEagleControl.
    if (iSpeed == 0) {
        m_pTimerAutoScan->stop();
        return;
    }
    m_nEagleSpeed = iSpeed;
    m_pTimerAutoScan->start(kEagleTickMs);
}

void CStreamPlayWindow::OnTimerAutoScan()
{
    if (!m_bPanoramicView) {
        return;
    }
    // A local array of its own, so the scan does not overwrite the values of a panel command that
    // may be running at the same time.
    float arrValues[tagTAVRIXSRTransformParam::kValueCount] = {};
    // Only the horizontal value is set, and it is never negative, so the scan goes the same way as
    // EagleRight whatever the sign of the speed. Speed -3 gives 0.00195 per tick.
    arrValues[tagTAVRIXSRTransformParam::ValueHorizontal] =
        IsEagleSpeed(m_nEagleSpeed) ? static_cast<float>(std::abs(m_nEagleSpeed)) * kEagleTurnPerSpeed : 0.0f;
    tagTAVRIXSRTransformParam struParam;
    struParam.pfValues = arrValues;
    struParam.nReserved = 0;
    RotatePanoramicView(&struParam);
    m_pTimerAutoScan->start(kEagleTickMs);
}

// Both timers stop whether or not the view is still on: a tick after the view went does nothing anyway.
void CStreamPlayWindow::OnEagleControlStop()
{
    // The speed and the values are cleared along with the timers, so that a later tick could send
    // nothing but zeros. One stop ends both a held command and the scan.
    m_nEagleSpeed = 0;
    std::fill(std::begin(m_arrEagleValues), std::end(m_arrEagleValues), 0.0f);
    m_pTimerAutoScan->stop();
    m_pTimerPtz->stop();
}

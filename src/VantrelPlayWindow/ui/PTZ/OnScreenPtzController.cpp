/*
 * Turns mouse gestures on a video widget into signals for camera movement, box selection, tracking
 * and digital zoom, according to the one mode that is on. SetMode leaves the current mode before
 * it enters the next, and the attached panel's signals reach it through ApplyOpenChange.
 * LButtonDown starts a gesture in m_draw, MouseMove extends it, and LButtonUp scales the result
 * and sends it. DrawOverlay paints from a copy of m_draw taken under m_mutex, the lock that also
 * covers writes to it. The zoom window is held both as fractions and as the pixel rectangle
 * m_rcZoom, which DoDigitalZoom rebuilds after wheel steps.
 */
#include "ui/PTZ/OnScreenPtzController.h"

#include <QEvent>
#include <QMutexLocker>
#include <QPixmap>
#include <QWidget>

#include <string>

#include "ui/LiveViewMenuMgr.h"

namespace {

const char* const CURSOR_FOLDER = ":/VantrelDesk/PTZ/Images/Public/Component/PTZ/";

// An image cursor of the PTZ folder; a shape cursor stands in when the image
// is missing. Hot spot -1, -1 is the image centre.
QCursor ImageCursor(const char* pszFile, int iHotX, int iHotY, Qt::CursorShape enumFallback)
{
    const QPixmap pixmap(QString::fromLatin1(CURSOR_FOLDER) + QString::fromLatin1(pszFile));
    if (pixmap.isNull()) {
        return QCursor(enumFallback);
    }
    return QCursor(pixmap, iHotX, iHotY);
}

POINT ToPoint(QPoint pt)
{
    return POINT{pt.x(), pt.y()};
}

// An empty list sent with SignalDrawDigitalZoom takes away the shape drawn by an earlier emit.
const QVector<Avcore::Sharp> NO_SHAPES;

} // namespace

COnScreenPtzController::COnScreenPtzController(QWidget* pWatched, CLiveViewMenuMgr* pMenuMgr)
    : QObject(pWatched), m_pWatched(pWatched), m_pMenuMgr(pMenuMgr)
{
    // Qt needs the enum registered by this name before a queued connection can carry it as a
    // signal argument.
    qRegisterMetaType<CPTZControlWnd::PtzControlType>("CPTZControlWnd::PtzControlType");
    m_hThinPen = CreatePen(PS_SOLID, 1, THIN_PEN_COLOR);
    m_hThickPen = CreatePen(PS_SOLID, 2, THICK_PEN_COLOR);
    m_hRedPen = CreatePen(PS_SOLID, 1, MARKER_COLOR);
    m_hRedBrush = CreateSolidBrush(MARKER_COLOR);
    if (m_pMenuMgr) {
        m_pMenuMgr->SetWindowPTZActionState(false);
        m_pMenuMgr->SetEZoomActionState(false);
    }
    if (m_pWatched) {
        m_pWatched->installEventFilter(this);
    }
}

COnScreenPtzController::~COnScreenPtzController()
{
    // GDI does not delete an object that is still selected into a device context, so DrawOverlay
    // has to put the old pen and brush back before this runs.
    DeleteObject(m_hThinPen);
    DeleteObject(m_hThickPen);
    DeleteObject(m_hRedPen);
    DeleteObject(m_hRedBrush);
}

// Not the full list of modes that drag a box: digital zoom does too but is not counted here, while
// manual tracking is counted although its release goes through ReleaseMarker.
bool COnScreenPtzController::IsBoxMode(int iMode)
{
    return iMode == MODE_3D_POSITION || iMode == MODE_MANUAL_TRACK || iMode == MODE_REGIONAL_EXPOSURE ||
           iMode == MODE_REGIONAL_FOCUS;
}

void COnScreenPtzController::SetPictureSize(int iWidth, int iHeight)
{
    m_iPictureWidth = iWidth;
    m_iPictureHeight = iHeight;
}

void COnScreenPtzController::SetVideoRect(const QRect& rcVideo)
{
    m_rcVideo = rcVideo;
}

void COnScreenPtzController::SetActiveRect(const QRect& rcActive)
{
    m_rcActive = rcActive;
}

// The window as fractions of the video, 0 to 1 on both axes; after ResetZoomWindow it is (0, 0) to
// (1, 1).
QRectF COnScreenPtzController::GetZoomWindow() const
{
    return QRectF(QPointF(m_fZoomLeft, m_fZoomTop), QPointF(m_fZoomRight, m_fZoomBottom));
}

// ---- modes ----

void COnScreenPtzController::WriteMode(int iMode)
{
    // DrawOverlay copies the whole of m_draw under this lock, so a mode change cannot fall in the
    // middle of its copy.
    QMutexLocker lock(&m_mutex);
    m_draw.iMode = iMode;
}

// Opening the mode that is already on changes nothing. Closing ends whichever mode is on, whatever
// iMode says. The old mode is left before the new one is written and entered, so its stop command
// and button states go out first. Digital zoom starts from the full video because m_rcZoom is
// reset last.
void COnScreenPtzController::SetMode(int iMode, bool bOpen)
{
    if (bOpen && iMode == m_draw.iMode) {
        return;
    }
    LeaveMode(m_draw.iMode);
    WriteMode(bOpen ? iMode : MODE_NONE);
    if (bOpen) {
        EnterMode(iMode);
    }
    m_rcZoom = m_rcVideo;
}

void COnScreenPtzController::LeaveMode(int iMode)
{
    if (SetModeState(iMode, false)) {
        emit SignalRestoreMouseCursor();
    }
}

void COnScreenPtzController::EnterMode(int iMode)
{
    SetModeState(iMode, true);
}

bool COnScreenPtzController::SetModeState(int iMode, bool bOpen)
{
    switch (iMode) {
    case MODE_WINDOW_PTZ: SetWindowPtzState(bOpen); return true;
    case MODE_DIGITAL_ZOOM: SetEZoomState(bOpen); return true;
    case MODE_3D_POSITION: Set3DPositionState(bOpen); return true;
    case MODE_MANUAL_TRACK: SetManualTrackState(bOpen); return true;
    case MODE_BALL_LINKAGE: SetBallLinkageState(bOpen); return true;
    case MODE_REGIONAL_EXPOSURE: SetRegionalExposureState(bOpen); return true;
    case MODE_REGIONAL_FOCUS: SetRegionalFocusState(bOpen); return true;
    default: return false;   // 0, 6 and unknown modes: no steps (and on leaving, no restore signal)
    }
}

void COnScreenPtzController::SetWindowPtzState(bool bOpen)
{
    if (m_pMenuMgr) {
        m_pMenuMgr->SetWindowPTZActionState(bOpen);
    }
    // Leaving while the button is held needs a stop here, since the later release no longer
    // reaches the window PTZ case of LButtonUp. It is sent even when nothing was pressed.
    if (!bOpen) {
        m_bPtzPressed = false;
        emit SignalOnScreenPtzCtrl(CPTZControlWnd::PTZ_UP, true, false);
    }
}

void COnScreenPtzController::SetEZoomState(bool bOpen)
{
    if (m_pMenuMgr) {
        m_pMenuMgr->SetEZoomActionState(bOpen);
    }
    if (!bOpen) {
        m_rcZoom = m_rcVideo;
        // The signal stands for the whole picture with left and top 1 and right and bottom 0,
        // whereas the controller's own window goes back to 0, 0, 1, 1.
        emit SignalEZoomCtrl(1, 1, 0, 0);
        ResetZoomWindow();
    }
}

// The steps of modes 3, 4, 7 and 8 are the attached PTZ panel's: its mode
// flag and button look follow. Ball linkage also sets the menu item and the
// device's linkage, only with both a menu manager and a panel. Without a
// panel the steps are skipped.
void COnScreenPtzController::Set3DPositionState(bool bOpen)
{
    if (m_pControlWnd) {
        m_pControlWnd->SetOpen3DPos(bOpen);
    }
}

void COnScreenPtzController::SetManualTrackState(bool bOpen)
{
    if (m_pControlWnd) {
        m_pControlWnd->SetOpenManualTrack(bOpen);
    }
}

void COnScreenPtzController::SetBallLinkageState(bool bOpen)
{
    if (!m_pControlWnd) {
        return;
    }
    m_pControlWnd->SetOpenBallLinkage(bOpen);
    if (m_pMenuMgr) {
        m_pMenuMgr->SetBallLinkageActionState(bOpen);
        m_pControlWnd->SetLinkageStatus(bOpen);
    }
}

void COnScreenPtzController::SetRegionalExposureState(bool bOpen)
{
    if (m_pControlWnd) {
        m_pControlWnd->SetOpenRegionalExposure(bOpen);
    }
}

void COnScreenPtzController::SetRegionalFocusState(bool bOpen)
{
    if (m_pControlWnd) {
        m_pControlWnd->SetOpenRegionalFocus(bOpen);
    }
}

// Moves the five connections from the former panel to pWnd. Without the disconnects the former
// panel would go on switching modes, and attaching the same panel twice would deliver its signals
// twice. Null just detaches; the mode that is on stays on.
void COnScreenPtzController::SetControlWnd(CPTZControlWnd* pWnd)
{
    if (m_pControlWnd) {
        disconnect(m_pControlWnd, &CPTZControlWnd::SignalPTZWndClosed, this,
                   &COnScreenPtzController::OnPTZCtrlWndClose);
        disconnect(m_pControlWnd, &CPTZControlWnd::SignalOpen3DPos, this,
                   &COnScreenPtzController::On3DPositionChange);
        disconnect(m_pControlWnd, &CPTZControlWnd::SignalOpenManualTrack, this,
                   &COnScreenPtzController::OnManualTrackChange);
        disconnect(m_pControlWnd, &CPTZControlWnd::SignalOpenRegionalExposure, this,
                   &COnScreenPtzController::OnRegionalExposureChange);
        disconnect(m_pControlWnd, &CPTZControlWnd::SignalOpenRegionalFocus, this,
                   &COnScreenPtzController::OnRegionalFocusChange);
    }
    m_pControlWnd = pWnd;
    if (!pWnd) {
        return;
    }
    connect(pWnd, &CPTZControlWnd::SignalPTZWndClosed, this, &COnScreenPtzController::OnPTZCtrlWndClose);
    connect(pWnd, &CPTZControlWnd::SignalOpen3DPos, this, &COnScreenPtzController::On3DPositionChange);
    connect(pWnd, &CPTZControlWnd::SignalOpenManualTrack, this, &COnScreenPtzController::OnManualTrackChange);
    connect(pWnd, &CPTZControlWnd::SignalOpenRegionalExposure, this,
            &COnScreenPtzController::OnRegionalExposureChange);
    connect(pWnd, &CPTZControlWnd::SignalOpenRegionalFocus, this, &COnScreenPtzController::OnRegionalFocusChange);
}

void COnScreenPtzController::OnPTZCtrlWndClose()
{
    const int iMode = m_draw.iMode;
    // The other modes outlive the closing of the panel. The two handled here end with the same
    // steps as SetMode with bOpen false.
    if (iMode != MODE_WINDOW_PTZ && iMode != MODE_3D_POSITION) {
        return;
    }
    LeaveMode(iMode);
    WriteMode(MODE_NONE);
    m_rcZoom = m_rcVideo;
}

// Shared handler of the panel's mode signals. A close message for a mode that is not on leaves the
// current mode alone, but a half-drawn box is dropped in either case. For example, if 3D
// positioning closes while manual tracking is on, tracking stays on and only the box state is
// cleared.
void COnScreenPtzController::ApplyOpenChange(int iMode, bool bOpen)
{
    if (bOpen) {
        SetMode(iMode, true);
        m_iLastMode = iMode;
        return;
    }
    if (m_draw.iMode == iMode) {
        m_iLastMode = MODE_NONE;
        SetMode(MODE_NONE, true);
    }
    QMutexLocker lock(&m_mutex);
    m_draw.bDragging = false;
    m_draw.ptBoxStart = m_draw.ptBoxEnd = QPoint(0, 0);
}

void COnScreenPtzController::On3DPositionChange(bool bOpen)
{
    ApplyOpenChange(MODE_3D_POSITION, bOpen);
}

void COnScreenPtzController::OnManualTrackChange(bool bOpen)
{
    ApplyOpenChange(MODE_MANUAL_TRACK, bOpen);
}

void COnScreenPtzController::OnRegionalExposureChange(bool bOpen)
{
    ApplyOpenChange(MODE_REGIONAL_EXPOSURE, bOpen);
}

void COnScreenPtzController::OnRegionalFocusChange(bool bOpen)
{
    ApplyOpenChange(MODE_REGIONAL_FOCUS, bOpen);
}

// ---- geometry helpers ----

QPoint COnScreenPtzController::Clamp(QPoint pt) const
{
    // QRect::right() and bottom() are the last pixels inside, so a 300 wide video at 0 clamps to 0
    // to 299 and the result lies within the video.
    if (pt.x() < m_rcVideo.left()) {
        pt.setX(m_rcVideo.left());
    } else if (pt.x() > m_rcVideo.right()) {
        pt.setX(m_rcVideo.right());
    }
    if (pt.y() < m_rcVideo.top()) {
        pt.setY(m_rcVideo.top());
    } else if (pt.y() > m_rcVideo.bottom()) {
        pt.setY(m_rcVideo.bottom());
    }
    return pt;
}

// Splits the video into a three by three grid. For a 300 by 300 video at the origin the borders
// are 100 and 200, and a point on a border belongs to the middle: (250, 50) is row 0, column 2, up
// and right, while (100, 200) is the centre, auto scan.
int COnScreenPtzController::GetZone(QPoint pt) const
{
    const int x1 = m_rcVideo.left() + m_rcVideo.width() / 3;
    const int x2 = x1 + m_rcVideo.width() / 3;
    const int y1 = m_rcVideo.top() + m_rcVideo.height() / 3;
    const int y2 = y1 + m_rcVideo.height() / 3;
    static const int ZONES[3][3] = {
        {CPTZControlWnd::PTZ_UP_LEFT, CPTZControlWnd::PTZ_UP, CPTZControlWnd::PTZ_UP_RIGHT},
        {CPTZControlWnd::PTZ_LEFT, CPTZControlWnd::PTZ_AUTO_SCAN, CPTZControlWnd::PTZ_RIGHT},
        {CPTZControlWnd::PTZ_DOWN_LEFT, CPTZControlWnd::PTZ_DOWN, CPTZControlWnd::PTZ_DOWN_RIGHT},
    };
    const int iRow = pt.y() < y1 ? 0 : pt.y() > y2 ? 2 : 1;
    const int iColumn = pt.x() < x1 ? 0 : pt.x() > x2 ? 2 : 1;
    return ZONES[iRow][iColumn];
}

// In window PTZ mode the picture follows m_iZone, so the zone has to be updated before this is
// called. Modes without a case, ball linkage among them, get the default cursor.
QCursor COnScreenPtzController::GetModeCursor() const
{
    switch (m_draw.iMode) {
    case MODE_WINDOW_PTZ:
        switch (m_iZone) {
        case CPTZControlWnd::PTZ_AUTO_SCAN: return ImageCursor("PtzAutoCursor.png", -1, -1, Qt::SizeAllCursor);
        case CPTZControlWnd::PTZ_UP: return ImageCursor("PtzUpCursor.png", -1, -1, Qt::UpArrowCursor);
        case CPTZControlWnd::PTZ_UP_RIGHT: return ImageCursor("PtzUpRightCursor.png", -1, -1, Qt::SizeBDiagCursor);
        case CPTZControlWnd::PTZ_RIGHT: return ImageCursor("PtzRightCursor.png", -1, -1, Qt::SizeHorCursor);
        case CPTZControlWnd::PTZ_DOWN_RIGHT:
            return ImageCursor("PtzDownRightCursor.png", -1, -1, Qt::SizeFDiagCursor);
        case CPTZControlWnd::PTZ_DOWN: return ImageCursor("PtzDownCursor.png", -1, -1, Qt::SizeVerCursor);
        case CPTZControlWnd::PTZ_DOWN_LEFT: return ImageCursor("PtzDownLeftCursor.png", -1, -1, Qt::SizeBDiagCursor);
        case CPTZControlWnd::PTZ_LEFT: return ImageCursor("PtzLeftCursor.png", -1, -1, Qt::SizeHorCursor);
        default: return ImageCursor("PtzUpLeftCursor.png", -1, -1, Qt::SizeFDiagCursor);
        }
    case MODE_DIGITAL_ZOOM: return ImageCursor("EZoom.png", 11, 11, Qt::CrossCursor);
    case MODE_3D_POSITION: return ImageCursor("3DPosition.png", 14, 14, Qt::CrossCursor);
    case MODE_MANUAL_TRACK: return QCursor(Qt::CrossCursor);
    case MODE_REGIONAL_EXPOSURE:
    case MODE_REGIONAL_FOCUS: return ImageCursor("MouseCursor.png", 16, 16, Qt::CrossCursor);
    default: return QCursor();
    }
}

void COnScreenPtzController::SendZoneCommand(int iZone)
{
    // The range test depends on the enum keeping the nine zone commands in one run from
    // PTZ_AUTO_SCAN to PTZ_UP_LEFT. A zone outside it sends nothing. The first false marks a
    // start; the stops elsewhere pass true.
    if (iZone >= CPTZControlWnd::PTZ_AUTO_SCAN && iZone <= CPTZControlWnd::PTZ_UP_LEFT) {
        emit SignalOnScreenPtzCtrl(static_cast<CPTZControlWnd::PtzControlType>(iZone), false, false);
    }
}

Avcore::Sharp COnScreenPtzController::BoxShape(QPoint ptStart, QPoint ptEnd)
{
    Avcore::Sharp shape;
    shape.nType = Avcore::Sharp::kBox;
    shape.bFill = false;
    shape.clrColor = THIN_PEN_COLOR;
    shape.vecPoints = {ToPoint(ptStart), ToPoint(ptEnd)};
    return shape;
}

Avcore::Sharp COnScreenPtzController::MarkerShape(QPoint ptCentre)
{
    const QPoint ptHalf(MARKER_SIZE / 2, MARKER_SIZE / 2);
    Avcore::Sharp shape;
    shape.nType = Avcore::Sharp::kFilledCircle;
    shape.bFill = true;
    shape.clrColor = MARKER_COLOR;
    shape.vecPoints = {ToPoint(ptCentre - ptHalf), ToPoint(ptCentre + ptHalf)};
    return shape;
}

// ---- mouse ----

bool COnScreenPtzController::LButtonDown(QPoint pt, QCursor* pCursor)
{
    const int iMode = m_draw.iMode;
    if (iMode == MODE_NONE) {
        return false;
    }
    {
        // Cleared before the active area is tested, so a press that is turned down there still
        // leaves no box or marker from an earlier gesture.
        QMutexLocker lock(&m_mutex);
        m_draw.bDragging = false;
        m_draw.ptBoxStart = m_draw.ptBoxEnd = QPoint(0, 0);
        m_draw.ptMarkerStart = m_draw.ptMarkerEnd = QPoint(0, 0);
    }
    // A press outside the video counts as one on its nearest edge pixel, and is accepted if that
    // pixel lies in the active area.
    const QPoint ptClamped = Clamp(pt);
    if (!m_rcActive.contains(ptClamped)) {
        return false;
    }
    switch (iMode) {
    case MODE_DIGITAL_ZOOM:
    case MODE_3D_POSITION:
    case MODE_REGIONAL_EXPOSURE:
    case MODE_REGIONAL_FOCUS: {
        if (pCursor) {
            *pCursor = GetModeCursor();
        }
        QMutexLocker lock(&m_mutex);
        m_draw.ptBoxStart = m_draw.ptBoxEnd = ptClamped;
        m_draw.bDragging = true;
        return true;
    }
    case MODE_WINDOW_PTZ:
        m_iZone = GetZone(ptClamped);
        SendZoneCommand(m_iZone);
        m_bPtzPressed = true;
        if (pCursor) {
            *pCursor = GetModeCursor();
        }
        return true;
    case MODE_MANUAL_TRACK:
    case MODE_BALL_LINKAGE:
        {
            QMutexLocker lock(&m_mutex);
            // Markers keep the raw point where boxes take the clamped one. Equal start and end are
            // what makes DrawOverlay paint a marker instead of a box.
            m_draw.ptMarkerStart = m_draw.ptMarkerEnd = pt;
            m_draw.bDragging = true;
        }
        // Emitted after the lock is released, so a slot that runs directly can take the same lock,
        // as DrawOverlay does.
        emit SignalDrawDigitalZoom({MarkerShape(pt)});
        return true;
    default:
        return false;
    }
}

bool COnScreenPtzController::MouseMove(QPoint pt, QCursor* pCursor, bool bLeftDown)
{
    const int iMode = m_draw.iMode;
    if (iMode == MODE_NONE) {
        return false;
    }
    // Over the bar, plain hovering is ignored, but a drag or PTZ press already under way goes on,
    // so it does not stall when the pointer crosses the bar.
    if (!m_draw.bDragging && !m_bPtzPressed && m_bOverBar) {
        return false;
    }
    const QPoint ptClamped = Clamp(pt);
    switch (iMode) {
    case MODE_WINDOW_PTZ: {
        const int iZone = GetZone(ptClamped);
        // Commands go out on a change of zone, not on each move. While the button is held the new
        // direction is sent without a stop in between; without a press just the cursor changes.
        if (iZone != m_iZone) {
            m_iZone = iZone;
            if (m_bPtzPressed) {
                SendZoneCommand(iZone);
            }
        }
        if (pCursor) {
            *pCursor = GetModeCursor();
        }
        return true;
    }
    case MODE_DIGITAL_ZOOM:
    case MODE_3D_POSITION:
    case MODE_REGIONAL_EXPOSURE:
    case MODE_REGIONAL_FOCUS: {
        if (pCursor) {
            *pCursor = GetModeCursor();
        }
        {
            QMutexLocker lock(&m_mutex);
            // The end point also follows plain hovering. That draws nothing, because DrawOverlay
            // wants bDragging for a box, and the next press sets both corners anew.
            m_draw.ptBoxEnd = ptClamped;
        }
        if (bLeftDown) {
            emit SignalDrawDigitalZoom({BoxShape(m_draw.ptBoxStart, m_draw.ptBoxEnd)});
        }
        return true;
    }
    case MODE_MANUAL_TRACK:
    case MODE_BALL_LINKAGE:
        {
            QMutexLocker lock(&m_mutex);
            m_draw.ptMarkerEnd = pt;
        }
        if (m_draw.bDragging) {
            emit SignalDrawDigitalZoom({BoxShape(m_draw.ptMarkerStart, m_draw.ptMarkerEnd)});
        }
        return true;
    default:
        return false;
    }
}

// Ends a box drag and sends its corners through pSignal, scaled so that the video's size
// corresponds to iFactor. With a 500 wide video at 0, x = 100 becomes 51 for a factor of 255 and
// 200 for 1000. Multiplying first matters: 100 / 500 in integers would be 0. Start and end go out
// in drag order, unsorted, so the direction of the drag can still be read from them. An empty
// video rectangle sends neither signal.
void COnScreenPtzController::ReleaseBox(int iFactor, void (COnScreenPtzController::*pSignal)(int, int, int, int))
{
    {
        QMutexLocker lock(&m_mutex);
        m_draw.bDragging = false;
    }
    const int iWidth = m_rcVideo.width();
    const int iHeight = m_rcVideo.height();
    if (iWidth <= 0 || iHeight <= 0) {
        return;
    }
    const QPoint ptStart = m_draw.ptBoxStart;
    const QPoint ptEnd = m_draw.ptBoxEnd;
    emit(this->*pSignal)(ptStart.x() * iFactor / iWidth, ptStart.y() * iFactor / iHeight,
                         ptEnd.x() * iFactor / iWidth, ptEnd.y() * iFactor / iHeight);
    emit SignalDrawDigitalZoom(NO_SHAPES);
}

// Sends start and end as fractions of the video's size: in a 500 wide video x = 100 gives 0.2. The
// points are not clamped, so a drag that leaves the video can give values below 0 or above 1. A
// click without movement gives the same point twice. The width and height are tested before the
// division.
void COnScreenPtzController::ReleaseMarker(QPoint pt, bool bBallLinkage)
{
    {
        QMutexLocker lock(&m_mutex);
        m_draw.bDragging = false;
    }
    const float fWidth = static_cast<float>(m_rcVideo.width());
    const float fHeight = static_cast<float>(m_rcVideo.height());
    if (m_rcVideo.width() <= 0 || m_rcVideo.height() <= 0) {
        return;
    }
    {
        QMutexLocker lock(&m_mutex);
        m_draw.ptMarkerEnd = pt;
    }
    const QPoint ms = m_draw.ptMarkerStart;
    const QPoint me = m_draw.ptMarkerEnd;
    if (bBallLinkage) {
        emit SignalBallLinkage(ms.x() / fWidth, ms.y() / fHeight, me.x() / fWidth, me.y() / fHeight, 1);
    } else {
        emit SignalManualTrack(ms.x() / fWidth, ms.y() / fHeight, me.x() / fWidth, me.y() / fHeight);
    }
    emit SignalDrawDigitalZoom(NO_SHAPES);
}

void COnScreenPtzController::LButtonUp(QPoint pt)
{
    switch (m_draw.iMode) {
    case MODE_WINDOW_PTZ:
        m_bPtzPressed = false;
        m_iZone = GetZone(Clamp(pt));
        // In the centre no stop is sent, so an auto scan begun there goes on after the button is
        // released; leaving the mode sends the stop.
        if (m_iZone != CPTZControlWnd::PTZ_AUTO_SCAN) {
            // One stop ends whichever direction was running.
            emit SignalOnScreenPtzCtrl(CPTZControlWnd::PTZ_UP, true, false);
        }
        break;
    case MODE_3D_POSITION: ReleaseBox(255, &COnScreenPtzController::Signal3DPosition); break;
    case MODE_REGIONAL_EXPOSURE:
        ReleaseBox(1000, &COnScreenPtzController::SignalRegionalExposurePosition);
        break;
    case MODE_REGIONAL_FOCUS: ReleaseBox(1000, &COnScreenPtzController::SignalRegionalFocusPosition); break;
    case MODE_DIGITAL_ZOOM: {
        {
            QMutexLocker lock(&m_mutex);
            m_draw.bDragging = false;
        }
        const float fWidth = static_cast<float>(m_rcVideo.width());
        const float fHeight = static_cast<float>(m_rcVideo.height());
        if (m_rcVideo.width() <= 0 || m_rcVideo.height() <= 0) {
            // Nothing to scale by: only the box goes.
            emit SignalDrawDigitalZoom(NO_SHAPES);
            break;
        }
        const QPoint ptStart = m_draw.ptBoxStart;
        const QPoint ptEnd = m_draw.ptBoxEnd;
        // Only a drag to the right and downwards selects a window. A box without width or height
        // falls to the other branch as well.
        if (ptStart.x() < ptEnd.x() && ptStart.y() < ptEnd.y()) {
            m_rcZoom = MapBoxToZoomRect(ptStart.x(), ptStart.y(), ptEnd.x() - ptStart.x(), ptEnd.y() - ptStart.y());
            if (fWidth * (m_fZoomRight - m_fZoomLeft) < MIN_ZOOM_PIXELS ||
                fHeight * (m_fZoomBottom - m_fZoomTop) < MIN_ZOOM_PIXELS) {
                break;   // zoomed as far as it goes: the box stays drawn
            }
            const float fLeft = m_rcZoom.x() / fWidth;
            const float fTop = m_rcZoom.y() / fHeight;
            // x plus width is used because QRect::right() is one pixel less, which would keep a
            // full window from reaching 1.
            const float fRight = (m_rcZoom.x() + m_rcZoom.width()) / fWidth;
            const float fBottom = (m_rcZoom.y() + m_rcZoom.height()) / fHeight;
            emit SignalEZoomCtrl(fLeft, fTop, fRight, fBottom);
            SetZoomWindow(fLeft, fTop, fRight, fBottom);
        } else {
            // Dragged leftwards or upwards, or a click: the whole picture.
            m_rcZoom = m_rcVideo;
            emit SignalEZoomCtrl(1, 1, 0, 0);
            ResetZoomWindow();
        }
        emit SignalDrawDigitalZoom(NO_SHAPES);
        break;
    }
    case MODE_MANUAL_TRACK: ReleaseMarker(pt, false); break;
    case MODE_BALL_LINKAGE: ReleaseMarker(pt, true); break;
    default: break;
    }
}

void COnScreenPtzController::UpdateCursor(QPoint pt, QCursor& cursor)
{
    if (m_draw.iMode == MODE_WINDOW_PTZ) {
        // Records the zone for the cursor without sending a command.
        m_iZone = GetZone(pt);
    }
    cursor = GetModeCursor();
}

// ---- digital zoom ----

QRect COnScreenPtzController::MapBoxToZoomRect(int iX, int iY, int iWidth, int iHeight) const
{
    const QRect& v = m_rcVideo;
    const QRect& z = m_rcZoom;
    const float fVideoWidth = static_cast<float>(v.width());
    const float fVideoHeight = static_cast<float>(v.height());
    int iLeft = static_cast<int>(v.x() + z.x() + z.width() * (iX / fVideoWidth));
    int iTop = static_cast<int>(v.y() + z.y() + z.height() * (iY / fVideoHeight));
    int iZoomWidth = static_cast<int>(z.width() * (iWidth / fVideoWidth));
    int iZoomHeight = static_cast<int>(z.height() * (iHeight / fVideoHeight));
    // The corner stays at least MIN_ZOOM_PIXELS from the right and bottom edges and the size is at
    // least as much, so the smallest window still fits in the video at its furthest position.
    iLeft = qMin(iLeft, v.x() + v.width() - MIN_ZOOM_PIXELS);
    iTop = qMin(iTop, v.y() + v.height() - MIN_ZOOM_PIXELS);
    iZoomWidth = qMax(iZoomWidth, MIN_ZOOM_PIXELS);
    iZoomHeight = qMax(iZoomHeight, MIN_ZOOM_PIXELS);
    return QRect(iLeft, iTop, iZoomWidth, iZoomHeight);
}

// One side touching the border is enough. The tolerance of 0.001 is there because float steps
// seldom land exactly on 0 or 1.
bool COnScreenPtzController::IsZoomAtEdge() const
{
    return m_fZoomLeft < 0.001f || m_fZoomTop < 0.001f || m_fZoomRight > 0.999f || m_fZoomBottom > 0.999f;
}

void COnScreenPtzController::ResetZoomWindow()
{
    SetZoomWindow(0, 0, 1, 1);
}

void COnScreenPtzController::SetZoomWindow(float fLeft, float fTop, float fRight, float fBottom)
{
    m_fZoomLeft = fLeft;
    m_fZoomTop = fTop;
    m_fZoomRight = fRight;
    m_fZoomBottom = fBottom;
}

// Narrows the window by 1 / WHEEL_STEPS of its size, shared between the sides by the pointer's
// position, so the picture point under the pointer stays where it is. With the pointer a quarter
// of the way across, the left side moves in by a quarter of the step and the right by three
// quarters. This changes the fractions alone; DoDigitalZoom has to follow to send them.
void COnScreenPtzController::DigitalZoomIn(QPoint ptMouse)
{
    if (m_draw.iMode != MODE_DIGITAL_ZOOM || !m_rcVideo.contains(ptMouse) || !m_rcActive.contains(ptMouse)) {
        return;
    }
    const float fWidth = static_cast<float>(m_rcVideo.width());
    const float fHeight = static_cast<float>(m_rcVideo.height());
    const float fx = (ptMouse.x() - m_rcVideo.left()) / fWidth;
    const float fy = (ptMouse.y() - m_rcVideo.top()) / fHeight;
    const float sx = m_fZoomRight - m_fZoomLeft;
    const float sy = m_fZoomBottom - m_fZoomTop;
    const float fLeft = m_fZoomLeft + fx * sx / WHEEL_STEPS;
    const float fTop = m_fZoomTop + fy * sy / WHEEL_STEPS;
    const float fRight = m_fZoomRight - (1 - fx) * sx / WHEEL_STEPS;
    const float fBottom = m_fZoomBottom - (1 - fy) * sy / WHEEL_STEPS;
    // A step that would go below the smallest size is dropped whole, leaving the window as it was.
    if (fWidth * (fRight - fLeft) < MIN_ZOOM_PIXELS || fHeight * (fBottom - fTop) < MIN_ZOOM_PIXELS) {
        return;
    }
    SetZoomWindow(fLeft, fTop, fRight, fBottom);
}

// Widens the window by 1 / WHEEL_STEPS of its present size around the pointer. Once a side touches
// the border, fixed anchors replace the pointer, so the growth goes to the sides that still have
// room. As in DigitalZoomIn, DoDigitalZoom has to follow.
void COnScreenPtzController::DigitalZoomOut(QPoint ptMouse)
{
    if (m_draw.iMode != MODE_DIGITAL_ZOOM || !m_rcVideo.contains(ptMouse) || !m_rcActive.contains(ptMouse)) {
        return;
    }
    float ax = (ptMouse.x() - m_rcVideo.left()) / static_cast<float>(m_rcVideo.width());
    float ay = (ptMouse.y() - m_rcVideo.top()) / static_cast<float>(m_rcVideo.height());
    if (IsZoomAtEdge()) {
        // The anchor is the share of the step given to the low side. 0 holds a low side at the
        // border: 0 to 0.5 grows only to the right. 1 holds the high side in the same way. An axis
        // touching neither border takes low / high, so 0.2 to 0.8 gives 0.25. A full axis meets
        // the first test, and its overshoot on the high side is cut back to 1 below.
        auto anchor = [](float fLow, float fHigh) {
            if (fLow < 0.001f) {
                return 0.0f;
            }
            if (fHigh > 0.999f) {
                return 1.0f;
            }
            if (fHigh == 0.0f) {
                return 0.0f;
            }
            return qBound(0.0f, fLow / fHigh, 1.0f);
        };
        ax = anchor(m_fZoomLeft, m_fZoomRight);
        ay = anchor(m_fZoomTop, m_fZoomBottom);
    }
    const float sx = m_fZoomRight - m_fZoomLeft;
    const float sy = m_fZoomBottom - m_fZoomTop;
    float fLeft = m_fZoomLeft - ax * sx / WHEEL_STEPS;
    float fTop = m_fZoomTop - ay * sy / WHEEL_STEPS;
    float fRight = m_fZoomRight + (1 - ax) * sx / WHEEL_STEPS;
    float fBottom = m_fZoomBottom + (1 - ay) * sy / WHEEL_STEPS;
    // Snapping keeps the window inside the picture and lets it reach exactly 0 and 1, so that
    // rounding leaves no sliver cut off when fully zoomed out.
    if (fLeft < 0.001f) {
        fLeft = 0;
    }
    if (fTop < 0.001f) {
        fTop = 0;
    }
    if (fRight > 0.999f) {
        fRight = 1;
    }
    if (fBottom > 0.999f) {
        fBottom = 1;
    }
    SetZoomWindow(fLeft, fTop, fRight, fBottom);
}

// Brings m_rcZoom in line with the fractions, which the wheel methods change alone; without it the
// next dragged box would be mapped into an outdated window. In a 400 wide video at 0, the window
// 0.25 to 0.75 gives left 100 and width 200.
void COnScreenPtzController::DoDigitalZoom()
{
    if (m_draw.iMode != MODE_DIGITAL_ZOOM) {
        return;
    }
    const QRect& v = m_rcVideo;
    m_rcZoom = QRect(static_cast<int>(v.left() + v.width() * m_fZoomLeft),
                     static_cast<int>(v.top() + v.height() * m_fZoomTop),
                     static_cast<int>(v.width() * (m_fZoomRight - m_fZoomLeft)),
                     static_cast<int>(v.height() * (m_fZoomBottom - m_fZoomTop)));
    emit SignalEZoomCtrl(m_fZoomLeft, m_fZoomTop, m_fZoomRight, m_fZoomBottom);
}

// ---- drawing ----

void COnScreenPtzController::DrawBox(HDC hDC, QPoint ptStart, QPoint ptEnd) const
{
    // Thin top and left edges, thick bottom and right ones.
    SelectObject(hDC, m_hThinPen);
    MoveToEx(hDC, ptStart.x(), ptStart.y(), nullptr);
    LineTo(hDC, ptStart.x(), ptEnd.y());
    MoveToEx(hDC, ptStart.x(), ptStart.y(), nullptr);
    LineTo(hDC, ptEnd.x(), ptStart.y());
    // Still selected on return; DrawOverlay restores the context's own pen.
    SelectObject(hDC, m_hThickPen);
    MoveToEx(hDC, ptEnd.x(), ptEnd.y(), nullptr);
    LineTo(hDC, ptEnd.x(), ptStart.y());
    MoveToEx(hDC, ptEnd.x(), ptEnd.y(), nullptr);
    LineTo(hDC, ptStart.x(), ptEnd.y());
}

void COnScreenPtzController::DrawOverlay(HDC& hDC)
{
    DrawState state;
    {
        QMutexLocker lock(&m_mutex);
        // Painting works on this copy, so the lock is not held during the GDI calls and the mouse
        // methods need not wait for them.
        state = m_draw;
    }
    if (!hDC) {
        return;
    }
    // The device context's own pen and brush, put back at the end.
    HGDIOBJ hOldPen = SelectObject(hDC, m_hThinPen);
    HGDIOBJ hOldBrush = nullptr;
    if (state.bDragging && state.ptBoxStart != state.ptBoxEnd) {
        DrawBox(hDC, state.ptBoxStart, state.ptBoxEnd);
    }
    if (state.iMode == MODE_MANUAL_TRACK || state.iMode == MODE_BALL_LINKAGE) {
        // Equal points mean a press without a drag. The marker does not ask for bDragging, so
        // after a click it stays until the pointer leaves or another gesture begins.
        if (state.ptMarkerStart == state.ptMarkerEnd) {
            if (!state.rcMarker.isEmpty()) {
                QRect rcMarker = state.rcMarker;
                rcMarker.moveCenter(state.ptMarkerStart);
                SelectObject(hDC, m_hRedPen);
                hOldBrush = SelectObject(hDC, m_hRedBrush);
                // Left plus width, not right(), since Ellipse takes the edge just past the last
                // pixel.
                Ellipse(hDC, rcMarker.left(), rcMarker.top(), rcMarker.left() + rcMarker.width(),
                        rcMarker.top() + rcMarker.height());
            }
        } else if (state.bDragging) {
            DrawBox(hDC, state.ptMarkerStart, state.ptMarkerEnd);
        }
    }
    // Set only when the red brush was selected, so there is nothing to restore otherwise.
    if (hOldBrush) {
        SelectObject(hDC, hOldBrush);
    }
    SelectObject(hDC, hOldPen);
}

void COnScreenPtzController::DrawOverlayText(HDC hDC, QRect rect, QString strText)
{
    constexpr int BUFFER_UNITS = 50;
    WCHAR szText[BUFFER_UNITS] = {};
    // One unit is kept for the closing zero that the initialiser supplies: a text of 60 units
    // shows its first 49.
    const int iUnits = qMin(strText.size(), BUFFER_UNITS - 1);
    for (int i = 0; i < iUnits; ++i) {
        szText[i] = static_cast<WCHAR>(strText.at(i).unicode());
    }
    HFONT hFont = CreateFontW(20, 10, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr);
    HGDIOBJ hOldFont = SelectObject(hDC, hFont);
    SetTextColor(hDC, RGB(0, 255, 0));
    SetBkMode(hDC, TRANSPARENT);
    RECT rc{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    DrawTextW(hDC, szText, iUnits, &rc, DT_CENTER);
    // The font has to be deselected first, or DeleteObject would fail and each call would leak
    // one.
    SelectObject(hDC, hOldFont);
    DeleteObject(hFont);
}

// ---- events ----

bool COnScreenPtzController::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pWatched) {
        if (pEvent->type() == QEvent::Enter) {
            QMutexLocker lock(&m_mutex);
            m_draw.rcMarker = QRect(0, 0, MARKER_SIZE, MARKER_SIZE);
            // A marker centred here lies wholly at negative coordinates, so none shows until a
            // press sets both points.
            m_draw.ptMarkerStart = QPoint(-MARKER_SIZE, -MARKER_SIZE);
        } else if (pEvent->type() == QEvent::Leave) {
            {
                QMutexLocker lock(&m_mutex);
                // An empty rectangle makes DrawOverlay skip the marker until the pointer enters
                // again.
                m_draw.rcMarker = QRect();
                m_draw.ptMarkerStart = QPoint(-MARKER_SIZE, -MARKER_SIZE);
            }
            if (m_draw.iMode != MODE_NO_GESTURE) {
                emit SignalDrawDigitalZoom(NO_SHAPES);
            }
        }
    }
    // The base returns false, so the widget still gets its own enter and leave events.
    return QObject::eventFilter(pWatched, pEvent);
}

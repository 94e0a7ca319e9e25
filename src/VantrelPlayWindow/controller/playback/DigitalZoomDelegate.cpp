/*
 * Turns mouse and wheel events of the watched window into a zoom rectangle and announces it by
 * signals. A press copies the zoom rectangle to the saved one, moves map the drag into that saved
 * rectangle, and the release clamps the result; a wheel step computes the next rectangle straight
 * from the current one. Both then go through OfferZoom, which emits the rectangle or falls back to
 * the saved one. The rubber band is kept apart from the zoom, as fractions of the window, and is
 * shown by two routes: a shape signal and Draw.
 */
#include "controller/playback/DigitalZoomDelegate.h"

#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QMutexLocker>
#include <QPixmap>
#include <QWheelEvent>
#include <QWidget>

namespace VantrelPlayWindow {

namespace {

// Fractions of the picture run from 0 to 1, so -1 can mark a point as not set. For the zoom
// rectangle, unset means the whole picture.
const QPointF UNSET(-1.0, -1.0);

bool IsUnsetPoint(const QPointF& pt)
{
    return pt.x() == -1.0 || pt.y() == -1.0;
}

// The rectangle (held as its left value) is unset.
bool IsUnsetValue(double dLeft)
{
    // True below -0.99, so -1 is recognised without an exact comparison, while 0 is not taken for
    // unset.
    return dLeft + 1.0 < 0.01;
}

QPointF Mul(const QPointF& a, const QPointF& b)
{
    return QPointF(a.x() * b.x(), a.y() * b.y());
}

// The fixed point of a zoom-out step on one axis when the rectangle touches
// the picture's edge: it grows away from the edge it touches.
double BorderFixedPoint(double dLow, double dHigh, double dTolerance)
{
    // At 0 the low edge stays and the high edge takes the whole step; at 1 it is the reverse. A
    // span touching both edges takes this first case.
    if (dLow < dTolerance) {
        return 0.0;
    }
    if (dHigh > 1.0 - dTolerance) {
        return 1.0;
    }
    if (dHigh == 0.0) {
        return 0.0;
    }
    // Reached when only the other axis touches an edge. A span from 0.2 to 0.8 gives 0.25, so one
    // step moves the low edge down by 0.6 * 0.25 / 50 = 0.003 and the high edge up by 0.009.
    return qBound(0.0, dLow / dHigh, 1.0);
}

} // namespace

const char* const CDigitalZoomDelegate::kZoomCursorFile = ":/VantrelDesk/PTZ/Images/Public/Component/PTZ/EZoom.png";

CDigitalZoomDelegate::CDigitalZoomDelegate(QObject* pParent)
    : CAbstractDrawDelegate(pParent)
    , m_ptZoomTopLeft(UNSET)
    , m_ptZoomBottomRight(UNSET)
    , m_ptSavedTopLeft(UNSET)
    , m_ptSavedBottomRight(UNSET)
    , m_ptDragStart(UNSET)
    , m_ptDragEnd(UNSET)
{
    Reset();
}

CDigitalZoomDelegate::~CDigitalZoomDelegate() = default;

int CDigitalZoomDelegate::GetType() const
{
    return DrawDelegateDigitalZoom;
}

bool CDigitalZoomDelegate::Open(QWidget* pWnd)
{
    if (!pWnd) {
        return false;
    }
    m_pWnd = pWnd;
    {
        QMutexLocker locker(&m_mutex);
        m_rcWnd = pWnd->rect();
    }
    // From here on the window's events pass through eventFilter, whose Resize case keeps m_rcWnd
    // current.
    pWnd->installEventFilter(this);
    emit SignalDigitalZoomChanged(true);
    return true;
}

void CDigitalZoomDelegate::Close()
{
    // The pointer also turns null by itself when the window is destroyed; there is then no widget
    // left to restore.
    if (!IsOpen()) {
        return;
    }
    m_pWnd->setCursor(Qt::ArrowCursor);
    m_pWnd->removeEventFilter(this);
    m_pWnd = nullptr;
    // A drag cut short by the close ends with it: its release no longer
    // reaches the delegate, and a move after the next Open is no drag.
    m_bPressed = false;
    {
        QMutexLocker locker(&m_mutex);
        m_rcWnd = QRect();
    }
    // The mutex is released by now: a directly connected receiver may call back into this object,
    // and Reset below takes the same non-recursive mutex.
    emit SignalDigitalZoomRegion(-1.0f, -1.0f, -1.0f, -1.0f);
    emit SignalDigitalZoomChanged(false);
    Reset();
}

bool CDigitalZoomDelegate::IsOpen() const
{
    return !m_pWnd.isNull();
}

void CDigitalZoomDelegate::OnOpened()
{
}

// Emits nothing, so a caller has to announce the return to the whole picture itself, as Close
// does. The saved rectangle is left alone; the next press overwrites it.
void CDigitalZoomDelegate::Reset()
{
    QMutexLocker locker(&m_mutex);
    m_ptDragStart = UNSET;
    m_ptDragEnd = UNSET;
    m_ptZoomTopLeft = UNSET;
    m_ptZoomBottomRight = UNSET;
}

void CDigitalZoomDelegate::Draw(long /*nPort*/, HDC hDC, long /*nUser*/)
{
    QMutexLocker locker(&m_mutex);
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    if (!BandCorners(&x1, &y1, &x2, &y2)) {
        return;
    }
    HPEN hPen = CreatePen(PS_SOLID, 1, kRubberBandColor);
    HGDIOBJ hOldPen = SelectObject(hDC, hPen);
    MoveToEx(hDC, x1, y1, nullptr);
    LineTo(hDC, x1, y2);
    MoveToEx(hDC, x1, y1, nullptr);
    LineTo(hDC, x2, y1);
    MoveToEx(hDC, x2, y2, nullptr);
    LineTo(hDC, x2, y1);
    MoveToEx(hDC, x2, y2, nullptr);
    LineTo(hDC, x1, y2);
    // GDI cannot delete a pen while it is selected into a device context, so the old pen goes back
    // first. Without the deletion each drawn band would leak a pen.
    SelectObject(hDC, hOldPen);
    DeleteObject(hPen);
}

bool CDigitalZoomDelegate::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (m_pWnd.isNull() || pWatched != m_pWnd.data()) {
        return false;
    }
    switch (pEvent->type()) {
    case QEvent::MouseButtonPress:
        OnMousePress(static_cast<QMouseEvent*>(pEvent));
        break;
    case QEvent::MouseButtonRelease:
        OnMouseRelease(static_cast<QMouseEvent*>(pEvent));
        break;
    case QEvent::MouseMove:
        OnMouseMove(static_cast<QMouseEvent*>(pEvent));
        break;
    case QEvent::Enter:
        m_pWnd->setCursor(ZoomCursor());
        break;
    case QEvent::Leave:
        m_pWnd->setCursor(Qt::ArrowCursor);
        break;
    case QEvent::Resize: {
        QMutexLocker locker(&m_mutex);
        m_rcWnd = m_pWnd->rect();
        break;
    }
    case QEvent::Wheel:
        OnWheel(static_cast<QWheelEvent*>(pEvent));
        break;
    default:
        break;
    }
    return false;
}

void CDigitalZoomDelegate::OnMousePress(const QMouseEvent* pEvent)
{
    // The left button must be the only one down: a press while another is held starts no drag.
    if (pEvent->buttons() != Qt::LeftButton) {
        return;
    }
    m_bPressed = true;
    m_ptPress = pEvent->localPos();
    // The rectangle at the press is the fixed reference of the whole drag. Each move computes the
    // zoom anew from it, so successive moves do not add up.
    m_ptSavedTopLeft = m_ptZoomTopLeft;
    m_ptSavedBottomRight = m_ptZoomBottomRight;
}

void CDigitalZoomDelegate::OnMouseRelease(const QMouseEvent* pEvent)
{
    if (!m_bPressed) {
        return;
    }
    m_bPressed = false;
    const QPointF ptRelease = pEvent->localPos();
    if (m_ptPress.x() >= ptRelease.x() || m_ptPress.y() > ptRelease.y()) {
        // A click, or a drag to the left or upwards: the whole picture.
        {
            QMutexLocker locker(&m_mutex);
            m_ptZoomTopLeft = UNSET;
            m_ptZoomBottomRight = UNSET;
        }
        m_ptSavedTopLeft = UNSET;
        m_ptSavedBottomRight = UNSET;
        emit SignalDigitalZoomRegion(-1.0f, -1.0f, -1.0f, -1.0f);
    } else {
        // ClampEnd has to come first, since OfferZoom emits the rectangle as it stands. With false
        // the saved rectangle remains the one from the press until the next press replaces it.
        ClampEnd();
        OfferZoom(false);
    }
    {
        QMutexLocker locker(&m_mutex);
        // The corners are unset before the empty list is emitted, so Draw stops painting the band
        // as well.
        m_ptDragStart = UNSET;
        m_ptDragEnd = UNSET;
    }
    emit SignalDrawDigitalZoom(QVector<Avcore::Sharp>());
}

void CDigitalZoomDelegate::OnMouseMove(const QMouseEvent* pEvent)
{
    if (!m_bPressed) {
        return;
    }
    Avcore::Sharp shape;
    {
        QMutexLocker locker(&m_mutex);
        const double dWidth = m_pWnd->width();
        const double dHeight = m_pWnd->height();
        // A window without an area would lead to a division by zero below.
        if (dWidth <= 0.0 || dHeight <= 0.0) {
            return;
        }
        const QPointF ptPos = pEvent->localPos();
        const QPointF ptCurrent(ptPos.x() / dWidth, ptPos.y() / dHeight);
        m_ptDragStart = QPointF(m_ptPress.x() / dWidth, m_ptPress.y() / dHeight);
        // Only the band's end is limited to the window. ptCurrent may lie outside, because moves
        // keep coming while the button is held; ClampEnd corrects the zoom rectangle at the
        // release.
        m_ptDragEnd = QPointF(qBound(0.0, ptCurrent.x(), 1.0), qBound(0.0, ptCurrent.y(), 1.0));

        // The drag mapped into the part of the picture shown now.
        const QPointF ptSpan = m_ptSavedBottomRight - m_ptSavedTopLeft;
        // With a saved span from 0.2 to 0.6 and a drag from 0.25 to 0.75 of the window, left
        // becomes 0.2 + 0.4 * 0.25 = 0.3 and right 0.6 - 0.4 * 0.25 = 0.5. Without a saved
        // rectangle, window fractions are picture fractions already.
        m_ptZoomTopLeft = IsUnsetPoint(m_ptSavedTopLeft) ? m_ptDragStart
                                                         : m_ptSavedTopLeft + Mul(ptSpan, m_ptDragStart);
        m_ptZoomBottomRight = IsUnsetPoint(m_ptSavedBottomRight)
                                  ? ptCurrent
                                  : m_ptSavedBottomRight - Mul(ptSpan, QPointF(1.0, 1.0) - ptCurrent);

        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        if (!BandCorners(&x1, &y1, &x2, &y2)) {
            return;
        }
        shape.nType = Avcore::Sharp::kBox;
        shape.bFill = false;
        shape.clrColor = kRubberBandColor;
        shape.vecPoints = {POINT{x1, y1}, POINT{x2, y2}};
    }
    // Sent after the lock has ended, from a local copy, so a receiver cannot block on the mutex
    // held here.
    emit SignalDrawDigitalZoom(QVector<Avcore::Sharp>{shape});
}

void CDigitalZoomDelegate::OnWheel(const QWheelEvent* pEvent)
{
    const QPoint ptDelta = pEvent->angleDelta();
    if (qAbs(ptDelta.x()) > qAbs(ptDelta.y())) {
        return;   // a horizontal wheel
    }
    const QPoint ptWheel = pEvent->position().toPoint();
    QRect rcWnd;
    {
        QMutexLocker locker(&m_mutex);
        rcWnd = m_rcWnd;
    }
    if (!rcWnd.contains(ptWheel) || rcWnd.width() <= 0 || rcWnd.height() <= 0) {
        return;
    }
    double dLeft = m_ptZoomTopLeft.x();
    double dTop = m_ptZoomTopLeft.y();
    double dRight = m_ptZoomBottomRight.x();
    double dBottom = m_ptZoomBottomRight.y();
    // The mouse position as a fraction of the window: x 160 in a window 640 wide gives 0.25.
    const double dWheelX = (ptWheel.x() - rcWnd.left()) / static_cast<double>(rcWnd.width());
    const double dWheelY = (ptWheel.y() - rcWnd.top()) / static_cast<double>(rcWnd.height());

    double dNewLeft = 0.0;
    double dNewTop = 0.0;
    double dNewRight = 0.0;
    double dNewBottom = 0.0;
    // From the whole picture, with the mouse at 0.25 of the width, a step in gives left 0.25 / 50
    // = 0.005 and right 1 - 0.75 / 50 = 0.985. The point under the mouse is then 0.005 + 0.98 *
    // 0.25 = 0.25, as before. The span shrinks by one fiftieth in total, shared between the two
    // edges.
    if (ptDelta.y() > 0) {
        if (IsUnsetValue(dLeft)) {
            dLeft = 0.0;
            dTop = 0.0;
            dRight = 1.0;
            dBottom = 1.0;
        }
        // The picture point under the mouse stays under it.
        dNewLeft = dLeft + (dRight - dLeft) * dWheelX / kWheelSteps;
        dNewTop = dTop + (dBottom - dTop) * dWheelY / kWheelSteps;
        dNewRight = dRight - (dRight - dLeft) * (1.0 - dWheelX) / kWheelSteps;
        dNewBottom = dBottom - (dBottom - dTop) * (1.0 - dWheelY) / kWheelSteps;
    } else {
        // The whole picture is shown already, so there is nothing to zoom out to.
        if (IsUnsetValue(dLeft)) {
            return;
        }
        double dFixedX = dWheelX;
        double dFixedY = dWheelY;
        // Away from the edges the point under the mouse stays put, as when zooming in. At an edge
        // that would push the rectangle out of the picture, so another fixed point is chosen for
        // each axis.
        if (IsOnBorder()) {
            dFixedX = BorderFixedPoint(dLeft, dRight, kBorderTolerance);
            dFixedY = BorderFixedPoint(dTop, dBottom, kBorderTolerance);
        }
        dNewLeft = dLeft - (dRight - dLeft) * dFixedX / kWheelSteps;
        dNewTop = dTop - (dBottom - dTop) * dFixedY / kWheelSteps;
        dNewRight = dRight + (dRight - dLeft) * (1.0 - dFixedX) / kWheelSteps;
        dNewBottom = dBottom + (dBottom - dTop) * (1.0 - dFixedY) / kWheelSteps;
        // Results within 0.001 of an edge or beyond it snap to exactly 0 or 1, so repeated steps
        // end at the full 0 to 1 rectangle and do not leave the picture.
        if (dNewLeft < kBorderTolerance) dNewLeft = 0.0;
        if (dNewTop < kBorderTolerance) dNewTop = 0.0;
        if (dNewRight > 1.0 - kBorderTolerance) dNewRight = 1.0;
        if (dNewBottom > 1.0 - kBorderTolerance) dNewBottom = 1.0;
    }
    {
        QMutexLocker locker(&m_mutex);
        m_ptZoomTopLeft = QPointF(dNewLeft, dNewTop);
        m_ptZoomBottomRight = QPointF(dNewRight, dNewBottom);
    }
    OfferZoom(true);
}

bool CDigitalZoomDelegate::CheckSize(double dLeft, double dTop, double dRight, double dBottom) const
{
    if (m_pWnd.isNull()) {
        return false;
    }
    // In a window 640 wide, a span of 0.06 covers 38.4 pixels and passes, while 0.04 covers 25.6
    // and fails. A reversed rectangle gives a negative size and fails too.
    const float fWidth = static_cast<float>(m_pWnd->width()) * static_cast<float>(dRight - dLeft);
    const float fHeight = static_cast<float>(m_pWnd->height()) * static_cast<float>(dBottom - dTop);
    return fWidth > kMinZoomPixels && fHeight > kMinZoomPixels;
}

bool CDigitalZoomDelegate::IsOnBorder() const
{
    return m_ptZoomTopLeft.x() < kBorderTolerance || m_ptZoomTopLeft.y() < kBorderTolerance
           || 1.0 - m_ptZoomBottomRight.x() < kBorderTolerance || 1.0 - m_ptZoomBottomRight.y() < kBorderTolerance;
}

void CDigitalZoomDelegate::ClampEnd()
{
    QMutexLocker locker(&m_mutex);
    double dRight = qMin(m_ptZoomBottomRight.x(), 1.0);
    double dBottom = qMin(m_ptZoomBottomRight.y(), 1.0);
    // A drag past the window's edge can overshoot the part shown: with a saved span from 0.2 to
    // 0.6 and the mouse at 1.2, right is 0.68 and is cut back to 0.6.
    if (!IsUnsetValue(m_ptSavedBottomRight.x())) {
        dRight = qMin(dRight, m_ptSavedBottomRight.x());
        dBottom = qMin(dBottom, m_ptSavedBottomRight.y());
    }
    m_ptZoomBottomRight = QPointF(dRight, dBottom);
}

bool CDigitalZoomDelegate::OfferZoom(bool bSave)
{
    if (CheckSize(m_ptZoomTopLeft.x(), m_ptZoomTopLeft.y(), m_ptZoomBottomRight.x(), m_ptZoomBottomRight.y())) {
        emit SignalDigitalZoomRegion(static_cast<float>(m_ptZoomTopLeft.x()), static_cast<float>(m_ptZoomTopLeft.y()),
                                     static_cast<float>(m_ptZoomBottomRight.x()),
                                     static_cast<float>(m_ptZoomBottomRight.y()));
        if (bSave) {
            m_ptSavedTopLeft = m_ptZoomTopLeft;
            m_ptSavedBottomRight = m_ptZoomBottomRight;
        }
        return true;
    }
    // Refused: nothing is emitted, so receivers are not told of the rectangle that was tried.
    QMutexLocker locker(&m_mutex);
    m_ptZoomTopLeft = m_ptSavedTopLeft;
    m_ptZoomBottomRight = m_ptSavedBottomRight;
    return false;
}

bool CDigitalZoomDelegate::BandCorners(int* pX1, int* pY1, int* pX2, int* pY2) const
{
    // Close sets an empty QRect, which is null, so a closed delegate has no band.
    if (m_rcWnd.isNull() || m_ptDragStart == UNSET || m_ptDragEnd == UNSET) {
        return false;
    }
    // QRect::right() is left + width - 1, so in a window 640 wide an end fraction of 1.0 gives 639
    // and not 640, which keeps the line inside the window.
    const double dWidth = m_rcWnd.width();
    const double dHeight = m_rcWnd.height();
    *pX1 = static_cast<int>(m_ptDragStart.x() * dWidth);
    *pY1 = static_cast<int>(m_ptDragStart.y() * dHeight);
    *pX2 = static_cast<int>(qMin(m_ptDragEnd.x() * dWidth, static_cast<double>(m_rcWnd.right())));
    *pY2 = static_cast<int>(qMin(m_ptDragEnd.y() * dHeight, static_cast<double>(m_rcWnd.bottom())));
    return true;
}

QCursor CDigitalZoomDelegate::ZoomCursor()
{
    const QPixmap pixmap(QString::fromLatin1(kZoomCursorFile));
    // If the image cannot be loaded, a cross cursor still marks the zoom mode.
    if (pixmap.isNull()) {
        return QCursor(Qt::CrossCursor);
    }
    return QCursor(pixmap, kZoomCursorHotX, kZoomCursorHotY);
}

} // namespace VantrelPlayWindow

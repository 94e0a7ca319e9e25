/*
 * Draws a time line with one band a track and lets the operator drag, zoom and click it. The view
 * is defined by two values, the centre time m_dtCurrent and the span type; ViewBeginSecs, TimeAt
 * and PositionOf derive all conversions between pixels and seconds from them. Changes to the
 * centre, the span or the date range pass through ClampToRange to keep the view inside the range,
 * then ask for a repaint. Tracks are created when times or a play time are first set for their
 * index.
 */
#include "MultiTimeSlider.h"

#include <algorithm>
#include <array>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace VantrelGUIToolkit {

namespace {

// Seconds across the width, one entry a span type.
constexpr std::array<int, CMultiTimeSlider::SPAN_TYPE_COUNT> kSpanSeconds = {
    86400, 43200, 21600, 14400, 7200, 3600, 2400, 1800, 1200, 900, 600, 480, 300, 180, 120, 60};

constexpr int kSimplifiedHeight = 24;
constexpr int kFullHeight = 40;
constexpr int kRulerHeight = 16; // the tick labels above the tracks (full mode only)
constexpr int kSecondsPerDay = 86400;

const QColor kBackground(0x20, 0x22, 0x26);
const QColor kOutOfRange(0x12, 0x13, 0x16);
const QColor kTrack(0x33, 0x36, 0x3c);
const QColor kTick(0x8a, 0x8f, 0x98);
const QColor kPlayMark(0xff, 0xc0, 0x20);

} // namespace

// Clamps the type, so the lookup stays inside the table: 0 or less gives a whole day, and higher
// types give shorter spans.
int CMultiTimeSlider::SpanSeconds(int iSpanType)
{
    return kSpanSeconds[static_cast<size_t>(std::clamp(iSpanType, 0, SPAN_TYPE_COUNT - 1))];
}

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : QWidget(parent)
    , m_dtCurrent(QDateTime::currentDateTime())
{
    // The click signal may be queued.
    static const int s_nTimeType = qRegisterMetaType<time_t>("time_t");
    Q_UNUSED(s_nTimeType);
    setMouseTracking(true);
    // The height is fixed to the size hint, which depends on the display mode.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

CMultiTimeSlider::~CMultiTimeSlider() = default;

void CMultiTimeSlider::SetShowSimplifyMode(bool bSimplify)
{
    m_bSimplify = bSimplify;
    // The hinted height changes between 24 and 40, so the layout has to ask for it again.
    updateGeometry();
    update();
}

void CMultiTimeSlider::SetSpanType(int iSpanType)
{
    m_iSpanType = std::clamp(iSpanType, 0, SPAN_TYPE_COUNT - 1);
    // A wider span needs its centre further from the ends of the range, so the old centre may no
    // longer be allowed.
    m_dtCurrent = ClampToRange(m_dtCurrent);
    update();
}

// From here on SetPlayTime moves only the mark, even when called with bSyn; Reset does not undo
// this.
void CMultiTimeSlider::CloseSynTime()
{
    m_bSynTime = false;
}

// Drops tracks, range and any drag in progress, but keeps the span, the centre and the display
// mode.
void CMultiTimeSlider::Reset()
{
    m_vecTracks.clear();
    m_dateBegin = QDate();
    m_dateEnd = QDate();
    m_bPressed = false;
    m_bDragged = false;
    update();
}

// An invalid or reversed pair removes the range, and the view can then move without limit.
void CMultiTimeSlider::SetDateRange(const QDate& dateBegin, const QDate& dateEnd)
{
    if (!dateBegin.isValid() || !dateEnd.isValid() || dateEnd < dateBegin) {
        m_dateBegin = QDate();
        m_dateEnd = QDate();
    } else {
        m_dateBegin = dateBegin;
        m_dateEnd = dateEnd;
    }
    m_dtCurrent = ClampToRange(m_dtCurrent);
    update();
}

// Creating fills the gap too: index 3 on an empty slider makes four tracks. The pointer is good
// only until the vector is resized or cleared, so callers use it at once.
CMultiTimeSlider::Track* CMultiTimeSlider::TrackAt(int iIndex, bool bCreate)
{
    if (iIndex < 0) {
        return nullptr;
    }
    if (iIndex >= m_vecTracks.size()) {
        if (!bCreate) {
            return nullptr;
        }
        m_vecTracks.resize(iIndex + 1);
    }
    return &m_vecTracks[iIndex];
}

const CMultiTimeSlider::Track* CMultiTimeSlider::TrackAt(int iIndex) const
{
    if (iIndex < 0 || iIndex >= m_vecTracks.size()) {
        return nullptr;
    }
    return &m_vecTracks.at(iIndex);
}

void CMultiTimeSlider::ClearTime(int iIndex)
{
    if (Track* pTrack = TrackAt(iIndex, false)) {
        // The track itself stays, with its band and play mark.
        pTrack->lstSegments.clear();
        update();
    }
}

void CMultiTimeSlider::AddTime(const QList<struTimeSliderData::TimeSegmentParam>& lstSegments, int iIndex)
{
    if (Track* pTrack = TrackAt(iIndex, true)) {
        // Segments are neither merged nor sorted; where they overlap, the later one is painted on
        // top.
        pTrack->lstSegments.append(lstSegments);
        update();
    }
}

QList<struTimeSliderData::TimeSegmentParam> CMultiTimeSlider::GetTimes(int iIndex) const
{
    const Track* pTrack = TrackAt(iIndex);
    return pTrack ? pTrack->lstSegments : QList<struTimeSliderData::TimeSegmentParam>();
}

void CMultiTimeSlider::SetPlayTime(int iIndex, uint uTime, bool bSyn)
{
    Track* pTrack = TrackAt(iIndex, true);
    if (!pTrack) {
        return;
    }
    pTrack->uPlayTime = uTime;
    // The view follows the play time only if both the caller and the slider's own flag allow it.
    if (bSyn && m_bSynTime) {
        m_dtCurrent = ClampToRange(QDateTime::fromTime_t(uTime));
    }
    update();
}

uint CMultiTimeSlider::GetPlayTime(int iIndex) const
{
    const Track* pTrack = TrackAt(iIndex);
    return pTrack ? pTrack->uPlayTime : 0;
}

void CMultiTimeSlider::SetCurrentTime(const QDateTime& dtCurrent)
{
    if (!dtCurrent.isValid()) {
        return;
    }
    m_dtCurrent = ClampToRange(dtCurrent);
    update();
}

int CMultiTimeSlider::GetHintHeight() const
{
    return m_bSimplify ? kSimplifiedHeight : kFullHeight;
}

QSize CMultiTimeSlider::sizeHint() const
{
    return QSize(400, GetHintHeight());
}

QSize CMultiTimeSlider::minimumSizeHint() const
{
    return QSize(40, GetHintHeight());
}

QDateTime CMultiTimeSlider::ClampToRange(const QDateTime& dtTime) const
{
    if (!m_dateBegin.isValid()) {
        return dtTime;
    }
    // The view's centre stays where half a span still lies inside the range,
    // or in the middle of a range narrower than the span.
    const qint64 nHalf = SpanSeconds(m_iSpanType) / 2;
    const qint64 nFirst = QDateTime(m_dateBegin, QTime(0, 0)).toSecsSinceEpoch();
    // Midnight after the last day, so the end date belongs to the range in full.
    const qint64 nLast = QDateTime(m_dateEnd.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
    qint64 nTime = dtTime.toSecsSinceEpoch();
    // For a range of one 24-hour day, a span of 86400 puts the centre at noon, while a span of
    // 3600 lets it move from 00:30 to 23:30.
    if (nLast - nFirst <= 2 * nHalf) {
        nTime = (nFirst + nLast) / 2;
    } else {
        nTime = std::clamp(nTime, nFirst + nHalf, nLast - nHalf);
    }
    return QDateTime::fromSecsSinceEpoch(nTime);
}

qint64 CMultiTimeSlider::ViewBeginSecs() const
{
    return m_dtCurrent.toSecsSinceEpoch() - SpanSeconds(m_iSpanType) / 2;
}

// With a width of 800 and a span of 3600, x 200 lies 200 * 3600 / 800 = 900 seconds after the left
// edge. The product is 64-bit, as 86400 times a large x would overflow an int.
time_t CMultiTimeSlider::TimeAt(int iX) const
{
    const int nWidth = std::max(1, width());
    const qint64 nOffset = static_cast<qint64>(iX) * SpanSeconds(m_iSpanType) / nWidth;
    return static_cast<time_t>(ViewBeginSecs() + nOffset);
}

// The reverse of TimeAt. Times outside the view give positions left of 0 or beyond the width,
// which callers test for; the clamp keeps very distant ones within int and on the correct side.
int CMultiTimeSlider::PositionOf(const QDateTime& dtTime) const
{
    const qint64 nOffset = dtTime.toSecsSinceEpoch() - ViewBeginSecs();
    const qint64 nX = nOffset * std::max(1, width()) / SpanSeconds(m_iSpanType);
    return static_cast<int>(std::clamp<qint64>(nX, -1000000, 1000000));
}

void CMultiTimeSlider::PaintRuler(QPainter& painter, const QRect& rcRuler) const
{
    // About one labelled tick every 80 pixels, on a round number of seconds.
    static constexpr std::array<int, 12> kSteps = {10, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 10800, 21600};
    const int nSpan = SpanSeconds(m_iSpanType);
    // Seconds that 80 pixels cover. A span of 3600 over 800 pixels gives 360, so the step becomes
    // 600; if no step is large enough, the last one stays.
    const int nWanted = std::max(1, nSpan * 80 / std::max(1, width()));
    int nStep = kSteps.back();
    for (int nCandidate : kSteps) {
        if (nCandidate >= nWanted) {
            nStep = nCandidate;
            break;
        }
    }
    const qint64 nBegin = ViewBeginSecs();
    const QDateTime dtBegin = QDateTime::fromSecsSinceEpoch(nBegin);
    // Ticks fall on the local clock's round values.
    const qint64 nLocalBegin = nBegin + dtBegin.offsetFromUtc();
    painter.setPen(kTick);
    // Starts at the first multiple of the step after the left edge: with a step of 600, a view
    // from 10:07 has its first tick at 10:10, and one from exactly 10:10 at 10:20.
    for (qint64 nLocal = (nLocalBegin / nStep + 1) * nStep; nLocal < nLocalBegin + nSpan; nLocal += nStep) {
        const QDateTime dtTick = QDateTime::fromSecsSinceEpoch(nLocal - dtBegin.offsetFromUtc());
        const int nX = PositionOf(dtTick);
        painter.drawLine(nX, rcRuler.bottom() - 3, nX, rcRuler.bottom());
        // Steps under a minute need seconds, or neighbouring labels would read the same.
        const QString strLabel = dtTick.toString(nStep < 60 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        painter.drawText(QRect(nX - 40, rcRuler.top(), 80, rcRuler.height() - 3), Qt::AlignCenter, strLabel);
    }
}

// Painted from back to front: background, ruler, range limits, then for each track its band,
// segments and play mark.
void CMultiTimeSlider::paintEvent(QPaintEvent* /*pEvent*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);

    QRect rcTracks = rect();
    if (!m_bSimplify) {
        const QRect rcRuler(0, 0, width(), kRulerHeight);
        PaintRuler(painter, rcRuler);
        rcTracks.setTop(kRulerHeight);
    }

    // Outside the date range.
    if (m_dateBegin.isValid()) {
        const int nFirst = PositionOf(QDateTime(m_dateBegin, QTime(0, 0)));
        const int nLast = PositionOf(QDateTime(m_dateEnd.addDays(1), QTime(0, 0)));
        if (nFirst > 0) {
            painter.fillRect(QRect(0, rcTracks.top(), nFirst, rcTracks.height()), kOutOfRange);
        }
        if (nLast < width()) {
            painter.fillRect(QRect(nLast, rcTracks.top(), width() - nLast, rcTracks.height()), kOutOfRange);
        }
    }

    const int nTracks = std::max(1, m_vecTracks.size());
    // The tracks share the height left by the ruler. In full mode at height 40, two tracks get 24
    // / 2 = 12 pixels each, of which 8 are filled, with 2 free above and below.
    const int nBand = std::max(1, rcTracks.height() / nTracks);
    for (int i = 0; i < m_vecTracks.size(); ++i) {
        const QRect rcBand(0, rcTracks.top() + i * nBand + 2, width(), std::max(1, nBand - 4));
        painter.fillRect(rcBand, kTrack);
        for (const struTimeSliderData::TimeSegmentParam& segment : m_vecTracks.at(i).lstSegments) {
            const int nLeft = std::max(0, PositionOf(segment.begin));
            const int nRight = std::min(width(), PositionOf(segment.end));
            // Skips segments wholly outside the view, and those whose end lies before their begin.
            if (nRight < 0 || nLeft > width() || nRight < nLeft) {
                continue;
            }
            // At least one pixel wide, so that a short segment stays visible in a wide span.
            painter.fillRect(QRect(nLeft, rcBand.top(), std::max(1, nRight - nLeft), rcBand.height()),
                             segment.brush);
        }
        const uint uPlay = m_vecTracks.at(i).uPlayTime;
        // A play time of 0 means the track has no mark.
        if (uPlay != 0) {
            const int nX = PositionOf(QDateTime::fromTime_t(uPlay));
            if (nX >= 0 && nX <= width()) {
                painter.setPen(QPen(kPlayMark, 2));
                painter.drawLine(nX, rcBand.top() - 2, nX, rcBand.bottom() + 2);
            }
        }
    }
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(pEvent);
        return;
    }
    m_bPressed = true;
    m_bDragged = false;
    m_iPressX = pEvent->pos().x();
    // Moves are measured from this centre and not from the last move, so rounding does not add up
    // and returning the pointer brings the old view back.
    m_dtPressCurrent = m_dtCurrent;
    pEvent->accept();
}

void CMultiTimeSlider::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (!m_bPressed || !(pEvent->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(pEvent);
        return;
    }
    const int nDelta = pEvent->pos().x() - m_iPressX;
    // Small jitters still count as a click. Once the drag has begun, shorter distances move the
    // view as well.
    if (!m_bDragged && std::abs(nDelta) < QApplication::startDragDistance()) {
        return;
    }
    m_bDragged = true;
    const qint64 nShift = static_cast<qint64>(nDelta) * SpanSeconds(m_iSpanType) / std::max(1, width());
    // Dragging right shows earlier times: 100 pixels at width 800 and span 3600 move the centre
    // back 450 seconds, so the picture follows the pointer.
    m_dtCurrent = ClampToRange(m_dtPressCurrent.addSecs(-nShift));
    update();
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* pEvent)
{
    // Reset clears m_bPressed, so releasing the button after it reports no click.
    if (pEvent->button() != Qt::LeftButton || !m_bPressed) {
        QWidget::mouseReleaseEvent(pEvent);
        return;
    }
    m_bPressed = false;
    // A click only reports the time under the pointer; moving the view there is up to the
    // receiver.
    if (!m_bDragged) {
        emit SignalMouseClick(TimeAt(pEvent->pos().x()));
    }
    m_bDragged = false;
}

// Zooms one type per event, whatever the size of the turn, around the centre and not the pointer.
// SetSpanType stops it at both ends of the table.
void CMultiTimeSlider::wheelEvent(QWheelEvent* pEvent)
{
    const int nDelta = pEvent->angleDelta().y();
    if (nDelta == 0) {
        // A purely horizontal turn is left for the parent widget.
        pEvent->ignore();
        return;
    }
    // Up narrows the span (a higher type), down widens it.
    SetSpanType(m_iSpanType + (nDelta > 0 ? 1 : -1));
    pEvent->accept();
}

} // namespace VantrelGUIToolkit

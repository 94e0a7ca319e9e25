#pragma once
// A time slider with one or more tracks of recorded segments. Each track
// holds a list of coloured segments and a play mark; the view shows a span of
// time (chosen by a span type) around its current time, inside an optional
// range of dates. A click on the slider reports the time under the mouse;
// dragging moves the view, the wheel changes the span type.
//
// Times of the play mark are unsigned 32-bit seconds since 1970, as the
// callers hold them; everything else is QDateTime in local time.
#include <ctime>

#include <QBrush>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QVector>
#include <QWidget>

class QPainter;

namespace VantrelGUIToolkit {

namespace struTimeSliderData {

// One recorded segment on a track.
struct TimeSegmentParam
{
    QDateTime begin;
    QDateTime end;
    QBrush brush;
    int type = 0; // the record type the caller assigns; the slider only carries it
};

} // namespace struTimeSliderData

class CMultiTimeSlider : public QWidget
{
    Q_OBJECT
public:
    // Span types: the width of time the view shows, from a day (0) down to a
    // minute (SPAN_TYPE_COUNT - 1).
    static constexpr int SPAN_TYPE_COUNT = 16;
    static constexpr int DEFAULT_SPAN_TYPE = 7;
    // Seconds shown across the slider's width for a span type (clamped to the valid range).
    static int SpanSeconds(int iSpanType);

    explicit CMultiTimeSlider(QWidget* parent = nullptr);
    ~CMultiTimeSlider() override;

    // Simplified mode: one thin bar per track, no tick labels above it.
    void SetShowSimplifyMode(bool bSimplify = true);
    bool IsShowSimplifyMode() const { return m_bSimplify; }

    // Span type (see SPAN_TYPE_COUNT); values outside are clamped.
    void SetSpanType(int iSpanType);
    int GetSpanType() const { return m_iSpanType; }

    // Time synchronisation: while open, a play time set with the sync flag
    // also moves the view to it. CloseSynTime turns it off for good.
    void CloseSynTime();
    bool IsSynTime() const { return m_bSynTime; }

    // Clears every track (segments and play marks) and the date range; the
    // span type and the modes stay.
    void Reset();

    // The dates the slider covers, begin 00:00 to the end of the end date.
    // An invalid or reversed pair leaves no range (the view is unbounded).
    void SetDateRange(const QDate& dateBegin, const QDate& dateEnd);
    QDate GetBeginDate() const { return m_dateBegin; }
    QDate GetEndDate() const { return m_dateEnd; }

    // Segments of track iIndex (0 is the first; a negative index is ignored).
    void ClearTime(int iIndex);
    void AddTime(const QList<struTimeSliderData::TimeSegmentParam>& lstSegments, int iIndex);
    QList<struTimeSliderData::TimeSegmentParam> GetTimes(int iIndex) const;
    int GetTrackCount() const { return m_vecTracks.size(); }

    // The play mark of track iIndex, in seconds since 1970. With bSyn while
    // time synchronisation is open, the view also centres on it.
    void SetPlayTime(int iIndex, uint uTime, bool bSyn);
    // 0 when the track has no play mark.
    uint GetPlayTime(int iIndex) const;

    // Centres the view on the time.
    void SetCurrentTime(const QDateTime& dtCurrent);
    QDateTime GetCurrentTime() const { return m_dtCurrent; }

    // The height the slider wants in each mode.
    int GetHintHeight() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Mapping between a horizontal position in the widget and a time.
    time_t TimeAt(int iX) const;
    int PositionOf(const QDateTime& dtTime) const;

signals:
    // A click (press and release without a drag) at the time under the mouse.
    void SignalMouseClick(time_t tmClicked);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;

private:
    struct Track
    {
        QList<struTimeSliderData::TimeSegmentParam> lstSegments;
        uint uPlayTime = 0;
    };

    Track* TrackAt(int iIndex, bool bCreate);
    const Track* TrackAt(int iIndex) const;
    qint64 ViewBeginSecs() const;
    QDateTime ClampToRange(const QDateTime& dtTime) const;
    void PaintRuler(QPainter& painter, const QRect& rcRuler) const;

    QVector<Track> m_vecTracks;
    QDate m_dateBegin;
    QDate m_dateEnd;
    QDateTime m_dtCurrent;
    int m_iSpanType = DEFAULT_SPAN_TYPE;
    bool m_bSimplify = false;
    bool m_bSynTime = true;
    bool m_bPressed = false;
    bool m_bDragged = false;
    int m_iPressX = 0;
    QDateTime m_dtPressCurrent;
};

} // namespace VantrelGUIToolkit

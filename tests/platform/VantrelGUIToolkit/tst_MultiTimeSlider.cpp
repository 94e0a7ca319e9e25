// The time slider: where a click lands in time, tracks of segments and play
// marks, the date range, time synchronisation, and what it paints.
#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <VantrelGUIToolkit/MultiTimeSlider.h>

using VantrelGUIToolkit::CMultiTimeSlider;
using Segment = VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam;

namespace {

// Exercises the time slider through mouse and wheel events, its setters, and an off-screen
// rendering whose pixels are read back. The tests share a fixed noon as their reference, and those
// that depend on geometry call Prepare first, which gives a scale of 600 pixels to 120 seconds, or
// 5 pixels a second. Expected times and pixel positions follow from that scale, with noon at pixel
// 300. Each test owns its slider, so tracks, range and synchronisation start fresh.
const QDateTime kNoon(QDate(2026, 3, 10), QTime(12, 0));

Segment MakeSegment(const QDateTime& dtBegin, int nSeconds, const QColor& colour, int nType)
{
    Segment segment;
    segment.begin = dtBegin;
    segment.end = dtBegin.addSecs(nSeconds);
    segment.brush = QBrush(colour);
    segment.type = nType;
    return segment;
}

// A 600-pixel slider showing two minutes (span type 14) centred on noon.
void Prepare(CMultiTimeSlider& slider)
{
    // The height comes from the slider's present mode, so a test that wants the simplified mode
    // has to switch it on before calling Prepare.
    slider.resize(600, slider.GetHintHeight());
    slider.SetSpanType(14);
    slider.SetCurrentTime(kNoon);
}

} // namespace

class TestMultiTimeSlider : public QObject
{
    Q_OBJECT
private slots:

    void clickReportsTheTimeUnderTheMouse_data()
    {
        QTest::addColumn<int>("iX");
        QTest::addColumn<int>("iOffset"); // seconds from noon
        // The view starts half a span, 60 seconds, before its centre.
        QTest::newRow("left edge") << 0 << -60;
        QTest::newRow("centre") << 300 << 0;
        QTest::newRow("a quarter") << 150 << -30;
        // 599 / 5 = 119.8 seconds from the left edge, or 59.8 after noon; the fraction is dropped,
        // giving 59.
        QTest::newRow("right end") << 599 << 59;
    }
    void clickReportsTheTimeUnderTheMouse()
    {
        QFETCH(int, iX);
        QFETCH(int, iOffset);
        CMultiTimeSlider slider;
        Prepare(slider);
        QSignalSpy clicked(&slider, &CMultiTimeSlider::SignalMouseClick);
        QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(iX, 10));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().at(0).value<time_t>(), static_cast<time_t>(kNoon.toSecsSinceEpoch() + iOffset));
    }

    void dragMovesTheViewWithoutAClick()
    {
        CMultiTimeSlider slider;
        Prepare(slider);
        QSignalSpy clicked(&slider, &CMultiTimeSlider::SignalMouseClick);
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(300, 10));
        // Built by hand so that the move carries the held left button in its button state, which
        // is what makes it a drag.
        QMouseEvent move(QEvent::MouseMove, QPoint(150, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&slider, &move);
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
        // A release that ends a drag must not be reported as a click.
        QCOMPARE(clicked.size(), 0);
        // Dragged half the width (a minute) to the left: the view shows a minute later.
        QCOMPARE(slider.GetCurrentTime(), kNoon.addSecs(30));
        // The drag covers 150 pixels, and 150 / 5 = 30 seconds. Pixel 300 is the centre, so it
        // reads the same time as the current time.
        QCOMPARE(slider.TimeAt(300), static_cast<time_t>(kNoon.addSecs(30).toSecsSinceEpoch()));
    }

    void tracksKeepTheirSegmentsAndMarks()
    {
        CMultiTimeSlider slider;
        const Segment first = MakeSegment(kNoon, 10, Qt::red, 1);
        const Segment second = MakeSegment(kNoon.addSecs(20), 10, Qt::green, 2);
        // Adding to a track appends to what it holds. Adding to track 2 also brings the empty
        // track 1 into being, which makes three tracks, while the negative index is ignored.
        slider.AddTime({first}, 0);
        slider.AddTime({second}, 0);
        slider.AddTime({first}, 2);
        slider.AddTime({first}, -1);
        QCOMPARE(slider.GetTrackCount(), 3);
        QCOMPARE(slider.GetTimes(0).size(), 2);
        QCOMPARE(slider.GetTimes(0).at(1).type, 2);
        QCOMPARE(slider.GetTimes(0).at(1).begin, second.begin);
        QCOMPARE(slider.GetTimes(1).size(), 0);
        QCOMPARE(slider.GetTimes(-1).size(), 0);

        slider.ClearTime(0);
        QCOMPARE(slider.GetTimes(0).size(), 0);
        QCOMPARE(slider.GetTimes(2).size(), 1);
        slider.ClearTime(7); // no such track: nothing created
        QCOMPARE(slider.GetTrackCount(), 3);

        slider.SetPlayTime(0, 1234567890u, false);
        QCOMPARE(slider.GetPlayTime(0), 1234567890u);
        // A track without a play time reads as 0.
        QCOMPARE(slider.GetPlayTime(5), 0u);

        // Span type and date range are set here so that the reset has something to act on: it
        // drops tracks, play times and range but keeps the span type.
        slider.SetSpanType(3);
        slider.SetDateRange(kNoon.date(), kNoon.date());
        slider.Reset();
        QCOMPARE(slider.GetTrackCount(), 0);
        QCOMPARE(slider.GetPlayTime(0), 0u);
        QVERIFY(!slider.GetBeginDate().isValid());
        QCOMPARE(slider.GetSpanType(), 3);
    }

    void synchronisedPlayTimeMovesTheViewUntilClosed()
    {
        CMultiTimeSlider slider;
        Prepare(slider);
        const uint uLater = static_cast<uint>(kNoon.addSecs(3600).toSecsSinceEpoch());
        // With the last argument false the play time is only stored; with true the view is centred
        // on it as well. Synchronisation is on from the start, as no call here opens it.
        slider.SetPlayTime(0, uLater, false);
        QCOMPARE(slider.GetCurrentTime(), kNoon);
        slider.SetPlayTime(0, uLater, true);
        QCOMPARE(slider.GetCurrentTime(), kNoon.addSecs(3600));
        slider.CloseSynTime();
        QVERIFY(!slider.IsSynTime());
        // After closing, even a synchronised play time leaves the view alone, yet the mark itself
        // is still updated.
        slider.SetPlayTime(0, uLater + 600, true);
        QCOMPARE(slider.GetCurrentTime(), kNoon.addSecs(3600));
        QCOMPARE(slider.GetPlayTime(0), uLater + 600);
    }

    void dateRangeHoldsTheView_data()
    {
        QTest::addColumn<QDate>("dateBegin");
        QTest::addColumn<QDate>("dateEnd");
        QTest::addColumn<QDateTime>("dtAsked");
        QTest::addColumn<QDateTime>("dtShown");
        const QDate day = kNoon.date();
        QTest::newRow("inside") << day << day << kNoon << kNoon;
        // The range limits the edges of the view, not its centre. With a 120-second span the
        // centre must stay 60 seconds inside, so the earliest is 00:01.
        QTest::newRow("before the range") << day << day << kNoon.addDays(-2) << QDateTime(day, QTime(0, 1));
        // The end date counts in full: the range runs to midnight after the last day, and the
        // latest centre is 60 seconds before that, at 23:59.
        QTest::newRow("after the range") << day << day.addDays(1) << kNoon.addDays(5)
                                         << QDateTime(day.addDays(2), QTime(0, 0)).addSecs(-60);
        // A range that is reversed or has an invalid date holds nothing back, so the time asked
        // for is shown unchanged.
        QTest::newRow("reversed: no range") << day << day.addDays(-1) << kNoon.addDays(9) << kNoon.addDays(9);
        QTest::newRow("invalid: no range") << QDate() << day << kNoon.addDays(-9) << kNoon.addDays(-9);
    }
    void dateRangeHoldsTheView()
    {
        QFETCH(QDate, dateBegin);
        QFETCH(QDate, dateEnd);
        QFETCH(QDateTime, dtAsked);
        QFETCH(QDateTime, dtShown);
        CMultiTimeSlider slider;
        Prepare(slider);
        slider.SetDateRange(dateBegin, dateEnd);
        slider.SetCurrentTime(dtAsked);
        QCOMPARE(slider.GetCurrentTime(), dtShown);
    }

    void simplifiedModeIsThinner()
    {
        CMultiTimeSlider slider;
        // Read before the mode changes, because the hint height depends on the mode.
        const int nFull = slider.GetHintHeight();
        slider.SetShowSimplifyMode(true);
        QVERIFY(slider.IsShowSimplifyMode());
        QCOMPARE(slider.GetHintHeight(), 24);
        QVERIFY(nFull > 24);
        QCOMPARE(slider.sizeHint().height(), 24);
    }

    void wheelChangesTheSpan()
    {
        CMultiTimeSlider slider;
        Prepare(slider);
        // An angle delta of 120 is one notch of an ordinary wheel, and one notch up moves the span
        // type by one, from 14 to 15.
        QWheelEvent up(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(&slider, &up);
        QCOMPARE(slider.GetSpanType(), 15);
        QApplication::sendEvent(&slider, &up);
        QCOMPARE(slider.GetSpanType(), 15); // the narrowest stays
        QCOMPARE(CMultiTimeSlider::SpanSeconds(15), 60);
        // An index below the first span is treated as 0.
        QCOMPARE(CMultiTimeSlider::SpanSeconds(-4), CMultiTimeSlider::SpanSeconds(0));
    }

    // A segment is painted in its brush where its times fall; the play mark
    // over it; nothing outside the segment.
    void paintsSegmentsAndThePlayMark()
    {
        CMultiTimeSlider slider;
        slider.SetShowSimplifyMode(true);
        Prepare(slider);
        // Noon - 30 s to noon: pixels 150 to 300.
        slider.AddTime({MakeSegment(kNoon.addSecs(-30), 30, QColor(0, 0, 255), 1)}, 0);
        // 15 seconds before noon is 75 pixels left of the centre, so the mark falls on pixel 225,
        // inside the segment.
        slider.SetPlayTime(0, static_cast<uint>(kNoon.addSecs(-15).toSecsSinceEpoch()), false);
        QImage image(slider.size(), QImage::Format_RGB32);
        slider.render(&image);
        const int nY = slider.height() / 2;
        // Pixels 200 and 290 lie inside the segment and clear of the mark at 225; 100 and 320 lie
        // on either side of the segment.
        QCOMPARE(image.pixelColor(200, nY), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(290, nY), QColor(0, 0, 255));
        QVERIFY(image.pixelColor(100, nY) != QColor(0, 0, 255));
        QVERIFY(image.pixelColor(320, nY) != QColor(0, 0, 255));
        const QColor mark = image.pixelColor(225, nY);
        QVERIFY(mark != QColor(0, 0, 255));
        // The exact shade of the mark is left open; it only has to be strongly red, which the blue
        // segment is not.
        QVERIFY(mark.red() > 200);
    }
};

QTEST_MAIN(TestMultiTimeSlider)
#include "tst_MultiTimeSlider.moc"

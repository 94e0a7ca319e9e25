// The on-screen PTZ controller: the window-PTZ grid, what a release sends in
// each box and marker mode, the digital-zoom maths of boxes and wheel steps,
// an empty video rect, mode switching, and drawing on a device context (on
// the GUI thread and on a drawing thread while the GUI drags).
#include "ui/LiveViewMenuMgr.h"
#include "ui/PTZ/OnScreenPtzController.h"

#include <VantrelGUIToolkit/Action.h>

#include <Windows/GdiPainterDC.h>

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {

using Shapes = QVector<Avcore::Sharp>;

// A controller on a pane of its own, with its output recorded. The order of the members matters:
// the pane must exist before the controller is given it, and the controller before the spies
// attach to it.
struct Fixture
{
    explicit Fixture(QRect rcVideo = QRect(0, 0, 400, 300), QRect rcActive = QRect())
    {
        ctl.SetVideoRect(rcVideo);
        // A null active rect stands for "same as the video". Tests with a tool bar pass a shorter
        // one.
        ctl.SetActiveRect(rcActive.isNull() ? rcVideo : rcActive);
        QObject::connect(&ctl, &COnScreenPtzController::SignalDrawDigitalZoom,
                         [this](const Shapes& vecShapes) { listShapes.append(vecShapes); });
    }
    // A whole gesture: press, one move with the button held, release. With two equal points it
    // serves as a click.
    void Drag(QPoint ptFrom, QPoint ptTo)
    {
        QCursor cursor;
        ctl.LButtonDown(ptFrom, &cursor);
        ctl.MouseMove(ptTo, &cursor, true);
        ctl.LButtonUp(ptTo);
    }
    // The zones of SignalOnScreenPtzCtrl, "9" for a start, "10!" for a stop.
    QString PtzCommands() const
    {
        QStringList list;
        for (const QList<QVariant>& args : ptz) {
            // The second argument of the signal is true for a stop, so a start of 10, a start of
            // 12 and a stop of 10 read as "10 12 10!".
            list << QString::number(args.at(0).toInt()) + (args.at(1).toBool() ? "!" : "");
        }
        return list.join(' ');
    }

    QWidget pane;
    // There is no menu manager here, so these tests also cover a controller that has no menu items
    // to update.
    COnScreenPtzController ctl{&pane, nullptr};
    // One entry per emission. An empty entry means that the drawn shapes were cleared.
    QList<Shapes> listShapes;
    QSignalSpy ptz{&ctl, &COnScreenPtzController::SignalOnScreenPtzCtrl};
    QSignalSpy ezoom{&ctl, &COnScreenPtzController::SignalEZoomCtrl};
    QSignalSpy restore{&ctl, &COnScreenPtzController::SignalRestoreMouseCursor};
};

// Turns the arguments of a signal into plain numbers, so that integer and fractional signals can
// share one comparison.
QList<double> Numbers(const QList<QVariant>& args)
{
    QList<double> list;
    for (const QVariant& value : args) {
        list << value.toDouble();
    }
    return list;
}

bool Near(const QList<double>& actual, const QList<double>& expected)
{
    // The number of arguments must match too, otherwise the loop would read past the shorter list.
    if (actual.size() != expected.size()) {
        return false;
    }
    for (int i = 0; i < actual.size(); ++i) {
        // The tolerance is well below one pixel: in a 400 wide picture a pixel is 1 / 400 =
        // 0.0025.
        if (qAbs(actual[i] - expected[i]) > 1e-4) {
            return false;
        }
    }
    return true;
}

// Used for the failure message, to show the numbers that differed.
QString Text(const QList<double>& list)
{
    QStringList text;
    for (double d : list) {
        text << QString::number(d);
    }
    return text.join(' ');
}

// A macro, so that QVERIFY2 returns from the test itself and reports its line. Arguments are
// written out more than once and must have no side effects. A braced list needs parentheses around
// it, or its commas would split it into several macro arguments.
#define COMPARE_NEAR(actual, expected)                                                                        \
    QVERIFY2(Near(actual, expected), qPrintable(Text(actual) + " != " + Text(expected)))

// The part of the picture that is shown, as left, top, right and bottom in fractions of the whole:
// 0 0 1 1 is everything.
QList<double> Window(const COnScreenPtzController& ctl)
{
    const QRectF rc = ctl.GetZoomWindow();
    return {rc.left(), rc.top(), rc.right(), rc.bottom()};
}

// Pixels of one colour along a column (x fixed) or a row (y fixed).
int CountInColumn(const QImage& image, int x, int y0, int y1, QRgb rgb)
{
    int n = 0;
    // Both ends are included, so rows 30 to 50 are 21 pixels.
    for (int y = y0; y <= y1; ++y) {
        n += image.pixel(x, y) == rgb;
    }
    return n;
}

QRgb Rgb(COLORREF clr)
{
    // A COLORREF keeps red in its lowest byte and a QRgb keeps blue there, so the channels are
    // taken out and put together again. qRgb also sets full alpha, as pixel() returns it for an
    // RGB32 image.
    return qRgb(GetRValue(clr), GetGValue(clr), GetBValue(clr));
}

} // namespace

// Most tests follow the controller's own order of use: set a mode, press, move, release, then
// compare what was emitted with what is drawn.
class TestOnScreenPtzController : public QObject
{
    Q_OBJECT
private slots:
    void Zones_data()
    {
        QTest::addColumn<QPoint>("pt");
        QTest::addColumn<int>("iZone");
        // 300 x 300 at (0, 0): columns and rows split at 100 and 200, the
        // split lines belonging to the middle cell.
        QTest::newRow("up, on the left split") << QPoint(100, 50) << 10;
        // The directions are numbered clockwise from 10 for up to 17 for up-left, and 9 is the
        // middle. Here x = 201 is the first column beyond the split line at 200.
        QTest::newRow("up-right") << QPoint(201, 50) << 11;
        // x = 99 is the last column before the split line at 100.
        QTest::newRow("left") << QPoint(99, 150) << 16;
        QTest::newRow("middle") << QPoint(150, 150) << 9;
        QTest::newRow("down") << QPoint(150, 201) << 14;
        QTest::newRow("up-left corner") << QPoint(0, 0) << 17;
        // y = 200 lies on the lower split line and so still counts as the middle row, which makes
        // this right and not down-right.
        QTest::newRow("right") << QPoint(299, 200) << 12;
        QTest::newRow("down-right") << QPoint(299, 299) << 13;
        // A point outside the picture is taken to the nearest cell: x = -50 counts as the left
        // column and y = 400 as the bottom row.
        QTest::newRow("down-left, clamped") << QPoint(-50, 400) << 15;
    }
    void Zones()
    {
        QFETCH(QPoint, pt);
        QFETCH(int, iZone);
        Fixture f(QRect(0, 0, 300, 300));
        f.ctl.SetMode(1, true);
        QCursor cursor;
        QVERIFY(f.ctl.LButtonDown(pt, &cursor));
        // The press alone sends the command, as a start. No move or release is needed.
        QCOMPARE(f.PtzCommands(), QString::number(iZone));
    }

    void WindowPtzStartsStopsAndFollowsTheMouse()
    {
        Fixture f(QRect(0, 0, 300, 300));
        f.ctl.SetMode(1, true);
        QCursor cursor;
        // Auto scan keeps running after a release in the middle cell.
        f.ctl.LButtonDown(QPoint(150, 150), &cursor);
        f.ctl.LButtonUp(QPoint(150, 150));
        // Only the start of 9 is there: no stop follows.
        QCOMPARE(f.PtzCommands(), QString("9"));
        f.ptz.clear();
        // Into another cell while pressed: the new direction, no stop between;
        // a release anywhere else: one stop (type 10) whatever ran.
        f.ctl.LButtonDown(QPoint(150, 50), &cursor);
        f.ctl.MouseMove(QPoint(250, 150), &cursor, true);
        // The second move stays in the right-hand cell, so it must not send 12 again.
        f.ctl.MouseMove(QPoint(260, 160), &cursor, true);
        // The release lies in the down-right cell, 13, which was never started. The stop still has
        // type 10, so the receiver must not match stops to starts by type.
        f.ctl.LButtonUp(QPoint(250, 250));
        QCOMPARE(f.PtzCommands(), QString("10 12 10!"));
        f.ptz.clear();
        // Moving without a press only tracks the zone.
        f.ctl.MouseMove(QPoint(50, 50), &cursor, false);
        QCOMPARE(f.PtzCommands(), QString());
        // Leaving the mode stops the camera.
        f.ctl.SetMode(1, false);
        // The stop is sent although no movement was running any more, so leaving the mode does not
        // depend on what came before.
        QCOMPARE(f.PtzCommands(), QString("10!"));
        QCOMPARE(f.restore.size(), 1);
    }

    void ReleaseScaling_data()
    {
        QTest::addColumn<int>("iMode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("ptFrom");
        QTest::addColumn<QPoint>("ptTo");
        QTest::addColumn<QList<double>>("expected");
        // Mode 3 scales to 255 over the picture size and cuts off the fraction: 100 * 255 / 400 =
        // 63.75 gives 63, and 30 * 255 / 300 = 25.5 gives 25.
        QTest::newRow("3D, 400 wide") << 3 << QSize(400, 300) << QPoint(100, 30) << QPoint(300, 150)
                                      << QList<double>{63, 25, 191, 127};
        QTest::newRow("3D, beyond the picture: clamped")
            << 3 << QSize(400, 300) << QPoint(-10, -10) << QPoint(500, 400) << QList<double>{0, 0, 254, 254};
        // Both corners come out equal, 200 * 255 / 400 = 127.5 and so 127, and the signal is still
        // sent.
        QTest::newRow("3D, a click: equal corners")
            << 3 << QSize(400, 300) << QPoint(200, 150) << QPoint(200, 150) << QList<double>{127, 127, 127, 127};
        // Modes 7 and 8 scale to 1000: 320 * 1000 / 640 = 500, and 639 * 1000 / 640 = 998.4 gives
        // 998.
        QTest::newRow("exposure, 640 wide") << 7 << QSize(640, 480) << QPoint(320, 240) << QPoint(639, 479)
                                            << QList<double>{500, 500, 998, 997};
        QTest::newRow("focus, a click") << 8 << QSize(640, 480) << QPoint(64, 48) << QPoint(64, 48)
                                        << QList<double>{100, 100, 100, 100};
        // Modes 4 and 5 send fractions of the picture instead of whole steps: 100 / 400 = 0.25.
        QTest::newRow("manual track") << 4 << QSize(400, 300) << QPoint(100, 75) << QPoint(300, 225)
                                      << QList<double>{0.25, 0.25, 0.75, 0.75};
        QTest::newRow("manual track, marker points are not clamped")
            << 4 << QSize(400, 300) << QPoint(-40, 0) << QPoint(440, 300) << QList<double>{-0.1, 0, 1.1, 1};
        // Like the manual track, but the signal carries a fifth argument, which is 1 here.
        QTest::newRow("ball linkage") << 5 << QSize(400, 300) << QPoint(100, 75) << QPoint(300, 225)
                                      << QList<double>{0.25, 0.25, 0.75, 0.75, 1};
    }
    void ReleaseScaling()
    {
        QFETCH(int, iMode);
        QFETCH(QSize, size);
        QFETCH(QPoint, ptFrom);
        QFETCH(QPoint, ptTo);
        QFETCH(QList<double>, expected);
        Fixture f(QRect(QPoint(0, 0), size));
        QSignalSpy pos3d(&f.ctl, &COnScreenPtzController::Signal3DPosition);
        QSignalSpy exposure(&f.ctl, &COnScreenPtzController::SignalRegionalExposurePosition);
        QSignalSpy focus(&f.ctl, &COnScreenPtzController::SignalRegionalFocusPosition);
        QSignalSpy track(&f.ctl, &COnScreenPtzController::SignalManualTrack);
        QSignalSpy linkage(&f.ctl, &COnScreenPtzController::SignalBallLinkage);
        f.ctl.SetMode(iMode, true);
        f.Drag(ptFrom, ptTo);
        QSignalSpy* pSpy = iMode == 3 ? &pos3d : iMode == 7 ? &exposure : iMode == 8 ? &focus : iMode == 4 ? &track : &linkage;
        // The sum over all five spies proves that no other signal came along. The next check
        // proves that it was the right one.
        QCOMPARE(pos3d.size() + exposure.size() + focus.size() + track.size() + linkage.size(), 1);
        QCOMPARE(pSpy->size(), 1);
        COMPARE_NEAR(Numbers(pSpy->first()), expected);
        // The release clears what was drawn.
        QVERIFY(!f.listShapes.isEmpty());
        // An empty list is the order to draw nothing, so the box does not stay on the picture
        // after the release.
        QVERIFY(f.listShapes.last().isEmpty());
    }

    void BoxZoom_data()
    {
        QTest::addColumn<QPoint>("ptFrom");
        QTest::addColumn<QPoint>("ptTo");
        QTest::addColumn<QList<double>>("window");
        QTest::addColumn<QList<double>>("signal");
        // Video rect 400 x 300 at (0, 0), nothing zoomed yet.
        const QList<double> whole{0, 0, 1, 1};
        QTest::newRow("box") << QPoint(100, 75) << QPoint(300, 225) << QList<double>{0.25, 0.25, 0.75, 0.75}
                             << QList<double>{0.25, 0.25, 0.75, 0.75};
        // The box from 100 to 102 is widened to 4 pixels, so its right edge becomes 104 / 400 =
        // 0.26.
        QTest::newRow("2 wide: at least 4") << QPoint(100, 75) << QPoint(102, 225)
                                            << QList<double>{0.25, 0.25, 0.26, 0.75}
                                            << QList<double>{0.25, 0.25, 0.26, 0.75};
        // At the right edge the box cannot grow outwards, so its left side moves back from 398 to
        // 396: 396 / 400 = 0.99, and the right side is 1.
        QTest::newRow("right edge: left at most 396")
            << QPoint(398, 75) << QPoint(399, 225) << QList<double>{0.99, 0.25, 1, 0.75}
            << QList<double>{0.99, 0.25, 1, 0.75};
        QTest::newRow("bottom edge: top at most 296")
            << QPoint(100, 297) << QPoint(300, 299) << QList<double>{0.25, 296 / 300.0, 0.75, 1}
            << QList<double>{0.25, 296 / 300.0, 0.75, 1};
        // A box drawn towards the top left is the gesture for zooming out completely, and its
        // coordinates are not used.
        QTest::newRow("dragged up-left: whole picture") << QPoint(300, 225) << QPoint(100, 75) << whole
                                                        << QList<double>{1, 1, 0, 0};
        // One reversed direction is enough for the reset, though this box runs to the right.
        QTest::newRow("dragged up only: whole picture") << QPoint(100, 225) << QPoint(300, 75) << whole
                                                        << QList<double>{1, 1, 0, 0};
        QTest::newRow("a click: whole picture") << QPoint(200, 150) << QPoint(200, 150) << whole
                                                << QList<double>{1, 1, 0, 0};
    }
    void BoxZoom()
    {
        QFETCH(QPoint, ptFrom);
        QFETCH(QPoint, ptTo);
        QFETCH(QList<double>, window);
        QFETCH(QList<double>, signal);
        Fixture f;
        f.ctl.SetMode(2, true);
        f.Drag(ptFrom, ptTo);
        QCOMPARE(f.ezoom.size(), 1);
        COMPARE_NEAR(Numbers(f.ezoom.first()), signal);
        COMPARE_NEAR(Window(f.ctl), window);
        QVERIFY(f.listShapes.last().isEmpty());
    }

    void BoxZoomMapsThroughTheShownPart()
    {
        Fixture f;
        f.ctl.SetMode(2, true);
        f.Drag(QPoint(100, 75), QPoint(300, 225));   // shows the middle half
        // A box is relative to what is shown. Half of a window that runs from 0.25 to 0.75 ends at
        // 0.25 + 0.5 * 0.5 = 0.5.
        f.Drag(QPoint(0, 0), QPoint(200, 150));      // the top-left quarter of that
        COMPARE_NEAR(Window(f.ctl), (QList<double>{0.25, 0.25, 0.5, 0.5}));
        // The same window in video pixels: it starts at 0.25 * 400 = 100 and 0.25 * 300 = 75, and
        // is 0.25 of each side in size.
        QCOMPARE(f.ctl.GetZoomRect(), QRect(100, 75, 100, 75));
    }

    void DraggedBoxShapes()
    {
        Fixture f;
        f.ctl.SetMode(2, true);
        QCursor cursor;
        f.ctl.LButtonDown(QPoint(10, 20), &cursor);
        f.ctl.MouseMove(QPoint(30, 40), &cursor, false);   // no button: nothing drawn
        QVERIFY(f.listShapes.isEmpty());
        // With the button held the box is drawn at once, and the end point is held to the last
        // column, 399.
        f.ctl.MouseMove(QPoint(500, 40), &cursor, true);
        QCOMPARE(f.listShapes.size(), 1);
        const Avcore::Sharp& box = f.listShapes.last().first();
        QCOMPARE(box.nType, int(Avcore::Sharp::kBox));
        QCOMPARE(box.bFill, false);
        QCOMPARE(box.clrColor, RGB(172, 168, 168));
        QCOMPARE(box.vecPoints.size(), size_t(2));
        QCOMPARE(QPoint(box.vecPoints[1].x, box.vecPoints[1].y), QPoint(399, 40));   // clamped
    }

    void MarkerShapes()
    {
        Fixture f;
        f.ctl.SetMode(4, true);
        // The test starts from a distinct cursor shape, so that any change by the press would be
        // noticed.
        QCursor cursor(Qt::PointingHandCursor);
        QVERIFY(f.ctl.LButtonDown(QPoint(50, 60), &cursor));
        QCOMPARE(cursor.shape(), Qt::PointingHandCursor);   // modes 4 and 5 leave it
        QCOMPARE(f.listShapes.size(), 1);
        const Avcore::Sharp& marker = f.listShapes.last().first();
        QCOMPARE(marker.nType, int(Avcore::Sharp::kFilledCircle));
        QCOMPARE(marker.bFill, true);
        QCOMPARE(marker.clrColor, RGB(213, 65, 65));
        // The marker reaches 13 pixels to each side of the press: 50 - 13 = 37 and 60 - 13 = 47,
        // up to 63 and 73.
        QCOMPARE(QPoint(marker.vecPoints[0].x, marker.vecPoints[0].y), QPoint(37, 47));
        QCOMPARE(QPoint(marker.vecPoints[1].x, marker.vecPoints[1].y), QPoint(63, 73));
        f.ctl.MouseMove(QPoint(80, 90), &cursor, true);
        // As soon as the mouse is dragged, a box takes the place of the marker.
        QCOMPARE(f.listShapes.last().first().nType, int(Avcore::Sharp::kBox));
    }

    void WheelZoom()
    {
        Fixture f;
        f.ctl.SetMode(2, true);
        // Out with the whole picture shown stays whole.
        f.ctl.DigitalZoomOut(QPoint(200, 150));
        f.ctl.DoDigitalZoom();
        // The whole picture reached by the wheel is sent as 0 0 1 1, unlike the 1 1 0 0 of a
        // reset.
        COMPARE_NEAR(Numbers(f.ezoom.last()), (QList<double>{0, 0, 1, 1}));
        // In around the centre: a fiftieth less, the centre stays.
        f.ctl.DigitalZoomIn(QPoint(200, 150));
        f.ctl.DoDigitalZoom();
        // A step takes 1 / 50 = 0.02 off the span, divided by where the pointer is. In the centre
        // each edge moves by 0.01.
        COMPARE_NEAR(Numbers(f.ezoom.last()), (QList<double>{0.01, 0.01, 0.99, 0.99}));
        // In pixels: 0.01 * 400 = 4 and 0.01 * 300 = 3, with 0.98 * 400 = 392 and 0.98 * 300 = 294
        // left over.
        QCOMPARE(f.ctl.GetZoomRect(), QRect(4, 3, 392, 294));
        // In around a point: the picture point under it stays put.
        f.ctl.DigitalZoomIn(QPoint(100, 75));
        // The window is read without DoDigitalZoom, so the wheel step itself must have changed it.
        const QList<double> w = Window(f.ctl);
        const double dSpan = 0.98;
        // The pointer is a quarter of the way in, so the left edge takes a quarter of the step and
        // the right edge three quarters. The picture point under it is 0.01 + 0.25 * 0.98 = 0.255
        // before the step and 0.0149 + 0.25 * 0.9604 = 0.255 after it.
        COMPARE_NEAR(w, (QList<double>{0.01 + 0.25 * dSpan / 50, 0.01 + 0.25 * dSpan / 50,
                                       0.99 - 0.75 * dSpan / 50, 0.99 - 0.75 * dSpan / 50}));
    }

    void WheelOutAtTheLeftEdgeKeepsIt()
    {
        Fixture f;
        f.ctl.SetMode(2, true);
        for (int i = 0; i < 20; ++i) {
            f.ctl.DigitalZoomIn(QPoint(0, 150));   // the left edge stays at 0
        }
        const QList<double> before = Window(f.ctl);
        QCOMPARE(before[0], 0.0);
        // Makes sure that the other edges have left the border, so the step outwards has room to
        // go somewhere.
        QVERIFY(before[1] > 0.001 && before[2] < 0.999);
        // Around x = 300 three quarters of the step would go to the left edge, which is already at
        // 0.
        f.ctl.DigitalZoomOut(QPoint(300, 150));
        const QList<double> after = Window(f.ctl);
        const double dSpan = before[2] - before[0];
        QCOMPARE(after[0], 0.0);
        // The left edge cannot move, so the right one takes the whole step and the span still
        // grows by its full fiftieth.
        QVERIFY(qAbs(after[2] - (before[2] + dSpan / 50)) < 1e-5);
    }

    void WheelInRefusedBelowFourPixels()
    {
        Fixture f(QRect(0, 0, 10, 10));
        f.ctl.SetMode(2, true);
        // Far more steps than are accepted: 4 of 10 pixels is a width of 0.4, and 0.98 to the 45th
        // is about 0.403, so the 46th step and those after it are refused.
        for (int i = 0; i < 100; ++i) {
            f.ctl.DigitalZoomIn(QPoint(5, 5));
        }
        const QRectF w = f.ctl.GetZoomWindow();
        QVERIFY(10 * w.width() >= 4);
        QVERIFY(10 * w.width() * 0.98 < 4);   // the next step would go below
    }

    void WheelOutsideItsPlaceChangesNothing_data()
    {
        QTest::addColumn<int>("iMode");
        QTest::addColumn<QPoint>("pt");
        QTest::newRow("not zoom mode") << 1 << QPoint(200, 150);
        // The columns run from 0 to 399, so x = 400 is the first point outside.
        QTest::newRow("outside the video") << 2 << QPoint(400, 150);
        // This point is inside the video but below the active rect, which ends at row 273.
        QTest::newRow("under the tool bar") << 2 << QPoint(200, 290);
    }
    void WheelOutsideItsPlaceChangesNothing()
    {
        QFETCH(int, iMode);
        QFETCH(QPoint, pt);
        Fixture f(QRect(0, 0, 400, 300), QRect(0, 0, 400, 274));
        f.ctl.SetMode(iMode, true);
        f.ezoom.clear();
        f.ctl.DigitalZoomIn(pt);
        f.ctl.DigitalZoomIn(pt);
        COMPARE_NEAR(Window(f.ctl), (QList<double>{0, 0, 1, 1}));
        f.ctl.DoDigitalZoom();
        // DoDigitalZoom sends the window even if it did not change, but only in mode 2.
        QCOMPARE(f.ezoom.size(), iMode == 2 ? 1 : 0);
    }

    void PressUnderTheToolBarIsNotTaken()
    {
        Fixture f(QRect(0, 0, 400, 300), QRect(0, 0, 400, 274));
        f.ctl.SetMode(3, true);
        QCursor cursor(Qt::PointingHandCursor);
        // A press that is refused must also leave the cursor alone, since the caller goes on using
        // it.
        QVERIFY(!f.ctl.LButtonDown(QPoint(200, 290), &cursor));
        QCOMPARE(cursor.shape(), Qt::PointingHandCursor);
        QVERIFY(f.ctl.LButtonDown(QPoint(200, 273), &cursor));   // the active rect's last row
        QVERIFY(f.ctl.LButtonDown(QPoint(200, 200), &cursor));
        // Mode 0 means that nothing is active, so even a press inside the active rect is left to
        // others.
        f.ctl.SetMode(0, true);
        QVERIFY(!f.ctl.LButtonDown(QPoint(200, 200), &cursor));
    }

    void ReleaseOnAnEmptyVideoRect_data()
    {
        QTest::addColumn<int>("iMode");
        QTest::addColumn<int>("iShapeLists");
        QTest::newRow("zoom: only the box goes") << 2 << 1;
        QTest::newRow("3D: nothing") << 3 << 0;
        QTest::newRow("regional focus: nothing") << 8 << 0;
        QTest::newRow("manual track: nothing") << 4 << 0;
        QTest::newRow("ball linkage: nothing") << 5 << 0;
    }
    void ReleaseOnAnEmptyVideoRect()
    {
        QFETCH(int, iMode);
        QFETCH(int, iShapeLists);
        Fixture f;
        f.ctl.SetMode(iMode, true);
        f.ezoom.clear();
        QCursor cursor;
        // The press comes while the rect is still valid, so the release below finds a drag in
        // progress.
        f.ctl.LButtonDown(QPoint(100, 100), &cursor);
        // Forgets the marker that modes 4 and 5 draw on a press, so that only what the release
        // emits is counted.
        f.listShapes.clear();
        // With a width and height of 0 there is nothing to scale a point by, so the release has no
        // position to send.
        f.ctl.SetVideoRect(QRect(0, 0, 0, 0));   // the pane shrank to nothing
        f.ctl.LButtonUp(QPoint(200, 200));
        QCOMPARE(f.ezoom.size(), 0);
        // Mode 2 still clears its box and so gives one empty list. The other modes emit no shapes
        // at all.
        QCOMPARE(f.listShapes.size(), iShapeLists);
        for (const Shapes& shapes : f.listShapes) {
            QVERIFY(shapes.isEmpty());
        }
    }

    void ModeSwitching()
    {
        Fixture f;
        f.ctl.SetMode(2, true);
        f.ctl.SetMode(2, true);   // again: nothing at all
        QCOMPARE(f.restore.size(), 0);
        QCOMPARE(f.ezoom.size(), 0);
        f.ctl.SetMode(3, true);   // leaving zoom shows the whole picture
        QCOMPARE(f.ctl.GetMode(), 3);
        QCOMPARE(f.restore.size(), 1);
        QCOMPARE(f.ezoom.size(), 1);
        // A zoom reset is sent on the way out of mode 2, otherwise the next mode would work on a
        // magnified picture.
        COMPARE_NEAR(Numbers(f.ezoom.first()), (QList<double>{1, 1, 0, 0}));
        // Mode 3 is current and 7 is named: with false the first argument does not choose what is
        // closed.
        f.ctl.SetMode(7, false);  // closing leaves the current mode, whatever is named
        QCOMPARE(f.ctl.GetMode(), 0);
        QCOMPARE(f.restore.size(), 2);
        f.ctl.SetMode(6, true);
        f.ctl.SetMode(0, false);  // mode 6 leaves without a restore
        QCOMPARE(f.restore.size(), 2);
        // Of the modes tried here 3, 4, 7 and 8 count as box modes. Zoom does not, although it
        // draws a box too.
        QVERIFY(COnScreenPtzController::IsBoxMode(3) && COnScreenPtzController::IsBoxMode(4));
        QVERIFY(COnScreenPtzController::IsBoxMode(7) && COnScreenPtzController::IsBoxMode(8));
        QVERIFY(!COnScreenPtzController::IsBoxMode(2) && !COnScreenPtzController::IsBoxMode(5));
    }

    void MenuItemsFollowTheMode()
    {
        QWidget pane;
        CLiveViewMenuMgr menu(&pane);
        menu.CreateMenu({10, 11, 22});
        // Puts an item in the open state before the controller exists. The first comparison below
        // shows that its constructor sets the item back.
        menu.SetWindowPTZActionState(true);   // whatever came before
        COnScreenPtzController ctl(&pane, &menu);
        auto texts = [&menu] { return menu.GetAction(10)->text() + " / " + menu.GetAction(11)->text(); };
        QCOMPARE(texts(), QString("Open Window PTZ Control / Open Zoom"));
        ctl.SetMode(2, true);
        QCOMPARE(texts(), QString("Open Window PTZ Control / Close Zoom"));
        QVERIFY(menu.GetActionOpenState(11));
        // Changing straight from zoom to window PTZ has to close the one item and open the other,
        // so that the two never both read as open.
        ctl.SetMode(1, true);
        QCOMPARE(texts(), QString("Close Window PTZ Control / Open Zoom"));
        QVERIFY(menu.GetActionOpenState(10) && !menu.GetActionOpenState(11));
        ctl.SetMode(5, true);   // ball linkage changes its item only with a PTZ panel
        QCOMPARE(texts(), QString("Open Window PTZ Control / Open Zoom"));
        QCOMPARE(menu.GetAction(22)->text(), QString("Start Ball Linkage"));
    }

    void OpenChangeRule()
    {
        Fixture f;
        QCursor cursor;
        // Opening through a change handler makes the mode both the current and the last one.
        f.ctl.OnManualTrackChange(true);
        QCOMPARE(f.ctl.GetMode(), 4);
        QCOMPARE(f.ctl.GetLastMode(), 4);
        f.ctl.On3DPositionChange(false);   // not current: mode stays, drag ends
        QCOMPARE(f.ctl.GetMode(), 4);
        // Closing the mode that is current clears both values back to 0.
        f.ctl.OnManualTrackChange(false);
        QCOMPARE(f.ctl.GetMode(), 0);
        QCOMPARE(f.ctl.GetLastMode(), 0);
        f.ctl.On3DPositionChange(true);
        // Closing the control window ends 3D positioning, mode 3, while zoom below outlives it.
        f.ctl.OnPTZCtrlWndClose();         // closes 3D positioning
        QCOMPARE(f.ctl.GetMode(), 0);
        f.ctl.SetMode(2, true);
        f.ctl.OnPTZCtrlWndClose();         // not zoom
        QCOMPARE(f.ctl.GetMode(), 2);
    }

    void LeaveClearsTheShapesExceptInModeSix()
    {
        Fixture f;
        QEvent leave(QEvent::Leave);
        f.ctl.SetMode(2, true);
        // The event goes to the pane, not to the controller, which has to notice it there.
        QCoreApplication::sendEvent(&f.pane, &leave);
        QCOMPARE(f.listShapes.size(), 1);
        f.ctl.SetMode(6, true);
        QCoreApplication::sendEvent(&f.pane, &leave);
        // The count is still 1, so in mode 6 no list was emitted, not even an empty one.
        QCOMPARE(f.listShapes.size(), 1);
    }

    void DrawOverlayDrawsTheBoxAndGivesTheContextItsObjectsBack()
    {
        const int nObjectsBefore = WinGdi::LiveObjectCount();
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner scope destroys the controller before the objects are counted at the end.
            Fixture f(QRect(0, 0, 100, 100));
            f.ctl.SetMode(2, true);
            QCursor cursor;
            f.ctl.LButtonDown(QPoint(20, 20), &cursor);
            f.ctl.MouseMove(QPoint(80, 60), &cursor, true);

            QPainter painter(&image);
            HDC hDC = WinGdi::BeginPainterDC(&painter);
            HPEN hOwnPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
            HBRUSH hOwnBrush = CreateSolidBrush(RGB(0, 0, 255));
            // Selects objects of the test's own, so that a pen or brush which DrawOverlay left
            // selected would be recognised.
            SelectObject(hDC, hOwnPen);
            SelectObject(hDC, hOwnBrush);
            f.ctl.DrawOverlay(hDC);
            // The context's own objects are selected again.
            QCOMPARE(SelectObject(hDC, GetStockObject(BLACK_PEN)), HGDIOBJ(hOwnPen));
            QCOMPARE(SelectObject(hDC, GetStockObject(WHITE_BRUSH)), HGDIOBJ(hOwnBrush));
            QVERIFY(DeleteObject(hOwnPen));
            QVERIFY(DeleteObject(hOwnBrush));
            WinGdi::EndPainterDC(hDC);
            painter.end();
        }
        // Thin top and left edges (one pixel), thick bottom and right (two).
        const QRgb thin = Rgb(COnScreenPtzController::THIN_PEN_COLOR);
        const QRgb thick = Rgb(COnScreenPtzController::THICK_PEN_COLOR);
        int nThinColumns = 0;
        int nThickColumns = 0;
        for (int x = 15; x <= 85; ++x) {
            // Rows 30 to 50 lie between the top edge at 20 and the bottom edge at 60, so a column
            // with all 21 pixels in one colour can only be a vertical edge.
            nThinColumns += CountInColumn(image, x, 30, 50, thin) == 21;
            nThickColumns += CountInColumn(image, x, 30, 50, thick) == 21;
        }
        // The counts are the line widths: one column on the left and two on the right. Scanning
        // from 15 to 85 leaves a margin around the box from 20 to 80.
        QCOMPARE(nThinColumns, 1);
        QCOMPARE(nThickColumns, 2);
        QCOMPARE(image.pixel(20, 40), thin);
        QCOMPARE(image.pixel(50, 20), thin);
        QCOMPARE(image.pixel(50, 50), qRgb(255, 255, 255));   // not filled
        // The controller's pens and brush went with it.
        QCOMPARE(WinGdi::LiveObjectCount(), nObjectsBefore);
        // Zero overall also means that no test before this one has left an object behind.
        QCOMPARE(WinGdi::LiveObjectCount(), 0);
    }

    void DrawOverlayDrawsTheMarkerAfterAClick()
    {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        Fixture f(QRect(0, 0, 100, 100));
        f.ctl.SetMode(5, true);
        QEvent enter(QEvent::Enter);
        // Lets the controller see the pointer come into the pane before the press, as it would
        // with a real mouse.
        QCoreApplication::sendEvent(&f.pane, &enter);
        QCursor cursor;
        f.ctl.LButtonDown(QPoint(50, 50), &cursor);
        f.ctl.LButtonUp(QPoint(50, 50));
        QVERIFY(f.listShapes.last().isEmpty());   // the shape list is cleared ...
        QPainter painter(&image);
        HDC hDC = WinGdi::BeginPainterDC(&painter);
        f.ctl.DrawOverlay(hDC);                   // ... the circle is still drawn
        WinGdi::EndPainterDC(hDC);
        painter.end();
        const QRgb red = Rgb(COnScreenPtzController::MARKER_COLOR);
        QCOMPARE(image.pixel(50, 50), red);
        // Ten pixels above the centre is still inside the circle, while the point at y = 20 is
        // thirty away and must stay white.
        QCOMPARE(image.pixel(50, 40), red);
        QCOMPARE(image.pixel(50, 20), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(80, 80), qRgb(255, 255, 255));
    }

    void DrawOverlayOnAThreadDuringADrag()
    {
        Fixture f(QRect(0, 0, 200, 200));
        f.ctl.SetMode(2, true);
        // These two are the only values the test itself shares between the threads, and both are
        // atomic.
        std::atomic<bool> bStop{false};
        std::atomic<int> nDrawn{0};
        std::thread drawer([&] {
            // The image and its painter belong to the drawing thread alone, so the controller is
            // the only object both sides use.
            QImage image(200, 200, QImage::Format_RGB32);
            while (!bStop) {
                image.fill(Qt::black);
                QPainter painter(&image);
                HDC hDC = WinGdi::BeginPainterDC(&painter);
                f.ctl.DrawOverlay(hDC);
                WinGdi::EndPainterDC(hDC);
                ++nDrawn;
            }
        });
        QCursor cursor;
        // Runs on past 2000 rounds until ten drawings are done. Without that, a slow start of the
        // thread could let the loop end before any drawing fell into it.
        for (int i = 0; i < 2000 || nDrawn < 10; ++i) {
            f.ctl.LButtonDown(QPoint(i % 50, i % 40), &cursor);
            f.ctl.MouseMove(QPoint(100 + i % 90, 120 + i % 70), &cursor, true);
            f.ctl.LButtonUp(QPoint(100 + i % 90, 120 + i % 70));
            // Every third round switches to mode 4 and the others to zoom, so the drawing also
            // meets mode changes and the resets that go with leaving zoom.
            f.ctl.SetMode(i % 3 == 0 ? 4 : 2, true);
        }
        // The flag has to be set before join, which would otherwise wait for ever. There is no
        // check before the join either, because returning early with the thread still joinable
        // would end the program.
        bStop = true;
        drawer.join();
        QVERIFY(nDrawn > 0);
    }
};

QTEST_MAIN(TestOnScreenPtzController)
#include "tst_OnScreenPtzController.moc"

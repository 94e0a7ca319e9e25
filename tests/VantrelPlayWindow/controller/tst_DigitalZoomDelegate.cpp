// The digital zoom delegate on a 400 x 300 window: the regions a drag or the
// wheel sends, the rubber band it asks the library to draw and draws itself
// on the device context, and what opening and closing leave behind.
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <Windows/GdiPainterDC.h>
#include <Windows/windows.h>

#include "HostResources.h"
#include "controller/playback/DigitalZoomDelegate.h"

using VantrelPlayWindow::CAbstractDrawDelegate;
using VantrelPlayWindow::CDigitalZoomDelegate;

namespace {

using Region = QVector<float>;
const Region kWhole{-1.0f, -1.0f, -1.0f, -1.0f};

Region ToRegion(const QList<QVariant>& lstArgs)
{
    Region region;
    for (const QVariant& value : lstArgs) {
        region << value.toFloat();
    }
    return region;
}

bool SameRegion(const Region& a, const Region& b)
{
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a[i] - b[i]) > 1e-5f) return false;
    }
    return true;
}

QString Text(const Region& region)
{
    QStringList lst;
    for (float f : region) lst << QString::number(double(f), 'g', 6);
    return lst.join(QLatin1Char(','));
}

// A 400 x 300 window with the delegate open on it and its signals recorded.
struct CZoomFixture
{
    CZoomFixture()
        : delegate(nullptr), spyRegion(&delegate, &CDigitalZoomDelegate::SignalDigitalZoomRegion),
          spyShapes(&delegate, &CAbstractDrawDelegate::SignalDrawDigitalZoom),
          spyChanged(&delegate, &CDigitalZoomDelegate::SignalDigitalZoomChanged)
    {
        window.resize(400, 300);
        delegate.Open(&window);
    }

    void Mouse(QEvent::Type type, QPoint pt, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pt), window.mapToGlobal(pt), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    void Drag(QPoint ptFrom, QPoint ptTo, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const Qt::MouseButton button = (buttons & Qt::LeftButton) ? Qt::LeftButton : Qt::RightButton;
        Mouse(QEvent::MouseButtonPress, ptFrom, button, buttons);
        if (ptFrom != ptTo) Mouse(QEvent::MouseMove, ptTo, Qt::NoButton, buttons);
        Mouse(QEvent::MouseButtonRelease, ptTo, button, buttons & ~button);
    }
    void Wheel(QPoint pt, QPoint ptAngle)
    {
        QWheelEvent event(QPointF(pt), QPointF(window.mapToGlobal(pt)), QPoint(), ptAngle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &event);
    }
    QVector<Region> Regions() const
    {
        QVector<Region> vec;
        for (const QList<QVariant>& lstArgs : spyRegion) vec << ToRegion(lstArgs);
        return vec;
    }
    void Clear()
    {
        spyRegion.clear();
        spyShapes.clear();
        spyChanged.clear();
    }

    QWidget window;
    CDigitalZoomDelegate delegate;
    QSignalSpy spyRegion;
    QSignalSpy spyShapes;
    QSignalSpy spyChanged;
};

// A white 400 x 300 frame with a device context of the GDI shim on it.
struct CFrame
{
    CFrame() : image(400, 300, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        hdc = WinGdi::BeginPainterDC(&painter);
    }
    ~CFrame() { End(); }
    void End()
    {
        if (!hdc) return;
        WinGdi::EndPainterDC(hdc);
        hdc = nullptr;
        painter.end();
    }
    int Count(const QColor& color, const QRect& rect = QRect(0, 0, 400, 300)) const
    {
        int n = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x) n += image.pixelColor(x, y) == color ? 1 : 0;
        return n;
    }

    QImage image;
    QPainter painter;
    HDC hdc = nullptr;
};

const QColor kBand(172, 168, 168);

// The user value the display window registers with the draw callback.
long DelegateValue(CAbstractDrawDelegate& delegate)
{
    return reinterpret_cast<long>(&delegate);
}

} // namespace

class tst_DigitalZoomDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitHostResources(); }

    void drag_data()
    {
        QTest::addColumn<bool>("zoomed");   // a first drag showed 0.1, 0.1 to 0.6, 0.6
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<Region>("expected");   // empty: nothing sent
        const int left = Qt::LeftButton;
        QTest::newRow("click on a zoomed picture") << true << QPoint(100, 100) << QPoint(100, 100) << left << kWhole;
        QTest::newRow("drag to the left") << true << QPoint(300, 100) << QPoint(100, 200) << left << kWhole;
        QTest::newRow("drag upwards") << true << QPoint(100, 200) << QPoint(300, 100) << left << kWhole;
        QTest::newRow("horizontal drag to the right") << false << QPoint(100, 100) << QPoint(300, 100) << left << Region();
        QTest::newRow("32 px wide") << false << QPoint(100, 100) << QPoint(132, 200) << left << Region();
        QTest::newRow("32 px tall") << false << QPoint(100, 100) << QPoint(300, 132) << left << Region();
        QTest::newRow("33 px tall") << false << QPoint(100, 100) << QPoint(300, 133) << left
                                    << Region{0.25f, 1.0f / 3, 0.75f, 133.0f / 300};
        QTest::newRow("valid") << false << QPoint(40, 30) << QPoint(240, 180) << left << Region{0.1f, 0.1f, 0.6f, 0.6f};
        QTest::newRow("nested: into the part shown") << true << QPoint(200, 150) << QPoint(400, 300) << left
                                                     << Region{0.35f, 0.35f, 0.6f, 0.6f};
        QTest::newRow("nested past the window: kept inside the part shown")
            << true << QPoint(200, 150) << QPoint(500, 400) << left << Region{0.35f, 0.35f, 0.6f, 0.6f};
        QTest::newRow("past the window: kept inside the picture")
            << false << QPoint(200, 150) << QPoint(500, 400) << left << Region{0.5f, 0.5f, 1.0f, 1.0f};
        QTest::newRow("right button") << false << QPoint(40, 30) << QPoint(240, 180) << int(Qt::RightButton) << Region();
        QTest::newRow("left with the right held") << false << QPoint(40, 30) << QPoint(240, 180)
                                                  << int(Qt::LeftButton | Qt::RightButton) << Region();
    }

    // The region a drag sends; a refused rectangle leaves the zoom shown, so
    // the next click still returns to the whole picture.
    void drag()
    {
        QFETCH(bool, zoomed);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, buttons);
        QFETCH(Region, expected);
        CZoomFixture f;
        if (zoomed) {
            f.Drag(QPoint(40, 30), QPoint(240, 180));
            QCOMPARE(f.spyRegion.count(), 1);
            f.Clear();
        }
        f.Drag(from, to, Qt::MouseButtons(buttons));
        const QVector<Region> vecRegions = f.Regions();
        if (expected.isEmpty()) {
            QVERIFY2(vecRegions.isEmpty(), qPrintable(Text(vecRegions.value(0))));
        } else {
            QCOMPARE(vecRegions.size(), 1);
            QVERIFY2(SameRegion(vecRegions[0], expected), qPrintable(Text(vecRegions[0])));
        }
        // A left drag ends with the rubber band removed.
        if (buttons == Qt::LeftButton) {
            QVERIFY(!f.spyShapes.isEmpty());
            QVERIFY(f.spyShapes.last().at(0).value<QVector<Avcore::Sharp>>().isEmpty());
        } else {
            QVERIFY(f.spyShapes.isEmpty());
        }
    }

    // During a drag the library is asked to draw one box in the band's
    // colour at the window pixels of the two corners.
    void rubberBandShape()
    {
        CZoomFixture f;
        f.Mouse(QEvent::MouseButtonPress, QPoint(40, 30), Qt::LeftButton, Qt::LeftButton);
        f.Mouse(QEvent::MouseMove, QPoint(500, 180), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(f.spyShapes.count(), 1);
        const auto vecShapes = f.spyShapes.at(0).at(0).value<QVector<Avcore::Sharp>>();
        QCOMPARE(vecShapes.size(), 1);
        QCOMPARE(vecShapes[0].nType, int(Avcore::Sharp::kBox));
        QCOMPARE(vecShapes[0].bFill, false);
        QCOMPARE(vecShapes[0].clrColor, COLORREF(0xA8A8AC));
        QCOMPARE(int(vecShapes[0].vecPoints.size()), 2);
        QCOMPARE(vecShapes[0].vecPoints[0].x, 40);
        QCOMPARE(vecShapes[0].vecPoints[0].y, 30);
        QCOMPARE(vecShapes[0].vecPoints[1].x, 399);   // held at the window's right edge
        QCOMPARE(vecShapes[0].vecPoints[1].y, 180);
    }

    void wheel_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QVector<QPoint>>("angles");   // one wheel event each
        QTest::addColumn<int>("sent");
        QTest::addColumn<Region>("last");
        const QPoint ptCentre(200, 150);
        QTest::newRow("in from unset, at the centre") << ptCentre << QVector<QPoint>{{0, 120}} << 1
                                                      << Region{0.01f, 0.01f, 0.99f, 0.99f};
        QTest::newRow("in from unset, at the top-left corner") << QPoint(0, 0) << QVector<QPoint>{{0, 120}} << 1
                                                               << Region{0.0f, 0.0f, 0.98f, 0.98f};
        QTest::newRow("in, then out back to the whole") << ptCentre << QVector<QPoint>{{0, 120}, {0, -120}} << 2
                                                        << Region{0.0f, 0.0f, 1.0f, 1.0f};
        QTest::newRow("out while unset") << ptCentre << QVector<QPoint>{{0, -120}} << 0 << Region();
        QTest::newRow("horizontal wheel") << ptCentre << QVector<QPoint>{{120, 0}} << 0 << Region();
        QTest::newRow("outside the window") << QPoint(400, 150) << QVector<QPoint>{{0, 120}} << 0 << Region();
    }

    void wheel()
    {
        QFETCH(QPoint, pos);
        QFETCH(QVector<QPoint>, angles);
        QFETCH(int, sent);
        QFETCH(Region, last);
        CZoomFixture f;
        for (const QPoint& ptAngle : angles) f.Wheel(pos, ptAngle);
        const QVector<Region> vecRegions = f.Regions();
        QCOMPARE(vecRegions.size(), sent);
        if (sent > 0) QVERIFY2(SameRegion(vecRegions.last(), last), qPrintable(Text(vecRegions.last())));
    }

    // Zooming in stops before the rectangle shows 32 pixels or fewer;
    // zooming out grows away from the edges and ends at exactly the whole
    // picture, never beyond it.
    void wheelLimits()
    {
        CZoomFixture f;
        const QPoint ptNearCorner(60, 250);
        for (int i = 0; i < 300; ++i) f.Wheel(ptNearCorner, QPoint(0, 120));
        QVector<Region> vecRegions = f.Regions();
        QVERIFY(vecRegions.size() < 300);
        const Region& rInner = vecRegions.last();
        QVERIFY(400 * (rInner[2] - rInner[0]) > 32 && 300 * (rInner[3] - rInner[1]) > 32);

        f.Clear();
        f.Wheel(ptNearCorner, QPoint(0, -120));   // from the last accepted rectangle
        QCOMPARE(f.spyRegion.count(), 1);
        const Region rOut = ToRegion(f.spyRegion.at(0));
        QVERIFY(rOut[2] - rOut[0] > rInner[2] - rInner[0]);

        for (int i = 0; i < 400; ++i) f.Wheel(ptNearCorner, QPoint(0, -120));
        vecRegions = f.Regions();
        for (const Region& r : vecRegions) {
            QVERIFY2(r[0] >= 0 && r[1] >= 0 && r[2] <= 1 && r[3] <= 1, qPrintable(Text(r)));
        }
        QCOMPARE(vecRegions.last(), (Region{0.0f, 0.0f, 1.0f, 1.0f}));
    }

    // Draw puts the four lines of the band on the frame with a pen of its
    // own, selects the previous pen back and deletes its own; without a
    // drag it draws nothing. The library reaches it through the callback.
    void drawOnTheShim()
    {
        CZoomFixture f;
        const int nLiveBefore = WinGdi::LiveObjectCount();
        {
            CFrame frame;
            VantrelPlayWindow::PlaybackDrawCallback(0, frame.hdc, DelegateValue(f.delegate));
            QCOMPARE(frame.Count(kBand), 0);
        }
        f.Mouse(QEvent::MouseButtonPress, QPoint(40, 30), Qt::LeftButton, Qt::LeftButton);
        f.Mouse(QEvent::MouseMove, QPoint(240, 180), Qt::NoButton, Qt::LeftButton);
        CFrame frame;
        VantrelPlayWindow::PlaybackDrawCallback(0, frame.hdc, 0);   // no delegate: nothing
        QCOMPARE(frame.Count(kBand), 0);
        VantrelPlayWindow::PlaybackDrawCallback(7, frame.hdc, DelegateValue(f.delegate));
        for (const QPoint& pt : {QPoint(40, 100), QPoint(140, 30), QPoint(240, 100), QPoint(140, 180),
                                 QPoint(40, 30), QPoint(240, 180)}) {
            QCOMPARE(frame.image.pixelColor(pt), kBand);
        }
        QCOMPARE(frame.image.pixelColor(140, 100), QColor(Qt::white));
        QCOMPARE(frame.image.pixelColor(39, 100), QColor(Qt::white));
        // Only the outline, nothing inside or outside it.
        QCOMPARE(frame.Count(kBand, QRect(QPoint(41, 31), QPoint(239, 179))), 0);
        QCOMPARE(frame.Count(kBand), frame.Count(kBand, QRect(QPoint(40, 30), QPoint(240, 180))));
        // The stock black pen is selected again, and the band's pen is gone.
        QCOMPARE(SelectObject(frame.hdc, GetStockObject(WHITE_PEN)), GetStockObject(BLACK_PEN));
        frame.End();
        QCOMPARE(WinGdi::LiveObjectCount(), nLiveBefore);

        f.Mouse(QEvent::MouseButtonRelease, QPoint(240, 180), Qt::LeftButton, Qt::NoButton);
        CFrame after;
        f.delegate.Draw(0, after.hdc, 0);
        QCOMPARE(after.Count(kBand), 0);
    }

    void openAndClose()
    {
        QWidget window;
        window.resize(400, 300);
        CDigitalZoomDelegate delegate(&window);
        QCOMPARE(delegate.GetType(), 1);
        QSignalSpy spyChanged(&delegate, &CDigitalZoomDelegate::SignalDigitalZoomChanged);
        QSignalSpy spyRegion(&delegate, &CDigitalZoomDelegate::SignalDigitalZoomRegion);
        QVERIFY(!delegate.Open(nullptr));
        delegate.Close();   // not open: nothing
        QVERIFY(spyChanged.isEmpty() && spyRegion.isEmpty());

        QVERIFY(delegate.Open(&window));
        QVERIFY(delegate.IsOpen());
        QCOMPARE(spyChanged.count(), 1);
        QCOMPARE(spyChanged.at(0).at(0).toBool(), true);
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        QCoreApplication::sendEvent(&window, &enter);
        QCOMPARE(window.cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(window.cursor().hotSpot(), QPoint(11, 11));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&window, &leave);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        QCoreApplication::sendEvent(&window, &enter);

        // Close in the middle of a drag.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(40, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(240, 180), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
        spyChanged.clear();
        delegate.Close();
        QVERIFY(!delegate.IsOpen());
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(spyRegion.count(), 1);
        QCOMPARE(ToRegion(spyRegion.at(0)), kWhole);
        QCOMPARE(spyChanged.count(), 1);
        QCOMPARE(spyChanged.at(0).at(0).toBool(), false);
        CFrame frame;
        delegate.Draw(0, frame.hdc, 0);   // the band went with the close
        QCOMPARE(frame.Count(kBand), 0);

        // The window is no longer filtered.
        spyRegion.clear();
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(240, 180), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &release);
        QWheelEvent wheel(QPointF(200, 150), QPointF(200, 150), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window, &wheel);
        QVERIFY(spyRegion.isEmpty());
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
        QCoreApplication::sendEvent(&window, &enter);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    // A close in the middle of a drag ends the drag: opened again, a move
    // without a button draws no band and a release sends no region.
    void closeEndsTheDrag()
    {
        CZoomFixture f;
        f.Mouse(QEvent::MouseButtonPress, QPoint(40, 30), Qt::LeftButton, Qt::LeftButton);
        f.Mouse(QEvent::MouseMove, QPoint(240, 180), Qt::NoButton, Qt::LeftButton);
        f.delegate.Close();
        QVERIFY(f.delegate.Open(&f.window));
        f.Clear();
        f.Mouse(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::NoButton);
        f.Mouse(QEvent::MouseButtonRelease, QPoint(300, 200), Qt::LeftButton, Qt::NoButton);
        QVERIFY(f.spyShapes.isEmpty());
        QVERIFY(f.spyRegion.isEmpty());
    }

    // A reset forgets the zoom rectangle without sending anything: the next
    // wheel step starts from the whole picture again.
    void resetForgetsTheZoom()
    {
        CZoomFixture f;
        f.Drag(QPoint(40, 30), QPoint(240, 180));
        f.Clear();
        f.delegate.Reset();
        QVERIFY(f.spyRegion.isEmpty() && f.spyShapes.isEmpty());
        f.Wheel(QPoint(200, 150), QPoint(0, 120));
        QCOMPARE(f.spyRegion.count(), 1);
        QVERIFY(SameRegion(ToRegion(f.spyRegion.at(0)), Region{0.01f, 0.01f, 0.99f, 0.99f}));
    }

    // The window rectangle follows a resize: the wheel reaches the new area.
    void resizeFollowed()
    {
        CZoomFixture f;
        f.window.resize(800, 600);
        QResizeEvent resize(QSize(800, 600), QSize(400, 300));   // a hidden window gets it only when shown
        QCoreApplication::sendEvent(&f.window, &resize);
        f.Wheel(QPoint(700, 500), QPoint(0, 120));
        QCOMPARE(f.spyRegion.count(), 1);
    }
};

QTEST_MAIN(tst_DigitalZoomDelegate)
#include "tst_DigitalZoomDelegate.moc"

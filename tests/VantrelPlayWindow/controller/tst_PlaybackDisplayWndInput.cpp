// The playback display window's input on a real playback of the simulated
// archive (frames granted one by one): the wheel's single frames, the
// temperature read-out of a click (the library's point read-out, the rule
// outlines, nothing before the window has a size), the panoramic view's
// drag, wheel and pinch, the repaint of the last frame, and a window
// destroyed while it plays with zoom and thermometry on.
#include <cmath>
#include <memory>
#include <vector>

#include <QTouchDevice>
#include <QTouchEvent>
#include <QtEndian>
#include <QtTest>

#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <sim/Site.h>

#include "controller/playback/AbstractDrawDelegate.h"
#include "controller/playback/BaseCameraPlaybackController.h"
#include "controller/playback/BasePlaybackDisplayWnd.h"
#include "controller/playback/PlaybackThermometricData.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;
using C = CBaseCameraPlaybackController;
using D = CPlaybackThermometricData;

namespace {

const time_t kBegin = 1767225600;   // 2026-01-01 00:00:00 UTC
// Playback starts at kBegin + 10, so 110 of the 120 seconds still lie ahead and the few frames
// these tests grant stay well inside the file.
const time_t kEnd = kBegin + 120;
const int kFps = 25;
const unsigned int kEagleEyeCamera = 103;
const unsigned int kThermalCamera = 105;
const QSize kWindowSize(400, 300);

// Counts journal entries with this full call name. A test clears the journal right before the
// action it measures, otherwise calls made while the fixture was set up would be counted too.
int Calls(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QLatin1String(szCall));
}

// Manual pacing is on for the whole suite, so a playback moves on by the frames granted here. kFps
// is also the rate given to the site's cameras in initTestCase().
bool Tick(int nFrames = 1)
{
    return TickAndDeliver(nFrames, kFps);
}

// A shown 400 x 300 playback window with a camera playback controller (its
// child) bound to one file of two minutes.
struct CPlayingWindow
{
    // With bShow false the window is resized but not shown, and bExposed stays false. The size
    // read-out test depends on that state.
    explicit CPlayingWindow(unsigned int nCamera, bool bShow = true)
        : pWindow(new CBasePlaybackDisplayWnd(nullptr)), pController(new C(pWindow.get()))
    {
        pWindow->resize(kWindowSize);
        if (bShow) {
            pWindow->show();
            bExposed = QTest::qWaitForWindowExposed(pWindow.get());
        }
        // Asking for the id makes Qt create the native window, which a window that was not shown
        // would otherwise lack when the controller is attached.
        pWindow->winId();
        pWindow->SetController(pController);
        // The fixture keeps ownership of the file and hands SetParams() a plain pointer, so the
        // file has to stay alive for as long as the playback may read it.
        file.reset(new Replix::CDVRContinuousFile(kBegin, kEnd, "file", 0, 0, false));
        bBound = pController->SetParams(Camera(nCamera), {file.get()}, false);
        DeliverQueued();
    }
    ~CPlayingWindow()
    {
        // One test resets pWindow itself. The controller goes with its parent window, so
        // pController dangles from then on and must not be touched here.
        if (pWindow) {
            // Members are destroyed in reverse order, so the file goes before the window and its
            // controller. Playback is therefore stopped, and queued events delivered, while all
            // three still exist.
            pController->StopPlayback();
            DeliverQueued();
        }
    }
    bool Play()
    {
        // Starts ten seconds into the file and grants one frame before the state is read. Both the
        // call's result and the controller's state have to agree for the test to go on.
        const bool bOk = pController->StartSequencePlayback(kBegin + 10);
        Tick();
        return bOk && pController->IsPlaybacking();
    }

    void Mouse(QEvent::Type type, QPoint pt, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // The position goes in twice, relative to the window and on the screen. sendEvent() runs
        // the handlers before it returns, so callers can check the outcome on their next line. For
        // a move, button is NoButton and buttons tells what is held down.
        QMouseEvent event(type, QPointF(pt), pWindow->mapToGlobal(pt), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(pWindow.get(), &event);
    }
    void Press(QPoint pt) { Mouse(QEvent::MouseButtonPress, pt, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint pt) { Mouse(QEvent::MouseButtonRelease, pt, Qt::LeftButton, Qt::NoButton); }
    // True when the window let the wheel go on (its base handler ran).
    bool Wheel(QPoint ptAngle)
    {
        // The centre of the 400 x 300 window. The pixel delta below stays empty, so the angle
        // alone says how far the wheel turned: 120 is one notch of a common mouse.
        const QPoint pt(200, 150);
        QWheelEvent event(QPointF(pt), QPointF(pWindow->mapToGlobal(pt)), QPoint(), ptAngle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(pWindow.get(), &event);
        // QWidget's own wheel handler ignores the event. An event that is still accepted was kept
        // by the window, and one that is not was handed on.
        return !event.isAccepted();
    }

    // Must stay declared before pController, because the initialiser list creates the controller
    // with this window as its parent.
    std::unique_ptr<CBasePlaybackDisplayWnd> pWindow;
    C* pController;
    std::unique_ptr<Replix::CPlaybackFile> file;
    bool bBound = false;
    bool bExposed = false;
};

// A thermometry block of rules, each of a type, outline points in
// thousandths and its average, maximum, minimum and difference.
struct Rule
{
    int iType;
    QVector<QPoint> vecPoints;
    float fAverage, fMax, fMin, fDifference;
};

// Writes the rules into a zeroed block of the fixed size, in the little-endian layout that
// CPlaybackThermometricData reads. Nothing is clipped, so callers must pass no more rules and
// points than the block has room for.
QByteArray Block(int iUnit, const QVector<Rule>& vecRules)
{
    std::vector<char> vecBlock(D::kBlockSize, '\0');
    char* p = vecBlock.data();
    qToLittleEndian<qint32>(iUnit, p + D::kUnitOffset);
    // The rule count takes a single byte, unlike the unit, the types and the point counts, which
    // are 32-bit values.
    p[D::kRuleCountOffset] = static_cast<char>(vecRules.size());
    for (int i = 0; i < vecRules.size(); ++i) {
        // The rule offsets count from the start of the block, not from the start of a rule. Rule 0
        // is thus written at the plain offsets and rule i lies i strides further on.
        char* pRule = p + D::kRuleStride * i;
        const Rule& rule = vecRules.at(i);
        qToLittleEndian<qint32>(rule.iType, pRule + D::kRuleTypeOffset);
        qToLittleEndian<float>(rule.fAverage, pRule + D::kAverageOffset);
        qToLittleEndian<float>(rule.fMax, pRule + D::kMaxOffset);
        qToLittleEndian<float>(rule.fMin, pRule + D::kMinOffset);
        qToLittleEndian<float>(rule.fDifference, pRule + D::kDifferenceOffset);
        qToLittleEndian<qint32>(rule.vecPoints.size(), pRule + D::kPointCountOffset);
        for (int j = 0; j < rule.vecPoints.size(); ++j) {
            // A point is two 32-bit values, x and then y four bytes later, so point j begins
            // kPointSize * j after the first one.
            qToLittleEndian<qint32>(rule.vecPoints.at(j).x(), pRule + D::kPointsOffset + D::kPointSize * j);
            qToLittleEndian<qint32>(rule.vecPoints.at(j).y(), pRule + D::kPointsOffset + D::kPointSize * j + 4);
        }
    }
    // The length is passed explicitly because the block is full of zero bytes, at which a plain
    // string copy would stop. The bytes are copied, so the vector may go out of scope.
    return QByteArray(vecBlock.data(), D::kBlockSize);
}

// A touch of two fingers that moved from their start positions.
void Pinch(QWidget* pWindow, QTouchDevice* pDevice, QPointF ptStart0, QPointF ptStart1, QPointF ptNow0,
           QPointF ptNow1, bool* pAccepted)
{
    QList<QTouchEvent::TouchPoint> lstPoints;
    const QPointF arrStart[2] = {ptStart0, ptStart1};
    const QPointF arrNow[2] = {ptNow0, ptNow1};
    // Each finger needs its own id, here 0 and 1. The start and current positions are relative to
    // the window, while the screen position is mapped from the current one.
    for (int i = 0; i < 2; ++i) {
        QTouchEvent::TouchPoint point(i);
        point.setState(Qt::TouchPointMoved);
        point.setStartPos(arrStart[i]);
        point.setPos(arrNow[i]);
        point.setScreenPos(pWindow->mapToGlobal(arrNow[i].toPoint()));
        lstPoints << point;
    }
    QTouchEvent event(QEvent::TouchUpdate, pDevice, Qt::NoModifier, Qt::TouchPointMoved, lstPoints);
    event.setTarget(pWindow);
    // Straight to the window's handler, as the application hands a touch
    // point's update to the widget it began on; the frame's own handler
    // ignores it.
    event.ignore();
    // QWidget declares event() protected and QObject declares it public. The cast makes the call
    // possible, and virtual dispatch still reaches the window's own override.
    const bool bHandled = static_cast<QObject*>(pWindow)->event(&event);
    *pAccepted = bHandled && event.isAccepted();
}

} // namespace

// The host, the site changes and the touch device are set up once for the suite, while the script
// and the tool tip are cleared around each test. Every test then builds its own CPlayingWindow, so
// no playback is carried from one row to the next.
class TestPlaybackDisplayWndInput : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    QTouchDevice* m_pTouch = nullptr;

private slots:
    void initTestCase()
    {
        // Set before the host starts, so that local times come out as UTC on whatever machine runs
        // the tests.
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                camera.nWidth = 352;
                camera.nHeight = 288;
                camera.nFps = kFps;
                if (camera.nId == kEagleEyeCamera) {
                    camera.nDeviceType = 47;   // an eagle-eye device
                }
            }
        });
        m_pTouch = QTest::createTouchDevice();
        // A switch for the whole process, turned back in cleanupTestCase(). With it on, frames
        // arrive when a test grants them, which makes the number of calls predictable.
        Replix::CBasePlayback::SetManualPacing(true);
    }
    void cleanupTestCase()
    {
        Replix::CBasePlayback::SetManualPacing(false);
        m_host.CleanupTestCase();
    }
    void init()
    {
        m_host.Init();
        // The last tip outlives the window that showed it. Without this, a test that expects an
        // empty text could see the tip of the test before.
        VantrelGUIToolkit::CToolTip::Clear();
    }
    void cleanup()
    {
        // ruleTemperatureReadOut() scripts a failing read-out. Clearing it keeps
        // directTemperatureReadOut() and the other tests on the library's normal answers.
        StandIn::Script::Instance().Clear();
        m_host.Cleanup();
    }

    void wheel_data();
    void wheel();
    void directTemperatureReadOut();
    void ruleTemperatureReadOut_data();
    void ruleTemperatureReadOut();
    void noTemperatureReadOutBeforeTheWindowHasASize();
    void panoramicGestures_data();
    void panoramicGestures();
    void repaintRefreshesWhilePlaying();
    void destroyedWhilePlayingWithZoomAndThermometry();
};

void TestPlaybackDisplayWndInput::wheel_data()
{
    QTest::addColumn<bool>("singleFrame");
    QTest::addColumn<bool>("zoomOpen");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("steps");

    for (const bool bFrame : {false, true}) {
        for (const bool bZoom : {false, true}) {
            for (const int iDelta : {120, -120}) {
                // Of the eight combinations just one steps: single frame, zoom closed, wheel
                // turned backward. The other seven prove that each of the three conditions is
                // needed.
                QTest::addRow("%s, zoom %s, %s", bFrame ? "single frame" : "playing", bZoom ? "open" : "closed",
                              iDelta > 0 ? "forward" : "backward")
                    << bFrame << bZoom << iDelta << (bFrame && !bZoom && iDelta < 0);
            }
        }
    }
}

void TestPlaybackDisplayWndInput::wheel()
{
    QFETCH(bool, singleFrame);
    QFETCH(bool, zoomOpen);
    QFETCH(int, delta);
    QFETCH(bool, steps);

    CPlayingWindow player(kEntrance);
    QVERIFY(player.bBound);
    QVERIFY(player.Play());
    if (singleFrame) {
        // Frame() puts the controller into single-frame mode, and the granted frame lets that step
        // finish before the wheel is turned.
        QVERIFY(player.pController->Frame());
        Tick();
    }
    if (zoomOpen) {
        QVERIFY(player.pWindow->OpenDrawDelegate(DrawDelegateDigitalZoom));
    }
    QCOMPARE(player.pController->IsFrame(), singleFrame);

    // The Frame() call above is in the journal as well. Without clearing, the stepping row would
    // count two calls.
    StandIn::Journal::Instance().Clear();
    const bool bPassedOn = player.Wheel(QPoint(0, delta));
    QCOMPARE(Calls("CBasePlayback::Frame"), steps ? 1 : 0);
    // The wheel that steps is also passed on to the base handler, while in the other rows the
    // window keeps the event for itself.
    QCOMPARE(bPassedOn, steps);

    // A horizontal wheel never steps.
    if (steps) {
        StandIn::Journal::Instance().Clear();
        QVERIFY(!player.Wheel(QPoint(delta, 0)));
        QCOMPARE(Calls("CBasePlayback::Frame"), 0);
    }
}

void TestPlaybackDisplayWndInput::directTemperatureReadOut()
{
    // The thermal camera's point rule at (0.35, 0.55) of the picture.
    CPlayingWindow player(kThermalCamera);
    // The read-out divides by the display size, which is 0 x 0 for a window that was not shown, so
    // the test needs an exposed one.
    QVERIFY(player.bExposed);
    QVERIFY(player.Play());
    player.pController->SetTemperatureDisplay(true);
    Tick();

    StandIn::Journal::Instance().Clear();
    // On the 400 x 300 window this is 140 / 400 = 0.35 and 165 / 300 = 0.55, right on the camera's
    // point rule.
    player.Press(QPoint(140, 165));
    const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last("CBasePlayback::GetTemperatureData");
    QCOMPARE(entry.mapArgs.value("width").toInt(), kWindowSize.width());
    QCOMPARE(entry.mapArgs.value("height").toInt(), kWindowSize.height());
    QCOMPARE(entry.mapArgs.value("x").toFloat(), 0.35f);
    QCOMPARE(entry.mapArgs.value("y").toFloat(), 0.55f);
    const QString strText = VantrelGUIToolkit::CToolTip::LastText();
    // Only the first digit is fixed, so the simulated reading may be anything that begins with 3.
    // The text has to end with U+2103, the degree Celsius sign.
    QVERIFY2(strText.startsWith(QLatin1String("Current Temperature:3")), qPrintable(strText));
    QVERIFY2(strText.endsWith(QChar(0x2103)), qPrintable(strText));
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastPos(), player.pWindow->mapToGlobal(QPoint(140, 165)));

    // Off the rules the library has nothing, and no rule outline holds the
    // point: the tip is hidden.
    player.Press(QPoint(10, 10));
    QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
}

void TestPlaybackDisplayWndInput::ruleTemperatureReadOut_data()
{
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("text");

    // On the 400 x 300 window: the point rule at (200, 240), the line from
    // (40, 150) to (360, 150), the area from (40, 30) to (160, 120).
    QTest::newRow("point") << true << 0 << QPoint(203, 236) << "Current Temperature:36.6degreeC";
    // Together with the row above this brackets the hit distance. An offset of 3 and 4 pixels, 5
    // in a straight line, still hits, while 6 pixels to the side misses.
    QTest::newRow("next to the point") << true << 0 << QPoint(206, 240) << QString();
    // The press is one pixel below the line. A line shows average, maximum and minimum, and its
    // difference is left out.
    QTest::newRow("line") << true << 1 << QPoint(45, 151)
                          << "Average Temperature:30.4degreeF\nMaximum Temperature:48.2degreeF\n"
                             "Minimum Temperature:21.5degreeF";
    // Values are rounded to one decimal and lose a trailing zero: 25.04 becomes 25, 30.06 becomes
    // 30.1, 20.0 becomes 20 and 10.06 becomes 10.1.
    QTest::newRow("area") << true << 2 << QPoint(100, 100)
                          << "Average Temperature:25K\nMaximum Temperature:30.1K\nMinimum Temperature:20K\n"
                             "Temperature Difference:10.1K";
    QTest::newRow("unknown unit") << true << 7 << QPoint(200, 240) << "Current Temperature:36.6";
    QTest::newRow("outside every rule") << true << 0 << QPoint(300, 50) << QString();
    QTest::newRow("temperature display off") << false << 0 << QPoint(200, 240) << QString();
}

void TestPlaybackDisplayWndInput::ruleTemperatureReadOut()
{
    QFETCH(bool, display);
    QFETCH(int, unit);
    QFETCH(QPoint, press);
    QFETCH(QString, text);

    // A camera without rules of its own, so only this block is read; the
    // library's direct read-out fails.
    CPlayingWindow player(kEntrance);
    QVERIFY(player.bExposed);
    QVERIFY(player.Play());
    player.pController->SetTemperatureDisplay(display);
    StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePlayback::GetTemperatureData"), false);
    D* pData = player.pController->GetThermometricData();
    // The outlines are scaled from thousandths to this size. The point (500, 800) becomes 500 *
    // 400 / 1000 = 200 and 800 * 300 / 1000 = 240, the spot the rows above press on or near.
    pData->SetWndSize(kWindowSize.width(), kWindowSize.height());
    const QByteArray block =
        Block(unit, {{D::RulePoint, {{500, 800}}, 36.6f, 0, 0, 0},
                     {D::RuleLine, {{100, 500}, {900, 500}}, 30.4f, 48.2f, 21.5f, 0},
                     {D::RuleArea, {{100, 100}, {400, 100}, {400, 400}, {100, 400}}, 25.04f, 30.06f, 20.0f, 10.06f}});
    pData->SetThermometricData(block.constData(), block.size());
    DeliverQueued();

    // A marker text. An empty text afterwards means the tip was hidden, and an unchanged one means
    // the press did not touch it, which is what a switched-off display must do.
    VantrelGUIToolkit::CToolTip::ShowText(QPoint(1, 1), QStringLiteral("before"));
    player.Press(press);
    if (display) {
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), text);
    } else {
        QCOMPARE(Calls("CBasePlayback::GetTemperatureData"), 0);
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), QStringLiteral("before"));
    }
}

void TestPlaybackDisplayWndInput::noTemperatureReadOutBeforeTheWindowHasASize()
{
    CPlayingWindow player(kThermalCamera, false);
    QVERIFY(player.Play());
    player.pController->SetTemperatureDisplay(true);
    Tick();
    int iWidth = -1;
    int iHeight = -1;
    player.pWindow->GetDisplayWndSize(iWidth, iHeight);
    // The fixture did resize the widget to 400 x 300, so this size is not simply the widget's own:
    // it stays 0 x 0 until the window has been shown.
    QCOMPARE(QSize(iWidth, iHeight), QSize(0, 0));

    // The outlines are scaled to the picture's size.
    int iPictureWidth = 0;
    int iPictureHeight = 0;
    QVERIFY(player.pController->GetPictureSize(iPictureWidth, iPictureHeight));

    StandIn::Journal::Instance().Clear();
    player.Press(QPoint(140, 165));
    QCOMPARE(Calls("CBasePlayback::GetTemperatureData"), 0);
    QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
    // The next block's outlines keep that size, not squeezed to 0 x 0.
    QVERIFY(Tick());
    QMap<int, QPolygon> mapOutlines;
    player.pController->GetRealRects(mapOutlines);
    QVERIFY(!mapOutlines.isEmpty());
    // Outlines scaled to 0 x 0 would collapse into the origin, and their right edge would be 0.
    QVERIFY(mapOutlines.first().boundingRect().right() > 0);
}

void TestPlaybackDisplayWndInput::panoramicGestures_data()
{
    QTest::addColumn<bool>("eagleEye");
    QTest::addColumn<QString>("gesture");
    // An empty vector means that no rotation call is expected at all, which is the case in every
    // row with the view off.
    QTest::addColumn<QVector<float>>("step");   // horizontal, vertical, zoom

    for (const bool bOn : {true, false}) {
        const char* szState = bOn ? "on" : "off";
        // The drag in the test goes from (100, 100) to (150, 130). That is 50 / 400 of the width
        // times 8 pi, about 3.14, and 30 / 300 of the height times 4 pi, about 1.26.
        QTest::addRow("drag, %s", szState) << bOn << "drag"
                                           << (bOn ? QVector<float>{float(50.0f / 400.0f * 3.1415926 * 8.0),
                                                                    float(30.0f / 300.0f * 3.1415926 * 4.0), 0.0f}
                                                   : QVector<float>{});
        QTest::addRow("wheel, %s", szState) << bOn << "wheel"
                                            << (bOn ? QVector<float>{0.0f, 0.0f, float(120 / 120.0 * 0.3)}
                                                    : QVector<float>{});
        // The fingers start 100 pixels apart and end 240 apart, so the zoom step is the growth of
        // 140 divided by 1200, about 0.117.
        QTest::addRow("pinch, %s", szState) << bOn << "pinch"
                                            << (bOn ? QVector<float>{0.0f, 0.0f, float(140) / 1200.0f}
                                                    : QVector<float>{});
    }
}

void TestPlaybackDisplayWndInput::panoramicGestures()
{
    QFETCH(bool, eagleEye);
    QFETCH(QString, gesture);
    QFETCH(QVector<float>, step);

    CPlayingWindow player(kEagleEyeCamera);
    QVERIFY(player.Play());
    // The first byte carries the switch and the rest stay zero. The controller is called directly,
    // so the window learns of the new state at the press below.
    unsigned char arrSwitch[20] = {static_cast<unsigned char>(eagleEye ? 1 : 0)};
    player.pController->EagleEyeSetParam(CBasePlaybackDisplayWnd::kEagleEyeSwitchCommand, arrSwitch);
    QCOMPARE(player.pController->IsEagleEyeOpen(), eagleEye);

    // A press takes the view's state from the controller.
    player.Press(QPoint(100, 100));
    QCOMPARE(player.pWindow->IsEagleEyeOn(), eagleEye);
    StandIn::Journal::Instance().Clear();
    bool bTouchTaken = false;
    if (gesture == "drag") {
        player.Mouse(QEvent::MouseMove, QPoint(150, 130), Qt::NoButton, Qt::LeftButton);
        player.Release(QPoint(150, 130));
        // After the release a move turns nothing.
        player.Mouse(QEvent::MouseMove, QPoint(300, 200), Qt::NoButton, Qt::NoButton);
    } else {
        // Ends the drag that the press began, so that the wheel or the pinch is the one gesture
        // under way.
        player.Release(QPoint(100, 100));
        if (gesture == "wheel") {
            player.Wheel(QPoint(0, 120));
        } else {
            Pinch(player.pWindow.get(), m_pTouch, {100, 100}, {200, 100}, {50, 100}, {290, 100}, &bTouchTaken);
            QCOMPARE(bTouchTaken, eagleEye);
        }
    }

    // One call in total. For the drag this covers the later move too, since a second rotation
    // after the release would make it two.
    QCOMPARE(Calls("CBasePlayback::EagleEyeRotate"), step.isEmpty() ? 0 : 1);
    if (!step.isEmpty()) {
        const QVariantMap args = StandIn::Journal::Instance().Last("CBasePlayback::EagleEyeRotate").mapArgs;
        QCOMPARE(args.value("horizontal").toFloat(), step.at(0));
        QCOMPARE(args.value("vertical").toFloat(), step.at(1));
        QCOMPARE(args.value("zoom").toFloat(), step.at(2));
    }
}

void TestPlaybackDisplayWndInput::repaintRefreshesWhilePlaying()
{
    CPlayingWindow player(kEntrance);
    // The window's own painting (the library's surface over it left out).
    QImage image(kWindowSize, QImage::Format_ARGB32);
    // render() paints at once, and without DrawChildren in the flags it leaves out child widgets,
    // so one call stands for one repaint.
    const auto paint = [&]() { player.pWindow->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground); };
    StandIn::Journal::Instance().Clear();
    paint();
    QCOMPARE(Calls("CBasePlayback::RefreshPlay"), 0);
    QVERIFY(player.Play());
    paint();
    QCOMPARE(Calls("CBasePlayback::RefreshPlay"), 1);
}

void TestPlaybackDisplayWndInput::destroyedWhilePlayingWithZoomAndThermometry()
{
    CPlayingWindow player(kThermalCamera);
    QVERIFY(player.Play());
    QVERIFY(player.pWindow->OpenDrawDelegate(DrawDelegateDigitalZoom));
    player.pController->SetTemperatureDisplay(true);
    player.Press(QPoint(140, 165));
    // A drag under way, so that every frame draws the rubber band.
    player.Mouse(QEvent::MouseMove, QPoint(300, 250), Qt::NoButton, Qt::LeftButton);
    // Frames have to be drawn with both the zoom and the drag active, so that the draw callback is
    // really in use when the window goes.
    QVERIFY(Tick(3));

    StandIn::Journal::Instance().Clear();
    player.pWindow.reset();
    DeliverQueued();
    // Grants frames to the library itself, past the fixture. A draw callback that was still
    // registered would now run on the destroyed window.
    Replix::CBasePlayback::Tick(3);
    DeliverQueued();

    // The draw callback went before the playback did.
    QStringList lstCalls;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        if (entry.strCall == QLatin1String("CBasePlayback::RegisterDrawFun")) {
            lstCalls << (entry.mapArgs.value("callback").toBool() ? "draw on" : "draw off");
        } else if (entry.strCall == QLatin1String("CBasePlayback::StopPlayback")) {
            lstCalls << "stop";
        }
    }
    QVERIFY2(!lstCalls.contains("draw on"), qPrintable(lstCalls.join(',')));
    // The library must have been told to drop the callback while the window was being destroyed.
    // The collected calls are joined into the failure text to show their order.
    QVERIFY2(lstCalls.indexOf("draw off") >= 0, qPrintable(lstCalls.join(',')));
}

// The class with Q_OBJECT lives in this source file, so its generated moc code has to be included
// below, at the end of the file.
QTEST_MAIN(TestPlaybackDisplayWndInput)
#include "tst_PlaybackDisplayWndInput.moc"

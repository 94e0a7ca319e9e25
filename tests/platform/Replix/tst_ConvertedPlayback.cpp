// What a playback of the playback library shows, on the simulated archive,
// frame by frame (manual pacing): the part of the picture in the window,
// the shapes over it, converted play (the picture size and rate of each
// resolution and frame-rate code, the size notification), the temperature
// read at a point of the picture and the rule outlines over the frames.
#include <QtTest>

#include <mutex>

#include <Replix/PlaybackCamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>
#include <sim/video/DisplayRegion.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/LiveSink.h>

namespace {

using Replix::CPlaybackObserver;

// Start second of the recorded file and of each playback here. It is 64-bit, so kT * 1000, the
// frame time in milliseconds (1700000000000), doesn't overflow.
constexpr qint64 kT = 1700000000;
constexpr int kCamera = 101;
constexpr int kCameraFps = 25;
// Same 4:3 shape as the 320 x 240 test window, and different from the CIF, 4CIF and 720p sizes, so
// a converted size can't be mistaken for the camera's own.
const QSize kCameraSize(640, 480);

// Keeps the notification codes in order of arrival, and the sizes in a list of their own. One
// mutex guards both lists, and the getters return copies, so a test can compare them while
// notifications still come in.
class CSizeRecorder : public CPlaybackObserver
{
public:
    void PlaybackStateChanged(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lstCodes << param.nCode;
        // The two values are read as width and height for this code only; for other codes just the
        // code is kept.
        if (param.nCode == kPictureSizeChanged) m_lstSizes << QSize(param.nValue1, param.nValue2);
    }
    QList<int> Codes() const { std::lock_guard<std::mutex> lock(m_mutex); return m_lstCodes; }
    QList<QSize> Sizes() const { std::lock_guard<std::mutex> lock(m_mutex); return m_lstSizes; }

private:
    mutable std::mutex m_mutex;
    QList<int> m_lstCodes;
    QList<QSize> m_lstSizes;
};

// Differs from the plain parameters of the other tests by the second flag and the three codes; a
// playback started with it must report IsConvertPlaybacking().
Replix::PlaybackParam Converted(int nResolution, int nBitRate, int nFrameRate)
{
    Replix::PlaybackParam param;
    param.tmStart = kT;
    param.bSecondFlag = true;
    param.iResolution = nResolution;
    param.iBitRate = nBitRate;
    param.iFrameRate = nFrameRate;
    return param;
}

// A point at the centre, a line along the top, a triangle at the bottom left.
QVector<sim::SiteThermalRule> Rules()
{
    // Rule points are fractions of the picture, so (0.5, 0.5) is the centre at any picture or
    // window size.
    sim::SiteThermalRule point;
    point.type = sim::SiteThermalRule::kPoint;
    point.points = {QPointF(0.5, 0.5)};
    point.fAvg = 36.6f;
    sim::SiteThermalRule line;
    line.type = sim::SiteThermalRule::kLine;
    line.points = {QPointF(0.1, 0.1), QPointF(0.9, 0.1)};
    line.fMin = 10.0f;
    line.fMax = 20.0f;
    line.fAvg = 15.0f;
    sim::SiteThermalRule area;
    area.type = sim::SiteThermalRule::kArea;
    // The right angle is at (0.1, 0.6) and the long side runs along x + y = 1. A point such as
    // (0.35, 0.85) is therefore inside the bounding box but outside the triangle, which the
    // temperature rows make use of.
    area.points = {QPointF(0.1, 0.6), QPointF(0.4, 0.6), QPointF(0.1, 0.9)};
    area.fMin = 40.0f;
    area.fMax = 60.0f;
    area.fAvg = 50.0f;
    area.fDiff = 20.0f;
    return {point, line, area};
}

} // namespace

// Each test builds its own playback on the shared window, camera and file, starts it at kT, moves
// it on with Tick() and must stop it before it ends, as cleanup() counts the running ones.
class TestConvertedPlayback : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_pWindow;
    std::unique_ptr<sim::CSimCamera> m_pCamera;
    // One minute of recording from kT, far more than the second or so that the longest test plays.
    Replix::CDVRContinuousFile m_file{kT, kT + 60, "first", 1000, 0, false};

    // Hands out a pointer to the member, which outlives the playbacks because they are locals of
    // the test functions.
    std::vector<Replix::CPlaybackFile*> Files() { return {&m_file}; }
    // Zero frames count as success without a call to the library. The row of one frame per second
    // needs this, since its Tick(fps - 1) is Tick(0).
    static bool Tick(int nFrames = 1) { return nFrames <= 0 || Replix::CBasePlayback::Tick(nFrames); }

private slots:
    // The setting is static in the library, so once before the first test is enough. From then on
    // the tests decide with Tick() how many frames have been played.
    void initTestCase() { Replix::CBasePlayback::SetManualPacing(true); }

    // Qt Test runs this before each data row too, so every row gets a newly loaded site, an empty
    // script and journal, and a new camera and window.
    void init()
    {
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : data.lstCameras) {
            // Set before the id check, so it applies to all cameras; the size, rate and rules
            // below go to kCamera alone.
            camera.streamKey.encrypted = false;
            if (camera.nId != kCamera) continue;
            camera.nWidth = kCameraSize.width();
            camera.nHeight = kCameraSize.height();
            camera.nFps = kCameraFps;
            camera.thermalRules = Rules();
        }
        sim::CSite::Instance().Load(data);
        // Script and journal are singletons: without this, an answer or entry left by one test
        // would reach the next.
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        m_pCamera.reset(new sim::CSimCamera(kCamera));
        m_pWindow.reset(new QWidget);
        m_pWindow->resize(320, 240);
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    void cleanup()
    {
        // Fails when a test leaves a playback running. It is checked while the window still
        // exists, before the reset below destroys it.
        QCOMPARE(Replix::CBasePlayback::RunningPlaybackCount(), 0);
        m_pWindow.reset();
    }

    void displayRegion_data()
    {
        QTest::addColumn<QVector<float>>("region");
        QTest::addColumn<QRectF>("shown");   // the part of the picture in the window
        // The region is left, top, right, bottom, while QRectF takes left, top, width, height. For
        // the band below, edges 0.25 and 0.5 become top 0.25 and height 0.25.
        QTest::newRow("bottom right quarter") << QVector<float>{0.5f, 0.5f, 1.0f, 1.0f} << QRectF(0.5, 0.5, 0.5, 0.5);
        QTest::newRow("a band") << QVector<float>{0.0f, 0.25f, 1.0f, 0.5f} << QRectF(0.0, 0.25, 1.0, 0.25);
        QTest::newRow("-1 x 4: whole") << QVector<float>{-1.0f, -1.0f, -1.0f, -1.0f} << QRectF(0, 0, 1, 1);
    }

    // The window shows the region's part of the camera's frame, scaled to fill it.
    void displayRegion()
    {
        QFETCH(QVector<float>, region);
        QFETCH(QRectF, shown);
        Replix::CPlaybackCamera playback;
        QVERIFY(playback.SetParams(m_pWindow->winId(), m_pCamera.get(), Files()));
        Replix::PlaybackParam param;
        param.tmStart = kT;
        QVERIFY(playback.StartSequencePlayback(param));
        QVERIFY(playback.SetDisplayRegion(0.2f, 0.2f, 0.3f, 0.3f));   // replaced below
        // Set before the first frame is played, so that frame must already show this region and
        // nothing of the one it replaces.
        QVERIFY(playback.SetDisplayRegion(region[0], region[1], region[2], region[3]));
        const auto sink = sim::video::CLiveSink::ForWindow(m_pWindow->winId());
        QVERIFY(Tick());
        // The frame may reach the sink some time after Tick() returns, so the check is polled.
        QTRY_VERIFY(!sink->LatestFrame().isNull());
        // The first tick shows the frame at kT itself, so rendering the camera's picture for that
        // same millisecond gives the reference to cut the region from.
        const QImage picture = sim::video::CFrameRenderer::Render(kCamera, kT * 1000, kCameraSize);
        // Turns the rectangle back into edges; QRectF::right() is exactly left plus width. For the
        // whole-picture row this gives 0, 0, 1, 1 where the playback was given four times -1.
        const float arrShown[4] = {float(shown.left()), float(shown.top()), float(shown.right()), float(shown.bottom())};
        const QImage expected = sim::video::DisplayRegion::ForWindow(picture, arrShown, sink->TargetSize());
        const QImage frame = sink->LatestFrame();
        QCOMPARE(frame.size(), sink->TargetSize());
        // QImage counts images of different formats as unequal, so both are brought to one format
        // before the pixels are compared.
        QCOMPARE(frame.convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        QVERIFY(playback.StopPlayback());
    }

    // A box and a filled circle (0x00BBGGRR) are drawn over each frame until
    // an empty list clears them.
    void shapesOverTheFrame()
    {
        Replix::CPlaybackCamera playback;
        QVERIFY(playback.SetParams(m_pWindow->winId(), m_pCamera.get(), Files()));
        Replix::PlaybackParam param;
        param.tmStart = kT;
        QVERIFY(playback.StartSequencePlayback(param));
        Avcore::Sharp box;
        box.nType = Avcore::Sharp::kBox;
        // RGB() puts red in the low byte and qRgb() puts blue there. Pure blue here and pure red
        // for the circle make a mix-up of the two orders show as swapped colours.
        box.clrColor = RGB(0, 0, 255);
        // Opposite corners: (10, 30) lies on the left edge and (35, 30) is the middle of the box.
        box.vecPoints = {POINT{10, 10}, POINT{60, 50}};
        Avcore::Sharp circle;
        circle.nType = Avcore::Sharp::kFilledCircle;
        circle.clrColor = RGB(255, 0, 0);
        // Corners of the square around the circle, whose centre is (160, 120), the middle of the
        // window.
        circle.vecPoints = {POINT{140, 100}, POINT{180, 140}};
        QVERIFY(playback.SetRegion({box, circle}, 0));
        const auto sink = sim::video::CLiveSink::ForWindow(m_pWindow->winId());
        // Fetches the latest frame on every call, which the polling checks below rely on to see a
        // new one arrive.
        const auto at = [&](int x, int y) { return sink->LatestFrame().pixel(x, y); };
        QVERIFY(Tick());
        // Only this check polls: once the circle is there, the frame with both shapes has arrived
        // and the box can be read directly.
        QTRY_COMPARE(at(160, 120), qRgb(255, 0, 0));
        QCOMPARE(at(10, 30), qRgb(0, 0, 255));
        QVERIFY(at(35, 30) != qRgb(0, 0, 255));   // an outline only
        QVERIFY(playback.SetRegion({}, 0));
        QVERIFY(Tick());
        QTRY_VERIFY(at(160, 120) != qRgb(255, 0, 0));
        QVERIFY(at(10, 30) != qRgb(0, 0, 255));
        QVERIFY(playback.StopPlayback());
    }

    void convertedFrames_data()
    {
        QTest::addColumn<int>("resolution");
        QTest::addColumn<int>("frameRate");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        // Frame-rate code 0 keeps the camera's 25 frames per second; codes 5, 14 and 6 in the rows
        // below stand for 1, 15 and 2.
        QTest::newRow("CIF, full frame") << 1 << 0 << QSize(352, 288) << kCameraFps;
        QTest::newRow("4CIF, 1") << 3 << 5 << QSize(704, 576) << 1;
        QTest::newRow("HD720p, 15") << 19 << 14 << QSize(1280, 720) << 15;
        // An unknown resolution code keeps the camera's size while the rate is still converted, so
        // this row expects no size notification.
        QTest::newRow("unknown resolution, 2") << 99 << 6 << kCameraSize << 2;
    }

    // The picture has the code's size (the window learns it after the start,
    // only when it changed) and a second of play takes exactly the code's
    // number of frames; the bit rate goes into the journal.
    void convertedFrames()
    {
        QFETCH(int, resolution);
        QFETCH(int, frameRate);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        // Declared before the playback and so destroyed after it, even when a failed check leaves
        // the function early.
        CSizeRecorder observer;
        Replix::CPlaybackCamera playback;
        QVERIFY(playback.RegisterObserver(&observer));
        QVERIFY(playback.SetParams(m_pWindow->winId(), m_pCamera.get(), Files()));
        QVERIFY(playback.StartSequencePlayback(Converted(resolution, 7, frameRate)));
        QVERIFY(playback.IsConvertPlaybacking());
        QVERIFY(Tick());
        int nWidth = 0, nHeight = 0;
        QVERIFY(playback.GetPictureSize(nWidth, nHeight));
        QCOMPARE(QSize(nWidth, nHeight), size);
        const QList<int> lstCodes = observer.Codes();
        if (size == kCameraSize) {
            QVERIFY(observer.Sizes().isEmpty());
        } else {
            // Exactly one notification, carrying the new size.
            QCOMPARE(observer.Sizes(), QList<QSize>{size});
            QVERIFY(lstCodes.indexOf(CPlaybackObserver::kPictureSizeChanged)
                    > lstCodes.indexOf(CPlaybackObserver::kPlaybackStarted));
        }
        // The bit rate can't be seen in the picture, so it is read from the journal entry of the
        // start.
        const StandIn::JournalEntry start =
            StandIn::Journal::Instance().Last(QStringLiteral("CBasePlayback::StartSequencePlayback"));
        QCOMPARE(start.mapArgs.value("bitRate").toInt(), 7);
        QCOMPARE(qRound(start.mapArgs.value("fps").toDouble()), fps);

        QCOMPARE(playback.GetOSDTime(), time_t(kT));
        // One frame has been played already, so this completes the first second. At 15 frames per
        // second, frames 1 to 15 show kT and the 16th, from the tick after, shows kT + 1.
        QVERIFY(Tick(fps - 1));
        QCOMPARE(playback.GetOSDTime(), time_t(kT));
        QVERIFY(Tick());
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 1));

        // Plain play again: the camera's size, told when it changes back.
        QVERIFY(playback.StartSequencePlayback(Converted(resolution, 7, frameRate)));
        // Lets the notifications of the converted restart arrive first; a late one would otherwise
        // be counted as caused by the plain start.
        QVERIFY(Replix::CBasePlayback::WaitNotified());
        const int nToldBefore = observer.Sizes().size();
        Replix::PlaybackParam plain;
        plain.tmStart = kT;
        QVERIFY(playback.StartSequencePlayback(plain));
        QVERIFY(!playback.IsConvertPlaybacking());
        QVERIFY(Tick());
        QVERIFY(playback.GetPictureSize(nWidth, nHeight));
        QCOMPARE(QSize(nWidth, nHeight), kCameraSize);
        // Going from 352 x 288 back to 640 x 480 adds one notification; when the converted size
        // was the camera's own, nothing changes and none is added.
        QCOMPARE(observer.Sizes().size(), nToldBefore + (size == kCameraSize ? 0 : 1));
        QVERIFY(playback.StopPlayback());
        QVERIFY(Replix::CBasePlayback::WaitNotified());
        // The observer is a local, so it is taken off the playback before it goes out of scope.
        playback.SyncUnregisterObserver(&observer);
    }

    void temperatureAtAPoint_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("type");      // -1: no read-out
        QTest::addColumn<float>("average");
        // The expected types are 3 for a point, 2 for a line and 1 for an area.
        QTest::newRow("on the point") << 400 << 300 << QPointF(0.5, 0.5) << 3 << 36.6f;
        QTest::newRow("4 px off the point") << 400 << 300 << QPointF(0.51, 0.5) << 3 << 36.6f;
        // On a picture 400 wide, 0.02 is 8 pixels and finds nothing, while the 0.01 above is 4
        // pixels and still hits, so the reach of a point lies between the two.
        QTest::newRow("8 px off the point") << 400 << 300 << QPointF(0.52, 0.5) << -1 << 0.0f;
        // 0.01 of a height of 300 puts this 3 pixels below the line.
        QTest::newRow("near the line") << 400 << 300 << QPointF(0.5, 0.11) << 2 << 15.0f;
        // At the line's height but 20 pixels beyond its end at x = 0.9: the line counts as a
        // segment, not as endless.
        QTest::newRow("past the line's end") << 400 << 300 << QPointF(0.95, 0.1) << -1 << 0.0f;
        // 0.15 + 0.7 is less than 1, so it is on the inner side of the long side; the next row
        // adds up to 1.2 and is outside.
        QTest::newRow("inside the area") << 400 << 300 << QPointF(0.15, 0.7) << 1 << 50.0f;
        QTest::newRow("beside the area") << 400 << 300 << QPointF(0.35, 0.85) << -1 << 0.0f;
        // The place is right on the point rule, so only the empty picture size can be the reason
        // for no read-out.
        QTest::newRow("empty size") << 0 << 0 << QPointF(0.5, 0.5) << -1 << 0.0f;
    }

    // The rule that holds the point answers, with the temperatures its
    // thermometry block carries at the frame shown (within the scene's drift).
    void temperatureAtAPoint()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QPointF, at);
        QFETCH(int, type);
        QFETCH(float, average);
        Replix::CPlaybackCamera playback;
        Avcore::TemperatureData data;
        QVERIFY(playback.SetParams(m_pWindow->winId(), m_pCamera.get(), Files()));
        QVERIFY(!playback.GetTemperatureData(data, 400, 300, 0.5f, 0.5f));   // nothing plays
        Replix::PlaybackParam param;
        param.tmStart = kT;
        QVERIFY(playback.StartSequencePlayback(param));
        // The read-out belongs to the frame shown, so one has to be played first.
        QVERIFY(Tick());
        const bool bRead = playback.GetTemperatureData(data, width, height, float(at.x()), float(at.y()));
        QCOMPARE(bRead, type >= 0);
        // A read that finds no rule must also mark the data as empty, not merely return false.
        QCOMPARE(data.bNoData, !bRead);
        if (bRead) {
            QCOMPARE(data.nType, type);
            QCOMPARE(data.nUnit, 0u);
            // Allows 1.1 percent of the expected average: about 0.4 for 36.6 and 0.55 for 50.
            QVERIFY(qAbs(data.fAverage - average) <= average * 0.011f);
        }
        QVERIFY(playback.StopPlayback());
    }

    // A scripted refusal sends the window to its own rule read-out.
    void temperatureRefusedByScript()
    {
        Replix::CPlaybackCamera playback;
        QVERIFY(playback.SetParams(m_pWindow->winId(), m_pCamera.get(), Files()));
        Replix::PlaybackParam param;
        param.tmStart = kT;
        QVERIFY(playback.StartSequencePlayback(param));
        QVERIFY(Tick());
        // The last argument limits the refusal to one call: the first read below fails, and the
        // same read right after it succeeds.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePlayback::GetTemperatureData"), false, 1);
        Avcore::TemperatureData data;
        QVERIFY(!playback.GetTemperatureData(data, 400, 300, 0.5f, 0.5f));
        QVERIFY(playback.GetTemperatureData(data, 400, 300, 0.5f, 0.5f));
        QVERIFY(playback.StopPlayback());
    }

    // The outlines are drawn over the frames only while the display is
    // open, where the part of the picture shown puts them.
    void ruleOutlines()
    {
        Replix::CPlaybackCamera playback;
        QVERIFY(playback.SetParams(m_pWindow->winId(), m_pCamera.get(), Files()));
        Replix::PlaybackParam param;
        param.tmStart = kT;
        QVERIFY(playback.StartSequencePlayback(param));
        const auto sink = sim::video::CLiveSink::ForWindow(m_pWindow->winId());
        // Counts the pixels in the pure green of the outlines. The scene may hold such pixels too,
        // so the tests compare with a count taken before the display is opened.
        const auto outlinePixels = [&] {
            const QImage frame = sink->LatestFrame().convertToFormat(QImage::Format_RGB32);
            int n = 0;
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) n += frame.pixel(x, y) == qRgb(0, 255, 0);
            }
            return n;
        };
        // The middle of the window, where the point rule at (0.5, 0.5) falls while the whole
        // picture is shown.
        const auto centre = [&] {
            const QImage frame = sink->LatestFrame();
            return frame.pixel(frame.width() / 2, frame.height() / 2);
        };
        QVERIFY(Tick());
        QTRY_VERIFY(!sink->LatestFrame().isNull());
        const int nWithout = outlinePixels();

        QVERIFY(playback.OpenShowRegion());
        QVERIFY(playback.IsShowRegion());
        QVERIFY(Tick());
        // The line rule alone spans 0.8 of the width, 256 pixels in a window 320 wide, so a margin
        // of 100 is well within reach.
        QTRY_VERIFY(outlinePixels() > nWithout + 100);
        QCOMPARE(centre(), qRgb(0, 255, 0));   // the point rule's cross

        // Zoomed into the top left quarter, the centre is no longer the point's.
        QVERIFY(playback.SetDisplayRegion(0.0f, 0.0f, 0.5f, 0.5f));
        // The point now falls on the bottom right corner and the window's centre shows (0.25,
        // 0.25) of the picture. The line moves to 0.2 of the height and the area leaves the view,
        // so no outline crosses the centre.
        QVERIFY(Tick());
        QTRY_VERIFY(centre() != qRgb(0, 255, 0));
        // Four times -1 brings the whole picture back, and the cross returns to the centre.
        QVERIFY(playback.SetDisplayRegion(-1.0f, -1.0f, -1.0f, -1.0f));
        QVERIFY(Tick());
        QTRY_COMPARE(centre(), qRgb(0, 255, 0));

        QVERIFY(playback.CloseShowRegion());
        QVERIFY(Tick());
        // The count must come back to exactly the earlier one, so not a single outline pixel may
        // remain.
        QTRY_COMPARE(outlinePixels(), nWithout);
        QVERIFY(playback.StopPlayback());
    }
};

QTEST_MAIN(TestConvertedPlayback)
#include "tst_ConvertedPlayback.moc"

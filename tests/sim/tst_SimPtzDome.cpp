// The simulated PTZ domes: a held direction or zoom moves the view (and the
// live picture of the camera) at its speed until the stop, a preset brings a
// stored view back, a patrol visits its presets in order with their dwells,
// a pattern replays the recorded motion, auto scan pans on. The domes' clock
// is paced by hand.
#include <cmath>
#include <mutex>

#include <QPainter>
#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/ptz/PtzClock.h>
#include <sim/ptz/SimPtzDome.h>
#include <sim/ptz/SimPtzDomes.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/LiveSource.h>

using sim::ptz::CPtzClock;
using sim::ptz::CSimPtzDome;
using sim::ptz::CSimPtzDomes;
using sim::ptz::DomePosition;
using sim::video::CFrameRenderer;
using sim::video::CLiveSource;

namespace {

constexpr int kPatienceMs = 20000;
constexpr int kDomeCamera = 31;
constexpr int kFixedCamera = 32;

sim::SiteCamera TestCamera(int nId, bool bDome)
{
    sim::SiteCamera camera;
    camera.nId = nId;
    camera.strName = QStringLiteral("Camera %1").arg(nId);
    camera.nWidth = 192;
    camera.nHeight = 144;
    camera.nFps = 25;
    camera.ptz.bPtz = bDome;
    camera.ptz.nPresetMax = 256;
    if (bDome) {
        sim::SitePtzPreset preset;
        preset.nNumber = 4;
        preset.strName = QStringLiteral("Gate");
        preset.dPan = 0.5;
        preset.dTilt = -0.25;
        preset.dZoom = 2.0;
        camera.ptz.lstPresets << preset;
    }
    return camera;
}

DomePosition At(double dPan, double dTilt, double dZoom)
{
    DomePosition pos;
    pos.dPan = dPan;
    pos.dTilt = dTilt;
    pos.dZoom = dZoom;
    return pos;
}

// A position to three places (no "-0.000"), to compare.
QString Text(const DomePosition& pos)
{
    auto r = [](double d) {
        const double dRounded = std::round(d * 1000.0) / 1000.0;
        return dRounded == 0.0 ? 0.0 : dRounded;
    };
    return QString::asprintf("%+.3f %+.3f %.3f", r(pos.dPan), r(pos.dTilt), r(pos.dZoom));
}

} // namespace

class tst_SimPtzDome : public QObject
{
    Q_OBJECT

    std::shared_ptr<CSimPtzDome> m_pDome;

    CSimPtzDome& Dome() { return *m_pDome; }
    // The rate of a direction at speed 1, per second, at zoom 1.
    static double Rate(int nSpeed) { return nSpeed * CSimPtzDome::kPanRate; }

private slots:
    void initTestCase() { CPtzClock::SetManual(true); }
    void cleanupTestCase()
    {
        CPtzClock::SetManual(false);
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    void init()
    {
        sim::SiteData site;
        site.lstCameras << TestCamera(kDomeCamera, true) << TestCamera(kFixedCamera, false);
        sim::CSite::Instance().Load(site);   // new domes for the new site
        m_pDome = CSimPtzDomes::Instance().Find(kDomeCamera);
        QVERIFY(m_pDome);
    }

    void onlyDomesOfTheSiteHaveOne()
    {
        QVERIFY(!CSimPtzDomes::Instance().Find(kFixedCamera));
        QVERIFY(!CSimPtzDomes::Instance().Find(99));
        QCOMPARE(CSimPtzDomes::Instance().Find(kDomeCamera), m_pDome);
        // The site's start preset, with its name.
        DomePosition pos;
        QVERIFY(Dome().GetPreset(4, &pos));
        QCOMPARE(Text(pos), Text(At(0.5, -0.25, 2.0)));
        QCOMPARE(Dome().PresetName(4), std::string("Gate"));
        // A new site forgets what the dome did.
        Dome().SetPreset(9);
        sim::CSite::Instance().Load(sim::CSite::Instance().Data());
        QVERIFY(!CSimPtzDomes::Instance().Find(kDomeCamera)->HasPreset(9));
    }

    void directionMovesAtItsSpeedUntilTheStop_data()
    {
        QTest::addColumn<unsigned int>("command");
        QTest::addColumn<int>("speed");
        QTest::addColumn<double>("pan");    // per second at speed 1
        QTest::addColumn<double>("tilt");
        QTest::addRow("right, speed 4") << 24u << 4 << 1.0 << 0.0;
        QTest::addRow("left, speed 7") << 23u << 7 << -1.0 << 0.0;
        QTest::addRow("up, speed 1") << 21u << 1 << 0.0 << -1.0;
        QTest::addRow("down-right, no speed: 4") << 28u << -1 << 1.0 << 1.0;
        QTest::addRow("up-left, speed 9: 7") << 25u << 9 << -1.0 << -1.0;
    }
    void directionMovesAtItsSpeedUntilTheStop()
    {
        QFETCH(unsigned int, command);
        QFETCH(int, speed);
        QFETCH(double, pan);
        QFETCH(double, tilt);
        const int nSpeed = speed < 0 ? CSimPtzDome::kDefaultSpeed : qMin(speed, CSimPtzDome::kMaxSpeed);
        QVERIFY(Dome().Control(command, false, speed));
        QVERIFY(Dome().IsActive(command));
        CPtzClock::Advance(1000);
        const DomePosition posMoved = At(pan * Rate(nSpeed), tilt * Rate(nSpeed), 1.0);
        QCOMPARE(Text(Dome().Position()), Text(posMoved));
        QVERIFY(Dome().Control(command, true, speed));
        CPtzClock::Advance(1000);
        QCOMPARE(Text(Dome().Position()), Text(posMoved));
        QVERIFY(!Dome().IsActive(command));
    }

    // Zoom in and out within 1..kMaxZoom; a faster zoom goes further; the
    // pan slows down as the zoom grows.
    void zoomChangesTheViewWithinItsRange()
    {
        Dome().Control(CSimPtzDome::kZoomIn, false, 4);
        CPtzClock::Advance(1000);
        Dome().Control(CSimPtzDome::kZoomIn, true, 4);
        QCOMPARE(Dome().Position().dZoom, 1.0 + 4 * CSimPtzDome::kZoomRate);
        Dome().Control(CSimPtzDome::kRight, false, 4);
        CPtzClock::Advance(1000);
        Dome().Control(CSimPtzDome::kRight, true, 4);
        QCOMPARE(Text(Dome().Position()), Text(At(Rate(4) / 2.0, 0.0, 2.0)));
        Dome().Control(CSimPtzDome::kZoomIn, false, 7);
        CPtzClock::Advance(60000);
        QCOMPARE(Dome().Position().dZoom, CSimPtzDome::kMaxZoom);
        Dome().Control(CSimPtzDome::kZoomOut, false, 7);   // replaces the zoom in
        CPtzClock::Advance(60000);
        QCOMPARE(Dome().Position().dZoom, 1.0);
        QVERIFY(!Dome().IsActive(CSimPtzDome::kZoomIn));
    }

    // The lens and the accessories keep their state and leave the view;
    // an unknown command is refused.
    void lensCommandsKeepStateOnly()
    {
        for (unsigned int n : {2u, 3u, 13u, 14u, 15u, 16u}) {
            QVERIFY(Dome().Control(n, false, 4));
            QVERIFY(Dome().IsActive(n));
        }
        CPtzClock::Advance(1000);
        QCOMPARE(Text(Dome().Position()), Text(DomePosition()));
        QVERIFY(Dome().Control(3, true, 4));
        QVERIFY(!Dome().IsActive(3));
        QVERIFY(Dome().IsActive(2));
        QVERIFY(!Dome().Control(17, false, 4));
        QVERIFY(!Dome().Control(0, false, 4));
    }

    // Auto scan pans on round and round; a direction start ends it.
    void autoScanPansOnUntilStopped()
    {
        Dome().Control(CSimPtzDome::kAutoScan, false, 5);
        CPtzClock::Advance(6000);   // 1.5 of the range: past +1 it comes back from -1
        QCOMPARE(Text(Dome().Position()), Text(At(-0.5, 0.0, 1.0)));
        Dome().Control(CSimPtzDome::kUp, false, 4);
        QVERIFY(!Dome().IsActive(CSimPtzDome::kAutoScan));
        CPtzClock::Advance(1000);
        Dome().Control(CSimPtzDome::kUp, true, 4);
        CPtzClock::Advance(1000);
        QCOMPARE(Text(Dome().Position()), Text(At(-0.5, -Rate(4), 1.0)));
    }

    // A preset keeps the view it was set at; calling it jumps back there
    // and ends a held direction; a cleared one leaves the view.
    void presetRestoresTheView()
    {
        Dome().Control(CSimPtzDome::kDownLeft, false, 6);
        CPtzClock::Advance(1500);
        Dome().Control(CSimPtzDome::kDownLeft, true, 6);
        const DomePosition posStored = Dome().Position();
        QVERIFY(Dome().SetPreset(7));
        Dome().Control(CSimPtzDome::kRight, false, 7);
        CPtzClock::Advance(2000);
        QVERIFY(Text(Dome().Position()) != Text(posStored));
        QVERIFY(Dome().CallPreset(7));
        QCOMPARE(Text(Dome().Position()), Text(posStored));
        CPtzClock::Advance(1000);
        QCOMPARE(Text(Dome().Position()), Text(posStored));   // the held direction ended
        QVERIFY(Dome().ClearPreset(7));
        Dome().SetPosition(At(0.1, 0.1, 1.0));
        QVERIFY(Dome().CallPreset(7));
        QCOMPARE(Text(Dome().Position()), Text(At(0.1, 0.1, 1.0)));
        QVERIFY(!Dome().SetPreset(0));
        QVERIFY(!Dome().SetPreset(257));
        QVERIFY(!Dome().CallPreset(257));
    }

    // Slots with a stored preset in order, each for its dwell, round and
    // round; empty slots and presets never stored are passed over; the stop
    // leaves the view where the patrol was.
    void patrolVisitsItsPresetsInOrder()
    {
        Dome().StorePreset(1, At(-0.5, 0.0, 1.0));
        Dome().StorePreset(2, At(0.0, 0.5, 2.0));
        Dome().StorePreset(256, At(0.5, -0.5, 3.0));
        const int nRoute = 3;
        auto point = [&](int nPoint, int nPreset, int nDwell) {
            QVERIFY(Dome().SetPointPreset(nRoute, nPoint, nPreset));
            QVERIFY(Dome().SetPointDwell(nRoute, nPoint, nDwell));
            QVERIFY(Dome().SetPointSpeed(nRoute, nPoint, 30));
        };
        point(1, 2, 2);
        point(3, 256, 1);    // slot 2 stays empty
        point(4, 9, 5);      // preset 9 was never stored
        point(5, 1, 3);
        QVERIFY(Dome().RunRoute(nRoute));
        QCOMPARE(Dome().RunningRoute(), nRoute);
        const QStringList lstExpected{Text(At(0.0, 0.5, 2.0)), Text(At(0.0, 0.5, 2.0)), Text(At(0.5, -0.5, 3.0)),
                                      Text(At(-0.5, 0.0, 1.0)), Text(At(-0.5, 0.0, 1.0)), Text(At(-0.5, 0.0, 1.0)),
                                      Text(At(0.0, 0.5, 2.0))};
        QStringList lstSeen;
        for (int nSecond = 0; nSecond < lstExpected.size(); ++nSecond) {
            lstSeen << Text(Dome().Position());
            CPtzClock::Advance(1000);
        }
        QCOMPARE(lstSeen, lstExpected);
        QVERIFY(Dome().StopRoute());
        QCOMPARE(Dome().RunningRoute(), 0);
        CPtzClock::Advance(5000);
        QCOMPARE(Text(Dome().Position()), Text(At(0.0, 0.5, 2.0)));
    }

    // Removing a point empties its slot, the later ones keep their places;
    // out of range: route 0 or 256, point 0 or 256, preset 0, speed 256.
    void routeSlotsAreFixedPlaces()
    {
        QVERIFY(Dome().SetPointPreset(1, 1, 5));
        QVERIFY(Dome().SetPointPreset(1, 2, 6));
        QVERIFY(Dome().SetPointPreset(1, 255, 256));
        QVERIFY(Dome().RemovePoint(1, 1));
        std::array<sim::ptz::DomeRouteSlot, CSimPtzDome::kRouteSlots> arrSlots;
        QVERIFY(Dome().GetRoute(1, &arrSlots));
        QVERIFY(!arrSlots[0].IsUsed());
        QCOMPARE(arrSlots[1].PresetNumber(), 6);
        QCOMPARE(int(arrSlots[254].wPreset), 0);
        QVERIFY(arrSlots[254].bPreset256);
        QVERIFY(!Dome().SetPointPreset(0, 1, 5));
        QVERIFY(!Dome().SetPointPreset(256, 1, 5));
        QVERIFY(!Dome().SetPointPreset(1, 0, 5));
        QVERIFY(!Dome().SetPointPreset(1, 256, 5));
        QVERIFY(!Dome().SetPointPreset(1, 3, 0));
        QVERIFY(!Dome().SetPointSpeed(1, 3, 256));
        QVERIFY(!Dome().GetRoute(0, &arrSlots));
    }

    // The recorded motion comes back from its first view, in time, in a
    // loop; a stop leaves the view where the replay was.
    void patternReplaysTheRecordedMotion()
    {
        Dome().SetPosition(At(-0.2, 0.0, 1.0));
        QVERIFY(Dome().StartRecording(2));
        QCOMPARE(Dome().RecordingPattern(), 2);
        Dome().Control(CSimPtzDome::kRight, false, 4);       // 0.2 a second
        CPtzClock::Advance(1000);
        Dome().Control(CSimPtzDome::kDown, false, 2);        // replaces the right: 0.1 a second
        CPtzClock::Advance(2000);
        Dome().Control(CSimPtzDome::kDown, true, 2);
        CPtzClock::Advance(1000);                           // standing still is recorded too
        QVERIFY(Dome().StopRecording(2));
        QCOMPARE(Dome().RecordingPattern(), 0);
        QVERIFY(Dome().HasPattern(2));

        Dome().SetPosition(At(0.9, 0.9, 4.0));
        QVERIFY(Dome().RunPattern(2));
        QCOMPARE(Dome().RunningPattern(), 2);
        QStringList lstSeen;
        for (int nHalf = 0; nHalf < 10; ++nHalf) {
            lstSeen << Text(Dome().Position());
            CPtzClock::Advance(500);
        }
        const QStringList lstExpected{
            Text(At(-0.2, 0.0, 1.0)), Text(At(-0.1, 0.0, 1.0)), Text(At(0.0, 0.0, 1.0)), Text(At(0.0, 0.05, 1.0)),
            Text(At(0.0, 0.1, 1.0)), Text(At(0.0, 0.15, 1.0)), Text(At(0.0, 0.2, 1.0)), Text(At(0.0, 0.2, 1.0)),
            Text(At(-0.2, 0.0, 1.0)), Text(At(-0.1, 0.0, 1.0))};
        QCOMPARE(lstSeen, lstExpected);
        QVERIFY(Dome().StopPattern());
        QCOMPARE(Dome().RunningPattern(), 0);
        CPtzClock::Advance(700);
        QCOMPARE(Text(Dome().Position()), Text(At(0.0, 0.0, 1.0)));

        // A pattern never recorded leaves the view; cleared ones are gone.
        QVERIFY(Dome().RunPattern(3));
        QCOMPARE(Dome().RunningPattern(), 0);
        QVERIFY(Dome().ClearPattern(2));
        QVERIFY(!Dome().HasPattern(2));
        QVERIFY(!Dome().StartRecording(0));
        QVERIFY(!Dome().StartRecording(257));
    }

    // A manual start ends a running patrol and a running pattern.
    void manualMotionEndsPatrolAndPattern()
    {
        Dome().StorePreset(1, At(0.4, 0.0, 1.0));
        Dome().SetPointPreset(1, 1, 1);
        Dome().RunRoute(1);
        Dome().Control(CSimPtzDome::kLeft, false, 4);
        QCOMPARE(Dome().RunningRoute(), 0);
        CPtzClock::Advance(1000);
        QCOMPARE(Text(Dome().Position()), Text(At(0.4 - Rate(4), 0.0, 1.0)));
        Dome().Control(CSimPtzDome::kLeft, true, 4);
    }

    // The live picture of a dome's camera follows the dome: a held right
    // pans the frame; its corner and its "ptz" text tell the position.
    void liveFrameFollowsTheDome()
    {
        std::mutex mutex;
        QImage imageLast;
        CLiveSource::Hooks hooks;
        hooks.overlay = [&](QImage& frame) {
            std::lock_guard<std::mutex> lock(mutex);
            imageLast = frame.copy();
            imageLast.setText(QStringLiteral("ptz"), frame.text(QStringLiteral("ptz")));
            imageLast.setText(QStringLiteral("utcMs"), frame.text(QStringLiteral("utcMs")));
        };
        auto last = [&]() {
            std::lock_guard<std::mutex> lock(mutex);
            return imageLast;
        };
        CLiveSource source(kDomeCamera, 0, hooks);
        source.Start();
        QTRY_COMPARE_WITH_TIMEOUT(last().text(QStringLiteral("ptz")), QStringLiteral("P +0.00 T +0.00 Z 1.0"), kPatienceMs);

        Dome().Control(CSimPtzDome::kRight, false, 5);
        CPtzClock::Advance(1000);
        Dome().Control(CSimPtzDome::kRight, true, 5);
        QTRY_COMPARE_WITH_TIMEOUT(last().text(QStringLiteral("ptz")), QStringLiteral("P +0.25 T +0.00 Z 1.0"), kPatienceMs);
        const QImage frame = last();
        source.Stop();

        const DomePosition pos = Dome().Position();
        sim::video::PtzView view;
        view.dPan = pos.dPan;
        view.dTilt = pos.dTilt;
        view.dZoom = pos.dZoom;
        const qint64 nUtcMs = frame.text(QStringLiteral("utcMs")).toLongLong();
        const QImage expected = CFrameRenderer::Render(kDomeCamera, nUtcMs, QSize(192, 144), view);
        QVERIFY(frame.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32));
        QVERIFY(frame.convertToFormat(QImage::Format_RGB32)
                != CFrameRenderer::Render(kDomeCamera, nUtcMs, QSize(192, 144)).convertToFormat(QImage::Format_RGB32));
        quint16 nCamera = 0;
        QVERIFY(CFrameRenderer::DecodeStrip(frame, &nCamera, nullptr));
        QCOMPARE(int(nCamera), kDomeCamera);
    }

    // The corner shows the position, on a dome's frame only; the rest of
    // the frame is the same as a fixed camera's at that view.
    void cornerShowsThePosition()
    {
        sim::video::PtzView view;
        view.dPan = 0.25;
        view.dTilt = -0.1;
        view.dZoom = 2.0;
        QCOMPARE(CFrameRenderer::PtzReadout(view), QStringLiteral("P +0.25 T -0.10 Z 2.0"));
        view.dPan = -0.001;
        QCOMPARE(CFrameRenderer::PtzReadout(view), QStringLiteral("P +0.00 T -0.10 Z 2.0"));

        const qint64 nUtcMs = 1700000000000;
        const QSize size(384, 288);
        const QImage dome = CFrameRenderer::Render(kDomeCamera, nUtcMs, size, view);
        sim::SiteData site = sim::CSite::Instance().Data();
        site.lstCameras[0].ptz.bPtz = false;
        sim::CSite::Instance().Load(site);
        const QImage fixed = CFrameRenderer::Render(kDomeCamera, nUtcMs, size, view);
        const QRect rcCorner(0, size.height() * 3 / 4, size.width(), size.height() / 4);
        QVERIFY(dome.copy(rcCorner) != fixed.copy(rcCorner));
        QImage domeRest = dome;
        QImage fixedRest = fixed;
        QPainter(&domeRest).fillRect(rcCorner, Qt::black);
        QPainter(&fixedRest).fillRect(rcCorner, Qt::black);
        QCOMPARE(domeRest, fixedRest);
    }
};

QTEST_MAIN(tst_SimPtzDome)
#include "tst_SimPtzDome.moc"

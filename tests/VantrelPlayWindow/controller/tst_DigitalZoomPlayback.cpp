// Digital zoom on a real playback of the simulated archive (frames granted
// one by one): the region a drag chooses fills the window, the rubber band
// is drawn into the frames while the drag runs, and taking the draw callback
// away waits for a draw that is running on the frame worker.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <QSignalSpy>
#include <QtTest>

#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <sim/video/DisplayRegion.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/LiveSink.h>

#include "controller/playback/DigitalZoomDelegate.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;

namespace {

const time_t kBegin = 1767225600;   // 2026-01-01 00:00:00 UTC
const int kFps = 25;
const QSize kPicture(352, 288);
const QColor kBand(172, 168, 168);

bool Tick(int nFrames = 1)
{
    return TickAndDeliver(nFrames, qMax(nFrames, 1));
}

// The camera's picture at a play time, cut to the region and scaled to the
// window as the library shows it.
QImage Expected(qint64 nUtcMs, const float arrRegion[4], QSize sizeWindow)
{
    const QImage picture = sim::video::CFrameRenderer::Render(kEntrance, nUtcMs, kPicture);
    return sim::video::DisplayRegion::ForWindow(picture, arrRegion, sizeWindow).convertToFormat(QImage::Format_RGB32);
}

// A journalled point list, each point an [x, y] pair; (-1, -1) for an
// entry that is no pair.
QList<QPoint> Points(const QVariant& value)
{
    QList<QPoint> lst;
    for (const QVariant& item : value.toList()) {
        const QVariantList lstXy = item.toList();
        lst << (lstXy.size() == 2 ? QPoint(lstXy[0].toInt(), lstXy[1].toInt()) : QPoint(-1, -1));
    }
    return lst;
}

// A playing controller in its window with the zoom delegate wired as the
// display window wires it: regions to SetDisplayRegion, shapes to the
// library's region drawing, Draw through the library's draw callback.
struct CZoomPlayer : CPlaybackWindow
{
    CZoomPlayer() : delegate(&window)
    {
        window.winId();
        file.reset(new Replix::CDVRContinuousFile(kBegin, kBegin + 60, "file", 0, 0, false));
        bBound = pController->SetParams(Camera(kEntrance), {file.get()}, false);
        DeliverQueued();
        QObject::connect(&delegate, &CDigitalZoomDelegate::SignalDigitalZoomRegion, pController.get(),
                         [this](float fL, float fT, float fR, float fB) {
                             bRegionAccepted = pController->SetDisplayRegion(fL, fT, fR, fB);
                         });
        QObject::connect(&delegate, &CAbstractDrawDelegate::SignalDrawDigitalZoom, pController.get(),
                         &CBaseCameraPlaybackController::OnDrawDigitalZoom);
    }
    ~CZoomPlayer()
    {
        pController->RegisterDrawFun(nullptr, 0, 0);
        delegate.Close();
        pController->StopPlayback();
        DeliverQueued();
    }
    bool Play()
    {
        const bool bOk = bBound && pController->StartSequencePlayback(kBegin);
        Tick();
        if (!bOk || !pController->IsPlaybacking()) return false;
        pController->RegisterDrawFun(&PlaybackDrawCallback, reinterpret_cast<long>(static_cast<CAbstractDrawDelegate*>(&delegate)), 0);
        return delegate.Open(&window);
    }
    void Mouse(QEvent::Type type, QPoint pt, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(pt), window.mapToGlobal(pt), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &event);
    }
    QImage Shown() const
    {
        return sim::video::CLiveSink::ForWindow(window.winId())->LatestFrame().convertToFormat(QImage::Format_RGB32);
    }
    QSize Target() const { return sim::video::CLiveSink::ForWindow(window.winId())->TargetSize(); }

    CDigitalZoomDelegate delegate;
    std::unique_ptr<Replix::CPlaybackFile> file;
    bool bBound = false;
    bool bRegionAccepted = false;
};

// A delegate whose Draw is held until the test lets it go, to catch a draw
// in flight however late the frame worker gets to it.
class CSlowDrawDelegate : public CAbstractDrawDelegate
{
public:
    CSlowDrawDelegate() : CAbstractDrawDelegate(nullptr) {}
    int GetType() const override { return 2; }
    bool Open(QWidget*) override { return true; }
    void Close() override {}
    bool IsOpen() const override { return true; }
    void OnOpened() override {}
    void Reset() override {}
    void Draw(long, HDC, long) override
    {
        ++nStarted;
        while (bHold.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ++nFinished;
    }

    std::atomic<bool> bHold{true};
    std::atomic<int> nStarted{0};
    std::atomic<int> nFinished{0};
};

} // namespace

class tst_DigitalZoomPlayback : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                camera.nWidth = kPicture.width();
                camera.nHeight = kPicture.height();
                camera.nFps = kFps;
            }
        });
        Replix::CBasePlayback::SetManualPacing(true);
    }
    void cleanupTestCase()
    {
        Replix::CBasePlayback::SetManualPacing(false);
        m_host.CleanupTestCase();
    }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // A drag to the right and downwards shows its part of the camera's
    // picture over the whole window; a click returns to the whole picture.
    void zoomedFrameIsTheChosenPart()
    {
        CZoomPlayer player;
        QVERIFY(player.Play());
        const float arrWhole[4] = {-1, -1, -1, -1};
        QCOMPARE(player.Shown(), Expected(qint64(kBegin) * 1000, arrWhole, player.Target()));

        player.Mouse(QEvent::MouseButtonPress, QPoint(88, 72), Qt::LeftButton, Qt::LeftButton);
        player.Mouse(QEvent::MouseMove, QPoint(264, 216), Qt::NoButton, Qt::LeftButton);
        player.Mouse(QEvent::MouseButtonRelease, QPoint(264, 216), Qt::LeftButton, Qt::NoButton);
        QVERIFY(player.bRegionAccepted);
        QVERIFY(Tick());
        const float arrMiddle[4] = {0.25f, 0.25f, 0.75f, 0.75f};
        QCOMPARE(player.Shown(), Expected(qint64(kBegin) * 1000 + 1000 / kFps, arrMiddle, player.Target()));

        // Into the part shown: its bottom-right quarter.
        player.Mouse(QEvent::MouseButtonPress, QPoint(176, 144), Qt::LeftButton, Qt::LeftButton);
        player.Mouse(QEvent::MouseMove, QPoint(352, 288), Qt::NoButton, Qt::LeftButton);
        player.Mouse(QEvent::MouseButtonRelease, QPoint(352, 288), Qt::LeftButton, Qt::NoButton);
        QVERIFY(Tick());
        const float arrNested[4] = {0.5f, 0.5f, 0.75f, 0.75f};
        QCOMPARE(player.Shown(), Expected(qint64(kBegin) * 1000 + 2 * 1000 / kFps, arrNested, player.Target()));

        player.Mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
        player.Mouse(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::LeftButton, Qt::NoButton);
        QVERIFY(Tick());
        QCOMPARE(player.Shown(), Expected(qint64(kBegin) * 1000 + 3 * 1000 / kFps, arrWhole, player.Target()));
        const StandIn::JournalEntry last = StandIn::Journal::Instance().Last("CBasePlayback::SetDisplayRegion");
        QCOMPARE(last.mapArgs.value("left").toFloat(), -1.0f);
    }

    // While the drag runs the band is in the frames (the library's box and
    // the delegate's own lines, both in the band's colour); the release
    // clears it.
    void rubberBandInTheFrame()
    {
        CZoomPlayer player;
        QVERIFY(player.Play());
        StandIn::Journal::Instance().Clear();
        player.Mouse(QEvent::MouseButtonPress, QPoint(44, 36), Qt::LeftButton, Qt::LeftButton);
        player.Mouse(QEvent::MouseMove, QPoint(264, 216), Qt::NoButton, Qt::LeftButton);
        QVERIFY(Tick());
        const QVariantList lstSharps =
            StandIn::Journal::Instance().Last("CBasePlayback::SetRegion").mapArgs.value("sharps").toList();
        QCOMPARE(lstSharps.size(), 1);
        const QVariantMap mapBox = lstSharps.first().toMap();
        QCOMPARE(mapBox.value("type").toInt(), 1);
        QCOMPARE(mapBox.value("color").toUInt(), 0xA8A8ACu);
        QCOMPARE(Points(mapBox.value("points")), (QList<QPoint>{QPoint(44, 36), QPoint(264, 216)}));
        QImage frame = player.Shown();
        for (const QPoint& pt : {QPoint(44, 126), QPoint(154, 36), QPoint(264, 126), QPoint(154, 216)}) {
            QCOMPARE(frame.pixelColor(pt), kBand);
        }

        // Only the delegate's own lines: the library's box taken away.
        player.pController->OnDrawDigitalZoom({});
        QVERIFY(Tick());
        frame = player.Shown();
        for (const QPoint& pt : {QPoint(44, 126), QPoint(154, 36), QPoint(264, 126), QPoint(154, 216)}) {
            QCOMPARE(frame.pixelColor(pt), kBand);
        }

        player.Mouse(QEvent::MouseButtonRelease, QPoint(264, 216), Qt::LeftButton, Qt::NoButton);
        QVERIFY(StandIn::Journal::Instance().Last("CBasePlayback::SetRegion").mapArgs.value("sharps").toList().isEmpty());
        QVERIFY(Tick());
        const float arrShown[4] = {0.125f, 0.125f, 0.75f, 0.75f};
        QCOMPARE(player.Shown(), Expected(qint64(kBegin) * 1000 + 3 * 1000 / kFps, arrShown, player.Target()));
    }

    // Unregistering the draw callback returns only after the draw running on
    // the frame worker has finished, and no draw starts after it.
    void unregisterWaitsForADrawInProgress()
    {
        CZoomPlayer player;
        QVERIFY(player.Play());
        player.pController->RegisterDrawFun(nullptr, 0, 0);
        CSlowDrawDelegate slow;
        player.pController->RegisterDrawFun(&PlaybackDrawCallback,
                                            reinterpret_cast<long>(static_cast<CAbstractDrawDelegate*>(&slow)), 0);
        std::atomic<bool> bTicked{false};
        std::thread ticker([&bTicked] { bTicked = Replix::CBasePlayback::Tick(1); });
        QTRY_COMPARE_WITH_TIMEOUT(slow.nStarted.load(), 1, 20000);
        // Let the draw go a little after the unregistering began: it must
        // have finished by the time the unregistering returns.
        std::thread releaser([&slow] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            slow.bHold = false;
        });
        player.pController->RegisterDrawFun(nullptr, 0, 0);
        const int nFinishedOnReturn = slow.nFinished;
        releaser.join();
        ticker.join();
        QCOMPARE(nFinishedOnReturn, 1);
        QVERIFY(bTicked);
        QVERIFY(Tick(3));
        QCOMPARE(slow.nStarted.load(), 1);
    }
};

QTEST_MAIN(tst_DigitalZoomPlayback)
#include "tst_DigitalZoomPlayback.moc"

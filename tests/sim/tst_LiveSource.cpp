// The simulated cameras' live streams: the worker's notifications through an
// outage and around start and stop, the display region, frame pacing and the
// sink's counts, and the surface that shows a stream over its window.
#include <mutex>

#include <QDateTime>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/LiveSink.h>
#include <sim/video/LiveSource.h>

using sim::video::CFrameRenderer;
using sim::video::CLiveSink;
using sim::video::CLiveSource;

namespace {

// The streams run on the clock and the machine may be busy: every wait is
// for a condition, and this only bounds a wait that would never end.
constexpr int kPatienceMs = 20000;

constexpr int kOutageCamera = 7;
constexpr int kPlainCamera = 8;
constexpr int kSmallCamera = 9;

// What a source reported, in order: notifications as "code:module:error",
// frames as "F"; and whether any of it came on the GUI thread.
class CRecorder
{
public:
    CLiveSource::Hooks Hooks(std::function<void(QImage&)> fnOverlay = nullptr)
    {
        CLiveSource::Hooks hooks;
        hooks.notify = [this](int nCode, int nModule, int nError) {
            Add(QStringLiteral("%1:%2:%3").arg(nCode).arg(nModule).arg(nError));
        };
        hooks.overlay = [this, fnOverlay](QImage& frame) {
            Add(QStringLiteral("F"));
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_nLastFrameUtcMs = frame.text(QStringLiteral("utcMs")).toLongLong();
                if (m_firstFrame.isNull()) {
                    m_firstFrame = frame.copy();
                    m_firstFrame.setText(QStringLiteral("utcMs"), frame.text(QStringLiteral("utcMs")));
                }
            }
            if (fnOverlay) {
                fnOverlay(frame);
            }
        };
        return hooks;
    }
    QStringList Entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lst;
    }
    // The notifications alone, frames left out.
    QStringList Codes() const
    {
        QStringList lst = Entries();
        lst.removeAll(QStringLiteral("F"));
        return lst;
    }
    int Frames() const { return Entries().count(QStringLiteral("F")); }
    bool AnyOnGuiThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bGui;
    }
    QImage FirstFrame() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_firstFrame;
    }
    // The play time of the newest frame made.
    qint64 LastFrameUtcMs() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nLastFrameUtcMs;
    }

private:
    void Add(const QString& str)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lst << str;
        m_bGui = m_bGui || QThread::currentThread() == qApp->thread();
    }
    mutable std::mutex m_mutex;
    QStringList m_lst;
    bool m_bGui = false;
    QImage m_firstFrame;
    qint64 m_nLastFrameUtcMs = 0;
};

sim::SiteCamera TestCamera(int nId, QSize size)
{
    sim::SiteCamera camera;
    camera.nId = nId;
    camera.strGuid = QStringLiteral("CAM-%1").arg(nId);
    camera.strName = QStringLiteral("Camera %1").arg(nId);
    camera.nWidth = size.width();
    camera.nHeight = size.height();
    return camera;
}

} // namespace

class tst_LiveSource : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        sim::SiteData site;
        sim::SiteCamera outage = TestCamera(kOutageCamera, QSize(176, 144));
        sim::SiteOutage o;
        o.nOffsetMs = 1000;   // time for the first frames even when the worker starts late
        o.nDurationMs = 2000;
        o.nErrorModule = 3;
        o.nErrorCode = 9;
        outage.lstOutages << o;
        site.lstCameras << outage << TestCamera(kPlainCamera, QSize(704, 576)) << TestCamera(kSmallCamera, QSize(176, 144));
        sim::CSite::Instance().Load(site);
        CLiveSink::SetDefaultSurface(CLiveSink::Surface::Native);
    }

    void cleanup() { sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite()); }

    // 0 first; through the outage 7 again and again with its module and
    // code and no frame; 6 when it ends, frames again; 1 last.
    void notifiesThroughAnOutage()
    {
        CRecorder recorder;
        CLiveSource source(kOutageCamera, 0, recorder.Hooks());
        QCOMPARE(source.PictureSize(), QSize(176, 144));
        source.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Codes().contains(QStringLiteral("6:0:0")), kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Entries().endsWith(QStringLiteral("F")), kPatienceMs);
        source.Stop();

        const QStringList lst = recorder.Entries();
        QCOMPARE(lst.first(), QStringLiteral("0:0:0"));
        QCOMPARE(lst.last(), QStringLiteral("1:0:0"));
        const int nFirstFailure = lst.indexOf(QStringLiteral("7:3:9"));
        const int nRecovered = lst.indexOf(QStringLiteral("6:0:0"));
        QVERIFY(nFirstFailure > 1);                // frames came before the outage
        QVERIFY(lst.mid(1, nFirstFailure - 1).count(QStringLiteral("F")) == nFirstFailure - 1);
        const QStringList lstOutage = lst.mid(nFirstFailure, nRecovered - nFirstFailure);
        QVERIFY2(lstOutage.count(QStringLiteral("7:3:9")) >= 2, qPrintable(lstOutage.join(',')));
        QCOMPARE(lstOutage.count(QStringLiteral("7:3:9")), lstOutage.size());   // no frames in between
        QCOMPARE(lst.count(QStringLiteral("6:0:0")), 1);
        QVERIFY(lst.mid(nRecovered).contains(QStringLiteral("F")));
        QVERIFY(!recorder.AnyOnGuiThread());
    }

    void stopJoinsAndRestarts()
    {
        CRecorder recorder;
        {
            CLiveSource source(kSmallCamera, 0, recorder.Hooks());
            QVERIFY(!source.IsRunning());
            source.Stop();                       // not started: nothing to report
            QVERIFY(recorder.Entries().isEmpty());

            source.Start();
            QTRY_VERIFY_WITH_TIMEOUT(recorder.Frames() >= 2, kPatienceMs);
            source.Stop();
            QVERIFY(!source.IsRunning());
            QCOMPARE(recorder.Entries().last(), QStringLiteral("1:0:0"));
            const int nCount = recorder.Entries().size();
            QTest::qWait(150);
            QCOMPARE(recorder.Entries().size(), nCount);   // nothing after the join

            source.Start();                      // again, from the start
            QTRY_VERIFY_WITH_TIMEOUT(recorder.Entries().size() > nCount + 1, kPatienceMs);
            QCOMPARE(recorder.Entries().at(nCount), QStringLiteral("0:0:0"));
        }
        // The destructor stopped the second run before it returned.
        QCOMPARE(recorder.Codes(), (QStringList{"0:0:0", "1:0:0", "0:0:0", "1:0:0"}));
    }

    void injectedNotificationsComeFromTheWorkerInOrder()
    {
        CRecorder recorder;
        CLiveSource source(kSmallCamera, 0, recorder.Hooks());
        source.Start();
        source.Inject(21, 0, 0);
        source.Inject(8, 2, 5);
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Codes().size() >= 3, kPatienceMs);
        source.Stop();
        QCOMPARE(recorder.Codes(), (QStringList{"0:0:0", "21:0:0", "8:2:5", "1:0:0"}));
        QVERIFY(!recorder.AnyOnGuiThread());
    }

    void displayRegionCrops_data()
    {
        QTest::addColumn<QRectF>("region");   // left, top as x, y; right, bottom as the far corner
        QTest::addColumn<QRect>("crop");      // in the 704 x 576 picture
        const QRect whole(0, 0, 704, 576);
        auto region = [](float l, float t, float r, float b) { return QRectF(QPointF(l, t), QPointF(r, b)); };
        QTest::addRow("(1, 1, 0, 0): whole picture") << region(1, 1, 0, 0) << whole;
        QTest::addRow("-1 x4: whole picture") << region(-1, -1, -1, -1) << whole;
        QTest::addRow("top-left quarter") << region(0, 0, 0.5f, 0.5f) << QRect(0, 0, 352, 288);
        QTest::addRow("lower middle") << region(0.25f, 0.5f, 0.75f, 1) << QRect(176, 288, 352, 288);
        QTest::addRow("beyond the left edge: clamped") << region(-0.5f, 0, 0.5f, 1) << QRect(0, 0, 352, 576);
    }

    // The frame handed on is the region of the rendered picture, scaled to the window.
    void displayRegionCrops()
    {
        QFETCH(QRectF, region);
        QFETCH(QRect, crop);
        QWidget window;
        window.resize(320, 240);
        CRecorder recorder;
        CLiveSource source(kPlainCamera, window.winId(), recorder.Hooks());
        source.SetDisplayRegion(region.left(), region.top(), region.right(), region.bottom());
        source.Start();
        QTRY_VERIFY_WITH_TIMEOUT(!recorder.FirstFrame().isNull(), kPatienceMs);
        source.Stop();

        const QImage frame = recorder.FirstFrame();
        const qint64 nUtcMs = frame.text(QStringLiteral("utcMs")).toLongLong();
        QVERIFY(nUtcMs > 0);
        const QImage expected = CFrameRenderer::Render(kPlainCamera, nUtcMs, QSize(704, 576))
                                    .copy(crop)
                                    .scaled(QSize(320, 240), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(frame.size(), QSize(320, 240));
        QVERIFY(frame.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32));
        if (crop.top() == 0 && crop.width() == 704) {
            quint16 nCamera = 0;
            QVERIFY(CFrameRenderer::DecodeStrip(frame, &nCamera, nullptr));
            QCOMPARE(int(nCamera), kPlainCamera);
        }
    }

    // Painted frames are counted; frames replaced before the GUI thread
    // painted them, and frames skipped because their time passed, count as
    // dropped; the overlay's time is summed.
    void sinkCountsPaintedAndDropped()
    {
        QWidget window;
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CRecorder recorder;
        CLiveSource source(kSmallCamera, window.winId(), recorder.Hooks());
        const qint64 nBeforeStartMs = QDateTime::currentMSecsSinceEpoch();
        source.Start();
        QTRY_VERIFY_WITH_TIMEOUT(source.Counters().nPainted >= 5, kPatienceMs);
        const qint64 nDroppedBefore = source.Counters().nDropped;
        // The GUI thread paints nothing while the worker makes 7 more frames:
        // each after the first replaces one not painted. Waiting for the
        // frames, not for a time, holds on a loaded machine too.
        const int nFramesBefore = recorder.Frames();
        QElapsedTimer timer;
        timer.start();
        while (recorder.Frames() < nFramesBefore + 7 && timer.elapsed() < kPatienceMs) {
            QThread::msleep(10);
        }
        QVERIFY(recorder.Frames() >= nFramesBefore + 7);
        QTest::qWait(100);
        source.Stop();
        const sim::video::SinkCounters counters = source.Counters();
        QVERIFY2(counters.nDropped - nDroppedBefore >= 5, qPrintable(QString::number(counters.nDropped - nDroppedBefore)));
        // No frame counted twice: a frame made is painted at most once, and
        // each frame due up to the newest one made (made, or skipped when a
        // busy worker fell behind) is painted or dropped at most once.
        QVERIFY(counters.nPainted <= recorder.Frames());
        const qint64 nDue = (recorder.LastFrameUtcMs() - nBeforeStartMs) * sim::SiteCamera().nFps / 1000 + 1;
        QVERIFY2(counters.nPainted + counters.nDropped <= nDue,
                 qPrintable(QStringLiteral("%1 + %2 > %3").arg(counters.nPainted).arg(counters.nDropped).arg(nDue)));
        QVERIFY(counters.nOverlayNs > 0);
    }

    void slowFramesAreSkipped()
    {
        CRecorder recorder;
        // Each frame takes 100 ms to draw over: at 25 frames a second, one
        // or two further frames are past due before the next one is made.
        CLiveSource source(kSmallCamera, 0, recorder.Hooks([](QImage&) { QThread::msleep(100); }));
        source.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Frames() >= 6, kPatienceMs);
        source.Stop();
        const sim::video::SinkCounters counters = source.Counters();
        QVERIFY2(counters.nDropped >= recorder.Frames() - 1, qPrintable(QString::number(counters.nDropped)));
        QCOMPARE(counters.nPainted, 0);   // no window: nothing painted
        QVERIFY(counters.nOverlayNs >= 100LL * 1000 * 1000 * recorder.Frames() * 9 / 10);
    }

    // The surface: the window's sibling, just above it, with its geometry
    // and visibility, native on its own, and transparent to the mouse.
    void surfaceFollowsTheWindow()
    {
        QWidget top;
        top.resize(400, 300);
        QWidget* pContainer = new QWidget(&top);
        pContainer->setGeometry(0, 0, 400, 300);
        QWidget* pWindow = new QWidget(pContainer);
        pWindow->setGeometry(10, 10, 200, 150);
        QWidget* pOverlay = new QWidget(pContainer);   // the pane's bars sit above the video
        pOverlay->setGeometry(10, 130, 200, 30);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));

        CRecorder recorder;
        CLiveSource source(kSmallCamera, pWindow->winId(), recorder.Hooks());
        QWidget* pSurface = pContainer->findChild<QWidget*>(QStringLiteral("LiveSurface"));
        QVERIFY(pSurface);
        QCOMPARE(pSurface->geometry(), pWindow->geometry());
        QVERIFY(pSurface->isVisible());
        const QObjectList& lstChildren = pContainer->children();
        QCOMPARE(lstChildren.indexOf(pSurface), lstChildren.indexOf(pWindow) + 1);
        QVERIFY(lstChildren.indexOf(pSurface) < lstChildren.indexOf(pOverlay));
        QVERIFY(pSurface->testAttribute(Qt::WA_NativeWindow) && pSurface->internalWinId() != 0);
        // The window system hands presses on the surface's own window to the one below.
        QVERIFY(pSurface->windowHandle() && pSurface->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
        QCOMPARE(pContainer->childAt(50, 50), pWindow);

        pWindow->setGeometry(20, 30, 160, 120);
        QCOMPARE(pSurface->geometry(), QRect(20, 30, 160, 120));
        pWindow->hide();
        QVERIFY(!pSurface->isVisible());
        pWindow->show();
        QVERIFY(pSurface->isVisible());
        pWindow->raise();
        QCOMPARE(pContainer->children().indexOf(pSurface), pContainer->children().indexOf(pWindow) + 1);

        // Frames follow the window's size.
        source.Start();
        QTRY_VERIFY_WITH_TIMEOUT(source.Counters().nPainted >= 1, kPatienceMs);
        QCOMPARE(CLiveSink::ForWindow(pWindow->winId())->LatestFrame().size(), QSize(160, 120));
        source.Stop();
    }

    // Without a surface the frames are made at the window's size and only counted.
    void noSurface()
    {
        CLiveSink::SetDefaultSurface(CLiveSink::Surface::None);
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        CRecorder recorder;
        CLiveSource source(kSmallCamera, window.winId(), recorder.Hooks());
        QVERIFY(!window.findChild<QWidget*>(QStringLiteral("LiveSurface")));
        source.Start();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Frames() >= 3, kPatienceMs);
        source.Stop();
        QCOMPARE(recorder.FirstFrame().size(), QSize(200, 100));
        QCOMPARE(source.Counters().nPainted, 0);
    }

    void windowDestroyedUnderARunningSource()
    {
        QWidget top;
        top.resize(320, 240);
        QPointer<QWidget> pWindow = new QWidget(&top);
        pWindow->setGeometry(0, 0, 320, 240);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        CRecorder recorder;
        CLiveSource source(kSmallCamera, pWindow->winId(), recorder.Hooks());
        source.Start();
        QTRY_VERIFY_WITH_TIMEOUT(source.Counters().nPainted >= 2, kPatienceMs);
        delete pWindow.data();
        QTRY_VERIFY(!top.findChild<QWidget*>(QStringLiteral("LiveSurface")));
        const int nFrames = recorder.Frames();
        QTRY_VERIFY_WITH_TIMEOUT(recorder.Frames() > nFrames + 3, kPatienceMs);   // the stream goes on, unseen
        source.Stop();
        QCOMPARE(recorder.Entries().last(), QStringLiteral("1:0:0"));
    }
};

QTEST_MAIN(tst_LiveSource)
#include "tst_LiveSource.moc"

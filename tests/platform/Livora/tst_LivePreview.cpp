// The live-preview library on the simulated cameras: the worker's
// notifications and where they run, the synchronous unregistering of the
// observers and of the draw callback, the drawing over the frames, the
// scripted failures and delays of a start, injected notifications and what
// the journal shows of a camera.
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

#include <Livora/PreviewICamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>
#include <sim/video/FrameRenderer.h>

namespace {

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// The streams run on the clock and the machine may be busy: every wait is
// for a condition, and this only bounds a wait that would never end.
constexpr int kPatienceMs = 20000;

// Holds a callback on the worker until the test lets it go: the test sees the
// call running for as long as it needs, however late the worker gets to it.
void WaitWhileHeld(const std::atomic<bool>& bHold)
{
    while (bHold.load()) QThread::msleep(2);
}

// Lets a held callback go a little later, from another thread: a call that
// was waited for has ended when the waiting returns, one that was not has not.
std::thread ReleaseSoon(std::atomic<bool>& bHold)
{
    return std::thread([&bHold] {
        QThread::msleep(100);
        bHold = false;
    });
}

// Keeps every notification with the thread it came on; may be held in a call.
class CRecordingObserver : public Livora::CPreviewObserver
{
public:
    struct Got { Param param; bool bGuiThread; };

    void PreviewStateChanged(const Param& param) override
    {
        bInCall = true;
        WaitWhileHeld(bHold);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lst.append({param, QThread::currentThread() == qApp->thread()});
        }
        bInCall = false;
    }

    QList<Got> Received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lst;
    }
    QList<int> Codes() const
    {
        QList<int> lst;
        for (const Got& g : Received()) lst << g.param.nCode;
        return lst;
    }

    std::atomic<bool> bHold{false};
    std::atomic<bool> bInCall{false};

private:
    mutable std::mutex m_mutex;
    QList<Got> m_lst;
};

// A draw callback's record: calls, the last port and device context; the
// call may be held.
struct DrawRecord
{
    std::atomic<int> nCalls{0};
    std::atomic<bool> bInCall{false};
    std::atomic<bool> bHold{false};
    std::atomic<long> nPort{-2};
    std::atomic<bool> bHadDc{false};
};

void RecordDraw(long nPort, HDC hDc, void* pUser)
{
    DrawRecord* p = static_cast<DrawRecord*>(pUser);
    p->bInCall = true;
    p->nPort = nPort;
    p->bHadDc = hDc != nullptr;
    // A green line across the top-left corner, drawn through the device context.
    HPEN hPen = CreatePen(PS_SOLID, 3, RGB(0, 255, 0));
    HGDIOBJ hOld = SelectObject(hDc, hPen);
    MoveToEx(hDc, 0, 60, nullptr);
    LineTo(hDc, 80, 60);
    SelectObject(hDc, hOld);
    DeleteObject(hPen);
    WaitWhileHeld(p->bHold);
    ++p->nCalls;
    p->bInCall = false;
}

// A camera whose record carries a stored stream key.
class CKeyedCamera : public vantreldesk::ICamera
{
public:
    int GetCameraID() const override { return 103; }
    std::string GetCameraName() const override { return "Keyed Camera"; }
    std::string GetCameraGUID() const override { return "CAM-0103"; }
    vantreldesk::CameraStruct GetCameraStruct() const override
    {
        vantreldesk::CameraStruct stru;
        stru.nCameraID = 103;
        stru.strCameraName = "Keyed Camera";
        stru.strStreamKey = "k3y-SECRET";
        return stru;
    }
    bool IsOnline() const override { return true; }
};

// Frames the stream has painted or dropped so far.
qint64 FramesCounted(const Livora::CPreviewICamera& preview)
{
    const auto counters = preview.GetFrameCounters();
    return counters.nPainted + counters.nDropped;
}

bool JournalMentions(const QByteArray& baText)
{
    for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries()) {
        QVariantMap map = e.mapArgs;
        map.insert("result", e.vResult);
        if (QJsonDocument(QJsonObject::fromVariantMap(map)).toJson().contains(baText)) return true;
    }
    return false;
}

} // namespace

class CShapeSender : public QObject
{
    Q_OBJECT
signals:
    void SignalShapes(const QVector<Avcore::Sharp>& vecShapes);
};

class TestLivePreview : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_pWindow;

private slots:
    void init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        m_pWindow.reset(new QWidget);
        m_pWindow->resize(320, 240);
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    void cleanup()
    {
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        m_pWindow.reset();
    }

    void startAndStopNotifyOnTheWorker()
    {
        Livora::CPreviewICamera preview;
        CRecordingObserver observer;
        QVERIFY(preview.RegisterObserver(&observer));
        QVERIFY(preview.SetParam(Host()->GetICameraByID(101)));
        QVERIFY(!preview.IsPreview());
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QVERIFY(preview.IsPreview());
        QTRY_VERIFY_WITH_TIMEOUT(observer.Codes().contains(Livora::CPreviewObserver::kPreviewStarted), kPatienceMs);
        QVERIFY(preview.StopPreview());
        // The stop's notification came before StopPreview returned.
        QCOMPARE(observer.Codes(), (QList<int>{0, 1}));
        QVERIFY(!preview.IsPreview());
        for (const CRecordingObserver::Got& g : observer.Received()) {
            QCOMPARE(g.param.nCameraID, 101u);
            QVERIFY(!g.bGuiThread);
        }
        QVERIFY(!preview.StopPreview());   // nothing runs any more

        const StandIn::JournalEntry eStart = StandIn::Journal::Instance().Last(QStringLiteral("CBasePreview::StartPreview"));
        QCOMPARE(eStart.mapArgs.value("window").toULongLong(), static_cast<qulonglong>(m_pWindow->winId()));
        QCOMPARE(eStart.mapArgs.value("streamType").toInt(), 100);
        QCOMPARE(eStart.vResult.toBool(), true);
        QVERIFY(eStart.bGuiThread);
        const QList<StandIn::JournalEntry> lstNotices = StandIn::Journal::Instance().Entries(QStringLiteral("PreviewStateChanged"));
        QCOMPARE(lstNotices.size(), 2);
        QCOMPARE(lstNotices.at(0).mapArgs.value("code").toInt(), 0);
        QCOMPARE(lstNotices.at(1).mapArgs.value("code").toInt(), 1);
        QVERIFY(!lstNotices.at(0).bGuiThread && !lstNotices.at(1).bGuiThread);
        preview.SyncUnregisterObserver(&observer);
    }

    void refusedStarts_data()
    {
        QTest::addColumn<bool>("bCamera");
        QTest::addColumn<bool>("bWindow");
        QTest::addColumn<QVariant>("vScripted");
        QTest::addColumn<QString>("strReason");
        QTest::newRow("no camera") << false << true << QVariant() << QStringLiteral("No camera");
        QTest::newRow("no window") << true << false << QVariant() << QStringLiteral("No window");
        QTest::newRow("scripted false") << true << true << QVariant(false) << QStringLiteral("refused");
        QTest::newRow("scripted text") << true << true << QVariant(QStringLiteral("Device busy <7>"))
                                       << QStringLiteral("Device busy <7>");
    }

    void refusedStarts()
    {
        QFETCH(bool, bCamera);
        QFETCH(bool, bWindow);
        QFETCH(QVariant, vScripted);
        QFETCH(QString, strReason);
        if (vScripted.isValid()) {
            StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::StartPreview"), vScripted, 1);
        }
        Livora::CPreviewICamera preview;
        CRecordingObserver observer;
        preview.RegisterObserver(&observer);
        if (bCamera) preview.SetParam(Host()->GetICameraByID(102));
        QVERIFY(!preview.StartPreview(bWindow ? m_pWindow->winId() : 0, 100));
        QVERIFY(!preview.IsPreview());
        QVERIFY2(Host()->GetErrorInfo().contains(strReason), qPrintable(Host()->GetErrorInfo()));
        QTest::qWait(100);
        QVERIFY(observer.Codes().isEmpty());
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("CBasePreview::StartPreview")).vResult.toBool(), false);
        // The script's answer was taken once: the next start goes through.
        if (bCamera && bWindow) {
            QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
            QVERIFY(preview.StopPreview());
        }
        preview.SyncUnregisterObserver(&observer);
    }

    void secondStartWhilePreviewingIsRefused()
    {
        Livora::CPreviewICamera preview;
        preview.SetParam(Host()->GetICameraByID(102));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QVERIFY(!preview.StartPreview(m_pWindow->winId(), 100));
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 1);
        QVERIFY(preview.StopPreview());
    }

    // A stop notification that a script hands to the worker leaves the stream
    // running: the preview still says so, and its stop still ends the worker.
    void injectedStopNotificationLeavesThePreviewStoppable()
    {
        CRecordingObserver observer;   // outlives the preview, whose end notifies it
        Livora::CPreviewICamera preview;
        preview.RegisterObserver(&observer);
        preview.SetParam(Host()->GetICameraByID(102));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QCOMPARE(Livora::CBasePreview::InjectNotification(102, Livora::CPreviewObserver::kPreviewStopped, 0, 0), 1);
        QTRY_VERIFY_WITH_TIMEOUT(observer.Codes().contains(int(Livora::CPreviewObserver::kPreviewStopped)), kPatienceMs);
        QVERIFY(preview.IsPreview());
        QVERIFY(preview.StopPreview());
        QVERIFY(!preview.IsPreview());
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        preview.SyncUnregisterObserver(&observer);
    }

    void scriptedDelayHoldsTheStart()
    {
        StandIn::Script::Instance().SetDelay(QStringLiteral("CBasePreview::StartPreview"), 300);
        Livora::CPreviewICamera preview;
        preview.SetParam(Host()->GetICameraByID(102));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QVERIFY(timer.elapsed() >= 300);
        QVERIFY(preview.StopPreview());
    }

    void injectedNotificationArrivesOnTheWorker()
    {
        Livora::CPreviewICamera preview;
        CRecordingObserver observer;
        preview.RegisterObserver(&observer);
        preview.SetParam(Host()->GetICameraByID(104));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QTRY_VERIFY_WITH_TIMEOUT(observer.Codes().contains(0), kPatienceMs);
        QCOMPARE(Livora::CBasePreview::InjectNotification(104, Livora::CPreviewObserver::kStreamFailed, 1, 7), 1);
        QCOMPARE(Livora::CBasePreview::InjectNotification(999, Livora::CPreviewObserver::kStreamFailed, 1, 7), 0);
        QTRY_VERIFY_WITH_TIMEOUT(observer.Codes().contains(8), kPatienceMs);
        QVERIFY(preview.StopPreview());
        const QList<CRecordingObserver::Got> lst = observer.Received();
        const auto it = std::find_if(lst.begin(), lst.end(), [](const CRecordingObserver::Got& g) { return g.param.nCode == 8; });
        QVERIFY(it != lst.end());
        QCOMPARE(it->param.nErrorModule, 1);
        QCOMPARE(it->param.nErrorCode, 7);
        QCOMPARE(it->param.nCameraID, 104u);
        QVERIFY(!it->bGuiThread);
        preview.SyncUnregisterObserver(&observer);
    }

    void unregisterObserverWaitsForTheRunningCall()
    {
        Livora::CPreviewICamera preview;
        CRecordingObserver observer;
        observer.bHold = true;
        preview.RegisterObserver(&observer);
        preview.SetParam(Host()->GetICameraByID(101));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QTRY_VERIFY_WITH_TIMEOUT(observer.bInCall.load(), kPatienceMs);   // the start's notification, held
        std::thread releaser = ReleaseSoon(observer.bHold);
        preview.SyncUnregisterObserver(&observer);
        const bool bStillInCall = observer.bInCall;
        releaser.join();
        QVERIFY(!bStillInCall);
        const int nAfter = observer.Received().size();
        Livora::CBasePreview::InjectNotification(101, Livora::CPreviewObserver::kStreamResumed, 0, 0);
        QVERIFY(preview.StopPreview());           // the worker has sent both since
        QCOMPARE(observer.Received().size(), nAfter);
    }

    // A notification injected from another thread while the preview stops
    // reaches a running source or none: never one being given up.
    void injectWhileStopping()
    {
        Livora::CPreviewICamera preview;
        preview.SetParam(Host()->GetICameraByID(101));
        std::atomic<bool> bDone{false};
        std::thread injector([&bDone] {
            while (!bDone.load()) {
                Livora::CBasePreview::InjectNotification(101, Livora::CPreviewObserver::kStreamResumed, 0, 0);
            }
        });
        for (int i = 0; i < 40; ++i) {
            QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
            QVERIFY(preview.StopPreview());
        }
        bDone = true;
        injector.join();
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
    }

    void unregisterDrawCallbackWaitsForTheRunningCall()
    {
        Livora::CPreviewICamera preview;
        DrawRecord record;
        preview.SetParam(Host()->GetICameraByID(101));
        record.bHold = true;
        QVERIFY(preview.RegisterDrawFun(&RecordDraw, &record));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QTRY_VERIFY_WITH_TIMEOUT(record.bInCall.load(), kPatienceMs);   // the first frame's draw, held
        std::thread releaser = ReleaseSoon(record.bHold);
        const bool bUnregistered = preview.RegisterDrawFun(nullptr, nullptr);
        const bool bStillInCall = record.bInCall;
        releaser.join();
        QVERIFY(bUnregistered);
        QVERIFY(!bStillInCall);
        QCOMPARE(record.nCalls.load(), 1);
        // Frames go on without the callback.
        const qint64 nFramesAtUnregister = FramesCounted(preview);
        QTRY_VERIFY_WITH_TIMEOUT(FramesCounted(preview) >= nFramesAtUnregister + 10, kPatienceMs);
        QCOMPARE(record.nCalls.load(), 1);
        QVERIFY(preview.StopPreview());
        // The stopped stream's counts stay readable.
        QVERIFY(FramesCounted(preview) >= nFramesAtUnregister + 10);
    }

    // Start, stop and unregister in quick rounds while the worker calls in:
    // nothing reaches a callback after its unregister returned.
    void quickRoundsWithCallbacksInFlight()
    {
        for (int nRound = 0; nRound < 100; ++nRound) {
            auto pPreview = std::make_unique<Livora::CPreviewICamera>();
            auto pObserver = std::make_unique<CRecordingObserver>();
            auto pDraw = std::make_unique<DrawRecord>();
            pPreview->RegisterObserver(pObserver.get());
            pPreview->RegisterDrawFun(&RecordDraw, pDraw.get());
            pPreview->SetParam(Host()->GetICameraByID(101 + nRound % 4));
            QVERIFY(pPreview->StartPreview(m_pWindow->winId(), 100));
            if (nRound % 3 == 0) QTest::qWait(5);
            Livora::CBasePreview::InjectNotification(101 + nRound % 4, Livora::CPreviewObserver::kStreamResumed, 0, 0);
            if (nRound % 2 == 0) {
                pPreview->RegisterDrawFun(nullptr, nullptr);
                pPreview->SyncUnregisterObserver(pObserver.get());
                const int nDraws = pDraw->nCalls;
                const int nNotices = pObserver->Received().size();
                QVERIFY(pPreview->StopPreview());
                QCOMPARE(pDraw->nCalls.load(), nDraws);
                QCOMPARE(pObserver->Received().size(), nNotices);
            } else {
                QVERIFY(pPreview->StopPreview());
                QCOMPARE(pObserver->Codes().last(), int(Livora::CPreviewObserver::kPreviewStopped));
                pPreview->SyncUnregisterObserver(pObserver.get());
            }
            // Freed at once: ASan sees any late call.
            pDraw.reset();
            pObserver.reset();
            pPreview.reset();
        }
        StandIn::Journal::Instance().Clear();
    }

    // The shapes first, then the draw callback with a device context on the
    // frame at window size; the snapshot shows the frame as the window got it.
    void shapesAndDrawCallbackOnTheFrame()
    {
        QTemporaryDir dirCaptures;
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        data.strCaptureFolder = dirCaptures.path();
        sim::CSite::Instance().Load(data);
        Livora::CPreviewICamera preview;
        DrawRecord record;
        preview.SetParam(Host()->GetICameraByID(102));
        Avcore::Sharp circle;
        circle.nType = Avcore::Sharp::kFilledCircle;
        circle.bFill = true;
        circle.clrColor = RGB(213, 65, 65);
        circle.vecPoints = {POINT{147, 107}, POINT{173, 133}};
        Avcore::Sharp box;
        box.nType = Avcore::Sharp::kBox;
        box.clrColor = RGB(0, 0, 255);
        box.vecPoints = {POINT{200, 150}, POINT{300, 220}};
        QVERIFY(preview.SetRegion({circle, box}, 0));
        QVERIFY(preview.RegisterDrawFun(&RecordDraw, &record));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QTRY_VERIFY_WITH_TIMEOUT(record.nCalls.load() >= 2, kPatienceMs);
        QCOMPARE(record.nPort.load(), preview.GetPlayPort());
        QVERIFY(record.bHadDc.load());
        QVERIFY(preview.Snapshot());
        const QImage image(QString::fromStdString(preview.GetLastSnapshotPath()));
        QCOMPARE(image.size(), m_pWindow->size());
        const QColor cCircle = image.pixelColor(160, 120);
        QVERIFY2(qAbs(cCircle.red() - 213) < 40 && cCircle.green() < 110 && cCircle.blue() < 110, qPrintable(cCircle.name()));
        // The box is an outline: its edge is blue, its inside the picture.
        const QColor cBoxEdge = image.pixelColor(250, 150);
        const QColor cBoxInside = image.pixelColor(250, 185);
        QVERIFY2(cBoxEdge.blue() > cBoxEdge.red() + 60 && cBoxEdge.blue() > cBoxInside.blue() + 40,
                 qPrintable(cBoxEdge.name() + QLatin1Char(' ') + cBoxInside.name()));
        const QColor cLine = image.pixelColor(40, 60);
        QVERIFY2(cLine.green() > 150 && cLine.red() < 110, qPrintable(cLine.name()));
        QVERIFY(preview.RegisterDrawFun(nullptr, nullptr));
        QVERIFY(preview.StopPreview());
        QVERIFY(QString::fromStdString(preview.GetLastSnapshotPath()).startsWith(dirCaptures.path()));
    }

    // The display region reaches the running stream: a crop below the code
    // strip hides it, the whole picture shows it again.
    void displayRegionCropsTheRunningStream()
    {
        QTemporaryDir dirCaptures;
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        data.strCaptureFolder = dirCaptures.path();
        sim::CSite::Instance().Load(data);
        m_pWindow->resize(640, 480);
        Livora::CPreviewICamera preview;
        preview.SetParam(Host()->GetICameraByID(103));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        // The camera in the code strip of the newest frame; -1 without a strip.
        // A change reaches the frames made after it: each check waits for it.
        auto stripCamera = [&preview]() -> int {
            if (!preview.Snapshot()) return -2;
            quint16 nCamera = 0;
            quint32 nSeconds = 0;
            const QImage image(QString::fromStdString(preview.GetLastSnapshotPath()));
            return sim::video::CFrameRenderer::DecodeStrip(image, &nCamera, &nSeconds) ? nCamera : -1;
        };
        QTRY_COMPARE_WITH_TIMEOUT(stripCamera(), 103, kPatienceMs);
        QVERIFY(preview.SetDisplayRegion(0.0f, 0.5f, 1.0f, 1.0f));
        QTRY_COMPARE_WITH_TIMEOUT(stripCamera(), -1, kPatienceMs);
        QVERIFY(preview.SetDisplayRegion(1.0f, 1.0f, 0.0f, 0.0f));
        QTRY_COMPARE_WITH_TIMEOUT(stripCamera(), 103, kPatienceMs);
        QVERIFY(preview.StopPreview());
    }

    // A list of shapes crosses threads in a queued signal as it was sent.
    void shapesTravelQueued()
    {
        CShapeSender sender;
        QVector<Avcore::Sharp> vecGot;
        QObject receiver;
        connect(&sender, &CShapeSender::SignalShapes, &receiver,
                [&vecGot](const QVector<Avcore::Sharp>& vec) { vecGot = vec; }, Qt::QueuedConnection);
        Avcore::Sharp box;
        box.nType = Avcore::Sharp::kBox;
        box.clrColor = RGB(172, 168, 168);
        box.vecPoints = {POINT{1, 2}, POINT{30, 40}};
        std::thread worker([&] { emit sender.SignalShapes({box}); });
        worker.join();
        QTRY_COMPARE(vecGot.size(), 1);
        QCOMPARE(vecGot.at(0).vecPoints.at(1).y, 40);
        QCOMPARE(vecGot.at(0).clrColor, RGB(172, 168, 168));
    }

    void journalShowsNoStreamKey()
    {
        CKeyedCamera camera;
        Livora::CPreviewICamera preview;
        QVERIFY(preview.SetParam(&camera));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 100));
        QVERIFY(preview.StopPreview());
        QVERIFY(preview.SetParam(nullptr));
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Entries(QStringLiteral("CPreviewICamera::SetParam")).first();
        QCOMPARE(e.mapArgs.value("cameraId").toInt(), 103);
        QCOMPARE(e.mapArgs.value("cameraName").toString(), QStringLiteral("Keyed Camera"));
        QVERIFY(!JournalMentions("SECRET"));
    }
};

QTEST_MAIN(TestLivePreview)
#include "tst_LivePreview.moc"

// The live-preview library's tools on a running preview: snapshots and
// recordings written under the capture folder, the thermometry results of
// the thermal camera and records pushed by a test, the rules drawn into the
// frames and the read-out at a point, the panoramic view and the camera tour.
#include <QtTest>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include <Livora/PreviewICamera.h>
#include <Livora/PreviewStreamCycle.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/Mp4Probe.h>
#include <sim/video/ThermalBlock.h>

namespace {

// Drives live previews of simulated cameras and checks what they leave behind: files, callback
// records, journal entries and the pixels of the frames. init() points the site at a fresh capture
// folder, clears the process-wide script and journal and shows a window. A test then builds a
// preview, binds a camera and waits in StartOn() for a first snapshot before it uses a tool.
// Refusals are scripted by call name, and results are read back through the observer, the
// thermometry callback or a decoded snapshot. Previews are locals of the tests, so cleanup() can
// demand that none is running before window and folder go. The patience below is an upper limit
// for polling, not a fixed wait.
constexpr int kPatienceMs = 20000;
// The camera with temperature rules. The tests count three rules in its result and read two of
// them by position, so another site layout needs new numbers there.
constexpr uint32_t kThermal = 105;

CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// Keeps the codes and paths of the notifications.
class CCodeObserver : public Livora::CPreviewObserver
{
public:
    void PreviewStateChanged(const Param& param) override
    {
        // The lock lets a test read the lists while a notification arrives on another thread.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lstCodes << param.nCode;
        // Stored under the same lock as its code: a test that sees the path can rely on the finish
        // code being in the list already.
        if (param.nCode == kRecordFileFinished) m_lstPaths << QString::fromStdString(param.strFilePath);
    }
    QList<int> Codes() const
    {
        // Returns a copy made under the lock, so the caller can search it while further codes
        // arrive.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lstCodes;
    }
    QStringList Paths() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lstPaths;
    }

private:
    mutable std::mutex m_mutex;
    QList<int> m_lstCodes;
    QStringList m_lstPaths;
};

// What a thermometry callback was handed: each record's pointer state,
// length and (for a record with data) its first bytes; may hold a call.
struct ThermometryRecord
{
    // Holds copies, because the test looks at them long after the callback has returned.
    struct Got { bool bNull; int32_t nLength; int32_t nType; long nPort; QByteArray baHead; };
    std::mutex mutex;
    QList<Got> lst;
    // While set, a callback stays inside OnThermometry(). It has to be set before the registration
    // to catch the first call.
    std::atomic<bool> bHold{false};
    // True from the entry of a callback until its record is stored, which lets a test see that a
    // call is under way.
    std::atomic<bool> bInCall{false};

    QList<Got> Received()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return lst;
    }
};

// Stores what it was handed in the ThermometryRecord behind pUser. That object must stay alive
// until the registration is taken back, since the call comes from a worker thread and writes to it
// without further checks.
void OnThermometry(long nPort, const Livora::AdditionDataInfo* pInfo, void* pUser)
{
    ThermometryRecord* p = static_cast<ThermometryRecord*>(pUser);
    // Set ahead of the hold loop; set after it, a held call would be invisible to the waiting
    // test.
    p->bInCall = true;
    while (p->bHold) QThread::msleep(2);
    // The length is kept as told, even if negative or without a data pointer, because the tests
    // compare exactly that.
    ThermometryRecord::Got got{pInfo->pData == nullptr, pInfo->nDataLen, pInfo->nDataType, nPort, QByteArray()};
    // Bytes are read only with a pointer and a positive length, and at most 80 of them. A record
    // of 8540 bytes that claims 9000 is therefore read within its buffer, and one claiming -1 is
    // not read at all.
    if (pInfo->pData && pInfo->nDataLen > 0) {
        got.baHead = QByteArray(pInfo->pData, qMin<int>(pInfo->nDataLen, 80));
    }
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        p->lst << got;
    }
    // Cleared last, after the record is in the list, so a false value means this call no longer
    // touches the object.
    p->bInCall = false;
}

// A minimal camera of the host for the tour's queue.
class CTourCamera : public vantreldesk::ICamera
{
public:
    // Instances differ in their id and the name built from it; the GUID is the same for all, so it
    // can't tell two of them apart.
    explicit CTourCamera(int nId) : m_nId(nId) {}
    int GetCameraID() const override { return m_nId; }
    std::string GetCameraName() const override { return "Tour " + std::to_string(m_nId); }
    std::string GetCameraGUID() const override { return "CAM-TOUR"; }
    vantreldesk::CameraStruct GetCameraStruct() const override
    {
        vantreldesk::CameraStruct stru;
        stru.nCameraID = m_nId;
        return stru;
    }
    bool IsOnline() const override { return true; }

private:
    int m_nId;
};

// The camera in the code strip of the preview's newest frame; -1 none.
int StripCamera(Livora::CPreviewICamera& preview)
{
    // A refused snapshot gives -2, apart from the -1 of an unreadable strip. Neither equals a
    // camera id, so a polling comparison simply tries again.
    if (!preview.Snapshot()) return -2;
    quint16 nCamera = 0;
    quint32 nSeconds = 0;
    const QImage image(QString::fromStdString(preview.GetLastSnapshotPath()));
    // The conditional has type int, as quint16 is promoted next to -1, so the -1 survives.
    return sim::video::CFrameRenderer::DecodeStrip(image, &nCamera, &nSeconds) ? nCamera : -1;
}

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each data row; a slot ending in _data supplies the rows.
class TestLivePreviewTools : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_pWindow;
    // Removed from disk with the object, so files have to be examined within the test that wrote
    // them.
    std::unique_ptr<QTemporaryDir> m_pCaptures;

    // Binds the host's camera first and starts second, then polls until a snapshot succeeds.
    // Callers may rely on a running stream with a picture afterwards.
    void StartOn(Livora::CPreviewICamera& preview, uint32_t nCamera)
    {
        QVERIFY(preview.SetParam(Host()->GetICameraByID(static_cast<int>(nCamera))));
        QVERIFY(preview.StartPreview(m_pWindow->winId(), 0));
        // The successful poll leaves a real file in the snapshot folder, so tests can't expect
        // that folder to be empty.
        QTRY_VERIFY_WITH_TIMEOUT(preview.Snapshot(), kPatienceMs);   // a frame was shown
    }

private slots:
    void init()
    {
        // Created before the site is loaded, because its path goes into the site data.
        m_pCaptures.reset(new QTemporaryDir);
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        data.strCaptureFolder = m_pCaptures->path();
        sim::CSite::Instance().Load(data);
        // Script and journal are shared by the whole process; an answer or entry left by one test
        // would otherwise show up in the next.
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        m_pWindow.reset(new QWidget);
        // Snapshots come at this size, so the pixel positions in the tests derive from it. It has
        // the same 5:4 shape as the 640 by 512 passed to the temperature read-out.
        m_pWindow->resize(320, 256);
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    void cleanup()
    {
        StandIn::Script::Instance().Clear();
        // Catches a preview that outlived its test. It stands before the window is destroyed,
        // since a running preview would still hold that window's handle.
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        m_pWindow.reset();
        m_pCaptures.reset();
    }

    void snapshotFiles_data()
    {
        QTest::addColumn<int>("nPicType");
        QTest::addColumn<QString>("strSuffix");
        QTest::newRow("jpeg") << 0 << QStringLiteral("jpg");
        QTest::newRow("bitmap") << 1 << QStringLiteral("bmp");
    }

    void snapshotFiles()
    {
        QFETCH(int, nPicType);
        QFETCH(QString, strSuffix);
        Livora::CPreviewICamera preview;
        StartOn(preview, 102);
        // Set after the start, so the row's suffix shows that the picture type is asked for at the
        // snapshot and not fixed when the stream begins.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetSnapshotPicType"), nPicType);
        QVERIFY(preview.Snapshot());
        const QString strPath = QString::fromStdString(preview.GetLastSnapshotPath());
        // The folder is escaped because a temporary path may hold characters with a meaning in a
        // pattern. Both values go into one arg() call, so a percent sign in the path is not taken
        // for a placeholder.
        const QRegularExpression re(QStringLiteral("^%1/snapshot/cam102_\\d{17}\\.%2$")
                                        .arg(QRegularExpression::escape(m_pCaptures->path()), strSuffix));
        QVERIFY2(re.match(strPath).hasMatch(), qPrintable(strPath));
        // The picture has the window's size, 320 by 256, not the camera's.
        QCOMPARE(QImage(strPath).size(), m_pWindow->size());
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("CBasePreview::Snapshot")).mapArgs.value("path").toString(),
                 strPath);

        // A refused snapshot writes nothing and keeps the last path.
        const QDir dirSnapshots(m_pCaptures->path() + QStringLiteral("/snapshot"));
        // Counted here rather than expected as a fixed number, since StartOn() has already written
        // at least one picture.
        const int nFiles = dirSnapshots.entryList(QDir::Files).size();
        // The 1 limits the answer to one call, and the text serves as the reason that the host's
        // error info must contain.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::Snapshot"), QStringLiteral("Disk busy"), 1);
        QVERIFY(!preview.Snapshot());
        QVERIFY(Host()->GetErrorInfo().contains(QStringLiteral("Disk busy")));
        QCOMPARE(dirSnapshots.entryList(QDir::Files).size(), nFiles);
        QCOMPARE(QString::fromStdString(preview.GetLastSnapshotPath()), strPath);
        // Replaces the remembered path as it stands; nothing has to exist there.
        preview.SetLastSnapshotPath("/elsewhere/renamed.jpg");
        QCOMPARE(preview.GetLastSnapshotPath(), std::string("/elsewhere/renamed.jpg"));
        QVERIFY(preview.StopPreview());
        QVERIFY(!preview.Snapshot());   // no stream, no picture
    }

    // A recording is a real MP4 file at the camera's size and rate that
    // lasts as long as it was recorded, its creation time the start; the
    // stop gives 3, then 4 with the file. The next recording takes the next
    // free number.
    void recordingWritesTheFile()
    {
        CCodeObserver observer;   // outlives the preview
        Livora::CPreviewICamera preview;
        preview.RegisterObserver(&observer);
        QVERIFY(!preview.StartRecord());          // no stream yet
        StartOn(preview, 101);
        const QDateTime tStart = QDateTime::currentDateTimeUtc();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(preview.StartRecord());
        QVERIFY(preview.IsRecord());
        // The repeated start reports success, and the count of one start code further down proves
        // that it began no second recording.
        QVERIFY(preview.StartRecord());           // recording already: nothing new
        QTest::qWait(2000);
        // The file ends where the stop was asked: encoding the frames still
        // due may take a while on a loaded machine, and that time is not
        // recorded.
        const qint64 nRecordedMs = timer.elapsed();
        QVERIFY(preview.StopRecord());
        QVERIFY(!preview.IsRecord());
        QVERIFY(!preview.StopRecord());
        // The stop may return before the file is reported, so the path is polled. The codes are
        // copied only afterwards and then include the finish.
        QTRY_COMPARE_WITH_TIMEOUT(observer.Paths().size(), 1, kPatienceMs);
        QCOMPARE(observer.Codes().count(Livora::CPreviewObserver::kRecordStarted), 1);
        const QList<int> lstCodes = observer.Codes();
        // A missing code has index -1. Without a 3 the first comparison fails, without a 4 the
        // second, so the order check also proves that both came.
        QVERIFY(lstCodes.indexOf(2) < lstCodes.indexOf(3) && lstCodes.indexOf(3) < lstCodes.indexOf(4));

        const QString strPath = observer.Paths().first();
        // Numbering starts at 1 in the fresh folder, with four digits; the second recording below
        // must get 0002.
        QCOMPARE(strPath, m_pCaptures->path() + QStringLiteral("/record/cam101_0001.mp4"));
        sim::video::Mp4Info info;
        QString strError;
        QVERIFY2(sim::video::CMp4Probe::Probe(strPath, &info, &strError), qPrintable(strError));
        sim::SiteCamera site;
        // The expected rate and size are taken from the site, so a change of the site's camera
        // needs no change here.
        QVERIFY(sim::CSite::Instance().FindCamera(101, &site));
        QCOMPARE(info.strCodec, QStringLiteral("mpeg4"));
        QCOMPARE(qRound(info.dFps), site.nFps);
        QCOMPARE(info.size, QSize(site.nWidth, site.nHeight));
        // Half a second either way: for 2010 ms on the timer, a file of 1510 to 2510 ms passes.
        QVERIFY2(qAbs(info.nFileDurationMs - nRecordedMs) <= 500,
                 qPrintable(QStringLiteral("%1 vs %2").arg(info.nFileDurationMs).arg(nRecordedMs)));
        // Compared with the time taken just before the start. One second of slack is needed
        // because an MP4 file keeps its creation time in whole seconds.
        QVERIFY2(qAbs(info.creationTime.secsTo(tStart)) <= 1, qPrintable(info.creationTime.toString(Qt::ISODate)));
        // The file shows the camera's own frames.
        quint16 nCamera = 0;
        quint32 nSeconds = 0;
        QVERIFY(sim::video::CFrameRenderer::DecodeStrip(sim::video::CMp4Probe::Frame(strPath, 0, nullptr), &nCamera,
                                                        &nSeconds));
        QCOMPARE(nCamera, quint16(101));

        // The preview's stop finishes a running recording before its own code.
        QVERIFY(preview.StartRecord());
        QTest::qWait(300);
        QVERIFY(preview.StopPreview());
        // Not polled, unlike the first recording: StopPreview() must have reported the file by the
        // time it returns.
        QCOMPARE(observer.Paths().size(), 2);
        QCOMPARE(observer.Paths().last(), m_pCaptures->path() + QStringLiteral("/record/cam101_0002.mp4"));
        QCOMPARE(observer.Codes().last(), int(Livora::CPreviewObserver::kPreviewStopped));
        // The file must be complete and readable at once, without further waiting.
        QVERIFY(sim::video::CMp4Probe::Probe(observer.Paths().last(), &info, &strError));
        preview.SyncUnregisterObserver(&observer);
    }

    void refusedRecordAndSound()
    {
        CCodeObserver observer;   // outlives the preview
        Livora::CPreviewICamera preview;
        preview.RegisterObserver(&observer);
        StartOn(preview, 103);
        // A plain false refuses without a reason, while the text for the sound becomes the error
        // info. Both hold for one call, so the second OpenSound() goes through.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::StartRecord"), false, 1);
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::OpenSound"), QStringLiteral("No audio"), 1);
        QVERIFY(!preview.StartRecord());
        QVERIFY(!preview.IsRecord());
        QVERIFY(!preview.OpenSound());
        QVERIFY(Host()->GetErrorInfo().contains(QStringLiteral("No audio")));
        QVERIFY(preview.OpenSound());
        QVERIFY(preview.CloseSound());
        QTRY_VERIFY_WITH_TIMEOUT(observer.Codes().contains(Livora::CPreviewObserver::kSoundClosed), kPatienceMs);
        QVERIFY(preview.StopPreview());
        // Looked at after the stop, so the whole life of the stream is covered.
        QVERIFY(!observer.Codes().contains(Livora::CPreviewObserver::kRecordStarted));
        // A refused recording may or may not leave the folder itself, but no file in it.
        QVERIFY(!QDir(m_pCaptures->path() + QStringLiteral("/record")).exists()
                || QDir(m_pCaptures->path() + QStringLiteral("/record")).isEmpty());
        QVERIFY(!preview.GetTelunoSession().empty());
        preview.SyncUnregisterObserver(&observer);
    }

    // The thermal camera's result comes once a second, 8540 bytes with the
    // record's length, the camera's rules in it; the scripted length is the
    // record's, the bytes stay the result's.
    void thermometryEverySecond()
    {
        ThermometryRecord record;   // outlives the preview
        Livora::CPreviewICamera preview;
        // Scripted before the start, so that the first result is sure to find it. It is spent on
        // that result, and later ones have their full length again.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::ThermometricDataLength"), 100, 1);
        StartOn(preview, kThermal);
        QVERIFY(preview.RegisterThermometricDataFun(preview.GetPlayPort(), &OnThermometry, &record));
        QTRY_VERIFY_WITH_TIMEOUT(record.Received().size() >= 2, kPatienceMs);
        QVERIFY(preview.RegisterThermometricDataFun(preview.GetPlayPort(), nullptr, nullptr));
        const ThermometryRecord::Got got = record.Received().first();
        QVERIFY(!got.bNull);
        QCOMPARE(got.nLength, 100);
        QCOMPARE(got.nType, Livora::AdditionDataInfo::kThermometricResult);
        QCOMPARE(got.nPort, preview.GetPlayPort());
        // Reads from the stored head, so the offset has to lie within the 80 bytes kept. The
        // shortened length of 100 still leaves those bytes filled.
        QCOMPARE(quint8(got.baHead.at(sim::video::ThermalBlock::kRuleCountOffset)), quint8(3));
        const QList<StandIn::JournalEntry> lst = StandIn::Journal::Instance().Entries(QStringLiteral("ThermometricData"));
        QVERIFY(lst.size() >= 2);
        // Uses the journal's own times of the first two results, which a late poll of the test
        // can't distort.
        QVERIFY(lst.at(1).mapArgs.value("utcMs").toLongLong() - lst.at(0).mapArgs.value("utcMs").toLongLong() >= 1000);
        QCOMPARE(lst.at(0).mapArgs.value("length").toInt(), 100);
        // Results are delivered off the GUI thread, which is why ThermometryRecord needs its mutex
        // and atomics.
        QVERIFY(!lst.at(0).bGuiThread);

        // The full length once the script is spent; a camera without rules sends nothing.
        ThermometryRecord recordFull;
        // A fresh object, so that first() can't return the shortened record from above.
        QVERIFY(preview.RegisterThermometricDataFun(preview.GetPlayPort(), &OnThermometry, &recordFull));
        QTRY_VERIFY_WITH_TIMEOUT(!recordFull.Received().isEmpty(), kPatienceMs);
        QCOMPARE(recordFull.Received().first().nLength, Livora::AdditionDataInfo::kThermometricResultSize);
        QVERIFY(preview.StopPreview());

        ThermometryRecord recordPlain;
        Livora::CPreviewICamera plain;
        StartOn(plain, 102);
        QVERIFY(plain.RegisterThermometricDataFun(plain.GetPlayPort(), &OnThermometry, &recordPlain));
        // Longer than the one-second pace, so a result would have arrived if the camera sent one.
        QTest::qWait(1300);
        QVERIFY(recordPlain.Received().isEmpty());
        QVERIFY(plain.StopPreview());
        // Taking a registration back works after the stop too, and needs no valid port.
        QVERIFY(plain.RegisterThermometricDataFun(-1, nullptr, nullptr));
    }

    // nBytes is the size of the buffer, nLength what the record claims. They differ on purpose in
    // some rows, and the claim must arrive uncorrected.
    void pushedRecordsAsGiven_data()
    {
        QTest::addColumn<bool>("bNull");
        QTest::addColumn<int>("nBytes");
        QTest::addColumn<int>("nLength");
        QTest::newRow("short") << false << 100 << 100;
        QTest::newRow("oversized") << false << 9000 << 9000;
        QTest::newRow("length beyond the bytes") << false << 8540 << 9000;
        QTest::newRow("empty") << false << 0 << 0;
        QTest::newRow("negative length") << false << 16 << -1;
        QTest::newRow("no data pointer") << true << 0 << 8540;
    }

    void pushedRecordsAsGiven()
    {
        QFETCH(bool, bNull);
        QFETCH(int, nBytes);
        QFETCH(int, nLength);
        ThermometryRecord record;   // outlives the preview
        Livora::CPreviewICamera preview;
        StartOn(preview, 102);   // no rules: only the pushed record comes
        // 7 is not the play port: the callback must be given the port named at the registration,
        // whatever it is.
        QVERIFY(preview.RegisterThermometricDataFun(7, &OnThermometry, &record));
        QByteArray baBytes(nBytes, '\0');
        // Neighbouring bytes differ (11, 48, 85 and so on, wrapping at 256), so shifted or zeroed
        // data would not pass the comparison.
        for (int i = 0; i < nBytes; ++i) baBytes[i] = char(i * 37 + 11);
        // The answer is 1 for the camera on show and 0 below for 999, which no preview has.
        QCOMPARE(Livora::CBasePreview::PushThermometricData(102, bNull ? nullptr : baBytes.constData(), nBytes, nLength),
                 1);
        QCOMPARE(Livora::CBasePreview::PushThermometricData(999, baBytes.constData(), nBytes, nLength), 0);
        QTRY_COMPARE_WITH_TIMEOUT(record.Received().size(), 1, kPatienceMs);
        const ThermometryRecord::Got got = record.Received().first();
        QCOMPARE(got.bNull, bNull);
        QCOMPARE(got.nLength, nLength);
        QCOMPARE(got.nPort, 7L);
        // Mirrors the callback's limit: a length of 9000 leaves 80 bytes to compare. Lengths of 0
        // and -1 are left out, as nothing was copied for them.
        if (!bNull && nLength > 0) QCOMPARE(got.baHead, baBytes.left(qMin(nLength, 80)));
        QVERIFY(preview.RegisterThermometricDataFun(7, nullptr, nullptr));
        QVERIFY(preview.StopPreview());
    }

    void unregisterThermometryWaitsForTheRunningCall()
    {
        ThermometryRecord record;   // outlives the preview
        Livora::CPreviewICamera preview;
        // Set before the registration, so the very first result is held inside the callback.
        record.bHold = true;
        StartOn(preview, kThermal);
        QVERIFY(preview.RegisterThermometricDataFun(preview.GetPlayPort(), &OnThermometry, &record));
        QTRY_VERIFY_WITH_TIMEOUT(record.bInCall.load(), kPatienceMs);
        // Needs a thread of its own, because the unregistration below blocks this one until the
        // held call ends. The 100 ms give it time to be waiting before the hold is lifted.
        std::thread releaser([&record] {
            QThread::msleep(100);
            record.bHold = false;
        });
        preview.RegisterThermometricDataFun(preview.GetPlayPort(), nullptr, nullptr);
        // Read before the join. Any later and the released call could have ended by itself, hiding
        // an unregistration that did not wait.
        const bool bStillInCall = record.bInCall;
        // Joined ahead of the checks: a failed QVERIFY leaves the function, and destroying a
        // thread that is still joinable ends the program.
        releaser.join();
        QVERIFY(!bStillInCall);
        const int nAfter = record.Received().size();
        // A pushed record and more than a second of the camera's own results give a stale
        // registration two chances to show in the count.
        Livora::CBasePreview::PushThermometricData(kThermal, "abc", 3, 3);
        QTest::qWait(1300);
        QVERIFY(preview.StopPreview());
        QCOMPARE(record.Received().size(), nAfter);
    }

    // Short, oversized and garbage records from the worker while the
    // registration changes and the preview closes: nothing reaches a freed
    // record (the sanitizers watch).
    void thermometryRoundsWhileClosing()
    {
        std::atomic<bool> bDone{false};
        // Runs across all rounds, so records are also pushed while a preview starts, stops or is
        // absent.
        std::thread pusher([&bDone] {
            std::vector<char> vecGarbage(9000);
            int n = 0;
            while (!bDone) {
                for (char& c : vecGarbage) c = char(n++ * 131);
                const int nBytes = n % 3 == 0 ? 10 : (n % 3 == 1 ? 8540 : 9000);
                Livora::CBasePreview::PushThermometricData(kThermal, vecGarbage.data(), nBytes, n % 5 == 0 ? -1 : nBytes);
                QThread::usleep(500);
            }
        });
        for (int nRound = 0; nRound < 20; ++nRound) {
            // On the heap, so that it can be freed at a chosen moment while the preview lives on.
            auto pRecord = std::make_unique<ThermometryRecord>();
            Livora::CPreviewICamera preview;
            preview.SetParam(Host()->GetICameraByID(int(kThermal)));
            QVERIFY(preview.StartPreview(m_pWindow->winId(), 0));
            preview.RegisterThermometricDataFun(preview.GetPlayPort(), &OnThermometry, pRecord.get());
            // Waits 0, 20, 40 or 60 ms in turn, so the closing meets the stream at different
            // stages. Even rounds get 0 or 40, odd ones 20 or 60.
            QTest::qWait(nRound % 4 * 20);
            // Even rounds unregister and free the record while the stream runs; odd rounds stop
            // the preview first. The unregistration has to precede the reset, as it waits for a
            // call still using the record.
            if (nRound % 2 == 0) {
                preview.RegisterThermometricDataFun(-1, nullptr, nullptr);
                pRecord.reset();
            }
            QVERIFY(preview.StopPreview());
            // Needed for the odd rounds; in the even ones it repeats an unregistration already
            // made, and the reset below finds an empty pointer.
            preview.RegisterThermometricDataFun(-1, nullptr, nullptr);
            pRecord.reset();
        }
        bDone = true;
        pusher.join();
        StandIn::Journal::Instance().Clear();
    }

    // The read-out at a point takes the rule there; the rules and their
    // temperatures are drawn into the frames only while the region display is on.
    void temperaturesAndRules()
    {
        Livora::CPreviewICamera preview;
        Avcore::TemperatureData data;
        QVERIFY(!preview.GetTemperatureData(data, 640, 512, 0.35f, 0.55f));   // no stream
        StartOn(preview, kThermal);
        QVERIFY(preview.GetTemperatureData(data, 640, 512, 0.35f, 0.55f));
        QCOMPARE(data.nType, 3);
        QVERIFY(!data.bNoData);
        // Passes between 34.6 and 38.6, which leaves room for a reading that is not exact.
        QVERIFY2(qAbs(data.fCurrent - 36.6f) < 2.0f, qPrintable(QString::number(double(data.fCurrent))));
        QVERIFY(preview.GetTemperatureData(data, 640, 512, 0.7f, 0.4f));
        QCOMPARE(data.nType, 1);
        QVERIFY(data.fMax > data.fMin);
        // The miss is told twice, by the return value and by bNoData, and both are checked.
        QVERIFY(!preview.GetTemperatureData(data, 640, 512, 0.05f, 0.05f));   // no rule there
        QVERIFY(data.bNoData);
        // Asked at the point that answered before, so the refusal can only come from the script.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::GetTemperatureData"), false, 1);
        QVERIFY(!preview.GetTemperatureData(data, 640, 512, 0.35f, 0.55f));

        // The area rule's top edge, at the window's size.
        const QPoint ptEdge(int(0.72 * m_pWindow->width()), int(0.25 * m_pWindow->height()));
        // Takes a new snapshot at each call, so polling it follows the frames. On the 320 by 256
        // window the point is x 230 (0.72 * 320 = 230.4) and y 64.
        auto edgeIsGreen = [&]() {
            if (!preview.Snapshot()) return false;
            const QColor c = QImage(QString::fromStdString(preview.GetLastSnapshotPath())).pixelColor(ptEdge);
            // Margins instead of an exact colour, since scaling and picture compression alter it:
            // 40, 200, 90 passes, while 150, 200, 90 fails for too much red.
            return c.green() > 150 && c.green() > c.red() + 80 && c.green() > c.blue() + 60;
        };
        QVERIFY(!edgeIsGreen());
        QVERIFY(preview.OpenShowRegion());

        // Polled, because the switch shows in a later frame and not in the one already on screen.
        QTRY_VERIFY_WITH_TIMEOUT(edgeIsGreen(), kPatienceMs);
        QVERIFY(preview.CloseShowRegion());
        QTRY_VERIFY_WITH_TIMEOUT(!edgeIsGreen(), kPatienceMs);
        QVERIFY(preview.StopPreview());
    }

    // The panoramic view of an eagle-eye device: on and off by the
    // parameter's first byte, rotations add up while it is on, and the
    // frames show it in their lowest lines.
    void panoramicView()
    {
        Livora::CPreviewICamera preview;
        StartOn(preview, 103);
        // Only the first byte is given; the language sets the other 19 to zero.
        unsigned char arrOn[20] = {1};
        unsigned char arrOff[20] = {0};
        QVERIFY(!preview.EagleEyeSetParam(1177, arrOn));      // no eagle-eye device
        preview.SetDeviceIsEagle(true);
        float arrStep[4] = {0.5f, -0.25f, 0.0f, 0.3f};
        tagTAVRIXSRTransformParam rotate;
        // Holds a pointer to the local array, not a copy, so the array has to stay in scope for
        // all the rotations below.
        rotate.pfValues = arrStep;
        QVERIFY(!preview.EagleEyeRotate(&rotate));           // the view is off
        // The OSD's white text in the lowest lines of the frame.
        auto osdShown = [&]() {
            if (!preview.Snapshot()) return false;
            const QImage image(QString::fromStdString(preview.GetLastSnapshotPath()));
            int nWhite = 0;
            for (int y = image.height() - image.height() / 12; y < image.height(); ++y) {
                for (int x = 0; x < image.width() / 2; ++x) {
                    if (image.pixelColor(x, y).lightness() > 200) ++nWhite;
                }
            }
            // More than 20 bright pixels out of 3360, so a few stray ones in the scene don't count
            // as text.
            return nWhite > 20;
        };
        // Makes sure that the scene has no such bright spot of its own, or the check after
        // switching on would prove nothing.
        QVERIFY(!osdShown());
        QVERIFY(preview.EagleEyeSetParam(1177, arrOn));
        QVERIFY(preview.EagleEyeRotate(&rotate));
        QVERIFY(preview.EagleEyeRotate(&rotate));
        QTRY_VERIFY_WITH_TIMEOUT(osdShown(), kPatienceMs);
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(QStringLiteral("CBasePreview::EagleEyeRotate"));
        // The journal has the step of the last call, 0.5, not the sum of the two rotations.
        QCOMPARE(e.mapArgs.value("horizontal").toFloat(), 0.5f);
        QVERIFY(!preview.EagleEyeRotate(nullptr));
        // The first switch-off is refused once by the script, and the same call then succeeds, so
        // the refusal leaves nothing stuck.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePreview::EagleEyeSetParam"), false, 1);
        QVERIFY(!preview.EagleEyeSetParam(1177, arrOff));
        QVERIFY(preview.EagleEyeSetParam(1177, arrOff));
        QTRY_VERIFY_WITH_TIMEOUT(!osdShown(), kPatienceMs);
        QVERIFY(!preview.EagleEyeRotate(&rotate));
        QVERIFY(preview.StopPreview());
        QVERIFY(!preview.EagleEyeSetParam(1177, arrOn));     // no stream
    }

    // The tour previews the queued cameras in turn on its window, skipping
    // empty entries, and its stop ends the preview.
    void tourShowsTheQueueInTurn()
    {
        // Declared before the tour, which works with plain pointers to them. The ids are those of
        // site cameras, so the strip in the frames can be compared.
        CTourCamera cam101(101);
        CTourCamera cam103(103);
        CTourCamera cam104(104);
        Livora::CPreviewICamera preview;
        Livora::CPreviewStreamCycle cycle;
        const WId hWnd = m_pWindow->winId();
        QVERIFY(!cycle.StartCycle());                         // no parameters
        // A missing preview is refused, and so is a cycle time of 0 in the next line.
        QVERIFY(!cycle.SetParams({hWnd}, {0}, {nullptr}, {&cam101}, 1));
        QVERIFY(!cycle.SetParams({hWnd}, {0}, {&preview}, {&cam101}, 0));
        QVERIFY(cycle.SetParams({hWnd}, {0}, {&preview}, {&cam101, nullptr, &cam103}, 2));
        QCOMPARE(cycle.GetCycleTime(), 2);
        QVERIFY(!cycle.NextCycle());                          // not started
        QVERIFY(cycle.StartCycle());
        QVERIFY(cycle.IsCycle());
        QVERIFY(!cycle.StartCycle());

        // The first step after the start shows the first entry, not the second.
        QVERIFY(cycle.NextCycle());
        QTRY_COMPARE_WITH_TIMEOUT(StripCamera(preview), 101, kPatienceMs);
        QVERIFY(cycle.NextCycle());                           // the empty entry is skipped
        // The camera changes at once, while its picture takes a while, hence the polling of the
        // strip below. The cast gives QCOMPARE two arguments of the same type.
        QCOMPARE(preview.GetPreviewCamera(), static_cast<vantreldesk::ICamera*>(&cam103));
        QTRY_COMPARE_WITH_TIMEOUT(StripCamera(preview), 103, kPatienceMs);
        QVERIFY(cycle.NextCycle());
        // The step after the last entry comes round to the first, and the step back from there
        // returns to the last.
        QCOMPARE(preview.GetPreviewCamera(), static_cast<vantreldesk::ICamera*>(&cam101));
        QVERIFY(cycle.PrevCycle());
        QCOMPARE(preview.GetPreviewCamera(), static_cast<vantreldesk::ICamera*>(&cam103));

        // Outside the queue for a moment, then on with it.
        QVERIFY(cycle.TemporaryPreview(&cam104, hWnd, 0));
        QCOMPARE(preview.GetPreviewCamera(), static_cast<vantreldesk::ICamera*>(&cam104));
        // A window that is not the tour's is refused.
        QVERIFY(!cycle.TemporaryPreview(&cam104, hWnd + 1, 0));
        QVERIFY(cycle.InsertCamera(&cam104, 0));
        QVERIFY(cycle.IsInICameraQue(&cam104));
        CTourCamera other101(101);
        // other101 is a different object with the same id, so the removal can't go by pointer.
        QVERIFY(cycle.RemoveCamera(&other101));               // by id
        QVERIFY(!cycle.IsInICameraQue(&cam101));
        // The queue went from 101, empty, 103 to 104, 101, empty, 103 by the insertion at 0, and
        // then lost 101. The parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(cycle.GetICameraQue(), (std::vector<vantreldesk::ICamera*>{&cam104, nullptr, &cam103}));
        QVERIFY(cycle.NextCycle());
        // The tour stood at 103, now the last entry, so the next step comes round to the new
        // front.
        QCOMPARE(preview.GetPreviewCamera(), static_cast<vantreldesk::ICamera*>(&cam104));

        cycle.StopCycle();
        QVERIFY(!cycle.IsCycle());
        QVERIFY(!preview.IsPreview());
        QVERIFY(!cycle.NextCycle());
        // Stopping keeps the queue, empty entry included; Clear() is what empties it.
        QCOMPARE(cycle.GetICameraQue().size(), size_t(3));
        cycle.Clear();
        QVERIFY(cycle.GetICameraQue().empty());
    }

    void tourOfEmptyEntriesShowsNothing()
    {
        Livora::CPreviewICamera preview;
        Livora::CPreviewStreamCycle cycle;
        // A queue without a single camera is accepted as parameters; it is the steps that fail,
        // and they must return instead of searching for ever.
        QVERIFY(cycle.SetParams({m_pWindow->winId()}, {0}, {&preview}, {nullptr, nullptr}, 1));
        QVERIFY(cycle.StartCycle());
        QVERIFY(!cycle.NextCycle());
        QVERIFY(!cycle.PrevCycle());
        QVERIFY(!preview.IsPreview());
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CPreviewStreamCycle::StartCycle"), false, 1);
        // Stopped first, because a running tour refuses a second start anyway and the script would
        // not be what is tested.
        cycle.StopCycle();
        QVERIFY(!cycle.StartCycle());
    }
};

// Supplies main() with an application object, which the widgets need. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestLivePreviewTools)
#include "tst_LivePreviewTools.moc"

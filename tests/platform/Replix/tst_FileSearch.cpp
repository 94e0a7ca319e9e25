// The playback library's record-file search on the simulated recordings: the
// notifications, their order and thread, the files found, the failures, the
// interrupt, the cloud-service codes, the unregistering and a search object
// destroyed while it notifies.
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

#include <Replix/SearchFileCamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/host/SimCamera.h>
#include <sim/video/RecordSchedule.h>

#include "SearchTestSite.h"

namespace {

// The process-wide host controller. The failures test reads its error text, because a refused
// start sends no notification that could carry the reason.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// Keeps every notification with the thread it came on; may sleep in a call.
class CSearchRecorder : public Replix::CSearchObserver
{
public:
    struct Got { Param param; std::thread::id idThread; };

    // Runs on the search's worker thread. The sleep comes before the lock, so the test thread can
    // still read the list during a slow call. bInCall falls only after the entry is stored, so
    // whoever sees it false after a call also finds that call's entry.
    void SearchStateChanged(const Param& param) override
    {
        bInCall = true;
        if (nSleepMs > 0) QThread::msleep(static_cast<unsigned long>(nSleepMs.load()));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lst.append({param, std::this_thread::get_id()});
        }
        bInCall = false;
    }
    // Returns a copy made under the lock, so a test can walk it while the worker goes on
    // appending.
    QList<Got> Received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lst;
    }
    // Takes no lock of its own: Received() locks m_mutex, and locking a std::mutex twice on one
    // thread is undefined behaviour.
    QList<int> Codes() const
    {
        QList<int> lst;
        for (const Got& g : Received()) lst << g.param.nCode;
        return lst;
    }
    // Atomic because the test thread sets it while the worker may already be reading it.
    std::atomic<int> nSleepMs{0};
    std::atomic<bool> bInCall{false};

private:
    mutable std::mutex m_mutex;
    QList<Got> m_lst;
};

// A camera of the cloud service (camera kind 100 in its record).
class CCloudCamera : public sim::CSimCamera
{
public:
    CCloudCamera() : sim::CSimCamera(104) {}
    // Changes only the category in the record of camera 104; every other field stays as the base
    // class fills it.
    vantreldesk::CameraStruct GetCameraStruct() const override
    {
        vantreldesk::CameraStruct stru = sim::CSimCamera::GetCameraStruct();
        stru.nDeviceCategory = vantreldesk::CameraStruct::kCloudCameraKind;
        return stru;
    }
};

// Times are seconds since the epoch. The param keeps the bare camera pointer, so the caller's
// camera has to live as long as the search uses it.
Replix::SearchCameraRecordFilesParam ParamOf(const vantreldesk::ICamera* pCamera, qint64 nFrom, qint64 nTo)
{
    Replix::SearchCameraRecordFilesParam param;
    param.pCamera = pCamera;
    param.tmStart = nFrom;
    param.tmEnd = nTo;
    return param;
}

constexpr int kSucceeded = Replix::CSearchObserver::kSearchSucceeded;
constexpr int kStarted = Replix::CSearchObserver::kSearchStarted;

} // namespace

class TestFileSearch : public QObject
{
    Q_OBJECT

    qint64 m_nNow = 0;

private slots:
    // Runs before each test function and before each data row. Script and journal are singletons,
    // so an answer set without a count, such as the SearchDelay of interruptEndsTheSearch, would
    // otherwise slow every later search.
    void init()
    {
        ReplixTest::LoadRecordingSite();
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        // Read once per test, so that the searched range and the expected schedule are computed
        // from the same moment even if a second passes meanwhile.
        m_nNow = QDateTime::currentSecsSinceEpoch();
    }

    // Code 0, then 3 from one worker thread; the files are those of the
    // schedule overlapping the range, in time order, of the classes of their kinds.
    void searchFindsTheFilesInTimeOrder()
    {
        sim::CSimCamera camera(101);
        Replix::CSearchFileCamera search;
        CSearchRecorder observer;
        QVERIFY(search.RegisterObserver(&observer));
        // The range runs from now - 10817 to now - 3595, which is 7222 seconds lying wholly in the
        // past.
        const qint64 nFrom = m_nNow - 3 * 3600 - 17;
        const qint64 nTo = m_nNow - 3600 + 5;
        QVERIFY(search.SearchRecordFiles(ParamOf(&camera, nFrom, nTo)));
        // The codes come from a worker, so the check retries until the list matches. Comparing the
        // whole list also pins the order and the absence of other codes, and it makes sure that
        // the search is over before GetFiles is called.
        QTRY_COMPARE(observer.Codes(), (QList<int>{kStarted, kSucceeded}));
        const QList<CSearchRecorder::Got> lstGot = observer.Received();
        QVERIFY(lstGot[0].idThread != std::this_thread::get_id());
        QCOMPARE(lstGot[0].idThread, lstGot[1].idThread);
        QCOMPARE(lstGot[1].param.struCamera.nCameraID, 101);

        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(search.GetFiles(vecFiles));
        const QVector<sim::video::RecordFile> vecExpected = sim::video::FilesFor(101, nFrom, nTo, m_nNow);
        // Guards against an empty pass: with no expected files the loop below would check nothing
        // and front() would be undefined.
        QVERIFY(vecExpected.size() > 10);
        QCOMPARE(static_cast<int>(vecFiles.size()), vecExpected.size());
        for (size_t i = 0; i < vecFiles.size(); ++i) {
            const Replix::CPlaybackFile* p = vecFiles[i];
            QCOMPARE(static_cast<qint64>(p->GetFileBegTime()), vecExpected[int(i)].nBegin);
            QCOMPARE(static_cast<qint64>(p->GetFileEndTime()), vecExpected[int(i)].nEnd);
            // The overlap is strict at both ends: a file that ends exactly at nFrom or begins
            // exactly at nTo does not belong to the result.
            QVERIFY(p->GetFileBegTime() < nTo && p->GetFileEndTime() > nFrom);
            // Neighbours may touch, one ending in the second the next begins, but they may not
            // overlap.
            if (i > 0) QVERIFY(vecFiles[i - 1]->GetFileEndTime() <= p->GetFileBegTime());
            const auto* pDvr = dynamic_cast<const Replix::CDVRContinuousFile*>(p);
            QVERIFY(pDvr);
            QCOMPARE(pDvr->GetRecordType(), vecExpected[int(i)].nRecordType);
        }
        // The alarm segments came with their record type.
        QVERIFY(std::any_of(vecFiles.begin(), vecFiles.end(), [](const Replix::CPlaybackFile* p) {
            // The static cast is valid because the loop above has checked every file with a
            // dynamic cast to the same class.
            return static_cast<const Replix::CDVRContinuousFile*>(p)->GetRecordType() == 2;
        }));
        // The size of what overlaps a span: the files under it.
        const Replix::CPlaybackFile* pFirst = vecFiles.front();
        // A span of zero length at the first file's begin still counts that file, and with its
        // whole size rather than a share of it.
        QCOMPARE(search.CalculateTotalSizeByTime(pFirst->GetFileBegTime(), pFirst->GetFileBegTime()),
                 pFirst->GetFileSize());
        QCOMPARE(search.CalculateTotalSizeByTime(nTo + 10000, nTo + 20000), uint64_t(0));

        search.ClearFiles();
        // Besides answering false, GetFiles has to empty the vector, which still holds the
        // pointers from the first call. The test never deletes those pointers and uses none of
        // them after ClearFiles.
        QVERIFY(!search.GetFiles(vecFiles));
        QVERIFY(vecFiles.empty());
        // The observer is declared after the search and so is destroyed before it; without this
        // call the search would be left with a dangling pointer.
        search.SyncUnregisterObserver(&observer);

        const QList<StandIn::JournalEntry> lstNotices =
            StandIn::Journal::Instance().Entries(QStringLiteral("SearchStateChanged"));
        // The journal holds one entry for each notification, noted on the worker and not on the
        // GUI thread.
        QCOMPARE(lstNotices.size(), 2);
        QVERIFY(!lstNotices[0].bGuiThread);
        QCOMPARE(lstNotices[1].mapArgs.value("code").toInt(), kSucceeded);
    }

    void failures_data()
    {
        QTest::addColumn<int>("nCamera");
        QTest::addColumn<QVariant>("vScripted");
        QTest::addColumn<bool>("bStarts");
        QTest::addColumn<int>("nErrorModule");
        QTest::addColumn<int>("nErrorCode");
        // An invalid QVariant means that nothing is scripted: this failure comes from camera 102
        // as the loaded site has it.
        QTest::newRow("recorder offline") << 102 << QVariant() << true << 1 << 7;
        QTest::newRow("scripted error code") << 101 << QVariant(44) << true << 1 << 44;
        // The two error values are placeholders here, since the branch for a refused start never
        // reads them.
        QTest::newRow("refused at once") << 101 << QVariant(false) << false << 0 << 0;
    }

    // A failure comes as 0 then 2 with the error, or as a refused start
    // (false, the host's last error, no notification). No files are kept.
    void failures()
    {
        QFETCH(int, nCamera);
        QFETCH(QVariant, vScripted);
        QFETCH(bool, bStarts);
        QFETCH(int, nErrorModule);
        QFETCH(int, nErrorCode);
        // Has to ask for validity, not truth: QVariant(false) is a real answer that must be
        // scripted, while QVariant() stands for none.
        if (vScripted.isValid()) {
            StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::SearchRecordFiles"), vScripted, 1);
        }
        sim::CSimCamera camera(nCamera);
        Replix::CSearchFileCamera search;
        CSearchRecorder observer;
        search.RegisterObserver(&observer);
        QCOMPARE(search.SearchRecordFiles(ParamOf(&camera, m_nNow - 7200, m_nNow)), bStarts);
        if (bStarts) {
            QTRY_COMPARE(observer.Codes(), (QList<int>{kStarted, Replix::CSearchObserver::kSearchFailed}));
            // Index 1 exists because the line above has waited for exactly two codes.
            QCOMPARE(observer.Received()[1].param.nErrorModule, nErrorModule);
            QCOMPARE(observer.Received()[1].param.nErrorCode, nErrorCode);
        } else {
            QVERIFY(Host()->GetErrorInfo().contains(QStringLiteral("refused")));
            // Proving that nothing comes needs some time to pass; an immediate check could run
            // ahead of a stray worker.
            QTest::qWait(50);
            QVERIFY(observer.Codes().isEmpty());
        }
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(!search.GetFiles(vecFiles));
        search.SyncUnregisterObserver(&observer);
    }

    void fileClassesByKind_data()
    {
        QTest::addColumn<int>("nKind");
        QTest::addColumn<int>("nRecordType");   // -1: the class has none
        QTest::newRow("DVR") << 1 << 2;
        QTest::newRow("event segment") << 2 << -1;
        QTest::newRow("locked segment") << 3 << -1;
        QTest::newRow("NAS") << 4 << 6;
        QTest::newRow("NVR") << 5 << 1;
        QTest::newRow("backup") << 6 << -1;
        QTest::newRow("tag") << 7 << -1;
        QTest::newRow("cloud") << 8 << 45;
        QTest::newRow("unknown kind") << 9 << -1;
    }

    // The files of each kind are of the class a run-time cast looks for, and
    // a copy (a playback's) keeps class, record type and ATM flag.
    void fileClassesByKind()
    {
        QFETCH(int, nKind);
        QFETCH(int, nRecordType);
        // Distinct small values (10, 20, 5) show up any swapped argument; the last one, true, is
        // the ATM flag.
        const std::unique_ptr<Replix::CPlaybackFile> pMade =
            Replix::CPlaybackFile::Create(nKind, 10, 20, "f", 5, nRecordType, true);
        const std::unique_ptr<Replix::CPlaybackFile> pCopy = pMade->Clone();
        // The same checks run on the original and on its clone, so a Clone() that fell back to a
        // base class would fail the casts.
        for (const Replix::CPlaybackFile* p : {pMade.get(), pCopy.get()}) {
            QCOMPARE(p->GetFileKind(), nKind);
            QCOMPARE(p->GetFileBegTime(), time_t(10));
            QCOMPARE(p->GetFileEndTime(), time_t(20));
            QCOMPARE(p->GetFileSize(), uint64_t(5));
            const auto* pContinuous = dynamic_cast<const Replix::CContinuousFile*>(p);
            const auto* pCloud = dynamic_cast<const Replix::CTelunoFile*>(p);
            // Each cast is compared with the kind in both directions: kind 4 must be a NAS file
            // and must not be a DVR, NVR, cloud or tag file, and kind 9 must be none of these.
            QCOMPARE(dynamic_cast<const Replix::CDVRContinuousFile*>(p) != nullptr, nKind == 1);
            QCOMPARE(dynamic_cast<const Replix::CNASContinuousFile*>(p) != nullptr, nKind == 4);
            QCOMPARE(dynamic_cast<const Replix::CNVRContinuousFile*>(p) != nullptr, nKind == 5);
            QCOMPARE(pCloud != nullptr, nKind == 8);
            QCOMPARE(dynamic_cast<const Replix::CLabelFile*>(p) != nullptr, nKind == 7);
            if (pContinuous) {
                QCOMPARE(pContinuous->GetRecordType(), nRecordType);
                QVERIFY(pContinuous->IsATM());
            }
            if (pCloud) QCOMPARE(pCloud->GetRecordType(), nRecordType);
        }
    }

    void nullCameraIsRefused()
    {
        Replix::CSearchFileCamera search;
        QVERIFY(!search.SearchRecordFiles(ParamOf(nullptr, m_nNow - 60, m_nNow)));
        // A refused start may not leave the object in the searching state.
        QVERIFY(!search.IsSearching());
    }

    // The interrupt returns once the search has stopped: code 1 may come
    // before it returns, nothing after; the files stay cleared.
    void interruptEndsTheSearch()
    {
        // Set without a count, so it holds until the next init(). It keeps the search between its
        // start code and its result while the checks below run.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::SearchDelay"), 30000);
        sim::CSimCamera camera(101);
        Replix::CSearchFileCamera search;
        CSearchRecorder observer;
        search.RegisterObserver(&observer);
        QVERIFY(search.SearchRecordFiles(ParamOf(&camera, m_nNow - 7200, m_nNow)));
        QTRY_COMPARE(observer.Codes(), QList<int>{kStarted});
        QVERIFY(search.IsSearching());
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(!search.GetFiles(vecFiles));   // not while it runs
        search.InterruptSearch();
        QVERIFY(!search.IsSearching());
        // Compared at once, without retrying: when InterruptSearch returns, the interrupted code
        // has already been delivered.
        QCOMPARE(observer.Codes(), (QList<int>{kStarted, Replix::CSearchObserver::kSearchInterrupted}));
        QTest::qWait(50);
        QCOMPARE(observer.Codes().size(), 2);
        QVERIFY(!search.GetFiles(vecFiles));
        search.InterruptSearch();               // nothing runs: nothing happens
        QCOMPARE(observer.Codes().size(), 2);
        search.SyncUnregisterObserver(&observer);
    }

    // A new search interrupts the running one; only the new one succeeds.
    void restartMidSearchGivesOneResult()
    {
        // The count of 1 delays the first search only; the second one takes no scripted delay and
        // can finish within the retry time.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::SearchDelay"), 30000, 1);
        sim::CSimCamera camera(101);
        Replix::CSearchFileCamera search;
        CSearchRecorder observer;
        search.RegisterObserver(&observer);
        QVERIFY(search.SearchRecordFiles(ParamOf(&camera, m_nNow - 7200, m_nNow)));
        QTRY_COMPARE(observer.Codes(), QList<int>{kStarted});
        QVERIFY(search.SearchRecordFiles(ParamOf(&camera, m_nNow - 1800, m_nNow)));
        QTRY_COMPARE(observer.Codes().size(), 4);
        // The interrupted code stands before the second start code, so the old search was over
        // before the new one announced itself.
        QCOMPARE(observer.Codes(),
                 (QList<int>{kStarted, Replix::CSearchObserver::kSearchInterrupted, kStarted, kSucceeded}));
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(search.GetFiles(vecFiles));
        // The count is that of the 1800-second range, so nothing of the first, 7200-second search
        // is left among the files.
        QCOMPARE(static_cast<int>(vecFiles.size()), sim::video::FilesFor(101, m_nNow - 1800, m_nNow, m_nNow).size());
        search.SyncUnregisterObserver(&observer);
    }

    // The scripted cloud-service codes come after 0, in order, before the
    // result; a cloud camera's search opens a session until it is freed.
    void cloudCodesAndSession()
    {
        // Used up by one search, so the plain camera's search further down gets no cloud codes.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::TelunoNotifications"),
                                              QVariantList{12, 13, 14}, 1);
        CCloudCamera camera;
        Replix::CSearchFileCamera search;
        CSearchRecorder observer;
        search.RegisterObserver(&observer);
        QVERIFY(search.SearchRecordFiles(ParamOf(&camera, m_nNow - 600, m_nNow)));
        QTRY_COMPARE(observer.Codes(), (QList<int>{kStarted, 12, 13, 14, kSucceeded}));
        // The session outlasts the finished search; it goes only with FreeSession.
        QVERIFY(!search.GetTelunoSession().empty());
        search.FreeSession();
        QVERIFY(search.GetTelunoSession().empty());

        sim::CSimCamera plain(101);
        QVERIFY(search.SearchRecordFiles(ParamOf(&plain, m_nNow - 600, m_nNow)));
        QVERIFY(search.GetTelunoSession().empty());
        // The plain camera is declared after the search object and is destroyed first, so the
        // search using it has to be stopped here.
        search.InterruptSearch();
        search.SyncUnregisterObserver(&observer);
    }

    // Unregistering waits for a notification in progress; none follows.
    void unregisterWaitsForTheCallInProgress()
    {
        sim::CSimCamera camera(101);
        Replix::CSearchFileCamera search;
        CSearchRecorder observer;
        observer.nSleepMs = 300;
        search.RegisterObserver(&observer);
        QVERIFY(search.SearchRecordFiles(ParamOf(&camera, m_nNow - 600, m_nNow)));
        // Unregistering has to begin while the callback sleeps, or the wait would not be tested at
        // all.
        QTRY_VERIFY(observer.bInCall);
        search.SyncUnregisterObserver(&observer);
        // An unregister that returned early would find the flag still set, as the call sleeps 300
        // ms.
        QVERIFY(!observer.bInCall);
        const int nSeen = observer.Codes().size();
        // Longer than the 300 ms sleep, so a call begun just after the unregister would have
        // stored its entry by the time of the comparison.
        QTest::qWait(400);
        QCOMPARE(observer.Codes().size(), nSeen);
    }

    // Search objects destroyed while their workers notify (ASan: no call
    // reaches a destroyed object or observer).
    void destroyedWhileNotifying()
    {
        sim::CSimCamera camera(101);
        for (int i = 0; i < 20; ++i) {
            // Lives outside the inner block, so it is still valid while the search's destructor
            // runs. It is never unregistered: the destructor alone has to end the notifications.
            CSearchRecorder observer;
            {
                Replix::CSearchFileCamera search;
                search.RegisterObserver(&observer);
                QVERIFY(search.SearchRecordFiles(ParamOf(&camera, m_nNow - 86400, m_nNow)));
                // Odd rounds wait 200 microseconds and even rounds none, so the destructor meets
                // the worker at different points of its run.
                if (i % 2) QThread::usleep(200);
            }
            const int nSeen = observer.Codes().size();
            QTest::qWait(1);
            QCOMPARE(observer.Codes().size(), nSeen);
        }
    }
};

// Supplies main() with the application object and event loop that the retrying checks rely on. The
// moc include after it is needed because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFileSearch)
#include "tst_FileSearch.moc"

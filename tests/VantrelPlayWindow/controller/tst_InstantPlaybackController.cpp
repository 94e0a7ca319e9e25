// The instant playback road over the real library stand-in (search worker,
// playback worker): search, bind and play forward on a plain window; a
// restart while searching or while playing gives one clean playback of the
// new range; a refused binding, a failed or interrupted search, a search
// controller gone, the road's end without a camera; the cloud-service
// session freed once.
#include <memory>

#include <QtTest>

#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/SearchCameraFileController.h"

using VantrelPlayWindow::CAbstractSearchFileController;
using VantrelPlayWindow::CBaseCameraPlaybackController;
using VantrelPlayWindow::CInstantPlaybackController;
using VantrelPlayWindow::CSearchCameraFileController;

namespace {

const int kEntrance = 101;
const int kDock = 104;
const int kLobby = 102;
const char kDelayCall[] = "CSearchFileCamera::SearchDelay";

// Looks the camera up by id on each call. Tests compare the result with GetCamera() by pointer, so
// they count on repeated look-ups of one id giving the same object.
vantreldesk::ICamera* Camera(int nId)
{
    return CObjectSingleton<CPublicClientController>::Instance()->CameraObject(nId);
}

// The road's signals as words, in order.
struct CRoadLog : public QObject
{
    // The log is the context object of its connections: they end when it dies, and a signal raised
    // on a worker thread is queued to the log's own thread, so lstWords is touched only there.
    // Declared after the controller in each test, it is destroyed first and hears nothing from the
    // controller's destructor. It needs no Q_OBJECT, as it connects lambdas and declares no
    // signals or slots.
    explicit CRoadLog(CInstantPlaybackController& controller)
    {
        Word(controller, &CInstantPlaybackController::SignalSearchCameraFileFailed, "SearchFailed");
        Word(controller, &CInstantPlaybackController::SignalSignalStartPlaybackFailed, "StartFailed");
        Word(controller, &CInstantPlaybackController::SignalSearchFileSucc, "SearchSucc");
        Word(controller, &CBaseCameraPlaybackController::SignalPlaybackStarted, "Started");
        Word(controller, &CBaseCameraPlaybackController::SignalPlaybackStopped, "Stopped");
        connect(&controller, &CBaseCameraPlaybackController::SignalAboutToClear, this,
                [this](uint) { lstWords << QStringLiteral("AboutToClear"); });
    }
    // The lambda takes no arguments, so Qt drops whatever the signal carries and one template
    // serves signals with different parameters. The word is captured by value because the lambda
    // outlives this call.
    template <typename Signal>
    void Word(CInstantPlaybackController& controller, Signal signal, const char* szWord)
    {
        const QString strWord = QString::fromLatin1(szWord);
        connect(&controller, signal, this, [this, strWord]() { lstWords << strWord; });
    }
    // Runs the event loop while waiting, which queued notifications need in order to arrive. The
    // count covers the whole log, so a word already there satisfies the wait at once; clear
    // lstWords first to wait for a new one. Gives false on timeout.
    bool WaitFor(const QString& strWord, int nCount = 1, int nMs = 8000)
    {
        return QTest::qWaitFor([&]() { return lstWords.count(strWord) >= nCount; }, nMs);
    }
    // Filters a copy, so the log itself stays complete. Used where the number of clearings is not
    // what the test is about.
    QStringList Without(const QString& strWord) const
    {
        QStringList lst = lstWords;
        lst.removeAll(strWord);
        return lst;
    }
    QStringList lstWords;
};

// A span of recordings two hours back, as a swipe's instant playback asks.
struct Span
{
    // Thirty seconds centred on the moment nBack seconds ago. With the clock at 1000000 and the
    // default 7200, the centre is 992800 and the span runs from 992785 to 992815.
    explicit Span(qint64 nBack = 7200)
    {
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - nBack;
        tmStart = tmSwipe - 15;
        tmEnd = tmSwipe + 15;
    }
    time_t tmStart = 0;
    time_t tmEnd = 0;
};

// Counts what the journal holds at the moment of the call. The exact counts compared below
// therefore need a journal with nothing left from an earlier test.
int Calls(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QString::fromLatin1(szCall));
}

} // namespace

// QtTest runs init() and cleanup() around every data row as well as every plain test, so each row
// of restart() and searchFailures() gets its own window and host set-up.
class TestInstantPlaybackController : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    std::unique_ptr<QWidget> m_pWindow;

private slots:
    void initTestCase()
    {
        // Set before the host is brought up, so that the run does not depend on the machine's time
        // zone.
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        m_pWindow.reset(new QWidget);
        m_pWindow->resize(352, 288);
        m_pWindow->show();
    }
    void cleanup()
    {
        // The controllers are locals of the test functions and already destroyed here, even after
        // a failed check, so no playback still points at the window when it goes.
        m_pWindow.reset();
        m_host.EditSite([](sim::SiteData&) {});
        m_host.Cleanup();
    }

    // Search, bind, play: the calls in the road's order, the capability
    // record refreshed before the search, the playback forward from the
    // requested time on the window.
    void road()
    {
        CInstantPlaybackController controller(nullptr, nullptr);
        CRoadLog log(controller);
        const Span span;
        QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), span.tmStart, span.tmEnd,
                                                span.tmStart));
        // The start returns while the search is still under way; its outcome is delivered later,
        // through the event loop that WaitFor runs.
        QVERIFY(controller.IsSearching());
        QVERIFY(log.WaitFor("Started"));
        // The start clears first even when nothing has played yet, hence the leading AboutToClear.
        // The exact list also rules out a second clearing or a stray Stopped.
        QCOMPARE(log.lstWords, QStringList({"AboutToClear", "SearchSucc", "Started"}));
        QVERIFY(controller.IsInstantPlaybacking());
        QVERIFY(!controller.IsSearching());
        QCOMPARE(controller.GetCamera(), Camera(kEntrance));
        QVERIFY(controller.IsSupportReversePlay());
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(controller.GetFiles(vecFiles));
        QVERIFY(!vecFiles.empty());

        // The order of the road in the journal.
        QStringList lstRoad;
        // Keeps four calls out of the whole journal, in journal order, and cuts each to the part
        // after "::", so "CPlaybackCamera::SetParams" becomes "SetParams". Comparing the full list
        // checks the order and also that each call was made just once.
        for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
            for (const char* szCall : {"RecordAbility::GetRecordAbility", "CSearchFileCamera::SearchRecordFiles",
                                       "CPlaybackCamera::SetParams", "CBasePlayback::StartSequencePlayback"}) {
                if (entry.strCall == QLatin1String(szCall)) lstRoad << entry.strCall.section("::", -1);
            }
        }
        QCOMPARE(lstRoad, QStringList({"GetRecordAbility", "SearchRecordFiles", "SetParams", "StartSequencePlayback"}));
        const QVariantMap mapStart = StandIn::Journal::Instance().Last("CBasePlayback::StartSequencePlayback").mapArgs;
        QCOMPARE(mapStart.value("start").toLongLong(), static_cast<qlonglong>(span.tmStart));

        controller.StopInstantPlayback();
        QVERIFY(!controller.IsInstantPlaybacking());
        QVERIFY(controller.GetCamera() == nullptr);
        // Either answer is accepted after a stop: a refusal, or success with no files. vecFiles
        // still holds the files from before the stop, so a success must also have emptied it.
        QVERIFY(!controller.GetFiles(vecFiles) || vecFiles.empty());
    }

    // A second start while the first searches or plays: the first is
    // stopped and cleared, and only the second range plays, once, with no
    // failure on the way.
    void restart_data()
    {
        QTest::addColumn<bool>("whilePlaying");
        QTest::newRow("mid-search") << false;
        QTest::newRow("mid-play") << true;
    }

    void restart()
    {
        QFETCH(bool, whilePlaying);
        if (!whilePlaying) {
            // Holds the first search open so that the second start arrives while it is still
            // running.
            StandIn::Script::Instance().SetAnswer(kDelayCall, 300, 1);
        }
        CInstantPlaybackController controller(nullptr, nullptr);
        CRoadLog log(controller);
        const Span first(7200);
        // One hour earlier than the first span, and each span is only 30 seconds long, so they
        // cannot overlap and the time on screen tells which one plays.
        const Span second(3 * 3600);
        QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), first.tmStart, first.tmEnd,
                                                first.tmStart));
        if (whilePlaying) {
            QVERIFY(log.WaitFor("Started"));
        }
        // Without this, the Started of the first playback would satisfy the next wait in the
        // mid-play row. Clearing before the second start keeps everything that start causes in the
        // log.
        log.lstWords.clear();
        QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kDock), second.tmStart, second.tmEnd,
                                                second.tmStart));
        QVERIFY(log.WaitFor("Started"));
        // A late notification from the abandoned road would arrive in this time; without the pause
        // the counts of one could pass too early.
        QTest::qWait(500);   // nothing of the first search or playback follows

        QCOMPARE(log.lstWords.count("SearchSucc"), 1);
        QCOMPARE(log.lstWords.count("Started"), 1);
        QVERIFY(!log.lstWords.contains("SearchFailed"));
        QVERIFY(!log.lstWords.contains("StartFailed"));
        QCOMPARE(log.lstWords.last(), QStringLiteral("Started"));
        QCOMPARE(controller.GetCamera(), Camera(kDock));
        QCOMPARE(controller.GetCameraStruct().nCameraID, kDock);
        // Mid-play, the first road had already bound and started, so both calls appear twice.
        // Mid-search, it was dropped before binding, so only the second road makes them.
        QCOMPARE(Calls("CPlaybackCamera::SetParams"), whilePlaying ? 2 : 1);
        QCOMPARE(Calls("CBasePlayback::StartSequencePlayback"), whilePlaying ? 2 : 1);
        QVERIFY(QTest::qWaitFor([&]() { return controller.GetOSDTime() > 0; }, 5000));
        // The first span starts almost an hour after this upper limit, so a playback of the wrong
        // range fails here. The 5 seconds allow for a time slightly past the end.
        QVERIFY(controller.GetOSDTime() >= second.tmStart && controller.GetOSDTime() <= second.tmEnd + 5);
    }

    // No files in the range: the library refuses the binding; the success
    // still comes between the two failures.
    void refusedBinding()
    {
        CInstantPlaybackController controller(nullptr, nullptr);
        CRoadLog log(controller);
        const time_t tmFuture = QDateTime::currentSecsSinceEpoch() + 5 * 86400;
        QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), tmFuture, tmFuture + 30, tmFuture));
        // One failure comes before SearchSucc and one after it, so waiting for a single
        // StartFailed would stop before the sequence is complete.
        QVERIFY(log.WaitFor("StartFailed", 2));
        QTest::qWait(100);
        QCOMPARE(log.Without("AboutToClear"), QStringList({"StartFailed", "SearchSucc", "StartFailed"}));
        QVERIFY(controller.GetCamera() == nullptr);
        QVERIFY(!controller.IsPlaybacking());
        QCOMPARE(Calls("CBasePlayback::StartSequencePlayback"), 0);
    }

    void searchFailures_data()
    {
        QTest::addColumn<QVariant>("answer");   // the search's scripted answer; invalid: interrupted
        QTest::newRow("refused at once") << QVariant(false);
        QTest::newRow("failed") << QVariant(7);
        QTest::newRow("interrupted") << QVariant();
    }

    void searchFailures()
    {
        QFETCH(QVariant, answer);
        if (answer.isValid()) {
            StandIn::Script::Instance().SetAnswer("CSearchFileCamera::SearchRecordFiles", answer);
        } else {
            // Long enough for the search to be still running when it is interrupted 50 ms after
            // the start.
            StandIn::Script::Instance().SetAnswer(kDelayCall, 2000);
        }
        CInstantPlaybackController controller(nullptr, nullptr);
        CRoadLog log(controller);
        const Span span;
        const bool bStarted = controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), span.tmStart,
                                                              span.tmEnd, span.tmStart);
        // Only the row answering false makes the start itself fail. The answer 7 and the invalid
        // variant both differ from false, so there the start succeeds and the failure is reported
        // later.
        QCOMPARE(bStarted, answer != QVariant(false));
        if (!answer.isValid()) {
            QTest::qWait(50);
            controller.GetSearchController()->InterruptSearch();
        }
        QVERIFY(log.WaitFor("SearchFailed"));
        // Gives a duplicate SearchFailed time to show up before the exact comparison.
        QTest::qWait(100);
        QCOMPARE(log.Without("AboutToClear"), QStringList({"SearchFailed"}));
        QCOMPARE(Calls("CPlaybackCamera::SetParams"), 0);
    }

    void searchControllerGone()
    {
        CInstantPlaybackController controller(nullptr, nullptr);
        CRoadLog log(controller);
        // Deletes the search controller behind its owner's back. The owner has to notice: its
        // getter must then return null, and a later start must fail rather than use the old
        // pointer.
        delete controller.GetSearchController();
        QVERIFY(controller.GetSearchController() == nullptr);
        const Span span;
        QVERIFY(!controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), span.tmStart, span.tmEnd,
                                                 span.tmStart));
        // Checked without waiting, because the failure has to be reported before
        // StartInstantPlayback returns.
        QCOMPARE(log.Without("AboutToClear"), QStringList({"SearchFailed"}));
        QVERIFY(!controller.IsSearching());
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(!controller.GetFiles(vecFiles));
    }

    // A success whose camera was cleared meanwhile ends the road silently:
    // no binding, no success, no failure.
    void noCameraAtTheEnd()
    {
        CInstantPlaybackController controller(nullptr, nullptr);
        CRoadLog log(controller);
        const Span span;
        QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), span.tmStart, span.tmEnd,
                                                span.tmStart));
        // Clearing drops the camera, and the success is then delivered by a direct call, which
        // reproduces a success arriving too late without depending on thread timing.
        controller.GetSearchController()->ClearSearch();
        controller.OnSearchFileSucc();
        QTest::qWait(300);
        QCOMPARE(log.Without("AboutToClear"), QStringList());
        QCOMPARE(Calls("CPlaybackCamera::SetParams"), 0);
        QVERIFY(!controller.IsSearching());
    }

    // A cloud-service camera's search session goes back once, however often
    // the playback is stopped.
    void cloudSessionFreedOnce()
    {
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == kLobby) {
                    camera.playback.cameraKind = 100;
                }
            }
        });
        // init() has already run this on the unedited site. It is repeated after the edit and
        // before the controller exists, so that the playback starts from a set-up made with the
        // changed camera.
        m_host.Init();
        {
            CInstantPlaybackController controller(nullptr, nullptr);
            CRoadLog log(controller);
            const Span span;
            QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kLobby), span.tmStart, span.tmEnd,
                                                    span.tmStart));
            QVERIFY(log.WaitFor("SearchSucc"));
            QVERIFY(controller.IsCloudCamera());
            QVERIFY(!controller.GetTelunoSession().empty());
            controller.StopInstantPlayback();
            QVERIFY(controller.GetTelunoSession().empty());
            controller.StopInstantPlayback();
        }
        // Counted after the inner scope ends, so the controller's destructor is covered as well as
        // the two explicit stops.
        QCOMPARE(Calls("CSearchFileCamera::FreeSession"), 1);
    }

    // The controller goes while its search and its playback notify.
    void destroyedWhileBusy()
    {
        // The waits are 0, 40, 80, 120, 160 and 200 ms, so the deletions fall at different stages
        // of the road. Nothing is compared afterwards: the test passes if the process survives.
        for (int i = 0; i < 6; ++i) {
            auto* pController = new CInstantPlaybackController(nullptr, nullptr);
            const Span span;
            QVERIFY(pController->StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), span.tmStart, span.tmEnd,
                                                      span.tmStart));
            QTest::qWait(i * 40);
            delete pController;
        }
        // Runs the event loop once more so that anything still queued from the deleted controllers
        // comes out while the window exists.
        QTest::qWait(100);
    }
};

QTEST_MAIN(TestInstantPlaybackController)
#include "tst_InstantPlaybackController.moc"

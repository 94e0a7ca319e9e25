// Camera cycling: the wrapper's timer (first camera at once, the next one
// an interval later, pause and resume), and the controller's cycle with its
// state signal, its log, empty queue entries and the stops from StopPreview
// and RemoveCamera.
#include <memory>
#include <vector>

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <SimHost.h>

#include <Livora/PreviewICamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveViewController.h"
#include "controller/LiveView/PreviewCycleWrapper.h"
#include "ui/LiveViewControllerPlugin.h"

#include "LiveViewFixture.h"

namespace {

// The controller takes these ids as unsigned int, while the journal lists and GetCameraID() are
// compared as int, hence the casts in the checks below.
const unsigned int kEntrance = 101;
const unsigned int kLobby = 102;
const unsigned int kHall = 103;
const unsigned int kUnknown = 999;   // no camera of the site
const int kStreamType = 100;
const int kWaitMs = 5000;            // ceiling of a condition-based wait, never a measured time

using LiveViewTest::Host;

// A hidden pane without a menu.
struct CPane : LiveViewTest::CPane
{
    CPane() : LiveViewTest::CPane(false) {}

    // Looks up the wrapper below the controller and then the timer below the wrapper, by type
    // alone, so a second QTimer under the wrapper would make the result ambiguous. Gives null when
    // either one is missing.
    QTimer* CycleTimer() const
    {
        auto* pWrapper = pController->findChild<VantrelPlayWindow::CPreviewCycleWrapper*>();
        return pWrapper ? pWrapper->findChild<QTimer*>() : nullptr;
    }
};

// The cameras the cycle has shown, in order.
QList<int> ShownCameras()
{
    // Reads the whole journal, so the list covers everything since it was last emptied. Only
    // NextCycle entries count: a step back with PrevCycle does not appear here and has to be
    // checked on the preview itself.
    QList<int> lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries("CPreviewStreamCycle::NextCycle")) {
        // A call that returned false showed no camera and is left out, so a queue entry without a
        // camera leaves no gap in the list.
        if (entry.vResult.toBool()) lst << entry.mapArgs.value("cameraId").toInt();
    }
    return lst;
}

// The cycle log entries as "type:camera".
QStringList CycleLog()
{
    QStringList lst;
    for (const StandIn::JournalEntry& entry :
         StandIn::Journal::Instance().Entries("CPublicClientController::WriteGroupCycleLog")) {
        // Log type 202 for camera 101 becomes "202:101". In the tests below 202 goes with a start,
        // 203 with a pause, 208 with a resume and 207 with a stop.
        lst << QStringLiteral("%1:%2").arg(entry.mapArgs.value("logType").toInt()).arg(entry.mapArgs.value("cameraId").toUInt());
    }
    return lst;
}

// Takes the first argument of each recorded signal. The cast to int lets QCOMPARE work on plain
// QList<int> values.
QList<int> States(const QSignalSpy& spy)
{
    QList<int> lst;
    for (const QList<QVariant>& args : spy) {
        lst << static_cast<int>(args.at(0).value<CLiveViewController::CycleState>());
    }
    return lst;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function. The tests compare complete journal
// lists, so entries left over from an earlier test would break them.
class TestPreviewCycle : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void firstCameraAtOnceNextAfterTheInterval()
    {
        CPane pane;
        // The spy has to exist before StartCycle(), because the first state signal is sent during
        // that call.
        QSignalSpy spyState(pane.pController.get(), &CLiveViewController::SignalUpdateCycleState);
        QVERIFY(pane.pController->StartCycle({kEntrance, kLobby}, kStreamType, 1));

        QCOMPARE(ShownCameras(), QList<int>{static_cast<int>(kEntrance)});   // before any timer ran
        QVERIFY(pane.pController->IsCycle());
        QCOMPARE(States(spyState), QList<int>{CLiveViewController::Cycling});
        QCOMPARE(CycleLog(), QStringList{"202:101"});
        QVERIFY(pane.CycleTimer() && pane.CycleTimer()->isActive());
        // The last argument of StartCycle() is in seconds and the timer runs in milliseconds: 1
        // becomes 1000.
        QCOMPARE(pane.CycleTimer()->interval(), 1000);

        // This wait runs the event loop, which lets the timer fire. It ends as soon as two cameras
        // are listed, so the usual duration is about one interval and not the full ceiling.
        QTRY_COMPARE_WITH_TIMEOUT(ShownCameras().size(), 2, kWaitMs);
        QCOMPARE(ShownCameras(), (QList<int>{static_cast<int>(kEntrance), static_cast<int>(kLobby)}));
        QCOMPARE(pane.pController->GetPreview()->GetPreviewCamera()->GetCameraID(), static_cast<int>(kLobby));
    }

    void pauseResumeAndStop()
    {
        CPane pane;
        QSignalSpy spyState(pane.pController.get(), &CLiveViewController::SignalUpdateCycleState);
        // Refused without a cycle, and without a signal: the state list at the end of this test
        // begins with Cycling.
        QVERIFY(!pane.pController->PauseOrResumeCycle());   // no cycle
        QVERIFY(pane.pController->StartCycle({kEntrance, kLobby, kHall}, kStreamType, 2));

        QVERIFY(pane.pController->PauseOrResumeCycle());
        QVERIFY(pane.pController->IsCyclePaused());
        QVERIFY(!pane.CycleTimer()->isActive());

        QVERIFY(pane.pController->PauseOrResumeCycle());
        QVERIFY(!pane.pController->IsCyclePaused());
        QVERIFY(pane.CycleTimer()->isActive());
        // Resuming restarts the timer with the whole interval of 2 seconds.
        QCOMPARE(pane.CycleTimer()->interval(), 2000);

        pane.pController->StopCycle();
        QVERIFY(!pane.pController->IsCycle());
        QVERIFY(!pane.CycleTimer()->isActive());
        QVERIFY(!pane.pController->GetPreview()->IsPreview());
        pane.pController->StopCycle();   // nothing runs: nothing more

        // One state for each call that changed something. The refused pause at the start and the
        // second StopCycle() add none.
        QCOMPARE(States(spyState), (QList<int>{CLiveViewController::Cycling, CLiveViewController::CyclePaused,
                                               CLiveViewController::Cycling, CLiveViewController::CycleStopped}));
        // No event loop runs between the calls, so the timer cannot move the cycle on and all four
        // entries name the first camera, 101.
        QCOMPARE(CycleLog(), (QStringList{"202:101", "203:101", "208:101", "207:101"}));
    }

    void wrapperPauseTwiceAndSteps()
    {
        QWidget window;
        window.resize(320, 240);
        Livora::CPreviewICamera preview;
        // Declared after the preview and therefore destroyed before it, so the preview pointer
        // handed to SetParams() stays valid for the wrapper's whole life.
        VantrelPlayWindow::CPreviewCycleWrapper wrapper;
        // The timer is there from construction on, before any parameters are set, so one pointer
        // serves the whole test.
        auto* pTimer = wrapper.findChild<QTimer*>();
        QVERIFY(pTimer);
        QVERIFY(!wrapper.PauseCycle(true));   // no cycle runs
        QVERIFY(!wrapper.IsPause());

        std::vector<vantreldesk::ICamera*> vecCameras{Host()->CameraObject(kEntrance), Host()->CameraObject(kLobby)};
        // One window, one stream type and one preview share a queue of two cameras. winId() makes
        // the native window even though the widget is never shown.
        QVERIFY(wrapper.SetParams({window.winId()}, {kStreamType}, {&preview}, vecCameras, 3));
        QVERIFY(wrapper.StartCycle());
        QCOMPARE(ShownCameras(), QList<int>{static_cast<int>(kEntrance)});

        QVERIFY(wrapper.PauseCycle(true));
        QVERIFY(wrapper.PauseCycle(true));   // already paused: true, nothing changes
        QVERIFY(wrapper.IsPause());
        QVERIFY(!pTimer->isActive());

        // Stepping a paused cycle switches the camera, the timer stays off.
        QVERIFY(wrapper.NextCycle());
        QCOMPARE(preview.GetPreviewCamera()->GetCameraID(), static_cast<int>(kLobby));
        QVERIFY(!pTimer->isActive());
        QVERIFY(wrapper.PrevCycle());
        QCOMPARE(preview.GetPreviewCamera()->GetCameraID(), static_cast<int>(kEntrance));
        QVERIFY(!pTimer->isActive());

        // Stepping did not lift the pause; only this call starts the timer again.
        QVERIFY(wrapper.PauseCycle(false));
        QVERIFY(pTimer->isActive());
        QCOMPARE(pTimer->interval(), 3000);
        wrapper.StopCycle();
        QVERIFY(!pTimer->isActive());
        QVERIFY(!preview.IsPreview());
    }

    void refusedStartStartsNoTimer()
    {
        CPane pane;
        // Makes the underlying cycle refuse its start. The controller has to pass the refusal on
        // and leave no trace of a cycle: no state signal, no log entry and no running timer.
        StandIn::Script::Instance().SetAnswer("CPreviewStreamCycle::StartCycle", false, 1);
        QSignalSpy spyState(pane.pController.get(), &CLiveViewController::SignalUpdateCycleState);
        QVERIFY(!pane.pController->StartCycle({kEntrance}, kStreamType, 1));
        QVERIFY(!pane.pController->IsCycle());
        QVERIFY(!pane.CycleTimer()->isActive());
        QCOMPARE(spyState.count(), 0);
        QCOMPARE(CycleLog(), QStringList());
    }

    void unresolvedIdsStayEmptyEntries()
    {
        {
            // Nothing resolves: the cycle runs, shows nothing and logs nothing.
            CPane pane;
            // An id that does not resolve is no reason to refuse the start; even a queue made up
            // of such ids counts as a running cycle that can be paused, resumed and stopped.
            QVERIFY(pane.pController->StartCycle({kUnknown, kUnknown}, kStreamType, 1));
            QVERIFY(pane.pController->PauseOrResumeCycle());
            QVERIFY(pane.pController->PauseOrResumeCycle());
            pane.pController->StopCycle();
            QCOMPARE(ShownCameras(), QList<int>());
            QCOMPARE(CycleLog(), QStringList());
        }
        // Both blocks share one test function, so init() does not run between them and the journal
        // is emptied by hand.
        StandIn::Journal::Instance().Clear();
        {
            // One unresolved id: its entry is kept, skipped when shown and in the log.
            CPane pane;
            QVERIFY(pane.pController->StartCycle({kUnknown, kLobby}, kStreamType, 1));
            const StandIn::JournalEntry params = StandIn::Journal::Instance().Last("CPreviewStreamCycle::SetParams");
            // An entry without a camera is journaled as -1, so the ids {999, 102} arrive as {-1,
            // 102} and keep their positions.
            QCOMPARE(params.mapArgs.value("cameras").toList(), (QVariantList{-1, static_cast<int>(kLobby)}));
            // The empty entry costs no interval: camera 102 is shown within StartCycle(), before
            // the timer could fire.
            QCOMPARE(ShownCameras(), QList<int>{static_cast<int>(kLobby)});
            QCOMPARE(CycleLog(), QStringList{"202:102"});
            QVERIFY(pane.pController->IsCameraInCycle(kLobby));
            QVERIFY(!pane.pController->IsCameraInCycle(kUnknown));
        }
    }

    void aNewCycleReplacesOneThatShowsNothing()
    {
        // The running cycle has no preview (its one camera does not resolve):
        // it still goes as a whole before the new one starts.
        CPane pane;
        QSignalSpy spyState(pane.pController.get(), &CLiveViewController::SignalUpdateCycleState);
        QVERIFY(pane.pController->StartCycle({kUnknown}, kStreamType, 1));
        // A cycle can run without a preview, so IsPreview() alone does not tell whether there is
        // something to stop before a new start.
        QVERIFY(!pane.pController->GetPreview()->IsPreview());

        QVERIFY(pane.pController->StartCycle({kEntrance, kLobby}, kStreamType, 1));
        QCOMPARE(States(spyState), (QList<int>{CLiveViewController::Cycling, CLiveViewController::CycleStopped,
                                               CLiveViewController::Cycling}));
        QCOMPARE(ShownCameras(), QList<int>{static_cast<int>(kEntrance)});
        // The first cycle never had a camera to name, so neither its start nor its stop is logged,
        // although both sent a state signal.
        QCOMPARE(CycleLog(), QStringList{"202:101"});
    }

    void stopPreviewStopsTheCycleWithoutLiveViewLog()
    {
        CPane pane;
        QSignalSpy spyState(pane.pController.get(), &CLiveViewController::SignalUpdateCycleState);
        QVERIFY(pane.pController->StartCycle({kEntrance, kLobby}, kStreamType, 1));
        QVERIFY(pane.pController->GetPreview()->IsPreview());
        pane.pController->StopPreview();

        QVERIFY(!pane.pController->IsCycle());
        QVERIFY(!pane.pController->GetPreview()->IsPreview());
        QCOMPARE(States(spyState), (QList<int>{CLiveViewController::Cycling, CLiveViewController::CycleStopped}));
        // StopPreview() on a running cycle ends it like StopCycle() does, with the 207 entry in
        // the cycle log; the live view log stays untouched.
        QCOMPARE(CycleLog(), (QStringList{"202:101", "207:101"}));
        QCOMPARE(m_host.Calls("CPublicClientController::WriteLiveViewLog"), 0);
    }

    void removingTheLastQueuedCameraStopsTheCycle()
    {
        CPane pane;
        QVERIFY(pane.pController->StartCycle({kEntrance, kUnknown, kLobby}, kStreamType, 1));
        pane.pController->RemoveCamera(kEntrance);
        // Camera 102 is still queued, so the cycle survives the removal of the camera it was
        // showing.
        QVERIFY(pane.pController->IsCycle());
        QVERIFY(!pane.pController->IsCameraInCycle(kEntrance));
        pane.pController->RemoveCamera(kLobby);   // only the empty entry is left
        // A queue that shrinks to empty entries ends the cycle, whereas one that starts with
        // nothing but empty entries keeps running.
        QVERIFY(!pane.pController->IsCycle());
        QCOMPARE(CycleLog(), QStringList{"202:101"});   // nothing named is left to log the stop
    }

    void operationsOfARunningCycle()
    {
        CPane pane;
        QVERIFY(!pane.pController->InsertCameraToCycle(kHall, 0));   // no cycle
        QVERIFY(!pane.pController->TemporaryPreview(kHall, kStreamType));
        QVERIFY(pane.pController->StartCycle({kEntrance}, kStreamType, 1));

        // Inserting is stricter than starting: an unknown id is refused here instead of being kept
        // as an empty entry.
        QVERIFY(!pane.pController->InsertCameraToCycle(kUnknown, 0));
        QVERIFY(pane.pController->InsertCameraToCycle(kHall, 0));
        QVERIFY(pane.pController->IsCameraInCycle(kHall));

        // Camera 102 is not in the queue; a temporary preview shows it at once while the cycle
        // exists.
        QVERIFY(pane.pController->TemporaryPreview(kLobby, kStreamType));
        QCOMPARE(pane.pController->GetPreview()->GetPreviewCamera()->GetCameraID(), static_cast<int>(kLobby));

        pane.pController->SetStreamType(1);   // the cycle's stream types, not the preview's
        QCOMPARE(StandIn::Journal::Instance().Last("CPreviewStreamCycle::SetStreamTypes").mapArgs.value("streamTypes").toList(),
                 QVariantList{1});
    }

    void destructionStopsTheCycle()
    {
        // Held by pointer so that the pane can be destroyed in mid-cycle and the journal read
        // afterwards.
        auto pPane = std::make_unique<CPane>();
        QVERIFY(pPane->pController->StartCycle({kEntrance, kLobby}, kStreamType, 1));
        pPane.reset();
        // Nobody called StopCycle(), yet the stop is logged with the camera shown last, so
        // destruction has to stop the cycle while that camera is still known.
        QCOMPARE(CycleLog(), (QStringList{"202:101", "207:101"}));
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
    }
};

// The panes and the QWidget need an application object with GUI support, which this macro creates;
// its event dispatcher also drives the cycle timer.
QTEST_MAIN(TestPreviewCycle)
#include "tst_PreviewCycle.moc"

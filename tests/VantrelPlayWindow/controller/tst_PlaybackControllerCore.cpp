// The playback controller's core: binding a camera's files to the window and
// its refusals, the reset, the display window and delegate bindings, the rule
// outlines, and the controller's lifetime (observer and reverse list).
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtTest>

#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <Replix/PlaybackParam.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "controller/playback/BaseCameraPlaybackController.h"
#include "controller/playback/PlaybackAbilityManager.h"
#include "controller/playback/PlaybackThermometricData.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;
using Controller = CBaseCameraPlaybackController;

namespace {

// One file of camera 101 an hour ago.
struct COneFile
{
    // tmBegin is declared before file, so it is set first and the file's range can be computed
    // from it. The recording runs from 3600 to 3000 seconds before now, which is ten minutes;
    // swapping the two members would build the file from an unset time.
    COneFile() : tmBegin(time(nullptr) - 3600), file(tmBegin, tmBegin + 600, "cam101_a", 1 << 20, 0, false) {}
    // Builds a new list on each call, but the list points at the one member file. The struct
    // therefore has to stay alive and in place for as long as the pointers are used.
    std::vector<Replix::CPlaybackFile*> Files() { return {&file}; }
    time_t tmBegin;
    Replix::CDVRContinuousFile file;
};

// Short files of a camera, back to back, ending a minute ago: at the fastest
// speed the playback switches files several times a second.
struct CShortFiles
{
    // The start is counted back from now, so that the last file ends 60 seconds ago. With 20 files
    // of 2 seconds, tmBegin is now - 100, file 0 covers now - 100 to now - 98, and file 19 ends at
    // now - 60.
    CShortFiles(int nCount, int nSeconds)
    {
        tmBegin = time(nullptr) - 60 - nCount * nSeconds;
        for (int i = 0; i < nCount; ++i) {
            const time_t tmFrom = tmBegin + i * nSeconds;
            // Ownership stays in vecOwned, while vecFiles holds plain pointers in the form
            // SetParams() takes. The files live on the heap, so the pointers stay valid when
            // vecOwned grows and moves its elements.
            vecOwned.emplace_back(new Replix::CDVRContinuousFile(tmFrom, tmFrom + nSeconds,
                                                                 "short_" + std::to_string(i), 1 << 16, 0, false));
            vecFiles.push_back(vecOwned.back().get());
        }
    }
    time_t tmBegin = 0;
    std::vector<std::unique_ptr<Replix::CPlaybackFile>> vecOwned;
    std::vector<Replix::CPlaybackFile*> vecFiles;
};

// A draw callback that counts the frames drawn (nUser: a std::atomic<int>*).
void CountDrawnFrame(long, HDC, long nUser)
{
    // The counter's address travels as a long and is turned back here. It is atomic, so the
    // drawing side can add to it while the test reads it.
    ++*reinterpret_cast<std::atomic<int>*>(nUser);
}

// Polls the condition while the event loop keeps running, so queued notifications and timers are
// handled during the wait. A plain sleep on this thread would hold them back. Gives false if the
// condition still does not hold after the timeout.
bool WaitFor(const std::function<bool()>& fnDone, int nTimeoutMs = 5000)
{
    return QTest::qWaitFor(fnDone, nTimeoutMs);
}

// Starts the bound playback through the library and waits for its start.
bool PlayFrom(CPlaybackWindow& window, time_t tmStart, bool bReverse = false)
{
    // The start goes straight to the library's camera object and not through the controller, which
    // learns of it from the notifications. The window must have been bound with SetParams()
    // before, because the param carries just the start time.
    Replix::PlaybackParam param;
    param.tmStart = tmStart;
    Replix::CPlaybackCamera* pPlayback = window.pController->GetPlaybackCamera();
    const bool bStarted = bReverse ? pPlayback->StartReversePlayback(param) : pPlayback->StartSequencePlayback(param);
    // A refused start gives false at once, without the wait. The recorder's whole history is
    // searched, so this suits the first start on a window: after an earlier start the kind would
    // already be in the list and the wait would end immediately.
    return bStarted && WaitFor([&]() { return window.recorder.lstKinds.contains(Controller::EventStarted); });
}

// The OSD signals of a signal log.
QStringList OsdSignals(const CSignalLog& signalLog)
{
    // The logged names carry their argument in brackets, hence the match on the beginning of the
    // name. The order of the log is kept, which timerReportsTheOsdTime() relies on.
    QStringList lst;
    for (const QString& strName : signalLog.Names()) {
        if (strName.startsWith("SignalSetPlayTime") || strName.startsWith("SignalUpdateOSDTime")) {
            lst << strName;
        }
    }
    return lst;
}

} // namespace

// Each test builds its own window and controller and compares three records: the signals the
// controller emits, the event kinds its delegate sees, and the journal of host and library calls.
// The journal is usually cleared just before the step under test, so that calls made by the setup
// are not counted with it.
class TestPlaybackControllerCore : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    // Qt Test calls this once before the first test and cleanupTestCase() once after the last.
    // init() and cleanup() run around each test function, and around each data row of a test that
    // has rows.
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // Three ways to lack what a binding needs: no window set, a window but no camera, and a window
    // that has since been destroyed. The inner scope exists to destroy the widget while the
    // controller lives on.
    void bindingNeedsWindowAndCamera()
    {
        COneFile recording;
        Controller controller(nullptr);
        QSignalSpy spyParam(&controller, &Controller::SignalParamChanged);
        StandIn::Journal::Instance().Clear();
        QVERIFY(!controller.SetParams(Camera(kEntrance), recording.Files(), true));   // no window

        {
            QWidget window;
            controller.SetDisplayWindow(&window);
            QVERIFY(!controller.SetParams(nullptr, recording.Files(), true));          // no camera
        }
        // The window went: the guarded pointer lets the binding refuse.
        QVERIFY(!controller.GetDisplayWindow());
        QVERIFY(!controller.SetParams(Camera(kEntrance), recording.Files(), true));
        // The refusals come before anything is changed: no signal, no call into the library, and
        // the bind option stays off although true was passed each time.
        QCOMPARE(spyParam.count(), 0);
        QCOMPARE(m_host.Calls("CPlaybackCamera::SetParams"), 0);
        QVERIFY(!controller.GetBindOption());
    }

    // A first binding on a fresh window. The journal is cleared and the signal log attached before
    // SetParams(), so both hold what the binding itself did.
    void binding()
    {
        COneFile recording;
        CPlaybackWindow window;
        CSignalLog signalLog(*window.pController);
        StandIn::Journal::Instance().Clear();
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), true));

        QCOMPARE(window.pController->GetCamera(), Camera(kEntrance));
        QCOMPARE(window.pController->GetCameraStruct().nCameraID, int(kEntrance));
        QVERIFY(window.pController->GetBindOption());
        QVERIFY(window.pController->IsEnable());
        // The library is given the native handle of the display window, so the journalled number
        // is compared with winId() and not with the widget's address.
        const StandIn::JournalEntry bind = StandIn::Journal::Instance().Last("CPlaybackCamera::SetParams");
        QCOMPARE(bind.mapArgs.value("window").toULongLong(), static_cast<qulonglong>(window.window.winId()));
        QCOMPARE(bind.mapArgs.value("files").toInt(), 1);
        // Unbound first, then the binding and the ready state.
        QCOMPARE(signalLog.Names(), (QStringList{"SignalInitPlayState", "SignalPlayStateChanged", "SignalParamChanged",
                                                 "SignalReadyPlayState", "SignalPlayStateChanged",
                                                 "SignalParamChanged"}));
        // A successful binding tells the host nothing: no notice and no log entry.
        QCOMPARE(HostCalls(), QStringList());
    }

    // Starts from a working binding, to show that a refused one does not fall back to it. The old
    // camera is given up before the library is asked, so after the refusal the controller holds
    // neither kEntrance nor kLobby.
    void refusedBindingLeavesTheControllerUnbound()
    {
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        CSignalLog signalLog(*window.pController);
        StandIn::Journal::Instance().Clear();

        QVERIFY(!window.pController->SetParams(Camera(kLobby), {}, false));   // the library refuses no files
        QVERIFY(!window.pController->GetCamera());
        // An unbound controller reports camera ID -1, which is what callers can test for besides
        // the null camera.
        QCOMPARE(window.pController->GetCameraStruct().nCameraID, -1);
        // These are the three signals of the unbinding alone. The three that follow in binding()
        // are missing, because the ready state is not reached.
        QCOMPARE(signalLog.Names(),
                 (QStringList{"SignalInitPlayState", "SignalPlayStateChanged", "SignalParamChanged"}));
        // The host's error text, with neither a name nor a failure text.
        const StandIn::JournalEntry error = StandIn::Journal::Instance().Last("CInformationMgr::ShowLastErrorInfo");
        QCOMPARE(error.mapArgs.value("name").toString(), QString());
        QCOMPARE(error.mapArgs.value("operation").toString(), QString());
        // The error text itself must be there, although the name and operation are empty.
        QVERIFY(!error.mapArgs.value("errorInfo").toString().isEmpty());
        QCOMPARE(error.mapArgs.value("parent").toString(), QStringLiteral("QWidget"));
        QCOMPARE(ValueChar(*window.pController, Controller::ElementSequencePlayEnabled), QLatin1Char('0'));
    }

    void resetUnbindsAndForgetsTheAbilities()
    {
        COneFile recording;
        CPlaybackWindow window;
        PlaybackAbilityStruct struAbility;
        struAbility.bSupportReversePlay = true;
        // The abilities are set before the binding and have to outlast it: the '1' checked at the
        // end of this test depends on reverse play still being supported when the reset begins.
        window.pController->SetAbilityStruct(struAbility);
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        QSignalSpy spyClear(window.pController.get(), &Controller::SignalAboutToClear);
        QSignalSpy spyParam(window.pController.get(), &Controller::SignalParamChanged);
        StandIn::Journal::Instance().Clear();

        window.pController->ResetPlayback();
        QCOMPARE(spyClear.count(), 1);
        // The signal carries the ID of the camera being given up, so a receiver can still tell
        // which one it was, although GetCamera() is null by the time the reset returns.
        QCOMPARE(spyClear.first().first().toUInt(), kEntrance);
        QCOMPARE(spyParam.count(), 1);
        QCOMPARE(m_host.Calls("CPlaybackCamera::DisableParams"), 1);
        QCOMPARE(m_host.Calls("CBasePlayback::StopPlayback"), 0);   // nothing played
        QVERIFY(!window.pController->GetCamera());
        QVERIFY(!window.pController->IsEnable());
        QVERIFY(!window.pController->IsSupportReversePlay());
        // The unbound state was set while the camera could still play in reverse.
        QCOMPARE(ValueChar(*window.pController, Controller::ElementReversePlayVisible), QLatin1Char('1'));
    }

    // Covers the setters on a controller that has no camera and plays nothing: a null window when
    // none is set, one window replacing another, a null that clears the window again, and the same
    // for the delegate and the menu.
    void displayWindowAndDelegateBindings()
    {
        Controller controller(nullptr);
        controller.SetDisplayWindow(nullptr);   // none set: ignored
        QVERIFY(!controller.GetDisplayWindow());
        QWidget first;
        QWidget second;
        controller.SetDisplayWindow(&first);
        controller.SetDisplayWindow(&second);
        QCOMPARE(controller.GetDisplayWindow(), &second);
        controller.SetDisplayWindow(nullptr);
        QVERIFY(!controller.GetDisplayWindow());

        // Anything but a delegate leaves the controller without one.
        QObject notADelegate;
        controller.SetPlaybackDelegate(&notADelegate);
        // Code 6 is the end of a recording, for which the camera delegate would show a notice.
        // With no delegate in place the notification is still dispatched, but no notice may
        // appear. DeliverQueued() is needed before the check, since the notification is handled on
        // this thread.
        NotifyFromWorker(controller, {Notification(6)});
        DeliverQueued();
        QCOMPARE(m_host.Calls("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"), 0);

        // The same (null) menu again changes nothing.
        QSignalSpy spyInit(&controller, &Controller::SignalInitPlayState);
        controller.SetPlaybackMenu(nullptr);
        QCOMPARE(spyInit.count(), 0);
        QVERIFY(!controller.GetPlaybackMenu());
    }

    // Nothing is bound or played here. The calls return false before they reach the library, and
    // the host is not told either, so the user sees no message for them.
    void notPlayingRefusesSilently()
    {
        CPlaybackWindow window;
        StandIn::Journal::Instance().Clear();
        QVERIFY(!window.pController->SetDisplayRegion(0.1f, 0.1f, 0.5f, 0.5f));
        QWidget mirror;
        QVERIFY(!window.pController->AddMirrorWindow(1, &mirror));
        // The null mirror is refused as well; the counts below show that neither attempt got as
        // far as the library.
        QVERIFY(!window.pController->AddMirrorWindow(1, nullptr));
        QVERIFY(!window.pController->IsPlayingNormally());
        QCOMPARE(HostCalls(), QStringList());
        QCOMPARE(m_host.Calls("CBasePlayback::SetDisplayRegion"), 0);
        QCOMPARE(m_host.Calls("CBasePlayback::DisplayOnAnotherWindow"), 0);
    }

    void ruleOutlinesKeepTheLastNonEmpty()
    {
        Controller controller(nullptr);
        QMap<int, QPolygon> mapOut;
        controller.GetRealRects(mapOut);
        QVERIFY(mapOut.isEmpty());

        // The keys are deliberately not consecutive (0 and 2), so the comparison also covers that
        // rule numbers are kept as they are and not renumbered.
        const QMap<int, QPolygon> mapRules{{0, QPolygon(QVector<QPoint>{QPoint(1, 2), QPoint(3, 4)})}, {2, QPolygon(QVector<QPoint>{QPoint(5, 6)})}};
        controller.OnRealRects(mapRules);
        // An empty map does not replace the outlines held so far, so the next read still gives
        // rules 0 and 2.
        controller.OnRealRects(QMap<int, QPolygon>());
        controller.GetRealRects(mapOut);
        QCOMPARE(mapOut, mapRules);

        // The data object's signal reaches the controller.
        mapOut.clear();
        const QMap<int, QPolygon> mapOther{{1, QPolygon(QVector<QPoint>{QPoint(7, 8)})}};
        // A map with content replaces the old one as a whole and is not merged into it: after
        // rules 0 and 2 comes a map with rule 1, and rule 1 is what remains. mapOut was cleared
        // first, so that old content cannot pass for the new.
        emit controller.GetThermometricData()->SignalRealPlaybackRect(mapOther);
        DeliverQueued();
        controller.GetRealRects(mapOut);
        QCOMPARE(mapOut, mapOther);
    }

    // The first tick after a binding also gives the play time; later ticks
    // only the OSD time; a stopped playback's timer is still.
    void timerReportsTheOsdTime()
    {
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        CSignalLog signalLog(*window.pController);
        // The tick is called by hand, which makes this step independent of the timer's own pace.
        window.pController->OnTimerout();   // nothing shown yet: OSD -1, nothing told
        QCOMPARE(OsdSignals(signalLog), QStringList());

        QVERIFY(PlayFrom(window, recording.tmBegin + 30));
        // Three entries are the least that shows the pattern: the play time and the OSD time of
        // the first tick, then the OSD time of a later one.
        QVERIFY(WaitFor([&]() { return OsdSignals(signalLog).size() >= 3; }));
        const QStringList lstOsd = OsdSignals(signalLog);
        QVERIFY2(lstOsd.at(0).startsWith("SignalSetPlayTime("), qPrintable(lstOsd.join(", ")));
        // Both signals of the first tick must carry the same time. Swapping the name in the first
        // entry has to give the second one exactly, argument included.
        QCOMPARE(lstOsd.at(1), QString(lstOsd.at(0)).replace("SignalSetPlayTime", "SignalUpdateOSDTime"));
        // Takes the time out of the logged text. From "SignalUpdateOSDTime(1700000030)" section()
        // leaves "1700000030)", and chopped(1) drops the closing bracket.
        const qint64 tmShown = lstOsd.at(1).section('(', 1).chopped(1).toLongLong();
        // The time shown may not lie before the requested start. The ten seconds above it leave
        // room for the playback to run on before its first tick.
        QVERIFY(tmShown >= recording.tmBegin + 30 && tmShown <= recording.tmBegin + 40);
        for (int i = 2; i < lstOsd.size(); ++i) {
            QVERIFY(lstOsd.at(i).startsWith("SignalUpdateOSDTime("));
        }

        QVERIFY(window.pController->GetPlaybackCamera()->StopPlayback(false, 0, 0));
        QVERIFY(WaitFor([&]() { return window.recorder.lstKinds.contains(Controller::EventStopped); }));
        // Counted after the stopped event has arrived, because ticks may still come up to then.
        // The event loop then runs on for 700 ms, during which a live timer could add to the log.
        const int nTold = OsdSignals(signalLog).size();
        QTest::qWait(700);
        QCOMPARE(OsdSignals(signalLog).size(), nTold);
    }

    // Too little room for a clip: the next tick stops it, with the notice,
    // and tells no OSD time.
    void timerStopsAClipWithoutRoom()
    {
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        QVERIFY(PlayFrom(window, recording.tmBegin + 30));
        QVERIFY(window.pController->StartClips());
        // Frames drawn after the clip started (the draw callback of a frame
        // follows the frame's own hook, which the clip takes).
        std::atomic<int> nDrawn{0};
        // The library's side keeps the address of nDrawn, a local variable, so the callback has to
        // be taken off again before the variable goes out of scope. This is done a few lines
        // below, as soon as the count has been used.
        window.pController->RegisterDrawFun(&CountDrawnFrame, reinterpret_cast<long>(&nDrawn), 0);
        QVERIFY(WaitFor([&]() { return window.recorder.lstKinds.contains(Controller::EventClipStarted); }));
        const int nAtStart = nDrawn;
        // One more drawn frame could be a frame whose hook ran before the clip began. With two, at
        // least one was taken by the clip, so the clip has content when it is stopped.
        QVERIFY(WaitFor([&]() { return nDrawn >= nAtStart + 2; }));
        window.pController->RegisterDrawFun(nullptr, 0, 0);
        // The answer is changed after the clip is running, so that starting it is not affected and
        // the next tick is the first to find too little room.
        StandIn::Script::Instance().SetAnswer("CSystemStatusMonitor::IsRecordSapceEnough", false);
        CSignalLog signalLog(*window.pController);
        StandIn::Journal::Instance().Clear();

        window.pController->OnTimerout();
        QVERIFY(!window.pController->IsClips());
        // The notice comes first among the host calls, ahead of the log entries for the finished
        // file.
        QCOMPARE(HostCalls().first(), QStringLiteral("event Insufficient HDD space."));
        QCOMPARE(OsdSignals(signalLog), QStringList());
        // The clip's file is finished and logged as usual.
        QVERIFY(WaitFor([&]() { return window.recorder.lstKinds.contains(Controller::EventClipFinished); }, 10000));
        // One finished clip gives two video entries, 807 and 808, both for camera 101 and with the
        // path of an mp4 file. The pattern accepts either number, and the count of two makes sure
        // that both kinds of entry were not lost.
        QVERIFY(HostCalls().filter(QRegularExpression("^video 80[78]:101:.*\\.mp4$")).size() == 2);
    }

    // bPlaying is set, so the restore would have to start a playback. It is refused first for want
    // of a binding, then for want of the operating right.
    void restoreRefusals()
    {
        CPlaybackWindow window;
        PlaybackStateStruct struState;
        struState.bPlaying = true;
        QVERIFY(!window.pController->RestorePlaybackState(struState));   // nothing bound
        COneFile recording;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckCameraOperRight", false, 1);
        QVERIFY(!window.pController->RestorePlaybackState(struState));
        // The right is checked before the library is asked: neither attempt led to a start.
        QCOMPARE(m_host.Calls("CBasePlayback::StartSequencePlayback"), 0);
    }

    // A saved playback plays again in its direction from its time; once it
    // has started, its speed, pause, clip and sound follow, and the saved
    // abilities are back.
    void restorePlaysTheSavedState_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("forward") << false;
        QTest::newRow("reverse") << true;
    }

    void restorePlaysTheSavedState()
    {
        QFETCH(bool, reverse);
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));

        PlaybackStateStruct struState;
        struState.bPlaying = true;
        struState.bReverse = reverse;
        struState.bPause = true;
        // Clip and sound are part of the forward row alone; in the reverse row both are saved as
        // off and must still be off after the restore.
        struState.bClips = !reverse;
        struState.tmOSD = recording.tmBegin + 200;
        struState.iSpeed = 2;
        struState.bOpenSound = !reverse;   // reverse play has no sound
        struState.uVolume = 30;
        struState.struAbility.bSupportReversePlay = true;
        struState.struAbility.bSupportTag = true;
        StandIn::Journal::Instance().Clear();
        // True means that the playback was started, not that the state is complete. Speed, pause,
        // clip and sound wait for the start notification, while the abilities are back as soon as
        // the call returns.
        QVERIFY(window.pController->RestorePlaybackState(struState));
        QVERIFY(window.pController->IsSupportTag());

        Replix::CPlaybackCamera* pPlayback = window.pController->GetPlaybackCamera();
        // The pause is the one thing waited for. The values below are compared without a further
        // wait, so they have to be in place by the time the pause is seen.
        QVERIFY(WaitFor([&]() { return pPlayback->IsPause(); }));
        QCOMPARE(pPlayback->IsReversePlaybacking(), reverse);
        QCOMPARE(pPlayback->GetPlaybackSpeed(), 2);
        QCOMPARE(pPlayback->IsClips(), !reverse);
        QCOMPARE(pPlayback->IsOpenSound(), !reverse);
        if (!reverse) {
            QCOMPARE(int(pPlayback->GetVolume()), 30);
        }
        // The direction decides which start the library gets. Both that call and the playback time
        // set with it must carry the saved OSD time, here 200 seconds into the file.
        const StandIn::JournalEntry start = StandIn::Journal::Instance().Last(
            reverse ? "CBasePlayback::StartReversePlayback" : "CBasePlayback::StartSequencePlayback");
        QCOMPARE(start.mapArgs.value("start").toLongLong(), qlonglong(struState.tmOSD));
        QCOMPARE(StandIn::Journal::Instance().Last("CBasePlayback::SetPlaybackTime").mapArgs.value("time").toLongLong(),
                 qlonglong(struState.tmOSD));
        // Applied once: the saved state is gone after the start.
        QCOMPARE(window.pController->GetPlaybackState().iSpeed, 2);
        // A single pause shows that the saved state was applied once and not again by a later
        // notification.
        QCOMPARE(m_host.Calls("CBasePlayback::Pause"), 1);
    }

    void restoreOfAStoppedStateStops()
    {
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        QVERIFY(PlayFrom(window, recording.tmBegin + 30));
        // The state is read from the running playback, so its time is at least the requested
        // start, 30 seconds into the file.
        const PlaybackStateStruct struPlaying = window.pController->GetPlaybackState();
        QVERIFY(struPlaying.bPlaying);
        QVERIFY(!struPlaying.bReverse);
        QVERIFY(struPlaying.tmOSD >= recording.tmBegin + 30);

        PlaybackStateStruct struSyncStopped;
        struSyncStopped.bSync = true;
        // The restore reports success although the playback goes on: for a synchronous state the
        // result says that the state was accepted, not that the playback has stopped.
        QVERIFY(window.pController->RestorePlaybackState(struSyncStopped));
        QVERIFY(window.pController->IsPlaybacking());   // synchronous: the stopped state only, which waits for the stop

        // A default state is neither playing nor synchronous, so this call does stop the playback.
        // IsPlaybacking() is checked directly afterwards, with no wait in between.
        QVERIFY(window.pController->RestorePlaybackState(PlaybackStateStruct()));
        QVERIFY(!window.pController->IsPlaybacking());
        QCOMPARE(ValueChar(*window.pController, Controller::ElementStopEnabled), QLatin1Char('0'));
    }

    void displayRegionAndMirrorsWhilePlaying()
    {
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        QVERIFY(PlayFrom(window, recording.tmBegin + 30));
        QVERIFY(window.pController->SetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f));
        QVERIFY(!window.window.updatesEnabled());   // the library draws into it

        QWidget mirror;
        StandIn::Journal::Instance().Clear();
        QVERIFY(window.pController->AddMirrorWindow(7, &mirror));
        // The same key with the same window is already shown, so the call succeeds without asking
        // the library again. Two successful calls therefore leave one DisplayOnAnotherWindow
        // entry.
        QVERIFY(window.pController->AddMirrorWindow(7, &mirror));   // present: at once
        QCOMPARE(m_host.Calls("CBasePlayback::DisplayOnAnotherWindow"), 1);
        const StandIn::JournalEntry shown = StandIn::Journal::Instance().Last("CBasePlayback::DisplayOnAnotherWindow");
        QCOMPARE(shown.mapArgs.value("key").toUInt(), 7u);
        QCOMPARE(shown.mapArgs.value("window").toULongLong(), static_cast<qulonglong>(mirror.winId()));
        // Qt's own painting is switched off for a mirror as for the main window, since it would
        // paint over the frames the library draws.
        QVERIFY(!mirror.updatesEnabled());

        QVERIFY(window.pController->GetPlaybackCamera()->StopPlayback(false, 0, 0));
        QVERIFY(WaitFor([&]() { return window.recorder.lstKinds.contains(Controller::EventStopped); }));
        // Once the stop has been reported, Qt paints both windows again. Without this they would
        // keep their last frame or stay blank.
        QVERIFY(mirror.updatesEnabled());
        QVERIFY(window.window.updatesEnabled());
    }

    void stopPlaybackEndsAReversePlayback()
    {
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        // Starts 300 seconds into the ten-minute file, so the reverse playback has five minutes of
        // recording to run back through and does not reach its end during the test.
        QVERIFY(PlayFrom(window, recording.tmBegin + 300, true));
        QVERIFY(CPlaybackAbilityManager::Instance()->IsReversePlayback(window.pController->GetReversePlaybackKey()));
        CSignalLog signalLog(*window.pController);
        StandIn::Journal::Instance().Clear();

        // The checks that follow run without a pass through the event loop: the entry in the
        // reverse list, the playing state and the stop button have to be settled when the call
        // returns, although the library is asked not to wait.
        window.pController->StopPlayback();
        QVERIFY(!CPlaybackAbilityManager::Instance()->HasReversePlayback());
        QVERIFY(!window.pController->IsPlaybacking());
        QVERIFY(signalLog.Names().contains("SignalPlayStateChanged"));
        const StandIn::JournalEntry stop = StandIn::Journal::Instance().Last("CBasePlayback::StopPlayback");
        QCOMPARE(stop.mapArgs.value("wait").toBool(), false);
        // The temperature display goes off with the playback.
        QVERIFY(!StandIn::Journal::Instance().Last("CBasePlayback::ReisterPlaybackThermometricDataFun").mapArgs.value("callback").toBool());
        QCOMPARE(ValueChar(*window.pController, Controller::ElementStopEnabled), QLatin1Char('0'));

        StandIn::Journal::Instance().Clear();
        window.pController->StopPlayback();   // nothing runs: nothing asked of the library
        // The controller looks at whether something plays before it passes the stop on, so calling
        // StopPlayback() twice is harmless.
        QCOMPARE(m_host.Calls("CBasePlayback::StopPlayback"), 0);
    }

    // The thermal camera's blocks reach the data object as long as the
    // display is on: cut to one block, a negative length ignored, length 0
    // read as no data.
    void thermometryReachesTheDataObject()
    {
        const unsigned int kThermal = 105;
        const time_t tmBegin = time(nullptr) - 7200;
        Replix::CDVRContinuousFile file(tmBegin, tmBegin + 3600, "cam105_a", 1 << 20, 0, false);
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kThermal), {&file}, false));
        QVERIFY(PlayFrom(window, tmBegin + 60));
        CPlaybackThermometricData* pData = window.pController->GetThermometricData();
        // Reads the outlines afresh into an empty map each time, so that a wait on their number
        // cannot be met by an earlier result.
        const auto Outlines = [&]() {
            QMap<int, QPolygon> map;
            window.pController->GetRealRects(map);
            return map;
        };
        // Changes the length the library reports, switches the display on (again, after the first
        // time) and lets the event loop run long enough for blocks of the new length to come in.
        const auto SetLength = [&](int nLength) {
            StandIn::Script::Instance().SetAnswer("CBasePlayback::ThermometricDataLength", nLength);
            window.pController->SetTemperatureDisplay(true);
            QTest::qWait(200);   // several frames
        };

        SetLength(100000);   // claims more than the block: one block is read
        QVERIFY(window.pController->IsTemperatureDisplay());
        QVERIFY(WaitFor([&]() { return Outlines().size() == 3; }));
        QVERIFY(!pData->GetRuleTemperature(0).bInvalid);

        // A negative length leaves the data as it was: rule 0 is still valid from the step before.
        // It is told apart from 0, which marks the data as missing.
        SetLength(-1);
        QVERIFY(!pData->GetRuleTemperature(0).bInvalid);
        SetLength(0);
        QVERIFY(WaitFor([&]() { return pData->GetRuleTemperature(0).bInvalid; }));
        QCOMPARE(Outlines().size(), 3);   // an empty block keeps the outlines

        // A full block makes the data valid again. This is needed for the last check, which can
        // tell that no empty block came in because rule 0 stays valid.
        SetLength(Replix::ThermometricDataInfo::kBlockSize);
        QVERIFY(WaitFor([&]() { return !pData->GetRuleTemperature(0).bInvalid; }));
        window.pController->SetTemperatureDisplay(false);
        QVERIFY(!window.pController->IsTemperatureDisplay());
        const StandIn::JournalEntry off = StandIn::Journal::Instance().Last("CBasePlayback::ReisterPlaybackThermometricDataFun");
        QVERIFY(!off.mapArgs.value("callback").toBool());
        // Unregistered: an empty block would now mark the data missing, but none comes.
        StandIn::Script::Instance().SetAnswer("CBasePlayback::ThermometricDataLength", 0);
        // The same time in which SetLength() lets several frames pass, so an empty block would
        // have arrived by now if the callback were still registered.
        QTest::qWait(200);
        QVERIFY(!pData->GetRuleTemperature(0).bInvalid);
    }

    // Destroyed while its playback switches files, draws and measures: no
    // notification reaches it, or its delegate, afterwards.
    void destroyedWhilePlaying()
    {
        // The rounds destroy the controller at different points of the playback: nRound % 3 asks
        // for 0, 1, 2, 0 and 1 file switches. In rounds 0 and 3 the wait is over at once.
        for (int nRound = 0; nRound < 5; ++nRound) {
            CShortFiles recording(20, 2);
            CPlaybackWindow window;
            QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.vecFiles, false));
            QVERIFY(PlayFrom(window, recording.tmBegin));
            QVERIFY(window.pController->GetPlaybackCamera()->SetSpeedTo(Controller::kFastestSpeed) != 0);
            window.pController->SetTemperatureDisplay(true);
            QVERIFY(WaitFor([&]() { return window.recorder.lstKinds.count(Controller::EventFileSwitched) >= nRound % 3; }));
            window.pController.reset();
            // The recorder belongs to the window and outlives the controller, so it can still
            // count. The number is taken right after the destruction, then the event loop runs for
            // 150 ms, in which a notification left in the queue would show up.
            const int nSeen = window.recorder.lstKinds.size();
            QTest::qWait(150);
            QCOMPARE(window.recorder.lstKinds.size(), nSeen);
        }
    }

    // The camera delegate the controller makes tells the end of the
    // recording once; the stop that follows tells nothing more.
    void endOfTheRecordingIsToldOnce()
    {
        // Two files of 2 seconds give 4 seconds of recording, so at the fastest speed the end
        // comes quickly. The window is declared before the controller and therefore outlives it.
        CShortFiles recording(2, 2);
        QWidget window;
        Controller controller(&window);
        controller.SetDisplayWindow(&window);
        QVERIFY(controller.SetParams(Camera(kEntrance), recording.vecFiles, false));
        StandIn::Journal::Instance().Clear();
        Replix::PlaybackParam param;
        param.tmStart = recording.tmBegin;
        QVERIFY(controller.GetPlaybackCamera()->StartSequencePlayback(param));
        QVERIFY(controller.GetPlaybackCamera()->SetSpeedTo(Controller::kFastestSpeed) != 0);
        const QString strNotice = QStringLiteral("event Entrance Camera Playback complete.");
        QVERIFY(WaitFor([&]() { return HostCalls().contains(strNotice); }));
        controller.StopPlayback();
        // Leaves time for late notifications of the stop, which could otherwise add a second
        // notice or log entry after the counts were taken.
        QTest::qWait(300);
        QCOMPARE(HostCalls().count(strNotice), 1);
        QCOMPARE(HostCalls().filter("log 803").size(), 1);   // the end; StopPlayback had nothing left to stop
    }

    void destructionUnregistersAndLeavesTheReverseList()
    {
        std::unique_ptr<Controller> pController(new Controller(nullptr));
        Replix::CPlaybackObserver::Param reverse = Notification(1);
        // An opening with byCameraList set counts as the start of a reverse playback and puts the
        // controller's key on the shared list. No recording is needed for that.
        reverse.byCameraList = 1;
        NotifyFromWorker(*pController, {reverse});
        DeliverQueued();
        QVERIFY(CPlaybackAbilityManager::Instance()->IsReversePlayback(pController->GetReversePlaybackKey()));
        StandIn::Journal::Instance().Clear();

        // The list is shared between controllers, so a key left behind would go on reporting a
        // reverse playback for a controller that no longer exists.
        pController.reset();
        QVERIFY(!CPlaybackAbilityManager::Instance()->HasReversePlayback());
        // The journal was cleared just before the destruction, so these entries come from the
        // destructor. Their sequence numbers give the order: the playback is unbound while the
        // observer is still registered, and the observer is taken off afterwards.
        const StandIn::JournalEntry unregister = StandIn::Journal::Instance().Last("CBasePlayback::SyncUnregisterObserver");
        QVERIFY(unregister.vResult.toBool());   // it was registered
        // The reset ran first and unbound the playback.
        QVERIFY(StandIn::Journal::Instance().Last("CPlaybackCamera::DisableParams").nSeq < unregister.nSeq);
    }
};

// Creates the application object, which the widgets in these tests need, and runs the slots. The
// moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TestPlaybackControllerCore)
#include "tst_PlaybackControllerCore.moc"

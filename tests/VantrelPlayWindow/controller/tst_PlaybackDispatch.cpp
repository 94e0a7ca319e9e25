// The playback controller's notifications: every library code handed over
// from the library's thread and dispatched on the GUI thread (the event kind,
// the host calls, the signals, the operation log, the delegate), the kind-23
// sound event, the encrypted stream's four branches, and the controller
// destroyed while its playback still notifies.
#include <algorithm>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QMetaMethod>
#include <QThread>
#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/AbstractCameraPlaybackDelegate.h"
#include "controller/playback/BaseCameraPlaybackController.h"
#include "controller/playback/CameraPlaybackDelegate.h"
#include "controller/playback/PlaybackAbilityManager.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;

// The tests share one pattern: NotifyFromWorker() hands notifications over from another thread,
// DeliverQueued() lets this thread handle them, and then the delegate's recorder, the signal log
// and the host calls are compared. Before DeliverQueued() nothing has been dispatched, so a check
// placed ahead of it sees the old state.
class TestPlaybackDispatch : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        // Sets the time zone for the whole process, so that local times do not depend on the
        // machine the tests run on.
        qputenv("TZ", "UTC");
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // Fills the fields that have to survive the change of thread: the camera list flag, the paths
    // and the times. The param is a local object, and the event the delegate gets must carry its
    // own values.
    void handOverReachesTheGuiThreadWhole()
    {
        CPlaybackWindow window;
        Replix::CPlaybackObserver::Param param = Notification(19);
        param.byCameraList = 1;
        param.struFile.strFilePath = "/clips/cam101_a.mp4";
        param.struFile.strPicturePath = "/clips/cam101_a.jpg";
        param.struFile.tBeginTime = 1000;
        param.struFile.tEndTime = 1030;
        NotifyFromWorker(*window.pController, {param});
        QVERIFY(window.recorder.lstKinds.isEmpty());   // queued, nothing ran on the worker
        DeliverQueued();

        // Library code 19 arrives as the kind for a finished clip. The library's numbers and the
        // controller's kinds are two separate sets, and dispatch_data() lists how they map.
        QCOMPARE(window.recorder.lstKinds, QList<int>{CBaseCameraPlaybackController::EventClipFinished});
        QVERIFY(window.recorder.bAllOnGuiThread);
        const CPlaybackRemoteEvent& event = window.recorder.lstEvents.first();
        QVERIFY(event.GetCameraListFlag());
        QCOMPARE(event.GetCameraStruct().nCameraID, static_cast<int>(kEntrance));
        QCOMPARE(event.GetFilePath(), std::string("/clips/cam101_a.mp4"));
        QCOMPARE(event.GetFileEndTime(), int64_t(1030));
    }

    // Codes 1 to 13 keep their number as event kind, while the later ones are renumbered: 14
    // becomes 26, and 19 and 20 both become 17. Code 27 has its own test, encryptedStream(),
    // because its outcome depends on the camera's keys. A change to the mapping needs its row
    // changed here.
    void dispatch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("signalNames");   // in order
        QTest::addColumn<QStringList>("hostCalls");     // log entries and notices, in order
        QTest::addColumn<QList<int>>("delegateKinds");

        // The host's own text for module 3 and code 44, the same pair that dispatch() puts into
        // each notification. Asking the host for it keeps the rows independent of the wording.
        const QString kError = QStringLiteral("|") + Host()->GetErrorInfoByCode(3, 44);
        const QStringList kStopped{"SignalPlaybackStopped", "SignalPlayStateChanged"};
        // A stop sets the sound control false: the kind-23 event goes first.
        const QList<int> kStopKinds{23};
        QTest::newRow("1 opening") << 1 << 1 << QStringList() << QStringList{"log 802:101"} << QList<int>{1};
        QTest::newRow("2 started")
            << 2 << 2 << QStringList{"SignalPlaybackStarted", "SignalPlayStateChanged"} << QStringList() << QList<int>{2};
        QTest::newRow("3 reopening") << 3 << 3 << QStringList() << QStringList() << QList<int>{3};
        QTest::newRow("4 file switch") << 4 << 4 << QStringList{"SignalSwitchFile"} << QStringList() << QList<int>{4};
        QTest::newRow("5 stopped") << 5 << 5 << kStopped << QStringList{"log 803:101"} << (kStopKinds + QList<int>{5});
        // (The notice of the end is the camera delegate's; this delegate records.)
        QTest::newRow("6 end") << 6 << 6 << kStopped << QStringList{"log 803:101"} << (kStopKinds + QList<int>{6});
        // A failure does everything a stop does and shows the error box before it: the same two
        // signals, the 803 entry and the sound event ahead of kind 7.
        QTest::newRow("7 failed: box, then the whole stop")
            << 7 << 7 << kStopped << QStringList{"error Entrance Camera|Playback failed!" + kError, "log 803:101"}
            << (kStopKinds + QList<int>{7});
        QTest::newRow("8 paused") << 8 << 8 << QStringList{"SignalPlayStateChanged"} << QStringList() << QList<int>{8};
        // On a controller that is not synchronous, code 9 looks like a plain pause.
        // syncPauseSignalsOnlyWhenSynchronous() covers the other case, with one signal more.
        QTest::newRow("9 sync pause, not synchronous")
            << 9 << 9 << QStringList{"SignalPlayStateChanged"} << QStringList() << QList<int>{9};
        QTest::newRow("10 resumed") << 10 << 10 << QStringList{"SignalCancelPause", "SignalPlayStateChanged"}
                                    << QStringList() << QList<int>{10};
        QTest::newRow("11 speed") << 11 << 11 << QStringList{"SignalPlaySpeedChanged(0)"} << QStringList() << QList<int>{11};
        QTest::newRow("12 frame") << 12 << 12 << QStringList{"SignalPlayStateChanged"} << QStringList() << QList<int>{12};
        QTest::newRow("13 normal") << 13 << 13 << QStringList{"SignalPlayStateChanged"} << QStringList() << QList<int>{13};
        QTest::newRow("14 -> 26") << 14 << 26 << QStringList() << QStringList() << QList<int>{26};
        QTest::newRow("15 -> 27") << 15 << 27 << QStringList() << QStringList() << QList<int>{27};
        QTest::newRow("16 -> 25 snapshot") << 16 << 25 << QStringList() << QStringList{"snapshot 806:101:/shots/a.jpg"}
                                           << QList<int>{25};
        QTest::newRow("17 -> 15 clip started")
            << 17 << 15 << QStringList{"SignalRecordChanged(true)"} << QStringList() << QList<int>{15};
        QTest::newRow("18 -> 16 clip stopped")
            << 18 << 16 << QStringList{"SignalRecordChanged(false)"} << QStringList() << QList<int>{16};
        // A finished clip file gives one notice and two log entries, in this order and with the
        // same path. Codes 19 and 20 share the list, so a part of a clip is logged like a whole
        // one.
        const QStringList kClipFile{"info /shots/a.jpg", "video 807:101:/shots/a.jpg", "video 808:101:/shots/a.jpg"};
        QTest::newRow("19 -> 17 clip file") << 19 << 17 << QStringList() << kClipFile << QList<int>{17};
        QTest::newRow("20 -> 17 clip part") << 20 << 17 << QStringList() << kClipFile << QList<int>{17};
        // A failed clip shows the error box but, unlike a failed playback, gives no 803 entry and
        // no stop signals: the playback itself goes on.
        QTest::newRow("21 -> 18 clip failed") << 21 << 18 << QStringList()
                                              << QStringList{"error Entrance Camera|Clipping failed." + kError} << QList<int>{18};
        QTest::newRow("22 -> 19 clip picture failed")
            << 22 << 19 << QStringList() << QStringList{"error Entrance Camera|Clipping failed." + kError} << QList<int>{19};
        QTest::newRow("23 -> 20 sound opened") << 23 << 20 << QStringList() << QStringList() << QList<int>{20};
        QTest::newRow("24 -> 21 sound closed") << 24 << 21 << QStringList() << QStringList() << QList<int>{21};
        QTest::newRow("25 -> 22") << 25 << 22 << QStringList() << QStringList() << QList<int>{22};
        QTest::newRow("26 -> 24 picture size")
            << 26 << 24 << QStringList{"SignalPictureSizeChanged"} << QStringList() << QList<int>{24};
        QTest::newRow("28 -> 14") << 28 << 14 << QStringList() << QStringList() << QList<int>{14};
        QTest::newRow("29 -> 31 stream key input")
            << 29 << 31 << QStringList{"SignalTelunoStreamKeyInput"} << QStringList() << QList<int>{31};
        // An unknown code is not dropped. It reaches the delegate as kind 0, without a signal or a
        // host call.
        QTest::newRow("99 -> 0") << 99 << 0 << QStringList() << QStringList() << QList<int>{0};
    }

    void dispatch()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(QStringList, signalNames);
        QFETCH(QStringList, hostCalls);
        QFETCH(QList<int>, delegateKinds);

        CPlaybackWindow window;
        CSignalLog signalLog(*window.pController);
        StandIn::Journal::Instance().Clear();
        // Module 3 and code 44 go along with each notification, but show up in the host calls of
        // the failure rows alone. The file path set below likewise matters just to the snapshot
        // and clip rows.
        Replix::CPlaybackObserver::Param param = Notification(code, kEntrance, 3, 44);
        param.struFile.strFilePath = "/shots/a.jpg";
        NotifyFromWorker(*window.pController, {param});
        DeliverQueued();

        QCOMPARE(window.recorder.lstKinds, delegateKinds);
        // The recorder's last event must be the one for the code itself. For the stopping codes
        // the list has two entries, with the sound event 23 first.
        QCOMPARE(window.recorder.lstEvents.last().GetEventKind(), kind);
        QVERIFY(window.recorder.bAllOnGuiThread);
        QCOMPARE(signalLog.Names(), signalNames);
        QCOMPARE(HostCalls(), hostCalls);
    }

    // The rows follow the order of the decisions. Without a stored key the device kind decides
    // which notice appears. With one, the keys are compared if the device checks them: "k3y-0ld"
    // against "k3y-new" is refused with checkInfo set and passes unnoticed without it.
    void encryptedStream_data()
    {
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("expectedKey");
        QTest::addColumn<bool>("checkInfo");
        QTest::addColumn<int>("deviceKind");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<QStringList>("signalNames");
        QTest::addColumn<bool>("delegateSees");

        QTest::newRow("no key, cloud device: the key window is asked for")
            << QString() << QString() << false << 4
            << QStringList{"info Entrance Camera The video is encrypted. Input the stream key to view the video."}
            << QStringList{"SignalTelunoPlayException(19)"} << true;
        QTest::newRow("no key, other device: set it on the camera")
            << QString() << QString() << false << 0
            << QStringList{"info Entrance Camera  stream is encrypted.  Please go to the Modify Camera interface to set "
                           "the Encryption Key and restart playback."}
            << QStringList() << true;
        QTest::newRow("stored key the device accepts: nothing")
            << "k3y-0k" << "k3y-0k" << true << 0 << QStringList() << QStringList() << true;
        // The one row in which the delegate does not see the event: the controller deals with the
        // refused key itself and ends the dispatch there.
        QTest::newRow("stored key the device refuses: told, and the event stops here")
            << "k3y-0ld" << "k3y-new" << true << 0
            << QStringList{"info Entrance Camera Invalid encryption key. Go to camera interface to modify encryption key "
                           "and restart playback."}
            << QStringList() << false;
        QTest::newRow("stored key, a device that checks no keys: nothing")
            << "k3y-0ld" << "k3y-new" << false << 4 << QStringList() << QStringList() << true;
    }

    void encryptedStream()
    {
        QFETCH(QString, storedKey);
        QFETCH(QString, expectedKey);
        QFETCH(bool, checkInfo);
        QFETCH(int, deviceKind);
        QFETCH(QStringList, notices);
        QFETCH(QStringList, signalNames);
        QFETCH(bool, delegateSees);

        // Works on a copy of the default site and changes the one camera under test. The copy has
        // to be loaded before the controller is bound, so that the binding already finds the
        // camera with these keys.
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : site.lstCameras) {
            if (camera.nId == int(kEntrance)) {
                camera.streamKey.encrypted = true;
                camera.streamKey.storedKey = storedKey;
                camera.streamKey.expectedKey = expectedKey;
                camera.streamKey.checkInfo = checkInfo;
                camera.nKind = deviceKind;
            }
        }
        sim::CSite::Instance().Load(site);

        CPlaybackWindow window;
        const time_t tmBegin = time(nullptr) - 3600;
        Replix::CDVRContinuousFile file(tmBegin, tmBegin + 600, "cam101_a", 1 << 20, 0, false);
        QVERIFY(window.pController->SetParams(Camera(kEntrance), {&file}, false));
        // Drops what the binding itself recorded, so the list holds events of the notification
        // under test.
        window.recorder.Clear();
        CSignalLog signalLog(*window.pController);
        StandIn::Journal::Instance().Clear();

        NotifyFromWorker(*window.pController, {Notification(27)});
        DeliverQueued();
        QCOMPARE(HostCalls(), notices);
        QStringList lstSignals = signalLog.Names();
        QCOMPARE(lstSignals, signalNames);
        // The signal log shows the first argument alone, as in "SignalTelunoPlayException(19)".
        // The notification is therefore sent a second time with a spy attached, which gives access
        // to the code in the second argument. The notices were compared before this and are not
        // affected.
        if (!signalNames.isEmpty()) {
            // Module 19, code 104: the cloud service's stream-key error.
            QSignalSpy spy(window.pController.get(), &CBaseCameraPlaybackController::SignalTelunoPlayException);
            NotifyFromWorker(*window.pController, {Notification(27)});
            DeliverQueued();
            QCOMPARE(spy.count(), 1);
            QCOMPARE(spy.first().at(0).toInt(), 19);
            QCOMPARE(spy.first().at(1).toInt(), 104);
        }
        QCOMPARE(window.recorder.lstKinds.contains(28), delegateSees);
        // Neither key nor digest reaches the journal.
        if (!storedKey.isEmpty()) {
            // Goes through the arguments of the journalled calls. On a failure the message names
            // the call and not the value, so the key does not end up in the test output either.
            for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
                for (const QVariant& value : entry.mapArgs) {
                    QVERIFY2(!value.toString().contains(storedKey), qPrintable(entry.strCall));
                }
            }
        }
    }

    // A stop reported after the controller was reset still names its camera.
    void stopAfterResetLogsTheEventsCamera()
    {
        CPlaybackWindow window;
        window.pController->ResetPlayback();
        StandIn::Journal::Instance().Clear();
        // The controller has no camera after the reset, so the 102 in both log entries can come
        // from nowhere but the notifications themselves.
        NotifyFromWorker(*window.pController, {Notification(1, kLobby), Notification(5, kLobby)});
        DeliverQueued();
        QCOMPARE(HostCalls(), (QStringList{"log 802:102", "log 803:102"}));
    }

    void openingKeepsTheReverseList()
    {
        CPlaybackWindow window;
        CPlaybackAbilityManager* pManager = CPlaybackAbilityManager::Instance();
        const uint uKey = window.pController->GetReversePlaybackKey();

        // Code 1 with the camera list flag means a reverse start, and without it a forward start.
        // The same code therefore either puts the controller's key on the list or takes it off.
        Replix::CPlaybackObserver::Param reverse = Notification(1);
        reverse.byCameraList = 1;
        NotifyFromWorker(*window.pController, {reverse});
        DeliverQueued();
        QVERIFY(pManager->IsReversePlayback(uKey));

        NotifyFromWorker(*window.pController, {Notification(1)});   // a forward start takes it off
        DeliverQueued();
        QVERIFY(!pManager->HasReversePlayback());

        NotifyFromWorker(*window.pController, {reverse});
        DeliverQueued();
        // The flag is set here too, yet the key must go: a failure ends the playback, whatever its
        // direction was.
        Replix::CPlaybackObserver::Param failed = Notification(7);
        failed.byCameraList = 1;
        NotifyFromWorker(*window.pController, {failed});
        DeliverQueued();
        QVERIFY(!pManager->HasReversePlayback());
    }

    void syncPauseSignalsOnlyWhenSynchronous()
    {
        CPlaybackWindow window;
        window.pController->SetSyncPlayback(true);
        CSignalLog signalLog(*window.pController);
        NotifyFromWorker(*window.pController, {Notification(9)});
        DeliverQueued();
        // The synchronous pause is signalled before the general state change, so a receiver that
        // pauses its other windows hears of it first.
        QCOMPARE(signalLog.Names(), (QStringList{"SignalSyncPause", "SignalPlayStateChanged"}));
    }

    void soundControlTellsTheWindow_data()
    {
        QTest::addColumn<uint>("id");
        QTest::addColumn<bool>("value");
        QTest::addColumn<int>("events");
        // Setting the control to false is an event as well as setting it to true, since the window
        // has to follow both. ID 41 stands for the controls that have no such event.
        QTest::newRow("40 false") << 40u << false << 1;
        QTest::newRow("40 true") << 40u << true << 1;
        QTest::newRow("another id: no event") << 41u << true << 0;
    }

    void soundControlTellsTheWindow()
    {
        QFETCH(uint, id);
        QFETCH(bool, value);
        QFETCH(int, events);
        CPlaybackWindow window;
        QSignalSpy spyEvent(window.pController.get(), &CBaseCameraPlaybackController::SignalPlaybackEvent);
        window.pController->SetElementValue(id, value);
        // The value is stored for either ID; just the event depends on the ID being 40.
        QCOMPARE(window.pController->GetMappedValue(id), QVariant(value));
        QCOMPARE(spyEvent.count(), events);
        // The signal and the delegate are two separate ways out of the controller, so both are
        // counted.
        QCOMPARE(window.recorder.lstKinds.size(), events);
        if (events) {
            const CPlaybackRemoteEvent event = spyEvent.first().first().value<CPlaybackRemoteEvent>();
            QCOMPARE(event.GetEventKind(), 23);
            QCOMPARE(event.IsEnable(), value);
            QCOMPARE(window.pController->IsSoundEnabled(), value);
        }
    }

    void textsAreTranslatedInTheControllersContext()
    {
        // Each context gets its own mark in front of its translated texts. The marks in the host
        // calls then show in which class a text was translated, and a text looked up in the wrong
        // context would carry the wrong mark or none.
        TestSupport::CMarkingTranslator translator({{"VantrelPlayWindow::CBaseCameraPlaybackController", "[C]"},
                                                    {"VantrelPlayWindow::CCameraPlaybackDelegate", "[D]"}});
        QVERIFY(translator.Install());
        CPlaybackWindow window;
        // Replaces the recording delegate with the real camera delegate, which is the one that
        // shows the notice at the end of a recording. window.recorder is therefore not checked in
        // this test.
        window.pController->SetPlaybackDelegate(new CCameraPlaybackDelegate(window.pController.get()));
        const QString strError = Host()->GetErrorInfoByCode(3, 44);
        StandIn::Journal::Instance().Clear();
        NotifyFromWorker(*window.pController,
                         {Notification(7, kEntrance, 3, 44), Notification(21, kEntrance, 3, 44), Notification(6)});
        DeliverQueued();
        // Three notifications give five host calls: code 7 the error box and the 803 entry, code
        // 21 the error box alone, code 6 the 803 entry and then the delegate's notice. The camera
        // name and the host's error text carry no mark, because they are data and not translated
        // here.
        QCOMPARE(HostCalls(), (QStringList{"error Entrance Camera|[C]Playback failed!|" + strError, "log 803:101",
                                           "error Entrance Camera|[C]Clipping failed.|" + strError, "log 803:101",
                                           "event Entrance Camera [D]Playback complete."}));
    }
};

// Creates the application object whose thread is the GUI thread in these tests, then runs the
// slots. The moc file has to be included after the class, which is defined in this source file.
QTEST_MAIN(TestPlaybackDispatch)
#include "tst_PlaybackDispatch.moc"

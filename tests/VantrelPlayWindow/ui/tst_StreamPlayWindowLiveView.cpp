// The pane's side of live view: what it shows and passes on for each event of
// its controller, start and stop, alarms, and events from the library's thread.
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <Livora/BasePreview.h>
#include <SimHost.h>
#include <StandIn/Script.h>
#include <sim/host/SimCamera.h>
#include <sim/swipes/CameraAlarmTimelinePlayer.h>

#include "PaneFixture.h"
#include "controller/LiveViewEvent.h"
#include "ui/LiveViewEventTip.h"

using namespace PaneTest;
using VantrelPlayWindow::CLiveViewEvent;

namespace {

// A site camera with a stored stream key.
class CKeyedCamera : public sim::CSimCamera
{
public:
    // Both keyed cameras in encryptedStream() take the id of the entrance camera and differ from
    // it by the key alone.
    CKeyedCamera(int nCameraId, const std::string& strKey) : sim::CSimCamera(nCameraId), m_strKey(strKey) {}
    std::string GetStreamKey() const override { return m_strKey; }

private:
    std::string m_strKey;
};

// The categories and kinds noted here are not in the site by default; initTestCase() sets them.
// 999 is an id for which the plugin finds no camera.
const unsigned int kEntrance = 101;  // plain camera
const unsigned int kLobby = 102;     // device category 100
const unsigned int kServer = 103;    // kind 4: its stream key is typed into the pane
const unsigned int kUnknown = 999;

// Takes the expected text from the same host the pane asks, so the tests check how a message is
// put together and not the wording of the error.
QString ErrorText(int nModule, int nCode)
{
    return Host()->GetErrorInfoByCode(nModule, nCode);
}

} // namespace

// One pane per test, made in init() and dropped in cleanup(). Most tests hand an event straight to
// the pane through Deliver() and check labels, notices and the signal to the client at once; those
// that involve the library's worker must wait, since such events arrive queued.
class TestStreamPlayWindowLiveView : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    CSiteCameraPlugin m_plugin;
    // Declared after the host and the plugin, so it is destroyed before them.
    std::unique_ptr<CStreamPlayWindow> m_pPane;

    // Delivers one event as the controller does, journal cleared first.
    void Deliver(int nCode, unsigned int uCamera = kEntrance, int nModule = 0, int nError = 0)
    {
        // Clearing first means that whatever the journal holds afterwards was caused by this event
        // and not by the start of the preview.
        StandIn::Journal::Instance().Clear();
        // A direct call, not a queued one: the pane has handled the event when Deliver() returns,
        // so the checks need no wait.
        m_pPane->OnUpdateLiveViewState(CLiveViewEvent(nCode, uCamera, std::string(), nModule, nError));
    }

    void StartEntrance() { QVERIFY(StartAndWait(m_pPane.get(), kEntrance)); }

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == static_cast<int>(kLobby)) camera.nDeviceCategory = 100;
                if (camera.nId == static_cast<int>(kServer)) camera.nKind = 4;
                // The entrance gets door 1 and the other cameras get -1, no door.
                // startShowsTheDoorItems() needs one camera of each sort.
                camera.nLinkedDoorId = camera.nId == static_cast<int>(kEntrance) ? 1 : -1;
                // The encrypted-stream cases expect no stored key but the keyed camera's.
                camera.streamKey.storedKey.clear();
                // They deliver the stream's key notice themselves: a real stream
                // without its key would send one at every start, under load
                // after the start's own notices, where the other cases look.
                camera.streamKey.encrypted = false;
            }
        });
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        m_pPane = MakePane(&m_plugin);
        // Visibility checks such as the one on the tip need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_pPane.get()));
    }
    void cleanup()
    {
        // The pane goes first, while the host it calls is still up.
        m_pPane.reset();
        m_host.Cleanup();
    }

    // Each code: the notice it raises, the state it shows, and the event goes on to the client.
    void codes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("notice");     // the bottom-right notice, empty for none
        QTest::addColumn<QString>("shownLabel"); // a state-bar label shown afterwards, empty for none

        QTest::newRow("0 started") << 0 << 0 << 0 << QString() << QString();
        QTest::newRow("4 record file") << 4 << 0 << 0 << QString() << QString();
        QTest::newRow("5 disk full") << 5 << 0 << 0 << QString() << QString();
        QTest::newRow("9 sound on") << 9 << 0 << 0 << QString() << "m_pLabVoiceState";
        QTest::newRow("11") << 11 << 0 << 0 << QString() << QString();
        QTest::newRow("14") << 14 << 0 << 0 << QString() << QString();
        // The notice is the fixed sentence followed directly by the host's error text, with no
        // space between them.
        QTest::newRow("15 talk exception")
            << 15 << 1 << 10 << QString("Voice talk exception.") + ErrorText(1, 10) << QString();
        QTest::newRow("16 PTZ exception") << 16 << 1 << 44 << QString("PTZ Exception.") + ErrorText(1, 44) << QString();
        QTest::newRow("17 PTZ failed") << 17 << 2 << 1 << QString("controls PTZ failed.") + ErrorText(2, 1) << QString();
        QTest::newRow("20") << 20 << 0 << 0 << QString() << QString();
        // A code past the last one handled has no effect on the pane, but it still reaches the
        // client.
        QTest::newRow("22 beyond") << 22 << 0 << 0 << QString() << QString();
    }
    void codes()
    {
        QFETCH(int, code);
        QFETCH(int, module);
        QFETCH(int, error);
        QFETCH(QString, notice);
        QFETCH(QString, shownLabel);
        StartEntrance();
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalUpdateLiveViewState);

        Deliver(code, kEntrance, module, error);

        // An empty notice must turn into an empty list; a list holding one empty string would not
        // compare equal to it.
        QCOMPARE(RightBottomNotices(), notice.isEmpty() ? QStringList() : QStringList{notice});
        if (!shownLabel.isEmpty()) {
            QVERIFY(StateShown(m_pPane.get(), shownLabel.toLatin1().constData()));
        }
        QCOMPARE(spy.count(), 1);
        // The client gets the event with its code, camera, module and error unchanged, whatever
        // the pane did with it.
        const CLiveViewEvent passed = spy.at(0).at(0).value<CLiveViewEvent>();
        QCOMPARE(passed.GetEventCode(), code);
        QCOMPARE(passed.GetCameraID(), kEntrance);
        QCOMPARE(passed.GetErrorModule(), module);
        QCOMPARE(passed.GetErrorCode(), error);
    }

    void soundOffRemovesTheVoiceState()
    {
        StartEntrance();
        Deliver(9);
        QVERIFY(StateShown(m_pPane.get(), "m_pLabVoiceState"));
        Deliver(10);
        QVERIFY(!StateShown(m_pPane.get(), "m_pLabVoiceState"));
    }

    void cloudVoiceMessage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("state"); // SetTelunoVoiceMessage's state, 0 for no call
        // Without an error, code 18 sets state 1 and code 19 sets state 2. With an error the host
        // is not called, which the rows mark with 0.
        QTest::newRow("18 ok") << 18 << 0 << 1;
        QTest::newRow("19 ok") << 19 << 0 << 2;
        QTest::newRow("18 failed") << 18 << 5 << 0;
        QTest::newRow("19 failed") << 19 << 5 << 0;
    }
    void cloudVoiceMessage()
    {
        QFETCH(int, code);
        QFETCH(int, error);
        QFETCH(int, state);
        Deliver(code, kEntrance, 1, error);
        const QList<StandIn::JournalEntry> lstCalls =
            StandIn::Journal::Instance().Entries("CPublicClientController::SetTelunoVoiceMessage");
        QCOMPARE(lstCalls.size(), state ? 1 : 0);
        // The failed rows have no entry to look at, so the list is read only when a call is
        // expected.
        if (state) {
            QCOMPARE(lstCalls.at(0).mapArgs.value("state").toInt(), state);
        }
    }

    // With no camera behind the id, the pane treats the event as the end of the state display: the
    // voice label goes, the whole state bar hides, and the client hears nothing.
    void anUnknownCameraStopsTheStateAndIsNotPassedOn()
    {
        StartEntrance();
        Deliver(9);
        QVERIFY(StateShown(m_pPane.get(), "m_pLabVoiceState"));
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalUpdateLiveViewState);

        Deliver(9, kUnknown);

        QVERIFY(!StateShown(m_pPane.get(), "m_pLabVoiceState"));
        QVERIFY(m_pPane->findChild<CStreamPlayStateBar*>()->isHidden());
        QCOMPARE(spy.count(), 0);
    }

    void withoutPluginNothingIsHandled()
    {
        StartEntrance();
        m_pPane->UnbindPlugins();
        // The plugin counts its camera lookups. An unchanged count shows that the pane did not ask
        // it again once it was unbound.
        const int nLookups = m_plugin.m_nCalls;
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalUpdateLiveViewState);
        Deliver(9);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_plugin.m_nCalls, nLookups);
        QVERIFY(!StateShown(m_pPane.get(), "m_pLabVoiceState"));
    }

    // A client stops the pane, unbinds and deletes its plugin at once: the stop notification still
    // on its way from the library's worker must not reach the plugin.
    void afterStopAndUnbindThePluginIsNotAskedAgain()
    {
        StartEntrance();
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalUpdateLiveViewState);
        m_pPane->StopPlay();
        m_pPane->UnbindPlugins();
        const int nLookups = m_plugin.m_nCalls;
        // Long enough for the worker's stop notification to arrive and be processed. Without the
        // wait the test would end before the moment it is about.
        QTest::qWait(300);
        QCOMPARE(m_plugin.m_nCalls, nLookups);
        QCOMPARE(spy.count(), 0);
    }

    // Codes 7 and 8: the tip over the video and the event notice; a stream that needs its key gets no tip.
    void connectionTips_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tip");
        QTest::newRow("7 reconnecting") << 7 << 1 << 7 << "Reconnecting." << true;
        QTest::newRow("8 connecting") << 8 << 1 << 10 << "connecting to device." << true;
        // This pair of module and error stands for a stream that lacks its key: the notice still
        // appears, but the tip over the video does not.
        QTest::newRow("7 stream key") << 7 << 19 << 104 << "Reconnecting." << false;
    }
    void connectionTips()
    {
        QFETCH(int, code);
        QFETCH(int, module);
        QFETCH(int, error);
        QFETCH(QString, text);
        QFETCH(bool, tip);
        StartEntrance();
        const QString strError = ErrorText(module, error);

        Deliver(code, kEntrance, module, error);

        auto* pTip = m_pPane->findChild<CLiveViewEventTip*>();
        // The tip joins the text and the error without a space, while the notice below puts the
        // camera name in front and a space between them.
        QCOMPARE(pTip->GetTipText(), tip ? text + strError : QString());
        QCOMPARE(pTip->isVisible(), tip);
        QCOMPARE(EventNotices(), QStringList{"Entrance Camera " + text + " " + strError});
        // The live window must keep repainting while the tip is up.
        QVERIFY(LiveWindow(m_pPane.get())->updatesEnabled());

        // A reconnect clears the tip.
        Deliver(6);
        QCOMPARE(pTip->GetTipText(), QString());
        QVERIFY(pTip->isHidden());
    }

    // The start shows the door items of a camera linked to a door, and the linkage item while the host
    // supports access control.
    void startShowsTheDoorItems_data()
    {
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<bool>("accessControl");
        QTest::addColumn<bool>("doorAction");
        QTest::addColumn<bool>("linkage");
        QTest::newRow("linked door") << kEntrance << true << true << true;
        QTest::newRow("no linked door") << kLobby << true << false << true;
        QTest::newRow("no access control") << kEntrance << false << true << false;
    }
    void startShowsTheDoorItems()
    {
        QFETCH(unsigned int, camera);
        QFETCH(bool, accessControl);
        QFETCH(bool, doorAction);
        QFETCH(bool, linkage);
        StandIn::Script::Instance().SetAnswer("CPublicClientController::IsSupportAccessControl", accessControl);
        // Replaces the pane from init(), because the answer about access control should hold from
        // construction on and the menu needs items 37 and 38.
        m_pPane = MakePane(&m_plugin, QSize(402, 302), {3, 37, 38});
        auto* pMenu = m_pPane->findChild<CLiveViewMenuMgr*>();
        // Both items are first set to the opposite of the expected result, so the test passes only
        // if the start really sets them. For the camera without a door, item 38 is shown here and
        // must be hidden afterwards.
        pMenu->SetActionVisible(37, !linkage);
        pMenu->SetActionVisible(38, !doorAction);

        QVERIFY(StartAndWait(m_pPane.get(), camera));

        QCOMPARE(pMenu->GetAction(38)->isVisible(), doorAction);
        QCOMPARE(pMenu->GetAction(37)->isVisible(), linkage);
    }

    void aStreamFailureStopsTheTalkOfACategory100Device()
    {
        QVERIFY(StartAndWait(m_pPane.get(), kLobby));
        vantreldesk::ICamera* pCamera = m_pPane->GetPreviewCamera();
        // The talk is started on the host directly, with the camera the pane is previewing, so
        // there is something for the failure to stop.
        QVERIFY(Host()->StartVoiceTalk(pCamera, nullptr, std::string(), true));
        Deliver(7, kLobby, 1, 7);
        // Deliver() cleared the journal after the talk began, so this one call comes from the
        // stream failure.
        QCOMPARE(Calls("CPublicClientController::StopVoiceTalk"), 1);
        QVERIFY(!Host()->IsCameraVoiceTalk(pCamera, true));
    }

    void encryptedStream_data()
    {
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<QStringList>("notices");
        QTest::addColumn<int>("passedOn");
        QTest::newRow("kind 4, no key") << kServer
            << QStringList{"Server Room Camera The video is encrypted. Input the stream key to view the video."} << 1;
        QTest::newRow("other kind, no key") << kEntrance
            << QStringList{"Entrance Camera  stream is encrypted.  Please go to the Modify Camera interface to set the "
                           "Encryption Key and restart live view."} << 1;
        // A stored key is checked with the device: accepted, nothing is shown; refused, the notice ends the event.
        QTest::newRow("stored key accepted") << 900u << QStringList() << 1;
        // The text names the entrance camera because the refused camera carries its id. Here the
        // event stops at the pane: passedOn is 0, while the other rows expect 1.
        QTest::newRow("stored key refused") << 901u
            << QStringList{"Entrance Camera Invalid encryption key. Go to camera interface to modify encryption key "
                           "and retry."} << 0;
    }
    void encryptedStream()
    {
        QFETCH(unsigned int, camera);
        QFETCH(QStringList, notices);
        QFETCH(int, passedOn);
        CKeyedCamera accepted(static_cast<int>(kEntrance), "Entrance-Key-1");
        CKeyedCamera refused(static_cast<int>(kEntrance), "stored-key");
        struct CKeyedPlugin : CSiteCameraPlugin
        {
            vantreldesk::ICamera* pAccepted = nullptr;
            vantreldesk::ICamera* pRefused = nullptr;
            // Answers the two extra ids and leaves the rest to the site's cameras, which have no
            // stored key.
            vantreldesk::ICamera* GetCameraByID(unsigned int uId) override
            {
                if (uId == 900u) return pAccepted;
                if (uId == 901u) return pRefused;
                return CSiteCameraPlugin::GetCameraByID(uId);
            }
        } plugin;
        plugin.pAccepted = &accepted;
        plugin.pRefused = &refused;
        // No preview is started: the event alone makes the pane look up the camera and its key.
        m_pPane = MakePane(&plugin);
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalUpdateLiveViewState);

        Deliver(13, camera);

        QCOMPARE(RightBottomNotices(), notices);
        QCOMPARE(spy.count(), passedOn);
        // The pane points to the plugin and cameras that are locals of this function, so it must
        // be gone before they are, and cleanup() would be too late.
        m_pPane.reset();
    }

    void code12LaysTheLiveWindowOutAgain()
    {
        StartEntrance();
        m_pPane->SetDisplayRatioMode(3);
        // 300 * 704 / 576 is cut to 366, and x = 1 + (400 - 366) / 2 = 18. With the pane 100
        // pixels wider, x becomes 1 + (500 - 366) / 2 = 68, while the size stays the same because
        // the height limits it.
        QCOMPARE(LiveWindow(m_pPane.get())->geometry(), QRect(18, 1, 366, 300)); // 704 x 576 in 400 x 300
        m_pPane->resize(502, 302);
        QCoreApplication::processEvents();
        Deliver(12);
        QCOMPARE(LiveWindow(m_pPane.get())->geometry(), QRect(68, 1, 366, 300));
    }

    void code21RestartsThePreview()
    {
        StartEntrance();
        Deliver(21);
        const QList<StandIn::JournalEntry> lstLogs =
            StandIn::Journal::Instance().Entries("CPublicClientController::WriteLiveViewLog");
        // The restart writes two entries in this order: 201 for the stop, then 200 for the new
        // start. The journal was cleared by Deliver(), so the first start of the test is not among
        // them.
        QCOMPARE(lstLogs.size(), 2);
        QCOMPARE(lstLogs.at(0).mapArgs.value("logType").toInt(), 201);
        QCOMPARE(lstLogs.at(1).mapArgs.value("logType").toInt(), 200);
        const StandIn::JournalEntry start = StandIn::Journal::Instance().Last("CBasePreview::StartPreview");
        QCOMPARE(start.mapArgs.value("streamType").toInt(), 100);
        QVERIFY(m_pPane->IsPreviewing());
    }

    void recordState()
    {
        StartEntrance();
        // The recording is started on the pane before its event is delivered, and stopped before
        // event 3, in the order a real recording would follow.
        m_pPane->StartRecord();
        Deliver(2);
        QVERIFY(StateShown(m_pPane.get(), "m_pLabRecordState"));
        QCOMPARE(Child<QLabel>(m_pPane.get(), "m_pLabRecordState")->toolTip(), QString("Manual Record"));
        m_pPane->StopRecord();
        Deliver(3);
        QVERIFY(!StateShown(m_pPane.get(), "m_pLabRecordState"));
    }

    // Alarms of the previewed camera's channel, from its own plugin only.
    void alarms_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<bool>("shown");
        // The channel belongs to the entrance camera, and the plugin id has to match as well. The
        // other rows break one of the two conditions or leave the channel empty.
        QTest::newRow("own channel") << "CAM-0101" << "sim.camera" << true;
        QTest::newRow("another plugin id") << "CAM-0101" << "other.plugin" << false;
        QTest::newRow("another channel") << "CAM-0102" << "sim.camera" << false;
        QTest::newRow("no channel") << "" << "sim.camera" << false;
    }
    void alarms()
    {
        QFETCH(QString, channel);
        QFETCH(QString, plugin);
        QFETCH(bool, shown);
        StartEntrance();
        const auto enumMotion = static_cast<vantreldesk::Alarm::AlarmType>(3);

        m_pPane->OnUpdateAlarmState(channel.toStdString(), plugin.toStdString(), enumMotion, true, "Motion <1>");

        QLabel* pAlarm = Child<QLabel>(m_pPane.get(), "m_pLabAlarmState");
        QCOMPARE(!pAlarm->isHidden(), shown);
        if (shown) {
            // The alarm name contains angle brackets, which a rich text tool tip would take for a
            // tag. The check accepts the name in escaped or in plain form.
            QVERIFY(pAlarm->toolTip().contains("Motion &lt;1&gt;") || pAlarm->toolTip().contains("Motion <1>"));
            // The end of the alarm comes with an empty name, so the pane has to find it by
            // channel, plugin and type.
            m_pPane->OnUpdateAlarmState(channel.toStdString(), plugin.toStdString(), enumMotion, false, QString());
            QVERIFY(pAlarm->isHidden());
        }
    }

    // The host's alarm events of a camera: those active at the start show, later ones come and go.
    void hostAlarmsOfThePreviewedCamera()
    {
        sim::SiteCameraAlarm motion;
        motion.nCameraId = static_cast<int>(kLobby);
        motion.nAlarmType = 3;
        motion.strName = "Motion Detection";
        // Ten minutes, far longer than the test, so the alarm ends when the player is stopped and
        // not by itself.
        motion.nDurationMs = 600000;
        sim::CCameraAlarmTimelinePlayer player;
        player.Start({motion});
        // The alarm must be active before the preview starts; otherwise the check after the start
        // would test an alarm that came later.
        QTRY_COMPARE(player.GetStartCount(), 1);

        QVERIFY(StartAndWait(m_pPane.get(), kLobby));
        QLabel* pAlarm = Child<QLabel>(m_pPane.get(), "m_pLabAlarmState");
        QVERIFY(!pAlarm->isHidden());
        QVERIFY(pAlarm->toolTip().contains("Motion Detection"));

        player.Stop();
        // Alarm changes during the preview may take a moment to arrive, so these checks wait,
        // unlike the one right after the start.
        QTRY_VERIFY(pAlarm->isHidden());
        player.Start({motion});
        QTRY_VERIFY(!pAlarm->isHidden());
    }

    void anAlarmWithoutPreviewIsIgnored()
    {
        // The same channel and plugin that show an alarm in alarms(); the missing preview is the
        // one difference.
        m_pPane->OnUpdateAlarmState("CAM-0101", "sim.camera", static_cast<vantreldesk::Alarm::AlarmType>(3), true,
                                    "Motion");
        QVERIFY(Child<QLabel>(m_pPane.get(), "m_pLabAlarmState")->isHidden());
    }

    void stopReturnsToLiveViewState()
    {
        StartEntrance();
        Deliver(9);
        QSignalSpy spyType(m_pPane.get(), &CStreamPlayWindow::SignalPlayTypeChanged);
        // Puts the bar into another mode, so that the 0 checked below has to come from the stop.
        TimeSliderBar(m_pPane.get())->SetTimeSliderMode(1, false);

        m_pPane->StopPreview();
        // The preview ends in the library first, and its stop event is still queued to the pane
        // then. The processEvents() call after it delivers that event, and the checks below depend
        // on it.
        QTRY_COMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        QCoreApplication::processEvents();   // the stop event

        QCOMPARE(spyType.count(), 1);
        QCOMPARE(spyType.at(0).at(0).toBool(), false);
        QCOMPARE(TimeSliderBar(m_pPane.get())->GetTimeSliderMode(), 0);
        QVERIFY(!m_pPane->IsPreviewing());
        QVERIFY(m_pPane->findChild<CStreamPlayStateBar*>()->isHidden());
        QVERIFY(Child<QPushButton>(m_pPane.get(), "m_pCloseBtn")->isHidden());
        QVERIFY(LiveWindow(m_pPane.get())->updatesEnabled());
    }

    void stopPlayOnAnIdlePaneStopsNothing()
    {
        QSignalSpy spyType(m_pPane.get(), &CStreamPlayWindow::SignalPlayTypeChanged);
        m_pPane->StopPlay();
        QCOMPARE(Calls("CPublicClientController::WriteLiveViewLog"), 0);
        // The change of play type is announced even though nothing was running, but no live view
        // log is written.
        QCOMPARE(spyType.count(), 1);
    }

    void theCloseButtonStopsAndSelects()
    {
        StartEntrance();
        QSignalSpy spyClosed(m_pPane.get(), &CStreamPlayWindow::SignalPlayClosedByBtn);
        QSignalSpy spySelected(m_pPane.get(), &CStreamPlayWindow::SignalPlayWindowSelected);
        Child<QPushButton>(m_pPane.get(), "m_pCloseBtn")->click();
        QCOMPARE(spyClosed.count(), 1);
        // Closing with the button also selects the pane. The menu action in
        // stopPreviewActionStops() stops the preview with the same closed signal but leaves the
        // selection alone.
        QCOMPARE(spySelected.count(), 1);
        QVERIFY(!m_pPane->IsPreviewing());
        // Log type 201 records the stop, the same type that comes first in a restart.
        QCOMPARE(StandIn::Journal::Instance().Last("CPublicClientController::WriteLiveViewLog").mapArgs.value("logType").toInt(), 201);
    }

    void stopPreviewActionStops()
    {
        StartEntrance();
        QSignalSpy spyClosed(m_pPane.get(), &CStreamPlayWindow::SignalPlayClosedByBtn);
        QSignalSpy spySelected(m_pPane.get(), &CStreamPlayWindow::SignalPlayWindowSelected);
        // The controller enables the item once the preview runs.
        QVERIFY(m_pPane->findChild<CLiveViewMenuMgr*>()->GetAction(3)->isEnabled());
        m_pPane->findChild<CLiveViewMenuMgr*>()->GetAction(3)->trigger();
        QCOMPARE(spyClosed.count(), 1);
        QCOMPARE(spySelected.count(), 0);
        QVERIFY(!m_pPane->IsPreviewing());
    }

    // An on-screen mode is left at a stop and entered again at the next start; ball linkage is not kept.
    void onScreenModeAcrossStopAndStart_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("modeAfterRestart");
        QTest::newRow("window PTZ") << 10 << 1 << 0;
        QTest::newRow("zoom") << 11 << 2 << 0;
        QTest::newRow("ball linkage") << 22 << 5 << 0;
    }
    void onScreenModeAcrossStopAndStart()
    {
        QFETCH(int, action);
        QFETCH(int, mode);
        QFETCH(int, modeAfterRestart);
        StartEntrance();
        auto* pOnScreen = m_pPane->findChild<COnScreenPtzController*>();
        // Triggered three times: the first enters the mode, the second leaves it, and the third
        // enters it again, so that the stop below finds the mode active.
        m_pPane->findChild<CLiveViewMenuMgr*>()->GetAction(action)->trigger();
        QCOMPARE(pOnScreen->GetMode(), mode);
        m_pPane->findChild<CLiveViewMenuMgr*>()->GetAction(action)->trigger();
        QCOMPARE(pOnScreen->GetMode(), 0);
        m_pPane->findChild<CLiveViewMenuMgr*>()->GetAction(action)->trigger();

        m_pPane->StopPlay();
        QTRY_COMPARE(pOnScreen->GetMode(), 0);   // ball linkage is left by the stop event
        StartEntrance();
        QCOMPARE(pOnScreen->GetMode(), modeAfterRestart);
    }

    // From the library's worker to the pane: queued, whole, and not after the pane is gone.
    void aWorkerEventReachesThePane()
    {
        StartEntrance();
        QSignalSpy spy(m_pPane.get(), &CStreamPlayWindow::SignalUpdateLiveViewState);
        // Comes in through the library and not through Deliver(), so it takes the whole way from
        // the worker to the pane. That is why the next check has to wait.
        QCOMPARE(Livora::CBasePreview::InjectNotification(kEntrance, 8, 1, 10), 1);
        QTRY_COMPARE(spy.count(), 1);
        const CLiveViewEvent passed = spy.at(0).at(0).value<CLiveViewEvent>();
        QCOMPARE(passed.GetEventCode(), 8);
        QCOMPARE(passed.GetErrorModule(), 1);
        QCOMPARE(passed.GetErrorCode(), 10);
        QCOMPARE(m_pPane->findChild<CLiveViewEventTip*>()->GetTipText(), "connecting to device." + ErrorText(1, 10));
    }

    void aPaneDestroyedWithCallbacksInFlight()
    {
        StartEntrance();
        m_pPane->findChild<CLiveViewMenuMgr*>()->GetAction(11)->trigger();
        // The button stays down on purpose: in zoom mode the draw callback is registered from
        // press to release, so it is still in use when the pane is destroyed.
        QTest::mousePress(m_pPane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(m_pPane.get(), QPoint(200, 200));
        for (int i = 0; i < 20; ++i) {
            // Alternates code 9 and code 10, sound on and off, to keep events on the way to the
            // pane.
            Livora::CBasePreview::InjectNotification(kEntrance, 9 + i % 2, 0, 0);
        }
        QTest::qWait(60);   // frames with the draw callback, notifications queued to the pane
        m_pPane.reset();
        // Checked without a wait: the preview must have ended by the time the pane's destructor
        // returns, or a callback could still reach the deleted pane.
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        // Runs whatever is left in the queue; an event still bound for the deleted pane would show
        // up here.
        QCoreApplication::processEvents();
    }
};

// Builds a program of its own with a QApplication for the widgets. As the test class is defined in
// this source file, its moc output has to be included below.
QTEST_MAIN(TestStreamPlayWindowLiveView)
#include "tst_StreamPlayWindowLiveView.moc"

// The live-view controller: notifications from the library's thread, the
// stream-failure latch and its notices, preview start and stop with the
// stream type, rights and operation log, the menu items it keeps in step,
// voice-talk states, and destruction while the library still notifies.
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QThread>
#include <QtTest>

#include <MarkingTranslator.h>
#include <SimHost.h>

#include <Livora/PreviewICamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Action.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/ToolbarConfig.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveViewController.h"
#include "ui/LiveViewControllerPlugin.h"
#include "ui/LiveViewMenuMgr.h"

#include "LiveViewFixture.h"

namespace {

using Param = Livora::CPreviewObserver::Param;
using Menu = CLiveViewMenuMgr;

// The ids reappear as literals in the expected operation log, such as "200:101" or "201:102", and
// in SetParamCameras lists, so changing them here means changing those too.
const unsigned int kEntrance = 101;      // "Entrance Camera", a channel of a site controller
const unsigned int kLobby = 102;         // "Lobby Camera"
const unsigned int kUnknownCamera = 999; // no camera of the site
const int kPaneStreamType = 100;         // what every pane passes

using LiveViewTest::CPane;
using LiveViewTest::Host;

// The defaults describe a notification of camera 101 that carries no error. Tests that expect a
// failure notice pass module and code themselves, since both numbers go into the expected text.
Param Notification(int nCode, unsigned int nCameraId = kEntrance, int nErrorModule = 0, int nErrorCode = 0)
{
    Param param;
    param.nCode = nCode;
    param.nCameraID = nCameraId;
    param.nErrorModule = nErrorModule;
    param.nErrorCode = nErrorCode;
    return param;
}

// Hands the notifications to the controller on a thread of their own, as
// the library does, and waits until that thread has ended.
void NotifyFromWorker(CLiveViewController& controller, const std::vector<Param>& vecParams)
{
    // Both references captured here outlive the thread, because join() below returns only after
    // the loop has ended.
    std::thread worker([&controller, &vecParams]() {
        for (const Param& param : vecParams) {
            // A plain call, so whatever the controller does inside it runs on the worker. Only
            // what it queues reaches the GUI thread.
            controller.PreviewStateChanged(param);
        }
    });
    // After this the controller has taken every notification, but its queued events have not run
    // yet. A caller that checks their effects has to call DeliverQueued() first.
    worker.join();
}

// What arrived on a receiver of the controller's events, and on which thread.
struct CEventLog : public QObject
{
    explicit CEventLog(CLiveViewController& controller)
    {
        // Passing this as the context ties the connection to the log: it ends when the log or the
        // controller is destroyed, whichever goes first. The destruction test drops the controller
        // first, the other tests drop the log first.
        connect(&controller, &CLiveViewController::SignalUpdateLiveViewState, this,
                [this](const CLiveViewEvent& event) {
                    lstEvents << event;
                    // Once false, the flag stays false, so one event on a wrong thread is enough
                    // to fail a test. It is also true when nothing has arrived, which is why the
                    // tests check the received codes or their number as well.
                    bAllOnGuiThread = bAllOnGuiThread && QThread::currentThread() == qApp->thread();
                });
    }
    QList<int> Codes() const
    {
        QList<int> lst;
        for (const CLiveViewEvent& event : lstEvents) {
            lst << event.GetEventCode();
        }
        return lst;
    }
    QList<CLiveViewEvent> lstEvents;
    bool bAllOnGuiThread = true;
};

// Lets the queued events of the worker reach the GUI thread.
void DeliverQueued()
{
    // sendPostedEvents() runs the slot calls already waiting, and processEvents() handles what
    // those calls set off in turn. It has to be called from the GUI thread, as the receivers live
    // there.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The notices of the host's information area since the journal was cleared, in order.
QStringList Notices()
{
    // Failures and recoveries reach the information area through different calls, so the journal
    // has to be asked for each call separately and the answers merged.
    QList<StandIn::JournalEntry> lstEntries;
    for (const QString& strCall : {QStringLiteral("CInformationMgr::ShowLastErrorInfo"),
                                   QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom"),
                                   QStringLiteral("CInformationMgr::ShowInfoAtRightBottomANDAddEvent")}) {
        lstEntries << StandIn::Journal::Instance().Entries(strCall);
    }
    // The merged list is grouped by call, not by time. For codes 7, 6, 7 it would hold failure,
    // failure, recovery. Sorting by the journal's sequence number gives back failure, recovery,
    // failure, which the latch rows compare against.
    std::sort(lstEntries.begin(), lstEntries.end(),
              [](const StandIn::JournalEntry& a, const StandIn::JournalEntry& b) { return a.nSeq < b.nSeq; });
    QStringList lst;
    for (const StandIn::JournalEntry& entry : lstEntries) {
        lst << entry.mapArgs.value("text").toString();
    }
    return lst;
}

// The operation-log entries of live view as "type:camera".
QStringList LiveViewLog()
{
    // In the tests a start shows as type 200 and a stop as 201, so "200:101" followed by "201:101"
    // is one complete run of the Entrance Camera.
    QStringList lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries("CPublicClientController::WriteLiveViewLog")) {
        lst << QStringLiteral("%1:%2").arg(entry.mapArgs.value("logType").toInt()).arg(entry.mapArgs.value("cameraId").toInt());
    }
    return lst;
}

// The stream types the library was asked to start with.
QList<int> StartedStreamTypes()
{
    // These are the values after the controller has mapped them, which can differ from what was
    // passed to its StartPreview: 100 becomes 0 for a zero channel.
    QList<int> lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries("CBasePreview::StartPreview")) {
        lst << entry.mapArgs.value("streamType").toInt();
    }
    return lst;
}

// The camera ids the preview object was given (-1: none).
QList<int> SetParamCameras()
{
    // Stopping a preview passes no camera, so a start and stop of camera 101 reads as 101, -1. A
    // camera that was refused before reaching the preview object does not appear.
    QList<int> lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries("CPreviewICamera::SetParam")) {
        lst << entry.mapArgs.value("cameraId").toInt();
    }
    return lst;
}

QString FailureNotice(const QString& strCamera, int nErrorModule, int nErrorCode)
{
    // The last part comes from the host's own lookup for the same module and code, so the
    // expectation follows the host's wording instead of repeating it here.
    return strCamera + " Get stream failed, begin reconnect. " + Host()->GetErrorInfoByCode(nErrorModule, nErrorCode);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row. Many tests
// compare complete journal lists without clearing the journal first, so they depend on each row
// starting without entries of the row before.
class TestLiveViewController : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

    // Loads the default site with camera 101 changed.
    static void EditEntranceCamera(const std::function<void(sim::SiteCamera&)>& fnEdit)
    {
        // Each call starts from a new copy of the default site, so the edits of two calls do not
        // add up: after the second Load only its own changes remain. Tests make all their changes
        // in one callback, before they create the pane.
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : site.lstCameras) {
            // The site data holds signed ids while the test constants are unsigned, hence the
            // cast. If no camera matched, the site would be loaded unchanged.
            if (camera.nId == static_cast<int>(kEntrance)) {
                fnEdit(camera);
            }
        }
        sim::CSite::Instance().Load(site);
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    // Sends one notification with a different value in each field, so that a field lost or swapped
    // on its way from the worker into the event would show.
    void workerNotificationReachesGuiThreadWhole()
    {
        CPane pane;
        CEventLog log(*pane.pController);
        Param param = Notification(8, kLobby, 3, 44);
        param.strFilePath = "/records/lobby_0001.mp4";
        // The vector made for this call is gone before DeliverQueued() runs. The event therefore
        // has to carry its own copy of the values, the file path included.
        NotifyFromWorker(*pane.pController, {param});
        QCOMPARE(log.lstEvents.size(), 0);   // queued, not run on the worker
        DeliverQueued();

        QCOMPARE(log.lstEvents.size(), 1);
        QVERIFY(log.bAllOnGuiThread);
        const CLiveViewEvent& event = log.lstEvents.first();
        QCOMPARE(event.type(), QEvent::User);
        QCOMPARE(event.GetEventCode(), 8);
        QCOMPARE(event.GetCameraID(), kLobby);
        QCOMPARE(event.GetFilePath(), std::string("/records/lobby_0001.mp4"));
        QCOMPARE(event.GetErrorModule(), 3);
        QCOMPARE(event.GetErrorCode(), 44);
        // Code 8 reports a failure, and nothing has recovered before it, so the event arrives
        // without the reconnect mark.
        QVERIFY(!event.IsReconnectAfterFailure());
    }

    // Codes 7 and 8 set the latch. While it is set, a further 7 is dropped but an 8 still goes
    // out. A 6 that finds it set brings the recovery notice and clears it; 1 and 12 clear it
    // without a notice. So 7, 8, 7 delivers 7 and 8 and drops the last 7.
    void streamFailureLatch_data()
    {
        QTest::addColumn<QList<QList<int>>>("batches");   // codes from the worker; the GUI thread runs between batches
        QTest::addColumn<QList<int>>("delivered");
        QTest::addColumn<QStringList>("notices");

        // Module 1 and error 7 are the values the test puts into each notification. This 7 is an
        // error code and has nothing to do with notification code 7 in the batches.
        const QString strFailure = FailureNotice("Entrance Camera", 1, 7);
        const QString strRecovered = QStringLiteral("Entrance CameraReconnect successful.");
        QTest::newRow("7, 7: one event, one notice") << QList<QList<int>>{{7, 7}} << QList<int>{7} << QStringList{strFailure};
        QTest::newRow("7, 8, 7: a failure in between always goes out")
            << QList<QList<int>>{{7, 8, 7}} << QList<int>{7, 8} << QStringList{strFailure, strFailure};
        QTest::newRow("7, 6: the recovery is told") << QList<QList<int>>{{7, 6}} << QList<int>{7, 6}
                                                    << QStringList{strFailure, strRecovered};
        QTest::newRow("6 alone: nothing told") << QList<QList<int>>{{6}} << QList<int>{6} << QStringList();
        // All three codes arrive in one batch, with no turn of the GUI thread in between. The
        // second 7 can only get through if the latch is already cleared while the worker hands
        // over the 6.
        QTest::newRow("7, 6, 7: the recovery clears the latch")
            << QList<QList<int>>{{7, 6, 7}} << QList<int>{7, 6, 7} << QStringList{strFailure, strRecovered, strFailure};
        QTest::newRow("8, 6: a plain failure latches too")
            << QList<QList<int>>{{8, 6}} << QList<int>{8, 6} << QStringList{strFailure, strRecovered};
        // As with the recovery, the stop has to clear the latch on the worker for the second 7 to
        // be delivered. Unlike the recovery it adds no notice, so two notices stand against three
        // events.
        QTest::newRow("7, 1, 7: a stop clears the latch")
            << QList<QList<int>>{{7, 1, 7}} << QList<int>{7, 1, 7} << QStringList{strFailure, strFailure};
        // Three batches, because code 12 takes effect only when the GUI thread handles its event.
        // DeliverQueued() after the second batch makes that happen before the next 7 is judged.
        QTest::newRow("7 | 12 | 7: code 12 clears it on the GUI thread")
            << QList<QList<int>>{{7}, {12}, {7}} << QList<int>{7, 12, 7} << QStringList{strFailure, strFailure};
        // The 6 is still delivered as an event; only its notice is left out, because the latch was
        // cleared by then.
        QTest::newRow("7 | 12 | 6: nothing to tell after code 12")
            << QList<QList<int>>{{7}, {12}, {6}} << QList<int>{7, 12, 6} << QStringList{strFailure};
    }

    // Compares two separate outcomes: the delivered codes show what the controller let through
    // from the worker, and the notices show what it then told the user.
    void streamFailureLatch()
    {
        QFETCH(QList<QList<int>>, batches);
        QFETCH(QList<int>, delivered);
        QFETCH(QStringList, notices);

        CPane pane;
        CEventLog log(*pane.pController);
        // Cleared once the pane exists, so that only the notifications below can account for the
        // notices counted.
        StandIn::Journal::Instance().Clear();
        for (const QList<int>& lstBatch : batches) {
            std::vector<Param> vecParams;
            for (const int nCode : lstBatch) {
                vecParams.push_back(Notification(nCode, kEntrance, 1, 7));
            }
            NotifyFromWorker(*pane.pController, vecParams);
            DeliverQueued();
        }
        QCOMPARE(log.Codes(), delivered);
        QCOMPARE(Notices(), notices);
    }

    // Runs the notifications for id 999, which finds no camera, and separates what depends on the
    // camera's name from what has to happen regardless.
    void notificationForUnknownCameraHasNoName()
    {
        CPane pane;
        QSignalSpy spyCloseShow(pane.pController.get(), &CLiveViewController::SignalCloseShow);
        StandIn::Journal::Instance().Clear();

        NotifyFromWorker(*pane.pController, {Notification(7, kUnknownCamera, 1, 7)});
        DeliverQueued();
        QCOMPARE(spyCloseShow.count(), 1);   // the region display still closes
        QCOMPARE(Notices(), QStringList());  // no failure notice without a camera

        // The 7 above set the latch although no notice was shown for it. Without that, the 6 here
        // would stay silent, as in the row "6 alone".
        NotifyFromWorker(*pane.pController, {Notification(6, kUnknownCamera), Notification(5, kUnknownCamera),
                                             Notification(9, kUnknownCamera)});
        DeliverQueued();
        // The journal has not been cleared since the first check, which found it empty, so these
        // two are all the notices so far. The recovery text stands alone because there is no name
        // to put before it.
        QCOMPARE(Notices(), (QStringList{"Reconnect successful.", "The disk free space is not enough for recording."}));
        // Code 9 turned the item to "Close Sound" and code 10 below turns it back. Both work
        // without a camera, as they concern only the pane's own menu.
        QCOMPARE(pane.Item(Menu::ActionSound)->text(), QStringLiteral("Close Sound"));

        NotifyFromWorker(*pane.pController, {Notification(10, kUnknownCamera)});
        DeliverQueued();
        QCOMPARE(pane.Item(Menu::ActionSound)->text(), QStringLiteral("Open Sound"));
    }

    // The translator puts a mark per context before each text, so the mark tells which context a
    // text was looked up in. Moving one of these texts to another class would change its context
    // and lose its existing translations.
    void textsAreTranslatedInTheirContexts()
    {
        TestSupport::CMarkingTranslator translator({{"QObject", "[Q]"}, {"CLiveViewController", "[C]"}});
        QVERIFY(translator.Install());
        CPane pane;
        NotifyFromWorker(*pane.pController, {Notification(7, kEntrance, 1, 7), Notification(6), Notification(5)});
        DeliverQueued();
        // Scripts the library to refuse the start, which produces the second error text, the one
        // looked up in the QObject context.
        StandIn::Script::Instance().SetAnswer("CBasePreview::StartPreview", false, 1);
        QVERIFY(!pane.pController->StartPreview(kEntrance, kPaneStreamType));

        const QList<StandIn::JournalEntry> lstErrors = StandIn::Journal::Instance().Entries("CInformationMgr::ShowLastErrorInfo");
        // One entry from code 7 and one from the refused start. The recovery and the disk-space
        // text use other calls of the information area, so they are looked for in Notices()
        // instead.
        QCOMPARE(lstErrors.size(), 2);
        QCOMPARE(lstErrors[0].mapArgs.value("operation").toString(), QStringLiteral("[C]Get stream failed, begin reconnect."));
        QCOMPARE(lstErrors[1].mapArgs.value("operation").toString(), QStringLiteral("[Q]starts preview failed."));
        QVERIFY(Notices().contains("Entrance Camera[C]Reconnect successful."));
        QVERIFY(Notices().contains("[Q]The disk free space is not enough for recording."));
    }

    // Two rules apply in this order: a zero channel turns the passed type into 0, then category
    // 100 turns 0 into 12 and 1 into 10 and leaves 100 as it is. For a zero channel of category
    // 100 this gives 100, 0, 12. In the reverse order 100 would pass the category rule unchanged
    // and end as 0.
    void streamType_data()
    {
        QTest::addColumn<bool>("zeroChannel");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("passed");
        QTest::addColumn<int>("started");

        QTest::newRow("plain camera: unchanged") << false << 0 << kPaneStreamType << kPaneStreamType;
        QTest::newRow("plain camera, 0: unchanged") << false << 0 << 0 << 0;
        QTest::newRow("zero channel: 0") << true << 0 << kPaneStreamType << 0;
        QTest::newRow("zero channel of category 100: 0, then 12") << true << 100 << kPaneStreamType << 12;
        QTest::newRow("category 100, 0: 12") << false << 100 << 0 << 12;
        QTest::newRow("category 100, 1: 10") << false << 100 << 1 << 10;
        QTest::newRow("category 100, 100: unchanged") << false << 100 << kPaneStreamType << kPaneStreamType;
    }

    void streamType()
    {
        QFETCH(bool, zeroChannel);
        QFETCH(int, category);
        QFETCH(int, passed);
        QFETCH(int, started);
        // The camera is changed before the pane exists, so the controller sees the edited
        // properties from its first lookup on.
        EditEntranceCamera([&](sim::SiteCamera& camera) {
            camera.bZeroChannel = zeroChannel;
            camera.nDeviceCategory = category;
        });
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, passed));
        QCOMPARE(StartedStreamTypes(), QList<int>{started});
        const StandIn::JournalEntry start = StandIn::Journal::Instance().Last("CBasePreview::StartPreview");
        // The library has to draw into the video widget itself, so the handle it got is compared
        // with that widget's native id, both widened to the same integer type.
        QCOMPARE(start.mapArgs.value("window").toULongLong(), static_cast<qulonglong>(pane.pVideo->winId()));
        QCOMPARE(LiveViewLog(), QStringList{"200:101"});
    }

    // Either sign alone, the device type or the channel's own flag, is enough to make an eagle-eye
    // camera. The rows vary one at a time to show that neither depends on the other.
    void eagleEye_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<bool>("eagleChannel");
        QTest::addColumn<bool>("eagle");

        QTest::newRow("plain camera") << 0 << false << false;
        QTest::newRow("device type 47") << 47 << false << true;
        QTest::newRow("eagle-eye channel") << 0 << true << true;
    }

    void eagleEye()
    {
        QFETCH(int, deviceType);
        QFETCH(bool, eagleChannel);
        QFETCH(bool, eagle);
        EditEntranceCamera([&](sim::SiteCamera& camera) {
            camera.nDeviceType = deviceType;
            camera.bEagle = eagleChannel;
        });
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        QCOMPARE(StandIn::Journal::Instance().Last("CBasePreview::SetDeviceIsEagle").mapArgs.value("eagle").toBool(), eagle);
        // The menu offers the panoramic view for eagle-eye cameras only.
        pane.pController->OnMenuShow();
        QCOMPARE(pane.Item(Menu::ActionPanoramicView)->isVisible(), eagle);
    }

    void missingRight_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("nothing running") << false;
        QTest::newRow("a preview running is stopped first") << true;
    }

    // Starting a camera the user may not view ends the preview that was running and leaves the
    // pane empty; the old picture does not come back. The running preview is on camera 101, the
    // refused one on 102.
    void missingRight()
    {
        QFETCH(bool, running);
        CPane pane;
        if (running) {
            QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        }
        // Drops the entries of the first start, so that "200:101" and stream type 100 do not count
        // in the checks below.
        StandIn::Journal::Instance().Clear();
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : site.lstCameras) {
            if (camera.nId == static_cast<int>(kLobby)) {
                // Takes away right 1, the one the controller asks for before a preview, as the
                // check of the last rights call confirms.
                camera.mapRights.insert(1, false);
            }
        }
        sim::CSite::Instance().Load(site);

        QVERIFY(!pane.pController->StartPreview(kLobby, kPaneStreamType));
        QCOMPARE(StartedStreamTypes(), QList<int>());
        // The -1 comes from stopping camera 101. Camera 102 is missing from the list, so the
        // refusal comes before the preview object is given the new camera.
        QCOMPARE(SetParamCameras(), running ? QList<int>{-1} : QList<int>());
        QCOMPARE(LiveViewLog(), running ? QStringList{"201:101"} : QStringList());
        QVERIFY(!pane.pController->GetPreview()->IsPreview());
        const StandIn::JournalEntry right = StandIn::Journal::Instance().Last("CPublicClientController::CheckCameraOperRight");
        QCOMPARE(right.mapArgs.value("right").toInt(), 1);
        QCOMPARE(right.mapArgs.value("showWay").toInt(), 1);
    }

    // Covers two ways of having no camera: an id the site does not know, and a controller whose
    // last two arguments are null, where even the valid id 101 leads nowhere.
    void startWithoutCamera()
    {
        CPane pane;
        QVERIFY(!pane.pController->StartPreview(kUnknownCamera, kPaneStreamType));
        CLiveViewController noPlugin(&pane.pane, pane.pVideo, nullptr, nullptr);
        QVERIFY(!noPlugin.StartPreview(kEntrance, kPaneStreamType));
        // Zero rights checks mean the camera is looked up first and the start ends there, before
        // the host is asked and without a notice to the user.
        QCOMPARE(m_host.Calls("CPublicClientController::CheckCameraOperRight"), 0);
        QCOMPARE(StartedStreamTypes(), QList<int>());
        QCOMPARE(Notices(), QStringList());
    }

    // The library refuses although camera and right are in order. The user gets a notice with the
    // library's reason, and the pane must not count as previewing afterwards.
    void refusedStart()
    {
        CPane pane;
        // The angle brackets are there on purpose: if the text were escaped or read as markup on
        // its way to the notice, "<8>" would not arrive unchanged.
        StandIn::Script::Instance().SetAnswer("CBasePreview::StartPreview", QStringLiteral("Stream limit <8> reached."), 1);
        QVERIFY(!pane.pController->StartPreview(kEntrance, kPaneStreamType));
        const StandIn::JournalEntry notice = StandIn::Journal::Instance().Last("CInformationMgr::ShowLastErrorInfo");
        QCOMPARE(notice.mapArgs.value("name").toString(), QStringLiteral("Entrance Camera"));
        QCOMPARE(notice.mapArgs.value("operation").toString(), QStringLiteral("starts preview failed."));
        // The host's text of the library's failure, as the library gave it.
        QVERIFY2(notice.mapArgs.value("errorInfo").toString().contains("Stream limit <8> reached."),
                 qPrintable(notice.mapArgs.value("errorInfo").toString()));
        // The start entry is written only once the library has accepted the start, so a refused
        // one leaves no trace in the operation log.
        QCOMPARE(LiveViewLog(), QStringList());
        QVERIFY(!pane.pController->GetPreview()->IsPreview());
    }

    // A second start on a pane in use goes through a full stop of the first camera, so the log has
    // a stop entry for each start and its order shows which camera ran when.
    void restartStopsFirst()
    {
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        QVERIFY(pane.pController->StartPreview(kLobby, kPaneStreamType));
        QCOMPARE(LiveViewLog(), (QStringList{"200:101", "201:101", "200:102"}));
        pane.pController->StopPreview();
        pane.pController->StopPreview();   // nothing runs: nothing more
        QCOMPARE(LiveViewLog(), (QStringList{"200:101", "201:101", "200:102", "201:102"}));
        // Each stop takes the camera away from the preview object before the next one is set. The
        // second StopPreview() adds no further -1.
        QCOMPARE(SetParamCameras(), (QList<int>{101, -1, 102, -1}));
    }

    // Only the removal of the camera on show ends the preview. Another camera's id and the "no
    // camera" value must leave it running.
    void removeCamera()
    {
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        pane.pController->RemoveCamera(kLobby);
        pane.pController->RemoveCamera(CLiveViewController::kNoCamera);
        QVERIFY(pane.pController->GetPreview()->IsPreview());
        pane.pController->RemoveCamera(kEntrance);
        QVERIFY(!pane.pController->GetPreview()->IsPreview());
        // The camera pointer has to go together with the camera, otherwise the preview object
        // would go on pointing at a camera the site has dropped.
        QCOMPARE(pane.pController->GetPreview()->GetPreviewCamera(), static_cast<vantreldesk::ICamera*>(nullptr));
        QCOMPARE(LiveViewLog(), QStringList{"200:101"});   // no stop entry for a camera that went away
    }

    void menuFollowsThePreview()
    {
        // The library's own notifications (start, record, stop) drive the items.
        CPane pane;
        // The items that are disabled before a start, enabled while the preview runs and disabled
        // again after the stop. Digital zoom and Stop Preview are checked separately, as their
        // state before the start is not tested here.
        const QList<int> lstSwitched{Menu::ActionSnapshot, Menu::ActionRecord, Menu::ActionWindowPTZ,
                                     Menu::ActionPlayback, Menu::ActionSound, Menu::ActionCameraState,
                                     Menu::ActionTemperatureDisplay};
        for (const int nType : lstSwitched) {
            QVERIFY2(!pane.Item(nType)->isEnabled(), qPrintable(QString::number(nType)));
        }
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        // The start notification comes from the library's thread at its own time, so the test
        // waits for its effect. The items below are then read without waiting, which relies on one
        // notification switching them all.
        QTRY_VERIFY(pane.Item(Menu::ActionStopPreview)->isEnabled());
        for (const int nType : lstSwitched + QList<int>{Menu::ActionEZoom}) {
            QVERIFY2(pane.Item(nType)->isEnabled(), qPrintable(QString::number(nType)));
        }
        QVERIFY(!pane.Item(Menu::ActionVCAConfig)->isEnabled());

        QVERIFY(pane.pController->StartRecording());
        QTRY_COMPARE(pane.Item(Menu::ActionRecord)->text(), QStringLiteral("Stop Recording"));
        QCOMPARE(pane.pController->GetRecordType(), static_cast<int>(CLiveViewController::ManualRecord));

        // Opens digital zoom by hand so that the stop has something to reset; otherwise the last
        // check of this test would pass without proving anything.
        pane.pMenu->SetEZoomActionState(true);
        pane.pController->StopPreview();   // the library has sent its stop when this returns
        DeliverQueued();
        for (const int nType : lstSwitched + QList<int>{Menu::ActionStopPreview, Menu::ActionEZoom}) {
            QVERIFY2(!pane.Item(nType)->isEnabled(), qPrintable(QString::number(nType)));
        }
        QCOMPARE(pane.Item(Menu::ActionRecord)->text(), QStringLiteral("Start Recording"));
        QVERIFY(!pane.pMenu->GetActionOpenState(Menu::ActionEZoom));
    }

    // Each property alone blocks its own set of items, while both together block nothing more than
    // a plain camera does. The lists name only the items a row is about: the first row, for
    // instance, says nothing about the talk item.
    void menuByZeroChannelAndTranscoder_data()
    {
        QTest::addColumn<bool>("zeroChannel");
        QTest::addColumn<bool>("transcoder");
        QTest::addColumn<QList<int>>("enabled");
        QTest::addColumn<QList<int>>("disabled");
        QTest::addColumn<QString>("stateText");

        QTest::newRow("zero channel and transcoder: as started")
            << true << true
            << QList<int>{Menu::ActionWindowPTZ, Menu::ActionEZoom, Menu::ActionTrack, Menu::ActionPlayback,
                          Menu::ActionSound, Menu::ActionCameraState, Menu::ActionSyncTime}
            << QList<int>{Menu::ActionVCAConfig} << "Camera State";
        QTest::newRow("zero channel")
            << true << false << QList<int>{Menu::ActionEZoom, Menu::ActionSyncTime, Menu::ActionTalk}
            << QList<int>{Menu::ActionWindowPTZ, Menu::ActionTrack, Menu::ActionPlayback, Menu::ActionSound,
                          Menu::ActionCameraState, Menu::ActionVCAConfig}
            << "Camera State";
        // The only row where the state item changes its text: a transcoder without a zero channel.
        QTest::newRow("transcoder") << false << true << QList<int>{Menu::ActionSound, Menu::ActionCameraState}
                                    << QList<int>{Menu::ActionWindowPTZ, Menu::ActionEZoom, Menu::ActionPlayback,
                                                  Menu::ActionVCAConfig, Menu::ActionSyncTime, Menu::ActionTalk}
                                    << "Transcoder State";
        QTest::newRow("neither")
            << false << false
            << QList<int>{Menu::ActionWindowPTZ, Menu::ActionEZoom, Menu::ActionTrack, Menu::ActionPlayback,
                          Menu::ActionSound, Menu::ActionCameraState, Menu::ActionSyncTime, Menu::ActionTalk}
            << QList<int>{Menu::ActionVCAConfig} << "Camera State";
    }

    void menuByZeroChannelAndTranscoder()
    {
        QFETCH(bool, zeroChannel);
        QFETCH(bool, transcoder);
        QFETCH(QList<int>, enabled);
        QFETCH(QList<int>, disabled);
        QFETCH(QString, stateText);
        EditEntranceCamera([&](sim::SiteCamera& camera) {
            camera.bZeroChannel = zeroChannel;
            // An id of all one bits stands for a camera without transcoder; the 7 is just some
            // other id.
            camera.nTranscoderId = transcoder ? 7u : 0xFFFFFFFFu;
            // Without a talk channel the talk item would be hidden for this kind of device, as
            // talkItemsByDevice shows, and the rows that expect it enabled could not be met.
            camera.nTalkChannelCount = 1;
        });
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        // Sends the start by hand, so that one DeliverQueued() is enough to bring the menu into
        // its started state and the test need not wait for the library's own notification.
        NotifyFromWorker(*pane.pController, {Notification(0)});
        DeliverQueued();
        for (const int nType : enabled) {
            QVERIFY2(pane.Item(nType)->isEnabled(), qPrintable(QString::number(nType)));
        }
        for (const int nType : disabled) {
            QVERIFY2(!pane.Item(nType)->isEnabled(), qPrintable(QString::number(nType)));
        }
        QCOMPARE(pane.Item(Menu::ActionCameraState)->text(), stateText);
    }

    // For category 100 the talk support flag decides, and talk channels and IP talk are ignored.
    // For other devices the number of talk channels decides: with none, both items are hidden even
    // when IP talk is 1 and the flag is set, as in the last row.
    void talkItemsByDevice_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("talkSupport");
        QTest::addColumn<int>("talkChannels");
        QTest::addColumn<int>("ipTalk");
        QTest::addColumn<bool>("talkShown");
        QTest::addColumn<bool>("ipTalkShown");
        QTest::addColumn<bool>("doorShown");   // item 24, hidden for category 100

        QTest::newRow("category 100 with talk") << 100 << true << 0 << 0 << true << false << false;
        QTest::newRow("category 100 without talk") << 100 << false << 2 << 1 << false << false << false;
        QTest::newRow("device with talk channels") << 0 << false << 2 << 0 << true << false << true;
        QTest::newRow("device with talk channels and IP talk") << 0 << false << 2 << 1 << true << true << true;
        QTest::newRow("device without talk channels") << 0 << true << 0 << 1 << false << false << true;
    }

    void talkItemsByDevice()
    {
        QFETCH(int, category);
        QFETCH(bool, talkSupport);
        QFETCH(int, talkChannels);
        QFETCH(int, ipTalk);
        QFETCH(bool, talkShown);
        QFETCH(bool, ipTalkShown);
        QFETCH(bool, doorShown);
        EditEntranceCamera([&](sim::SiteCamera& camera) {
            camera.nDeviceCategory = category;
            camera.bTalkSupport = talkSupport;
            camera.nTalkChannelCount = talkChannels;
            camera.nIpTalk = ipTalk;
            // The same in each row, so that the door item can differ only because of the category.
            camera.nKind = 1;
        });
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        NotifyFromWorker(*pane.pController, {Notification(0)});
        DeliverQueued();
        QCOMPARE(pane.Item(Menu::ActionTalk)->isVisible(), talkShown);
        QCOMPARE(pane.Item(Menu::ActionIPTalk)->isVisible(), ipTalkShown);
        QCOMPARE(pane.Item(Menu::ActionUnlockDoor)->isVisible(), doorShown);
    }

    // The last argument of StartVoiceTalk picks the kind of talk: true is the plain talk behind
    // ActionTalk, false the IP talk behind ActionIPTalk. The pane follows only talks of the camera
    // it is showing.
    void voiceTalkStateOfThePreviewedCamera()
    {
        CPane pane;
        QSignalSpy spyTalk(pane.pController.get(), &CLiveViewController::SignalUpdateVoiceTalkState);
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        vantreldesk::ICamera* pEntrance = pane.plugin.GetCameraByID(kEntrance);
        vantreldesk::ICamera* pLobby = pane.plugin.GetCameraByID(kLobby);

        QVERIFY(Host()->StartVoiceTalk(pLobby, nullptr, std::string(), true));   // another camera: ignored
        QCOMPARE(spyTalk.count(), 0);
        QVERIFY(Host()->StartVoiceTalk(pEntrance, nullptr, std::string(), false));
        QCOMPARE(spyTalk.count(), 1);
        QCOMPARE(pane.Item(Menu::ActionIPTalk)->text(), QStringLiteral("Stop IP Talking"));
        QCOMPARE(pane.Item(Menu::ActionTalk)->text(), QStringLiteral("Start Talking"));
        // Moves from IP talk to plain talk on the same camera. The two items have to change
        // together, so that no more than one of them offers to stop.
        QVERIFY(Host()->StartVoiceTalk(pEntrance, nullptr, std::string(), true));
        QCOMPARE(pane.Item(Menu::ActionTalk)->text(), QStringLiteral("Stop Talking"));
        QCOMPARE(pane.Item(Menu::ActionIPTalk)->text(), QStringLiteral("Start IP Talking"));

        // Stopping the preview ends the talk.
        pane.pController->StopPreview();
        QVERIFY(!Host()->IsCameraVoiceTalk(pEntrance, true));
        QCOMPARE(spyTalk.last().at(0).toBool(), false);
        // The talk with the Lobby Camera does not belong to this pane, so stopping the pane's
        // preview must leave it alone. The test ends it itself on the next line.
        QVERIFY(Host()->IsCameraVoiceTalk(pLobby, true));
        Host()->StopVoiceTalk(pLobby, std::string(), nullptr);

        // So does the library's stop notification of the camera.
        QVERIFY(Host()->StartVoiceTalk(pEntrance, nullptr, std::string(), false));
        // No preview runs at this point, so it is the notification for camera 101 that has to end
        // the talk.
        NotifyFromWorker(*pane.pController, {Notification(1)});
        DeliverQueued();
        QVERIFY(!Host()->IsCameraVoiceTalk(pEntrance, false));
    }

    // Recording and sound both need a running preview. Before the start they report failure, and
    // stopping the preview has to put the sound back to closed.
    void recordingAndSoundState()
    {
        CPane pane;
        QCOMPARE(pane.pController->GetRecordType(), static_cast<int>(CLiveViewController::StopRecord));
        QVERIFY(!pane.pController->StartRecording());
        QVERIFY(!pane.pController->OpenSound());
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));

        QVERIFY(pane.pController->StartRecording());
        QVERIFY(pane.pController->StartRecording());   // recording already: true, nothing more
        // The second StartRecording() returned true without reaching the library again, so an
        // ongoing recording is not started over.
        QCOMPARE(m_host.Calls("CBasePreview::StartRecord"), 1);
        QVERIFY(pane.pController->IsRecording());
        pane.pController->StopRecording();
        QVERIFY(!pane.pController->IsRecording());
        QCOMPARE(pane.pController->GetRecordType(), static_cast<int>(CLiveViewController::StopRecord));

        QVERIFY(pane.pController->OpenSound());
        QVERIFY(pane.pController->GetPreview()->IsOpenSound());
        pane.pController->StopPreview();   // closes the sound
        QVERIFY(!pane.pController->GetPreview()->IsOpenSound());
    }

    void recordingNeedsTheRight()
    {
        // Right 4 covers recording only. The preview below still starts, as it asks for right 1.
        EditEntranceCamera([](sim::SiteCamera& camera) { camera.mapRights.insert(4, false); });
        CPane pane;
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        QVERIFY(!pane.pController->StartRecording());
        QCOMPARE(m_host.Calls("CBasePreview::StartRecord"), 0);
    }

    void drawingForwarders()
    {
        CPane pane;
        // A lambda without captures converts to the plain function pointer a draw callback needs;
        // anything it has to know would come through the user pointer.
        auto draw = [](long, HDC, void*) {};
        QVERIFY(!pane.pController->RegisterDrawFun(draw, &pane));   // no preview: not handed on
        QCOMPARE(m_host.Calls("CBasePreview::RegisterDrawFun"), 0);
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        QVERIFY(pane.pController->RegisterDrawFun(draw, &pane));
        // Null has to be handed on like any other callback, as it replaces the earlier one
        // together with its user pointer. That makes the two library calls counted below.
        QVERIFY(pane.pController->RegisterDrawFun(nullptr, nullptr));
        QCOMPARE(m_host.Calls("CBasePreview::RegisterDrawFun"), 2);

        QVERIFY(pane.pController->SetDisplayRegion(0.25f, 0.25f, 0.75f, 0.75f));
        const StandIn::JournalEntry region = StandIn::Journal::Instance().Last("CBasePreview::SetDisplayRegion");
        QCOMPARE(region.mapArgs.value("left").toFloat(), 0.25f);
        QCOMPARE(region.mapArgs.value("bottom").toFloat(), 0.75f);

        Avcore::Sharp box;
        box.nType = Avcore::Sharp::kBox;
        box.vecPoints = {POINT{10, 20}, POINT{110, 80}};
        pane.pController->OnDrawDigitalZoom(QVector<Avcore::Sharp>{box});
        // An empty list is passed on as well, with no shapes in it. If the controller skipped it,
        // the library would keep the box drawn before.
        pane.pController->OnDrawDigitalZoom(QVector<Avcore::Sharp>());
        const QList<StandIn::JournalEntry> lstRegions = StandIn::Journal::Instance().Entries("CBasePreview::SetRegion");
        QCOMPARE(lstRegions.size(), 2);
        QCOMPARE(lstRegions[0].mapArgs.value("sharps").toList().size(), 1);
        QCOMPARE(lstRegions[0].mapArgs.value("flag").toInt(), 0);
        QCOMPARE(lstRegions[1].mapArgs.value("sharps").toList().size(), 0);
    }

    void toolbarConfigOfTheHost()
    {
        // The getter returns whatever the host holds at the moment, so it gives null until a
        // configuration has been set.
        QCOMPARE(CLiveViewController::GetToolbarConfig(), static_cast<IToolbarConfig*>(nullptr));
        CToolbarConfig config;
        Host()->SetToolbarConfig(&config);
        QCOMPARE(CLiveViewController::GetToolbarConfig(), static_cast<IToolbarConfig*>(&config));

        // Created after the configuration is in place and destroyed before it, since locals go in
        // reverse order.
        CPane pane;
        QSignalSpy spy(pane.pController.get(), &CLiveViewController::SignalCustomPlayWindowToolBarChanged);
        ToolbarStruct struToolbar;
        struToolbar.arrShow[0] = true;
        config.SetToolbarStruct(struToolbar);
        // Done ahead of the last checks, because a failed QCOMPARE leaves the function at once and
        // would skip it. The host would then hold a pointer to a local object that is gone.
        Host()->SetToolbarConfig(nullptr);
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.first().at(0).value<ToolbarStruct>() == struToolbar);
    }

    // A pane may have no menu manager. Everything that normally updates a menu item must still run
    // through, so the test feeds the controller each code from 0 to 21, opens the menu, changes
    // the talk state and stops.
    void worksWithoutMenuManager()
    {
        CPane pane(false);
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        std::vector<Param> vecParams;
        for (int nCode = 0; nCode <= 21; ++nCode) {
            vecParams.push_back(Notification(nCode, kEntrance, 1, 7));
        }
        NotifyFromWorker(*pane.pController, vecParams);
        DeliverQueued();
        pane.pController->OnMenuShow();
        QVERIFY(Host()->StartVoiceTalk(pane.plugin.GetCameraByID(kEntrance), nullptr, std::string(), true));
        pane.pController->StopPreview();
        // One start and one stop entry, although code 1 was among the notifications: the library's
        // stop notification does not write a stop entry of its own.
        QCOMPARE(LiveViewLog(), (QStringList{"200:101", "201:101"}));
        QVERIFY(Notices().contains(FailureNotice("Entrance Camera", 1, 7)));
    }

    void outageOfTheSiteIsToldOnceThenTheRecovery()
    {
        // The library reports the outage again every second; the pane hears
        // of it once, then of the recovery.
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : site.lstCameras) {
            if (camera.nId == static_cast<int>(kEntrance)) {
                sim::SiteOutage outage;
                outage.nOffsetMs = 0;
                // With a report at once and another each second, an outage of 1300 ms gives
                // reports at about 0 and 1000 ms. That is the least number of failures the check
                // below asks for.
                outage.nDurationMs = 1300;
                outage.nErrorModule = 1;
                outage.nErrorCode = 10;
                camera.lstOutages = {outage};
            }
        }
        sim::CSite::Instance().Load(site);
        CPane pane;
        CEventLog log(*pane.pController);
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        QTRY_VERIFY_WITH_TIMEOUT(log.Codes().contains(6), 10000);

        int nFailures = 0;
        // The journal holds each notification as the library sent it, while the event log holds
        // what the controller passed on. Comparing the two shows that the repeats really came and
        // were dropped by the latch.
        for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries("PreviewStateChanged")) {
            QVERIFY(!entry.bGuiThread);
            nFailures += entry.mapArgs.value("code").toInt() == 7 ? 1 : 0;
        }
        QVERIFY2(nFailures >= 2, qPrintable(QString::number(nFailures)));
        QCOMPARE(log.Codes().count(7), 1);
        QVERIFY(log.bAllOnGuiThread);
        QCOMPARE(Notices(), (QStringList{FailureNotice("Entrance Camera", 1, 10), "Entrance CameraReconnect successful."}));
    }

    void destructionWhileTheLibraryNotifies()
    {
        // Rounds of start, notifications on the library's worker and
        // destruction: the controller goes while notifications are on their
        // way; the sanitizers see any use of it afterwards.
        for (int nRound = 0; nRound < 20; ++nRound) {
            // Held by pointer so that the test can choose the moment of destruction, while the
            // event log and the injecting thread are still there.
            auto pPane = std::make_unique<CPane>();
            CEventLog log(*pPane->pController);
            QVERIFY(pPane->pController->StartPreview(kEntrance, kPaneStreamType));
            std::atomic<bool> bStop{false};
            std::thread injector([&bStop]() {
                while (!bStop) {
                    // Pairs of failure and recovery: each 6 clears the latch, so the next 7 goes
                    // out again and the queue to the GUI thread keeps filling. The call goes by
                    // camera id, so the thread holds nothing that belongs to the pane.
                    Livora::CBasePreview::InjectNotification(kEntrance, 7, 1, 7);
                    Livora::CBasePreview::InjectNotification(kEntrance, 6, 0, 0);
                }
            });
            // Waits 0, 1 or 2 ms by turns, so that destruction meets the notifications at
            // different points: hardly begun, under way, or with some events already handled.
            QTest::qWait(nRound % 3);
            // Happens while the injector is still running. Setting bStop first would let the
            // notifications run dry and take the point out of the test.
            pPane.reset();
            bStop = true;
            // The thread reads bStop by reference, so it has to end before the round does and the
            // flag goes out of scope.
            injector.join();
            // Lets events still queued at the time of destruction run now, when a leftover one
            // meant for the controller would show up.
            DeliverQueued();
            QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        }
    }
};

// Creates the application object on the thread that runs the tests, which makes it the GUI thread
// CEventLog compares with. The moc file is included after it because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestLiveViewController)
#include "tst_LiveViewController.moc"

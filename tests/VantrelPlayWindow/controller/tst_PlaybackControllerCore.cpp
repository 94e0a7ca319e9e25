// The playback controller's core: binding a camera's files to the window and
// its refusals, the reset, the display window and delegate bindings, the rule
// outlines, and the controller's lifetime (observer and reverse list).
#include <memory>
#include <vector>

#include <QtTest>

#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>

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
    COneFile() : tmBegin(time(nullptr) - 3600), file(tmBegin, tmBegin + 600, "cam101_a", 1 << 20, 0, false) {}
    std::vector<Replix::CPlaybackFile*> Files() { return {&file}; }
    time_t tmBegin;
    Replix::CDVRContinuousFile file;
};

} // namespace

class TestPlaybackControllerCore : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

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
        QCOMPARE(spyParam.count(), 0);
        QCOMPARE(m_host.Calls("CPlaybackCamera::SetParams"), 0);
        QVERIFY(!controller.GetBindOption());
    }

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
        const StandIn::JournalEntry bind = StandIn::Journal::Instance().Last("CPlaybackCamera::SetParams");
        QCOMPARE(bind.mapArgs.value("window").toULongLong(), static_cast<qulonglong>(window.window.winId()));
        QCOMPARE(bind.mapArgs.value("files").toInt(), 1);
        // Unbound first, then the binding and the ready state.
        QCOMPARE(signalLog.Names(), (QStringList{"SignalInitPlayState", "SignalPlayStateChanged", "SignalParamChanged",
                                                 "SignalReadyPlayState", "SignalPlayStateChanged",
                                                 "SignalParamChanged"}));
        QCOMPARE(HostCalls(), QStringList());
    }

    void refusedBindingLeavesTheControllerUnbound()
    {
        COneFile recording;
        CPlaybackWindow window;
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        CSignalLog signalLog(*window.pController);
        StandIn::Journal::Instance().Clear();

        QVERIFY(!window.pController->SetParams(Camera(kLobby), {}, false));   // the library refuses no files
        QVERIFY(!window.pController->GetCamera());
        QCOMPARE(window.pController->GetCameraStruct().nCameraID, -1);
        QCOMPARE(signalLog.Names(),
                 (QStringList{"SignalInitPlayState", "SignalPlayStateChanged", "SignalParamChanged"}));
        // The host's error text, with neither a name nor a failure text.
        const StandIn::JournalEntry error = StandIn::Journal::Instance().Last("CInformationMgr::ShowLastErrorInfo");
        QCOMPARE(error.mapArgs.value("name").toString(), QString());
        QCOMPARE(error.mapArgs.value("operation").toString(), QString());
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
        window.pController->SetAbilityStruct(struAbility);
        QVERIFY(window.pController->SetParams(Camera(kEntrance), recording.Files(), false));
        QSignalSpy spyClear(window.pController.get(), &Controller::SignalAboutToClear);
        QSignalSpy spyParam(window.pController.get(), &Controller::SignalParamChanged);
        StandIn::Journal::Instance().Clear();

        window.pController->ResetPlayback();
        QCOMPARE(spyClear.count(), 1);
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
        NotifyFromWorker(controller, {Notification(6)});
        DeliverQueued();
        QCOMPARE(m_host.Calls("CInformationMgr::ShowInfoAtRightBottomANDAddEvent"), 0);

        // The same (null) menu again changes nothing.
        QSignalSpy spyInit(&controller, &Controller::SignalInitPlayState);
        controller.SetPlaybackMenu(nullptr);
        QCOMPARE(spyInit.count(), 0);
        QVERIFY(!controller.GetPlaybackMenu());
    }

    void notPlayingRefusesSilently()
    {
        CPlaybackWindow window;
        StandIn::Journal::Instance().Clear();
        QVERIFY(!window.pController->SetDisplayRegion(0.1f, 0.1f, 0.5f, 0.5f));
        QWidget mirror;
        QVERIFY(!window.pController->AddMirrorWindow(1, &mirror));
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

        const QMap<int, QPolygon> mapRules{{0, QPolygon(QVector<QPoint>{QPoint(1, 2), QPoint(3, 4)})}, {2, QPolygon(QVector<QPoint>{QPoint(5, 6)})}};
        controller.OnRealRects(mapRules);
        controller.OnRealRects(QMap<int, QPolygon>());
        controller.GetRealRects(mapOut);
        QCOMPARE(mapOut, mapRules);

        // The data object's signal reaches the controller.
        mapOut.clear();
        const QMap<int, QPolygon> mapOther{{1, QPolygon(QVector<QPoint>{QPoint(7, 8)})}};
        emit controller.GetThermometricData()->SignalRealPlaybackRect(mapOther);
        DeliverQueued();
        controller.GetRealRects(mapOut);
        QCOMPARE(mapOut, mapOther);
    }

    void destructionUnregistersAndLeavesTheReverseList()
    {
        std::unique_ptr<Controller> pController(new Controller(nullptr));
        Replix::CPlaybackObserver::Param reverse = Notification(1);
        reverse.byCameraList = 1;
        NotifyFromWorker(*pController, {reverse});
        DeliverQueued();
        QVERIFY(CPlaybackAbilityManager::Instance()->IsReversePlayback(pController->GetReversePlaybackKey()));
        StandIn::Journal::Instance().Clear();

        pController.reset();
        QVERIFY(!CPlaybackAbilityManager::Instance()->HasReversePlayback());
        const StandIn::JournalEntry unregister = StandIn::Journal::Instance().Last("CBasePlayback::SyncUnregisterObserver");
        QVERIFY(unregister.vResult.toBool());   // it was registered
        // The reset ran first and unbound the playback.
        QVERIFY(StandIn::Journal::Instance().Last("CPlaybackCamera::DisableParams").nSeq < unregister.nSeq);
    }
};

QTEST_MAIN(TestPlaybackControllerCore)
#include "tst_PlaybackControllerCore.moc"

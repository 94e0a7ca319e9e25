// The pane's instant playback as far as it goes without a playback display
// window: which cameras it keeps, what stopping a pane that kept one does,
// and what the pane shows for the display window's signals.
#include <QtTest>

#include <SimHost.h>
#include <StandIn/Script.h>

#include "PaneFixture.h"

using namespace PaneTest;

namespace {

const unsigned int kEntrance = 101;
const unsigned int kLobby = 102;  // zero channel
const unsigned int kServer = 103; // behind a transcoder

const QString kRightCall = QStringLiteral("CPublicClientController::CheckCameraOperRight");
const QString kLogCall = QStringLiteral("CPublicClientController::WriteLiveViewLog");

QList<int> LogTypes()
{
    QList<int> lstTypes;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kLogCall)) {
        lstTypes << entry.mapArgs.value("logType").toInt();
    }
    return lstTypes;
}

} // namespace

class TestStreamPlayWindowPlayback : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    CSiteCameraPlugin m_plugin;
    std::unique_ptr<CStreamPlayWindow> m_pPane;

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId == static_cast<int>(kLobby)) camera.bZeroChannel = true;
                if (camera.nId == static_cast<int>(kServer)) camera.nTranscoderId = 7;
            }
        });
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        m_pPane = MakePane(&m_plugin, QSize(402, 302), {3, 10, 11, 13, 22});
        QVERIFY(QTest::qWaitForWindowExposed(m_pPane.get()));
    }
    void cleanup()
    {
        m_pPane.reset();
        m_host.Cleanup();
    }

    // A pane that kept a camera for instant playback and shows no live view
    // starts the camera's live view when it is stopped (after the host's
    // right 1) and stops it again: logs 200 then 201. A refused camera is not
    // kept, so stopping starts nothing.
    void stopPlayAfterInstantPlayback_data()
    {
        QTest::addColumn<int>("iCamera");
        QTest::addColumn<bool>("bGranted");
        QTest::addColumn<bool>("bKept");
        QTest::newRow("kept camera") << int(kEntrance) << true << true;
        QTest::newRow("right refused") << int(kEntrance) << false << true;
        QTest::newRow("zero channel") << int(kLobby) << true << false;
        QTest::newRow("behind a transcoder") << int(kServer) << true << false;
        QTest::newRow("no camera") << 0 << true << false;
    }
    void stopPlayAfterInstantPlayback()
    {
        QFETCH(int, iCamera);
        QFETCH(bool, bGranted);
        QFETCH(bool, bKept);
        vantreldesk::ICamera* pCamera = iCamera ? Host()->CameraObject(iCamera) : nullptr;
        QVERIFY(!iCamera || pCamera);
        if (!bGranted) {
            StandIn::Script::Instance().SetAnswer(kRightCall, false);
        }
        m_pPane->StartInstantPlayback(pCamera, 30);
        QVERIFY(!m_pPane->IsPreviewing());
        QVERIFY(!m_pPane->IsInstantPlaybacking());
        StandIn::Journal::Instance().Clear();

        m_pPane->StopPlay();

        const QList<StandIn::JournalEntry> lstRights = StandIn::Journal::Instance().Entries(kRightCall);
        if (!bKept) {
            QVERIFY(lstRights.isEmpty());
            QVERIFY(LogTypes().isEmpty());
            return;
        }
        QVERIFY(!lstRights.isEmpty());
        const StandIn::JournalEntry first = lstRights.first();
        QCOMPARE(first.mapArgs.value("right").toInt(), 1);
        QCOMPARE(first.mapArgs.value("cameraId").toUInt(), kEntrance);
        QCOMPARE(first.mapArgs.value("cameraName").toString(), QStringLiteral("Entrance Camera"));
        QCOMPARE(first.mapArgs.value("showWay").toInt(), 1);
        QCOMPARE(LogTypes(), bGranted ? QList<int>({200, 201}) : QList<int>());
        QVERIFY(!m_pPane->IsPreviewing());

        // The camera is no longer kept: a second stop starts nothing.
        StandIn::Journal::Instance().Clear();
        m_pPane->StopPlay();
        QVERIFY(LogTypes().isEmpty());
        QVERIFY(StandIn::Journal::Instance().Entries(kRightCall).isEmpty());
    }

    // Action 13 during live view on a pane without a playback plugin ends
    // the span at the device's clock: command 118 on channel -1 of the
    // camera's device, a 24-byte record. A failed read keeps the local time
    // (nothing else to see without the window).
    void playbackActionReadsTheDeviceClock_data()
    {
        QTest::addColumn<bool>("bFails");
        QTest::newRow("clock read") << false;
        QTest::newRow("read fails") << true;
    }
    void playbackActionReadsTheDeviceClock()
    {
        QFETCH(bool, bFails);
        QVERIFY(StartAndWait(m_pPane.get(), kEntrance));
        if (bFails) {
            StandIn::Script::Instance().SetAnswer(QStringLiteral("WKL_GetDVRConfig"), false);
        }
        StandIn::Journal::Instance().Clear();
        m_pPane->OnLiveViewActionTriggered(CLiveViewMenuMgr::ActionPlayback, 60, 0);
        const QList<StandIn::JournalEntry> lstReads = StandIn::Journal::Instance().Entries("WKL_GetDVRConfig");
        QCOMPARE(lstReads.size(), 1);
        QCOMPARE(lstReads.first().mapArgs.value("command").toInt(), 118);
        QCOMPARE(lstReads.first().mapArgs.value("channel").toInt(), -1);
        QCOMPARE(lstReads.first().mapArgs.value("bufferSize").toInt(), 24);
        QCOMPARE(lstReads.first().mapArgs.value("loginId").toInt(), Host()->CameraObject(kEntrance)->GetLoginID());
        QCOMPARE(lstReads.first().mapArgs.value("error").toInt() != 0, bFails);
        QVERIFY(m_pPane->IsPreviewing());
        QVERIFY(!m_pPane->IsPlaybackShown());
    }

    // Without a display window nothing plays: the start reports false and
    // the time slider keeps its range.
    void runWithoutDisplayWindowStartsNothing()
    {
        QVERIFY(!m_pPane->RunInstantPlayback());
        m_pPane->StartInstantPlaybackAt(Host()->CameraObject(kEntrance), 30, QDateTime::currentDateTime());
        QVERIFY(!m_pPane->RunInstantPlaybackAt());
        QVERIFY(!m_pPane->IsPlaybackShown());
        QCOMPARE(TimeSliderBar(m_pPane.get())->GetTimeSliderMode(), 0);
    }

    // The display window's start shows the playback state and leaves the
    // voice state; a failure returns to live view.
    void startedAndFailedSwitchTheStates()
    {
        QSignalSpy spyType(m_pPane.get(), &CStreamPlayWindow::SignalPlayTypeChanged);
        QSignalSpy spySound(m_pPane.get(), &CStreamPlayWindow::SignalUpdatePlaybackSoundState);
        m_pPane->OnPlaybackSoundOpened(true);
        QVERIFY(StateShown(m_pPane.get(), "m_pLabVoiceState"));
        QCOMPARE(spySound.count(), 1);

        m_pPane->OnPlaybackStarted();
        QVERIFY(StateShown(m_pPane.get(), "m_pLabPlaybackState"));
        QVERIFY(!StateShown(m_pPane.get(), "m_pLabVoiceState"));
        QCOMPARE(spyType.count(), 1);
        QCOMPARE(spyType.last().at(0).toBool(), true);
        QCOMPARE(m_pPane->cursor().shape(), Qt::ArrowCursor);

        m_pPane->OnPlaybackSoundValueChanged(50);
        QCOMPARE(spySound.count(), 2);
        m_pPane->OnPlaybackSoundOpened(false);
        QVERIFY(!StateShown(m_pPane.get(), "m_pLabVoiceState"));

        m_pPane->OnPlaybackFailed();
        QVERIFY(!StateShown(m_pPane.get(), "m_pLabPlaybackState"));
        QCOMPARE(spyType.count(), 2);
        QCOMPARE(spyType.last().at(0).toBool(), false);
        QVERIFY(LiveWindow(m_pPane.get())->isVisible());
        // Failing twice is harmless.
        m_pPane->OnPlaybackFailed();
        QCOMPARE(spyType.count(), 3);
        QVERIFY(!StateShown(m_pPane.get(), "m_pLabPlaybackState"));
    }
};

QTEST_MAIN(TestStreamPlayWindowPlayback)
#include "tst_StreamPlayWindowPlayback.moc"

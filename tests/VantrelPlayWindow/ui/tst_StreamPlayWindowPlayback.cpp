// The pane's instant playback on the playback stand-in: the span it
// searches and the second it plays from, the switch between the live window
// and the playback window, the tool bar's playback set, the playback menu
// (its pop-up, Preview back to live view), the layout after a converted
// play's new picture size, which cameras it keeps and what stopping a pane
// that kept one does.
#include <QApplication>
#include <QToolButton>
#include <QtTest>

#include <SimHost.h>
#include <StandIn/Script.h>

#include "PaneFixture.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/StreamPlayToolBar.h"

using namespace PaneTest;

namespace {

const unsigned int kEntrance = 101;
const unsigned int kLobby = 102;  // zero channel
const unsigned int kServer = 103; // behind a transcoder

const QString kRightCall = QStringLiteral("CPublicClientController::CheckCameraOperRight");
const QString kLogCall = QStringLiteral("CPublicClientController::WriteLiveViewLog");

const unsigned int kDock = 104;

// The arguments of the last call of that name.
QVariantMap LastArgs(const char* szCall)
{
    return StandIn::Journal::Instance().Last(QString::fromLatin1(szCall)).mapArgs;
}

// The searched span and the second the playback started from.
struct PlayedSpan
{
    qint64 nFrom = 0;
    qint64 nTo = 0;
    qint64 nStart = 0;
};
PlayedSpan Played()
{
    PlayedSpan span;
    const QVariantMap mapSearch = LastArgs("CSearchFileCamera::SearchRecordFiles");
    span.nFrom = mapSearch.value("from").toLongLong();
    span.nTo = mapSearch.value("to").toLongLong();
    span.nStart = LastArgs("CBasePlayback::StartSequencePlayback").value("start").toLongLong();
    return span;
}

// The buttons of one side of the pane's tool bar by the ids they stand for.
QString ToolBarGroup(CStreamPlayWindow* pPane, VantrelGUIToolkit::CPlayWndToolBar::Side enumSide)
{
    QStringList lst;
    for (QWidget* pWidget : TimeSliderBar(pPane)->GetToolBar()->GetWidgets(enumSide)) {
        lst << pWidget->objectName().remove("LiveViewToolButton").replace("PlaybackToolButton", "p");
    }
    return lst.join(' ');
}

// Runs the pane's context menu for a click at (10, 10) and closes whatever
// pops up; returns it (null when nothing did).
QWidget* RunContextMenu(CStreamPlayWindow* pPane)
{
    QPointer<QWidget> pShown;
    QTimer::singleShot(50, [&pShown]() {
        if (QWidget* pPopup = QApplication::activePopupWidget()) {
            pShown = pPopup;
            pPopup->close();
        }
    });
    pPane->OnShowMenu(QPoint(10, 10));
    QTest::qWait(100);
    return pShown;
}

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
                if (camera.nId == static_cast<int>(kDock)) camera.playback.playbackLimit = 2;   // no reverse play
                if (camera.nId == static_cast<int>(kEntrance)) {
                    camera.nWidth = 1280;
                    camera.nHeight = 720;
                    camera.playback.convert = true;
                }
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
    // camera's device, a 24-byte record. A failed read keeps the local time.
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

        // The last day up to that clock (the simulated devices keep the
        // computer's), played from 60 seconds before its end.
        const QVariantMap mapSearch = LastArgs("CSearchFileCamera::SearchRecordFiles");
        const qint64 nTo = mapSearch.value("to").toLongLong();
        QVERIFY(qAbs(nTo - QDateTime::currentSecsSinceEpoch()) <= 2);
        QCOMPARE(mapSearch.value("from").toLongLong(), nTo - 86400);
        QCOMPARE(mapSearch.value("cameraId").toUInt(), kEntrance);
        QVERIFY(WaitForPlaybackShown(m_pPane.get()));
        QCOMPARE(LastArgs("CBasePlayback::StartSequencePlayback").value("start").toLongLong(), nTo - 60);
    }

    // A pane built without the live-view action 13 has no playback window:
    // instant playback searches nothing and the pane stays live.
    void withoutActionThirteenNoPlaybackWindow()
    {
        std::unique_ptr<CStreamPlayWindow> pPane = MakePane(&m_plugin);
        QVERIFY(!PlaybackWindow(pPane.get()));
        QVERIFY(!TimeSliderBar(pPane.get())->GetToolBar());
        StandIn::Journal::Instance().Clear();
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QVERIFY(!pPane->RunInstantPlayback());
        pPane->StartInstantPlaybackAt(Host()->CameraObject(kEntrance), 30, QDateTime::currentDateTime());
        QVERIFY(!pPane->IsInstantPlaybacking());
        QVERIFY(!pPane->IsPlaybackShown());
        QCOMPARE(Calls("CSearchFileCamera::SearchRecordFiles"), 0);
        QCOMPARE(TimeSliderBar(pPane.get())->GetTimeSliderMode(), 0);
        QVERIFY(RunContextMenu(pPane.get()) == nullptr);
        // The pane's own pane (action 13) has one, hidden until playback starts.
        QVERIFY(PlaybackWindow(m_pPane.get()));
        QVERIFY(PlaybackWindow(m_pPane.get())->isHidden());
    }

    // The client's span (S, E, P) with the relay R: the pane searches from
    // the earlier of S and P - R to E and plays from P - R. A card swipe at
    // T gives S = T - 15, E = T + 15, P = S: with R = 30 the pane plays from
    // T - 45 to T + 15.
    void spanOfThePlaybackPlugin_data()
    {
        QTest::addColumn<int>("iStart");   // S, E, P relative to T
        QTest::addColumn<int>("iEnd");
        QTest::addColumn<int>("iPlay");
        QTest::addColumn<int>("iRelay");
        QTest::addColumn<int>("iFrom");    // expected, relative to T
        QTest::addColumn<int>("iTo");
        QTest::addColumn<int>("iPlayFrom");
        QTest::newRow("card swipe") << -15 << 15 << -15 << 30 << -45 << 15 << -45;
        QTest::newRow("play later than the relay") << -100 << 15 << 0 << 30 << -100 << 15 << -30;
        QTest::newRow("no relay") << -15 << 15 << 0 << 0 << -15 << 15 << 0;
    }
    void spanOfThePlaybackPlugin()
    {
        QFETCH(int, iStart);
        QFETCH(int, iEnd);
        QFETCH(int, iPlay);
        QFETCH(int, iRelay);
        QFETCH(int, iFrom);
        QFETCH(int, iTo);
        QFETCH(int, iPlayFrom);
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe + iStart, tmSwipe + iEnd, tmSwipe + iPlay);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        QVERIFY(QTest::qWaitForWindowExposed(pPane.get()));
        QSignalSpy spyType(pPane.get(), &CStreamPlayWindow::SignalPlayTypeChanged);
        StandIn::Journal::Instance().Clear();

        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), iRelay);
        QVERIFY(WaitForPlaybackShown(pPane.get()));
        const PlayedSpan played = Played();
        QCOMPARE(played.nFrom, qint64(tmSwipe + iFrom));
        QCOMPARE(played.nTo, qint64(tmSwipe + iTo));
        QCOMPARE(played.nStart, qint64(tmSwipe + iPlayFrom));
        QCOMPARE(LastArgs("CSearchFileCamera::SearchRecordFiles").value("cameraId").toUInt(), kEntrance);

        // The playback window is the display now, the slider shows the span's day.
        QVERIFY(pPane->IsInstantPlaybacking());
        QVERIFY(PlaybackWindow(pPane.get())->isVisible());
        QVERIFY(!LiveWindow(pPane.get())->isVisible());
        QCOMPARE(PlaybackWindow(pPane.get())->geometry(), QRect(1, 1, 400, 300));
        QVERIFY(StateShown(pPane.get(), "m_pLabPlaybackState"));
        QCOMPARE(Child<QLabel>(pPane.get(), "m_pLabPlaybackSpeed")->text(), QStringLiteral("1x"));
        QCOMPARE(spyType.count(), 1);
        QCOMPARE(spyType.first().at(0).toBool(), true);
        QVERIFY(QTest::qWaitFor([&] { return TimeSliderBar(pPane.get())->GetTimeSliderMode() == 1; }, 5000));
        VantrelGUIToolkit::CMultiTimeSlider* pSlider = TimeSliderBar(pPane.get())->GetTimeSlider();
        QCOMPARE(pSlider->GetBeginDate(), QDateTime::fromTime_t(uint(tmSwipe + iFrom)).date());
        QCOMPARE(pSlider->GetEndDate(), QDateTime::fromTime_t(uint(tmSwipe + iTo)).date());
        QVERIFY(!pSlider->GetTimes(0).isEmpty());
        QVERIFY(QTest::qWaitFor([&] { return pSlider->GetPlayTime(0) >= uint(tmSwipe + iPlayFrom); }, 5000));

        // A slider click plays from the clicked second.
        pPane->findChild<VantrelPlayWindow::CStreamPlayStateBarSupportTimeSlider*>()->OnTimeSliderClicked(tmSwipe);
        QCOMPARE(LastArgs("CBasePlayback::SetPlaybackTime").value("time").toLongLong(), qint64(tmSwipe));

        // Stopping the pane ends the playback and shows the live window.
        pPane->StopPlay();
        QVERIFY(!pPane->IsInstantPlaybacking());
        QVERIFY(!pPane->IsPlaybackShown());
        QVERIFY(PlaybackWindow(pPane.get())->isHidden());
        QVERIFY(!StateShown(pPane.get(), "m_pLabPlaybackState"));
        QCOMPARE(TimeSliderBar(pPane.get())->GetTimeSliderMode(), 0);
    }

    // A stop while the search runs ends it: no playback comes up later over
    // the live window.
    void stopWhileSearching()
    {
        CSpanPlugin span(QDateTime::currentSecsSinceEpoch() - 7215, QDateTime::currentSecsSinceEpoch() - 7185,
                         QDateTime::currentSecsSinceEpoch() - 7215);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::SearchDelay"), 300, 1);
        StandIn::Journal::Instance().Clear();
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QCOMPARE(Calls("CSearchFileCamera::SearchRecordFiles"), 1);
        pPane->StopPlay();
        QTest::qWait(800);
        QCOMPARE(Calls("CBasePlayback::StartSequencePlayback"), 0);
        QVERIFY(!pPane->IsPlaybackShown());
        QVERIFY(!pPane->IsInstantPlaybacking());
    }

    // A search that cannot start fails twice (the window's own failure and
    // the controller's relayed one); the pane returns to live view once: the
    // kept camera's live view starts once.
    void searchThatCannotStartReturnsToLiveOnce()
    {
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchFileCamera::SearchRecordFiles"), false, 1);
        QSignalSpy spyFailed(PlaybackWindow(pPane.get()),
                             &VantrelPlayWindow::CInstantPlaybackDisplayWnd::SignalStartPlaybackFailed);
        StandIn::Journal::Instance().Clear();
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QTest::qWait(200);
        QCOMPARE(spyFailed.count(), 2);
        QCOMPARE(LogTypes(), QList<int>({200}));
        QVERIFY(pPane->IsPreviewing());
        QVERIFY(!pPane->IsPlaybackShown());
        QCOMPARE(TimeSliderBar(pPane.get())->GetTimeSliderMode(), 0);
    }

    // The tool bar's playback set once the files are found: the reverse
    // buttons only for a camera that plays in reverse; live set again after.
    void toolBarPlaybackSet_data()
    {
        QTest::addColumn<int>("iCamera");
        QTest::addColumn<QString>("strFixed");
        QTest::newRow("playback") << int(kDock) << "p2 p3 p4 p6 p5 p8";
        QTest::newRow("playback and reverse") << int(kEntrance) << "p1 p2 p3 p4 p6 p5 p8 p7";
    }
    void toolBarPlaybackSet()
    {
        QFETCH(int, iCamera);
        QFETCH(QString, strFixed);
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span, AllPlaybackIds());
        pPane->StartInstantPlayback(Host()->CameraObject(iCamera), 30);
        QVERIFY(QTest::qWaitFor([&] { return TimeSliderBar(pPane.get())->GetTimeSliderMode() == 1; }, 8000));
        using Side = VantrelGUIToolkit::CPlayWndToolBar::Side;
        QCOMPARE(ToolBarGroup(pPane.get(), Side::SideLeft), strFixed);
        QCOMPARE(ToolBarGroup(pPane.get(), Side::SideRight), QStringLiteral("p17 p22 p28"));
        pPane->StopPlay();
        QCOMPARE(TimeSliderBar(pPane.get())->GetToolBar()->GetToolBarMode(), 0);
        QCOMPARE(ToolBarGroup(pPane.get(), Side::SideRight), QStringLiteral("4 13"));
    }

    // Preview (28) returns to live view and stops the playback, whichever
    // way it plays; a menu without the item leaves the playback as it is.
    void previewBackToLive_data()
    {
        QTest::addColumn<bool>("bReverse");
        QTest::addColumn<bool>("bItem");
        QTest::newRow("forward") << false << true;
        QTest::newRow("reverse") << true << true;
        QTest::newRow("menu without Preview") << false << false;
    }
    void previewBackToLive()
    {
        QFETCH(bool, bReverse);
        QFETCH(bool, bItem);
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        QList<int> lstIds = AllPlaybackIds();
        if (!bItem) {
            lstIds.removeAll(28);
        }
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span, lstIds);
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QVERIFY(WaitForPlaybackShown(pPane.get()));
        VantrelPlayWindow::CInstantPlaybackController* pController = PlaybackController(pPane.get());
        QVERIFY(pController);
        if (bReverse) {
            QVERIFY(pController->StartReversePlayback(tmSwipe + 10, false));
            QVERIFY(QTest::qWaitFor([&] { return pController->IsReversePlaybacking(); }, 5000));
            QVERIFY(!pPane->IsInstantPlaybacking());   // it plays, though not forward
        }
        QSignalSpy spyType(pPane.get(), &CStreamPlayWindow::SignalPlayTypeChanged);

        VantrelPlayWindow::PlaybackMenuParam param;
        param.uMenuId = 28;
        auto* pMenu = pPane->findChild<VantrelPlayWindow::CPlaybackMenuManager*>();
        emit pMenu->SignalPlaybackMenuTriggered(param);

        if (!bItem) {
            QVERIFY(pPane->IsPlaybackShown());
            QVERIFY(pController->IsPlaybacking());
            QCOMPARE(spyType.count(), 0);
            return;
        }
        QVERIFY(!pPane->IsPlaybackShown());
        QVERIFY(!pController->IsPlaybacking());
        QVERIFY(LiveWindow(pPane.get())->isVisible());
        QVERIFY(PlaybackWindow(pPane.get())->isHidden());
        QCOMPARE(spyType.count(), 1);
        QCOMPARE(spyType.first().at(0).toBool(), false);
    }

    // A right click while playback is shown pops up the playback menu; in
    // live view without a preview nothing pops up.
    void contextMenuWhilePlayingBack()
    {
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        QVERIFY(QTest::qWaitForWindowExposed(pPane.get()));
        QVERIFY(RunContextMenu(pPane.get()) == nullptr);
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QVERIFY(WaitForPlaybackShown(pPane.get()));
        QWidget* pShown = RunContextMenu(pPane.get());
        QVERIFY(pShown);
        QCOMPARE(pShown, static_cast<QWidget*>(pPane->findChild<VantrelPlayWindow::CPlaybackMenuManager*>()));
    }

    // A pane destroyed while it plays with digital zoom open: the window
    // goes first, so no draw and no playback signal reaches a pane half gone.
    void destroyedWhilePlayingZoomed()
    {
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        QVERIFY(QTest::qWaitForWindowExposed(pPane.get()));
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QVERIFY(WaitForPlaybackShown(pPane.get()));
        VantrelPlayWindow::PlaybackMenuParam param;
        param.uMenuId = 9;
        emit pPane->findChild<VantrelPlayWindow::CPlaybackMenuManager*>()->SignalPlaybackMenuTriggered(param);
        QVERIFY(PlaybackWindow(pPane.get())->IsDrawDelegateOpen(1));
        QTest::qWait(200);   // frames drawn through the zoom
        StandIn::Journal::Instance().Clear();
        pPane.reset();
        QVERIFY(Calls("CBasePlayback::StopPlayback") >= 1);
        QTest::qWait(100);
    }

    // The state bar follows the playback's speed while playback is shown;
    // in live view the label stays as it is.
    void speedLabelFollowsThePlayback()
    {
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        QLabel* pSpeed = Child<QLabel>(pPane.get(), "m_pLabPlaybackSpeed");
        pPane->OnPlaybackSpeedChanged(2);
        QVERIFY(pSpeed->isHidden());
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QVERIFY(WaitForPlaybackShown(pPane.get()));
        QVERIFY(PlaybackController(pPane.get())->Fast());
        QTRY_COMPARE(pSpeed->text(), QStringLiteral("2x"));
        QVERIFY(!pSpeed->isHidden());
        QVERIFY(PlaybackController(pPane.get())->Slow());
        QTRY_COMPARE(pSpeed->text(), QStringLiteral("1x"));
    }

    // What the pane tells of its playback: the sound (and the voice state),
    // the clip; removing the played camera while playback is shown stops it.
    void queriesFollowThePlaybackWindow()
    {
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QVERIFY(WaitForPlaybackShown(pPane.get()));
        VantrelPlayWindow::CInstantPlaybackController* pController = PlaybackController(pPane.get());
        QVERIFY(!pPane->IsPlaybackSoundOpen());
        QVERIFY(!pPane->IsCurrentSoundOpen());
        QSignalSpy spySound(pPane.get(), &CStreamPlayWindow::SignalUpdatePlaybackSoundState);
        QVERIFY(pController->OpenSound());
        QTRY_VERIFY(StateShown(pPane.get(), "m_pLabVoiceState"));
        QVERIFY(spySound.count() >= 1);
        QVERIFY(pPane->IsPlaybackSoundOpen());
        QVERIFY(pPane->IsCurrentSoundOpen());
        QVERIFY(!pPane->IsPreviewSoundOpen());

        QVERIFY(!pPane->IsPlaybackManualRecord());
        QVERIFY(pController->StartClips());
        QVERIFY(pPane->IsPlaybackManualRecord());
        pController->StopClips();
        QVERIFY(!pPane->IsPlaybackManualRecord());

        pPane->RemoveCamera(kEntrance);
        QVERIFY(!pPane->IsInstantPlaybacking());
        QVERIFY(!pController->IsPlaybacking());
    }

    // The client's own item goes to both menus.
    void additionalActionInThePlaybackMenu()
    {
        QAction action(QStringLiteral("Close All"), nullptr);
        m_pPane->SetAdditionalAction(&action);
        auto* pMenu = m_pPane->findChild<VantrelPlayWindow::CPlaybackMenuManager*>();
        QVERIFY(pMenu->actions().contains(&action));
        QAction other(QStringLiteral("Other"), nullptr);
        m_pPane->SetAdditionalAction(&other);
        QVERIFY(!pMenu->actions().contains(&action));
        QVERIFY(pMenu->actions().contains(&other));
        m_pPane->SetAdditionalAction(nullptr);   // the client's items go before the pane
        QVERIFY(!pMenu->actions().contains(&other));
    }

    // With the picture's own ratio, a converted play's new picture size
    // (the library's code 26) lays the playback window out again.
    void convertedPictureSizeLaysOutThePlaybackWindow()
    {
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        CSpanPlugin span(tmSwipe - 15, tmSwipe + 15, tmSwipe - 15);
        std::unique_ptr<CStreamPlayWindow> pPane = MakePlaybackPane(&m_plugin, &span);
        QVERIFY(QTest::qWaitForWindowExposed(pPane.get()));
        pPane->SetDisplayRatioMode(3);
        pPane->StartInstantPlayback(Host()->CameraObject(kEntrance), 30);
        QVERIFY(WaitForPlaybackShown(pPane.get()));
        VantrelPlayWindow::CInstantPlaybackDisplayWnd* pWindow = PlaybackWindow(pPane.get());
        QSignalSpy spyScale(pWindow, &VantrelPlayWindow::CInstantPlaybackDisplayWnd::SignalScaleTypeChanged);
        // Laid out before the picture was known: the whole area. The
        // camera's own 1280 x 720 would give 400 x 225.
        QCOMPARE(pWindow->geometry(), QRect(1, 1, 400, 300));
        QVERIFY(PlaybackController(pPane.get())->StartConvertPlayback(1, 0, 0, tmSwipe));   // CIF, 352 x 288
        QVERIFY(QTest::qWaitFor([&] { return spyScale.count() > 0; }, 5000));
        QTRY_COMPARE_WITH_TIMEOUT(pWindow->geometry(), QRect(18, 1, 366, 300), 5000);
        int iWidth = 0;
        int iHeight = 0;
        QVERIFY(pWindow->GetPictureSize(iWidth, iHeight));
        QCOMPARE(QSize(iWidth, iHeight), QSize(352, 288));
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

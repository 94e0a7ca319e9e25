// The instant playback display window: its own controller playing a
// camera's recent recordings, a start whose search cannot start, the
// controller's state relayed as the window's signals, the sound events, the
// forwarders' neutral values without a controller, the menu's items hidden
// when the controller is back at its start, and a window destroyed while it
// plays with zoom and thermometry on.
#include <memory>

#include <QSignalSpy>
#include <QtTest>

#include <SimHost.h>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/AbstractDrawDelegate.h"
#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/InstantPlaybackDisplayWnd.h"
#include "ui/PlaybackMenuManager.h"

using namespace VantrelPlayWindow;
using W = CInstantPlaybackDisplayWnd;

namespace {

// Camera ids that Camera() resolves through the client controller; every start in this suite uses
// one of these two.
const int kEntrance = 101;
const int kThermalCamera = 105;

// The lookup runs anew on each call, so no pointer is kept from one test to the next, across the
// host's Init and Cleanup.
vantreldesk::ICamera* Camera(int nId)
{
    return CObjectSingleton<CPublicClientController>::Instance()->CameraObject(nId);
}

// Counts the library calls journalled under this name. The journal also holds calls made while a
// window starts, so a test clears it just before the step it measures.
int Calls(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QString::fromLatin1(szCall));
}

// The window's signals in order, "SignalSoundChanged(true)" for those with
// an argument.
class CWindowLog : public QObject
{
public:
    // Must be created before the action under test, since it records what is emitted after the
    // connections are made. Passing this as the context ends each connection when the log or the
    // window is destroyed, whichever goes first.
    explicit CWindowLog(W& window)
    {
        connect(&window, &W::SignalStartPlaybackFailed, this, [this]() { Hit("SignalStartPlaybackFailed"); });
        connect(&window, &W::SignalPlaybackStopped, this, [this]() { Hit("SignalPlaybackStopped"); });
        connect(&window, &W::SignalPlaybackStarted, this, [this]() { Hit("SignalPlaybackStarted"); });
        connect(&window, &W::SignalPlaySpeedChanged, this, [this](int i) { Hit("SignalPlaySpeedChanged", i); });
        connect(&window, &W::SignalSoundChanged, this, [this](bool b) { Hit("SignalSoundChanged", b); });
        connect(&window, &W::SignalSoundValueChanged, this, [this](uint u) { Hit("SignalSoundValueChanged", u); });
        connect(&window, &W::SignalSoundEnable, this, [this](bool b) { Hit("SignalSoundEnable", b); });
        connect(&window, &W::SignalRecordChanged, this, [this](bool b) { Hit("SignalRecordChanged", b); });
        // The lambdas that take no argument log the bare name, so relayed picture size changes
        // appear as "SignalScaleTypeChanged" without brackets.
        connect(&window, &W::SignalScaleTypeChanged, this, [this]() { Hit("SignalScaleTypeChanged"); });
    }
    QStringList lstNames;

private:
    void Hit(const char* szName) { lstNames << QString::fromLatin1(szName); }
    // Goes through QVariant so that one template serves int, uint and bool: a speed of 2 is logged
    // as "SignalPlaySpeedChanged(2)", and a bool gives "true" or "false" rather than 1 or 0.
    template <typename T>
    void Hit(const char* szName, T value)
    {
        lstNames << QStringLiteral("%1(%2)").arg(QString::fromLatin1(szName), QVariant::fromValue(value).toString());
    }
};

// A span of recordings two hours back, as a swipe's instant playback asks.
struct Span
{
    Span()
    {
        // The span is 30 seconds long and lies wholly in the past: with a current time of 100000
        // the swipe is at 92800, the begin at 92785 and the end at 92815.
        const time_t tmSwipe = QDateTime::currentSecsSinceEpoch() - 7200;
        tmBegin = tmSwipe - 15;
        tmEnd = tmSwipe + 15;
    }
    time_t tmBegin = 0;
    time_t tmEnd = 0;
};

} // namespace

class TestInstantPlaybackDisplayWnd : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase()
    {
        // Set before the host starts, so that local times worked out from then on are UTC whatever
        // zone the machine is in.
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup()
    {
        // Scripted answers are global. Without this, the search failure set up by
        // startWhoseSearchCannotStart would still apply in the tests that follow and their
        // playback would not start.
        StandIn::Script::Instance().Clear();
        m_host.Cleanup();
    }

    void playsTheCamerasRecordings();
    void startWhoseSearchCannotStart();
    void relaysTheControllersState_data();
    void relaysTheControllersState();
    void soundEvents_data();
    void soundEvents();
    void forwardersWithoutAController();
    void hidesTheMenuItemsAtTheStart();
    void destroyedWhilePlayingWithZoomAndThermometry();
};

void TestInstantPlaybackDisplayWnd::playsTheCamerasRecordings()
{
    W window(nullptr, nullptr);
    window.resize(352, 288);
    window.show();
    // The cast gives null for any other controller class, so the check below also proves that the
    // window made this kind of controller by itself.
    auto* pController = qobject_cast<CInstantPlaybackController*>(window.GetController());
    QVERIFY(pController);
    // As a child of the window, the controller is deleted by Qt together with it; no test deletes
    // it except to try the window without one.
    QCOMPARE(pController->parent(), &window);
    QCOMPARE(pController->GetDisplayWindow(), &window);

    CWindowLog log(window);
    const Span span;
    QVERIFY(window.StartInstantPlayback(Camera(kEntrance), span.tmBegin, span.tmEnd, span.tmBegin));
    // The start only returns that it was accepted; the started signal comes later through the
    // event loop. The test looks for the name in the list rather than comparing the whole list, as
    // other signals may be logged in between.
    QTRY_VERIFY_WITH_TIMEOUT(log.lstNames.contains("SignalPlaybackStarted"), 8000);
    QVERIFY(!log.lstNames.contains("SignalStartPlaybackFailed"));
    QVERIFY(window.IsInstantPlaybacking());
    QVERIFY(window.IsSupportReversePlay());
    // Zero is also what a window without a controller answers, so this line means something only
    // together with the playing state checked above.
    QCOMPARE(window.GetPlaybackSpeed(), 0);

    // The zoom's rubber band reaches the library's drawing over the picture.
    StandIn::Journal::Instance().Clear();
    // The delegate is found although this test never opens it, so it exists, already wired to the
    // drawing, before digital zoom is switched on.
    CAbstractDrawDelegate* pZoom = window.FindDrawDelegate(DrawDelegateDigitalZoom);
    QVERIFY(pZoom);
    // Emitting the delegate's signal by hand stands in for a mouse drag. The count is read
    // straight afterwards without a wait, so the call has to reach the library synchronously, and
    // exactly once.
    emit pZoom->SignalDrawDigitalZoom(QVector<Avcore::Sharp>(1));
    QCOMPARE(Calls("CBasePlayback::SetRegion"), 1);

    window.StopInstantPlayback();
    // The stopped signal may come after StopInstantPlayback returns, so the playing state is
    // checked only once the signal has been seen.
    QTRY_VERIFY(log.lstNames.contains("SignalPlaybackStopped"));
    QVERIFY(!window.IsInstantPlaybacking());
}

void TestInstantPlaybackDisplayWnd::startWhoseSearchCannotStart()
{
    // The library's search call now answers false, so the start fails before there is any file to
    // play.
    StandIn::Script::Instance().SetAnswer("CSearchFileCamera::SearchRecordFiles", false);
    W window(nullptr, nullptr);
    auto* pController = qobject_cast<CInstantPlaybackController*>(window.GetController());
    QSignalSpy spyWindow(&window, &W::SignalStartPlaybackFailed);
    // Two spies on the controller count the failures it reports itself. The expected total is
    // built from them, so the test does not fix how many times the controller reports.
    QSignalSpy spySearch(pController, &CInstantPlaybackController::SignalSearchCameraFileFailed);
    QSignalSpy spyStart(pController, &CInstantPlaybackController::SignalSignalStartPlaybackFailed);

    const Span span;
    QVERIFY(!window.StartInstantPlayback(Camera(kEntrance), span.tmBegin, span.tmEnd, span.tmBegin));
    // The controller's report may arrive after the start has returned false. The extra 100 ms lets
    // further reports come in, so that all three counts are read when they have settled.
    QTRY_VERIFY(spySearch.count() >= 1);
    QTest::qWait(100);
    // The window's own one besides each relayed one of the controller.
    QCOMPARE(spyWindow.count(), 1 + spySearch.count() + spyStart.count());
}

void TestInstantPlaybackDisplayWnd::relaysTheControllersState_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("relayed");

    QTest::newRow("speed") << "SignalPlaySpeedChanged" << "SignalPlaySpeedChanged(2)";
    QTest::newRow("start failed") << "SignalSignalStartPlaybackFailed" << "SignalStartPlaybackFailed";
    // Two different controller signals end in the same window signal, so a listener on the window
    // cannot tell a failed search from a failed start.
    QTest::newRow("search failed") << "SignalSearchCameraFileFailed" << "SignalStartPlaybackFailed";
    QTest::newRow("stopped") << "SignalPlaybackStopped" << "SignalPlaybackStopped";
    QTest::newRow("started") << "SignalPlaybackStarted" << "SignalPlaybackStarted";
    QTest::newRow("record") << "SignalRecordChanged" << "SignalRecordChanged(true)";
    QTest::newRow("picture size") << "SignalPictureSizeChanged" << "SignalScaleTypeChanged";
}

// Emits the controller's signals directly, with no camera or playback involved, so each row tests
// just the connection between controller and window.
void TestInstantPlaybackDisplayWnd::relaysTheControllersState()
{
    QFETCH(QString, signal);
    QFETCH(QString, relayed);

    W window(nullptr, nullptr);
    auto* pController = qobject_cast<CInstantPlaybackController*>(window.GetController());
    CWindowLog log(window);
    if (signal == "SignalPlaySpeedChanged") {
        emit pController->SignalPlaySpeedChanged(2);
    } else if (signal == "SignalSignalStartPlaybackFailed") {
        emit pController->SignalSignalStartPlaybackFailed();
    } else if (signal == "SignalSearchCameraFileFailed") {
        emit pController->SignalSearchCameraFileFailed();
    } else if (signal == "SignalPlaybackStopped") {
        emit pController->SignalPlaybackStopped();
    } else if (signal == "SignalPlaybackStarted") {
        emit pController->SignalPlaybackStarted();
    } else if (signal == "SignalRecordChanged") {
        emit pController->SignalRecordChanged(true);
    } else if (signal == "SignalPictureSizeChanged") {
        emit pController->SignalPictureSizeChanged();
    }
    // Comparing the whole list proves that the signal is relayed once and that no other window
    // signal goes with it. A row whose name matches no branch above emits nothing and fails here
    // on the empty list.
    QCOMPARE(log.lstNames, QStringList{relayed});
}

void TestInstantPlaybackDisplayWnd::soundEvents_data()
{
    // The "enable" column matters for kind 23 alone, where it becomes the signal's argument. Kinds
    // 20 and 21 carry their state in the kind itself, and kind 22 makes the window ask its
    // controller for the volume.
    QTest::addColumn<bool>("controller");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("opened") << true << 20 << false << QStringList{"SignalSoundChanged(true)"};
    QTest::newRow("closed") << true << 21 << false << QStringList{"SignalSoundChanged(false)"};
    // The library's volume before any change is 50.
    QTest::newRow("volume") << true << 22 << false << QStringList{"SignalSoundValueChanged(50)"};
    QTest::newRow("volume without controller") << false << 22 << false << QStringList{"SignalSoundValueChanged(0)"};
    QTest::newRow("enabled") << true << 23 << true << QStringList{"SignalSoundEnable(true)"};
    QTest::newRow("disabled") << true << 23 << false << QStringList{"SignalSoundEnable(false)"};
    // A kind that has nothing to do with sound must leave the log empty.
    QTest::newRow("other kind") << true << 5 << false << QStringList{};
}

void TestInstantPlaybackDisplayWnd::soundEvents()
{
    QFETCH(bool, controller);
    QFETCH(int, kind);
    QFETCH(bool, enable);
    QFETCH(QStringList, expected);

    W window(nullptr, nullptr);
    if (!controller) {
        // The controller is deleted behind the window's back. The window has to answer null from
        // then on, because each of its forwarders would otherwise use a dangling pointer.
        delete window.GetController();
        QCOMPARE(window.GetController(), nullptr);
    }
    // Created after the deletion, so that the log holds only what the event itself causes.
    CWindowLog log(window);
    // A kind given as an int is stored as it is, without the mapping used for the library's
    // records, so the numbers in the table are the ones the window sees.
    CPlaybackRemoteEvent event(kind);
    event.SetEnable(enable);
    // Called directly rather than posted, so the log is complete when the call returns.
    window.OnPlaybackEvent(event);
    QCOMPARE(log.lstNames, expected);
}

void TestInstantPlaybackDisplayWnd::forwardersWithoutAController()
{
    W window(nullptr, nullptr);
    delete window.GetController();
    CWindowLog log(window);
    StandIn::Journal::Instance().Clear();

    const Span span;
    QVERIFY(!window.StartInstantPlayback(Camera(kEntrance), span.tmBegin, span.tmEnd, span.tmBegin));
    // The failure signal is sent during the call itself: a caller that listens only to the signal
    // learns of the failure too, not just one that reads the result.
    QCOMPARE(log.lstNames, QStringList{"SignalStartPlaybackFailed"});
    window.StopInstantPlayback();
    QVERIFY(!window.IsInstantPlaybacking());
    QVERIFY(!window.IsSupportReversePlay());
    QVERIFY(!window.SetPlaybackTime(span.tmBegin));
    int iWidth = 7;
    int iHeight = 7;
    // The check covers the false result; callers should not count on the two sizes after it.
    QVERIFY(!window.GetPictureSize(iWidth, iHeight));
    QCOMPARE(window.GetPlaybackSpeed(), 0);
    QVERIFY(!window.IsClips());
    QVERIFY(!window.IsOpenSound());
    QVERIFY(!window.OpenSound());
    window.CloseSound();
    QCOMPARE(window.GetVolume(), static_cast<unsigned short>(0));
    QVERIFY(!window.SetVolume(50));
    QVERIFY(!window.Snapshot());
    // Still the single failure from the start: none of the calls after it, not even
    // StopInstantPlayback, emitted another signal.
    QCOMPARE(log.lstNames.size(), 1);
    // The start was turned down before any search reached the library.
    QCOMPARE(Calls("CSearchFileCamera::SearchRecordFiles"), 0);
}

void TestInstantPlaybackDisplayWnd::hidesTheMenuItemsAtTheStart()
{
    // Without a menu: nothing.
    {
        W window(nullptr, nullptr);
        window.OnHideAllAction();
    }
    // Declared before the window that keeps a pointer to it, so it is destroyed after that window.
    VantrelPlayWindow::CPlaybackMenuManager menu(nullptr);
    menu.CreateMenu({1, 2, 3, 9});
    W window(&menu, nullptr);
    auto* pController = qobject_cast<CInstantPlaybackController*>(window.GetController());
    QCOMPARE(pController->GetPlaybackMenu(), &menu);
    QCOMPARE(window.GetMenu(), &menu);
    // Everything is made visible first, so that the hidden state found below can only come from
    // the controller's signal.
    menu.SetAllActionsVisible(true);
    emit pController->SignalInitPlayState();
    // These are the ids the menu was created with. The failing id is printed, since the loop would
    // otherwise not show which item stayed visible.
    for (const uint uId : {1u, 2u, 3u, 9u}) {
        QVERIFY2(!menu.IsActionVisible(uId), qPrintable(QString::number(uId)));
    }
}

void TestInstantPlaybackDisplayWnd::destroyedWhilePlayingWithZoomAndThermometry()
{
    // Held by a pointer so that the test can destroy the window at a chosen moment, in the middle
    // of playback, and go on looking at the journal.
    auto pWindow = std::make_unique<W>(nullptr, nullptr);
    pWindow->resize(352, 288);
    pWindow->show();
    auto* pController = qobject_cast<CInstantPlaybackController*>(pWindow->GetController());
    CWindowLog log(*pWindow);
    const Span span;
    QVERIFY(pWindow->StartInstantPlayback(Camera(kThermalCamera), span.tmBegin, span.tmEnd, span.tmBegin));
    QTRY_VERIFY_WITH_TIMEOUT(log.lstNames.contains("SignalPlaybackStarted"), 8000);
    // Zoom and the temperature display are switched on only once playback has started, so that
    // both are active on running frames at the moment of destruction.
    QVERIFY(pWindow->OpenDrawDelegate(DrawDelegateDigitalZoom));
    pController->SetTemperatureDisplay(true);
    // A drag under way, so that every frame draws the rubber band.
    QTest::mousePress(pWindow.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseMove(pWindow.get(), QPoint(300, 250));
    QTest::qWait(200);   // frames drawn meanwhile

    // From here on the journal holds only the calls made by the destruction and by whatever still
    // runs afterwards.
    StandIn::Journal::Instance().Clear();
    pWindow.reset();
    QTest::qWait(200);   // nothing may come after

    // Reduces the journal to the order of three events. The "callback" argument tells a
    // registration of the draw function (true) from its removal (false).
    QStringList lstCalls;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        if (entry.strCall == QLatin1String("CBasePlayback::RegisterDrawFun")) {
            lstCalls << (entry.mapArgs.value("callback").toBool() ? "draw on" : "draw off");
        } else if (entry.strCall == QLatin1String("CBasePlayback::StopPlayback")) {
            lstCalls << "stop";
        }
    }
    // Destruction must begin by stopping playback or by removing the draw function. Both
    // "stop,draw off" and "draw off,stop" pass; an empty list fails, as neither was done.
    QVERIFY2(lstCalls.startsWith("stop") || lstCalls.startsWith("draw off"), qPrintable(lstCalls.join(',')));
    // The removal is required even if playback was stopped, because a callback left registered
    // could draw for a window that is gone. Registering it again during destruction, even for a
    // moment, fails as well.
    QVERIFY2(lstCalls.contains("draw off") && !lstCalls.contains("draw on"), qPrintable(lstCalls.join(',')));
}

QTEST_MAIN(TestInstantPlaybackDisplayWnd)
#include "tst_InstantPlaybackDisplayWnd.moc"

// The playback controller's operations on a real playback of the simulated
// archive (frames granted one by one): the control family in each playback
// state, the speed steps, exact seeks, reverse play and single frames, one
// reverse playback in the client, the sound kept across a change of
// direction, converted play, snapshots (custom name accepted and
// cancelled), clips, and the eagle-eye rotation kept by the camera.
#include <cmath>
#include <memory>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <MarkingTranslator.h>
#include <ModalAnswer.h>
#include <SimHost.h>

#include <Livora/EagleEyeParam.h>
#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/ValidateLineEdit.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <sim/Site.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/LiveSink.h>
#include <sim/video/Mp4Probe.h>

#include "controller/playback/PlaybackAbilityManager.h"
#include "controller/playback/PlaybackThermometricData.h"
#include "ui/CustomCaptureDialog.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;
using C = CBaseCameraPlaybackController;

namespace {

// The recordings the tests bind: two files of a minute with a minute's gap.
const time_t kFirstBegin = 1767225600;   // 2026-01-01 00:00:00 UTC
// Whole Unix seconds in UTC. The first file covers +0 to +60, the gap +60 to +120 and the second
// file +120 to +180, so an offset such as +70 lies in no file.
const time_t kFirstEnd = kFirstBegin + 60;
const time_t kSecondBegin = kFirstBegin + 120;
const time_t kSecondEnd = kFirstBegin + 180;
const int kFps = 25;

const char* const kContext = "VantrelPlayWindow::CBaseCameraPlaybackController";

// Counts the journal entries under this call name. The tests clear the journal just before the
// step they look at, so a count of 0 afterwards means that step did not reach the library.
int SimHostCalls(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QLatin1String(szCall));
}

// Hands the frames to the window (a second's worth at a time, so that a slow
// build keeps within each wait) and what the library said to the controller.
bool Tick(int nFrames = 1)
{
    // One frame is 1/25 s of play at normal speed, so Tick(kFps) is one second. Play, seeks and
    // single steps show their effect only after a tick, which is why the tests read state after
    // one.
    return TickAndDeliver(nFrames, kFps);
}

// The camera and play second the window shows now (its code strip).
QPair<int, qint64> Shown(const QWidget& window)
{
    // The controller's own time is not used here: the values come out of the picture itself, so a
    // check against them covers what was really drawn. An unreadable strip gives (-1, -1), which
    // matches no camera and makes the comparison fail.
    quint16 nCamera = 0;
    quint32 nUtc = 0;
    const QImage frame = sim::video::CLiveSink::ForWindow(window.winId())->LatestFrame();
    if (!sim::video::CFrameRenderer::DecodeStrip(frame, &nCamera, &nUtc)) {
        return qMakePair(-1, qint64(-1));
    }
    return qMakePair(static_cast<int>(nCamera), static_cast<qint64>(nUtc));
}

typedef QVector<QPair<time_t, time_t>> Spans;

const Spans& TwoFiles()
{
    // Built at the first call and kept until the program ends, so the reference stays valid as the
    // default argument of CPlayer.
    static const Spans s_spans{{kFirstBegin, kFirstEnd}, {kSecondBegin, kSecondEnd}};
    return s_spans;
}

// A window with its controller bound to record files of the camera (by
// default the two files with a gap).
struct CPlayer : CPlaybackWindow
{
    explicit CPlayer(unsigned int nCamera = kEntrance, const Spans& spans = TwoFiles())
    {
        // Asking for winId makes Qt create the native window, so the handle exists before the
        // controller is bound. Shown() finds the picture by this same handle.
        window.winId();
        for (const auto& span : spans) {
            // vecFiles owns the files and SetParams gets plain pointers to them, so they have to
            // live as long as the controller plays.
            vecFiles.emplace_back(new Replix::CDVRContinuousFile(span.first, span.second, "file", 0, 0, false));
        }
        std::vector<Replix::CPlaybackFile*> vecBind;
        for (const auto& pFile : vecFiles) {
            vecBind.push_back(pFile.get());
        }
        // The result is kept for the test to check, since a failing QVERIFY here would leave only
        // the constructor and the test would go on.
        bBound = pController->SetParams(Camera(nCamera), vecBind, false);
        DeliverQueued();
    }
    ~CPlayer()
    {
        // Play ends here while the files still exist: vecFiles is destroyed right after this body,
        // ahead of the window and controller in the base. The delivery then lets queued messages
        // reach a controller that is still alive.
        pController->StopPlayback();
        DeliverQueued();
    }

    // Forward play from tmStart up to its first frame.
    bool Play(time_t tmStart)
    {
        // An accepted start is not yet a running one; the state changes with the first frame. Both
        // the answer and the state after the tick must be right, otherwise a refused start during
        // other play could pass for a success.
        const bool bOk = pController->StartSequencePlayback(tmStart);
        Tick();
        return bOk && pController->IsPlaybacking();
    }
    bool PlayReverse(time_t tmStart)
    {
        // Works like Play(), with the second flag off. It fails while another window holds the
        // client's one reverse playback.
        const bool bOk = pController->StartReversePlayback(tmStart, false);
        Tick();
        return bOk && pController->IsReversePlaybacking();
    }

    std::vector<std::unique_ptr<Replix::CPlaybackFile>> vecFiles;
    bool bBound = false;
};

// The playback states the control family is tried in.
enum PlayState
{
    // The values index arrResults and arrStates in controlFamily_data, which loops from NotPlaying
    // to SingleFrame. A new state needs its column in both arrays at the same position.
    NotPlaying,
    Playing,
    Paused,
    SingleFrame,
};

} // namespace

// QtTest needs this to carry PlayState in a data column. It has to stand at global scope, outside
// the unnamed namespace, and before the first addColumn or QFETCH of the type.
Q_DECLARE_METATYPE(PlayState)

class TestPlaybackOperations : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    // The captures of all tests go below this folder, which Qt removes with the object. Expected
    // paths are built from it.
    QTemporaryDir m_captures;

private slots:
    void initTestCase()
    {
        // Set before the host starts, so that conversions to local time give the UTC times of the
        // constants on any machine.
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
        QVERIFY(m_captures.isValid());
        const QString strCaptures = m_captures.path();
        m_host.EditSite([strCaptures](sim::SiteData& site) {
            site.strCaptureFolder = strCaptures;
            for (sim::SiteCamera& camera : site.lstCameras) {
                // Later checks rest on these values: the thermometry test expects a 352 x 288
                // picture, and the frame counts turn into seconds through 25 frames a second, 0.04
                // s a frame.
                camera.nWidth = 352;
                camera.nHeight = 288;
                camera.nFps = kFps;
            }
        });
        // Playback now moves on only when a test grants frames, so positions come out exact
        // however slow the machine is. The switch is static and holds for all playbacks until
        // cleanupTestCase.
        Replix::CBasePlayback::SetManualPacing(true);
    }
    void cleanupTestCase()
    {
        Replix::CBasePlayback::SetManualPacing(false);
        m_host.CleanupTestCase();
    }
    void init() { m_host.Init(); }
    void cleanup()
    {
        // QtTest runs this after a failed test too. The monitor is a singleton, so a space flag
        // left on by a test that stopped halfway would make later snapshots and clips be refused.
        CObjectSingleton<CSystemStatusMonitor>::Instance()->SetRecordSpaceShort(false);
        CObjectSingleton<CSystemStatusMonitor>::Instance()->SetSnapshotSpaceShort(false);
        m_host.Cleanup();
    }

    void controlFamily_data();
    void controlFamily();
    void libraryRefusalShowsPlaybackFailed();
    void speedSteps_data();
    void speedSteps();
    void seekReverseAndFramesShowTheirExactFrame();
    void secondReversePlaybackRefusedUntilTheFirstEnds();
    void reverseToForwardReopensSoundAtTheOldVolume();
    void forwardPlayRefusedSilentlyWhileItsControlIsOff();
    void playbackParameters();
    void snapshot();
    void customSnapshot_data();
    void customSnapshot();
    void clips();
    void clipRefusals();
    void eagleEyeKeepsItsRotation();
    void pictureSizeScalesTheThermometryOutlines();
};

// Makes 24 rows, six operations in four states. The true cells are not only changes of state:
// Pause in the paused state and Resume while playing are accepted as well, and Frame is accepted
// again in single frame so that stepping can go on.
void TestPlaybackOperations::controlFamily_data()
{
    QTest::addColumn<PlayState>("state");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("result");

    const struct
    {
        const char* szOperation;
        bool arrResults[4];   // not playing, playing, paused, single frame
    } arrRows[] = {
        {"Fast", {false, true, false, false}},
        {"Slow", {false, true, false, false}},
        {"Frame", {false, true, false, true}},
        {"Normal", {false, true, true, true}},
        {"Pause", {false, true, true, false}},
        {"Resume", {false, true, true, false}},
    };
    const char* arrStates[] = {"not playing", "playing", "paused", "single frame"};
    for (const auto& row : arrRows) {
        // The state number picks both the name and the expected result: "Frame" with state 3 gives
        // the row "Frame single frame", expected true.
        for (int nState = NotPlaying; nState <= SingleFrame; ++nState) {
            QTest::addRow("%s %s", row.szOperation, arrStates[nState])
                << static_cast<PlayState>(nState) << QString::fromLatin1(row.szOperation) << row.arrResults[nState];
        }
    }
}

// Brings a fresh player into the state, clears what that left behind, runs one operation and
// compares its answer, its messages and its signal with the row.
void TestPlaybackOperations::controlFamily()
{
    QFETCH(PlayState, state);
    QFETCH(QString, operation);
    QFETCH(bool, result);

    CPlayer player;
    QVERIFY(player.bBound);
    C& controller = *player.pController;
    if (state != NotPlaying) {
        QVERIFY(player.Play(kFirstBegin + 10));
    }
    if (state == Paused) {
        // Both states are reached from running forward play. The row for "not playing" skips this
        // and stays merely bound.
        QVERIFY(controller.Pause(true));
    } else if (state == SingleFrame) {
        QVERIFY(controller.Frame());
    }
    // The result is not checked, because this tick also runs for the row without play.
    Tick();
    QCOMPARE(controller.IsPause(), state == Paused);
    QCOMPARE(controller.IsFrame(), state == SingleFrame);

    // Created after the setup, so that the signals of starting and pausing are not counted as
    // those of the operation.
    CSignalLog signalLog(controller);
    StandIn::Journal::Instance().Clear();
    bool bResult = false;
    if (operation == "Fast") {
        bResult = controller.Fast();
    } else if (operation == "Slow") {
        bResult = controller.Slow();
    } else if (operation == "Frame") {
        bResult = controller.Frame();
    } else if (operation == "Normal") {
        bResult = controller.Normal();
    } else if (operation == "Pause") {
        bResult = controller.Pause(true);
    } else {
        // Reached by "Resume", the remaining name in the table: resuming is Pause(false).
        bResult = controller.Pause(false);
    }
    QCOMPARE(bResult, result);
    // Neither outcome may show a box or write a log, so an operation refused because of the state
    // is silent.
    QCOMPARE(HostCalls(), QStringList());
    // The state signal goes with acceptance, not with a real change: pausing a paused playback is
    // accepted and has to signal again, while a refusal must not signal.
    QCOMPARE(signalLog.Names().contains("SignalPlayStateChanged"), result);
    if (!result) {
        QCOMPARE(controller.IsPause(), state == Paused);
        QCOMPARE(controller.IsFrame(), state == SingleFrame);
    }
}

void TestPlaybackOperations::libraryRefusalShowsPlaybackFailed()
{
    // With the translator in place the expected text is its marked form. The comparison then holds
    // only if the controller sent the message through translation under kContext.
    TestSupport::CMarkingTranslator translator(kContext);
    QVERIFY(translator.Install());
    CPlayer player;
    C& controller = *player.pController;
    QVERIFY(player.Play(kFirstBegin + 10));

    // No speed beyond the two ends: the library refuses, the box tells it.
    QVERIFY(controller.SetSpeedTo(C::kFastestSpeed));
    Tick();
    StandIn::Journal::Instance().Clear();
    CSignalLog signalLog(controller);
    QVERIFY(!controller.Fast());
    // Read directly after the refusal, before another library call could replace the text. The box
    // must carry exactly this text as its last part.
    const QString strError = Host()->GetErrorInfo();
    QCOMPARE(HostCalls(), QStringList{"error Entrance Camera|" + translator.Marked("Playback failed!") + "|" + strError});
    // A refused step changes nothing: no signal goes out and the speed stays at the end it had
    // reached.
    QCOMPARE(signalLog.Names(), QStringList());
    QCOMPARE(controller.GetPlaybackSpeed(), C::kFastestSpeed);

    QVERIFY(controller.SetSpeedTo(C::kSlowestSpeed));
    Tick();
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.Slow());
    QCOMPARE(HostCalls().size(), 1);
    QVERIFY(HostCalls().first().startsWith("error Entrance Camera|" + translator.Marked("Playback failed!")));
    QCOMPARE(controller.GetPlaybackSpeed(), C::kSlowestSpeed);
}

void TestPlaybackOperations::speedSteps_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("fastSlow");   // ids 15 and 17, enabled

    // One row for each speed between the two ends, normal speed 0 included. Only the ends switch a
    // button off: "01" at the fastest leaves Slow alone, "10" at the slowest leaves Fast alone.
    for (int nSpeed = C::kSlowestSpeed; nSpeed <= C::kFastestSpeed; ++nSpeed) {
        const QString strFastSlow = nSpeed == C::kFastestSpeed ? "01" : nSpeed == C::kSlowestSpeed ? "10" : "11";
        QTest::addRow("%d", nSpeed) << nSpeed << strFastSlow;
    }
}

void TestPlaybackOperations::speedSteps()
{
    QFETCH(int, speed);
    QFETCH(QString, fastSlow);

    // An hour of recording, since the default minute is too short for the fast rows: at speed 2
    // the run below plays 66 s.
    CPlayer player(kEntrance, Spans{{kFirstBegin, kFirstBegin + 3600}});
    C& controller = *player.pController;
    QVERIFY(player.Play(kFirstBegin));
    // Reached from normal speed one step at a time, as the operator does.
    for (int n = 0; n != speed; n += speed > 0 ? 1 : -1) {
        QVERIFY(speed > 0 ? controller.Fast() : controller.Slow());
        Tick();
    }
    QCOMPARE(controller.GetPlaybackSpeed(), speed);
    QCOMPARE(QString(ValueChar(controller, C::ElementFastEnabled)) + ValueChar(controller, C::ElementSlowEnabled),
             fastSlow);

    // 16.5 s of frames at the camera's rate play 16.5 * 2^speed s of recording.
    const time_t tmFrom = controller.GetOSDTime();
    // The multiplication has to come first: 25 * 33 / 2 gives 412 frames, whereas 33 / 2 on its
    // own would cut the time to 16 s.
    QVERIFY(Tick(kFps * 33 / 2));
    const double dPlayed = 16.5 * std::pow(2.0, speed);
    // The OSD time counts whole seconds, so the expected length is rounded down: 16 s at speed 0,
    // 33 s at speed 1, and 8.25 s becomes 8 s at speed -1.
    QCOMPARE(controller.GetOSDTime() - tmFrom, static_cast<time_t>(std::floor(dPlayed)));
}

// One playback runs through all the steps, each starting where the one before left it, so the
// expected times depend on the order.
void TestPlaybackOperations::seekReverseAndFramesShowTheirExactFrame()
{
    CPlayer player;
    C& controller = *player.pController;
    const QWidget& window = player.window;
    QVERIFY(player.Play(kFirstBegin + 5));
    QCOMPARE(controller.GetOSDTime(), kFirstBegin + 5);
    QCOMPARE(Shown(window), qMakePair(int(kEntrance), qint64(kFirstBegin + 5)));

    // No time, or a time outside the files (the library refuses: the box).
    StandIn::Journal::Instance().Clear();
    // A negative time is turned down by the controller itself; the count of 0 shows that the
    // library was not asked.
    QVERIFY(!controller.SetPlaybackTime(-1));
    QCOMPARE(SimHostCalls("CBasePlayback::SetPlaybackTime"), 0);
    // The refusal is scripted for one call only. The time lies inside the first file, and the same
    // seek is accepted just below.
    StandIn::Script::Instance().SetAnswer("CBasePlayback::SetPlaybackTime", false, 1);
    QVERIFY(!controller.SetPlaybackTime(kFirstBegin + 40));
    QCOMPARE(HostCalls().size(), 1);
    // No translator is installed in this test, so the box shows the plain source text.
    QVERIFY(HostCalls().first().startsWith("error Entrance Camera|Playback failed!|"));

    // A seek shows on the next frame.
    QVERIFY(controller.SetPlaybackTime(kFirstBegin + 40));
    QVERIFY(Tick());
    QCOMPARE(controller.GetOSDTime(), kFirstBegin + 40);
    QCOMPARE(Shown(window), qMakePair(int(kEntrance), qint64(kFirstBegin + 40)));
    // The picture is the camera's frame of that time, whole.
    const QImage shown = sim::video::CLiveSink::ForWindow(window.winId())->LatestFrame();
    // Render takes milliseconds, hence the factor 1000. The expected picture is drawn for the same
    // camera at the size of the one shown.
    const QImage expected = sim::video::CFrameRenderer::Render(kEntrance, qint64(kFirstBegin + 40) * 1000, shown.size());
    // QImage counts pictures of different formats as unequal, so both are brought to one format
    // before the pixels are compared.
    QVERIFY(shown.convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32));

    // Single frames step one frame period of recording each.
    for (int i = 0; i < kFps - 1; ++i) {
        QVERIFY(controller.Frame());
        QVERIFY(Tick());
    }
    QVERIFY(controller.IsFrame());
    QCOMPARE(controller.GetOSDTime(), kFirstBegin + 40);   // 24 frames: 40.96 s
    QVERIFY(controller.Frame());
    QVERIFY(controller.Frame());
    QVERIFY(Tick());
    QCOMPARE(controller.GetOSDTime(), kFirstBegin + 41);   // 26 frames: 41.04 s
    QCOMPARE(Shown(window).second, qint64(kFirstBegin + 41));

    // A seek into the gap shows the next file's first frame.
    QVERIFY(controller.Normal());
    // Offset +70 s, with the gap running from +60 to +120: the position moves forward to +120 and
    // not back to the end of the first file.
    QVERIFY(controller.SetPlaybackTime(kFirstEnd + 10));
    QVERIFY(Tick());
    QCOMPARE(controller.GetOSDTime(), kSecondBegin);
    QCOMPARE(Shown(window).second, qint64(kSecondBegin));

    // Reverse: from its start second backwards, frames too.
    QVERIFY(player.PlayReverse(kSecondBegin + 30));
    QCOMPARE(controller.GetOSDTime(), kSecondBegin + 30);
    // 25 frames backwards are exactly one second, from 30.00 to 29.00, so both the time and the
    // picture are on a full second.
    QVERIFY(Tick(kFps));
    QCOMPARE(controller.GetOSDTime(), kSecondBegin + 29);
    QCOMPARE(Shown(window).second, qint64(kSecondBegin + 29));
    // A single step follows the current direction. From 29.00 it goes back 0.04 s to 28.96, which
    // the whole-second OSD time shows as 28, and play still counts as reverse.
    QVERIFY(controller.Frame());
    QVERIFY(Tick());
    QVERIFY(controller.IsFrame());
    QVERIFY(controller.IsReversePlaybacking());
    QCOMPARE(controller.GetOSDTime(), kSecondBegin + 28);   // one period before 29.0
}

// The limit holds across windows: CPlaybackAbilityManager is shared by the controllers, so two
// players on different cameras compete for the one reverse playback.
void TestPlaybackOperations::secondReversePlaybackRefusedUntilTheFirstEnds()
{
    TestSupport::CMarkingTranslator translator(kContext);
    QVERIFY(translator.Install());
    CPlayer first(kEntrance);
    CPlayer second(kLobby);
    QVERIFY(first.PlayReverse(kSecondEnd - 5));

    StandIn::Journal::Instance().Clear();
    // The controller refuses before it calls the library, and says so in an information box rather
    // than an error box.
    QVERIFY(!second.pController->StartReversePlayback(kSecondEnd - 5, false));
    QCOMPARE(HostCalls(), QStringList{"info " + translator.Marked("No more reverse play allowed.")});
    QCOMPARE(SimHostCalls("CBasePlayback::StartReversePlayback"), 0);

    // Forward play of the other window is no reverse playback.
    QVERIFY(second.Play(kFirstBegin));
    // Playing forward neither takes nor frees the one place: the first window still holds it, so
    // the second is refused again.
    QVERIFY(!second.pController->StartReversePlayback(kSecondEnd - 5, false));

    // Once the first ends (here: turned forward), reverse play is free again.
    QVERIFY(first.Play(kFirstBegin));
    QVERIFY(!CPlaybackAbilityManager::Instance()->HasReversePlayback());
    QVERIFY(second.PlayReverse(kSecondEnd - 5));
    second.pController->StopPlayback();
    // The stop is followed by a delivery before the manager is asked. A place still held here
    // would also block reverse play in later tests, because the manager is shared.
    DeliverQueued();
    QVERIFY(!CPlaybackAbilityManager::Instance()->HasReversePlayback());
}

void TestPlaybackOperations::reverseToForwardReopensSoundAtTheOldVolume()
{
    CPlayer player;
    C& controller = *player.pController;
    QVERIFY(player.Play(kFirstBegin));
    QVERIFY(controller.OpenSound());
    QVERIFY(controller.SetVolume(40));
    Tick();

    // Reverse play has no sound: its start reopens nothing (and shows no box).
    StandIn::Journal::Instance().Clear();
    QVERIFY(player.PlayReverse(kSecondEnd - 5));
    QVERIFY(!controller.IsOpenSound());
    // The controller knows that reverse play has no sound and does not try; a try would end in the
    // error box checked further down.
    QCOMPARE(SimHostCalls("CBasePlayback::OpenSound"), 0);
    QCOMPARE(HostCalls(), (QStringList{"log 803:101", "log 802:101"}));   // the logs of the restart only
    // Asked for anyway, the library refuses and the box says so.
    {
        TestSupport::CMarkingTranslator translator(kContext);
        QVERIFY(translator.Install());
        StandIn::Journal::Instance().Clear();
        QVERIFY(!controller.OpenSound());
        QCOMPARE(HostCalls().size(), 1);
        QVERIFY(HostCalls().first().startsWith("error Entrance Camera|" + translator.Marked("open sound failed.") + "|"));
        StandIn::Journal::Instance().Clear();
    }

    // A refused forward start leaves reverse play and the kept sound alone.
    StandIn::Script::Instance().SetAnswer("CBasePlayback::StartSequencePlayback", false, 1);
    QVERIFY(!controller.StartSequencePlayback(kFirstBegin));
    QVERIFY(Tick());
    QVERIFY(controller.IsReversePlaybacking());
    StandIn::Journal::Instance().Clear();

    // Back to forward play: the sound opens again at the old volume, once
    // forward play has started.
    QVERIFY(controller.StartSequencePlayback(kFirstBegin));
    QCOMPARE(SimHostCalls("CBasePlayback::OpenSound"), 0);
    QVERIFY(Tick());
    QVERIFY(controller.IsSequencePlaybacking());
    QVERIFY(controller.IsOpenSound());
    QCOMPARE(controller.GetVolume(), static_cast<unsigned short>(40));
    QCOMPARE(SimHostCalls("CBasePlayback::OpenSound"), 1);
    // The volume has to reach the library again and not just be remembered by the controller:
    // reopening the sound is followed by a call with the old 40.
    QCOMPARE(StandIn::Journal::Instance().Last("CBasePlayback::SetVolume").mapArgs.value("volume").toInt(), 40);

    // With the sound closed before reverse play, nothing opens on the way back.
    controller.CloseSound();
    QVERIFY(player.PlayReverse(kSecondEnd - 5));
    StandIn::Journal::Instance().Clear();
    QVERIFY(player.Play(kFirstBegin));
    QVERIFY(!controller.IsOpenSound());
    QCOMPARE(SimHostCalls("CBasePlayback::OpenSound"), 0);
}

void TestPlaybackOperations::forwardPlayRefusedSilentlyWhileItsControlIsOff()
{
    CPlayer player;
    C& controller = *player.pController;
    // With this element off the start is refused by the controller alone, without a library call
    // and without a box.
    controller.SetElementValue(C::ElementSequencePlayEnabled, false);
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.StartSequencePlayback(kFirstBegin));
    QCOMPARE(SimHostCalls("CBasePlayback::StartSequencePlayback"), 0);
    QCOMPARE(HostCalls(), QStringList());

    // Unbound: nothing either.
    CPlaybackWindow unbound;
    // The journal is not cleared again, so the counts below cover these calls too. Converted play
    // needs no count of its own, as it reaches the library through StartSequencePlayback.
    QVERIFY(!unbound.pController->StartSequencePlayback(kFirstBegin));
    QVERIFY(!unbound.pController->StartReversePlayback(kFirstBegin, false));
    QVERIFY(!unbound.pController->StartConvertPlayback(1, 2, 3, kFirstBegin));
    QCOMPARE(SimHostCalls("CBasePlayback::StartSequencePlayback"), 0);
    QCOMPARE(SimHostCalls("CBasePlayback::StartReversePlayback"), 0);
}

void TestPlaybackOperations::playbackParameters()
{
    CPlayer player;
    C& controller = *player.pController;
    // Gives the arguments of the latest call under this name. Converted and forward play share one
    // library call, so it must be read before the next start.
    const auto lastStart = [](const char* szCall) {
        return StandIn::Journal::Instance().Last(QLatin1String(szCall)).mapArgs;
    };

    // Converted: the second flag and the menu's three codes.
    QVERIFY(controller.StartConvertPlayback(3, 19, 10, kFirstBegin + 1));
    Tick();
    QVariantMap args = lastStart("CBasePlayback::StartSequencePlayback");
    QCOMPARE(args.value("start").toLongLong(), qlonglong(kFirstBegin + 1));
    QCOMPARE(args.value("secondFlag").toBool(), true);
    QCOMPARE(args.value("resolution").toInt(), 3);
    QCOMPARE(args.value("bitRate").toInt(), 19);
    QCOMPARE(args.value("frameRate").toInt(), 10);
    QVERIFY(controller.IsConvertPlaybacking());

    // Forward play from converted play is allowed; the stream kind 1 (the
    // site's) asks for stream 0.
    QVERIFY(controller.StartSequencePlayback(kFirstBegin + 2));
    Tick();
    args = lastStart("CBasePlayback::StartSequencePlayback");
    QCOMPARE(args.value("secondFlag").toBool(), false);
    // The codes of the converted play must not carry over: after resolution 3, plain forward play
    // asks with -1.
    QCOMPARE(args.value("resolution").toInt(), -1);
    QCOMPARE(args.value("streamType").toInt(), 0);
    QCOMPARE(args.value("sync").toBool(), false);
    QCOMPARE(args.value("eagleEye").toBool(), false);
    // Already playing forward: refused without a call.
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.StartSequencePlayback(kFirstBegin + 3));
    QCOMPARE(SimHostCalls("CBasePlayback::StartSequencePlayback"), 0);

    // Reverse: the caller's second flag, never synchronous.
    QVERIFY(controller.StartReversePlayback(kSecondEnd - 1, true));
    Tick();
    args = lastStart("CBasePlayback::StartReversePlayback");
    QCOMPARE(args.value("secondFlag").toBool(), true);
    QCOMPARE(args.value("sync").toBool(), false);
    QCOMPARE(args.value("streamType").toInt(), 0);
    // The running reverse playback is registered under the controller's own key, which is how the
    // client-wide limit finds it.
    QVERIFY(CPlaybackAbilityManager::Instance()->IsReversePlayback(controller.GetReversePlaybackKey()));

    // A refused start: the box, and the controls stay where they were.
    const QString strState = State(controller);
    StandIn::Script::Instance().SetAnswer("CBasePlayback::StartSequencePlayback", QStringLiteral("No disk."), 1);
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.StartSequencePlayback(kFirstBegin));
    QCOMPARE(HostCalls().size(), 1);
    QVERIFY(HostCalls().first().startsWith("error Entrance Camera|Playback failed!|"));
    QCOMPARE(State(controller), strState);
}

void TestPlaybackOperations::snapshot()
{
    TestSupport::CMarkingTranslator translator(kContext);
    QVERIFY(translator.Install());
    CPlayer player;
    C& controller = *player.pController;
    StandIn::Journal::Instance().Clear();
    // Without play there is no picture, so the controller refuses on its own and the library is
    // not called.
    QVERIFY(!controller.Snapshot());   // not playing
    QCOMPARE(SimHostCalls("CBasePlayback::Snapshot"), 0);

    QVERIFY(player.Play(kFirstBegin + 7));
    StandIn::Journal::Instance().Clear();
    QVERIFY(controller.Snapshot());
    // The log entry and the preview at the edge of the screen must both name this very file.
    const QString strPath = QString::fromStdString(controller.GetLastSnapshotPath());
    QVERIFY(QFile::exists(strPath));
    QVERIFY(strPath.startsWith(m_captures.path() + "/snapshot/cam101_"));
    QCOMPARE(HostCalls(), QStringList{"snapshot 806:101:" + strPath});
    QCOMPARE(StandIn::Journal::Instance().Last("CInformationMgr::ShowSnapshotAtScreenRightBottom").mapArgs.value("path").toString(),
             strPath);

    // No room: the notice (added to the events), no snapshot.
    CObjectSingleton<CSystemStatusMonitor>::Instance()->SetSnapshotSpaceShort(true);
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.Snapshot());
    // Lack of space is reported as an event, with no error box. The flag is cleared afterwards so
    // that the next refusal can come only from the library.
    QCOMPARE(HostCalls(), QStringList{"event Insufficient HDD space."});
    QCOMPARE(SimHostCalls("CBasePlayback::Snapshot"), 0);
    CObjectSingleton<CSystemStatusMonitor>::Instance()->SetSnapshotSpaceShort(false);

    // The library refuses.
    StandIn::Script::Instance().SetAnswer("CBasePlayback::Snapshot", false, 1);
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.Snapshot());
    QCOMPARE(HostCalls().size(), 1);
    QVERIFY(HostCalls().first().startsWith("error Entrance Camera|" + translator.Marked("Snapshot failed!") + "|"));
}

void TestPlaybackOperations::customSnapshot_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted with a new name") << true;
    QTest::newRow("cancelled") << false;
}

void TestPlaybackOperations::customSnapshot()
{
    QFETCH(bool, accept);
    TestSupport::CMarkingTranslator translator(kContext);
    QVERIFY(translator.Install());
    CPlayer player;
    C& controller = *player.pController;
    QVERIFY(player.Play(kFirstBegin + 7));

    QString strTitle;
    QString strProposed;
    QString strAutoPath;
    // CustomSnapshot() waits inside the modal dialog, so the answer has to be in place before the
    // call. The lambda fills locals by reference, which are checked once the call has returned; a
    // QVERIFY that fails in it leaves only the lambda.
    TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
        auto* pCapture = qobject_cast<CCustomCaptureDialog*>(pDialog);
        QVERIFY(pCapture);
        strTitle = pCapture->windowTitle();
        strAutoPath = pCapture->GetFilePath();
        auto* pEdit = pCapture->findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
        QVERIFY(pEdit);
        strProposed = pEdit->text();
        if (accept) {
            // Entered without an extension; the saved file is expected as gate.jpg in the same
            // folder.
            pEdit->setText(QStringLiteral("gate"));
            pCapture->OnOKBtnClicked();
        } else {
            pCapture->OnCancelBtnClicked();
        }
    });
    StandIn::Journal::Instance().Clear();
    QCOMPARE(controller.CustomSnapshot(), accept);
    QCOMPARE(answer.Shown(), 1);
    QCOMPARE(strTitle, translator.Marked("Custom Snap Name"));
    QVERIFY(strAutoPath.startsWith(m_captures.path() + "/snapshot/cam101_"));
    QCOMPARE(strProposed, QFileInfo(strAutoPath).fileName());
    // Holds for both rows: accepted, the picture exists under the new name only; cancelled,
    // nothing stays on the disk.
    QVERIFY(!QFile::exists(strAutoPath));

    if (accept) {
        const QString strNewPath = m_captures.path() + "/snapshot/gate.jpg";
        QVERIFY(QFile::exists(strNewPath));
        QCOMPARE(QString::fromStdString(controller.GetLastSnapshotPath()), strNewPath);
        QCOMPARE(HostCalls(), QStringList{"snapshot 806:101:" + strNewPath});
        QCOMPARE(StandIn::Journal::Instance().Last("CInformationMgr::ShowSnapshotAtScreenRightBottom").mapArgs.value("path").toString(),
                 strNewPath);
        // The folder is shared by the tests, so the fixed name is freed again.
        QFile::remove(strNewPath);
    } else {
        // Cancelling is not an error: false comes back without a box, a log or a preview.
        QCOMPARE(HostCalls(), QStringList());
        QCOMPARE(SimHostCalls("CInformationMgr::ShowSnapshotAtScreenRightBottom"), 0);
    }
}

void TestPlaybackOperations::clips()
{
    CPlayer player(kEntrance, Spans{{kFirstBegin, kFirstBegin + 3600}});
    C& controller = *player.pController;
    QVERIFY(player.Play(kFirstBegin + 10));
    QVERIFY(controller.StartClips());
    QVERIFY(Tick());
    QVERIFY(controller.IsClips());
    QVERIFY(!controller.StartClips());   // already recording: no message
    QVERIFY(Tick(kFps * 3));
    StandIn::Journal::Instance().Clear();
    controller.StopClips();
    // The clip is finished after StopClips() has returned. Each retry waits for the library's
    // notices, delivers them and then looks for both log entries. The extra parentheses keep the
    // macro from taking the commas as argument separators.
    QTRY_VERIFY_WITH_TIMEOUT((Replix::CBasePlayback::WaitNotified(), DeliverQueued(),
                              SimHostCalls("CPublicClientController::WriteVideoLog") == 2),
                             10000);

    const QList<StandIn::JournalEntry> lstLogs = StandIn::Journal::Instance().Entries("CPublicClientController::WriteVideoLog");
    // Two entries belong to one clip, 807 first and then 808, and both must give the same end
    // time.
    QCOMPARE(lstLogs.at(0).mapArgs.value("logType").toInt(), 807);
    QCOMPARE(lstLogs.at(1).mapArgs.value("logType").toInt(), 808);
    const QString strFile = lstLogs.at(0).mapArgs.value("filePath").toString();
    QVERIFY2(strFile.startsWith(m_captures.path() + "/clip/cam101_"), qPrintable(strFile));
    QVERIFY(QFile::exists(strFile));
    QVERIFY(QFile::exists(lstLogs.at(0).mapArgs.value("picturePath").toString()));
    const qint64 nBegin = lstLogs.at(0).mapArgs.value("fileBegin").toLongLong();
    const qint64 nEnd = lstLogs.at(0).mapArgs.value("fileEnd").toLongLong();
    // The clip was started on the first frame shown, so its begin is the start second of the play.
    QCOMPARE(nBegin, qint64(kFirstBegin + 10));
    QCOMPARE(lstLogs.at(1).mapArgs.value("fileEnd").toLongLong(), nEnd);

    // The file holds what played between start and stop, at the camera's rate.
    sim::video::Mp4Info info;
    QString strError;
    QVERIFY2(sim::video::CMp4Probe::Probe(strFile, &info, &strError), qPrintable(strError));
    QCOMPARE(qRound(info.dFps), kFps);
    // The logged times are whole seconds while the file is measured in milliseconds, so up to one
    // second of difference is rounding.
    QVERIFY2(qAbs(info.nFileDurationMs - (nEnd - nBegin) * 1000) <= 1000,
             qPrintable(QStringLiteral("%1 ms for %2 s").arg(info.nFileDurationMs).arg(nEnd - nBegin)));
    QVERIFY(!controller.IsClips());
}

void TestPlaybackOperations::clipRefusals()
{
    TestSupport::CMarkingTranslator translator(kContext);
    QVERIFY(translator.Install());
    CPlayer player(kEntrance, Spans{{kFirstBegin, kFirstBegin + 3600}});
    C& controller = *player.pController;
    QVERIFY(!controller.StartClips());   // not playing
    QVERIFY(player.Play(kFirstBegin + 10));

    CSystemStatusMonitor* pMonitor = CObjectSingleton<CSystemStatusMonitor>::Instance();
    // Clips depend on the record space, which has its own flag beside that for snapshots.
    pMonitor->SetRecordSpaceShort(true);
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.StartClips());
    QCOMPARE(HostCalls(), QStringList{"event Insufficient HDD space."});
    QCOMPARE(SimHostCalls("CBasePlayback::StartClips"), 0);
    pMonitor->SetRecordSpaceShort(false);

    // Refuses a single call, so the same StartClips() succeeds further down without more setup.
    StandIn::Script::Instance().SetAnswer("CBasePlayback::StartClips", false, 1);
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.StartClips());
    QCOMPARE(HostCalls().size(), 1);
    QVERIFY(HostCalls().first().startsWith("error Entrance Camera|" + translator.Marked("start recording failed.") + "|"));

    // The disk fills while a clip records: the next tick stops it.
    QVERIFY(controller.StartClips());
    QVERIFY(Tick(kFps));
    pMonitor->SetRecordSpaceShort(true);
    StandIn::Journal::Instance().Clear();
    // Called directly instead of waiting for the timer. With the space gone it must report the
    // event once and stop the clip itself.
    controller.OnTimerout();
    QCOMPARE(HostCalls(), QStringList{"event Insufficient HDD space."});
    QCOMPARE(SimHostCalls("CBasePlayback::StopClips"), 1);
    QVERIFY(!controller.IsClips());
    pMonitor->SetRecordSpaceShort(false);
    // The stopped clip is still completed and logged. Waiting for its two entries keeps late
    // notices out of the steps that follow.
    QTRY_VERIFY_WITH_TIMEOUT((Replix::CBasePlayback::WaitNotified(), DeliverQueued(),
                              SimHostCalls("CPublicClientController::WriteVideoLog") == 2),
                             10000);

    // Without the record right nothing starts (the host told the operator).
    sim::SiteData site = sim::CSite::Instance().Data();
    for (sim::SiteCamera& camera : site.lstCameras) {
        if (camera.nId == int(kEntrance)) {
            camera.mapRights.insert(CPlaybackPermission::kRightRecord, false);
        }
    }
    sim::CSite::Instance().Load(site);
    StandIn::Journal::Instance().Clear();
    QVERIFY(!controller.StartClips());
    QCOMPARE(SimHostCalls("CBasePlayback::StartClips"), 0);
}

void TestPlaybackOperations::eagleEyeKeepsItsRotation()
{
    // Camera 103 on an eagle-eye device (type 47).
    sim::SiteData site = sim::CSite::Instance().Data();
    for (sim::SiteCamera& camera : site.lstCameras) {
        if (camera.nId == 103) {
            camera.nDeviceType = 47;
        }
    }
    sim::CSite::Instance().Load(site);
    vantreldesk::ICamera* pObject = Camera(103);
    // The rotation is kept by the camera object and not by the controller, so it starts from an
    // empty record here and is emptied again at the end for whatever uses the camera next.
    pObject->SetEagleEyePlayBackParam(vantreldesk::IAbstractChannel::EagleEyePlayBackStruct());
    const auto record = [pObject]() {
        const vantreldesk::IAbstractChannel::EagleEyePlayBackStruct r = pObject->GetEagleEyePlayBackParam();
        return QVector<float>{float(r.nEnable), r.fRotateX, r.fRotateY, r.fZoom};
    };
    // The first value goes to fRotateX, the second to fRotateY and the fourth to fZoom. They are
    // sums of powers of two, so floats hold them and their doubles exactly and can be compared
    // without tolerance.
    float arrStep[4] = {0.5f, 0.25f, 0.0f, 0.125f};
    tagTAVRIXSRTransformParam struStep;
    // Only a pointer is stored, so arrStep has to outlive the calls that use struStep.
    struStep.pfValues = arrStep;

    CPlayer player(103);
    C& controller = *player.pController;
    // A refused rotation must not touch the record: the first accepted one below still starts from
    // zero.
    QVERIFY(!controller.EagleEyeRotate(&struStep));   // not playing
    QVERIFY(player.Play(kFirstBegin));
    QCOMPARE(StandIn::Journal::Instance().Last("CBasePlayback::StartSequencePlayback").mapArgs.value("eagleEye").toBool(),
             true);

    // Each rotation adds its step to the kept record.
    QVERIFY(controller.EagleEyeRotate(&struStep));
    // The first accepted rotation also sets the enable flag, although nothing has switched
    // eagle-eye viewing on yet.
    QCOMPARE(record(), (QVector<float>{1, 0.5f, 0.25f, 0.125f}));
    QVERIFY(controller.EagleEyeRotate(&struStep));
    QCOMPARE(record(), (QVector<float>{1, 1.0f, 0.5f, 0.25f}));

    // Switching on, twice, turns the view to the kept rotation without adding it again.
    unsigned char arrOn[20] = {1};
    for (int i = 0; i < 2; ++i) {
        StandIn::Journal::Instance().Clear();
        controller.EagleEyeSetParam(1177, arrOn);
        QVERIFY(controller.IsEagleEyeOpen());
        QCOMPARE(record(), (QVector<float>{1, 1.0f, 0.5f, 0.25f}));
        // The library gets the whole kept rotation (1.0, 0.5, 0.25) and not a step. A second
        // switch-on that added it again would give 2.0 for the first value.
        const QVariantMap args = StandIn::Journal::Instance().Last("CBasePlayback::EagleEyeRotate").mapArgs;
        QCOMPARE(args.value("horizontal").toFloat(), 1.0f);
        QCOMPARE(args.value("vertical").toFloat(), 0.5f);
        QCOMPARE(args.value("zoom").toFloat(), 0.25f);
        QCOMPARE(SimHostCalls("CBasePlayback::EagleEyeRotate"), 1);
    }
    // Off: disabled, the rotation stays for the next time.
    unsigned char arrOff[20] = {0};
    StandIn::Journal::Instance().Clear();
    controller.EagleEyeSetParam(1177, arrOff);
    QVERIFY(!controller.IsEagleEyeOpen());
    // Only the enable flag drops to 0. The library is not asked to turn the view back.
    QCOMPARE(record(), (QVector<float>{0, 1.0f, 0.5f, 0.25f}));
    QCOMPARE(SimHostCalls("CBasePlayback::EagleEyeRotate"), 0);

    // A camera without eagle-eye viewing: no call at all.
    CPlayer plain(kLobby);
    QVERIFY(plain.Play(kFirstBegin));
    StandIn::Journal::Instance().Clear();
    QVERIFY(!plain.pController->EagleEyeRotate(&struStep));
    plain.pController->EagleEyeSetParam(1177, arrOn);
    QCOMPARE(SimHostCalls("CBasePlayback::EagleEyeRotate"), 0);
    QCOMPARE(SimHostCalls("CBasePlayback::EagleEyeSetParam"), 0);
    pObject->SetEagleEyePlayBackParam(vantreldesk::IAbstractChannel::EagleEyePlayBackStruct());
}

void TestPlaybackOperations::pictureSizeScalesTheThermometryOutlines()
{
    CPlayer player;
    C& controller = *player.pController;
    int nWidth = 0;
    int nHeight = 0;
    QVERIFY(!controller.GetPictureSize(nWidth, nHeight));   // not playing
    QVERIFY(player.Play(kFirstBegin));
    QVERIFY(controller.GetPictureSize(nWidth, nHeight));
    QCOMPARE(QSize(nWidth, nHeight), QSize(352, 288));

    // A point at the picture's middle, in thousandths.
    QByteArray block(CPlaybackThermometricData::kBlockSize, '\0');
    block[CPlaybackThermometricData::kRuleCountOffset] = 1;
    qToLittleEndian<qint32>(1, block.data() + CPlaybackThermometricData::kPointCountOffset);
    qToLittleEndian<qint32>(500, block.data() + CPlaybackThermometricData::kPointsOffset);
    qToLittleEndian<qint32>(500, block.data() + CPlaybackThermometricData::kPointsOffset + 4);
    controller.GetThermometricData()->SetThermometricData(block.constData(), block.size());
    // Delivers what setting the data has queued before the outlines are read.
    DeliverQueued();
    QMap<int, QPolygon> mapRects;
    controller.GetRealRects(mapRects);
    // Scaled by the picture size: 500 / 1000 * 352 = 176 and 500 / 1000 * 288 = 144. The outline
    // of the single rule is found under key 0.
    QCOMPARE(mapRects.value(0), QPolygon(QVector<QPoint>{{176, 144}}));
}

QTEST_MAIN(TestPlaybackOperations)
#include "tst_PlaybackOperations.moc"

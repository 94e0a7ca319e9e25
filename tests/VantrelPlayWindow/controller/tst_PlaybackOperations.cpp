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
#include <QTemporaryDir>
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
#include <sim/video/FrameRenderer.h>
#include <sim/video/LiveSink.h>
#include <sim/video/Mp4Probe.h>

#include "controller/playback/PlaybackAbilityManager.h"
#include "ui/CustomCaptureDialog.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;
using C = CBaseCameraPlaybackController;

namespace {

// The recordings the tests bind: two files of a minute with a minute's gap.
const time_t kFirstBegin = 1767225600;   // 2026-01-01 00:00:00 UTC
const time_t kFirstEnd = kFirstBegin + 60;
const time_t kSecondBegin = kFirstBegin + 120;
const time_t kSecondEnd = kFirstBegin + 180;
const int kFps = 25;

const char* const kContext = "VantrelPlayWindow::CBaseCameraPlaybackController";

Replix::CBasePlayback* Playback(const C& controller)
{
    return controller.GetPlaybackCamera();
}

// Hands the frames to the window and what the library said to the controller.
bool Tick(int nFrames = 1)
{
    const bool bOk = Replix::CBasePlayback::Tick(nFrames);
    DeliverQueued();
    return bOk;
}

// The camera and play second the window shows now (its code strip).
QPair<int, qint64> Shown(const QWidget& window)
{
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
    static const Spans s_spans{{kFirstBegin, kFirstEnd}, {kSecondBegin, kSecondEnd}};
    return s_spans;
}

// A window with its controller bound to record files of the camera (by
// default the two files with a gap).
struct CPlayer : CPlaybackWindow
{
    explicit CPlayer(unsigned int nCamera = kEntrance, const Spans& spans = TwoFiles())
    {
        window.winId();
        for (const auto& span : spans) {
            vecFiles.emplace_back(new Replix::CDVRContinuousFile(span.first, span.second, "file", 0, 0, false));
        }
        std::vector<Replix::CPlaybackFile*> vecBind;
        for (const auto& pFile : vecFiles) {
            vecBind.push_back(pFile.get());
        }
        bBound = pController->SetParams(Camera(nCamera), vecBind, false);
        DeliverQueued();
    }
    ~CPlayer()
    {
        pController->StopPlayback();
        DeliverQueued();
    }

    // Forward play from tmStart up to its first frame.
    bool Play(time_t tmStart)
    {
        const bool bOk = pController->StartSequencePlayback(tmStart);
        Tick();
        return bOk && pController->IsPlaybacking();
    }
    bool PlayReverse(time_t tmStart)
    {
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
    NotPlaying,
    Playing,
    Paused,
    SingleFrame,
};

} // namespace

Q_DECLARE_METATYPE(PlayState)

class TestPlaybackOperations : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    QTemporaryDir m_captures;

private slots:
    void initTestCase()
    {
        qputenv("TZ", "UTC");
        m_host.InitTestCase();
        QVERIFY(m_captures.isValid());
        const QString strCaptures = m_captures.path();
        m_host.EditSite([strCaptures](sim::SiteData& site) {
            site.strCaptureFolder = strCaptures;
            for (sim::SiteCamera& camera : site.lstCameras) {
                camera.nWidth = 352;
                camera.nHeight = 288;
                camera.nFps = kFps;
            }
        });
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
        CObjectSingleton<CSystemStatusMonitor>::Instance()->SetRecordSpaceShort(false);
        CObjectSingleton<CSystemStatusMonitor>::Instance()->SetSnapshotSpaceShort(false);
        m_host.Cleanup();
    }

    void controlFamily_data();
    void controlFamily();
    void libraryRefusalShowsPlaybackFailed();
    void speedSteps_data();
    void speedSteps();
};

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
        for (int nState = NotPlaying; nState <= SingleFrame; ++nState) {
            QTest::addRow("%s %s", row.szOperation, arrStates[nState])
                << static_cast<PlayState>(nState) << QString::fromLatin1(row.szOperation) << row.arrResults[nState];
        }
    }
}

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
        QVERIFY(controller.Pause(true));
    } else if (state == SingleFrame) {
        QVERIFY(controller.Frame());
    }
    Tick();
    QCOMPARE(controller.IsPause(), state == Paused);
    QCOMPARE(controller.IsFrame(), state == SingleFrame);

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
        bResult = controller.Pause(false);
    }
    QCOMPARE(bResult, result);
    QCOMPARE(HostCalls(), QStringList());
    QCOMPARE(signalLog.Names().contains("SignalPlayStateChanged"), result);
    if (!result) {
        QCOMPARE(controller.IsPause(), state == Paused);
        QCOMPARE(controller.IsFrame(), state == SingleFrame);
    }
}

void TestPlaybackOperations::libraryRefusalShowsPlaybackFailed()
{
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
    const QString strError = Host()->GetErrorInfo();
    QCOMPARE(HostCalls(), QStringList{"error Entrance Camera|" + translator.Marked("Playback failed!") + "|" + strError});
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

    for (int nSpeed = C::kSlowestSpeed; nSpeed <= C::kFastestSpeed; ++nSpeed) {
        const QString strFastSlow = nSpeed == C::kFastestSpeed ? "01" : nSpeed == C::kSlowestSpeed ? "10" : "11";
        QTest::addRow("%d", nSpeed) << nSpeed << strFastSlow;
    }
}

void TestPlaybackOperations::speedSteps()
{
    QFETCH(int, speed);
    QFETCH(QString, fastSlow);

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
    QVERIFY(Tick(kFps * 33 / 2));
    const double dPlayed = 16.5 * std::pow(2.0, speed);
    QCOMPARE(controller.GetOSDTime() - tmFrom, static_cast<time_t>(std::floor(dPlayed)));
}

QTEST_MAIN(TestPlaybackOperations)
#include "tst_PlaybackOperations.moc"

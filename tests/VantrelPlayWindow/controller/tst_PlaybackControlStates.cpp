// The playback controls in each state of a real playback (the playback
// library's own threads): unbound, ready, and the opening, playing, paused,
// resumed, single-frame and stopped states after a forward, a reverse and a
// converted start; the same without reverse play, for a cloud-service camera
// and in synchronous playback; routines out of their state; and when a tag
// may be added.
#include <memory>
#include <vector>

#include <QtTest>

#include <SimHost.h>

#include <Replix/PlaybackCamera.h>
#include <Replix/PlaybackFile.h>
#include <Replix/PlaybackParam.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "controller/playback/BaseCameraPlaybackController.h"

#include "PlaybackFixture.h"

using namespace VantrelPlayWindow;
using namespace PlaybackTest;
using Controller = CBaseCameraPlaybackController;

namespace {

// The recording the tests play: two files of camera 101 an hour ago.
struct CRecording
{
    explicit CRecording(int nFileKind = Replix::CPlaybackFile::kDVRContinuous)
    {
        tmBegin = time(nullptr) - 3600;
        if (nFileKind == Replix::CPlaybackFile::kDVRContinuous) {
            vecOwned.emplace_back(new Replix::CDVRContinuousFile(tmBegin, tmBegin + 600, "cam101_a", 1 << 20, 0, false));
            vecOwned.emplace_back(
                new Replix::CDVRContinuousFile(tmBegin + 600, tmBegin + 1200, "cam101_b", 1 << 20, 0, false));
        } else {
            vecOwned.emplace_back(new Replix::CPlaybackFile(nFileKind, tmBegin, tmBegin + 1200, "cam101_k", 1 << 20));
        }
        for (const auto& pFile : vecOwned) {
            vecFiles.push_back(pFile.get());
        }
    }
    time_t tmBegin = 0;
    std::vector<std::unique_ptr<Replix::CPlaybackFile>> vecOwned;
    std::vector<Replix::CPlaybackFile*> vecFiles;
};

// The abilities of the played camera: reverse and converted play, tags, smart
// search and the second feature search (the first one not, to tell the ids
// apart).
VantrelPlayWindow::PlaybackAbilityStruct Abilities(bool bReverse = true)
{
    VantrelPlayWindow::PlaybackAbilityStruct struAbility;
    struAbility.bSupportReversePlay = bReverse;
    struAbility.bSupportConvertPlay = true;
    struAbility.bSupportTag = true;
    struAbility.bSupportSmartSearch = true;
    struAbility.bSupportSecondFeatureSearch = true;
    return struAbility;
}

// Expected values, "1:0 2:1 ..." in the order of ControlIds().
const char* const kUnbound = "1:0 2:1 3:0 4:1 5:0 6:0 7:0 8:- 9:0 10:- 11:0 12:- 13:0 15:0 16:1 17:0 18:1 19:0 20:- 25:0 26:- 30:0 31:- 40:0 41:- 42:-";
const char* const kReady = "1:1 2:1 3:1 4:1 5:0 6:0 7:0 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
const char* const kOpening = "1:0 2:1 3:0 4:1 5:0 6:0 7:1 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
const char* const kForwardPlaying = "1:1 2:1 3:0 4:0 5:1 6:1 7:1 8:1 9:1 10:1 11:0 12:0 13:1 15:1 16:1 17:1 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";
const char* const kForwardPaused = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";
const char* const kForwardFrame = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:1 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";
const char* const kForwardStopped = "1:1 2:1 3:1 4:1 5:0 6:0 7:0 8:1 9:0 10:1 11:0 12:0 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
const char* const kReversePlaying = "1:0 2:0 3:1 4:1 5:1 6:1 7:1 8:1 9:0 10:0 11:1 12:1 13:1 15:1 16:1 17:1 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:0 41:- 42:-";
const char* const kReversePaused = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:0 10:0 11:0 12:1 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:0 41:- 42:-";
const char* const kReverseFrame = "1:1 2:1 3:1 4:1 5:0 6:0 7:1 8:1 9:0 10:0 11:1 12:1 13:0 15:0 16:1 17:0 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:0 41:- 42:-";
const char* const kReverseStopped = "1:1 2:1 3:1 4:1 5:0 6:0 7:0 8:1 9:0 10:0 11:0 12:1 13:0 15:0 16:1 17:0 18:1 19:0 20:1 25:0 26:0 30:0 31:1 40:0 41:- 42:-";
const char* const kConvertPlaying = "1:1 2:0 3:1 4:1 5:1 6:1 7:1 8:1 9:1 10:1 11:0 12:0 13:1 15:1 16:1 17:1 18:1 19:1 20:1 25:0 26:0 30:1 31:1 40:1 41:- 42:-";

enum Start
{
    NoStart,
    Forward,
    Reverse,
    Convert,
};

// Replaces the value of one id in an expected state.
QString With(const char* szState, std::initializer_list<std::pair<uint, char>> lstValues)
{
    QString str = QString::fromLatin1(szState);
    for (const auto& value : lstValues) {
        const QString strKey = QStringLiteral("%1:").arg(value.first);
        const int nAt = str.startsWith(strKey) ? 0 : str.indexOf(QLatin1Char(' ') + strKey) + 1;
        str[nAt + strKey.size()] = QLatin1Char(value.second);
    }
    return str;
}

} // namespace

class TestPlaybackControlStates : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

    // Binds the recording with the abilities given.
    static bool Bind(CPlaybackWindow& window, const CRecording& recording,
                     const PlaybackAbilityStruct& struAbility = Abilities(), bool bCloud = false)
    {
        window.pController->SetAbilityStruct(struAbility);
        window.pController->SetCloudCamera(bCloud);
        return window.pController->SetParams(Camera(kEntrance), recording.vecFiles, false);
    }

    // Starts the library's playback and waits until the controller has seen
    // it start.
    static bool StartPlaying(CPlaybackWindow& window, const CRecording& recording, Start enumStart)
    {
        Replix::PlaybackParam param;
        param.tmStart = recording.tmBegin + 60;
        Replix::CPlaybackCamera* pPlayback = window.pController->GetPlaybackCamera();
        bool bStarted = false;
        if (enumStart == Reverse) {
            bStarted = pPlayback->StartReversePlayback(param);
        } else {
            param.bSecondFlag = enumStart == Convert;
            bStarted = pPlayback->StartSequencePlayback(param);
        }
        return bStarted && WaitForKind(window, Controller::EventStarted);
    }

    static bool WaitForKind(CPlaybackWindow& window, int nKind)
    {
        return QTest::qWaitFor([&]() { return window.recorder.lstKinds.contains(nKind); }, 5000);
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void unboundAndReady()
    {
        {
            CPlaybackWindow window;
            window.pController->SetAbilityStruct(Abilities());
            window.pController->ResetPlayback();
            QCOMPARE(State(*window.pController), QString::fromLatin1(kUnbound));
            QVERIFY(!window.pController->IsSupportReversePlay());   // the reset forgets the abilities
        }
        CPlaybackWindow window;
        CSignalLog signalLog(*window.pController);
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QCOMPARE(State(*window.pController), QString::fromLatin1(kReady));
        QCOMPARE(signalLog.Names(), (QStringList{"SignalInitPlayState", "SignalPlayStateChanged", "SignalParamChanged",
                                                 "SignalReadyPlayState", "SignalPlayStateChanged",
                                                 "SignalParamChanged"}));
    }

    void playbackStates_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("kind");   // the state after the controller handled this kind
        QTest::addColumn<QString>("expected");

        const struct
        {
            const char* szName;
            Start enumStart;
            const char* szPlaying;
            const char* szPaused;
            const char* szFrame;
            const char* szStopped;
        } arrStarts[] = {
            {"forward", Forward, kForwardPlaying, kForwardPaused, kForwardFrame, kForwardStopped},
            {"reverse", Reverse, kReversePlaying, kReversePaused, kReverseFrame, kReverseStopped},
            {"converted", Convert, kConvertPlaying, kForwardPaused, kForwardFrame, kForwardStopped},
        };
        for (const auto& start : arrStarts) {
            const QByteArray strName(start.szName);
            QTest::newRow(strName + ": 1 opening") << int(start.enumStart) << 1 << QString::fromLatin1(kOpening);
            QTest::newRow(strName + ": 2 playing") << int(start.enumStart) << 2 << QString::fromLatin1(start.szPlaying);
            QTest::newRow(strName + ": 8 paused") << int(start.enumStart) << 8 << QString::fromLatin1(start.szPaused);
            QTest::newRow(strName + ": 10 resumed") << int(start.enumStart) << 10 << QString::fromLatin1(start.szPlaying);
            QTest::newRow(strName + ": 12 single frame") << int(start.enumStart) << 12 << QString::fromLatin1(start.szFrame);
            QTest::newRow(strName + ": 5 stopped") << int(start.enumStart) << 5 << QString::fromLatin1(start.szStopped);
        }
    }

    // Start, pause, resume, single frame, stop: each step once the
    // controller has handled the one before.
    void playbackStates()
    {
        QFETCH(int, start);
        QFETCH(int, kind);
        QFETCH(QString, expected);

        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Start(start)));
        Replix::CPlaybackCamera* pPlayback = window.pController->GetPlaybackCamera();
        QVERIFY(pPlayback->Pause(true));
        QVERIFY(WaitForKind(window, Controller::EventPaused));
        QVERIFY(pPlayback->Pause(false));
        QVERIFY(WaitForKind(window, Controller::EventResumed));
        QVERIFY(pPlayback->Frame());
        QVERIFY(WaitForKind(window, Controller::EventFrame));
        QVERIFY(pPlayback->StopPlayback(false, 0, 0));
        QVERIFY(WaitForKind(window, Controller::EventStopped));

        QCOMPARE(window.recorder.StateAt(kind), expected);
        // Every notification came to the GUI thread, in the library's order.
        QVERIFY(window.recorder.bAllOnGuiThread);
        QList<int> lstSteps;
        for (const int nKind : window.recorder.lstKinds) {
            if (QList<int>{1, 2, 8, 10, 12, 5}.contains(nKind) && !lstSteps.contains(nKind)) {
                lstSteps << nKind;
            }
        }
        QCOMPARE(lstSteps, (QList<int>{1, 2, 8, 10, 12, 5}));
        // The display window paints itself again once playback stopped.
        QVERIFY(window.window.updatesEnabled());
    }

    void abilitiesChangeTheStates_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<QString>("ready");
        QTest::addColumn<QString>("playing");

        QTest::newRow("playback limit 2: no reverse play")
            << false << false << With(kReady, {{2, '0'}}) << With(kForwardPlaying, {{2, '0'}});
        QTest::newRow("cloud-service camera: no speed controls")
            << true << true << With(kReady, {{16, '0'}, {18, '0'}}) << With(kForwardPlaying, {{16, '0'}, {18, '0'}});
    }

    void abilitiesChangeTheStates()
    {
        QFETCH(bool, reverse);
        QFETCH(bool, cloud);
        QFETCH(QString, ready);
        QFETCH(QString, playing);

        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording, Abilities(reverse), cloud));
        QCOMPARE(State(*window.pController), ready);
        QVERIFY(StartPlaying(window, recording, Forward));
        QCOMPARE(window.recorder.StateAt(Controller::EventStarted), playing);
    }

    // With the temperature display on, playing shows and enables its control
    // and registers the thermometry again for the new playback.
    void temperatureDisplayWhilePlaying()
    {
        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        window.pController->SetTemperatureDisplay(true);
        StandIn::Journal::Instance().Clear();
        QVERIFY(StartPlaying(window, recording, Forward));
        QCOMPARE(window.recorder.StateAt(Controller::EventStarted),
                 With(kForwardPlaying, {{41, '1'}, {42, '1'}}));
        QVERIFY(StandIn::Journal::Instance().Last("CBasePlayback::ReisterPlaybackThermometricDataFun").mapArgs.value("callback").toBool());
    }

    void synchronousPlayback()
    {
        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        CSignalLog signalLog(*window.pController);

        window.pController->SetSyncPlayback(true);
        QVERIFY(window.pController->IsSyncPlayback());
        QCOMPARE(State(*window.pController), With(kForwardPlaying, {{2, '0'}, {4, '0'}, {6, '0'}, {10, '0'}, {16, '0'}, {18, '0'}}));
        QCOMPARE(signalLog.Names(), QStringList{"SignalPlayStateChanged"});
        window.pController->SetSyncPlayback(true);   // unchanged: nothing
        QCOMPARE(signalLog.Names().size(), 1);

        // A synchronous pause hides pause and both directions.
        window.pController->SetSyncPauseState();
        QCOMPARE(State(*window.pController), With(kForwardPlaying, {{2, '0'}, {4, '0'}, {6, '0'}, {10, '0'}, {16, '0'}, {18, '0'}}));

        window.pController->SetSyncPlayback(false);
        QCOMPARE(State(*window.pController), QString::fromLatin1(kForwardPlaying));
    }

    // A routine out of its state changes nothing and emits nothing.
    void routinesOutOfTheirState()
    {
        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        CSignalLog signalLog(*window.pController);
        const QString strPlaying = State(*window.pController);
        window.pController->SetPausedState();
        window.pController->SetFrameState();
        window.pController->SetSyncPauseState();
        window.pController->SetStoppedState();
        QCOMPARE(State(*window.pController), strPlaying);
        QVERIFY(!window.window.updatesEnabled());   // the library still draws

        QVERIFY(window.pController->GetPlaybackCamera()->StopPlayback(false, 0, 0));
        QVERIFY(WaitForKind(window, Controller::EventStopped));
        signalLog.Clear();
        const QString strStopped = State(*window.pController);
        window.pController->SetPlayingState();
        window.pController->SetPausedState();
        window.pController->SetFrameState();
        QCOMPARE(State(*window.pController), strStopped);
        QCOMPARE(signalLog.Names(), QStringList());
    }

    void speedEnds_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("fastSlow");   // ids 15 and 17
        QTest::newRow("4: no faster") << 4 << "01";
        QTest::newRow("-4: no slower") << -4 << "10";
        QTest::newRow("2: both") << 2 << "11";
    }

    void speedEnds()
    {
        QFETCH(int, speed);
        QFETCH(QString, fastSlow);
        CPlaybackWindow window;
        CRecording recording;
        QVERIFY(Bind(window, recording));
        QVERIFY(StartPlaying(window, recording, Forward));
        QVERIFY(window.pController->GetPlaybackCamera()->SetSpeedTo(speed) != 0);
        QVERIFY(WaitForKind(window, Controller::EventSpeedChanged));
        QCOMPARE(QString(ValueChar(*window.pController, Controller::ElementFastEnabled))
                     + ValueChar(*window.pController, Controller::ElementSlowEnabled),
                 fastSlow);
    }

    void tagAddable_data()
    {
        QTest::addColumn<int>("fileKind");
        QTest::addColumn<bool>("nas");
        QTest::addColumn<bool>("addable");
        QTest::newRow("kind 1") << 1 << false << true;
        QTest::newRow("kind 2") << 2 << false << true;
        QTest::newRow("kind 3") << 3 << false << true;
        QTest::newRow("kind 4") << 4 << false << true;
        QTest::newRow("kind 4 from network storage") << 4 << true << false;
        QTest::newRow("kind 1 from network storage") << 1 << true << true;
        QTest::newRow("kind 5") << 5 << false << false;
        QTest::newRow("kind 8") << 8 << false << false;
    }

    void tagAddable()
    {
        QFETCH(int, fileKind);
        QFETCH(bool, nas);
        QFETCH(bool, addable);
        CPlaybackWindow window;
        CRecording recording(fileKind);
        QVERIFY(Bind(window, recording));
        QVERIFY(!window.pController->IsTagAddable());   // not playing
        QVERIFY(StartPlaying(window, recording, Forward));
        StandIn::Script::Instance().SetAnswer("CBasePlayback::IsGetStreamFromNAS", nas);
        QCOMPARE(window.pController->IsTagAddable(), addable);
    }
};

QTEST_MAIN(TestPlaybackControlStates)
#include "tst_PlaybackControlStates.moc"

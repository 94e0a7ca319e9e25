// The playback library on the simulated archive, frame by frame (manual
// pacing): the notifications, their order and thread, start, seek, reverse,
// single frame, speed, a gap and the end, a restart, clips and snapshots,
// the callbacks' registration, the refusals, and playbacks destroyed while
// they notify.
#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

#include <Replix/PlaybackCamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/LiveSink.h>
#include <sim/video/Mp4Probe.h>

namespace {

using Replix::CPlaybackObserver;

// The process-wide host controller, from which the refusals test reads why a start failed.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// Keeps every notification with its thread; may sleep in a call.
class CRecorder : public CPlaybackObserver
{
public:
    struct Got { Param param; std::thread::id idThread; };

    // Called on the notifying thread. The entry is stored before bInCall falls, and the sleep is
    // taken outside the lock so that the test can read the list meanwhile.
    void PlaybackStateChanged(const Param& param) override
    {
        bInCall = true;
        if (nSleepMs > 0) QThread::msleep(static_cast<unsigned long>(nSleepMs.load()));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lst.append({param, std::this_thread::get_id()});
        }
        bInCall = false;
    }
    // Copies the list under the lock; callers then work on a snapshot that later notifications do
    // not change.
    QList<Got> Received() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lst;
    }
    // Leaves the locking to Received(), since m_mutex is not recursive.
    QList<int> Codes() const
    {
        QList<int> lst;
        for (const Got& g : Received()) lst << g.param.nCode;
        return lst;
    }
    // Searches from the newest entry back. If the code never came, it returns a default entry, so
    // the caller's comparison fails instead of reading out of range.
    Got Last(int nCode) const
    {
        const QList<Got> lst = Received();
        for (int i = lst.size() - 1; i >= 0; --i) {
            if (lst[i].param.nCode == nCode) return lst[i];
        }
        return Got();
    }
    // Lets a test look at the codes of one phase alone. Notifications still on the way would land
    // in the cleared list, so wait for them before calling it.
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lst.clear();
    }
    std::atomic<int> nSleepMs{0};
    std::atomic<bool> bInCall{false};

private:
    mutable std::mutex m_mutex;
    QList<Got> m_lst;
};

// The archive of the tests: [T, T + 60) and, after a gap, [T + 120, T + 180).
constexpr qint64 kT = 1700000000;

// The two files differ in name and record type, so a test can tell which one is playing. Both()
// returns pointers into this struct, which are good only while it lives.
struct Files
{
    Replix::CDVRContinuousFile first{kT, kT + 60, "first", 1000, 0, false};
    Replix::CDVRContinuousFile second{kT + 120, kT + 180, "second", 1000, 2, false};
    std::vector<Replix::CPlaybackFile*> Both() { return {&first, &second}; }
};

// Sets the start alone; the other fields keep their defaults.
Replix::PlaybackParam At(qint64 nTime)
{
    Replix::PlaybackParam param;
    param.tmStart = nTime;
    return param;
}

// The play second the window's newest frame shows (its code strip).
qint64 ShownSecond(QWidget* pWindow)
{
    // Takes the frame from the sink tied to the window, so this checks what reached the picture
    // and not what the playback reports about itself.
    const QImage frame = sim::video::CLiveSink::ForWindow(pWindow->winId())->LatestFrame();
    quint16 nCamera = 0;
    quint32 nSecond = 0;
    // Answers -1 when the strip cannot be read, for instance before a first frame. No test expects
    // that value, so a retrying comparison simply goes on waiting.
    return sim::video::CFrameRenderer::DecodeStrip(frame, &nCamera, &nSecond) ? qint64(nSecond) : -1;
}

// Shared by the thread that draws and the test thread, hence the atomics.
struct DrawCount
{
    std::atomic<int> nCalls{0};
    std::atomic<bool> bInCall{false};
    std::atomic<int> nSleepMs{0};
};

// The user value is the address of a DrawCount, passed as a long. The count rises before bInCall
// falls, so a test that sees the call ended also sees it counted.
void CountDraw(long, HDC hDc, long nUser)
{
    DrawCount* p = reinterpret_cast<DrawCount*>(nUser);
    p->bInCall = true;
    // Sleeps only in a call that brings a device context; a call without one is counted but not
    // delayed.
    if (hDc && p->nSleepMs > 0) QThread::msleep(static_cast<unsigned long>(p->nSleepMs.load()));
    ++p->nCalls;
    p->bInCall = false;
}

// The -1 values mean that no call has come yet, which keeps them apart from a real length or count
// of 0.
struct ThermometryCount
{
    std::atomic<int> nCalls{0};
    std::atomic<int> nLength{-1};
    std::atomic<int> nRules{-1};
};

void CountThermometry(long, const Replix::ThermometricDataInfo* pInfo, void* pUser)
{
    ThermometryCount* p = static_cast<ThermometryCount*>(pUser);
    p->nLength = pInfo->nDataLen;
    // Going through unsigned char keeps a byte above 127 from turning negative. The test expects 2
    // here for its two rules.
    p->nRules = static_cast<unsigned char>(pInfo->pData[71]);
    // Counted last, so whoever sees the new count also sees the length and the rule count of that
    // call.
    ++p->nCalls;
}

} // namespace

class TestPlayback : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_pWindow;
    // One folder for the whole run, removed with its contents when the test object is destroyed.
    QTemporaryDir m_dirCaptures;
    sim::CSimCamera m_camera{101};

    // The tests compare codes and times straight after this call, without retrying, so they rely
    // on the default second argument to wait for the frames' effects. Where a call has to be
    // caught in progress, they use the static Tick with 0 instead.
    bool Tick(int nFrames = 1) { return Replix::CBasePlayback::Tick(nFrames); }

private slots:
    void initTestCase()
    {
        // Has to precede the first start. From then on frames advance only on Tick, which is what
        // makes exact times and frame counts testable.
        Replix::CBasePlayback::SetManualPacing(true);
        QVERIFY(m_dirCaptures.isValid());
    }

    void init()
    {
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        data.strCaptureFolder = m_dirCaptures.path();
        // Keeps the stream-encrypted code out of the exact code lists of the other tests;
        // encryptedStreamIsTold switches it on again for its own camera.
        for (sim::SiteCamera& camera : data.lstCameras) camera.streamKey.encrypted = false;
        // Loading afresh for each test and data row undoes the stream key and the thermal rules
        // that single tests put into the site.
        sim::CSite::Instance().Load(data);
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        m_pWindow.reset(new QWidget);
        m_pWindow->resize(320, 240);
        m_pWindow->show();
        // The playback is bound to the native window, so the window should be on screen before
        // anything is drawn into it.
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    void cleanup()
    {
        // Runs after the test's local playbacks are destroyed, so a count above 0 means that one
        // was left running. The window goes afterwards, when no playback can still draw into it.
        QCOMPARE(Replix::CBasePlayback::RunningPlaybackCount(), 0);
        m_pWindow.reset();
    }

    // 1 and 2 at the start, 5 after the stop, all from one thread that is not
    // the GUI thread; the OSD and the picture are those of the start time.
    void startAndStop()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        QVERIFY(playback.RegisterObserver(&observer));
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.IsEnable());
        // With nothing playing the OSD time is -1, both before the first start and after the stop
        // below.
        QCOMPARE(playback.GetOSDTime(), time_t(-1));
        QVERIFY(playback.StartSequencePlayback(At(kT + 10)));
        QVERIFY(playback.IsPlaybacking() && playback.IsSequencePlaybacking() && !playback.IsReversePlaybacking());
        QVERIFY(playback.GetPort() >= 0);
        QVERIFY(playback.GetStreamHandle() >= 0);
        // One frame is enough: the opening and started codes and the picture of the start second
        // are all due with it.
        QVERIFY(Tick());
        QCOMPARE(observer.Codes(), (QList<int>{CPlaybackObserver::kPlaybackOpening, CPlaybackObserver::kPlaybackStarted}));
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 10));
        // The picture is retried, unlike the OSD time above, because the sink may receive the
        // frame a little later.
        QTRY_COMPARE(ShownSecond(m_pWindow.get()), kT + 10);
        QCOMPARE(playback.GetCurPlayFile()->GetFileName(), std::string("first"));
        int nWidth = 0, nHeight = 0;
        QVERIFY(playback.GetPictureSize(nWidth, nHeight));
        QVERIFY(nWidth > 0 && nHeight > 0);

        QVERIFY(playback.StopPlayback(false, 0, 0));
        // No Tick follows the stop, so the test has to wait for the notifying thread to deliver
        // the stopped code.
        QVERIFY(Replix::CBasePlayback::WaitNotified());
        QCOMPARE(observer.Codes().last(), int(CPlaybackObserver::kPlaybackStopped));
        QVERIFY(!playback.IsPlaybacking());
        QCOMPARE(playback.GetPort(), -1L);
        QCOMPARE(playback.GetOSDTime(), time_t(-1));
        // A second stop finds nothing to stop and says so.
        QVERIFY(!playback.StopPlayback(false, 0, 0));

        const QList<CRecorder::Got> lstGot = observer.Received();
        for (const CRecorder::Got& g : lstGot) {
            QVERIFY(g.idThread != std::this_thread::get_id());
            QCOMPARE(g.idThread, lstGot.first().idThread);
            QCOMPARE(g.param.struCamera.nCameraID, 101);
            // The flag is 0 for forward play; a reverse start sets it to 1, as the next test
            // checks.
            QCOMPARE(int(g.param.byCameraList), 0);
        }
        const QList<StandIn::JournalEntry> lstNotices =
            StandIn::Journal::Instance().Entries(QStringLiteral("PlaybackStateChanged"));
        // One journal entry for each notification the observer got, none missing and none extra.
        QCOMPARE(lstNotices.size(), lstGot.size());
        QVERIFY(!lstNotices.first().bGuiThread);
        QVERIFY(lstNotices.first().mapArgs.contains("thread"));
        // The camera record carries the stored stream key; the journal never does.
        QVERIFY(!m_camera.GetCameraStruct().strStreamKey.empty());
        // An entry keeps its result apart from its arguments, so the result is put into the map
        // first; the search through the JSON text then covers both, nested values included.
        for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries()) {
            QVariantMap map = e.mapArgs;
            map.insert("result", e.vResult);
            QVERIFY(!QJsonDocument(QJsonObject::fromVariantMap(map)).toJson()
                         .contains(m_camera.GetCameraStruct().strStreamKey.c_str()));
        }
        playback.SyncUnregisterObserver(&observer);
    }

    // A seek shows on the next frame; single frames step one frame period in
    // the playing direction, also in reverse, where the start says so (the
    // reverse flag); pause holds the frame.
    void seekFrameAndReverseAreExact()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.StartSequencePlayback(At(kT + 10)));
        QVERIFY(Tick());
        QVERIFY(playback.SetPlaybackTime(kT + 40, false, false));
        QVERIFY(Tick());
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 40));
        QTRY_COMPARE(ShownSecond(m_pWindow.get()), kT + 40);
        // A time in the gap plays on at the next file.
        QVERIFY(playback.SetPlaybackTime(kT + 90, false, false));
        // The seek to kT + 90 falls between the first file's end at kT + 60 and the second's begin
        // at kT + 120, so the next frame is the first of the second file.
        QVERIFY(Tick());
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 120));
        // The last file ends at kT + 180, so there is nothing to play at or after this time and
        // the seek is refused.
        QVERIFY(!playback.SetPlaybackTime(kT + 500, false, false));   // nothing after it

        QVERIFY(playback.Pause(true));
        // Ten frames are offered while paused and the time must not move.
        QVERIFY(Tick(10));
        QVERIFY(playback.IsPause());
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 120));
        QVERIFY(playback.Pause(false));
        QVERIFY(playback.Frame());
        QVERIFY(Tick());
        QVERIFY(playback.IsFrame());
        QVERIFY(observer.Codes().contains(CPlaybackObserver::kPaused));
        QVERIFY(observer.Codes().contains(CPlaybackObserver::kResumed));
        QVERIFY(observer.Codes().contains(CPlaybackObserver::kSingleFrame));
        QVERIFY(playback.Normal());
        QVERIFY(Tick());
        QVERIFY(!playback.IsFrame() && !playback.IsPause());
        QCOMPARE(observer.Codes().last(), int(CPlaybackObserver::kNormalPlay));

        // Drops the codes of the forward part, so the comparison below sees only what the reverse
        // start causes.
        observer.Clear();
        QVERIFY(playback.StartReversePlayback(At(kT + 130)));
        QVERIFY(Tick());
        QVERIFY(playback.IsReversePlaybacking());
        // The stopped code belongs to the forward playback, which the reverse start ends before it
        // opens its own.
        QCOMPARE(observer.Codes(), (QList<int>{CPlaybackObserver::kPlaybackStopped, CPlaybackObserver::kPlaybackOpening,
                                               CPlaybackObserver::kPlaybackStarted}));
        QCOMPARE(int(observer.Last(CPlaybackObserver::kPlaybackOpening).param.byCameraList), 1);
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 130));
        QVERIFY(Tick(25));                      // a second of recording, backwards
        // The first frame showed kT + 130; 25 more at 40 ms each go back 1000 ms, to kT + 129.
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 129));
        QVERIFY(!playback.OpenSound());          // reverse play has no sound
        QVERIFY(playback.StopPlayback());
        playback.SyncUnregisterObserver(&observer);
    }

    // An encrypted stream whose key the playback was not given is told
    // after the start.
    void encryptedStreamIsTold()
    {
        // Works on a copy of the site's data, which takes effect only when it is loaded back.
        sim::SiteData data = sim::CSite::Instance().Data();
        for (sim::SiteCamera& camera : data.lstCameras) {
            if (camera.nId == 101) camera.streamKey = {true, QString(), QStringLiteral("Key-1"), true};
        }
        sim::CSite::Instance().Load(data);
        Files files;
        CRecorder observer;
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.StartSequencePlayback(At(kT)));
        QVERIFY(Tick());
        // The encrypted code comes last and with the first frame: the start itself succeeds.
        QCOMPARE(observer.Codes(), (QList<int>{CPlaybackObserver::kPlaybackOpening, CPlaybackObserver::kPlaybackStarted,
                                               CPlaybackObserver::kStreamEncrypted}));
        QVERIFY(playback.StopPlayback());
        playback.SyncUnregisterObserver(&observer);
    }

    // Fast and slow step through -4..4 and no further; each change is notified.
    void speedSteps()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.StartSequencePlayback(At(kT)));
        // Play begins at speed 0, so four steps reach 1, 2, 3 and 4.
        for (int n = 1; n <= 4; ++n) {
            QVERIFY(playback.Fast());
            QCOMPARE(playback.GetPlaybackSpeed(), n);
        }
        // At the upper limit Fast is refused and the speed stays 4. SetSpeedTo then jumps to the
        // lower limit in one call, where Slow is refused the same way.
        QVERIFY(!playback.Fast());
        QCOMPARE(playback.SetSpeedTo(-4), 1);
        QVERIFY(!playback.Slow());
        QCOMPARE(playback.GetPlaybackSpeed(), -4);
        // Out of range: it answers 0 and leaves the speed alone.
        QCOMPARE(playback.SetSpeedTo(5), 0);
        QVERIFY(Tick());
        // The last change notified is still -4, so neither the refused Slow nor the refused 5 sent
        // a change with another value.
        QCOMPARE(observer.Last(CPlaybackObserver::kSpeedChanged).param.nValue1, -4);
        QVERIFY(playback.StopPlayback());
        playback.SyncUnregisterObserver(&observer);
    }

    // Crossing the gap gives 4 with the new file; the end of the last file 6,
    // after which the playback no longer plays and its stop adds nothing.
    void gapAndEnd()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        // Starts 5 seconds before the first file ends, so that the gap is reached soon.
        QVERIFY(playback.StartSequencePlayback(At(kT + 55)));
        QCOMPARE(playback.SetSpeedTo(4), 1);    // 16 s a second
        // At 25 frames a second 20 frames last 0.8 s, which at 16-fold speed is 12.8 s of
        // recording: 5 s to the end of the first file and, the gap being skipped, 7.8 s into the
        // second.
        QVERIFY(Tick(20));
        const CRecorder::Got gotSwitch = observer.Last(CPlaybackObserver::kFileSwitched);
        QCOMPARE(gotSwitch.param.nValue1, 1);
        QCOMPARE(gotSwitch.param.struFile.strFilePath, std::string("second"));
        QCOMPARE(qint64(gotSwitch.param.struFile.tBeginTime), kT + 120);
        // 200 frames cover 128 s of recording, more than what is left of the 60-second file, so
        // the end is certainly passed.
        QVERIFY(Tick(200));
        QCOMPARE(observer.Codes().count(CPlaybackObserver::kPlaybackFinished), 1);
        QVERIFY(!playback.IsPlaybacking());
        QVERIFY(!playback.StopPlayback());
        // Gives a stray stopped code the time to arrive; the finished code has to remain the last
        // one.
        QVERIFY(Replix::CBasePlayback::WaitNotified());
        QCOMPARE(observer.Codes().last(), int(CPlaybackObserver::kPlaybackFinished));
        // It starts again after its end.
        QVERIFY(playback.StartReversePlayback(At(kT + 150)));
        QVERIFY(Tick());
        QVERIFY(playback.IsPlaybacking());
        QVERIFY(playback.StopPlayback());
        playback.SyncUnregisterObserver(&observer);
    }

    // A start while playing stops the running playback first: one playback runs.
    void restartGivesOnePlayback()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.StartSequencePlayback(At(kT + 5)));
        // Follows the first start without a frame between, so the restart has to cope with a
        // playback that has only just begun.
        QVERIFY(playback.StartSequencePlayback(At(kT + 20)));
        QVERIFY(Tick());
        QCOMPARE(Replix::CBasePlayback::RunningPlaybackCount(), 1);
        QCOMPARE(playback.GetOSDTime(), time_t(kT + 20));
        QCOMPARE(observer.Codes().count(CPlaybackObserver::kPlaybackStopped), 1);
        // Compares only the tail from the stopped code on, which leaves open how many codes the
        // first playback managed to send before it was stopped.
        QCOMPARE(observer.Codes().mid(observer.Codes().lastIndexOf(CPlaybackObserver::kPlaybackStopped)),
                 (QList<int>{CPlaybackObserver::kPlaybackStopped, CPlaybackObserver::kPlaybackOpening,
                             CPlaybackObserver::kPlaybackStarted}));
        // A new binding stops and frees the old one.
        Files other;
        // Binding again while playing has to stop the running playback; the new files do not start
        // by themselves.
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, {&other.second}));
        QVERIFY(!playback.IsPlaybacking());
        QVERIFY(playback.IsEnable());
        playback.DisableParams();
        QVERIFY(!playback.IsEnable());
        // Without a binding a start is refused, even for a time the files covered.
        QVERIFY(!playback.StartSequencePlayback(At(kT)));
        playback.SyncUnregisterObserver(&observer);
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("bWindow");
        QTest::addColumn<bool>("bCamera");
        QTest::addColumn<bool>("bFiles");
        QTest::addColumn<QString>("strScripted");
        QTest::addColumn<qint64>("nStart");
        // The first three rows already fail in SetParams. The last two bind well and fail only at
        // the start.
        QTest::newRow("no window") << false << true << true << QString() << kT;
        QTest::newRow("no camera") << true << false << true << QString() << kT;
        QTest::newRow("no files") << true << true << false << QString() << kT;
        QTest::newRow("scripted start failure") << true << true << true << QStringLiteral("Device busy") << kT;
        // 220 seconds past the end of the second file, so no file is left to play.
        QTest::newRow("after the files") << true << true << true << QString() << kT + 400;
    }

    void refusals()
    {
        QFETCH(bool, bWindow);
        QFETCH(bool, bCamera);
        QFETCH(bool, bFiles);
        QFETCH(QString, strScripted);
        QFETCH(qint64, nStart);
        if (!strScripted.isEmpty()) {
            // The scripted text serves as the reason of the failure and has to turn up in the
            // host's error text. The count of 1 spends it on this one start.
            StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePlayback::StartSequencePlayback"), strScripted, 1);
        }
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        const bool bBound = playback.SetParams(bWindow ? m_pWindow->winId() : 0, bCamera ? &m_camera : nullptr,
                                               bFiles ? files.Both() : std::vector<Replix::CPlaybackFile*>());
        // The binding succeeds only with window, camera and files all given.
        QCOMPARE(bBound, bWindow && bCamera && bFiles);
        QVERIFY(!playback.StartSequencePlayback(At(nStart)));
        QVERIFY(!Host()->GetErrorInfo().isEmpty());
        if (!strScripted.isEmpty()) QVERIFY(Host()->GetErrorInfo().contains(strScripted));
        // Waits before looking, so that the empty list means no notification was sent, not that
        // one was still on the way.
        QVERIFY(Replix::CBasePlayback::WaitNotified());
        QVERIFY(observer.Codes().isEmpty());
        playback.SyncUnregisterObserver(&observer);
    }

    // What played between StartClips and StopClips, as an MP4 of the
    // recording (camera rate, duration of the span) with its first frame as a
    // picture; the same span again takes the name "-2".
    void clipsWriteWhatPlayed()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.StartSequencePlayback(At(kT + 10)));
        QVERIFY(Tick());
        QStringList lstVideos;
        // Records the same span twice, which makes the second file meet the name of the first.
        for (int nClip = 0; nClip < 2; ++nClip) {
            QVERIFY(playback.SetPlaybackTime(kT + 10));
            // The seek takes effect with this frame. Starting the clip before it would put a frame
            // from the old position at the front, and the begin time would no longer be kT + 10.
            QVERIFY(Tick());
            QVERIFY(playback.StartClips());
            QVERIFY(playback.IsClips());
            QVERIFY(!playback.StartClips());    // one clip at a time
            // 50 frames at 25 a second are 2 seconds, hence the end time kT + 12 and the 2000 ms
            // expected below.
            QVERIFY(Tick(50));                  // two seconds at 25 frames a second
            QVERIFY(playback.StopClips());
            QVERIFY(!playback.IsClips());
            // The file is finished some time after StopClips returns, so the limit is 20 s instead
            // of the usual 5. The observer is not cleared between rounds, hence nClip + 1.
            QTRY_COMPARE_WITH_TIMEOUT(observer.Codes().count(CPlaybackObserver::kClipFileFinished), nClip + 1, 20000);
            const CRecorder::Got got = observer.Last(CPlaybackObserver::kClipFileFinished);
            const QString strVideo = QString::fromStdString(got.param.struFile.strFilePath);
            lstVideos << strVideo;
            QVERIFY(QFileInfo::exists(strVideo));
            QVERIFY(QFileInfo::exists(QString::fromStdString(got.param.struFile.strPicturePath)));
            // Picture and video share their base name, which is how the two belong together.
            QCOMPARE(QFileInfo(got.param.struFile.strPicturePath.c_str()).completeBaseName(),
                     QFileInfo(strVideo).completeBaseName());
            QCOMPARE(qint64(got.param.struFile.tBeginTime), kT + 10);
            QCOMPARE(qint64(got.param.struFile.tEndTime), kT + 12);
            sim::video::Mp4Info info;
            QString strError;
            QVERIFY2(sim::video::CMp4Probe::Probe(strVideo, &info, &strError), qPrintable(strError));
            QCOMPARE(qRound(info.dFps), 25);
            // Allows 80 ms, two frame periods of 40 ms, for rounding at the ends of the clip.
            QVERIFY2(qAbs(info.nDurationMs - 2000) <= 80, qPrintable(QString::number(info.nDurationMs)));
        }
        // Both times are formatted in local time. Building the expected name from kT, and not from
        // fixed text, lets the test hold in any time zone.
        const QString strName = QStringLiteral("cam101_%1_%2")
            .arg(QDateTime::fromSecsSinceEpoch(kT + 10).toString(QStringLiteral("yyyyMMddhhmmss")),
                 QDateTime::fromSecsSinceEpoch(kT + 12).toString(QStringLiteral("yyyyMMddhhmmss")));
        QCOMPARE(QFileInfo(lstVideos[0]).fileName(), strName + QStringLiteral(".mp4"));
        QCOMPARE(QFileInfo(lstVideos[1]).fileName(), strName + QStringLiteral("-2.mp4"));
        QCOMPARE(QFileInfo(lstVideos[0]).dir().dirName(), QStringLiteral("clip"));
        const QList<int> lstCodes = observer.Codes();
        // indexOf finds the first occurrence, so both comparisons speak of the first clip:
        // started, stopped, then file finished.
        QVERIFY(lstCodes.indexOf(CPlaybackObserver::kClipStarted) < lstCodes.indexOf(CPlaybackObserver::kClipStopped));
        QVERIFY(lstCodes.indexOf(CPlaybackObserver::kClipStopped) < lstCodes.indexOf(CPlaybackObserver::kClipFileFinished));

        // A snapshot of the frame shown, under snapshot/.
        QVERIFY(playback.Snapshot());
        // The path is asked for separately, because Snapshot itself only tells whether it
        // succeeded.
        const QString strSnapshot = QString::fromStdString(playback.GetLastSnapshotPath());
        QVERIFY(QFileInfo::exists(strSnapshot));
        QVERIFY(strSnapshot.contains(QStringLiteral("/snapshot/cam101_")));
        // A bitmap when the host asks for picture type 1.
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CPublicClientController::GetSnapshotPicType"), 1, 1);
        // The picture type is scripted for one question only, so later snapshots take the host's
        // own answer again.
        QVERIFY(playback.Snapshot());
        QVERIFY(QString::fromStdString(playback.GetLastSnapshotPath()).endsWith(QStringLiteral(".bmp")));
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CBasePlayback::Snapshot"), false, 1);
        QVERIFY(!playback.Snapshot());
        QVERIFY(playback.StopPlayback());
        playback.SyncUnregisterObserver(&observer);
    }

    // Sound and volume are states of the running playback, notified.
    void soundState()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        // Sound belongs to a running playback, so it cannot be opened before the start.
        QVERIFY(!playback.OpenSound());
        QVERIFY(playback.StartSequencePlayback(At(kT)));
        QVERIFY(playback.OpenSound());
        QVERIFY(playback.SetVolume(77));
        QVERIFY(playback.IsOpenSound());
        QCOMPARE(playback.GetVolume(), static_cast<unsigned short>(77));
        QVERIFY(playback.CloseSound());
        // The sound calls are notified from the other thread and no Tick follows them, so the wait
        // is needed before the codes are read.
        QVERIFY(Replix::CBasePlayback::WaitNotified());
        QVERIFY(observer.Codes().contains(CPlaybackObserver::kSoundOpened));
        QCOMPARE(observer.Codes().last(), int(CPlaybackObserver::kSoundClosed));
        QVERIFY(playback.StopPlayback());
        playback.SyncUnregisterObserver(&observer);
    }

    // The draw and thermometry callbacks run once a frame; unregistering
    // waits for a call in progress and no call follows.
    void callbacksAndUnregistering()
    {
        // The camera measures a point and an area.
        sim::SiteData data = sim::CSite::Instance().Data();
        // Rules go to camera 101 alone, the one that m_camera stands for; two rules are what the
        // callback has to report.
        for (sim::SiteCamera& camera : data.lstCameras) {
            if (camera.nId != 101) continue;
            sim::SiteThermalRule point;
            point.points = {QPointF(0.5, 0.5)};
            point.fAvg = 36.6f;
            sim::SiteThermalRule area;
            // Type 1 goes with three corner points, while the point rule above keeps the default
            // type and a single position.
            area.type = 1;
            area.points = {QPointF(0.1, 0.1), QPointF(0.4, 0.1), QPointF(0.4, 0.4)};
            area.fMin = 20.0f;
            area.fMax = 30.0f;
            area.fAvg = 25.0f;
            camera.thermalRules = {point, area};
        }
        sim::CSite::Instance().Load(data);
        Files files;
        Replix::CPlaybackCamera playback;
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.StartSequencePlayback(At(kT)));
        // Both counters are declared after the playback and are destroyed before it, so their
        // callbacks have to be unregistered before the test ends.
        DrawCount draw;
        ThermometryCount thermometry;
        playback.RegisterDrawFun(&CountDraw, reinterpret_cast<long>(&draw), 0);
        // Registration goes by the port, which is -1 unless something is playing, so it has to
        // follow the start.
        QVERIFY(playback.ReisterPlaybackThermometricDataFun(playback.GetPort(), &CountThermometry, &thermometry));
        QVERIFY(Tick(3));
        QCOMPARE(draw.nCalls.load(), 3);
        QCOMPARE(thermometry.nCalls.load(), 3);
        QCOMPARE(thermometry.nLength.load(), Replix::ThermometricDataInfo::kBlockSize);
        QCOMPARE(thermometry.nRules.load(), 2);
        // A null function takes the callback out. From here on its count has to stay at 3.
        QVERIFY(playback.ReisterPlaybackThermometricDataFun(playback.GetPort(), nullptr, nullptr));

        draw.nSleepMs = 300;
        // With 0 as the second argument Tick returns without waiting, which leaves this thread
        // free to unregister while the draw call sleeps.
        Replix::CBasePlayback::Tick(1, 0);
        QTRY_VERIFY(draw.bInCall);
        // Registering null blocks until the running draw call has returned; the flag checked next
        // would still be set otherwise.
        playback.RegisterDrawFun(nullptr, 0, 0);
        QVERIFY(!draw.bInCall);
        const int nDrawn = draw.nCalls;
        QVERIFY(Tick(3));
        QCOMPARE(draw.nCalls.load(), nDrawn);
        // Four more frames have run since its unregistering, one by the static Tick and three by
        // the last one, and none was counted.
        QCOMPARE(thermometry.nCalls.load(), 3);
        QVERIFY(playback.StopPlayback());
    }

    // An observer's unregistering waits for its call in progress; none follows.
    void unregisterWaits()
    {
        Files files;
        CRecorder observer;   // outlives the playback, whose end notifies it
        Replix::CPlaybackCamera playback;
        // Set before the start, so the very first notification is already slow enough to be caught
        // in progress.
        observer.nSleepMs = 300;
        playback.RegisterObserver(&observer);
        QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
        QVERIFY(playback.StartSequencePlayback(At(kT)));
        QTRY_VERIFY(observer.bInCall);
        playback.SyncUnregisterObserver(&observer);
        QVERIFY(!observer.bInCall);
        const int nSeen = observer.Codes().size();
        // Pause and stop would each cause a notification. With the observer gone they must reach
        // nobody, and WaitNotified makes sure they had their chance.
        QVERIFY(playback.Pause(true));
        QVERIFY(playback.StopPlayback());
        QVERIFY(Replix::CBasePlayback::WaitNotified());
        QCOMPARE(observer.Codes().size(), nSeen);
    }

    // Playbacks destroyed while their notifications are on the way (ASan:
    // nothing reaches the destroyed object or its observer afterwards).
    void destroyedWhileNotifying()
    {
        for (int i = 0; i < 10; ++i) {
            // Outlives the inner block, so that notifications sent while the playback is being
            // destroyed still find a live observer. Nothing unregisters it: ending the calls is
            // the destructor's task.
            CRecorder observer;
            // Sleeps of 0, 1 and 2 ms in turn shift the moment at which the destructor meets the
            // notifying thread.
            observer.nSleepMs = i % 3;
            {
                Files files;
                Replix::CPlaybackCamera playback;
                playback.RegisterObserver(&observer);
                QVERIFY(playback.SetParams(m_pWindow->winId(), &m_camera, files.Both()));
                QVERIFY(playback.StartSequencePlayback(At(kT + i)));
                // Does not wait, so frames and codes are still under way when pause, single frame
                // and the injected code join them and the block ends.
                Replix::CBasePlayback::Tick(2, 0);
                playback.Pause(true);
                playback.Frame();
                QCOMPARE(Replix::CBasePlayback::InjectNotification(101, CPlaybackObserver::kStreamReconnecting), 1);
            }
            const int nSeen = observer.Codes().size();
            QTest::qWait(2);
            // Counted right after the destruction and again 2 ms later: a call that arrived after
            // the destructor returned would raise the number.
            QCOMPARE(observer.Codes().size(), nSeen);
        }
    }
};

// Creates the application object that the window and the retrying checks need, and runs each
// private slot as a test, apart from the init, cleanup and _data ones that Qt Test calls around
// them.
QTEST_MAIN(TestPlayback)
#include "tst_Playback.moc"

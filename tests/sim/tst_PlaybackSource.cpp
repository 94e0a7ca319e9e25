// The virtual archive: what a playback shows frame by frame (speed steps,
// reverse, single frames, seeks, gaps, the end), its notifications in order
// on its one worker, and stopping or destroying it from any state.
#include <atomic>
#include <cmath>
#include <mutex>

#include <QSet>
#include <QThread>
#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/PlaybackSource.h>

using sim::video::CFrameRenderer;
using sim::video::CPlaybackSource;
using sim::video::RecordFile;
using Pacing = CPlaybackSource::Pacing;

namespace {

constexpr int kCamera = 7;                   // 25 frames a second, small picture
const qint64 kT0 = QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC).toSecsSinceEpoch();

RecordFile File(qint64 nBegin, qint64 nEnd)
{
    RecordFile f;
    f.nBegin = nBegin;
    f.nEnd = nEnd;
    f.strName = QString::number(nBegin);
    return f;
}

// Two files of an hour with a 10-minute gap between them.
QVector<RecordFile> TwoFiles()
{
    return {File(kT0, kT0 + 3600), File(kT0 + 4200, kT0 + 7800)};
}

// What a source reported, in order: notifications as "n<code>:<file>",
// shown frames as their play time in ms; the threads they came on.
class CRecorder
{
public:
    CPlaybackSource::Hooks Hooks()
    {
        CPlaybackSource::Hooks hooks;
        hooks.notify = [this](int nCode, int nModule, int nError, int nFile) {
            Add(nModule || nError ? QStringLiteral("n%1:%2:%3/%4").arg(nCode).arg(nFile).arg(nModule).arg(nError)
                                  : QStringLiteral("n%1:%2").arg(nCode).arg(nFile));
        };
        hooks.overlay = [this](QImage& frame, qint64 nUtcMs) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_setThreads.insert(QThread::currentThread());
            m_sizeOverlay = frame.size();
            m_overlay = frame.copy();
            if (frame.text(QStringLiteral("utcMs")) != QString::number(nUtcMs)) m_bMismatch = true;
        };
        hooks.frame = [this](const QImage& frame, qint64 nUtcMs) {
            quint16 nCamera = 0;
            quint32 nSeconds = 0;
            const bool bStrip = CFrameRenderer::DecodeStrip(frame, &nCamera, &nSeconds);
            std::lock_guard<std::mutex> lock(m_mutex);
            // The picture shows the camera and the second of its play time.
            if (!bStrip || nCamera != kCamera || nSeconds != static_cast<quint32>(nUtcMs / 1000)) m_bMismatch = true;
            m_sizePicture = frame.size();
            m_lst << QString::number(nUtcMs);
            m_setThreads.insert(QThread::currentThread());
        };
        return hooks;
    }
    void Add(const QString& str)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lst << str;
        m_setThreads.insert(QThread::currentThread());
    }
    QStringList Entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lst;
    }
    QStringList Codes() const
    {
        QStringList lst;
        for (const QString& s : Entries()) if (s.startsWith(QLatin1Char('n'))) lst << s;
        return lst;
    }
    QList<qint64> Frames() const
    {
        QList<qint64> lst;
        for (const QString& s : Entries()) if (!s.startsWith(QLatin1Char('n'))) lst << s.toLongLong();
        return lst;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lst.clear();
    }
    bool Mismatch() const { std::lock_guard<std::mutex> lock(m_mutex); return m_bMismatch; }
    QSet<QThread*> Threads() const { std::lock_guard<std::mutex> lock(m_mutex); return m_setThreads; }
    QSize PictureSize() const { std::lock_guard<std::mutex> lock(m_mutex); return m_sizePicture; }
    QSize OverlaySize() const { std::lock_guard<std::mutex> lock(m_mutex); return m_sizeOverlay; }
    QImage Overlay() const { std::lock_guard<std::mutex> lock(m_mutex); return m_overlay; }

private:
    mutable std::mutex m_mutex;
    QStringList m_lst;
    QSet<QThread*> m_setThreads;
    QSize m_sizePicture;
    QSize m_sizeOverlay;
    QImage m_overlay;
    bool m_bMismatch = false;
};

// Ticks n frame slots and waits until the worker has done them.
void Play(CPlaybackSource& source, int nFrames)
{
    source.Tick(nFrames);
    QVERIFY(source.WaitIdle());
}

} // namespace

class tst_PlaybackSource : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        sim::SiteData site;
        sim::SiteCamera camera;
        camera.nId = kCamera;
        camera.strGuid = QStringLiteral("K7");
        camera.strName = QStringLiteral("Archive");
        camera.nWidth = 192;
        camera.nHeight = 108;
        site.lstCameras << camera;
        sim::CSite::Instance().Load(site);
    }
    void cleanupTestCase() { sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite()); }

    // Step s plays 2^s seconds of recording a second: 25 frames after the
    // first, the play time has moved 2^s s in the playing direction.
    void speedSteps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("reverse");
        for (int s = CPlaybackSource::kMinStep; s <= CPlaybackSource::kMaxStep; ++s) {
            QTest::addRow("step %d", s) << s << false;
        }
        QTest::newRow("step -4 reverse") << -4 << true;
        QTest::newRow("step 2 reverse") << 2 << true;
    }
    void speedSteps()
    {
        QFETCH(int, step);
        QFETCH(bool, reverse);
        CRecorder rec;
        CPlaybackSource source(kCamera, 0, {File(kT0, kT0 + 3600)}, rec.Hooks(), Pacing::Manual);
        const qint64 nStartMs = (kT0 + 1800) * 1000;
        QVERIFY(source.Start(nStartMs, reverse));
        source.SetStep(step);
        QCOMPARE(source.Step(), step);
        Play(source, 26);
        const QList<qint64> lstFrames = rec.Frames();
        QCOMPARE(lstFrames.size(), 26);
        QCOMPARE(lstFrames.first(), nStartMs);
        // 2^s seconds in the playing direction (shown in whole ms).
        const double dMoved = (reverse ? -1000.0 : 1000.0) * std::pow(2.0, step);
        QVERIFY2(std::abs(static_cast<double>(lstFrames.last() - nStartMs) - dMoved) < 1.0,
                 qPrintable(QString::number(lstFrames.last() - nStartMs)));
        QCOMPARE(source.OsdMs(), lstFrames.last());
        QVERIFY(!rec.Mismatch());
        QCOMPARE(rec.Codes(), step == 0 ? QStringList({"n1:0", "n2:0"}) : QStringList({"n1:0", "n2:0", "n11:0"}));
    }

    // Pause holds the frame; Frame() shows the next frame of recording (40 ms
    // at 25 fps) in the playing direction each time; Normal() plays on.
    void singleFrames_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("forward") << false;
        QTest::newRow("reverse") << true;
    }
    void singleFrames()
    {
        QFETCH(bool, reverse);
        const int nDir = reverse ? -1 : 1;
        CRecorder rec;
        CPlaybackSource source(kCamera, 0, {File(kT0, kT0 + 3600)}, rec.Hooks(), Pacing::Manual);
        const qint64 nStartMs = (kT0 + 60) * 1000;
        QVERIFY(source.Start(nStartMs, reverse));
        source.SetStep(2);                     // 160 ms a frame
        Play(source, 3);
        const qint64 nShown = nStartMs + nDir * 320;
        QCOMPARE(source.OsdMs(), nShown);
        source.Pause(true);
        QVERIFY(source.IsPaused());
        Play(source, 10);                      // held: nothing shown
        QCOMPARE(source.OsdMs(), nShown);
        rec.Clear();
        source.Frame();
        source.Frame();
        QVERIFY(source.WaitIdle());
        QVERIFY(source.IsFrame() && !source.IsPaused());
        Play(source, 5);                       // single-frame mode: nothing more
        QCOMPARE(rec.Frames(), QList<qint64>({nShown + nDir * 40, nShown + nDir * 80}));
        quint32 nSeconds = 0;
        QVERIFY(CFrameRenderer::DecodeStrip(source.LastPicture(), nullptr, &nSeconds));
        QCOMPARE(qint64(nSeconds), (nShown + nDir * 80) / 1000);
        QCOMPARE(rec.Codes(), QStringList({"n12:0", "n12:0"}));
        rec.Clear();
        source.Normal();
        Play(source, 2);
        QVERIFY(!source.IsFrame() && source.Step() == 0);
        QCOMPARE(rec.Frames(), QList<qint64>({nShown + nDir * 120, nShown + nDir * 160}));
        QCOMPARE(rec.Codes(), QStringList({"n13:0"}));
        source.Pause(true);
        source.Pause(true);                    // no change: no second notification
        source.Pause(false);
        QVERIFY(source.WaitIdle());
        QCOMPARE(rec.Codes(), QStringList({"n13:0", "n8:0", "n10:0"}));
        QVERIFY(!rec.Mismatch());
    }

    // A seek is shown on the next frame at the exact time; held, at once; in
    // a gap the next file's first frame (reverse: the previous file's last);
    // beyond the files it is refused.
    void seeks_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<qint64>("seekMs");
        QTest::addColumn<qint64>("shownMs");
        QTest::addColumn<int>("file");
        const qint64 nInFile = (kT0 + 5000) * 1000 + 123;
        const qint64 nInGap = (kT0 + 3900) * 1000;
        QTest::newRow("playing, into the other file") << false << false << nInFile << nInFile << 1;
        QTest::newRow("paused, into the other file") << false << true << nInFile << nInFile << 1;
        QTest::newRow("into the gap: next file") << false << false << nInGap << (kT0 + 4200) * 1000 << 1;
        QTest::newRow("reverse into the gap: previous file's last frame") << true << false << nInGap << (kT0 + 3600) * 1000 - 40 << 0;
        QTest::newRow("reverse, paused, exact") << true << true << (kT0 + 10) * 1000 + 7 << (kT0 + 10) * 1000 + 7 << 0;
        QTest::newRow("after the files") << false << false << (kT0 + 7800) * 1000 << qint64(-1) << -1;
        QTest::newRow("reverse before the files") << true << false << (kT0 - 1) * 1000 << qint64(-1) << -1;
    }
    void seeks()
    {
        QFETCH(bool, reverse);
        QFETCH(bool, paused);
        QFETCH(qint64, seekMs);
        QFETCH(qint64, shownMs);
        QFETCH(int, file);
        CRecorder rec;
        CPlaybackSource source(kCamera, 0, TwoFiles(), rec.Hooks(), Pacing::Manual);
        const qint64 nStartMs = (kT0 + 1000) * 1000;
        QVERIFY(source.Start(nStartMs, reverse));
        Play(source, 2);
        if (paused) source.Pause(true);
        QVERIFY(source.WaitIdle());
        rec.Clear();
        QCOMPARE(source.Seek(seekMs), shownMs >= 0);
        if (shownMs < 0) {
            Play(source, 1);
            QCOMPARE(rec.Frames().size(), paused ? 0 : 1);
            QVERIFY(rec.Frames().isEmpty() || rec.Frames().first() != seekMs);
            return;
        }
        QVERIFY(source.WaitIdle());
        if (!paused) {
            QVERIFY(rec.Frames().isEmpty());   // not before the next frame
            Play(source, 1);
        }
        QCOMPARE(rec.Frames(), QList<qint64>({shownMs}));
        QCOMPARE(source.OsdMs(), shownMs);
        QCOMPARE(source.CurrentFile(), file);
        QVERIFY(rec.Codes().isEmpty());        // a seek is no file switch
        QVERIFY(!rec.Mismatch());
    }

    // Playing over the gap switches file once (4, with the new file) and
    // shows no frame of the gap; past the last file: 6 once and the worker
    // ends (OSD -1, no 5).
    void gapAndEnd_data()
    {
        QTest::addColumn<bool>("reverse");
        QTest::newRow("forward") << false;
        QTest::newRow("reverse") << true;
    }
    void gapAndEnd()
    {
        QFETCH(bool, reverse);
        const QVector<RecordFile> vecFiles = {File(kT0, kT0 + 30), File(kT0 + 50, kT0 + 80)};
        CRecorder rec;
        CPlaybackSource source(kCamera, 0, vecFiles, rec.Hooks(), Pacing::Manual);
        QVERIFY(source.Start(reverse ? (kT0 + 80) * 1000 : 0, reverse));   // beyond the files: their first frame
        source.SetStep(4);                     // 640 ms a frame
        Play(source, 200);
        QVERIFY(!source.IsRunning());
        QCOMPARE(source.OsdMs(), qint64(-1));
        const int nFirst = reverse ? 1 : 0;
        const int nSecond = reverse ? 0 : 1;
        QCOMPARE(rec.Codes(), QStringList({QStringLiteral("n1:%1").arg(nFirst), QStringLiteral("n2:%1").arg(nFirst),
                                           QStringLiteral("n11:%1").arg(nFirst), QStringLiteral("n4:%1").arg(nSecond),
                                           QStringLiteral("n6:%1").arg(nSecond)}));
        const QList<qint64> lstFrames = rec.Frames();
        QCOMPARE(lstFrames.first(), reverse ? (kT0 + 80) * 1000 - 40 : kT0 * 1000);
        for (qint64 nMs : lstFrames) {
            QVERIFY2((nMs >= kT0 * 1000 && nMs < (kT0 + 30) * 1000) || (nMs >= (kT0 + 50) * 1000 && nMs < (kT0 + 80) * 1000),
                     qPrintable(QString::number(nMs)));
        }
        // The switch comes right before the other file's first frame shown.
        const QStringList lst = rec.Entries();
        const int nSwitch = lst.indexOf(QStringLiteral("n4:%1").arg(nSecond));
        QCOMPARE(lst.at(nSwitch + 1).toLongLong(), reverse ? (kT0 + 30) * 1000 - 40 : (kT0 + 50) * 1000);
        // After the end nothing is sent, also not by Stop or Inject.
        QVERIFY(!source.Inject(17, 0, 0));
        source.Stop();
        QCOMPARE(rec.Codes().size(), 5);
        QVERIFY(source.Start((kT0 + 60) * 1000, false));   // and it can start again
        source.Stop();
        QCOMPARE(rec.Codes().mid(5), QStringList({"n1:1", "n2:1", "n5:1"}));
    }

    void refusedStarts()
    {
        CRecorder rec;
        CPlaybackSource none(kCamera, 0, {}, rec.Hooks(), Pacing::Manual);
        QVERIFY(!none.Start(kT0 * 1000, false));
        CPlaybackSource source(kCamera, 0, TwoFiles(), rec.Hooks(), Pacing::Manual);
        QVERIFY(!source.Start((kT0 + 7800) * 1000, false));
        QVERIFY(!source.Start(kT0 * 1000 - 1, true));
        QVERIFY(!source.IsRunning());
        QVERIFY(rec.Entries().isEmpty());
        // Commands without a running worker change nothing and send nothing.
        source.Pause(true);
        source.Frame();
        QVERIFY(!source.Seek(kT0 * 1000));
        QVERIFY(!source.IsPaused() && !source.IsFrame());
        QVERIFY(rec.Entries().isEmpty());
    }

    // Real time: frames come at the camera's rate from the worker alone;
    // injected codes keep their place; Stop ends with 5 and nothing follows.
    void realTimeAndStop()
    {
        CRecorder rec;
        auto pSource = std::make_unique<CPlaybackSource>(kCamera, 0, TwoFiles(), rec.Hooks());
        QVERIFY(pSource->Start((kT0 + 100) * 1000, false));
        QTRY_VERIFY(rec.Frames().size() >= 5);
        QVERIFY(pSource->Inject(17, 3, 9, 0));
        QTRY_VERIFY(rec.Codes().contains(QStringLiteral("n17:0:3/9")));
        pSource->SetOutputSize(QSize(320, 180));
        QTRY_COMPARE(rec.PictureSize(), QSize(320, 180));
        QCOMPARE(pSource->PictureSize(), QSize(320, 180));
        pSource->Stop();
        QVERIFY(!pSource->IsRunning());
        const QStringList lst = rec.Entries();
        QCOMPARE(lst.last(), QStringLiteral("n5:0"));
        QCOMPARE(rec.Codes().mid(0, 2), QStringList({"n1:0", "n2:0"}));
        QCOMPARE(rec.Threads().size(), 1);
        QVERIFY(!rec.Threads().contains(QThread::currentThread()));
        pSource->Stop();                       // twice: nothing
        pSource.reset();
        QCOMPARE(rec.Entries(), lst);
        QVERIFY(!rec.Mismatch());
    }

    // The display region crops the picture before it is scaled; the frame
    // hook always gets the whole picture.
    void displayRegion()
    {
        CRecorder rec;
        CPlaybackSource source(kCamera, 0, TwoFiles(), rec.Hooks(), Pacing::Manual);
        QVERIFY(source.Start(kT0 * 1000, false));
        Play(source, 1);
        QCOMPARE(rec.OverlaySize(), QSize(192, 108));
        source.SetDisplayRegion(0.0f, 0.0f, 0.5f, 0.5f);
        Play(source, 1);
        // No window: frames keep the picture's size.
        const QImage expected = CFrameRenderer::Render(kCamera, source.OsdMs(), QSize(192, 108))
                                    .copy(0, 0, 96, 54).scaled(192, 108, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QCOMPARE(rec.Overlay().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(rec.PictureSize(), QSize(192, 108));
        source.SetDisplayRegion(-1.0f, -1.0f, -1.0f, -1.0f);
        Play(source, 1);
        QCOMPARE(rec.Overlay().convertToFormat(QImage::Format_RGB32),
                 CFrameRenderer::Render(kCamera, source.OsdMs(), QSize(192, 108)).convertToFormat(QImage::Format_RGB32));
    }

    // Destroyed while its hooks run (from another thread's point of view):
    // the destructor waits for them and none runs after it returns. A hook
    // may ask its own source to stop.
    void destroyedWithHooksInFlight()
    {
        for (int i = 0; i < 5; ++i) {
            auto pCount = std::make_shared<std::atomic<int>>(0);
            CPlaybackSource::Hooks hooks;
            hooks.frame = [pCount](const QImage&, qint64) { QThread::usleep(3000); ++*pCount; };
            hooks.notify = [pCount](int, int, int, int) { ++*pCount; };
            auto pSource = std::make_unique<CPlaybackSource>(kCamera, 0, TwoFiles(), hooks);
            QVERIFY(pSource->Start(kT0 * 1000, i % 2 == 1));
            pSource->SetStep(4);
            QTRY_VERIFY(*pCount > 2);
            pSource.reset();
            const int nAfter = *pCount;
            QThread::msleep(30);
            QCOMPARE(pCount->load(), nAfter);
        }

        CPlaybackSource* pSelf = nullptr;
        std::atomic<int> nStops{0};
        CPlaybackSource::Hooks hooks;
        hooks.frame = [&pSelf](const QImage&, qint64) { pSelf->Stop(); };
        hooks.notify = [&nStops](int nCode, int, int, int) { nStops += nCode == CPlaybackSource::kStopped; };
        CPlaybackSource source(kCamera, 0, TwoFiles(), hooks);
        pSelf = &source;
        QVERIFY(source.Start(kT0 * 1000, false));
        QTRY_VERIFY(!source.IsRunning());
        source.Stop();
        QCOMPARE(nStops.load(), 1);
    }
};

QTEST_MAIN(tst_PlaybackSource)
#include "tst_PlaybackSource.moc"

/*
 * Plays a camera's recorded files as rendered pictures on a worker thread. Control methods such as
 * Pause, Frame and Seek change the state under the mutex and wake the worker. Run reads that
 * state, picks the play time to show, has Resolve map it to a file and passes it to Show, which
 * renders the picture, calls the hooks and delivers to the sink. Play time is in nanoseconds,
 * while the files' bounds are in whole seconds. Hooks run on the worker with the mutex released,
 * so they can call the methods that take it.
 */
#include "PlaybackSource.h"

#include <cmath>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QElapsedTimer>
#include <QList>
#include <QThread>

#include <sim/Site.h>

#include "DisplayRegion.h"
#include "FrameRenderer.h"
#include "LiveSink.h"

namespace sim { namespace video {

namespace {

using Clock = std::chrono::steady_clock;

constexpr qint64 kNsPerSecond = 1000000000;
constexpr qint64 kNsPerMs = 1000000;

} // namespace

struct CPlaybackSource::Impl
{
    int nCameraId = -1;
    SiteCamera camera;
    QVector<RecordFile> vecFiles;
    Hooks hooks;
    Pacing pacing = Pacing::RealTime;
    // Whole nanoseconds: 40000000 at 25 frames a second, 33333333 at 30.
    qint64 nPeriodNs = kNsPerSecond / 25;      // one frame of recording and of the clock
    std::shared_ptr<CLiveSink> pSink;
    std::shared_ptr<SinkCounterBlock> pCounters = std::make_shared<SinkCounterBlock>();
    std::atomic<qint64> nShown{0};
    std::unique_ptr<QThread> pThread;

    struct Note { int nCode; int nModule; int nError; int nFile; };

    mutable std::mutex mutex;                  // guards what follows
    std::condition_variable wake;              // the worker waits here
    mutable std::condition_variable idle;      // WaitIdle waits here
    bool bStop = false;
    bool bRunning = false;                     // the worker runs
    bool bWaiting = false;                     // the worker waits for work
    bool bReverse = false;
    int nStep = 0;
    bool bPaused = false;
    bool bFrame = false;
    // Each Frame call adds one, so quick calls are shown one after another instead of merging.
    int nPendingFrames = 0;                    // single frames asked for, not yet shown
    bool bSeekPending = false;
    qint64 nSeekNs = 0;
    int nSeekFile = -1;
    qint64 nNextNs = 0;                        // play time of the next frame
    int nNextFile = -1;
    qint64 nShownMs = -1;
    qint64 nShownNs = 0;                       // the play time of the frame shown, exact
    int nShownFile = -1;
    QImage imageShown;
    bool bRebase = false;                      // the clock starts over (the play rate changed)
    QList<Note> lstNotes;
    qint64 nGranted = 0;                       // manual pacing: frame slots granted, used
    qint64 nUsed = 0;
    float arrRegion[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    QSize sizeOutput;

    // Methods ending in Locked expect the caller to hold the mutex, which cannot be taken twice by
    // one thread. An empty output size means the camera's own.
    QSize PictureSizeLocked() const
    {
        return sizeOutput.isEmpty() ? QSize(camera.nWidth, camera.nHeight) : sizeOutput;
    }
    // The file of the frame shown, or before the first frame the one to show.
    int FileLocked() const { return nShownFile >= 0 ? nShownFile : nNextFile; }
    bool IsPlayingLocked() const { return !bPaused && !bFrame; }
    // A seek counts as work only while the picture is held; during play the next due frame picks
    // it up. The wait in Run and WaitIdle both rely on this test.
    bool HasWorkLocked() const
    {
        return bStop || !lstNotes.isEmpty() || nPendingFrames > 0 || (bSeekPending && !IsPlayingLocked())
               || nGranted > nUsed;
    }
    void NoteLocked(int nCode, int nModule = 0, int nError = 0, int nFile = -1)
    {
        lstNotes.append({nCode, nModule, nError, nFile});
    }
    qint64 AdvanceNsLocked() const
    {
        // The step is a power of two on the play time per frame, while the clock keeps its period:
        // with 40 ms a step of 1 advances 80 ms, -1 advances 20 ms.
        return nStep >= 0 ? nPeriodNs << nStep : nPeriodNs >> -nStep;
    }

    // Where a frame at nNs lands in the given direction: inside a file at
    // nNs, in a gap at the next file's first frame (forward) or the previous
    // file's last (reverse). False past the files.
    bool Resolve(qint64 nNs, bool bBackward, int* pFile, qint64* pNs) const;
    // The end is exclusive: a file from second 100 to 110 at 25 frames a second has its last frame
    // at 109.96 s. A file shorter than one period yields its beginning.
    qint64 LastFrameNs(int nFile) const
    {
        return std::max(vecFiles.at(nFile).nBegin * kNsPerSecond, vecFiles.at(nFile).nEnd * kNsPerSecond - nPeriodNs);
    }

    void Run();
    // Called with the mutex released, since a hook may call back into the source.
    void Emit(const QList<Note>& lst)
    {
        for (const Note& n : lst) {
            if (hooks.notify) {
                hooks.notify(n.nCode, n.nModule, n.nError, n.nFile);
            }
        }
    }
    // Shows the frame of play time nNs (file nFile).
    void Show(int nFile, qint64 nNs);
};

// The binary search needs vecFiles in order of nEnd. The outputs are written only when the result
// is true.
bool CPlaybackSource::Impl::Resolve(qint64 nNs, bool bBackward, int* pFile, qint64* pNs) const
{
    if (vecFiles.isEmpty()) {
        return false;
    }
    // The first file that ends after nNs.
    const auto it = std::upper_bound(vecFiles.cbegin(), vecFiles.cend(), nNs,
        [](qint64 n, const RecordFile& f) { return n < f.nEnd * kNsPerSecond; });
    // With files 100 to 110 and 120 to 130, 105 s lies in file 0. 110 s is already past it, so the
    // search gives file 1: forward play lands at 120 s, reverse at the last frame of file 0.
    const int nIndex = static_cast<int>(it - vecFiles.cbegin());
    if (it != vecFiles.cend() && it->nBegin * kNsPerSecond <= nNs) {
        *pFile = nIndex;
        *pNs = nNs;
        return true;
    }
    if (!bBackward) {
        if (it == vecFiles.cend()) {
            return false;
        }
        *pFile = nIndex;
        *pNs = it->nBegin * kNsPerSecond;
        return true;
    }
    // No file lies before the first. Past the last file nIndex equals the number of files, so
    // reverse play lands on the last one.
    if (nIndex == 0) {
        return false;
    }
    *pFile = nIndex - 1;
    *pNs = LastFrameNs(nIndex - 1);
    return true;
}

// Runs on the worker and takes the mutex twice for short moments, so that rendering does not hold
// up the control methods.
void CPlaybackSource::Impl::Show(int nFile, qint64 nNs)
{
    const qint64 nMs = nNs / kNsPerMs;
    float arrCrop[4];
    QSize sizePicture;
    {
        std::lock_guard<std::mutex> lock(mutex);
        std::copy(arrRegion, arrRegion + 4, arrCrop);
        sizePicture = PictureSizeLocked();
        // Set before rendering, so the hooks called below already find this frame's time and file.
        // The exact time is kept beside the ms, which cut 33333333 ns to 33.
        nShownMs = nMs;
        nShownNs = nNs;
        nShownFile = nFile;
    }
    QImage picture = CFrameRenderer::Render(nCameraId, nMs, sizePicture);
    picture.setText(QStringLiteral("camera"), QString::number(nCameraId));
    picture.setText(QStringLiteral("utcMs"), QString::number(nMs));
    {
        std::lock_guard<std::mutex> lock(mutex);
        imageShown = picture;
    }
    // This hook gets the whole picture, before the crop to the display region and before the
    // overlay is painted.
    if (hooks.frame) {
        hooks.frame(picture, nMs);
    }
    QImage frame = DisplayRegion::ForWindow(picture, arrCrop, pSink ? pSink->TargetSize() : QSize());
    // Set again on the cropped image, so the delivered frame carries them whatever the cropping
    // keeps.
    frame.setText(QStringLiteral("camera"), QString::number(nCameraId));
    frame.setText(QStringLiteral("utcMs"), QString::number(nMs));
    if (hooks.overlay) {
        QElapsedTimer timer;
        timer.start();
        hooks.overlay(frame, nMs);
        pCounters->nOverlayNs += timer.nsecsElapsed();
    }
    if (pSink) {
        pSink->Deliver(pCounters, frame);
    }
    // Counts frames without a sink as well.
    ++nShown;
}

// Each pass takes the waiting notes, picks at most one frame and then either acts and starts over
// or waits. The mutex is held except while hooks and rendering run and during the wait.
void CPlaybackSource::Impl::Run()
{
    // Slot n is due at tBase plus n periods. Counting from a fixed base keeps small delays from
    // adding up.
    Clock::time_point tBase = Clock::now();
    qint64 nSlot = 0;              // real time: the next frame slot since tBase
    bool bEnded = false;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        if (bStop) {
            break;
        }
        QList<Note> lstNow;
        // Taken out under the lock and told later without it, in their order and before this
        // pass's frame.
        lstNow.swap(lstNotes);
        // Without a new base the time spent held would count as late slots: two seconds of pause
        // at 25 frames a second would skip 50 frames.
        if (bRebase) {
            bRebase = false;
            tBase = Clock::now();
            nSlot = 0;
        }
        const bool bBackward = bReverse;
        const qint64 nStepNs = AdvanceNsLocked();
        // What to show now: a seek or a single frame at once while held, a
        // played frame when its slot is due.
        bool bShow = false;
        bool bPlayed = false;      // moved by playing: a change of file is a switch
        qint64 nWantNs = 0;
        qint64 nSkipped = 0;
        // Comes before the single frames, so those asked for together with a seek go on from the
        // new position.
        if (bSeekPending && !IsPlayingLocked()) {
            bSeekPending = false;
            bShow = true;
            nWantNs = nSeekNs;
            nShownFile = nSeekFile;
        } else if (nPendingFrames > 0) {
            --nPendingFrames;
            bShow = true;
            bPlayed = true;
            nWantNs = nNextNs;
        } else if (IsPlayingLocked()) {
            // One granted slot gives one frame and none is skipped, so the frames shown do not
            // depend on how fast the machine is.
            if (pacing == Pacing::Manual) {
                if (nGranted > nUsed) {
                    ++nUsed;
                    bShow = true;
                }
            } else {
                // With a period of 40 ms and 130 ms gone, nDue is 3. If slot 1 was next, two slots
                // are skipped and slot 4, at 160 ms, comes next.
                const qint64 nDue = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - tBase).count() / nPeriodNs;
                if (nDue >= nSlot) {
                    nSkipped = nDue - nSlot;
                    nSlot = nDue + 1;
                    bShow = true;
                }
            }
            if (bShow) {
                // A seek takes the place of the played frame. It is not moved by skipped slots,
                // and its change of file is not reported as a switch.
                bPlayed = !bSeekPending;
                if (bSeekPending) {
                    bSeekPending = false;
                    nWantNs = nSeekNs;
                    nShownFile = nSeekFile;
                } else {
                    // Frames skipped because they were late still pass in play time.
                    nWantNs = nNextNs + (bBackward ? -nStepNs : nStepNs) * nSkipped;
                }
            }
        } else if (nGranted > nUsed) {
            // Used up here, or the leftover grants would count as work and keep the worker from
            // waiting.
            nUsed = nGranted;      // held: the slots pass without a frame
        }

        int nFile = -1;
        qint64 nAtNs = 0;
        bool bEnd = false;
        if (bShow) {
            bEnd = !Resolve(nWantNs, bBackward, &nFile, &nAtNs);
            if (!bEnd) {
                // nShownFile is -1 before the first frame, so the start is not reported as a
                // switch.
                if (bPlayed && nShownFile >= 0 && nFile != nShownFile) {
                    lstNow.append({kSwitchFile, 0, 0, nFile});
                }
                // Single frames step by one frame of recording, played frames by the step.
                const qint64 nNextStepNs = nPendingFrames > 0 || bFrame ? nPeriodNs : nStepNs;
                // Counted from where the frame landed, not from the time asked for, so play goes
                // on normally after a jump over a gap.
                nNextNs = nAtNs + (bBackward ? -nNextStepNs : nNextStepNs);
                nNextFile = nFile;
            } else {
                lstNow.append({kEnd, 0, 0, FileLocked()});
            }
            // Late slots count as dropped.
            pCounters->nDropped += nSkipped;
        }

        if (!lstNow.isEmpty() || bShow) {
            // Hooks may call Pause, Seek and the like, which take this mutex; holding it would
            // lock the worker against itself.
            lock.unlock();
            Emit(lstNow);
            if (bShow && !bEnd) {
                Show(nFile, nAtNs);
            }
            lock.lock();
            if (bEnd) {
                bEnded = true;
                break;
            }
            // The state may have changed while the mutex was free, so it is read again before any
            // waiting.
            continue;
        }

        // WaitIdle looks at this flag under the same mutex, so it sees the worker idle only after
        // its last hook has returned.
        bWaiting = true;
        idle.notify_all();
        // A seek while playing waits for the next slot like any frame.
        auto hasWork = [this]() { return HasWorkLocked() || bRebase; };
        // During timed play the wait ends at the next slot even without work. Held or manually
        // paced play sleeps until it is woken.
        if (pacing == Pacing::RealTime && IsPlayingLocked()) {
            wake.wait_until(lock, tBase + std::chrono::nanoseconds(nSlot * nPeriodNs), hasWork);
        } else {
            wake.wait(lock, hasWork);
        }
        bWaiting = false;
    }
    // Notes left by calls made just before the stop are still told. kStopped follows only when
    // play did not reach its end, which was told as kEnd.
    QList<Note> lstLast;
    lstLast.swap(lstNotes);
    if (!bEnded) {
        lstLast.append({kStopped, 0, 0, FileLocked()});
    }
    lock.unlock();
    Emit(lstLast);
    lock.lock();
    // Cleared after the last hooks have run, so IsRunning stays true while they are being called.
    // The time of -1 makes LastPicture return a null image from here on.
    bRunning = false;
    nShownMs = -1;
    idle.notify_all();
}

CPlaybackSource::CPlaybackSource(int nCameraId, WId window, const QVector<RecordFile>& vecFiles, Hooks hooks, Pacing pacing)
    : m_p(new Impl)
{
    m_p->nCameraId = nCameraId;
    m_p->camera.nId = nCameraId;
    CSite::Instance().FindCamera(nCameraId, &m_p->camera);
    // A rate below 1 counts as 1, so the division cannot fail.
    m_p->nPeriodNs = kNsPerSecond / qMax(1, m_p->camera.nFps);
    m_p->vecFiles = vecFiles;
    m_p->hooks = std::move(hooks);
    m_p->pacing = pacing;
    m_p->pSink = CLiveSink::ForWindow(window);
}

CPlaybackSource::~CPlaybackSource()
{
    // A hook cannot destroy its own source: the worker would outlive it.
    Q_ASSERT(!m_p->pThread || QThread::currentThread() != m_p->pThread.get());
    // The worker uses the Impl through a plain pointer, so it has to be finished before the Impl
    // is freed.
    Stop();
}

bool CPlaybackSource::Start(qint64 nUtcMs, bool bReverse)
{
    if (m_p->pThread && QThread::currentThread() == m_p->pThread.get()) {
        // From a hook: the worker cannot join itself nor be replaced while it runs.
        return false;
    }
    // Also clears away a worker that reached the end by itself, whose thread object is still here.
    // It comes before the lock because the old worker needs the mutex to finish.
    Stop();
    std::lock_guard<std::mutex> lock(m_p->mutex);
    if (m_p->vecFiles.isEmpty()) {
        return false;
    }
    const qint64 nNs = nUtcMs * kNsPerMs;
    int nFile = -1;
    qint64 nAtNs = 0;
    // A start before the first file in forward play, or after the last in reverse, moves to the
    // nearest frame. A start in a gap moves on in the play direction, and one with nothing left in
    // that direction fails.
    if (!bReverse && nNs < m_p->vecFiles.first().nBegin * kNsPerSecond) {
        nFile = 0;
        nAtNs = m_p->vecFiles.first().nBegin * kNsPerSecond;
    } else if (bReverse && nNs >= m_p->vecFiles.last().nEnd * kNsPerSecond) {
        nFile = m_p->vecFiles.size() - 1;
        nAtNs = m_p->LastFrameNs(nFile);
    } else if (!m_p->Resolve(nNs, bReverse, &nFile, &nAtNs)) {
        return false;
    }
    // Direction, step and holds start afresh. The display region, the output size and the counters
    // carry over from the play before.
    m_p->bStop = false;
    m_p->bRunning = true;
    m_p->bWaiting = false;
    m_p->bReverse = bReverse;
    m_p->nStep = 0;
    m_p->bPaused = false;
    m_p->bFrame = false;
    m_p->nPendingFrames = 0;
    m_p->bSeekPending = false;
    m_p->nNextNs = nAtNs;
    m_p->nNextFile = nFile;
    m_p->nShownMs = -1;
    m_p->nShownFile = -1;
    m_p->bRebase = false;
    m_p->lstNotes.clear();
    // Queued before the thread exists, so these two are told ahead of the first frame.
    m_p->NoteLocked(kOpening, 0, 0, nFile);
    m_p->NoteLocked(kStarted, 0, 0, nFile);
    m_p->nGranted = m_p->nUsed = 0;
    Impl* p = m_p.get();
    m_p->pThread.reset(QThread::create([p]() { p->Run(); }));
    m_p->pThread->setObjectName(QStringLiteral("PlaybackSource %1").arg(m_p->nCameraId));
    // The mutex is still held here, so the worker's loop begins only after Start has returned.
    m_p->pThread->start();
    return true;
}

// bStop stays set until the next Start, which makes the control methods do nothing in between.
void CPlaybackSource::Stop()
{
    if (!m_p->pThread) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        m_p->bStop = true;
    }
    m_p->wake.notify_all();
    // The thread object stays in place in this case; the next Stop or Start from another thread
    // waits for it.
    if (QThread::currentThread() == m_p->pThread.get()) {
        // Asked from a hook on the worker: it ends after this pass.
        return;
    }
    // Waits without the mutex, which the worker needs to leave its loop.
    m_p->pThread->wait();
    m_p->pThread.reset();
}

void CPlaybackSource::Pause(bool bPause)
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        if (!m_p->bRunning || m_p->bStop) {
            return;
        }
        // Pausing also ends single-frame mode and drops the frames still asked for. A second pause
        // changes nothing and tells nothing.
        if (bPause) {
            if (m_p->bPaused) {
                return;
            }
            m_p->bPaused = true;
            m_p->bFrame = false;
            m_p->nPendingFrames = 0;
            m_p->NoteLocked(kPaused, 0, 0, m_p->FileLocked());
        } else {
            // Resuming ends either kind of hold, a pause or single frames.
            if (!m_p->bPaused && !m_p->bFrame) {
                return;
            }
            m_p->bPaused = false;
            m_p->bFrame = false;
            m_p->nPendingFrames = 0;
            m_p->bRebase = true;
            m_p->NoteLocked(kResumed, 0, 0, m_p->FileLocked());
        }
    }
    m_p->wake.notify_all();
}

void CPlaybackSource::SetStep(int nStep)
{
    // Limited before the comparison below, so asking for more at the limit is no change and gives
    // no note.
    nStep = qBound(kMinStep, nStep, kMaxStep);
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        if (!m_p->bRunning || m_p->bStop || m_p->nStep == nStep) {
            return;
        }
        // The next frame's time is already set with the old step; the new one counts from that
        // frame on.
        m_p->nStep = nStep;
        m_p->bRebase = true;
        m_p->NoteLocked(kSpeedChanged, 0, 0, m_p->FileLocked());
    }
    m_p->wake.notify_all();
}

// Ends every hold and returns to step 0 in the same direction. Unlike SetStep it tells its note
// even when nothing changes.
void CPlaybackSource::Normal()
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        if (!m_p->bRunning || m_p->bStop) {
            return;
        }
        m_p->nStep = 0;
        m_p->bPaused = false;
        m_p->bFrame = false;
        m_p->nPendingFrames = 0;
        m_p->bRebase = true;
        m_p->NoteLocked(kNormal, 0, 0, m_p->FileLocked());
    }
    m_p->wake.notify_all();
}

void CPlaybackSource::Frame()
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        if (!m_p->bRunning || m_p->bStop) {
            return;
        }
        // Play at step 2 has already put the next frame 160 ms ahead at 25 frames a second; the
        // first single frame brings that back to 40 ms. Later calls go on from nNextNs, and before
        // the first picture it stays at the start.
        if (!m_p->bFrame && m_p->nShownMs >= 0) {
            // The next single frame follows the one shown by one frame of
            // recording (from its exact time: a period need not be whole ms).
            m_p->nNextNs = m_p->nShownNs + (m_p->bReverse ? -m_p->nPeriodNs : m_p->nPeriodNs);
        }
        m_p->bFrame = true;
        m_p->bPaused = false;
        ++m_p->nPendingFrames;
        m_p->NoteLocked(kFrame, 0, 0, m_p->FileLocked());
    }
    m_p->wake.notify_all();
}

// The target is resolved right away, so the caller learns at once when nothing lies there. A later
// seek replaces one not yet shown.
bool CPlaybackSource::Seek(qint64 nUtcMs)
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        int nFile = -1;
        qint64 nAtNs = 0;
        if (!m_p->bRunning || m_p->bStop || !m_p->Resolve(nUtcMs * kNsPerMs, m_p->bReverse, &nFile, &nAtNs)) {
            return false;
        }
        m_p->bSeekPending = true;
        m_p->nSeekNs = nAtNs;
        m_p->nSeekFile = nFile;
    }
    m_p->wake.notify_all();
    return true;
}

bool CPlaybackSource::SeekFile(int nIndex)
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        if (!m_p->bRunning || m_p->bStop || nIndex < 0 || nIndex >= m_p->vecFiles.size()) {
            return false;
        }
        m_p->bSeekPending = true;
        // Reverse play enters a file at its last frame, forward play at its first.
        m_p->nSeekNs = m_p->bReverse ? m_p->LastFrameNs(nIndex) : m_p->vecFiles.at(nIndex).nBegin * kNsPerSecond;
        m_p->nSeekFile = nIndex;
    }
    m_p->wake.notify_all();
    return true;
}

// The note joins the source's own ones, so hooks get it on the worker in the order of the calls.
bool CPlaybackSource::Inject(int nCode, int nErrorModule, int nErrorCode, int nFileIndex)
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        if (!m_p->bRunning || m_p->bStop) {
            return false;
        }
        m_p->NoteLocked(nCode, nErrorModule, nErrorCode, nFileIndex);
    }
    m_p->wake.notify_all();
    return true;
}

qint64 CPlaybackSource::OsdMs() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->bRunning ? m_p->nShownMs : -1;
}

int CPlaybackSource::CurrentFile() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->bRunning ? m_p->nShownFile : -1;
}

QImage CPlaybackSource::LastPicture() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    // The last image stays in memory after the worker ends, but is no longer given out.
    return m_p->nShownMs >= 0 ? m_p->imageShown : QImage();
}

int CPlaybackSource::Step() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->nStep;
}

bool CPlaybackSource::IsPaused() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->bRunning && m_p->bPaused;
}

bool CPlaybackSource::IsFrame() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->bRunning && m_p->bFrame;
}

bool CPlaybackSource::IsReverse() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->bReverse;
}

bool CPlaybackSource::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->bRunning;
}

// Read when the next frame is shown. The worker is not woken, so a held picture keeps its old
// region until then.
void CPlaybackSource::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    m_p->arrRegion[0] = fLeft;
    m_p->arrRegion[1] = fTop;
    m_p->arrRegion[2] = fRight;
    m_p->arrRegion[3] = fBottom;
}

// An empty size brings back the camera's own. Like the region, it takes effect with the next
// frame.
void CPlaybackSource::SetOutputSize(QSize size)
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    m_p->sizeOutput = size.isEmpty() ? QSize() : size;
}

QSize CPlaybackSource::PictureSize() const
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    return m_p->PictureSizeLocked();
}

int CPlaybackSource::CameraId() const
{
    return m_p->nCameraId;
}

// Needs no lock: the list is set in the constructor and not changed afterwards.
QVector<RecordFile> CPlaybackSource::Files() const
{
    return m_p->vecFiles;
}

// To be called only while no worker runs, since the worker reads the period. Zero or less restores
// the camera's rate, and rates below 1/16 are raised to it, so a period is at most 16 s.
void CPlaybackSource::SetFrameRate(double dFps)
{
    Q_ASSERT(!m_p->pThread || !IsRunning());
    const double dRate = dFps > 0.0 ? qMax(dFps, 1.0 / 16) : double(qMax(1, m_p->camera.nFps));
    // Rounded to the nearest ns: a second of play holds exactly dRate frames.
    m_p->nPeriodNs = dFps > 0.0 ? static_cast<qint64>(std::llround(double(kNsPerSecond) / dRate))
                                : kNsPerSecond / qMax(1, m_p->camera.nFps);
}

double CPlaybackSource::FrameRateExact() const
{
    return double(kNsPerSecond) / double(m_p->nPeriodNs);
}

// 12.5 frames a second are told as 13, and a rate that rounds to 0 as 1.
int CPlaybackSource::FrameRate() const
{
    return qMax(1, qRound(FrameRateExact()));
}

// Read one after another without the mutex, so a running source can move them in between.
PlaybackCounters CPlaybackSource::Counters() const
{
    PlaybackCounters counters;
    counters.nShown = m_p->nShown;
    counters.nPainted = m_p->pCounters->nPainted;
    counters.nDropped = m_p->pCounters->nDropped;
    counters.nOverlayNs = m_p->pCounters->nOverlayNs;
    return counters;
}

void CPlaybackSource::Tick(int nFrames)
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        if (!m_p->bRunning || nFrames <= 0) {
            return;
        }
        // Grants add up: five calls with 1 allow as many frames as one call with 5.
        m_p->nGranted += nFrames;
    }
    m_p->wake.notify_all();
}

// False when the time runs out first. During timed play the worker also counts as idle between two
// slots, even with a seek waiting for the next one. Called from a hook it can only time out,
// because the worker is busy with that hook.
bool CPlaybackSource::WaitIdle(int nTimeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_p->mutex);
    return m_p->idle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs), [this]() {
        return !m_p->bRunning || (m_p->bWaiting && !m_p->HasWorkLocked() && !m_p->bRebase);
    });
}

}} // namespace sim::video

#pragma once
// One playback of a simulated camera's record files into a window: the
// virtual archive behind the playback library's stand-in. A worker thread
// shows, at the camera's frame rate, the camera's frame of play time t
// (CFrameRenderer::Render, so the code strip names the camera and the
// second shown), cropped to the display region, scaled to the window and
// handed to the window's sink (CLiveSink), as a live source does.
//
// Play time: step s (-4..4) plays 2^s seconds of recording a second, in the
// playing direction; a frame of a file is shown at its time, a gap between
// two files is skipped (the next frame is the next file's first, or in
// reverse the previous file's last). Pause holds the shown frame; Frame()
// shows one further frame (one frame period of recording in the playing
// direction) and stays in single-frame mode; a seek is shown on the next
// frame, also while paused.
//
// Every hook runs on the one worker thread, in the order of the events:
// notify with the playback library's codes (the stand-in passes them on as
// they are), overlay and frame for every frame shown. The source reports:
//   kOpening, kStarted   when the worker starts (before its first frame)
//   kSwitchFile          when playing crosses from one file into another
//                        (also over a gap; not for a seek), with the new index
//   kEnd                 past the end of the last file (forward) or the begin
//                        of the first (reverse); the worker then ends
//   kStopped             on Stop() while the worker runs (its last call)
//   kPaused, kResumed    Pause(true), Pause(false)
//   kSpeedChanged        SetStep() with another step
//   kFrame               every Frame()
//   kNormal              Normal()
// Any other code the stand-in sends through Inject(), in order with these.
//
// Pacing: in real time (the product) frames are due by the steady clock and
// late frames are skipped (play time keeps to the clock); with manual pacing
// (tests) the worker shows a frame only when Tick() grants one, so a test
// sees exact frames without waiting for the clock. Both run the same worker.
#include <functional>
#include <memory>

#include <QImage>
#include <QSize>
#include <QVector>
#include <QWidget>

#include "RecordSchedule.h"

namespace sim { namespace video {

struct PlaybackCounters
{
    qint64 nShown = 0;      // frames made (overlay and frame hooks called)
    qint64 nPainted = 0;    // frames the window's sink painted
    qint64 nDropped = 0;    // frames skipped (past due) or replaced before they were painted
    qint64 nOverlayNs = 0;  // time spent in the overlay hook
};

class CPlaybackSource
{
public:
    // The playback library's notification codes that the source sends.
    enum Code : int {
        kOpening = 1,
        kStarted = 2,
        kSwitchFile = 4,
        kStopped = 5,
        kEnd = 6,
        kPaused = 8,
        kResumed = 10,
        kSpeedChanged = 11,
        kFrame = 12,
        kNormal = 13
    };
    static constexpr int kMinStep = -4;
    static constexpr int kMaxStep = 4;

    enum class Pacing { RealTime, Manual };

    struct Hooks
    {
        // nFileIndex: the file shown (or switched to); -1 when none.
        std::function<void(int nCode, int nErrorModule, int nErrorCode, int nFileIndex)> notify;
        // The frame at window size, before the sink; utcMs is the play time shown.
        std::function<void(QImage& frame, qint64 nUtcMs)> overlay;
        // Every frame shown, at picture size (PictureSize()), before crop,
        // scaling and overlay: for clips, snapshots, thermometry.
        std::function<void(const QImage& frame, qint64 nUtcMs)> frame;
    };

    // GUI thread (the window's sink is found or made there). The files are
    // copied; they should be sorted and not overlap (as FilesFor gives them).
    CPlaybackSource(int nCameraId, WId window, const QVector<RecordFile>& vecFiles, Hooks hooks,
                    Pacing pacing = Pacing::RealTime);
    ~CPlaybackSource();                  // Stop(); no hook runs after it returns; never from a hook
    CPlaybackSource(const CPlaybackSource&) = delete;
    CPlaybackSource& operator=(const CPlaybackSource&) = delete;

    // Starts the worker at nUtcMs in the given direction, step 0, neither
    // paused nor single-frame; a running worker is stopped first (with its
    // kStopped). A time in a gap starts at the next file in the direction; a
    // time before the files (forward) or after them (reverse) at their first
    // frame. False, and nothing starts, without files or when no file lies
    // at or after the time in the direction; false from a hook (nothing changes).
    bool Start(qint64 nUtcMs, bool bReverse);
    // The worker sends kStopped and ends; returns after the join. Safe in
    // any state, also when never started or already ended. From a hook it
    // only asks the worker to end after the hook returns.
    void Stop();

    void Pause(bool bPause);
    // -4..4 (clamped): 2^s seconds of recording a second.
    void SetStep(int nStep);
    void Normal();                       // step 0, not paused, not single-frame
    void Frame();
    // The next frame shows nUtcMs (or the next file's first in the playing
    // direction, when it lies in a gap). False when no file lies at or after
    // it in the playing direction (nothing changes).
    bool Seek(qint64 nUtcMs);
    // The next frame is the file's first (forward) or last (reverse). False
    // for an index out of range.
    bool SeekFile(int nIndex);
    // A notification sent from the worker, in order with its own; false when
    // the worker is not running (nothing is sent).
    bool Inject(int nCode, int nErrorModule, int nErrorCode, int nFileIndex = -1);

    // The time of the frame shown (ms since 1970), -1 before the first frame
    // of a start and once the worker has ended.
    qint64 OsdMs() const;
    int CurrentFile() const;             // index of the file shown; -1 none
    // The picture of the frame shown (picture size, as the frame hook got
    // it), null before the first frame; for a snapshot while held.
    QImage LastPicture() const;
    int Step() const;
    bool IsPaused() const;
    bool IsFrame() const;
    bool IsReverse() const;
    bool IsRunning() const;              // the worker runs (not ended at the end or by Stop)

    // Fractions of the picture: all four -1, or right <= left, for the whole picture.
    void SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    // Frames are made at this size (converted play); an empty size: the camera's.
    void SetOutputSize(QSize size);
    QSize PictureSize() const;           // the output size, or the camera's resolution
    // Frames a second (converted play; fractions too, 1/16 at least); 0 or
    // less: the camera's. From the next Start on; only while the worker
    // does not run (before Start, after Stop).
    void SetFrameRate(double dFps);
    double FrameRateExact() const;       // the rate played, frames a second
    int CameraId() const;
    QVector<RecordFile> Files() const;
    int FrameRate() const;               // the rate played, rounded, at least 1
    PlaybackCounters Counters() const;

    // Manual pacing: grants nFrames further frames (while playing or for
    // pending single frames and seeks). WaitIdle waits until the worker has
    // shown every granted frame it can and sent every notification; false
    // on timeout.
    void Tick(int nFrames = 1);
    bool WaitIdle(int nTimeoutMs = 5000) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_p;
};

}} // namespace sim::video

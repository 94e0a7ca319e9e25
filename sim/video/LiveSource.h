#pragma once
// One running live stream of a simulated camera into a window: a worker
// thread renders the camera's frames at its frame rate, crops them to the
// display region, scales them to the window, lets the overlay hook draw on
// them and hands them to the window's sink (CLiveSink), which shows the
// newest one. The worker reports the stream's states through the notify
// hook with the live-preview library's codes: 0 started, 1 stopped,
// 7 (repeatedly) while an outage of the site lasts, 6 when it ends.
#include <atomic>
#include <functional>
#include <memory>

#include <QImage>
#include <QSize>
#include <QWidget>

#include "FrameRenderer.h"

namespace sim { namespace video {

struct SinkCounters
{
    qint64 nPainted = 0;    // frames the sink painted
    qint64 nDropped = 0;    // frames skipped (past due) or replaced before they were painted
    qint64 nOverlayNs = 0;  // time spent in the overlay hook
};

class CLiveSource
{
public:
    // The live-preview library's notification codes the source sends.
    enum Code : int {
        kStarted = 0,
        kStopped = 1,
        kReconnected = 6,
        kReconnecting = 7
    };

    struct Hooks
    {
        std::function<void(int nCode, int nErrorModule, int nErrorCode)> notify; // worker thread
        // Worker thread, the frame at window size, before the sink; its texts
        // "camera" and "utcMs" name what CFrameRenderer::Render drew, and
        // for a PTZ dome "ptz" the position its corner shows.
        std::function<void(QImage& frame)> overlay;
    };

    // GUI thread; finds or creates the sink of the window (a window that is
    // no widget of this program gets a sink that only counts).
    CLiveSource(int nCameraId, WId window, Hooks hooks);
    ~CLiveSource();                      // Stop(); GUI thread, never from a hook
    CLiveSource(const CLiveSource&) = delete;
    CLiveSource& operator=(const CLiveSource&) = delete;

    void Start();                        // the worker starts; notify(0) first
    // The worker notifies 1 and ends; returns after the join. From a hook (on
    // the worker) it only asks the worker to end after the hook returns.
    void Stop();
    bool IsRunning() const;
    // Fractions of the picture: (1, 1, 0, 0) or (-1, -1, -1, -1) for the whole picture.
    void SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    // Where a PTZ camera looks; the default view until set. The camera of a
    // PTZ dome of the site (sim/ptz) looks where its dome looks: each frame
    // sets the dome's position here.
    void SetPtzView(const PtzView& view);
    QSize PictureSize() const;           // the camera's resolution from the site
    int CameraId() const;
    // A notification sent from the worker, in order with its own.
    void Inject(int nCode, int nErrorModule, int nErrorCode);
    SinkCounters Counters() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_p;
};

}} // namespace sim::video

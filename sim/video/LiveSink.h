#pragma once
// Where the live sources of one window deliver their frames: the newest
// frame waits here until the window's surface (CLiveSurface) paints it.
// Frames reach the GUI thread through a mutex-guarded slot and a queued
// update; a frame replaced before the surface painted it counts as dropped
// for the source that delivered it. A sink without a surface (no window,
// Surface::None) counts nothing itself: only frames a source skipped are
// dropped there.
#include <atomic>
#include <memory>

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QSize>
#include <QWidget>

namespace sim { namespace video {

class CLiveSurface;

// The counts of one source, written by its worker and by the GUI thread.
struct SinkCounterBlock
{
    std::atomic<qint64> nPainted{0};
    std::atomic<qint64> nDropped{0};
    std::atomic<qint64> nOverlayNs{0};
};

class CLiveSink : public std::enable_shared_from_this<CLiveSink>
{
public:
    // How a window shows its stream.
    enum class Surface {
        Native,  // a native widget just above the window (the default)
        None     // no widget: frames are made at the window's size (as it was
                 // when the sink was made) and only counted, for measuring
                 // the sources alone
    };
    // For sinks created from now on.
    static void SetDefaultSurface(Surface surface);
    static Surface DefaultSurface();

    // GUI thread. The sink of a window, created on first use. A window that
    // is no widget of this program gets a sink without a surface whose
    // target size is empty (frames keep the picture's size).
    static std::shared_ptr<CLiveSink> ForWindow(WId window);

    ~CLiveSink();
    CLiveSink(const CLiveSink&) = delete;
    CLiveSink& operator=(const CLiveSink&) = delete;

    WId Window() const { return m_window; }
    // Any thread: the size frames are scaled to (the window's), empty without a window.
    QSize TargetSize() const;
    // Any thread: the newest frame of a source.
    void Deliver(const std::shared_ptr<SinkCounterBlock>& pCounters, const QImage& frame);
    // Any thread: the newest frame delivered (painted or not).
    QImage LatestFrame() const;

    // GUI thread, for the surface.
    void SetTargetSize(QSize size);
    // The surface went (with its window): frames are no longer seen.
    void SurfaceGone();
    // The frame to paint; counts it painted the first time.
    QImage TakeFrameForPaint();

private:
    explicit CLiveSink(WId window);
    void OnFrameReady();   // GUI thread, queued from Deliver

    const WId m_window;
    bool m_bHadWindow = false;             // the id named a widget of this program
    QPointer<QWidget> m_pWindow;           // GUI thread only
    QPointer<CLiveSurface> m_pSurface;     // GUI thread only

    mutable QMutex m_mutex;                // guards what follows
    QSize m_sizeTarget;
    QImage m_frame;
    std::shared_ptr<SinkCounterBlock> m_pFrameCounters;
    bool m_bFresh = false;                 // m_frame not painted yet
    bool m_bShown = false;                 // a surface paints the frames; without one
                                           // a replaced frame is no drop
    bool m_bUpdatePosted = false;
};

}} // namespace sim::video

/*
 * Runs one worker thread per started source, which paces itself against a steady clock, reports
 * outages and produces the frame that is due. The public methods only change state under the mutex
 * or wake the worker; the hooks run on the worker with the mutex released, so they may call back
 * into the source. Produce copies region and view, renders, crops, calls the overlay and delivers
 * to the sink. Stop joins the worker, except when called from the worker itself.
 */
#include "LiveSource.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QThread>

#include <sim/Site.h>
#include <sim/ptz/SimPtzDomes.h>

#include "DisplayRegion.h"
#include "LiveSink.h"

namespace sim { namespace video {

namespace {

using Clock = std::chrono::steady_clock;

// While an outage lasts, the failure is reported again every second.
constexpr qint64 kReconnectingEveryMs = 1000;

// The outage of the camera at nElapsedMs after the start, or null.
const SiteOutage* OutageAt(const QList<SiteOutage>& lstOutages, qint64 nElapsedMs)
{
    // The first match in list order wins. With offset 10000, repeat 60000 and duration 5000, an
    // elapsed 72000 is 2000 into the second round and so out, while 76000 is 6000 into it and so
    // not.
    for (const SiteOutage& outage : lstOutages) {
        const qint64 nSince = nElapsedMs - outage.nOffsetMs;
        if (nSince < 0) {
            continue;
        }
        // Without a repeat the outage happens once, as the time since its start just keeps
        // growing.
        const qint64 nInto = outage.nRepeatMs > 0 ? nSince % outage.nRepeatMs : nSince;
        if (nInto < outage.nDurationMs) {
            return &outage;
        }
    }
    return nullptr;
}

} // namespace

struct CLiveSource::Impl
{
    int nCameraId = -1;
    Hooks hooks;
    SiteCamera camera;
    std::shared_ptr<CLiveSink> pSink;
    std::shared_ptr<SinkCounterBlock> pCounters = std::make_shared<SinkCounterBlock>();
    std::unique_ptr<QThread> pThread;

    std::mutex mutex;                 // guards what follows
    std::condition_variable wake;
    bool bStop = false;
    // Right is not greater than left, which DisplayRegion takes as the whole picture.
    float arrRegion[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    PtzView view;
    struct Injected { int nCode; int nModule; int nError; };
    QList<Injected> lstInjected;

    void Run();
    void Notify(int nCode, int nModule, int nError)
    {
        if (hooks.notify) {
            hooks.notify(nCode, nModule, nError);
        }
    }
    // Swaps the list out under the lock and notifies after releasing it: the mutex is not
    // recursive, and a hook that calls Inject or Stop would otherwise block on it.
    void DrainInjected()
    {
        QList<Injected> lst;
        {
            std::lock_guard<std::mutex> lock(mutex);
            lst.swap(lstInjected);
        }
        for (const Injected& i : lst) {
            Notify(i.nCode, i.nModule, i.nError);
        }
    }
    void Produce(qint64 nUtcMs);
};

void CLiveSource::Impl::Produce(qint64 nUtcMs)
{
    if (camera.ptz.bPtz) {
        // A dome's picture shows where the dome looks now.
        ptz::DomePosition pos;
        // When a position is found it overwrites whatever SetPtzView stored; otherwise the stored
        // view stays in use.
        if (ptz::CSimPtzDomes::Instance().Position(nCameraId, &pos)) {
            PtzView viewDome;
            viewDome.dPan = pos.dPan;
            viewDome.dTilt = pos.dTilt;
            viewDome.dZoom = pos.dZoom;
            std::lock_guard<std::mutex> lock(mutex);
            view = viewDome;
        }
    }
    float arrCrop[4];
    PtzView viewNow;
    {
        // Region and view are copied together, so that the slow rendering holds no lock and
        // setters never wait for it.
        std::lock_guard<std::mutex> lock(mutex);
        std::copy(arrRegion, arrRegion + 4, arrCrop);
        viewNow = view;
    }
    const QSize sizePicture(camera.nWidth, camera.nHeight);
    QImage frame = DisplayRegion::ForWindow(CFrameRenderer::Render(nCameraId, nUtcMs, sizePicture, viewNow), arrCrop,
                                            pSink ? pSink->TargetSize() : QSize());
    // What the frame shows, for whoever checks it against the renderer.
    frame.setText(QStringLiteral("camera"), QString::number(nCameraId));
    frame.setText(QStringLiteral("utcMs"), QString::number(nUtcMs));
    if (camera.ptz.bPtz) {
        // Made from the same copy the renderer got, so the text agrees with the corner readout
        // even if the view changes meanwhile.
        frame.setText(QStringLiteral("ptz"), CFrameRenderer::PtzReadout(viewNow));
    }
    if (hooks.overlay) {
        QElapsedTimer timer;
        timer.start();
        hooks.overlay(frame);
        pCounters->nOverlayNs += timer.nsecsElapsed();
    }
    if (pSink) {
        pSink->Deliver(pCounters, frame);
    }
}

void CLiveSource::Impl::Run()
{
    Notify(kStarted, 0, 0);
    const Clock::time_point tStart = Clock::now();
    // The wall clock is read once; later stamps add steady time to it, so a change of the system
    // clock cannot make them jump.
    const qint64 nUtcStartMs = QDateTime::currentMSecsSinceEpoch();
    // At 25 frames a second this is 40000 us; a rate of zero or less counts as 1 and avoids a
    // division by zero.
    const qint64 nPeriodUs = 1000000 / qMax(1, camera.nFps);
    qint64 nFrame = 0;            // the next frame to show
    bool bOut = false;
    qint64 nNextReconnectingMs = 0;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (bStop) {
                break;
            }
        }
        DrainInjected();
        const qint64 nElapsedUs = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - tStart).count();
        const qint64 nElapsedMs = nElapsedUs / 1000;
        const SiteOutage* pOutage = OutageAt(camera.lstOutages, nElapsedMs);
        if (pOutage && (!bOut || nElapsedMs >= nNextReconnectingMs)) {
            // Repeats are counted from the previous deadline, not from now, so late passes do not
            // add up: an outage seen at 2040 ms is reported then and falls due again at 3040 and
            // 4040.
            nNextReconnectingMs = bOut ? nNextReconnectingMs + kReconnectingEveryMs : nElapsedMs + kReconnectingEveryMs;
            bOut = true;
            Notify(kReconnecting, pOutage->nErrorModule, pOutage->nErrorCode);
        } else if (!pOutage && bOut) {
            bOut = false;
            Notify(kReconnected, 0, 0);
        }

        const qint64 nDue = nElapsedUs / nPeriodUs;   // the newest frame due
        if (bOut) {
            // No stream: nothing is shown, nothing is dropped.
            nFrame = nDue + 1;
        } else if (nDue >= nFrame) {
            // Frames whose time passed before they could be made are skipped.
            pCounters->nDropped += nDue - nFrame;
            // The stamp is the frame's due time, not the present. With a 40000 us period, 500000
            // us elapsed and frame 10 next, frame 12 is made, stamped 480 ms after the start, and
            // two count as dropped.
            Produce(nUtcStartMs + nDue * nPeriodUs / 1000);
            nFrame = nDue + 1;
        }

        // In an outage the frame rhythm goes on as well, so its end is noticed at about the next
        // frame time.
        Clock::time_point tWake = tStart + std::chrono::microseconds(nFrame * nPeriodUs);
        if (bOut) {
            tWake = std::min(tWake, tStart + std::chrono::milliseconds(nNextReconnectingMs));
        }
        std::unique_lock<std::mutex> lock(mutex);
        // The condition is tested under the lock, so a stop or injection made just before the wait
        // is not missed. Waking early for an injection makes no extra frame, since the next one is
        // not due yet.
        wake.wait_until(lock, tWake, [this]() { return bStop || !lstInjected.isEmpty(); });
    }
    // Notifications injected before the stop still go out ahead of kStopped.
    DrainInjected();
    Notify(kStopped, 0, 0);
}

CLiveSource::CLiveSource(int nCameraId, WId window, Hooks hooks) : m_p(new Impl)
{
    m_p->nCameraId = nCameraId;
    m_p->hooks = std::move(hooks);
    m_p->camera.nId = nCameraId;
    CSite::Instance().FindCamera(nCameraId, &m_p->camera);
    // This pointer keeps the sink alive; the sink registry holds only a weak one.
    m_p->pSink = CLiveSink::ForWindow(window);
}

CLiveSource::~CLiveSource()
{
    // A hook cannot destroy its own source: the worker would outlive it.
    Q_ASSERT(!m_p->pThread || QThread::currentThread() != m_p->pThread.get());
    Stop();
}

void CLiveSource::Start()
{
    if (m_p->pThread) {
        if (m_p->pThread->isRunning()) {
            return;
        }
        // A worker that ended after a Stop from a hook leaves its thread object here; it is
        // replaced by a new one.
        m_p->pThread.reset();
    }
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        // Still true after an earlier Stop; the new worker would end on its first pass.
        m_p->bStop = false;
    }
    // The raw pointer stays valid because the destructor joins the worker before Impl goes.
    Impl* p = m_p.get();
    m_p->pThread.reset(QThread::create([p]() { p->Run(); }));
    m_p->pThread->setObjectName(QStringLiteral("LiveSource %1").arg(m_p->nCameraId));
    m_p->pThread->start();
}

void CLiveSource::Stop()
{
    if (!m_p->pThread) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        m_p->bStop = true;
    }
    m_p->wake.notify_all();
    // A thread cannot join itself, so the object is kept; a later Stop from another thread joins
    // it.
    if (QThread::currentThread() == m_p->pThread.get()) {
        // Asked from a hook on the worker: it ends after this pass.
        return;
    }
    m_p->pThread->wait();
    m_p->pThread.reset();
}

bool CLiveSource::IsRunning() const
{
    return m_p->pThread && m_p->pThread->isRunning();
}

void CLiveSource::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    // One lock for all four, so a frame is never cut with a half-changed region. The worker is not
    // woken; the next frame uses it.
    std::lock_guard<std::mutex> lock(m_p->mutex);
    m_p->arrRegion[0] = fLeft;
    m_p->arrRegion[1] = fTop;
    m_p->arrRegion[2] = fRight;
    m_p->arrRegion[3] = fBottom;
}

void CLiveSource::SetPtzView(const PtzView& view)
{
    std::lock_guard<std::mutex> lock(m_p->mutex);
    m_p->view = view;
}

QSize CLiveSource::PictureSize() const
{
    return QSize(m_p->camera.nWidth, m_p->camera.nHeight);
}

int CLiveSource::CameraId() const
{
    return m_p->nCameraId;
}

// Without a running worker the entry waits in the list and is sent after kStarted of the next run.
void CLiveSource::Inject(int nCode, int nErrorModule, int nErrorCode)
{
    {
        std::lock_guard<std::mutex> lock(m_p->mutex);
        m_p->lstInjected.append({nCode, nErrorModule, nErrorCode});
    }
    m_p->wake.notify_all();
}

SinkCounters CLiveSource::Counters() const
{
    // Each count is read atomically but not all at one instant, and they carry on across Stop and
    // Start.
    SinkCounters counters;
    counters.nPainted = m_p->pCounters->nPainted;
    counters.nDropped = m_p->pCounters->nDropped;
    counters.nOverlayNs = m_p->pCounters->nOverlayNs;
    return counters;
}

}} // namespace sim::video

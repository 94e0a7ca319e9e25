/*
 * Keeps one sink per window in a registry of weak pointers, so a sink lives only as long as
 * something outside the registry holds it. A worker hands a frame to Deliver, which stores it and
 * queues OnFrameReady on the GUI thread. That asks the surface to repaint, and the paint fetches
 * the frame through TakeFrameForPaint. The mutex guards the frame slot and its flags; the widget
 * pointers belong to the GUI thread.
 */
#include "LiveSink.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include "LiveSurface.h"

namespace sim { namespace video {

namespace {

std::atomic<int> g_nDefaultSurface{static_cast<int>(CLiveSink::Surface::Native)};

// The sinks alive, by window; GUI thread only.
QHash<WId, std::weak_ptr<CLiveSink>>& Sinks()
{
    static QHash<WId, std::weak_ptr<CLiveSink>> hash;
    return hash;
}

bool OnGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void CLiveSink::SetDefaultSurface(Surface surface)
{
    g_nDefaultSurface = static_cast<int>(surface);
}

CLiveSink::Surface CLiveSink::DefaultSurface()
{
    return static_cast<Surface>(g_nDefaultSurface.load());
}

std::shared_ptr<CLiveSink> CLiveSink::ForWindow(WId window)
{
    Q_ASSERT(OnGuiThread());
    auto& hash = Sinks();
    if (std::shared_ptr<CLiveSink> pSink = hash.value(window).lock()) {
        // A sink whose window went (a window id may come again) is not reused.
        if (!pSink->m_bHadWindow || pSink->m_pWindow) {
            return pSink;
        }
    }
    std::shared_ptr<CLiveSink> pSink(new CLiveSink(window));
    hash.insert(window, pSink);
    if (QWidget* pWidget = window ? QWidget::find(window) : nullptr) {
        pSink->m_bHadWindow = true;
        pSink->m_pWindow = pWidget;
        pSink->SetTargetSize(pWidget->size());
        const Surface surface = DefaultSurface();
        if (surface != Surface::None) {
            // Set without the lock: no other thread can hold the new sink yet.
            pSink->m_bShown = true;
            pSink->m_pSurface = new CLiveSurface(pWidget, pSink);
        }
    }
    return pSink;
}

CLiveSink::CLiveSink(WId window) : m_window(window) {}

CLiveSink::~CLiveSink()
{
    if (OnGuiThread()) {
        auto& hash = Sinks();
        const auto it = hash.find(m_window);
        // The entry may already belong to a newer sink for the same window id; only an expired one
        // is removed.
        if (it != hash.end() && it->expired()) {
            hash.erase(it);
        }
        delete m_pSurface.data();
    } else if (m_pSurface) {
        m_pSurface->deleteLater();
    }
}

QSize CLiveSink::TargetSize() const
{
    QMutexLocker lock(&m_mutex);
    return m_sizeTarget;
}

void CLiveSink::SetTargetSize(QSize size)
{
    QMutexLocker lock(&m_mutex);
    m_sizeTarget = size;
}

void CLiveSink::SurfaceGone()
{
    QMutexLocker lock(&m_mutex);
    m_bShown = false;
}

void CLiveSink::Deliver(const std::shared_ptr<SinkCounterBlock>& pCounters, const QImage& frame)
{
    bool bPost = false;
    {
        QMutexLocker lock(&m_mutex);
        // The drop is charged to the source of the replaced frame, which need not be the one
        // delivering now.
        if (m_bFresh && m_bShown && m_pFrameCounters) {
            ++m_pFrameCounters->nDropped;
        }
        m_frame = frame;
        m_pFrameCounters = pCounters;
        m_bFresh = true;
        // At most one update is queued at a time: three frames delivered before the GUI thread
        // runs cost one repaint and two drops.
        bPost = !m_bUpdatePosted;
        m_bUpdatePosted = true;
    }
    QCoreApplication* pApp = QCoreApplication::instance();
    if (bPost && pApp) {
        std::weak_ptr<CLiveSink> pWeak = shared_from_this();
        QMetaObject::invokeMethod(pApp, [pWeak]() {
            if (std::shared_ptr<CLiveSink> pSink = pWeak.lock()) {
                pSink->OnFrameReady();
            }
        }, Qt::QueuedConnection);
    }
}

void CLiveSink::OnFrameReady()
{
    {
        QMutexLocker lock(&m_mutex);
        // Cleared before the repaint, so that a frame arriving from here on queues its own update.
        m_bUpdatePosted = false;
    }
    if (m_pSurface) {
        m_pSurface->update();
    }
}

QImage CLiveSink::LatestFrame() const
{
    QMutexLocker lock(&m_mutex);
    return m_frame;
}

QImage CLiveSink::TakeFrameForPaint()
{
    QMutexLocker lock(&m_mutex);
    // A repaint without a new frame, say after the window was uncovered, gets the same picture but
    // is not counted again.
    if (m_bFresh && m_pFrameCounters) {
        ++m_pFrameCounters->nPainted;
    }
    m_bFresh = false;
    return m_frame;
}

}} // namespace sim::video

/*
 * Hands posted notifications to one callback on a thread of its own. Post appends under the mutex
 * and wakes Run, which takes one entry at a time and calls back with the mutex released; Stop and
 * WaitDelivered work on the same flags.
 */
#include "NotificationQueue.h"

#include <chrono>

namespace Replix {

CNotificationQueue::CNotificationQueue(std::function<void(const CPlaybackObserver::Param&)> fnDeliver)
    : m_fnDeliver(std::move(fnDeliver))
{
    m_thread = std::thread([this] { Run(); });
}

CNotificationQueue::~CNotificationQueue()
{
    Stop();
}

void CNotificationQueue::Post(const CPlaybackObserver::Param& param)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStop) return;
        m_queue.push_back(param);
    }
    m_cv.notify_one();
}

void CNotificationQueue::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        m_queue.clear();
    }
    m_cv.notify_all();
    m_cvIdle.notify_all();
    // A callback may call Stop on the delivery thread itself, and a thread cannot join itself.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
    }
}

bool CNotificationQueue::WaitDelivered(int nTimeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A stop also ends the wait with true, although the dropped entries were not delivered.
    return m_cvIdle.wait_for(lock, std::chrono::milliseconds(nTimeoutMs),
                             [this] { return m_bStop || (m_queue.empty() && !m_bDelivering); });
}

void CNotificationQueue::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_cv.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
        if (m_bStop) break;
        const CPlaybackObserver::Param param = m_queue.front();
        m_queue.pop_front();
        // The queue is already empty while its last entry is being delivered; this flag keeps
        // WaitDelivered waiting until the callback returns.
        m_bDelivering = true;
        // Unlocked so that the callback can call Post without deadlock.
        lock.unlock();
        m_fnDeliver(param);
        lock.lock();
        m_bDelivering = false;
        if (m_queue.empty()) m_cvIdle.notify_all();
    }
}

} // namespace Replix

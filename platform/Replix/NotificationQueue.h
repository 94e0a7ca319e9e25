#pragma once
// The one thread a playback notifies its observers from: notifications
// posted from any thread (the GUI thread's calls, the frame worker's events)
// are delivered in the order they were posted. Stop() ends the thread and
// drops what was not delivered yet.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "PlaybackObserver.h"

namespace Replix {

class CNotificationQueue
{
public:
    explicit CNotificationQueue(std::function<void(const CPlaybackObserver::Param&)> fnDeliver);
    ~CNotificationQueue();   // Stop()
    CNotificationQueue(const CNotificationQueue&) = delete;
    CNotificationQueue& operator=(const CNotificationQueue&) = delete;

    void Post(const CPlaybackObserver::Param& param);
    void Stop();
    // Waits until everything posted so far was delivered; false on timeout.
    bool WaitDelivered(int nTimeoutMs);

private:
    void Run();

    std::function<void(const CPlaybackObserver::Param&)> m_fnDeliver;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::condition_variable m_cvIdle;
    std::deque<CPlaybackObserver::Param> m_queue;
    bool m_bDelivering = false;
    bool m_bStop = false;
    std::thread m_thread;
};

} // namespace Replix

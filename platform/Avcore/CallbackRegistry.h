#pragma once
// The callbacks of one library object (a preview, a playback, a search):
// registration on the GUI thread, calls on the library's worker threads.
// Unregistering is synchronous: when SyncUnregister returns, a call of that
// observer that was running has returned, and no call of it starts later.
// A call runs outside the registry's lock, so an unregister never waits
// behind a stream of calls, only for the one in flight. An observer may
// unregister itself (or another) from inside its own call; it does not wait
// for itself then.
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Avcore {

template <typename TObserver>
class CCallbackRegistry
{
public:
    // False for null or an observer registered already.
    bool Register(TObserver* pObserver)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!pObserver || Contains(pObserver)) {
            return false;
        }
        m_vecObservers.push_back(pObserver);
        return true;
    }

    // False when the observer was not registered (it still waits then, for
    // a call that began before an earlier unregister).
    bool SyncUnregister(TObserver* pObserver)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto it = std::find(m_vecObservers.begin(), m_vecObservers.end(), pObserver);
        const bool bFound = it != m_vecObservers.end();
        if (bFound) {
            m_vecObservers.erase(it);
        }
        const std::thread::id idSelf = std::this_thread::get_id();
        m_cv.wait(lock, [&] {
            return std::none_of(m_vecRunning.begin(), m_vecRunning.end(), [&](const Running& r) {
                return r.first == pObserver && r.second != idSelf;
            });
        });
        return bFound;
    }

    // Calls fn(observer) for each registered observer, in registration
    // order; one that is unregistered meanwhile is skipped.
    template <typename Fn>
    void Notify(Fn fn)
    {
        std::vector<TObserver*> vecNow;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            vecNow = m_vecObservers;
        }
        const std::thread::id idSelf = std::this_thread::get_id();
        for (TObserver* p : vecNow) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (!Contains(p)) continue;
                m_vecRunning.emplace_back(p, idSelf);
            }
            fn(p);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_vecRunning.erase(std::find(m_vecRunning.begin(), m_vecRunning.end(), Running(p, idSelf)));
            }
            m_cv.notify_all();
        }
    }

    int Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_vecObservers.size());
    }

private:
    typedef std::pair<TObserver*, std::thread::id> Running;

    bool Contains(TObserver* p) const
    {
        return std::find(m_vecObservers.begin(), m_vecObservers.end(), p) != m_vecObservers.end();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<TObserver*> m_vecObservers;
    std::vector<Running> m_vecRunning;   // calls in flight: observer and thread
};

} // namespace Avcore

#pragma once
// The observers of one library object (a playback, a search): registration
// on the GUI thread, notifications on the library's threads. Unregister is
// synchronous: when it returns, a notification that was running for that
// observer has returned and none starts for it later. An observer may
// unregister itself from inside its own notification (it does not wait for
// itself then).
#include <algorithm>
#include <mutex>
#include <vector>

namespace Replix {

template <typename TObserver>
class CObserverRegistry
{
public:
    // False for null or an observer registered already.
    bool Register(TObserver* pObserver)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!pObserver || std::find(m_vecObservers.begin(), m_vecObservers.end(), pObserver) != m_vecObservers.end()) {
            return false;
        }
        m_vecObservers.push_back(pObserver);
        return true;
    }

    // Returns after a running notification has returned; false when the
    // observer was not registered.
    bool SyncUnregister(TObserver* pObserver)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        const auto it = std::find(m_vecObservers.begin(), m_vecObservers.end(), pObserver);
        if (it == m_vecObservers.end()) {
            return false;
        }
        m_vecObservers.erase(it);
        return true;
    }

    // Runs fn(observer) for each observer, under the registry's lock.
    template <typename Fn>
    void Notify(Fn fn)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        // A copy: an observer may unregister (itself or another) meanwhile.
        const std::vector<TObserver*> vecNow = m_vecObservers;
        for (TObserver* p : vecNow) {
            if (std::find(m_vecObservers.begin(), m_vecObservers.end(), p) != m_vecObservers.end()) {
                fn(p);
            }
        }
    }

    int Count() const
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        return static_cast<int>(m_vecObservers.size());
    }

private:
    mutable std::recursive_mutex m_mutex;
    std::vector<TObserver*> m_vecObservers;
};

} // namespace Replix

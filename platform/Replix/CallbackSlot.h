#pragma once
// One registered callback of a playback (draw, thermometry) with its user
// value: the frame worker calls it outside the lock, and a change of the
// registration waits until a call in flight on another thread has returned,
// so that no call of the old registration starts or runs after Set returns.
// A call that changes the registration from inside itself does not wait for
// itself.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace Replix {

template <typename TFun, typename TUser>
class CCallbackSlot
{
public:
    void Set(TFun pfn, TUser user)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_pfn = pfn;
        m_user = pfn ? user : TUser();
        const std::thread::id idSelf = std::this_thread::get_id();
        m_cv.wait(lock, [&] { return m_nCalling == 0 || m_idCalling == idSelf; });
    }

    bool IsSet() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pfn != nullptr;
    }

    // Calls fnCall(pfn, user) when a callback is registered; false when none is.
    template <typename TCall>
    bool Call(TCall fnCall)
    {
        TFun pfn = nullptr;
        TUser user = TUser();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_pfn) return false;
            pfn = m_pfn;
            user = m_user;
            ++m_nCalling;
            m_idCalling = std::this_thread::get_id();
        }
        fnCall(pfn, user);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_nCalling;
        }
        m_cv.notify_all();
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    TFun m_pfn = nullptr;
    TUser m_user = TUser();
    int m_nCalling = 0;            // calls in flight (from the one frame worker)
    std::thread::id m_idCalling;
};

} // namespace Replix

/*
 * Runs the given calls inline, or on a fresh thread joined before returning; an atomic flag, read
 * at each delivery, picks the way.
 */
#include "CallbackDelivery.h"

#include <atomic>
#include <thread>

namespace sim {

namespace {
std::atomic<bool> s_bWorker{false};
}

void CCallbackDelivery::SetOnWorkerThread(bool bWorker)
{
    s_bWorker = bWorker;
}

bool CCallbackDelivery::IsOnWorkerThread()
{
    return s_bWorker;
}

void CCallbackDelivery::Deliver(const std::function<void()>& fnCalls)
{
    if (!s_bWorker) {
        fnCalls();
        return;
    }
    std::thread worker(fnCalls);
    worker.join();
}

} // namespace sim

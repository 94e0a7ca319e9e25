#pragma once
// How the simulated host calls its observers: on the calling thread, or (as
// the real host may) on a thread of its own. With the worker thread the call
// waits until the observers have returned, so a test knows the notices are
// out (queued to their receivers) when the hook returns.
#include <functional>

namespace sim {

class CCallbackDelivery
{
public:
    static void SetOnWorkerThread(bool bWorker);
    static bool IsOnWorkerThread();
    static void Deliver(const std::function<void()>& fnCalls);
};

} // namespace sim

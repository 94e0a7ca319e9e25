#pragma once
// The save of an alarm subscription as a task of the module's worker thread:
// it holds its own copy of the entries and the function that stores them,
// and runs that function on the copy.
//
// Every task takes one fixed-size block from a process-wide pool of at most
// kMaxPendingTasks blocks (the free list is guarded by a mutex) and gives it
// back when it is destroyed. When every block is taken, new throws
// std::bad_alloc ("bad allocation").
#include <cstddef>
#include <functional>
#include <new>
#include <vector>

#include <Corvane/Task.h>

#include "EventSubdescription.h"

namespace StatusMonitorPlugin {

class CAlarmSubcriptionTask final : public Corvane::CTask
{
public:
    typedef std::vector<EventSubdescription> Subscription;
    typedef std::function<void(const Subscription&)> StoreFunction;

    // Tasks that can exist at one time.
    static constexpr std::size_t kMaxPendingTasks = 256;

    CAlarmSubcriptionTask(const Subscription& vecSubscription, const StoreFunction& fnStore);
    ~CAlarmSubcriptionTask() override;

    // Calls the function with the task's copy; a task without a function
    // throws std::bad_function_call.
    void Run() override;

    const Subscription& GetSubscription() const { return m_vecSubscription; }

    static void* operator new(std::size_t nSize);
    static void operator delete(void* pBlock) noexcept;

private:
    Subscription m_vecSubscription;
    StoreFunction m_fnStore;
};

} // namespace StatusMonitorPlugin

#include "common/ModuleWorkThread.h"

#include <atomic>
#include <memory>
#include <mutex>

#include <Corvane/MessageLoopWorkThread.h>

#include "LocalDatabase.h"

namespace StatusMonitorPlugin {

namespace {

struct WorkerSlot;

// Set once the slot exists, so that Stop(), Flush() and IsRunning() of a
// module that never used the worker make neither the slot nor the database
// connection.
std::atomic<WorkerSlot*> g_pSlot(nullptr);

struct WorkerSlot
{
    WorkerSlot()
    {
        // The worker's tasks write the module's database: the connection is
        // made before this slot, so that at exit the slot (and its thread)
        // goes first and the connection closes after it.
        GetDBConnection();
    }
    ~WorkerSlot()
    {
        g_pSlot.store(nullptr);
        Release();
    }

    // The thread, made on first use; the caller holds the mutex.
    Corvane::CMessageLoopWorkThread& Thread()
    {
        if (!pThread) {
            pThread.reset(new Corvane::CMessageLoopWorkThread());
        }
        return *pThread;
    }

    // Held through the stop: a task posted meanwhile waits for the old
    // thread's queue to be done and goes to the next thread, so saves still
    // run in posting order. The tasks themselves never take this lock.
    void Release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (pThread) {
            pThread->Stop();
            pThread.reset();
        }
    }

    std::mutex mutex;
    std::unique_ptr<Corvane::CMessageLoopWorkThread> pThread;
};

WorkerSlot& Slot()
{
    static WorkerSlot s_slot;
    g_pSlot.store(&s_slot);
    return s_slot;
}

} // namespace

void CModuleWorkThread::Start()
{
    WorkerSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.Thread().Start();
}

void CModuleWorkThread::PostTask(Corvane::CTask* pTask)
{
    WorkerSlot& slot = Slot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    slot.Thread().PostTask(pTask);
}

void CModuleWorkThread::Flush()
{
    // Held while waiting, so that Stop() cannot end the thread under the
    // wait; the tasks themselves never take this lock.
    WorkerSlot* pSlot = g_pSlot.load();
    if (!pSlot) {
        return;
    }
    std::lock_guard<std::mutex> lock(pSlot->mutex);
    if (pSlot->pThread) {
        pSlot->pThread->Flush();
    }
}

void CModuleWorkThread::Stop()
{
    if (WorkerSlot* pSlot = g_pSlot.load()) {
        pSlot->Release();
    }
}

bool CModuleWorkThread::IsRunning()
{
    WorkerSlot* pSlot = g_pSlot.load();
    if (!pSlot) {
        return false;
    }
    std::lock_guard<std::mutex> lock(pSlot->mutex);
    return pSlot->pThread && pSlot->pThread->IsRunning();
}

} // namespace StatusMonitorPlugin

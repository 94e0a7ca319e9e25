/*
 * Runs queued tasks one at a time on a single thread. One mutex guards the queue and the three
 * flags; m_cond wakes the worker for a task or a stop, and m_condIdle wakes Flush when a task has
 * finished. Stopping is final, because m_bStop is never cleared.
 */
#include "MessageLoopWorkThread.h"

#include <exception>
#include <cstdio>

namespace Corvane {

CMessageLoopWorkThread::CMessageLoopWorkThread() = default;

CMessageLoopWorkThread::~CMessageLoopWorkThread()
{
    Stop();
}

void CMessageLoopWorkThread::Start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStarted || m_bStop) {
        return;
    }
    m_bStarted = true;
    m_thread = std::thread(&CMessageLoopWorkThread::Loop, this);
}

bool CMessageLoopWorkThread::IsRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bStarted && !m_bStop;
}

void CMessageLoopWorkThread::PostTask(CTask* pTask)
{
    std::unique_ptr<CTask> task(pTask);
    if (!task) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStop) {
        return;   // deleted without running, after the lock is given up
    }
    m_queue.push_back(std::move(task));
    m_cond.notify_one();
}

void CMessageLoopWorkThread::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_bStarted) {
        return;
    }
    // An empty queue is not enough, since the last task may still be running; hence m_bBusy. A
    // task must not call Flush: its own m_bBusy would keep the wait from ending.
    m_condIdle.wait(lock, [this] { return m_queue.empty() && !m_bBusy; });
}

void CMessageLoopWorkThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bStarted && !m_bStop && !m_queue.empty()) {
            // Tasks posted before a start still run.
            m_bStarted = true;
            m_thread = std::thread(&CMessageLoopWorkThread::Loop, this);
        }
        m_bStop = true;
        m_cond.notify_all();
    }
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CMessageLoopWorkThread::Loop()
{
    for (;;) {
        std::unique_ptr<CTask> task;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_cond.wait(lock, [this] { return m_bStop || !m_queue.empty(); });
            // An empty queue here means that a stop was asked for, so the loop ends only after the
            // queue is drained.
            if (m_queue.empty()) {
                return;
            }
            task = std::move(m_queue.front());
            m_queue.pop_front();
            // Set under the same lock as the pop, so Flush cannot see an idle moment between the
            // two.
            m_bBusy = true;
        }
        try {
            task->Run();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "CMessageLoopWorkThread: task failed: %s\n", e.what());
        }
        // The task is destroyed before the worker reports idle and outside the lock, so its
        // destructor has finished when Flush returns.
        task.reset();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bBusy = false;
        m_condIdle.notify_all();
    }
}

} // namespace Corvane

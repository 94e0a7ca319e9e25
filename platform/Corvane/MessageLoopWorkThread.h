#pragma once
// A worker thread with a message loop that runs posted tasks in order.
// The thread begins with Start(); tasks posted before are queued and run
// once it runs. Stop() runs every task posted before it, then joins the
// thread; a task posted after Stop() is deleted without running, and a
// stopped thread does not start again.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "Task.h"

namespace Corvane {

class CMessageLoopWorkThread
{
public:
    CMessageLoopWorkThread();
    ~CMessageLoopWorkThread();
    CMessageLoopWorkThread(const CMessageLoopWorkThread&) = delete;
    CMessageLoopWorkThread& operator=(const CMessageLoopWorkThread&) = delete;

    // Starts the thread; a second call, or one after Stop(), does nothing.
    void Start();
    bool IsRunning() const;

    // Takes ownership; the task runs on the worker thread.
    void PostTask(CTask* pTask);
    // Waits until every task posted so far has run. Before Start() no
    // thread runs them: returns at once.
    void Flush();
    // Runs what is queued (starting the thread for it when it never ran)
    // and joins the thread.
    void Stop();

private:
    void Loop();

    mutable std::mutex m_mutex;
    std::condition_variable m_cond;
    std::condition_variable m_condIdle;
    std::deque<std::unique_ptr<CTask>> m_queue;
    bool m_bStop = false;
    bool m_bBusy = false;
    bool m_bStarted = false;
    std::thread m_thread;
};

} // namespace Corvane

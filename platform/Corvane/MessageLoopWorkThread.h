#pragma once
// A worker thread with a message loop that runs posted tasks in order.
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

    // Takes ownership; the task runs on the worker thread.
    void PostTask(CTask* pTask);
    // Waits until every task posted so far has run.
    void Flush();
    void Stop();

private:
    void Loop();

    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::condition_variable m_condIdle;
    std::deque<std::unique_ptr<CTask>> m_queue;
    bool m_bStop = false;
    bool m_bBusy = false;
    std::thread m_thread;
};

} // namespace Corvane

#include "MessageLoopWorkThread.h"

#include <exception>
#include <cstdio>

namespace Corvane {

CMessageLoopWorkThread::CMessageLoopWorkThread() : m_thread(&CMessageLoopWorkThread::Loop, this) {}

CMessageLoopWorkThread::~CMessageLoopWorkThread()
{
    Stop();
}

void CMessageLoopWorkThread::PostTask(CTask* pTask)
{
    if (!pTask) {
        return;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bStop) {
        delete pTask;
        return;
    }
    m_queue.emplace_back(pTask);
    m_cond.notify_one();
}

void CMessageLoopWorkThread::Flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_condIdle.wait(lock, [this] { return m_queue.empty() && !m_bBusy; });
}

void CMessageLoopWorkThread::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
            if (m_queue.empty()) {
                return;
            }
            task = std::move(m_queue.front());
            m_queue.pop_front();
            m_bBusy = true;
        }
        try {
            task->Run();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "CMessageLoopWorkThread: task failed: %s\n", e.what());
        }
        task.reset();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bBusy = false;
        m_condIdle.notify_all();
    }
}

} // namespace Corvane

#include "ui/alarm-monitor/AlarmSubcriptionTask.h"

#include <mutex>

#include <boost/pool/singleton_pool.hpp>

namespace StatusMonitorPlugin {

namespace {

// The pool's own failure, with the text the module reports.
class CTaskPoolExhausted : public std::bad_alloc
{
public:
    const char* what() const noexcept override { return "bad allocation"; }
};

// Hands the pool its one chunk of kMaxPendingTasks blocks and refuses any
// further chunk, so that the pool never holds more blocks than that. The
// pool calls it under its own mutex.
struct CTaskChunkAllocator
{
    typedef std::size_t size_type;
    typedef std::ptrdiff_t difference_type;

    static char* malloc(const size_type nBytes)
    {
        if (s_nChunks > 0) {
            return nullptr;
        }
        char* pChunk = new (std::nothrow) char[nBytes];
        if (pChunk) {
            ++s_nChunks;
        }
        return pChunk;
    }
    static void free(char* const pChunk)
    {
        delete[] pChunk;
        --s_nChunks;
    }

    static int s_nChunks;
};

int CTaskChunkAllocator::s_nChunks = 0;

struct CTaskPoolTag
{
};

typedef boost::singleton_pool<CTaskPoolTag, sizeof(CAlarmSubcriptionTask), CTaskChunkAllocator, std::mutex,
                              CAlarmSubcriptionTask::kMaxPendingTasks, CAlarmSubcriptionTask::kMaxPendingTasks>
    TaskPool;

} // namespace

CAlarmSubcriptionTask::CAlarmSubcriptionTask(const Subscription& vecSubscription, const StoreFunction& fnStore)
    : m_vecSubscription(vecSubscription), m_fnStore(fnStore)
{
}

CAlarmSubcriptionTask::~CAlarmSubcriptionTask() = default;

void CAlarmSubcriptionTask::Run()
{
    m_fnStore(m_vecSubscription);
}

void* CAlarmSubcriptionTask::operator new(std::size_t nSize)
{
    // The class is final: every task is one block of the pool.
    if (nSize != sizeof(CAlarmSubcriptionTask)) {
        throw CTaskPoolExhausted();
    }
    void* pBlock = TaskPool::malloc();
    if (!pBlock) {
        throw CTaskPoolExhausted();
    }
    return pBlock;
}

void CAlarmSubcriptionTask::operator delete(void* pBlock) noexcept
{
    if (pBlock) {
        TaskPool::free(pBlock);
    }
}

} // namespace StatusMonitorPlugin

/*
 * Runs one search at a time on a worker thread and holds its result. Start launches the given
 * function, which pauses through Sleep, stores its files with SetFiles and reports through Notify.
 * Interrupt sets the stop flag, wakes a sleeping worker and joins it.
 */
#include "BaseSearchFileImpl.h"

#include <chrono>
#include <sstream>

#include <QThread>

#include <StandIn/Journal.h>

namespace Replix {

namespace {

QString ThreadName()
{
    std::ostringstream s;
    s << std::this_thread::get_id();
    return QString::fromStdString(s.str());
}

} // namespace

CBaseSearchFileImpl::CBaseSearchFileImpl() = default;

CBaseSearchFileImpl::~CBaseSearchFileImpl()
{
    Interrupt();
}

void CBaseSearchFileImpl::Record(const char* szCall, const QVariantMap& mapArgs, const QVariant& vResult) const
{
    StandIn::Journal::Instance().Record(QStringLiteral("Replix"), strClass + QStringLiteral("::") + QLatin1String(szCall),
                                        mapArgs, vResult);
}

void CBaseSearchFileImpl::Start(std::function<void()> fnSearch)
{
    Interrupt();
    // Interrupt leaves the stop flag set, so it is reset once the old worker is joined. The
    // running flag is raised before the thread exists; raised later, it could overwrite the false
    // of a search that ended quickly.
    m_bStop = false;
    m_bRunning = true;
    m_worker = std::thread([this, fn = std::move(fnSearch)] {
        fn();
        m_bRunning = false;
    });
}

void CBaseSearchFileImpl::Interrupt()
{
    {
        // The flag changes under the mutex so that Sleep cannot test it, miss the notify and then
        // wait its full time.
        std::lock_guard<std::mutex> lock(m_mutexWait);
        m_bStop = true;
    }
    m_cvWait.notify_all();
    // Tests the thread, not the running flag: a finished worker still has to be joined, since
    // assigning to or destroying a joinable std::thread terminates the process.
    if (m_worker.joinable()) {
        m_worker.join();
    }
    m_bRunning = false;
}

bool CBaseSearchFileImpl::Sleep(int nMilliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutexWait);
    if (nMilliseconds > 0) {
        // The predicate ignores spurious wake-ups, and an interrupt set before the call ends the
        // wait at once.
        m_cvWait.wait_for(lock, std::chrono::milliseconds(nMilliseconds), [this] { return m_bStop.load(); });
    }
    return !m_bStop;
}

void CBaseSearchFileImpl::Notify(const vantreldesk::CameraStruct& struCamera, int nCode, int nErrorModule, int nErrorCode,
                                 bool bLast)
{
    if (bLast) {
        m_bRunning = false;
    }
    CSearchObserver::Param param;
    param.nCode = nCode;
    param.struCamera = struCamera;
    param.nErrorModule = nErrorModule;
    param.nErrorCode = nErrorCode;
    StandIn::Journal::Instance().Record(QStringLiteral("Replix"), QStringLiteral("SearchStateChanged"),
        {{"object", strClass}, {"code", nCode}, {"cameraId", struCamera.nCameraID},
         {"errorModule", nErrorModule}, {"errorCode", nErrorCode}, {"thread", ThreadName()},
         {"observers", observers.Count()}});
    observers.Notify([&param](CSearchObserver* p) { p->SearchStateChanged(param); });
}

void CBaseSearchFileImpl::SetFiles(std::vector<std::unique_ptr<CPlaybackFile>> vecNew)
{
    std::lock_guard<std::mutex> lock(mutexFiles);
    // Frees the previous files, so pointers handed out earlier by GetFiles dangle from here on.
    vecFiles = std::move(vecNew);
    bHaveFiles = true;
}

void CBaseSearchFileImpl::ClearFiles()
{
    std::lock_guard<std::mutex> lock(mutexFiles);
    vecFiles.clear();
    bHaveFiles = false;
}

} // namespace Replix

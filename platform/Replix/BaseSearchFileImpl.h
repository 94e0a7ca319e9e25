#pragma once
// The inner state of a search object (CBaseSearchFile and its subclasses):
// the observers, the files found and the worker thread of the running
// search. Not part of the library's interface.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <QString>
#include <QVariantMap>

#include <Avcore/CallbackRegistry.h>
#include <vantreldesk/CameraStruct.h>

#include "PlaybackFile.h"
#include "SearchObserver.h"

namespace Replix {

class CBaseSearchFileImpl
{
public:
    CBaseSearchFileImpl();
    ~CBaseSearchFileImpl();   // interrupts the running search

    // The class name the journal gives the calls ("CSearchFileCamera").
    QString strClass = QStringLiteral("CBaseSearchFile");
    void Record(const char* szCall, const QVariantMap& mapArgs, const QVariant& vResult = QVariant()) const;

    // GUI thread: interrupts a running search, then runs fnSearch on a new
    // worker. fnSearch sends the notifications through Notify.
    void Start(std::function<void()> fnSearch);
    // GUI thread: asks the worker to stop and joins it.
    void Interrupt();
    bool IsRunning() const { return m_bRunning; }

    // Worker: whether an interrupt was asked; Sleep waits nMilliseconds
    // unless interrupted first (false then).
    bool Interrupted() const { return m_bStop; }
    bool Sleep(int nMilliseconds);

    // Worker: one notification to the observers, journalled. The search's
    // last notification is bLast: the search counts as ended before it is
    // sent, so that an observer's GetFiles already finds the files.
    void Notify(const vantreldesk::CameraStruct& struCamera, int nCode, int nErrorModule = 0, int nErrorCode = 0,
                bool bLast = false);

    // The files found; guarded by mutexFiles. bHaveFiles: the last search
    // succeeded and its files are kept.
    void SetFiles(std::vector<std::unique_ptr<CPlaybackFile>> vecFiles);
    void ClearFiles();
    mutable std::mutex mutexFiles;
    std::vector<std::unique_ptr<CPlaybackFile>> vecFiles;
    bool bHaveFiles = false;

    Avcore::CCallbackRegistry<CSearchObserver> observers;

    // GUI thread: the camera of the last search and the cloud-service
    // session it opened (empty: none).
    vantreldesk::CameraStruct struCamera;
    std::string strSession;

private:
    std::thread m_worker;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{false};
    std::mutex m_mutexWait;
    std::condition_variable m_cvWait;
};

} // namespace Replix

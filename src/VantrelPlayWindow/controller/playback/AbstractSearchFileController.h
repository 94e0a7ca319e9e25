#pragma once
// The common part of the search controllers: each owns one search object of
// the playback library and is its observer. The library's notifications
// arrive on the library's threads; they are copied there into a
// CSearchFileEvent and queued to the controller's (GUI) thread, where they
// become the search signals and the searching flag.
//
// Every search carries a serial: clearing a search moves the serial on, so a
// notification of the cleared search still in the queue is dropped when it
// arrives, and clearing a running search lowers the searching flag itself.
#include <atomic>
#include <cstdint>
#include <ctime>
#include <vector>

#include <QObject>
#include <QString>

#include <Replix/SearchObserver.h>

#include "controller/SearchFileEvent.h"

namespace Replix {
class CBaseSearchFile;
class CPlaybackFile;
} // namespace Replix
namespace vantreldesk {
class ICamera;
}

// The name under which the event travels in the signal signatures.
using VantrelPlayWindow::CSearchFileEvent;

namespace VantrelPlayWindow {

class CAbstractSearchFileController : public QObject, public Replix::CSearchObserver
{
    Q_OBJECT
public:
    // The event kinds of the search notifications (CSearchFileEvent).
    enum SearchEventKind
    {
        SearchEventNone = 0,
        SearchEventStarted = 1,
        SearchEventInterrupted = 2,
        SearchEventFailed = 3,
        SearchEventSucceeded = 4,
        SearchEventCloudPlayError = 5,
        SearchEventCloudPlay = 6,
        SearchEventCloudPlayOther = 7,
    };

    explicit CAbstractSearchFileController(QObject* parent);
    ~CAbstractSearchFileController() override;

    bool IsSearching() const { return m_bSearching; }

    // Library callback, on the library's thread: copies the record into an
    // event stamped with the current search's serial and emits it.
    void SearchStateChanged(const Replix::CSearchObserver::Param& param) override;

    virtual void InterruptSearch() = 0;
    virtual void ClearFiles() = 0;
    // Empties vecFiles; false without a search object or while searching.
    virtual bool GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles) = 0;
    virtual void ClearSearch() = 0;
    virtual quint64 CalculateTotalSizeByTime(time_t tmStart, time_t tmEnd) = 0;
    virtual QString GetSearchFailedText() = 0;

signals:
    void SignalAboutToClearSearch();
    void SignalClearSearch();
    void SignalSearchFileStart();
    void SignalSearchFileFailed();
    void SignalSearchFileSucc();
    void SignalSearchFileInterrupt();
    void SignalSearchFileComplete();
    void SignalTelunoPlay(int iType, int iErrorModule, int iErrorCode);
    void SignalSearchFileEvent(CSearchFileEvent eventSearchFile);

public slots:
    void OnSearchFileEvent(CSearchFileEvent eventSearchFile);

protected:
    // The library search object's shared operations, nothing without one.
    void InterruptSearchObject();
    void ClearSearchObjectFiles();
    bool GetSearchObjectFiles(std::vector<Replix::CPlaybackFile*>& vecFiles);
    // Ends the current search for good: its queued notifications are dropped
    // from now on and the searching flag falls. Called by ClearSearch once
    // the search object has been interrupted.
    void EndCurrentSearch();
    // The last-error box of a search failure: error text, camera name (local
    // code page), failure text, the controller's parent window.
    void ShowSearchFailure(const QString& strError, const std::string& strCameraName, const QString& strText);
    // A search refused at once: the failure shown with the library's last
    // error, then Start, Failed, Complete.
    void FailSearchAtOnce(const std::string& strCameraName);
    // Registers this controller as the observer of a search object it owns,
    // and unregisters it synchronously (no callback once this returns).
    void Observe(Replix::CBaseSearchFile* pSearch);
    void StopObserving(Replix::CBaseSearchFile* pSearch);

    bool m_bSearching = false;
    Replix::CBaseSearchFile* m_pSearchFile = nullptr; // owned by the subclass
    vantreldesk::ICamera* m_pCamera = nullptr;        // not owned

private:
    std::atomic<uint32_t> m_nSearchSerial{1};
};

} // namespace VantrelPlayWindow

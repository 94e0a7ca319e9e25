/*
 * Brings the library's search notifications to the controller's own thread and turns them into
 * signals. SearchStateChanged stamps an event with the serial and emits it; OnSearchFileEvent
 * drops outdated events, lowers the searching flag when a search ends and emits the result
 * followed by SignalSearchFileComplete. The protected helpers give the subclasses the shared work
 * on a search object that may be null.
 */
#include "controller/playback/AbstractSearchFileController.h"

#include <Replix/SearchFileCamera.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>

namespace VantrelPlayWindow {

CAbstractSearchFileController::CAbstractSearchFileController(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CSearchFileEvent>("CSearchFileEvent");
    connect(this, &CAbstractSearchFileController::SignalSearchFileEvent, this,
            &CAbstractSearchFileController::OnSearchFileEvent, Qt::AutoConnection);
}

CAbstractSearchFileController::~CAbstractSearchFileController() = default;

void CAbstractSearchFileController::SearchStateChanged(const Replix::CSearchObserver::Param& param)
{
    CSearchFileEvent event(param);
    event.SetSearchSerial(m_nSearchSerial.load());
    emit SignalSearchFileEvent(event);
}

void CAbstractSearchFileController::OnSearchFileEvent(CSearchFileEvent eventSearchFile)
{
    // If an event stamped 1 is still queued when EndCurrentSearch moves the serial to 2, the two
    // differ and the event changes neither the flag nor the listeners.
    if (eventSearchFile.GetSearchSerial() != m_nSearchSerial.load()) {
        return;   // a notification of a search that was cleared since
    }
    switch (eventSearchFile.GetEventKind()) {
    case SearchEventStarted:
        emit SignalSearchFileStart();
        break;
    case SearchEventInterrupted:
        m_bSearching = false;
        emit SignalSearchFileInterrupt();
        emit SignalSearchFileComplete();
        break;
    case SearchEventFailed: {
        m_bSearching = false;
        emit SignalSearchFileFailed();
        emit SignalSearchFileComplete();
        CPublicClientController* pHost = CObjectSingleton<CPublicClientController>::Instance();
        // The listeners have heard of the end before the error is shown. Its text comes from the
        // codes carried in the event, not from the library's last error, which may have changed
        // while the event was queued.
        ShowSearchFailure(pHost->GetErrorInfoByCode(eventSearchFile.GetErrorModule(), eventSearchFile.GetErrorCode()),
                          eventSearchFile.GetCameraStruct().strCameraName, GetSearchFailedText());
        break;
    }
    case SearchEventSucceeded:
        // Lowered before the signals, because GetSearchObjectFiles refuses while the flag is up
        // and a slot may ask for the files at once.
        m_bSearching = false;
        emit SignalSearchFileSucc();
        emit SignalSearchFileComplete();
        break;
    case SearchEventCloudPlayError:
        emit SignalTelunoPlay(0, eventSearchFile.GetErrorModule(), eventSearchFile.GetErrorCode());
        break;
    case SearchEventCloudPlay:
        emit SignalTelunoPlay(1, 0, 0);
        break;
    case SearchEventCloudPlayOther:
        emit SignalTelunoPlay(2, 0, 0);
        break;
    default:
        break;
    }
}

void CAbstractSearchFileController::InterruptSearchObject()
{
    if (m_pSearchFile) {
        m_pSearchFile->InterruptSearch();
    }
}

void CAbstractSearchFileController::ClearSearchObjectFiles()
{
    if (m_pSearchFile) {
        m_pSearchFile->ClearFiles();
    }
}

bool CAbstractSearchFileController::GetSearchObjectFiles(std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    // Emptied even when the call is then refused, so the caller keeps no pointers from an earlier
    // search.
    vecFiles.clear();
    if (!m_pSearchFile || m_bSearching) {
        return false;
    }
    return m_pSearchFile->GetFiles(vecFiles);
}

void CAbstractSearchFileController::EndCurrentSearch()
{
    ++m_nSearchSerial;
    m_bSearching = false;
}

void CAbstractSearchFileController::ShowSearchFailure(const QString& strError, const std::string& strCameraName,
                                                      const QString& strText)
{
    CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowLastErrorInfo(
        strError, VantrelGUIToolkit::ConvertToUnicode(strCameraName.c_str()), strText,
        VantrelGUIToolkit::GetParentWindow(this));
}

// Call this right after the refused library call, while the last error still belongs to it. Start
// is emitted too, so that listeners see the same sequence as for a search that ran and failed.
void CAbstractSearchFileController::FailSearchAtOnce(const std::string& strCameraName)
{
    ShowSearchFailure(CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfo(), strCameraName,
                      GetSearchFailedText());
    emit SignalSearchFileStart();
    emit SignalSearchFileFailed();
    emit SignalSearchFileComplete();
}

void CAbstractSearchFileController::Observe(Replix::CBaseSearchFile* pSearch)
{
    if (pSearch) {
        pSearch->RegisterObserver(this);
    }
}

void CAbstractSearchFileController::StopObserving(Replix::CBaseSearchFile* pSearch)
{
    if (pSearch) {
        pSearch->SyncUnregisterObserver(this);
    }
}

} // namespace VantrelPlayWindow

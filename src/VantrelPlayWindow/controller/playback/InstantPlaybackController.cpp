/*
 * Searches one camera's record files and, once the search reports success, binds the files and
 * plays them forward. The two halves are joined only by signals: StartInstantPlayback returns
 * while the search is pending, and OnSearchFileSucc carries on later with the play time kept in
 * m_tmPlay. Stopping also ends a cloud-service session that a successful search left behind.
 */
#include "controller/playback/InstantPlaybackController.h"

#include <Replix/PlaybackCamera.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/SearchCameraFileController.h"

namespace VantrelPlayWindow {

namespace {
// The cloud-service play notification that reports an error.
const int kTelunoPlayError = 0;
} // namespace

CInstantPlaybackController::CInstantPlaybackController(CPlaybackMenuManager* pMenu, QObject* parent)
    : CBaseCameraWithSearchController(parent)
{
    auto* pSearch = new CSearchCameraFileController(this);
    SetSearchController(pSearch);
    connect(pSearch, &CAbstractSearchFileController::SignalSearchFileFailed, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    // An interrupted search is reported through the same signal as a failed one, so listeners
    // can't tell the two apart.
    connect(pSearch, &CAbstractSearchFileController::SignalSearchFileInterrupt, this,
            &CInstantPlaybackController::SignalSearchCameraFileFailed);
    connect(pSearch, &CAbstractSearchFileController::SignalSearchFileSucc, this,
            &CInstantPlaybackController::OnSearchFileSucc);
    connect(pSearch, &CAbstractSearchFileController::SignalTelunoPlay, this,
            &CInstantPlaybackController::OnCameraTelunoPlay);
    SetPlaybackMenu(pMenu);
}

CInstantPlaybackController::~CInstantPlaybackController()
{
    // Runs while this class is still whole, so the virtual ResetPlayback reached from here is this
    // class's own and the search gets cleared. The search controller, a child, is deleted only
    // later by the QObject destructor.
    StopInstantPlayback();
}

bool CInstantPlaybackController::StartInstantPlayback(QWidget* pWnd, vantreldesk::ICamera* pCamera, time_t tmStart,
                                                      time_t tmEnd, time_t tmPlay)
{
    // Stored before the search starts, because OnSearchFileSucc reads it when the success signal
    // arrives.
    m_tmPlay = tmPlay;
    SetDisplayWindow(pWnd);
    if (IsPlaybacking()) {
        StopPlayback();
    }
    ResetPlayback();
    auto* pSearch = qobject_cast<CSearchCameraFileController*>(GetSearchController());
    if (!pSearch) {
        emit SignalSearchCameraFileFailed();
        return false;
    }
    // A null camera is swapped for a default camera record, so the refresh has a record to read
    // without touching the pointer.
    Refresh(pCamera ? pCamera->GetCameraStruct() : vantreldesk::CameraStruct(), pWnd);
    return pSearch->SearchRecordFiles(pCamera, tmStart, tmEnd);
}

void CInstantPlaybackController::StopInstantPlayback()
{
    StopPlayback();
    ResetPlayback();
    // The stored session is emptied after it is freed, so a second stop, such as the destructor's
    // after an explicit one, skips this block.
    if (!GetTelunoSession().empty()) {
        if (auto* pSearch = qobject_cast<CSearchCameraFileController*>(GetSearchController())) {
            pSearch->FreeSession();
        }
        SetTelunoSession(std::string());
    }
}

bool CInstantPlaybackController::IsInstantPlaybacking() const
{
    return IsSequencePlaybacking();
}

bool CInstantPlaybackController::SetInstantPlaybackTime(time_t tmPlay)
{
    return SetPlaybackTime(tmPlay);
}

bool CInstantPlaybackController::IsSearching() const
{
    const CAbstractSearchFileController* pSearch = GetSearchController();
    return pSearch && pSearch->IsSearching();
}

bool CInstantPlaybackController::GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    CAbstractSearchFileController* pSearch = GetSearchController();
    return pSearch ? pSearch->GetFiles(vecFiles) : false;
}

bool CInstantPlaybackController::GetLabelFiles(std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    CAbstractSearchFileController* pSearch = GetSearchLabelFileController();
    return pSearch ? pSearch->GetFiles(vecFiles) : false;
}

void CInstantPlaybackController::ResetPlayback()
{
    if (CAbstractSearchFileController* pSearch = GetSearchController()) {
        pSearch->ClearSearch();
    }
    CBaseCameraWithSearchController::ResetPlayback();
}

void CInstantPlaybackController::OnSearchFileSucc()
{
    std::vector<Replix::CPlaybackFile*> vecFiles;
    auto* pSearch = qobject_cast<CSearchCameraFileController*>(GetSearchController());
    if (pSearch) {
        pSearch->GetFiles(vecFiles);
        vantreldesk::ICamera* pCamera = pSearch->GetCamera();
        // With no camera in the search the slot ends here: nothing is bound, no success signal
        // goes out and play isn't started.
        if (!pCamera) {
            return;
        }
        if (!SetParams(pCamera, vecFiles, false)) {
            emit SignalSignalStartPlaybackFailed();
        }
    }
    emit SignalSearchFileSucc();
    // Keeping the session is what later tells StopInstantPlayback that there is one to free.
    if (pSearch) {
        SetTelunoSession(pSearch->GetSession());
    }
    if (!StartSequencePlayback(m_tmPlay)) {
        emit SignalSignalStartPlaybackFailed();
    }
}

void CInstantPlaybackController::OnCameraTelunoPlay(int iType, int iErrorModule, int iErrorCode)
{
    // Notifications of every type go to the playback camera first; only type 0 is also signalled
    // as an exception.
    if (Replix::CPlaybackCamera* pPlayback = GetPlaybackCamera()) {
        pPlayback->TelunoPlayCallback(iType, iErrorModule, iErrorCode);
    }
    if (iType == kTelunoPlayError) {
        emit SignalTelunoPlayException(iErrorModule, iErrorCode);
    }
}

} // namespace VantrelPlayWindow

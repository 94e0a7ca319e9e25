/*
 * Searches a camera's recordings through a search object made in the constructor, and through a
 * second one, made on first use, for another session. Both ways of starting a search go through
 * BeginSearch, which drops the former search and stores the camera and the time range, and then
 * through RunSearch, which starts the search and handles a refusal. The second session reads the
 * stored camera and range, so a search must come first, and ClearSearch bars it again. The camera
 * isn't owned here and must stay valid while its pointer is stored.
 */
#include "controller/playback/SearchCameraFileController.h"

#include <vantreldesk/ICamera.h>

namespace VantrelPlayWindow {

namespace {
// The stream type a record search asks for: 1 (sub-stream) when the camera
// record's stream field is 1, else 0 (main stream).
int SearchStreamType(int nStreamField)
{
    return nStreamField == 1 ? 1 : 0;
}
} // namespace

CSearchCameraFileController::CSearchCameraFileController(QObject* parent) : CAbstractSearchFileController(parent)
{
    m_pSearchFile = new Replix::CSearchFileCamera();
    Observe(m_pSearchFile);
}

CSearchCameraFileController::~CSearchCameraFileController()
{
    // Comes before the deletions, since its steps and the receivers of its signals may still need
    // the search objects.
    ClearSearch();
    if (m_pSearchFile) {
        StopObserving(m_pSearchFile);
        delete m_pSearchFile;
        // Nulled so that a later test of the pointer finds no object instead of a deleted one.
        m_pSearchFile = nullptr;
    }
    if (m_pSecondSearchFile) {
        StopObserving(m_pSecondSearchFile);
        delete m_pSecondSearchFile;
        m_pSecondSearchFile = nullptr;
    }
}

void CSearchCameraFileController::InterruptSearch()
{
    InterruptSearchObject();
}

void CSearchCameraFileController::ClearFiles()
{
    ClearSearchObjectFiles();
}

bool CSearchCameraFileController::GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    return GetSearchObjectFiles(vecFiles);
}

void CSearchCameraFileController::ClearSearch()
{
    InterruptSearch();
    EndCurrentSearch();
    // Sent before the files, the camera and the range are dropped, so receivers can let go of file
    // pointers in time; SignalClearSearch follows when all that is done. Starting a new search
    // sends both signals too, through BeginSearch.
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_pCamera = nullptr;
    m_struCamera = vantreldesk::CameraStruct();
    m_tmBegin = -1;
    m_tmEnd = -1;
    emit SignalClearSearch();
}

quint64 CSearchCameraFileController::CalculateTotalSizeByTime(time_t tmStart, time_t tmEnd)
{
    auto* pCameraSearch = dynamic_cast<Replix::CSearchFileCamera*>(m_pSearchFile);
    // The cast gives null when there is no search object or it is of another kind; the total is
    // then 0.
    return pCameraSearch ? pCameraSearch->CalculateTotalSizeByTime(tmStart, tmEnd) : 0;
}

QString CSearchCameraFileController::GetSearchFailedText()
{
    return tr("Failed to search file.");
}

// Fills in a search without filters; the filtered search overwrites single fields afterwards. The
// stream type comes from m_struCamera and not from pCamera, so BeginSearch must have stored that
// camera's record before this is called.
Replix::SearchCameraRecordFilesParam CSearchCameraFileController::BuildParam(vantreldesk::ICamera* pCamera,
                                                                             time_t tmStart, time_t tmEnd) const
{
    Replix::SearchCameraRecordFilesParam param;
    param.pCamera = pCamera;
    param.tmStart = tmStart;
    param.tmEnd = tmEnd;
    param.nStreamType = SearchStreamType(m_struCamera.nStreamField);
    param.nFileType = kAnyFileType;
    param.nLockedType = kAnyLockedType;
    param.enumATMInfoType = Replix::ATMInfoType::kNone;
    param.strATMInfo.clear();
    param.nTradeType = 0;
    param.uValue = kNoValue;
    param.bFlag = false;
    return param;
}

bool CSearchCameraFileController::SearchRecordFiles(vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd)
{
    Replix::CSearchFileCamera* pCameraSearch = BeginSearch(pCamera, tmStart, tmEnd);
    if (!pCameraSearch) {
        return false;
    }
    RunSearch(pCameraSearch, BuildParam(pCamera, tmStart, tmEnd));
    m_strSession = pCameraSearch->GetTelunoSession();
    return m_bSearching;
}

bool CSearchCameraFileController::SearchRecordFilesWithFilter(vantreldesk::ICamera* pCamera, time_t tmStart,
                                                              time_t tmEnd, int iFileType,
                                                              Replix::ATMInfoType::Type enumATMInfoType,
                                                              const QString& strATMInfo, int iTradeType,
                                                              unsigned int uValue)
{
    Replix::CSearchFileCamera* pCameraSearch = BeginSearch(pCamera, tmStart, tmEnd);
    if (!pCameraSearch) {
        return false;
    }
    Replix::SearchCameraRecordFilesParam param = BuildParam(pCamera, tmStart, tmEnd);
    // The filtered search reads the int just before the stream field.
    param.nStreamType = SearchStreamType(m_struCamera.nIPTalk);
    param.nFileType = iFileType;
    param.enumATMInfoType = enumATMInfoType;
    param.strATMInfo = strATMInfo.toStdString();
    // Trade types outside 1 to 10 become 0, the value of the unfiltered search: 10 stays 10, while
    // 11 and -1 give 0.
    param.nTradeType = (iTradeType >= 1 && iTradeType <= 10) ? iTradeType : 0;
    param.uValue = uValue;
    RunSearch(pCameraSearch, param);
    return m_bSearching;
}

Replix::CSearchFileCamera* CSearchCameraFileController::BeginSearch(vantreldesk::ICamera* pCamera, time_t tmStart,
                                                                    time_t tmEnd)
{
    // Tested before ClearSearch, so a call with a null camera leaves the former search and its
    // files as they are.
    if (!pCamera) {
        return nullptr;
    }
    // Has to run before the new values are stored, because it resets the same members.
    ClearSearch();
    m_pCamera = pCamera;
    m_struCamera = pCamera->GetCameraStruct();
    m_tmBegin = tmStart;
    m_tmEnd = tmEnd;
    return dynamic_cast<Replix::CSearchFileCamera*>(m_pSearchFile);
}

void CSearchCameraFileController::RunSearch(Replix::CSearchFileCamera* pCameraSearch,
                                            const Replix::SearchCameraRecordFilesParam& param)
{
    m_bSearching = pCameraSearch->SearchRecordFiles(param);
    if (!m_bSearching) {
        // m_pCamera can be used without a test because BeginSearch stored a non-null camera before
        // it handed out the search object.
        FailSearchAtOnce(m_pCamera->GetCameraName());
    }
}

bool CSearchCameraFileController::SearchRecordFilesSecondSession()
{
    if (!m_pCamera) {
        return false;
    }
    // Made once and kept for later calls; the destructor deletes it.
    if (!m_pSecondSearchFile) {
        m_pSecondSearchFile = new Replix::CSearchFileCamera();
        Observe(m_pSecondSearchFile);
    }
    // Repeats the stored camera and range without filters, even if the first search had some. The
    // outcome is only returned; m_bSearching isn't set from it.
    const bool bStarted = m_pSecondSearchFile->SearchRecordFiles(BuildParam(m_pCamera, m_tmBegin, m_tmEnd));
    m_strSecondSession = m_pSecondSearchFile->GetTelunoSession();
    return bStarted;
}

bool CSearchCameraFileController::IsExistFileInTimeRange(time_t tmStart, time_t tmEnd)
{
    std::vector<Replix::CPlaybackFile*> vecFiles;
    GetFiles(vecFiles);
    for (const Replix::CPlaybackFile* pFile : vecFiles) {
        if (!pFile) {
            continue;
        }
        const time_t tmBegin = pFile->GetFileBegTime();
        const time_t tmFileEnd = pFile->GetFileEndTime();
        // The three tests are: the range starts in the file, it ends in the file, or it encloses
        // the file. Limits count as inside: for a file from 100 to 200, the ranges 200 to 300 and
        // 50 to 250 match, but 201 to 300 doesn't.
        if ((tmBegin <= tmStart && tmStart <= tmFileEnd) || (tmBegin <= tmEnd && tmEnd <= tmFileEnd)
            || (tmStart <= tmBegin && tmEnd >= tmFileEnd)) {
            return true;
        }
    }
    return false;
}

void CSearchCameraFileController::FreeSession()
{
    auto* pCameraSearch = dynamic_cast<Replix::CSearchFileCamera*>(m_pSearchFile);
    if (pCameraSearch) {
        pCameraSearch->FreeSession();
        // The stored session text is cleared together with the session, so that it doesn't outlive
        // what it refers to.
        m_strSession.clear();
    }
}

void CSearchCameraFileController::FreeSecondSession()
{
    // Null until SearchRecordFilesSecondSession has first got past its camera test. The object
    // itself is kept, so another second search can reuse it.
    if (m_pSecondSearchFile) {
        m_pSecondSearchFile->FreeSession();
        m_strSecondSession.clear();
    }
}

} // namespace VantrelPlayWindow

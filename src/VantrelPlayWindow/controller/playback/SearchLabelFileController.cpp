/*
 * Runs one label search at a time through a library search object that is made and observed in the
 * constructor and deleted in the destructor. A new search clears the previous one, keeps the
 * camera and hands the record files to that object; GetFiles then reads the found labels back
 * through the base class. Insert, rename and delete work on the same object and refuse while no
 * camera is kept, so they need a search first. Each emits its signal only after the library has
 * accepted the change.
 */
#include "controller/playback/SearchLabelFileController.h"

#include <Replix/SearchLabelFile.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

namespace VantrelPlayWindow {

CSearchLabelFileController::CSearchLabelFileController(QObject* parent) : CAbstractSearchFileController(parent)
{
    m_pSearchFile = new Replix::CSearchLabelFile();
    Observe(m_pSearchFile);
}

CSearchLabelFileController::~CSearchLabelFileController()
{
    // Clears while the search object still exists, since ClearSearch interrupts it and empties its
    // files. Observing has to end before the delete.
    ClearSearch();
    if (m_pSearchFile) {
        StopObserving(m_pSearchFile);
        delete m_pSearchFile;
        m_pSearchFile = nullptr;
    }
}

void CSearchLabelFileController::InterruptSearch()
{
    InterruptSearchObject();
}

void CSearchLabelFileController::ClearFiles()
{
    ClearSearchObjectFiles();
}

bool CSearchLabelFileController::GetFiles(std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    return GetSearchObjectFiles(vecFiles);
}

void CSearchLabelFileController::ClearSearch()
{
    InterruptSearch();
    EndCurrentSearch();
    // This signal goes out while the files and the camera are still held, so receivers can let go
    // of their file pointers; SignalClearSearch finds both cleared.
    emit SignalAboutToClearSearch();
    ClearFiles();
    m_pCamera = nullptr;
    emit SignalClearSearch();
}

quint64 CSearchLabelFileController::CalculateTotalSizeByTime(time_t /*tmStart*/, time_t /*tmEnd*/)
{
    return 0;
}

QString CSearchLabelFileController::GetSearchFailedText()
{
    return tr("Failed to search label file.");
}

bool CSearchLabelFileController::SearchLabelFiles(vantreldesk::ICamera* pCamera,
                                                  std::vector<Replix::CPlaybackFile*> vecFiles,
                                                  const std::string& strLabelName)
{
    if (!pCamera || vecFiles.empty()) {
        return false;
    }
    // Must come before the camera is stored, as ClearSearch resets it to null. The check above
    // leaves the previous search untouched for a null camera or an empty list.
    ClearSearch();
    m_pCamera = pCamera;
    auto* pLabelSearch = dynamic_cast<Replix::CSearchLabelFile*>(m_pSearchFile);
    if (!pLabelSearch) {
        return false;
    }
    m_bSearching = pLabelSearch->SearchLabelFiles(pCamera, vecFiles, strLabelName);
    if (!m_bSearching) {
        FailSearchAtOnce(pCamera->GetCameraName());
    }
    return m_bSearching;
}

unsigned int CSearchLabelFileController::InsertLabelFile(time_t tmTime, int iStreamHandle, std::string strName)
{
    auto* pLabelSearch = dynamic_cast<Replix::CSearchLabelFile*>(m_pSearchFile);
    if (!m_pCamera || !pLabelSearch) {
        return kNoLabel;
    }
    const unsigned int uIndex = pLabelSearch->InsertLabelFile(tmTime, iStreamHandle, strName);
    const std::string strCameraName = m_pCamera->GetCameraName();
    if (uIndex == kNoLabel) {
        ShowSearchFailure(CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfo(), strCameraName,
                          tr("insert label failed!"));
        return kNoLabel;
    }
    CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        VantrelGUIToolkit::ConvertToUnicode(strCameraName.c_str()) + QLatin1Char(' ') + tr("insert label successful."),
        VantrelGUIToolkit::GetParentWindow(this), false, false, false);
    emit SignalInsertLabelFile(uIndex);
    return uIndex;
}

bool CSearchLabelFileController::ModifyLabelFile(uint uIndex, const std::string& strName)
{
    auto* pLabelSearch = dynamic_cast<Replix::CSearchLabelFile*>(m_pSearchFile);
    // The library call stands last in the condition, so a missing camera or search object gives
    // false before it is reached.
    if (!m_pCamera || !pLabelSearch || !pLabelSearch->ModifyLabelFile(uIndex, strName)) {
        return false;
    }
    emit SignalModifyLabelName(uIndex, strName);
    return true;
}

bool CSearchLabelFileController::DeleteLabelFiles(uint uIndex)
{
    auto* pLabelSearch = dynamic_cast<Replix::CSearchLabelFile*>(m_pSearchFile);
    if (!m_pCamera || !pLabelSearch || !pLabelSearch->DeleteLabelFiles(uIndex)) {
        return false;
    }
    emit SignalDeleteLabelFile(uIndex);
    return true;
}

} // namespace VantrelPlayWindow

/*
 * Runs a tag search after each record search that an instant playback controller reports as found.
 * The constructor lends the controller a search object owned here, the signal handler feeds it the
 * found files, and the destructor takes it back.
 */
#include "PaneLabelSearch.h"

#include <string>
#include <vector>

#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/SearchCameraFileController.h"
#include "controller/playback/SearchLabelFileController.h"

using VantrelPlayWindow::CInstantPlaybackController;
using VantrelPlayWindow::CSearchCameraFileController;
using VantrelPlayWindow::CSearchLabelFileController;

CPaneLabelSearch::CPaneLabelSearch(CInstantPlaybackController* pController, QObject* parent)
    : QObject(parent)
    , m_pController(pController)
    , m_pLabelSearch(new CSearchLabelFileController(nullptr))
{
    if (!pController) {
        return;
    }
    pController->SetLabelSearchController(m_pLabelSearch.get());
    connect(pController, &CInstantPlaybackController::SignalSearchFileSucc, this,
            &CPaneLabelSearch::OnRecordFilesFound);
}

CPaneLabelSearch::~CPaneLabelSearch()
{
    // The search is withdrawn only if the controller still holds this one; another one set since
    // stays. Otherwise the controller would keep a pointer to a freed object.
    if (m_pController && m_pController->GetSearchLabelFileController() == m_pLabelSearch.get()) {
        m_pController->SetLabelSearchController(nullptr);
    }
}

void CPaneLabelSearch::OnRecordFilesFound()
{
    if (!m_pController) {
        return;
    }
    // The cast gives null when the current search is of another kind; no tags are searched then.
    auto* pRecordSearch = qobject_cast<CSearchCameraFileController*>(m_pController->GetSearchController());
    std::vector<Replix::CPlaybackFile*> vecFiles;
    if (!pRecordSearch || !pRecordSearch->GetCamera() || !m_pController->GetFiles(vecFiles)) {
        return;
    }
    // An empty list searches nothing (the tag search refuses it).
    if (m_pLabelSearch->SearchLabelFiles(pRecordSearch->GetCamera(), vecFiles, std::string())) {
        ++m_nSearches;
    }
}

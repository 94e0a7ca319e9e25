/*
 * Keeps two search controllers beside a camera's playback in QPointers, which turn null by
 * themselves when their object is destroyed, so the getters and the reset need no clean-up call. A
 * reset ends after the playback part unless the caller also asks for the searches to be cleared.
 */
#include "controller/playback/BaseCameraWithSearchController.h"

namespace VantrelPlayWindow {

CBaseCameraWithSearchController::CBaseCameraWithSearchController(QObject* parent)
    : CBaseCameraPlaybackController(parent)
{
}

CBaseCameraWithSearchController::~CBaseCameraWithSearchController() = default;

void CBaseCameraWithSearchController::SetSearchController(CAbstractSearchFileController* pController)
{
    m_pSearchController = pController;
}

void CBaseCameraWithSearchController::SetLabelSearchController(CAbstractSearchFileController* pController)
{
    m_pLabelSearchController = pController;
}

CAbstractSearchFileController* CBaseCameraWithSearchController::GetSearchController() const
{
    return m_pSearchController.data();
}

CAbstractSearchFileController* CBaseCameraWithSearchController::GetSearchLabelFileController() const
{
    return m_pLabelSearchController.data();
}

void CBaseCameraWithSearchController::ResetPlaybackAndSearch(bool bClearSearch)
{
    CBaseCameraPlaybackController::ResetPlayback();
    if (!bClearSearch) {
        return;
    }
    // Each controller is tested on its own, because one may be unset or destroyed while the other
    // still lives.
    if (m_pLabelSearchController) {
        m_pLabelSearchController->ClearSearch();
    }
    if (m_pSearchController) {
        m_pSearchController->ClearSearch();
    }
}

} // namespace VantrelPlayWindow

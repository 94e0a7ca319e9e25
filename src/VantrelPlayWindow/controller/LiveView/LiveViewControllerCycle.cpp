// Camera cycling on the pane's display window.
#include "controller/LiveView/LiveViewController.h"

#include <Livora/PreviewICamera.h>

#include "controller/LiveView/LiveViewControllerHelpers.h"
#include "controller/LiveView/PreviewCycleWrapper.h"
#include "ui/LiveViewControllerPlugin.h"

using namespace LiveViewControllerHelpers;

namespace {

// Cycle log types.
const int kLogCycleStart = 202;
const int kLogCyclePause = 203;
const int kLogCycleStop = 207;
const int kLogCycleResume = 208;

} // namespace

// Moves the pane from a single preview to a cycle. The id order becomes the queue order, and
// success is logged and signalled only after both wrapper calls succeed.
bool CLiveViewController::StartCycle(const std::vector<uint>& vecCameraIds, int nStreamType, int nCycleSeconds)
{
    if (!m_pPlugin) {
        return false;
    }
    // The cycle is handed this same preview object below, so a running preview has to end first. A
    // later failure returns with it already stopped.
    if (m_pPreview->IsPreview()) {
        StopPreview();
    }
    // An id the plugin does not resolve stays in the queue as an empty
    // entry, which the cycle skips.
    std::vector<vantreldesk::ICamera*> vecCameras;
    vecCameras.reserve(vecCameraIds.size());
    for (const uint uId : vecCameraIds) {
        vecCameras.push_back(m_pPlugin->GetCameraByID(uId));
    }
    // One window, one stream type and one preview, because the cycle runs in this pane alone. The
    // raw pointer passes no ownership.
    if (!m_pCycleWrapper->SetParams({m_hDisplayWnd}, {nStreamType}, {m_pPreview.get()}, vecCameras, nCycleSeconds)) {
        return false;
    }
    if (!m_pCycleWrapper->StartCycle()) {
        return false;
    }
    emit SignalUpdateCycleState(Cycling);
    WriteCycleLog(kLogCycleStart);
    return true;
}

void CLiveViewController::StopCycle()
{
    // Without a running cycle nothing is logged or signalled, so a repeated call has no effect.
    if (!IsCycle()) {
        return;
    }
    m_pCycleWrapper->StopCycle();
    // The log names the first queued camera, so it is written before the
    // queue is cleared.
    WriteCycleLog(kLogCycleStop);
    m_pCycleWrapper->Clear();
    emit SignalUpdateCycleState(CycleStopped);
}

bool CLiveViewController::PauseOrResumeCycle()
{
    if (!IsCycle()) {
        return false;
    }
    // Read before the switch, since it decides the argument, the log type and the signal. A paused
    // cycle gives true, hence PauseCycle(false), log type 208 and Cycling.
    const bool bResume = m_pCycleWrapper->IsPause();
    const bool bOk = m_pCycleWrapper->PauseCycle(!bResume);
    const CycleState enumState = bResume ? Cycling : CyclePaused;
    WriteCycleLog(bResume ? kLogCycleResume : kLogCyclePause);
    emit SignalUpdateCycleState(enumState);
    return bOk;
}

bool CLiveViewController::InsertCameraToCycle(uint uCameraId, int nIndex)
{
    if (!IsCycle() || !m_pPlugin) {
        return false;
    }
    vantreldesk::ICamera* pCamera = m_pPlugin->GetCameraByID(uCameraId);
    // A resolved camera may still carry the id kNoCamera, and it is refused just like an
    // unresolved one.
    if (!pCamera || static_cast<ID>(pCamera->GetCameraID()) == kNoCamera) {
        return false;
    }
    return m_pCycleWrapper->InsertCamera(pCamera, nIndex);
}

bool CLiveViewController::IsCycle() const
{
    // The other methods rely on this null check before they use the wrapper.
    return m_pCycleWrapper && m_pCycleWrapper->IsCycle();
}

bool CLiveViewController::IsCyclePaused() const
{
    // The wrapper's pause flag outlives StopCycle, so it counts only while a cycle runs.
    return IsCycle() && m_pCycleWrapper->IsPause();
}

bool CLiveViewController::IsCameraInCycle(uint uCameraId) const
{
    if (!IsCycle() || !m_pPlugin) {
        return false;
    }
    vantreldesk::ICamera* pCamera = m_pPlugin->GetCameraByID(uCameraId);
    return pCamera && m_pCycleWrapper->IsInICameraQue(pCamera);
}

bool CLiveViewController::TemporaryPreview(uint uCameraId, int nStreamType)
{
    if (!IsCycle() || !m_pPlugin) {
        return false;
    }
    vantreldesk::ICamera* pCamera = m_pPlugin->GetCameraByID(uCameraId);
    if (!pCamera || static_cast<ID>(pCamera->GetCameraID()) == kNoCamera) {
        return false;
    }
    return m_pCycleWrapper->TemporaryPreview(pCamera, m_hDisplayWnd, nStreamType);
}

void CLiveViewController::SetStreamType(int nStreamType)
{
    // During a cycle the type goes to the wrapper, as a one-element list like the one given to
    // SetParams.
    if (IsCycle()) {
        m_pCycleWrapper->SetStreamTypes({nStreamType});
    } else {
        m_pPreview->SetStreamType(nStreamType);
    }
}

void CLiveViewController::WriteCycleLog(int nLogType)
{
    // Logs one entry at most, for the first usable camera: a queue of null, 7, 9 logs only 7, and
    // a queue without a usable camera logs nothing.
    for (const vantreldesk::ICamera* pCamera : m_pCycleWrapper->GetICameraQue()) {
        if (pCamera && static_cast<ID>(pCamera->GetCameraID()) != kNoCamera) {
            Host()->WriteGroupCycleLog(nLogType, pCamera->GetCameraName(), static_cast<unsigned int>(pCamera->GetCameraID()));
            return;
        }
    }
}

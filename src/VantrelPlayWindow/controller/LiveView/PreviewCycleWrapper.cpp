/*
 * Drives a camera cycle by time: a repeating Qt timer moves m_cycle on, while m_cycle holds the
 * queue, the windows and the cycle time. SetParams comes before StartCycle, which starts the timer
 * and takes the first step. Manual steps restart the countdown, and pausing halts the timer but
 * leaves the cycle running. The remaining calls pass straight through to m_cycle.
 */
#include "controller/LiveView/PreviewCycleWrapper.h"

#include <QTimer>

namespace VantrelPlayWindow {

CPreviewCycleWrapper::CPreviewCycleWrapper(QObject* pParent)
    : QObject(pParent)
    , m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CPreviewCycleWrapper::OnTimer);
}

CPreviewCycleWrapper::~CPreviewCycleWrapper() = default;

int CPreviewCycleWrapper::Interval() const
{
    // Seconds to the timer's milliseconds: 20 becomes 20000. The value is read at each explicit
    // timer start.
    return m_cycle.GetCycleTime() * 1000;
}

bool CPreviewCycleWrapper::StartCycle()
{
    if (!m_cycle.StartCycle()) {
        return false;
    }
    m_pTimer->start(Interval());
    m_bPause = false;
    // Steps at once, otherwise the first change would wait a whole interval. The result of this
    // step does not affect the return value.
    m_cycle.NextCycle();
    return true;
}

void CPreviewCycleWrapper::StopCycle()
{
    // The queue is left to Clear, so callers can still read it after stopping.
    m_cycle.StopCycle();
    m_pTimer->stop();
}

bool CPreviewCycleWrapper::NextCycle()
{
    const bool bOk = m_cycle.NextCycle();
    // Restarting gives the new camera a full interval: a step 7 seconds into 10 is followed by 10
    // more, not 3. While paused the timer stays stopped, and a failed step leaves the countdown
    // alone.
    if (bOk && !m_bPause) {
        m_pTimer->start(Interval());
    }
    return bOk;
}

bool CPreviewCycleWrapper::PrevCycle()
{
    const bool bOk = m_cycle.PrevCycle();
    if (bOk && !m_bPause) {
        m_pTimer->start(Interval());
    }
    return bOk;
}

bool CPreviewCycleWrapper::PauseCycle(bool bPause)
{
    if (!m_cycle.IsCycle()) {
        return false;
    }
    // Asking for the current state succeeds without restarting the countdown.
    if (m_bPause == bPause) {
        return true;
    }
    m_bPause = bPause;
    if (bPause) {
        m_pTimer->stop();
    } else {
        // Resuming starts a whole interval, not the rest of the interrupted one.
        m_pTimer->start(Interval());
    }
    return true;
}

bool CPreviewCycleWrapper::IsPause() const
{
    return m_bPause;
}

void CPreviewCycleWrapper::OnTimer()
{
    m_cycle.NextCycle();
}

void CPreviewCycleWrapper::Clear()
{
    m_cycle.Clear();
}

int CPreviewCycleWrapper::GetCycleTime() const
{
    return m_cycle.GetCycleTime();
}

std::vector<vantreldesk::ICamera*> CPreviewCycleWrapper::GetICameraQue() const
{
    return m_cycle.GetICameraQue();
}

bool CPreviewCycleWrapper::InsertCamera(vantreldesk::ICamera* pCamera, int nIndex)
{
    return m_cycle.InsertCamera(pCamera, nIndex);
}

bool CPreviewCycleWrapper::IsCycle() const
{
    return m_cycle.IsCycle();
}

bool CPreviewCycleWrapper::IsInICameraQue(vantreldesk::ICamera* pCamera) const
{
    return m_cycle.IsInICameraQue(pCamera);
}

bool CPreviewCycleWrapper::RemoveCamera(vantreldesk::ICamera* pCamera)
{
    return m_cycle.RemoveCamera(pCamera);
}

bool CPreviewCycleWrapper::SetCycleTime(int nSeconds)
{
    return m_cycle.SetCycleTime(nSeconds);
}

bool CPreviewCycleWrapper::SetParams(const std::vector<WId>& vecWindows, const std::vector<int>& vecStreamTypes,
                                     const std::vector<Livora::CPreviewICamera*>& vecPreviews,
                                     const std::vector<vantreldesk::ICamera*>& vecCameras, int nCycleTimeSeconds)
{
    return m_cycle.SetParams(vecWindows, vecStreamTypes, vecPreviews, vecCameras, nCycleTimeSeconds);
}

bool CPreviewCycleWrapper::SetStreamTypes(const std::vector<int>& vecStreamTypes)
{
    return m_cycle.SetStreamTypes(vecStreamTypes);
}

bool CPreviewCycleWrapper::TemporaryPreview(vantreldesk::ICamera* pCamera, WId hWnd, int nStreamType)
{
    return m_cycle.TemporaryPreview(pCamera, hWnd, nStreamType);
}

} // namespace VantrelPlayWindow

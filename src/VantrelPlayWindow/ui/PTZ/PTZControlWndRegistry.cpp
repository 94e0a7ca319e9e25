#include "ui/PTZ/PTZControlWndRegistry.h"

#include <vector>

#include <QPointer>

#include <vantreldesk/ICamera.h>

#include "ui/PTZ/PTZControl.h"
#include "ui/PTZ/PTZControlWnd.h"

namespace {

const unsigned int kNoCamera = 0xFFFFFFFFu;

} // namespace

CPTZControlWndRegistry& CPTZControlWndRegistry::Instance()
{
    // Created once under the language's own lock and never destroyed: a
    // panel that goes during the process's exit still finds it.
    static CPTZControlWndRegistry* s_pInstance = new CPTZControlWndRegistry();
    return *s_pInstance;
}

void CPTZControlWndRegistry::Register(CPTZControlWnd* pWnd, unsigned int uCameraId)
{
    if (pWnd) {
        m_mapWindows[pWnd] = uCameraId;
    }
}

bool CPTZControlWndRegistry::Unregister(CPTZControlWnd* pWnd)
{
    return pWnd && m_mapWindows.erase(pWnd) > 0;
}

void CPTZControlWndRegistry::NotifyCameraWindows(CPTZControlWnd* pSource, int iKind, int iIndex)
{
    if (!pSource || !pSource->GetPTZControl()) {
        return;
    }
    vantreldesk::ICamera* pCamera = pSource->GetPTZControl()->GetCamera();
    if (!pCamera) {
        return;
    }
    const unsigned int uCameraId = static_cast<unsigned int>(pCamera->GetCameraID());
    // A SyncState may unbind or delete a panel of the list: walk a copy and
    // skip whatever left the registry meanwhile.
    std::vector<QPointer<CPTZControlWnd>> vecTargets;
    for (const auto& entry : m_mapWindows) {
        if (entry.second == uCameraId) {
            vecTargets.emplace_back(entry.first);
        }
    }
    for (const QPointer<CPTZControlWnd>& pWnd : vecTargets) {
        if (pWnd && CameraIdOf(pWnd.data()) == uCameraId) {
            pWnd->SyncState(iKind, iIndex);
        }
    }
}

bool CPTZControlWndRegistry::IsRegistered(const CPTZControlWnd* pWnd) const
{
    return m_mapWindows.count(const_cast<CPTZControlWnd*>(pWnd)) > 0;
}

unsigned int CPTZControlWndRegistry::CameraIdOf(const CPTZControlWnd* pWnd) const
{
    const auto it = m_mapWindows.find(const_cast<CPTZControlWnd*>(pWnd));
    return it == m_mapWindows.end() ? kNoCamera : it->second;
}

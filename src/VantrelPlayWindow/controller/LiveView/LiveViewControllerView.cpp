// The picture of the running preview and what is drawn over it, eagle eye,
// tracking, thermometry hooks, zero-channel zoom and the stream-key check.
#include "controller/LiveView/LiveViewController.h"

#include <Livora/PreviewICamera.h>

#include "controller/LiveView/LiveViewControllerHelpers.h"
#include "ui/LiveViewMenuMgr.h"

using namespace LiveViewControllerHelpers;

namespace {
using Menu = CLiveViewMenuMgr;
}

void CLiveViewController::OnMenuShow()
{
    if (!m_pMenuMgr || !PreviewingCamera()) {
        return;
    }
    // The track item follows the device's tracking once tracking is built;
    // the panoramic view is offered for eagle-eye cameras.
    m_pMenuMgr->SetActionVisible(Menu::ActionPanoramicView, m_bEagle);
}

void CLiveViewController::OnDrawDigitalZoom(const QVector<Avcore::Sharp>& vecSharps)
{
    SetRegion(vecSharps);
}

bool CLiveViewController::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    return m_pPreview->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
}

bool CLiveViewController::SetRegion(const QVector<Avcore::Sharp>& vecSharps)
{
    if (!m_pPreview) {
        return false;
    }
    const std::vector<Avcore::Sharp> vecCopy(vecSharps.cbegin(), vecSharps.cend());
    return m_pPreview->SetRegion(vecCopy, 0);
}

bool CLiveViewController::RegisterDrawFun(Livora::DrawFun pfnDraw, void* pUser)
{
    if (!PreviewingCamera()) {
        return false;
    }
    m_pPreview->RegisterDrawFun(pfnDraw, pUser);
    return true;
}

void CLiveViewController::RefreshPlay()
{
    m_pPreview->RefreshPlay();
}

void CLiveViewController::ClearAllBuffer()
{
    if (m_pPreview) {
        m_pPreview->ClearAllBuffer();
    }
}

bool CLiveViewController::SetFirePointInfo(int nMask, bool bShow)
{
    return m_pPreview && m_pPreview->SetFirePointInfo(nMask, bShow);
}

bool CLiveViewController::IsSupportManualThermometry() const
{
    // The host's device ability record carries no manual-thermometry flag
    // for any device it knows, so no device measures at a point.
    return false;
}

bool CLiveViewController::GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX,
                                             float fY)
{
    return m_pPreview->GetTemperatureData(struData, nWidth, nHeight, fX, fY);
}

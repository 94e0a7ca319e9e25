// CStreamPlayWindow: manual thermometry and the rule regions of the live thermometry result.
#include "ui/StreamPlayWindow.h"

#include <DevLinkSDK/DevLinkSDK.h>

void CStreamPlayWindow::OnRealRects(QMap<int, QPolygon> vcPolygons)
{
    if (vcPolygons.isEmpty()) {
        return;
    }
    m_mapRealRects.clear();
    for (auto it = vcPolygons.cbegin(); it != vcPolygons.cend(); ++it) {
        m_mapRealRects.insert(it.key(), it.value());
    }
}

// Manual thermometry arrives with its device calls; until then it cannot be switched on.
bool CStreamPlayWindow::EnableManualThermometry()
{
    return false;
}

void CStreamPlayWindow::ManualThermometryClick(float /*fX*/, float /*fY*/) {}

bool CStreamPlayWindow::DeleteManualTherData(vantreldesk::ICamera* /*pCamera*/,
                                             WKS_MANUAL_THERMOMETRY& /*struLiveManual*/)
{
    return false;
}

#include "SimAlarmInput.h"

#include <StandIn/Journal.h>

namespace sim {

bool CSimAlarmInput::HasEventLinkage() const
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAlarmInput::HasEventLinkage"),
        {{"guid", QString::fromStdString(m_info.strGuid)}}, m_info.bHasLinkage);
    return m_info.bHasLinkage;
}

bool CSimAlarmInput::GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const
{
    struLinkage.bEnable = true;
    struLinkage.nCameraID = m_info.vecCameraIds.empty() ? -1 : m_info.vecCameraIds.front();
    struLinkage.bMapLink = m_info.bMapLink;
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAlarmInput::GetEventLinkage"),
        {{"guid", QString::fromStdString(m_info.strGuid)}, {"eventType", static_cast<int>(enumEvent)}}, true);
    return true;
}

} // namespace sim

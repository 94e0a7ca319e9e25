/*
 * Answers the linkage queries of the second alarm input kind from its stored record, journalling
 * each.
 */
#include "SimAlarmInputEx.h"

#include <StandIn/Journal.h>

namespace sim {

bool CSimAlarmInputEx::HasEventLinkage() const
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAlarmInputEx::HasEventLinkage"),
        {{"guid", QString::fromStdString(m_info.strGuid)}}, m_info.bHasLinkage);
    return m_info.bHasLinkage;
}

// Passes on the whole camera list, even an empty one, and still answers true; the event type does
// not change the result.
bool CSimAlarmInputEx::GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageExStruct& struLinkage) const
{
    struLinkage.bEnable = true;
    struLinkage.vecCameraIDs = m_info.vecCameraIds;
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAlarmInputEx::GetEventLinkage"),
        {{"guid", QString::fromStdString(m_info.strGuid)}, {"eventType", static_cast<int>(enumEvent)},
         {"cameras", static_cast<int>(m_info.vecCameraIds.size())}}, true);
    return true;
}

} // namespace sim

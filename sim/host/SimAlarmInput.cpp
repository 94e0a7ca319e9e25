/*
 * Answers alarm input queries from the record given at construction and journals the id and
 * linkage queries. FindSiteAlarmInput builds such a record from the site data.
 */
#include "SimAlarmInput.h"

#include <StandIn/Journal.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

int CSimAlarmInput::GetAlarmInputID() const
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAlarmInput::GetAlarmInputID"),
        {{"guid", QString::fromStdString(m_info.strGuid)}}, m_info.nId);
    return m_info.nId;
}

bool CSimAlarmInput::HasEventLinkage() const
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAlarmInput::HasEventLinkage"),
        {{"guid", QString::fromStdString(m_info.strGuid)}}, m_info.bHasLinkage);
    return m_info.bHasLinkage;
}

// Fills the same linkage whatever the event type, which is only journalled. Just the first linked
// camera fits: ids 7 and 9 give 7, an empty list gives -1.
bool CSimAlarmInput::GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const
{
    struLinkage.bEnable = true;
    struLinkage.nCameraID = m_info.vecCameraIds.empty() ? -1 : m_info.vecCameraIds.front();
    struLinkage.bMapLink = m_info.bMapLink;
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAlarmInput::GetEventLinkage"),
        {{"guid", QString::fromStdString(m_info.strGuid)}, {"eventType", static_cast<int>(enumEvent)}}, true);
    return true;
}

// A GUID matches only together with its kind. pOut may be null to ask merely whether the input
// exists, and stays untouched when nothing matches.
bool FindSiteAlarmInput(const std::string& strGuid, bool bEx, SimAlarmInputInfo* pOut)
{
    const QString strKey = QString::fromStdString(strGuid);
    for (const SiteAlarmInput& input : CSite::Instance().Data().lstAlarmInputs) {
        if (input.strGuid != strKey || input.bEx != bEx) {
            continue;
        }
        if (pOut) {
            pOut->nId = input.nId;
            pOut->strGuid = strGuid;
            pOut->strName = ToLocal(input.strName);
            pOut->vecCameraIds.clear();
            // A negative id means no linked camera; the list then stays empty rather than holding
            // -1.
            if (input.nCameraId >= 0) {
                pOut->vecCameraIds.push_back(input.nCameraId);
            }
            pOut->bMapLink = input.bMapLink;
            pOut->bHasLinkage = true;
        }
        return true;
    }
    return false;
}

} // namespace sim

/*
 * Turns an organisation GUID back into a name by rebuilding the GUID of each person's organisation
 * and comparing. A script may delay the call or replace the name, and the journal records the
 * final name before it is converted to local text.
 */
#include "OrgnizationManager.h"

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include "sim/host/LocalText.h"

#include "sim/Site.h"

namespace sim {

COrgnizationManager& COrgnizationManager::Instance()
{
    static COrgnizationManager s_manager;
    return s_manager;
}

std::string COrgnizationManager::OrgGUIDOf(const QString& strOrganization)
{
    return (QStringLiteral("ORG-") + strOrganization).toStdString();
}

std::string COrgnizationManager::GetOrgnizationName(const std::string& strOrgGUID)
{
    static const QString kCall = QStringLiteral("IOrgnizationManagerEx::GetOrgnizationName");
    StandIn::Script::Instance().ApplyDelay(kCall);
    QString strName;
    const QString strGuid = QString::fromStdString(strOrgGUID);
    for (const SitePerson& p : CSite::Instance().Data().lstPeople) {
        // People without an organisation are skipped, so a bare "ORG-" matches nobody and gives an
        // empty name unless scripted.
        if (!p.strOrganization.isEmpty() && QString::fromStdString(OrgGUIDOf(p.strOrganization)) == strGuid) {
            strName = p.strOrganization;
            break;
        }
    }
    strName = StandIn::Script::Instance().AnswerOr<QString>(kCall, strName);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"orgGUID", strGuid}}, strName);
    return ToLocal(strName);
}

} // namespace sim

#pragma once
// The host's organisation tree, answered from the organisations that the
// people of the simulated site name. Each organisation's GUID is "ORG-"
// followed by its name.
#include <QString>

#include <vantreldesk/IOrgnizationManagerEx.h>

namespace sim {

class COrgnizationManager : public vantreldesk::IOrgnizationManagerEx
{
public:
    static COrgnizationManager& Instance();

    // The GUID under which the site keeps an organisation name.
    static std::string OrgGUIDOf(const QString& strOrganization);

    // Journalled as "IOrgnizationManagerEx::GetOrgnizationName"; a scripted
    // text answer replaces the name (in Unicode, converted like the site's).
    std::string GetOrgnizationName(const std::string& strOrgGUID) override;

private:
    COrgnizationManager() = default;
};

} // namespace sim

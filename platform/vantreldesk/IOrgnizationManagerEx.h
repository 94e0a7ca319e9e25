#pragma once
// The host's organisation tree.
#include <string>

namespace vantreldesk {

class IOrgnizationManagerEx
{
public:
    virtual ~IOrgnizationManagerEx() {}
    // The name of an organisation (local code page); empty when unknown.
    virtual std::string GetOrgnizationName(const std::string& strOrgGUID) = 0;
};

} // namespace vantreldesk

#pragma once
#include <string>

namespace vantreldesk {

// The host's client configuration.
class IAbstractConfig
{
public:
    virtual ~IAbstractConfig() {}
    // The folder for capture files, in the local code page.
    virtual std::string GetCapturePath() const = 0;
};

class IAbstractConfigManager
{
public:
    virtual ~IAbstractConfigManager() {}
    // The current configuration; owned by the manager, may be null.
    virtual IAbstractConfig* GetConfig() = 0;
};

} // namespace vantreldesk

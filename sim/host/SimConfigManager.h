#pragma once
#include <vantreldesk/IAbstractConfigManager.h>

namespace sim {

// The host's configuration: the capture folder comes from the site.
class CSimConfig : public vantreldesk::IAbstractConfig
{
public:
    std::string GetCapturePath() const override;
};

class CSimConfigManager : public vantreldesk::IAbstractConfigManager
{
public:
    vantreldesk::IAbstractConfig* GetConfig() override;

private:
    CSimConfig m_config;
};

} // namespace sim

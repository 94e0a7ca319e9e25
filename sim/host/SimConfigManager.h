#pragma once
#include <QString>

#include <vantreldesk/IAbstractConfigManager.h>

namespace sim {

// The host's configuration: the capture folder comes from the site.
class CSimConfig : public vantreldesk::IAbstractConfig
{
public:
    std::string GetCapturePath() const override;
    // The site's capture folder or, when the site names none, the folder
    // "captures/" beside the executable (Corvane's executable folder, which
    // tests redirect): a folder the demo owns.
    static QString CaptureFolder();
};

class CSimConfigManager : public vantreldesk::IAbstractConfigManager
{
public:
    vantreldesk::IAbstractConfig* GetConfig() override;

private:
    CSimConfig m_config;
};

} // namespace sim

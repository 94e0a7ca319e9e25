#pragma once
#include <QString>

#include <vantreldesk/IAbstractConfigManager.h>

namespace sim {

// The host's configuration. Its capture folder is one value for everyone
// who asks (the host services, the stand-ins that write captures): the
// operator's setting when one is made, else the site's, else the folder
// "captures/" beside the executable.
class CSimConfig : public vantreldesk::IAbstractConfig
{
public:
    std::string GetCapturePath() const override;
    // The capture folder in use: the setting (SetCaptureSetting), else the
    // site's capture folder, else "captures/" beside the executable
    // (Corvane's executable folder, which tests redirect): a folder the demo owns.
    static QString CaptureFolder();
    // The configured folder alone: the setting, else the site's; empty when
    // neither names one (the default then applies).
    static QString CaptureSetting();
    // The operator's capture folder setting; empty clears it (the site's
    // applies again). Thread-safe.
    static void SetCaptureSetting(const QString& strFolder);
};

class CSimConfigManager : public vantreldesk::IAbstractConfigManager
{
public:
    vantreldesk::IAbstractConfig* GetConfig() override;

private:
    CSimConfig m_config;
};

} // namespace sim

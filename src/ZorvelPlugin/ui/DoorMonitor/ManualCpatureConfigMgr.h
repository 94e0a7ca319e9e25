#pragma once
// The picture size and quality of a controller's manual captures, read from
// the host's device object, with their text form and display names.
#include <string>
#include <vector>

#include <QObject>
#include <QString>

#include <Corvane/Singleton.h>

#include "ManualCaptureConfig.h"

namespace vantreldesk {
class IAbstractMorvDevice;
}

namespace StatusMonitorPlugin {

class CManualCpatureConfigMgr : public QObject, public Corvane::CSingleton<CManualCpatureConfigMgr>
{
    Q_OBJECT
public:
    explicit CManualCpatureConfigMgr(QObject* parent = nullptr);

    // Reads the device's capture parameters into the settings when the host
    // hands the device out; the settings otherwise keep the last values read.
    const ManualCaptureConfig& GetConfig(const std::string& strDeviceGUID);

    // The device's capture parameters into config; false, config unchanged,
    // when there is no device or it does not answer them.
    static bool ReadDeviceParams(vantreldesk::IAbstractMorvDevice* pDevice, ManualCaptureConfig& config);

    static ManualCaptureConfig DefaultConfig();
    static QString ConfigToString(const ManualCaptureConfig& config);
    static ManualCaptureConfig ConfigFromString(const QString& strText);
    static QString QualityName(int nQuality);
    static QString PictureSizeName(int nPicSize);
    static bool HasManualSnapshot(const std::vector<std::string>& vecCapabilities);

private:
    ManualCaptureConfig m_config;
};

} // namespace StatusMonitorPlugin

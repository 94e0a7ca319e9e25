#pragma once
// The device behind the simulated cameras, as the host's device lookup
// (CPublicClientController::GetIDeviceByGUID) hands it out: a site
// controller whose channels the cameras are, or the encoder of a camera that
// has no controller (device GUID "ENC-" and the camera's GUID). Its talk
// channels and capabilities come from its cameras. Observers are not served:
// the device never changes.
#include <QString>

#include <vantreldesk/IAbstractMorvDevice.h>

namespace sim {

class CSimCameraDevice : public vantreldesk::IAbstractMorvDevice
{
public:
    explicit CSimCameraDevice(const QString& strGuid);
    // Whether the site has a device of that GUID behind a camera or a
    // controller.
    static bool Exists(const QString& strGuid);

    std::string GetDeviceGUID() const override { return m_strGuid.toStdString(); }
    std::string GetDeviceName() const override;
    bool IsOnline() const override;
    // Read again from the site at each call, so a site loaded since the
    // host handed the device out is what the device reports.
    const DeviceAbilityStruct& GetDeviceAbility() const override;
    bool GetManualCaptureParam(int& nPicSize, int& nPicQuality) const override;
    void AddObserver(vantreldesk::IAbstractMorvDeviceObserver*) override {}
    void RemoveObserver(vantreldesk::IAbstractMorvDeviceObserver*) override {}
    void Refresh() override {}
    bool HasEventLinkage() const override { return false; }
    bool GetEventLinkage(vantreldesk::Event::EventType, vantreldesk::EventLinkageStruct&) const override
    {
        return false;
    }

    // A short capability text naming the device's talk channels.
    std::string GetDeviceCapabilityText() const override;
    // The most talk channels any of the device's cameras reports.
    int GetVoiceTalkChannelNum() const override;
    bool IsSupportBasicAdvancedConfig() const override;

private:
    // The device's abilities as the site has them now.
    static DeviceAbilityStruct AbilityOf(const QString& strGuid);

    QString m_strGuid;
    mutable DeviceAbilityStruct m_struAbility;
};

} // namespace sim

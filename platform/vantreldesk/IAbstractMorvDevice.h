#pragma once
#include <string>
#include <vector>

#include "DeviceAbilityStruct.h"
#include "ILinkageObject.h"

namespace vantreldesk {

class IAbstractMorvDeviceObserver;

// A device object handed out by the device manager (and handed back to it).
class IAbstractMorvDevice : public ILinkageObject
{
public:
    virtual std::string GetDeviceGUID() const = 0;
    virtual std::string GetDeviceName() const = 0;
    virtual bool IsOnline() const = 0;
    virtual const DeviceAbilityStruct& GetDeviceAbility() const = 0;
    // The picture size and quality codes of the device's captures.
    virtual bool GetManualCaptureParam(int& nPicSize, int& nPicQuality) const = 0;

    virtual void AddObserver(IAbstractMorvDeviceObserver* pObserver) = 0;
    virtual void RemoveObserver(IAbstractMorvDeviceObserver* pObserver) = 0;
    // Re-reads the device's state; observers hear of a change.
    virtual void Refresh() = 0;

    // The device's capability text; empty when the device has not reported
    // its capabilities.
    virtual std::string GetDeviceCapabilityText() const { return std::string(); }
    // The number of voice-talk channels of the device (0: no talk).
    virtual int GetVoiceTalkChannelNum() const { return 0; }
    // Whether the device's configuration comes as a basic and an advanced page.
    virtual bool IsSupportBasicAdvancedConfig() const { return false; }
    // An intercom device's work status (a count; above 0: the device works
    // with its own locks); false when the device cannot tell.
    virtual bool GetIntercomDeviceWorkStatusAbility(unsigned int& nWorkStatus) const
    {
        nWorkStatus = 0;
        return false;
    }
    // The commands an intercom device's control gateway takes ("open",
    // "close", "normalOpen", "resume"); false when the device cannot tell.
    virtual bool GetIntercomDeviceControlGatewayCommand(std::vector<std::string>& vecCommands) const
    {
        vecCommands.clear();
        return false;
    }
};

} // namespace vantreldesk

#pragma once
#include <string>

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
};

} // namespace vantreldesk

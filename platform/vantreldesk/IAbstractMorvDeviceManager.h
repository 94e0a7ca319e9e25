#pragma once
#include <string>
#include <vector>

#include "CardReaderStruct.h"
#include "DeviceStruct.h"

namespace vantreldesk {

class IAbstractMorvDevice;
class IAbstractMorvDeviceManagerObserver;
class IDoor;
class ICardReader;
class IAlarmInput;
class IAlarmInputEx;

// The host's device manager. Every object it hands out goes back through
// the release operation of its kind.
class IAbstractMorvDeviceManager
{
public:
    virtual ~IAbstractMorvDeviceManager() {}

    virtual void AddManagerObserver(IAbstractMorvDeviceManagerObserver* pObserver) = 0;
    virtual void RemoveManagerObserver(IAbstractMorvDeviceManagerObserver* pObserver) = 0;

    // The access and elevator controllers; each entry is handed out.
    virtual void GetAccessControllers(std::vector<IAbstractMorvDevice*>& vecDevices) = 0;
    virtual IAbstractMorvDevice* AcquireDevice(const std::string& strDeviceGUID) = 0;
    virtual void ReleaseDevice(IAbstractMorvDevice* pDevice) = 0;

    virtual IDoor* AcquireDoor(const std::string& strDoorGUID) = 0;
    virtual void ReleaseDoor(IDoor* pDoor) = 0;
    virtual ICardReader* AcquireCardReader(const std::string& strReaderGUID) = 0;
    virtual void ReleaseCardReader(ICardReader* pReader) = 0;
    virtual IAlarmInput* AcquireAlarmInput(const std::string& strInputGUID) = 0;
    virtual void ReleaseAlarmInput(IAlarmInput* pInput) = 0;
    virtual IAlarmInputEx* AcquireAlarmInputEx(const std::string& strInputGUID) = 0;
    virtual void ReleaseAlarmInputEx(IAlarmInputEx* pInput) = 0;

    virtual bool GetDeviceStruct(DeviceStruct& struDevice, const std::string& strDeviceGUID) = 0;
    virtual bool GetCardReaderStruct(CardReaderStruct& struReader, const std::string& strReaderGUID) = 0;
    // The video channels of a device (the cameras it carries), in channel
    // order; false when the host does not know the device.
    virtual bool GetDeviceChannels(const std::string& strDeviceGUID, std::vector<ChannelStruct>& vecChannels) = 0;
};

} // namespace vantreldesk

#pragma once
// A device, filled by the device manager from the device GUID
// (IAbstractMorvDeviceManager::GetDeviceStruct); its login id is
// struAbstract.nLoginID, -1 while the device is not logged in.
#include "ChannelStruct.h"
#include "DeviceAbilityStruct.h"

struct AbstractDeviceStruct
{
    std::string strDeviceGUID;
    int32_t nDeviceID = -1;
    std::string strDeviceName;
    int32_t nDeviceCategory = -1;
    int32_t nValue1 = 1;
    ChannelNestedRecord struNested;
    int32_t nLoginID = -1;         // login id in the device SDK
    std::string strAddress;
    int32_t nPort = -1;
    bool bOnline = false;
    int32_t nValue2 = 0;
    bool bFlag = false;
};

struct DeviceStruct
{
    AbstractDeviceStruct struAbstract;
    std::string strSerialNo;
    uint8_t byBlock1[16] = {};
    int32_t nValue1 = -1;
    int32_t nValue2 = -1;
    uint8_t byBlock2[44] = {};
    DeviceAbilityStruct struAbility;
};

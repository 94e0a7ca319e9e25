#pragma once
#include <string>

#include "IBaseObserver.h"

namespace vantreldesk {

// Notices of the device manager: a device was added (kind 1) or removed (kind 2).
class IAbstractMorvDeviceManagerObserver : public IBaseObserver
{
public:
    struct Param
    {
        int nKind = -1;
        std::string strDeviceGUID;
        int nDeviceType = 0;
    };
    virtual void DeviceManagerStateChanged(const Param& param) = 0;
};

} // namespace vantreldesk

#pragma once
#include <string>

#include "IBaseObserver.h"

namespace vantreldesk {

// Notices of one device (state, configuration, ...).
class IAbstractMorvDeviceObserver : public IBaseObserver
{
public:
    struct Param
    {
        int nKind = -1;            // 0 state, 1 online, 2 configuration; others are not the module's
        std::string strDeviceGUID;
        int nState = 0;
    };
    virtual void DeviceStateChanged(const Param& param) = 0;
};

} // namespace vantreldesk

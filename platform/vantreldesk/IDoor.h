#pragma once
#include <string>

#include "ILinkageObject.h"

namespace vantreldesk {

// A door of an access or elevator controller.
class IDoor : public ILinkageObject
{
public:
    virtual int GetDoorID() const = 0;
    virtual std::string GetDoorGUID() const = 0;
    virtual std::string GetDeviceGUID() const = 0;   // the controller's GUID
    virtual std::string GetDoorName() const = 0;
    virtual std::string GetDoorLabel() const = 0;
    virtual int GetDoorNo() const = 0;                // on its controller, from 1
};

} // namespace vantreldesk

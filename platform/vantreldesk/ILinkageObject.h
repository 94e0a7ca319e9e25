#pragma once
#include "Alarm.h"
#include "LinkageStruct.h"

namespace vantreldesk {

// An object that events can be linked from (device, door, card reader,
// alarm input). The linkage query is valid only when HasEventLinkage answers true.
class ILinkageObject
{
public:
    virtual ~ILinkageObject() {}
    virtual bool HasEventLinkage() const = 0;
    virtual bool GetEventLinkage(Event::EventType enumEvent, EventLinkageStruct& struLinkage) const = 0;
};

} // namespace vantreldesk

#pragma once
#include <string>

#include "Alarm.h"
#include "LinkageStruct.h"

namespace vantreldesk {

// An alarm input of the second kind (object type 17); its linkage lists cameras.
class IAlarmInputEx
{
public:
    virtual ~IAlarmInputEx() {}
    virtual std::string GetAlarmInputGUID() const = 0;
    virtual std::string GetAlarmInputName() const = 0;
    virtual bool HasEventLinkage() const = 0;
    virtual bool GetEventLinkage(Event::EventType enumEvent, EventLinkageExStruct& struLinkage) const = 0;
};

} // namespace vantreldesk

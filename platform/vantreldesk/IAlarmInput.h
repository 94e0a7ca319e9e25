#pragma once
#include <string>

#include "ILinkageObject.h"

namespace vantreldesk {

// An alarm input (object type 16).
class IAlarmInput : public ILinkageObject
{
public:
    virtual std::string GetAlarmInputGUID() const = 0;
    virtual std::string GetAlarmInputName() const = 0;
    // The host's id of the alarm input; -1 when it has none.
    virtual int GetAlarmInputID() const = 0;
};

} // namespace vantreldesk

/*
 * Adds a card reader's GUID, name and device GUID to the event-linkage queries inherited from
 * ILinkageObject.
 */
#pragma once
#include <string>

#include "ILinkageObject.h"

namespace vantreldesk {

class ICardReader : public ILinkageObject
{
public:
    virtual std::string GetCardReaderGUID() const = 0;
    virtual std::string GetCardReaderName() const = 0;
    virtual std::string GetDeviceGUID() const = 0;
};

} // namespace vantreldesk

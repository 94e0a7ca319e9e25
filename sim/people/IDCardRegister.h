#pragma once
// The ID cards that the site's people carry, in the form a controller's
// ID-card reader reports them with an access event.
#include <QString>

#include <vantreldesk/ACSAlarmStruct.h>

namespace sim {

class CIDCardRegister
{
public:
    // Fills the ID-card part of an access event for the holder of a card;
    // false (and nothing written) when the holder carries no ID card. Texts
    // are written in the local code page.
    static bool FillIDCard(const QString& strCardNo, vantreldesk::ACSIDCardStruct* pIDCard);
};

} // namespace sim

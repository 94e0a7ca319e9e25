#pragma once
// The pattern part of a channel's PTZ ability: the pattern ids and the
// operations the device names for them ("delete", "deleteAll", ...). A
// record built from an empty text gives nothing.
#include <string>
#include <vector>

#include "CapabilityRecord.h"

namespace Featurix {

class Pattern : public CapabilityRecord
{
public:
    explicit Pattern(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bPresent = false;          // the channel has the pattern ability at all

    bool bIdRange = false;          // the ids nIdMin..nIdMax (a lower bound above the upper: no id)
    unsigned int nIdMin = 0;
    unsigned int nIdMax = 0;

    bool bOperations = false;       // the list of operation names is given
    std::vector<std::string> vecOperations;
};

} // namespace Featurix

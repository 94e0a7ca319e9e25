#pragma once
// The preset part of a channel's PTZ ability: the preset numbers the device
// takes, the length of the names it keeps, and the presets that may not
// serve as patrol points. A record built from an empty text gives nothing.
#include <vector>

#include "CapabilityRecord.h"

namespace Featurix {

class Preset : public CapabilityRecord
{
public:
    explicit Preset(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bPresent = false;          // the channel has the preset ability at all

    bool bPresetNumRange = false;   // the preset-number range is given
    int nPresetNumMin = 0;
    int nPresetNumMax = 0;

    bool bNameLength = false;       // the name length is given: the device keeps the names
    int nNameLengthMax = 0;

    bool bExcludedPresets = false;  // the list of presets kept out of patrols is given
    std::vector<int> vecExcludedPresets;
};

} // namespace Featurix

#pragma once
// A click measurement of a thermal channel: the point, in fractions of the
// picture (0 to 1).
#include "CapabilityRecord.h"

namespace Featurix {

class ManualClickThermometry : public CapabilityRecord
{
public:
    explicit ManualClickThermometry(const std::string& strText = std::string()) : CapabilityRecord(strText) {}

    float fPointX = 0.0f;
    float fPointY = 0.0f;
};

} // namespace Featurix

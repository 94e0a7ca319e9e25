#pragma once
// A temperature read-out of the picture at a point or over a rule.
#include <cstdint>

namespace Avcore {

struct TemperatureData
{
    float fMax = 0.0f;            // maximum temperature
    float fMin = 0.0f;            // minimum temperature
    float fAverage = 0.0f;        // average temperature
    float fDifference = 0.0f;     // temperature difference
    float fCurrent = 0.0f;        // point temperature
    uint32_t nUnit = 0;           // 0 Celsius, 1 Fahrenheit, 2 Kelvin
    bool bNoData = true;          // true: nothing to show
    int nType = 0;                // the rule type
};

} // namespace Avcore

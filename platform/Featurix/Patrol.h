#pragma once
// The patrol part of a channel's PTZ ability: the routes, the number of
// points a route holds, and the dwell time (seconds) and speed of a point.
// Each value comes with a flag telling whether the device gives it. A
// record built from an empty text gives nothing.
#include "CapabilityRecord.h"

namespace Featurix {

class Patrol : public CapabilityRecord
{
public:
    explicit Patrol(const std::string& strXml = std::string()) : CapabilityRecord(strXml) {}

    bool bPresent = false;          // the channel has the patrol ability at all

    bool bRouteRange = false;       // the route numbers nRouteMin..nRouteMax
    int nRouteMin = 0;
    int nRouteMax = 0;

    bool bMaxPoints = false;        // the maximum number of points of a route
    int nMaxPoints = 0;

    bool bDwellRange = false;
    int nDwellMin = 0;
    int nDwellMax = 0;
    bool bDefaultDwell = false;
    int nDefaultDwell = 0;

    bool bSpeedRange = false;
    int nSpeedMin = 0;
    int nSpeedMax = 0;
    bool bDefaultSpeed = false;
    int nDefaultSpeed = 0;
};

} // namespace Featurix

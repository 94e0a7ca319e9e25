#pragma once
// Where a camera looked when a frame was recorded (pan, tilt, zoom), as the
// stream of a PTZ camera carries it.
namespace Avcore {

struct PTZInfo
{
    float fPan = 0.0f;    // degrees
    float fTilt = 0.0f;   // degrees
    float fZoom = 1.0f;   // magnification
};

} // namespace Avcore

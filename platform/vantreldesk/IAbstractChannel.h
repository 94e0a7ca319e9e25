#pragma once
// The host's channel interface: here only the records it shares with the
// playback library.
#include <cstdint>

namespace vantreldesk {

class IAbstractChannel
{
public:
    // The eagle-eye (panoramic) view of a channel's recorded video: whether it
    // is on and the rotation it keeps, applied when playback starts.
    struct EagleEyePlayBackStruct
    {
        int32_t nEnable = 0;    // non-zero: the panoramic view is on
        float fRotateX = 0.0f;  // the horizontal turn (transform value 0)
        float fRotateY = 0.0f;  // the vertical turn (transform value 1)
        float fZoom = 0.0f;     // the zoom (transform value 3)
    };

    virtual ~IAbstractChannel() {}
};

} // namespace vantreldesk

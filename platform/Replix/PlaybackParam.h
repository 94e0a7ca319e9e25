#pragma once
// What a playback start takes: where to start, how to play and the stream.
#include <cstdint>

#include <vantreldesk/IAbstractChannel.h>

namespace Replix {

struct PlaybackParam
{
    int64_t tmStart = 0;         // UTC seconds; the play time the playback starts at
    bool bSync = false;          // the window takes part in synchronous playback
    bool bSecondFlag = false;    // forward play: converted playback
    int iResolution = -1;        // converted playback: the resolution code
    int iBitRate = -1;           // converted playback: the bit-rate code
    int iFrameRate = -1;         // converted playback: the frame-rate code
    int iStreamType = -1;        // -1: the recorded stream; 0, 1, 2: that stream
    bool bEagleEye = false;      // the camera is viewed as an eagle-eye camera
    vantreldesk::IAbstractChannel::EagleEyePlayBackStruct struEagleEye; // forward play only
};

} // namespace Replix

#pragma once
// The observer of a playback. The library calls it on its own threads; an
// observer only copies the record there and hands it to its own thread.
#include <cstdint>

#include <Avcore/VideoFileInfo.h>
#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/IBaseObserver.h>

namespace Replix {

class CPlaybackObserver : public vantreldesk::IBaseObserver
{
public:
    // One notification, in the library's field order.
    struct Param
    {
        int32_t nCode = 0;                  // the playback notification code
        int32_t nValue1 = -1;
        vantreldesk::CameraStruct struCamera; // the camera played back
        uint8_t byReserved = 0;             // not read
        uint8_t byCameraList = 0;           // the camera-list flag
        Avcore::VideoFileInfo struFile;     // the video file concerned
        int32_t nValue2 = -1;
        int32_t nErrorModule = 0;
        int32_t nErrorCode = 0;
    };

    virtual void PlaybackStateChanged(const Param& param) = 0;
};

} // namespace Replix

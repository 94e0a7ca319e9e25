#pragma once
// The observer of a live preview. The library calls it on its own threads
// (a preview's worker); an observer only copies the record there and hands
// it to its own thread.
#include <cstdint>
#include <string>

#include <vantreldesk/IBaseObserver.h>

namespace Livora {

class CPreviewObserver : public vantreldesk::IBaseObserver
{
public:
    // The notification codes.
    enum Code : int32_t {
        kPreviewStarted = 0,
        kPreviewStopped = 1,
        kRecordStarted = 2,
        kRecordStopped = 3,
        kRecordFileFinished = 4,   // the record file's path is set
        kRecordSpaceExhausted = 5,
        kStreamReconnected = 6,
        kStreamReconnecting = 7,   // error module and code are set
        kStreamFailed = 8,         // error module and code are set
        kSoundOpened = 9,
        kSoundClosed = 10,
        kStreamResumed = 12,
        kStreamKeyInvalid = 13,
        kVoiceTalkException = 15,
        kPtzException = 16,
        kPtzControlFailed = 17,
        kCloudVoiceMessage = 18,
        kCloudVoiceMessageOther = 19,
        kPreviewRestart = 21
    };

    // The camera id of a notification that concerns no camera.
    static constexpr uint32_t kNoCamera = 0xFFFFFFFFu;

    // One notification, in the library's field order.
    struct Param
    {
        int32_t nCode = kPreviewStopped;
        uint32_t nCameraID = kNoCamera;
        std::string strFilePath;   // code 4: the finished record file
        int32_t nErrorModule = 0;  // the library error behind a failure code
        int32_t nErrorCode = 0;
    };

    virtual void PreviewStateChanged(const Param& param) = 0;
};

} // namespace Livora

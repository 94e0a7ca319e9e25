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
    // The notification codes. The fields of the record that a code sets
    // besides the camera and the reverse flag (byCameraList) are named.
    enum Code : int32_t {
        kPlaybackOpening = 1,      // a start was accepted; the stream opens
        kPlaybackStarted = 2,      // the first frame is shown
        kPlaybackBuffering = 3,    // the stream waits for data
        kFileSwitched = 4,         // playback went on in another file: nValue1 its index, struFile
        kPlaybackStopped = 5,      // after StopPlayback
        kPlaybackFinished = 6,     // the end of the files was reached (either direction)
        kPlaybackFailed = 7,       // the stream broke off: nErrorModule, nErrorCode
        kPaused = 8,
        kSyncPaused = 9,           // paused by synchronous playback
        kResumed = 10,
        kSpeedChanged = 11,        // nValue1: the new speed (-4..4)
        kSingleFrame = 12,         // single-frame play began or went one frame on
        kNormalPlay = 13,          // normal play again (speed 0, not paused, no single frame)
        kStreamReconnecting = 14,
        kStreamReconnected = 15,
        kSnapshotTaken = 16,       // struFile.strFilePath: the picture
        kClipStarted = 17,
        kClipStopped = 18,
        kClipFileFinished = 19,    // struFile: the clip, its picture, first and last second
        kClipFilePart = 20,        // as kClipFileFinished, for a clip split in parts
        kClipFailed = 21,          // the clip could not be written: nErrorModule, nErrorCode
        kClipWriteFailed = 22,     // a clip's picture could not be written
        kSoundOpened = 23,
        kSoundClosed = 24,
        kSmartPlayChanged = 25,
        kPictureSizeChanged = 26,  // nValue1, nValue2: the new width and height
        kStreamEncrypted = 27,     // the stream needs a key the playback does not have
        kTelunoSessionChanged = 28,
        kStreamKeyInput = 29       // a cloud-service stream asks for its key
    };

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

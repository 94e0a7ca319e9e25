#pragma once
// The multimedia library's player of a local video file (a finished
// recording, a downloaded clip): it opens the file, tells the span it covers
// and takes a picture of it.
//
// Paths are byte strings in the local code page (VantrelGUIToolkit's codec),
// as the host and the other libraries hand them over. A call that fails
// leaves the reason in the base library's last error of the calling thread
// (Corvane::Error: module kErrorModule, one of the ErrorCode values).
//
// One object is used from one thread at a time; each call runs on the
// caller's thread and returns when it is done.
//
// Journalled (library "Avcore", calls "CPlayLocalFile::<name>"): the paths,
// the window, whether a key was given (never the key), the times, the
// picture's size and type, the result and, on failure, the error.
// Script (StandIn::Script): "CPlayLocalFile::StartPlay" and
// "CPlayLocalFile::SnapshotByCBFunc" fail with kErrorRefused when answered
// false or a text (the text is the journalled reason); a delay set for
// either call is waited out first.
#include <ctime>
#include <memory>
#include <string>

#include <qwindowdefs.h>   // WId

#include "PlayBase.h"

namespace Avcore {

class CPlayLocalFile : public CPlayBase
{
public:
    // The base library's module number of this library's errors.
    static constexpr int kErrorModule = 3;

    enum ErrorCode : int {
        kErrorOpenFile = 1,        // missing, unreadable, or not a video container
        kErrorNoVideo = 2,         // the file holds no video stream
        kErrorNotSupported = 3,    // showing the file in a window
        kErrorAlreadyPlaying = 4,  // StartPlay while a file is open
        kErrorNotPlaying = 5,      // no file is open
        kErrorSnapshotType = 6,    // a picture type other than SnapshotType
        kErrorNoFrame = 7,         // no picture can be decoded from the video
        kErrorFileWrite = 8,       // the picture file cannot be written
        kErrorRefused = 9          // scripted refusal
    };

    // The picture types of SnapshotByCBFunc.
    enum SnapshotType : int {
        kSnapshotJpeg = 0,
        kSnapshotBmp = 1
    };

    CPlayLocalFile();
    ~CPlayLocalFile() override;   // StopPlay()

    // Opens the file and reads what it covers: the begin is the container's
    // creation time (UTC, whole seconds), the end the begin plus the
    // duration rounded to whole seconds. A file without a creation time is
    // taken to end when it was last written: begin = its modification time
    // less the duration. The file stays open until StopPlay.
    // hWnd: 0 (no display). This library does not show local files in a
    // window; a window fails with kErrorNotSupported.
    // strKey: the key of an encrypted file, empty for a plain one. The files
    // read here are plain, so a key is not used.
    bool StartPlay(const std::string& strFilePath, WId hWnd, const std::string& strKey);
    // Closes the file; nothing when none is open.
    void StopPlay();
    bool IsPlaying() const;

    // The span of the open file, in seconds since 1970; 0 when none is open.
    time_t GetBegTime() const;
    time_t GetEndTime() const;

    // Writes the player's picture, the file's first frame at the video's
    // own size, to strPicturePath: nSnapshotType kSnapshotJpeg (the
    // thumbnail of a recording) or kSnapshotBmp, whatever the path's suffix.
    // An existing file there is replaced; a failed write leaves none behind
    // and keeps an existing one. The folder must exist.
    bool SnapshotByCBFunc(const std::string& strPicturePath, int nSnapshotType);

private:
    struct CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};

} // namespace Avcore

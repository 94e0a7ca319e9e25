#pragma once
// A live preview of the live-preview library: one camera's stream drawn into
// a native window by a worker thread of the library, with the shapes and the
// draw callback over the picture, the display region (digital zoom), and the
// record and sound states.
//
// Threads: every operation is called on the GUI thread. The observers, the
// draw callback and the thermometry callback run on the preview's worker.
// RegisterDrawFun and SyncUnregisterObserver return only after a running
// callback of the kind they change has returned; no callback of the old
// registration starts after they return. They wait for the call in flight
// only, never behind a stream of calls; a callback must therefore not wait
// for the thread that unregisters it (from inside its own call a callback
// may change its registration: it does not wait for itself).
//
// Every call is journalled (library "Livora", calls "CBasePreview::<name>");
// each notification as "PreviewStateChanged" with its record, each finished
// record file as "RecordWritten", each thermometry result handed over as
// "ThermometricData". Scripts: "CBasePreview::StartPreview", "Snapshot",
// "StartRecord", "OpenSound", "EagleEyeSetParam", "EagleEyeRotate" and
// "GetTemperatureData" answer false (fail with a general text) or a text
// (fail with that text, which GetErrorInfo of the host then gives); delays
// apply to them. "CBasePreview::IsSupportFishEyeAndEagleFuc" answers a bool;
// "CBasePreview::ThermometricDataLength" (read at each registration) the
// length the thermometry records carry (the result stays 8540 bytes).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>   // WId

#include <Avcore/Sharp.h>
#include <Avcore/TemperatureData.h>

#include "EagleEyeParam.h"
#include "PlayCallbacks.h"
#include "PreviewObserver.h"

namespace Livora {

// What the frames of a preview cost: frames shown, frames dropped (skipped
// when past due or replaced before they were shown), time in the overlay
// (shapes and draw callback), since the preview started; after a stop,
// those of the stream stopped last.
struct FrameCounters
{
    qint64 nPainted = 0;
    qint64 nDropped = 0;
    qint64 nOverlayNs = 0;
};

class CBasePreview
{
public:
    CBasePreview();
    virtual ~CBasePreview();   // stops a running preview
    CBasePreview(const CBasePreview&) = delete;
    CBasePreview& operator=(const CBasePreview&) = delete;

    // Starts the stream of the camera set by the derived class into the
    // native window hWnd. False (and the host's last error set) when no
    // camera is set, the window is 0, a preview runs already or the device
    // refuses. The worker's first notification is kPreviewStarted.
    virtual bool StartPreview(WId hWnd, int nStreamType);
    // Stops the stream; the worker's last notification is kPreviewStopped,
    // delivered before this returns. False when no preview runs.
    virtual bool StopPreview();
    bool IsPreview() const;
    // The stream type of the next start (and of the running stream).
    bool SetStreamType(int nStreamType);
    int GetStreamType() const;
    // Whether the frames are drawn into the window (true after a start).
    bool Display(bool bDisplay);

    bool RegisterObserver(CPreviewObserver* pObserver);
    // Removes the observer; see the threads above.
    void SyncUnregisterObserver(CPreviewObserver* pObserver);

    // The draw callback over each frame (null: none); see the threads above.
    bool RegisterDrawFun(DrawFun pfnDraw, void* pUser);
    // The shapes over each frame, replacing those given before; an empty
    // list clears them. nFlag: 0 (the only value used).
    bool SetRegion(const std::vector<Avcore::Sharp>& vecSharps, int nFlag);
    // The part of the picture shown, in fractions (left, top, right,
    // bottom); (1, 1, 0, 0) or (-1, -1, -1, -1) shows the whole picture.
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    // The region display (the shapes of the thermometry rules) on or off.
    bool OpenShowRegion();
    bool CloseShowRegion();
    bool IsShowRegion() const;
    // Redraws the last frame; false when no preview runs.
    bool RefreshPlay();
    void ClearAllBuffer();

    // The play port of the preview (the draw and thermometry callbacks'
    // nPort); -1 while no preview runs.
    long GetPlayPort() const;
    // The picture size of the running stream; false when none runs.
    bool GetPictureSize(int& nWidth, int& nHeight) const;

    // Recording: StartRecord opens <capture folder>/record/cam<id>_<NNNN>.mp4
    // (the first free NNNN) and writes the camera's frames into it at its
    // picture size and rate, the file's creation time the start; the worker
    // notifies 2. True while recording already; false without a preview or
    // when the file cannot be created. StopRecord writes the file's index,
    // then the worker notifies 3 and 4 with the file's path (local code
    // page); false when no recording runs. A stop of the preview finishes a
    // recording the same way, before its 1.
    bool IsRecord() const;
    bool StartRecord();
    bool StopRecord();
    // Sound: a state of the running stream (the simulated cameras have no
    // sound); each change is notified (9, 10) by the worker.
    bool IsOpenSound() const;
    bool OpenSound();
    bool CloseSound();

    // A snapshot of the frame last shown (at window size, with what is
    // drawn over it) as <capture folder>/snapshot/cam<id>_<yyyyMMddhhmmsszzz>
    // .jpg, ".bmp" when the host's picture type is 1; false when no frame
    // was shown yet or the file cannot be written. GetLastSnapshotPath: the
    // last picture (local code page), which the host may rename and set.
    bool Snapshot();
    std::string GetLastSnapshotPath() const;
    void SetLastSnapshotPath(const std::string& strPath);

    // Eagle eye: the device is an eagle-eye device; the panoramic view.
    void SetDeviceIsEagle(bool bEagle);
    bool IsDeviceEagle() const;
    // Whether the library can show fish-eye and eagle-eye views here (true:
    // the panoramic view is shown in the frames' OSD).
    bool IsSupportFishEyeAndEagleFuc() const;
    // The panoramic view of an eagle-eye device's running preview: the
    // parameter's first byte switches it on (non-zero) or off; while on, the
    // frames show the mode and the rotation so far. False without a preview,
    // for a device that is no eagle-eye device or without a parameter.
    bool EagleEyeSetParam(int nMode, void* pParam);
    // Adds a rotation (horizontal, vertical, zoom steps) to the panoramic
    // view; false without a preview or while the view is off.
    bool EagleEyeRotate(tagTAVRIXSRTransformParam* pParam);

    // Thermometry: the callback of the stream's additional data (null:
    // none), called with the port given here; see the threads above. While
    // one is registered, the worker of a thermal camera's stream hands it
    // the camera's thermometry result once a second (an AdditionDataInfo of
    // 8540 bytes and the record's length). OpenShowRegion draws the camera's
    // rules and their temperatures into the frames. GetTemperatureData reads
    // the rule at the point (fractions of a picture of nWidth x nHeight) with
    // the values of the frame shown; false without a preview or a rule there.
    bool RegisterThermometricDataFun(long nPort, ThermometricDataFun pfnData, void* pUser);
    bool GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX, float fY);
    bool SetFirePointInfo(int nMask, bool bShow);

    // The session text of the stream's talk and PTZ calls (one fixed text).
    std::string GetTelunoSession() const;

    FrameCounters GetFrameCounters() const;

    // For tests and scripts: hands a notification to the worker of every
    // running preview of the camera, which sends it in order with its own.
    // Returns how many previews took it.
    static int InjectNotification(uint32_t nCameraID, int nCode, int nErrorModule, int nErrorCode);
    // For tests: hands a thermometry record to the worker of every running
    // preview of the camera, which passes it to the registered callback in
    // order with its own: nBytes bytes copied from pData (null: a record
    // without data pointer) and nDataLen as the record's length, whatever
    // the bytes are. Returns how many previews took it.
    static int PushThermometricData(uint32_t nCameraID, const char* pData, int nBytes, int32_t nDataLen);
    // Previews running now in this process.
    static int RunningPreviewCount();

protected:
    // The camera to preview: its id (kNoCamera: none), for the derived class.
    void SetPreviewCameraId(uint32_t nCameraID, const std::string& strCameraName);
    uint32_t PreviewCameraId() const;

private:
    class CImpl;
    std::unique_ptr<CImpl> m_pImpl;
};

} // namespace Livora

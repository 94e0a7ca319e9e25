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
// each notification as "PreviewStateChanged" with its record. Scripts:
// "CBasePreview::StartPreview" answers false (fails with a general text) or a
// text (fails with that text, which GetErrorInfo of the host then gives);
// delays apply to it.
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

    // Recording and sound: states (the simulated cameras write no file and
    // have no sound); each change is notified (2, 3, 9, 10) by the worker.
    bool IsRecord() const;
    bool StartRecord();
    bool StopRecord();
    bool IsOpenSound() const;
    bool OpenSound();
    bool CloseSound();

    // A snapshot of the frame last shown, written as a JPEG picture into the
    // host's capture folder; false when no frame was shown yet or the file
    // cannot be written. GetLastSnapshotPath: the last picture written.
    bool Snapshot();
    std::string GetLastSnapshotPath() const;

    // Eagle eye: the device is an eagle-eye device; the panoramic view.
    void SetDeviceIsEagle(bool bEagle);
    bool IsDeviceEagle() const;
    // Whether the library can show fish-eye and eagle-eye views here (the
    // simulated streams have no panoramic picture: false).
    bool IsSupportFishEyeAndEagleFuc() const;
    bool EagleEyeSetParam(int nMode, void* pParam);
    bool EagleEyeRotate(tagTAVRIXSRTransformParam* pParam);

    // Thermometry: the callback of the stream's additional data for a play
    // port (null: none), the read-out at a point and the fire point display.
    // The simulated streams carry no thermometry.
    bool RegisterThermometricDataFun(long nPort, ThermometricDataFun pfnData, void* pUser);
    bool GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX, float fY);
    bool SetFirePointInfo(int nMask, bool bShow);

    // The cloud service's session of the stream; empty for a device stream.
    std::string GetTelunoSession() const;

    FrameCounters GetFrameCounters() const;

    // For tests and scripts: hands a notification to the worker of every
    // running preview of the camera, which sends it in order with its own.
    // Returns how many previews took it.
    static int InjectNotification(uint32_t nCameraID, int nCode, int nErrorModule, int nErrorCode);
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

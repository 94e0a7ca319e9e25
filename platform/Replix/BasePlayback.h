#pragma once
// One playback of the playback library: a camera's record files played into
// a native window by a worker thread of the library (CPlaybackCamera binds
// the camera, the files and the window).
//
// Threads: every operation is called on the GUI thread. The observers run on
// the playback's one notification thread, in order; the draw and thermometry
// callbacks on its frame worker. SyncUnregisterObserver, RegisterDrawFun and
// ReisterPlaybackThermometricDataFun return only after a running callback of
// the kind they change has returned; no callback of the old registration
// starts after they return, nor after the object is destroyed. A callback
// must not wait for the thread that unregisters it (from inside its own call
// it may change its registration: it does not wait for itself).
//
// Notifications (CPlaybackObserver::Code): a start gives kPlaybackOpening
// (byCameraList set for reverse play) and, with the first frame,
// kPlaybackStarted; a file boundary kFileSwitched, the end of the files
// kPlaybackFinished; StopPlayback kPlaybackStopped. Pause, Frame, Normal, the
// speed, clips and sound notify their codes too.
//
// Every call is journalled (library "Replix", calls "CBasePlayback::<name>"
// and "CPlaybackCamera::<name>"),
// each notification as "PlaybackStateChanged" with its code and thread.
// Scripts (StandIn::Script): "CBasePlayback::StartSequencePlayback",
// "CBasePlayback::StartReversePlayback", "CBasePlayback::Snapshot",
// "CBasePlayback::StartClips", "CBasePlayback::SetPlaybackTime" answer false
// (or a text: the reason) to fail; delays apply to them.
// "CBasePlayback::IsAbortToPlayback" and "CBasePlayback::IsGetStreamFromNAS"
// answer a scripted bool. "CBasePlayback::ThermometricDataLength" scripts the
// length of the thermometry records handed over (the block stays 8540 bytes).
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>   // WId

#include <Avcore/PTZInfo.h>
#include <Avcore/PlayBase.h>
#include <Avcore/Sharp.h>
#include <Avcore/TemperatureData.h>
#include <Livora/EagleEyeParam.h>
#include <vantreldesk/IAbstractChannel.h>

#include "PlaybackCallbacks.h"
#include "PlaybackFile.h"
#include "PlaybackObserver.h"
#include "PlaybackParam.h"

namespace Replix {

class CBasePlaybackImpl;

// What the frames of a playback cost, since it started (after a stop, those
// of the playback stopped last).
struct PlaybackCounters
{
    qint64 nPainted = 0;
    qint64 nDropped = 0;
    qint64 nOverlayNs = 0;
};

class CBasePlayback : public Avcore::CPlayBase
{
public:
    // The fastest and slowest speeds (GetPlaybackSpeed): speed s plays 2^s
    // seconds of recording a second.
    static constexpr int kFastestSpeed = 4;
    static constexpr int kSlowestSpeed = -4;

    CBasePlayback();
    virtual ~CBasePlayback();   // stops a running playback; no notification after it
    CBasePlayback(const CBasePlayback&) = delete;
    CBasePlayback& operator=(const CBasePlayback&) = delete;

    bool RegisterObserver(CPlaybackObserver* pObserver);
    void SyncUnregisterObserver(CPlaybackObserver* pObserver);

    // Starts forward (converted with bSecondFlag) or reverse play of the bound
    // files at param.tmStart (a time in a gap starts at the next file in the
    // playing direction). False (the host's last error set) when nothing is
    // bound, the time lies outside the files or the script refuses. A running
    // playback is stopped first (kPlaybackStopped).
    // Converted play streams the size of param.iResolution at the rate of
    // param.iFrameRate (ConvertedStream; "Full Frame" and unknown codes keep
    // the camera's); the bit rate is journalled. A start whose picture size
    // differs from the last start's notifies kPictureSizeChanged (width,
    // height) after kPlaybackStarted.
    virtual bool StartSequencePlayback(const PlaybackParam& param);
    virtual bool StartReversePlayback(const PlaybackParam& param);
    // Stops the playback; kPlaybackStopped follows. False when none runs.
    virtual bool StopPlayback(bool bWait = false, int nReserved1 = 0, int nReserved2 = 0);

    // Positions: the frame of tmPlay (UTC seconds) is the next one shown;
    // the index of a bound file plays from that file's start.
    bool SetPlaybackTime(time_t tmPlay, bool bReserved1 = false, bool bReserved2 = false);
    bool SetPlaybackByFile(unsigned int uFileIndex, bool bReserved = false);

    bool Pause(bool bPause);
    bool Normal();   // speed 0, not paused, no single frame
    bool Frame();    // one frame on in the playing direction; stays in single frame

    // A snapshot of the frame shown, written into the host's capture folder
    // (<folder>/snapshot/cam<id>_<yyyyMMddhhmmsszzz>.jpg, .bmp for picture
    // type 1); false when no frame was shown yet or the file cannot be
    // written.
    bool Snapshot();
    std::string GetLastSnapshotPath() const;   // local code page
    void SetLastSnapshotPath(const std::string& strPath);

    // A clip of what plays from StartClips to StopClips, in recording order at
    // the camera's rate: <folder>/clip/cam<id>_<first>_<last>.mp4 (frame
    // times yyyyMMddhhmmss; "-2", "-3" when the name is taken) and its first
    // frame as the same-named .jpg. kClipStarted, then kClipStopped and
    // kClipFileFinished (both paths and times) once the file is written; a
    // stop of the playback stops the clip.
    bool StartClips();
    bool StopClips();
    bool IsClips() const;

    // Sound: a state (the recordings have no sound); notified.
    bool OpenSound();
    bool CloseSound();
    bool IsOpenSound() const;
    bool SetVolume(unsigned short uVolume);
    unsigned short GetVolume() const;

    // The part of the picture shown, in fractions; (1, 1, 0, 0) or
    // (-1, -1, -1, -1): the whole picture.
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    // Shapes over each frame, replacing those given before (nFlag 0).
    bool SetRegion(const std::vector<Avcore::Sharp>& vecSharps, int nFlag);
    // The draw callback over each frame (null: none; nFlag 0); see the threads above.
    void RegisterDrawFun(DrawFun pfnDraw, long nUser, unsigned int nFlag);

    // Eagle eye: states and the values given (the recordings have no
    // panoramic picture).
    bool EagleEyeRotate(tagTAVRIXSRTransformParam* pParam);
    bool EagleEyeSetParam(int nType, void* pParam);   // pParam: the on flag in its first byte
    void SetEagleEyePlayBackParam(const vantreldesk::IAbstractChannel::EagleEyePlayBackStruct& struParam);
    vantreldesk::IAbstractChannel::EagleEyePlayBackStruct GetEagleEyePlayBackParam() const;

    // The cloud service: recorded.
    void SetTelunoSession(const std::string& strSession);
    void TelunoPlayCallback(int nType, int nErrorModule, int nErrorCode);
    void ClearAllBuffer();

    // Thermometry: the callback gets each frame's block (cameras with
    // thermometry rules only); a null callback unregisters (see the threads
    // above). nPort: GetPort's value.
    bool ReisterPlaybackThermometricDataFun(long nPort, PlaybackThermometricDataFun pfnData, void* pUser);
    // OpenShowRegion draws the camera's rule outlines over each frame, in the
    // part of the picture shown, until CloseShowRegion.
    bool OpenShowRegion();
    bool CloseShowRegion();
    bool IsShowRegion() const;
    // The temperatures of the rule that holds the point (fX, fY), in
    // fractions of a picture of nWidth x nHeight (a point or a line rule
    // within 5 pixels, an area inside its outline), at the frame shown;
    // false (struData cleared) when no rule holds it, the size is empty or no
    // playback runs. Script: "CBasePlayback::GetTemperatureData" false.
    bool GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX, float fY);

    // Shows the playback also in another window (recorded).
    bool DisplayOnAnotherWindow(unsigned int uKey, WId hWnd, bool bShow);
    // The picture size of the playback; false when none runs.
    bool GetPictureSize(int& nWidth, int& nHeight) const;
    bool RefreshPlay();
    bool Rotate(int nAngle);
    bool GetPTZInfo(Avcore::PTZInfo& struInfo) const;

    // States.
    bool IsPlaybacking() const;          // started and not ended or stopped
    bool IsPause() const;
    bool IsFrame() const;
    bool IsReversePlaybacking() const;
    bool IsSequencePlaybacking() const;  // forward, converted or not
    bool IsConvertPlaybacking() const;
    bool IsAbortToPlayback() const;      // a stop is under way
    bool IsEnable() const;               // a camera and files are bound
    bool IsGetStreamFromNAS() const;     // the current file is streamed from network storage
    int GetPlaybackSpeed() const;        // -4..4; 0 normal
    time_t GetOSDTime() const;           // UTC seconds of the frame shown; -1 none
    long GetPort() const;                // -1 while no playback runs
    int GetStreamHandle() const;         // -1 while no playback runs
    // The bound file that plays (the playback's own copy); null when none.
    CPlaybackFile* GetCurPlayFile() const;

    PlaybackCounters GetFrameCounters() const;

    // For tests and scripts: hands a notification to every playback of the
    // camera, which sends it in order with its own. Returns how many took it.
    static int InjectNotification(uint32_t nCameraID, int nCode, int nErrorModule = 0, int nErrorCode = 0);
    // Playbacks running now in this process.
    static int RunningPlaybackCount();
    // For tests: the playbacks bound from now on (SetParams) show a frame
    // only when Tick grants one, so that a test sees exact frames.
    static void SetManualPacing(bool bManual);
    // Grants every running playback nFrames frames and waits until they are
    // shown and every notification so far is delivered; false on timeout.
    static bool Tick(int nFrames = 1, int nTimeoutMs = 5000);
    // Waits until every notification posted so far by every playback is
    // delivered; false on timeout.
    static bool WaitNotified(int nTimeoutMs = 5000);

protected:
    CBasePlaybackImpl& Impl() const;

private:
    std::unique_ptr<CBasePlaybackImpl> m_pImpl;
};

} // namespace Replix

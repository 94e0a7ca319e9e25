#pragma once
// The inner state of a playback (CBasePlayback, CPlaybackCamera): the bound
// camera and files, the archive source that plays them, the notification
// thread, the callbacks, clip and snapshot. Not part of the library's
// interface.
//
// Threads: the members without a note are the GUI thread's. The frame
// worker (the source's hooks) reads the bound camera, files and rules,
// which change only while no worker runs.
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <Avcore/CallbackRegistry.h>
#include <Avcore/Sharp.h>
#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/IAbstractChannel.h>

#include <sim/SiteModel.h>
#include <sim/video/PlaybackSource.h>

#include "BasePlayback.h"
#include "CallbackSlot.h"
#include "ClipRecorder.h"
#include "NotificationQueue.h"
#include "PlaybackCallbacks.h"
#include "PlaybackFile.h"
#include "PlaybackObserver.h"
#include "PlaybackParam.h"

namespace Replix {

class CBasePlaybackImpl
{
public:
    CBasePlaybackImpl();
    ~CBasePlaybackImpl();   // stops, unbinds; no notification after it

    void Record(const char* szCall, const QVariantMap& mapArgs, const QVariant& vResult = QVariant()) const;

    // Binding.
    bool Bind(WId hWnd, const vantreldesk::CameraStruct& struCamera, const std::vector<CPlaybackFile*>& vecFiles);
    void Unbind();

    // Playing.
    bool Start(const PlaybackParam& param, bool bReverse, const char* szCall);
    // Stops a running worker; kPlaybackStopped is notified unless the
    // playback had ended. False when nothing played.
    bool Stop();
    bool IsRunning() const { return bPlaying && !bEnded; }
    bool StopClip();

    // Speed steps.
    bool SetStep(int nStep);

    // A notification from this object's thread, in order with the others.
    void Post(int nCode, int nValue1 = -1, int nValue2 = -1, int nErrorModule = 0, int nErrorCode = 0,
              const Avcore::VideoFileInfo* pFile = nullptr);

    // The camera of the playback with this stream handle; -1 none.
    static int CameraOfStreamHandle(int nStreamHandle);
    // Over every playback of the process (CBasePlayback's statics).
    static int InjectAll(uint32_t nCameraID, int nCode, int nErrorModule, int nErrorCode);
    static int RunningCount();
    static bool TickAll(int nFrames, int nTimeoutMs);
    static bool WaitAllDelivered(int nTimeoutMs);

    // Bound.
    bool bBound = false;
    WId hWnd = 0;
    vantreldesk::CameraStruct struCamera;
    int nCameraId = -1;
    std::vector<std::unique_ptr<CPlaybackFile>> vecFiles;
    QVector<sim::video::RecordFile> vecRecordFiles;
    QVector<sim::SiteThermalRule> vecThermalRules;
    bool bKeyRejected = false;      // the stream is encrypted and the stored key is not the device's
    std::unique_ptr<sim::video::CPlaybackSource> pSource;

    // The run.
    bool bPlaying = false;          // started and not stopped (it may have ended)
    bool bStopping = false;
    std::atomic<bool> bEnded{false};        // the worker reached the end
    std::atomic<bool> bSawStopped{false};   // the worker notified its stop
    std::atomic<bool> bReverse{false};
    // The worker's start notifications are posted before Start returns, so
    // that they come before those of the calls that follow.
    std::mutex mutexStarted;
    std::condition_variable cvStarted;
    bool bStartedPosted = false;
    bool bConvert = false;
    std::atomic<long> nPort{-1};    // the frame worker reads it for the draw callback
    int nStreamHandle = -1;
    bool bSound = false;
    unsigned short uVolume = 50;
    float arrRegion[4] = {1.0f, 1.0f, 0.0f, 0.0f};
    QSize sizePicture;              // the picture size of the last start (the camera's after a bind)
    vantreldesk::IAbstractChannel::EagleEyePlayBackStruct struEagleEye;
    bool bEagleEyeOn = false;
    std::string strLastSnapshot;
    PlaybackCounters countersLast;

    // Over the frames (frame worker and GUI thread).
    std::mutex mutexSharps;
    std::vector<Avcore::Sharp> vecSharps;
    float arrRegionDrawn[4] = {1.0f, 1.0f, 0.0f, 0.0f};   // arrRegion, for the rule outlines
    std::atomic<bool> bShowRegion{false};                 // the rule outlines are drawn
    CCallbackSlot<DrawFun, long> slotDraw;
    CCallbackSlot<PlaybackThermometricDataFun, void*> slotThermometry;
    std::atomic<long> nThermometryPort{-1};
    std::atomic<int> nThermometryLength{ThermometricDataInfo::kBlockSize};
    CClipRecorder clip;

    Avcore::CCallbackRegistry<CPlaybackObserver> observers;
    std::unique_ptr<CNotificationQueue> pQueue;

    static std::atomic<bool> s_bManualPacing;

private:
    void Deliver(const CPlaybackObserver::Param& param);     // the notification thread
    void OnSourceNotify(int nCode, int nErrorModule, int nErrorCode, int nFileIndex);   // frame worker
    void OnOverlay(QImage& frame);                            // frame worker
    void OnFrame(qint64 nUtcMs);                               // frame worker
    void ReleaseRun();
};

} // namespace Replix

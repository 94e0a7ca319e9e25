#pragma once
// The pane's bridge to the live-preview library: one preview object per pane,
// the observer of its notifications (handed to the GUI thread as
// CLiveViewEvent), the live-view menu kept in step with the preview state,
// and the pane's live-view operations (start, stop, recording and sound
// state, display region, shapes and draw callback over the video).
#include <atomic>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QVector>
#include <QWidget>

#include <Avcore/Sharp.h>
#include <Avcore/TemperatureData.h>
#include <Livora/EagleEyeParam.h>
#include <Livora/PlayCallbacks.h>
#include <Livora/PreviewObserver.h>
#include <ViewBroker/PublicClientController.h>   // ID
#include <ViewBroker/ToolbarStruct.h>

#include "controller/LiveViewEvent.h"

class CLiveViewMenuMgr;
class CLiveViewControllerPlugin;
class IToolbarConfig;

namespace Livora {
class CPreviewICamera;
}
namespace vantreldesk {
class ICamera;
}
namespace VantrelPlayWindow {
class CPreviewCycleWrapper;
}
class CThermometricData;

// The name under which the event travels in the signal signatures.
using VantrelPlayWindow::CLiveViewEvent;

class CLiveViewController : public QObject, public Livora::CPreviewObserver
{
    Q_OBJECT
public:
    // The camera id that stands for none.
    static const ID kNoCamera = 0xFFFFFFFFu;

    enum CycleState
    {
        CycleStopped = 0,
        Cycling = 1,
        CyclePaused = 2,
    };
    Q_ENUM(CycleState)

    // GetRecordType(): the state bar's manual-record state while recording.
    enum RecordType
    {
        StopRecord = -1,
        ManualRecord = 6,
    };

    // pParent: the pane (also the parent of every notice); pDisplayWidget:
    // the widget the video is drawn into (its native window is taken now);
    // pMenuMgr and pPlugin are not owned and may be null.
    CLiveViewController(QWidget* pParent, QWidget* pDisplayWidget, CLiveViewMenuMgr* pMenuMgr,
                        CLiveViewControllerPlugin* pPlugin);
    // Stops the preview and returns only after a running notification of the
    // library has returned; none starts later.
    ~CLiveViewController() override;

    // Library callback, on the library's thread: the stream-failed latch,
    // then the notification is copied into an event and emitted.
    void PreviewStateChanged(const Livora::CPreviewObserver::Param& param) override;

    // Starts the live view of a camera of the pane's plugin on the display
    // widget; a running preview is stopped first. False without the camera,
    // without the operator's right or when the library refuses.
    bool StartPreview(ID idCamera, int nStreamType);
    void StopPreview();
    // The pane's client unbinds its plugin before deleting it: from now on
    // no notification still on its way and no later call asks the plugin.
    void UnbindPlugin() { m_pPlugin = nullptr; }
    // A camera went away: a preview of it stops without an operation log.
    void RemoveCamera(ID idCamera);
    // The host's tool-bar configuration; null when the host keeps none.
    static IToolbarConfig* GetToolbarConfig();

    // The preview object (never null while the controller lives).
    Livora::CPreviewICamera* GetPreview() const { return m_pPreview.get(); }

    // Captures of the running preview. Snapshot: of that camera, with the
    // notice and the snapshot log; the other three work on the previewed
    // camera (false, or nothing, without one).
    bool Snapshot(const vantreldesk::ICamera* pCamera);
    bool SnapshotPreviewCamera();
    bool CustomSnapshot();
    void EmailSnapshot();
    bool PrintSnapshot();

    // Recording and sound of the running preview.
    bool IsRecording() const;
    bool StartRecording();
    void StopRecording();
    int GetRecordType() const;
    // A finished record file (library code 4): renamed after its begin and
    // end, given a thumbnail, logged and announced.
    void SetRecordFinishFileState(const CLiveViewEvent& event);
    bool OpenSound();
    // Voice talk: bCameraTalk true talks with the camera's device channel
    // (the channel set before), false is IP talk. A running talk of the
    // asked kind stops; one of the other kind stops first.
    bool ToggleVoiceTalk(bool bCameraTalk);
    void SetVoiceChannel(uint uChannel);
    // The preview's cloud session text, passed with every voice-talk call.
    std::string GetTalkSession() const;
    // Whether the host reports any voice talk.
    static bool IsVoiceTalk();

    // The picture and what is drawn over it.
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    bool SetRegion(const QVector<Avcore::Sharp>& vecSharps);
    // While previewing a camera: the callback (null: none) drawing over each
    // frame with the user value; false without a previewed camera.
    bool RegisterDrawFun(Livora::DrawFun pfnDraw, void* pUser);
    void RefreshPlay();
    void ClearAllBuffer();
    bool SetFirePointInfo(int nMask, bool bShow);
    // The thermometry results of the stream go to the target (the pane's,
    // not owned) until unregistered; unregistering returns after a callback
    // in progress.
    bool RegisterThermometricData(CThermometricData* pTarget);
    void UnregisterThermometricData();
    // The library's thermometry callback (its thread); pUser: the target.
    static void ThermometricDataCallback(long nPort, const Livora::AdditionDataInfo* pInfo, void* pUser);
    // Manual thermometry: whether the previewed camera's device measures at
    // a point, and the read-out at a point of a picture of the given size.
    bool IsSupportManualThermometry() const;
    bool GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX, float fY);

    // Eagle eye (fisheye) view of the running preview.
    bool EagleEyeRotate(tagTAVRIXSRTransformParam* pParam);
    bool EagleEyeSetParam(int nMode, void* pParam);
    // Tracking of the previewed camera: 2 enabled, 1 disabled, 0 no preview.
    int ToggleTrack();
    int GetTrackEnable();

    // Zoom of a zero channel through the device's zoom parameter; they act
    // only on a previewed zero channel.
    bool IsZeroChannelZoomAvailable();
    bool IsZeroChannelZoomOff();
    bool ZeroChannelZoom(float fX, float fY, bool bFlag);

    // Whether the stream key stored for an encrypted camera is not the one
    // its device expects (the device refused the check with its error 1111).
    bool CheckStreamKeyInvalid(const vantreldesk::ICamera* pCamera);

    // Camera cycling on the pane's display window (ids resolved through the
    // pane's plugin; one that does not resolve is an empty queue entry).
    bool StartCycle(const std::vector<uint>& vecCameraIds, int nStreamType, int nCycleSeconds);
    void StopCycle();
    bool PauseOrResumeCycle();
    bool InsertCameraToCycle(uint uCameraId, int nIndex);
    bool IsCycle() const;
    bool IsCyclePaused() const;
    bool IsCameraInCycle(uint uCameraId) const;
    bool TemporaryPreview(uint uCameraId, int nStreamType);
    void SetStreamType(int nStreamType);

signals:
    void SignalUpdateLiveViewState(const CLiveViewEvent& event);
    void SignalUpdateCycleState(CLiveViewController::CycleState enumCycleState);
    void SignalUpdateVoiceTalkState(bool bTalk);
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& struToolbar);
    void SignalRecordFinishFileState();
    void SignalCloseShow();

public slots:
    void OnUpdateLiveViewState(const CLiveViewEvent& event);
    void OnUpdateVoiceTalkState(ID idCamera, bool bTalk);
    void OnUpdateIPVoiceTalkState(ID idCamera, bool bTalk);
    void OnRecordSpaceNotEnough();
    void OnMenuShow();
    void OnDrawDigitalZoom(const QVector<Avcore::Sharp>& vecSharps);

private:
    void OnPreviewStarted(const vantreldesk::ICamera* pCamera);
    void OnPreviewStopped(const vantreldesk::ICamera* pCamera);
    void UpdateMenuByCamera(const vantreldesk::ICamera* pCamera);
    void OnStreamFailed(const vantreldesk::ICamera* pCamera, int nErrorModule, int nErrorCode);
    void OnReconnected(const vantreldesk::ICamera* pCamera, bool bFailureReported);
    void UpdateRecordAction();
    // Stops a voice talk of either kind that the host reports for the camera.
    void StopVoiceTalkOf(const vantreldesk::ICamera* pCamera);
    // The camera of the running preview; null when none runs.
    const vantreldesk::ICamera* PreviewingCamera() const;
    // The id of the preview object's camera; kNoCamera when none is set.
    ID PreviewCameraId() const;
    // A cycle log entry of the given type for the first queued camera with an id.
    void WriteCycleLog(int nLogType);

    // --- captures and recording: private helpers ---
    // The library's snapshot of the camera after the right and space
    // checks, each refusal told; no notice and no log of the picture yet.
    bool TakeLibrarySnapshot(const vantreldesk::ICamera* pCamera);

    // --- view, eagle eye, tracking, stream key, cycling: private helpers ---
    // The previewed camera when it has an id and is a zero channel; else null.
    const vantreldesk::ICamera* ZoomableZeroChannel() const;

    QWidget* m_pParent = nullptr;
    QWidget* m_pDisplayWidget = nullptr;
    WId m_hDisplayWnd = 0;
    std::unique_ptr<Livora::CPreviewICamera> m_pPreview;
    // Set by the library thread, read and cleared on both threads.
    std::atomic<bool> m_bStreamFailed{false};
    CLiveViewMenuMgr* m_pMenuMgr = nullptr;
    CLiveViewControllerPlugin* m_pPlugin = nullptr;
    time_t m_tRecordStart = 0;
    bool m_bEagle = false;
    uint m_uVoiceChannel = 0;
    // Owned; created by the constructor, deleted by the destructor.
    VantrelPlayWindow::CPreviewCycleWrapper* m_pCycleWrapper = nullptr;
};

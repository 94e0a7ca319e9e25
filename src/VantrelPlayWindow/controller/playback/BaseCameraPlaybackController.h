#pragma once
// The playback controller of one camera: binds the camera's recorded files,
// played by the playback library's CPlaybackCamera, to one display window,
// turns the library's notifications (handed from the library's thread to the
// GUI thread as CPlaybackRemoteEvent) into notices, operation-log entries,
// state signals and the enabled or visible value of every playback control,
// and runs the operator's operations (play, pause, speed, reverse, clips,
// snapshots, sound, eagle eye).
//
// The core (binding, notifications, timer, restore) is in
// BaseCameraPlaybackController.cpp, the control states in
// BaseCameraPlaybackControllerStates.cpp and the operations in
// BaseCameraPlaybackControllerOperations.cpp.
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <QMap>
#include <QPointer>
#include <QPolygon>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <Avcore/Sharp.h>
#include <Livora/EagleEyeParam.h>
#include <Replix/PlaybackCallbacks.h>
#include <Replix/PlaybackObserver.h>
#include <VantrelGUIToolkit/DataObjectMapper.h>
#include <vantreldesk/CameraStruct.h>

#include "controller/PlaybackRemoteEvent.h"
#include "controller/playback/AbstractPlaybackController.h"
#include "controller/playback/PlaybackAbility.h"
#include "controller/playback/PlaybackPermission.h"
#include "controller/playback/PlaybackStateStruct.h"
#include "controller/playback/PlaybackString.h"

class QTimer;

namespace Avcore {
struct PTZInfo;
struct TemperatureData;
}
namespace Replix {
class CPlaybackCamera;
class CPlaybackFile;
}
namespace vantreldesk {
class ICamera;
}

namespace VantrelPlayWindow {

class CAbstractCameraPlaybackDelegate;
class CPlaybackMenuManager;
class CPlaybackThermometricData;

class CBaseCameraPlaybackController : public CAbstractPlaybackController,
                                      public Replix::CPlaybackObserver,
                                      public CPlaybackAbility,
                                      public CPlaybackPermission,
                                      public CPlaybackString,
                                      public VantrelGUIToolkit::CDataObjectMapper
{
    Q_OBJECT
public:
    // The ids of the playback controls, set through the mapper. While a menu
    // is bound its actions are the controls of 1 to 12, 15 to 18 and 40 to
    // 42; the others have no control and only keep their values.
    enum UiElementId : uint
    {
        ElementReversePlayEnabled = 1,
        ElementReversePlayVisible = 2,
        ElementSequencePlayEnabled = 3,
        ElementSequencePlayVisible = 4,
        ElementPauseEnabled = 5,
        ElementPauseVisible = 6,
        ElementStopEnabled = 7,
        ElementStopVisible = 8,
        ElementFrameEnabled = 9,
        ElementFrameVisible = 10,
        ElementReverseFrameEnabled = 11,
        ElementReverseFrameVisible = 12,
        ElementNormalPlayEnabled = 13,   // playing at normal conditions
        ElementFastEnabled = 15,
        ElementFastVisible = 16,
        ElementSlowEnabled = 17,
        ElementSlowVisible = 18,
        ElementSmartSearchEnabled = 19,
        ElementSmartSearchVisible = 20,
        ElementFirstFeatureSearchEnabled = 25,
        ElementFirstFeatureSearchVisible = 26,
        ElementSecondFeatureSearchEnabled = 30,
        ElementSecondFeatureSearchVisible = 31,
        ElementSoundEnabled = 40,
        ElementTemperatureEnabled = 41,
        ElementTemperatureVisible = 42,
    };

    // The kinds of CPlaybackRemoteEvent (the library's codes as the event maps
    // them; 23 is made by the controller itself).
    enum PlaybackEventKind
    {
        EventOpening = 1,
        EventStarted = 2,
        EventReopening = 3,
        EventFileSwitched = 4,
        EventStopped = 5,
        EventPlayedToEnd = 6,
        EventFailed = 7,
        EventPaused = 8,
        EventSyncPaused = 9,
        EventResumed = 10,
        EventSpeedChanged = 11,
        EventFrame = 12,
        EventNormal = 13,
        EventClipStarted = 15,
        EventClipStopped = 16,
        EventClipFinished = 17,
        EventClipFailed = 18,
        EventClipWriteFailed = 19,
        EventSoundOpened = 20,
        EventSoundClosed = 21,
        EventSoundEnable = CPlaybackRemoteEvent::kKindSoundEnable,
        EventPictureSizeChanged = 24,
        EventSnapshotTaken = 25,
        EventEncryptedStream = 28,
        EventTemperatureOff = 29,
        EventTemperatureOn = 30,
        EventStreamKeyInput = 31,
    };

    // The speed steps at the library's two ends.
    static constexpr int kFastestSpeed = 4;
    static constexpr int kSlowestSpeed = -4;
    // The OSD poll.
    static constexpr int kTimerIntervalMs = 300;
    // The error of the cloud-service stream key prompt.
    static constexpr int kStreamKeyErrorModule = 19;
    static constexpr int kStreamKeyErrorCode = 104;
    // The host's operation-log types of playback.
    enum PlaybackLogType
    {
        LogPlaybackStarted = 802,
        LogPlaybackStopped = 803,
        LogPlaybackSnapshot = 806,
        LogClipStarted = 807,
        LogClipFinished = 808,
    };

    explicit CBaseCameraPlaybackController(QObject* parent);
    // ResetPlayback, then the observer is unregistered synchronously (no
    // notification runs afterwards), the playback leaves the reverse list and
    // the playback object goes.
    ~CBaseCameraPlaybackController() override;

    // The library's thread: copies the record into an event and emits
    // SignalPlaybackEvent, which the constructor's connection queues to the
    // GUI thread. Touches no member.
    void PlaybackStateChanged(const Replix::CPlaybackObserver::Param& param) override;

    // CAbstractPlaybackController
    int GetPort() override;
    void RegisterDrawFun(Replix::DrawFun pfnDraw, long nUser, unsigned int uFlag) override;
    // Only while playing; a refusal shows the host's error box.
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom) override;

    // The delegate that sees every event after the controller (not owned;
    // anything but a CAbstractCameraPlaybackDelegate clears it).
    virtual void SetPlaybackDelegate(QObject* pDelegate);
    // Stops, unbinds the camera and resets the controls and the abilities.
    virtual void ResetPlayback();

    // ---- control ids
    // The value last given to the id; without one, the mapper's value. A
    // hidden menu item reads back as disabled whatever it was set to, and the
    // pane's tool bar and the instant playback window show and hide the items
    // too, so the controller's own decisions go by what it set, not by what
    // the item reads.
    QVariant GetElementValue(uint uId) const;

    // ---- binding
    // The menu whose actions show the playback controls (not owned; null:
    // none). The same menu again changes nothing; another one takes every
    // mapped control id with its value (an id whose item the menu lacks keeps
    // its value without a control), then the controls start unbound.
    void SetPlaybackMenu(CPlaybackMenuManager* pMenu);
    // A null window is ignored while none is set.
    void SetDisplayWindow(QWidget* pWindow);
    // Binds the camera's files to the display window; needs a live window, a
    // camera and a playback object (else false, nothing changes).
    bool SetParams(vantreldesk::ICamera* pCamera, const std::vector<Replix::CPlaybackFile*>& vecFiles, bool bOption);
    // Stops a running (or aborting) playback; always forgets a saved state.
    void StopPlayback();

    // ---- state of the library (false, 0 or empty without a playback object)
    bool IsPlaybacking() const;
    bool IsPause() const;
    bool IsFrame() const;
    bool IsReversePlaybacking() const;
    bool IsSequencePlaybacking() const;
    bool IsConvertPlaybacking() const;
    bool IsAbortToPlayback() const;
    bool IsEnable() const;
    bool IsClips() const;
    bool IsOpenSound() const;
    int GetPlaybackSpeed() const;
    unsigned short GetVolume() const;
    time_t GetOSDTime() const;
    int GetStreamHandle() const;
    bool GetPTZInfo(Avcore::PTZInfo& struInfo);
    bool GetTemperatureData(Avcore::TemperatureData& struData, int iWidth, int iHeight, float fX, float fY);
    std::string GetLastSnapshotPath() const;

    // ---- the controller's own state
    vantreldesk::ICamera* GetCamera() const { return m_pCamera; }
    vantreldesk::CameraStruct GetCameraStruct() const { return m_struCamera; }
    Replix::CPlaybackCamera* GetPlaybackCamera() const { return m_pPlaybackCamera.get(); }
    QWidget* GetDisplayWindow() const { return m_pDisplayWindow.data(); }
    // The bound menu while it lives; null otherwise.
    CPlaybackMenuManager* GetPlaybackMenu() const;
    std::string GetTelunoSession() const { return m_strTelunoSession; }
    // The cloud-service session of the search; handed to the library by
    // forward play of a cloud-service camera.
    void SetTelunoSession(const std::string& strSession) { m_strTelunoSession = strSession; }
    bool IsSyncPlayback() const { return m_bSyncPlayback; }
    bool IsTemperatureDisplay() const { return m_bTemperatureDisplay; }
    bool IsEagleEyeOpen() const { return m_bEagleEyeOpen; }
    bool GetBindOption() const { return m_bBindOption; }
    // The value last given to the sound control (id 40).
    bool IsSoundEnabled() const;
    // Playing, neither paused nor in single frame.
    bool IsPlayingNormally() const;
    CPlaybackThermometricData* GetThermometricData() const { return m_pThermometricData.get(); }
    // The key of this controller's playback in the reverse-play list.
    uint GetReversePlaybackKey() const { return m_uReversePlaybackKey; }

    // ---- saved state
    PlaybackStateStruct GetPlaybackState() const;
    // Plays again as the state says (direction, time; the rest once the
    // library reports the start), or stops; then takes its abilities back.
    bool RestorePlaybackState(const PlaybackStateStruct& struState);

    // ---- thermometry, mirrors, the device's stream key
    // On: the library's thermometry data reaches the data object and the
    // rule outlines are drawn; off: neither.
    void SetTemperatureDisplay(bool bOn);
    // Shows the playback in another window too, while playing.
    bool AddMirrorWindow(uint uKey, QWidget* pWindow);
    // Ends every mirror (the windows paint again) and forgets them.
    void ReleaseMirrorWindows();
    // Whether the camera's device refuses the camera's stored stream key
    // (its check-info answer, error 1111). False whenever it cannot tell.
    static bool IsStreamKeyRejected(vantreldesk::ICamera* pCamera);

    // ---- control states (BaseCameraPlaybackControllerStates.cpp); each acts
    // only in the state it names
    void SetOpeningState();
    void SetPlayingState();
    void SetPausedState();
    void SetFrameState();
    void SetSyncPauseState();
    void SetStoppedState();
    void SetUnboundState();
    void SetReadyState();
    void UpdateSpeedState();
    void UpdateTagState();
    // Whether a tag may be added now: while playing, with no current file or
    // one of kinds 1 to 3, or of kind 4 not streamed from network storage.
    bool IsTagAddable() const;
    void EnterSyncState();
    void LeaveSyncState();
    void SetSyncPlayback(bool bSync);
    // Sets a mapped value; for the sound control (40) the display window
    // learns of it through a kind-23 event.
    void SetElementValue(uint uId, const QVariant& value);
    // The download item is offered unless the camera is a cloud-service camera.
    void UpdateDownloadVisible();

    // ---- operations (BaseCameraPlaybackControllerOperations.cpp)
    // Playback control family: playing required; a refusal of the library
    // shows "Playback failed!".
    bool Fast();
    bool Slow();
    bool Frame();
    bool Normal();
    bool Pause(bool bPause);
    bool SetSpeedTo(int iSpeed);
    bool SetPlaybackTime(time_t tmPlay);
    bool SetPlaybackByFile(uint uFileIndex);
    // Direction and converted playback.
    bool StartSequencePlayback(time_t tmStart);
    bool StartReversePlayback(time_t tmStart, bool bFlag);
    bool StartConvertPlayback(int iResolution, int iBitRate, int iFrameRate, time_t tmStart);
    // Snapshots and clips.
    bool Snapshot();
    bool CustomSnapshot();
    bool StartClips();
    void StopClips();
    // Sound.
    bool OpenSound();
    void CloseSound();
    bool SetVolume(unsigned short uVolume);
    // Eagle-eye viewing.
    bool EagleEyeRotate(tagTAVRIXSRTransformParam* pParam);
    void EagleEyeSetParam(int iType, void* pParam);
    void SetEagleEyeOpen(int iState);
    // The picture and pass-through calls.
    bool GetPictureSize(int& iWidth, int& iHeight);
    bool Rotate(int iRotate);
    void ClearAllBuffer();
    void RefreshPlay();
    bool SetPlaybackCamera(vantreldesk::ICamera* pCamera);
    bool SetSmartPlayControl(const std::vector<Replix::CPlaybackFile*>& vecFiles);
    bool SetSmartPlayControlMode(bool bMode);
    bool SetSmartPlayControlSpeed(int iSpeed, int iSmartSpeed);
    bool SetPlaySmartFileIndex(uint uIndex);
    bool CancelSmartPlayControl();

signals:
    void SignalInitPlayState();
    void SignalReadyPlayState();
    void SignalPlaybackStarted();
    void SignalSwitchFile();
    void SignalPlaybackStopped();
    void SignalUpdateOSDTime(time_t tmOSD);
    void SignalSetPlayTime(time_t tmPlay);
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSyncPause();
    void SignalCancelPause();
    void SignalRecordChanged(bool bRecord);
    void SignalPictureSizeChanged();
    void SignalPlayStateChanged();
    void SignalAboutToClear(uint uCameraID);
    void SignalEagleStateChanged(bool bState);
    void SignalTelunoPlayException(int iErrorModule, int iErrorCode);
    void SignalTelunoStreamKeyInput();
    void SignalParamChanged();
    void SignalPlaybackEvent(VantrelPlayWindow::CPlaybackRemoteEvent eventPlayback);

public slots:
    void OnDrawDigitalZoom(QVector<Avcore::Sharp> vsSharp);
    void OnPlaybackEvent(VantrelPlayWindow::CPlaybackRemoteEvent eventPlayback);
    void OnTimerout();
    // A non-empty map replaces the rule outlines; an empty one keeps them.
    void OnRealRects(QMap<int, QPolygon> vcPolygons);
    // The rule outlines, when there are any.
    void GetRealRects(QMap<int, QPolygon>& vcPolygons);

protected:
    // The window that notices and error boxes belong to: the nearest widget
    // among the controller's parents; null when there is none.
    QWidget* ParentWindow() const;
    // The host's last-error box with the host's text of the failed call, the
    // bound camera's name and the failure text.
    void ShowPlaybackError(const QString& strFailure) const;

private:
    // Sound memory: written when the playing direction changes, read when
    // the new direction has started.
    struct SoundMemory
    {
        bool bValid = false;
        bool bOpen = false;
        unsigned short uVolume = 0;
    };

    // Parts of OnPlaybackEvent.
    void HandleStopEvent(const CPlaybackRemoteEvent& eventPlayback);
    // False when the event stops here (a stored key the device refused).
    bool HandleEncryptedStream(const CPlaybackRemoteEvent& eventPlayback);
    void RestoreAfterStart(bool bFileSwitched);
    void ShowEventError(const CPlaybackRemoteEvent& eventPlayback, const QString& strFailure) const;
    // Sets each id to the value.
    void SetElements(std::initializer_list<uint> lstIds, bool bValue);
    // The bound menu's items of the menu ids enabled or shown; nothing
    // without a menu (or for an item it lacks).
    void SetMenuEnabled(std::initializer_list<uint> lstMenuIds, bool bEnable);
    void SetMenuVisible(std::initializer_list<uint> lstMenuIds, bool bVisible);
    // Whether the menu's "Switch Channel" item has channels to offer (a
    // submenu with entries).
    bool HasChannelsToSwitch() const;
    // Converted playback is offered: not synchronous and the camera can.
    bool ConvertPlayOffered() const;
    // The menu's items that act on the picture shown (zoom, temperature,
    // positioning, snapshots, recording) enabled, the recording one shown:
    // paused and single frame as while playing.
    void EnableStillPictureItems();
    // The library's thermometry callback (its thread): the block goes to the
    // data object given as user value.
    static void PlaybackThermometricDataCallback(long nPort, const Replix::ThermometricDataInfo* pRecord,
                                                 void* pUser);

    std::unique_ptr<Replix::CPlaybackCamera> m_pPlaybackCamera;
    uint m_uReversePlaybackKey = 0;
    QPointer<CAbstractCameraPlaybackDelegate> m_pPlaybackDelegate;
    QPointer<QWidget> m_pDisplayWindow;
    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
    QMap<uint, QPointer<QWidget>> m_mapMirrorWindows;
    vantreldesk::ICamera* m_pCamera = nullptr;
    vantreldesk::CameraStruct m_struCamera;
    QTimer* m_pTimer = nullptr;
    time_t m_tmClipStart = 0;
    bool m_bSyncPlayback = false;
    bool m_bRestorePending = false;
    PlaybackStateStruct m_struSavedState;
    bool m_bPlayTimeOnce = false;
    SoundMemory m_struSoundMemory;
    bool m_bBindOption = false;
    bool m_bTemperatureDisplay = false;
    std::unique_ptr<CPlaybackThermometricData> m_pThermometricData;
    QMap<int, QPolygon> m_mapRealRects;
    bool m_bEagleEye = false;        // the bound camera supports eagle-eye viewing
    bool m_bEagleEyeOpen = false;
    bool m_bCloudPlayback = false;   // the camera is a cloud-service camera
    std::string m_strTelunoSession;

    // --- operations: private helpers (OPS) ---
    // The sound of the playback now (valid, open, volume).
    SoundMemory CurrentSound() const;
    // The snapshot's preconditions (right, space, playing) and the library's
    // snapshot; each refusal shown as the operation shows it.
    bool TakeLibrarySnapshot();
    // The host's object of the bound camera (found by the record's id), which
    // keeps the camera's eagle-eye playback record; null without one.
    vantreldesk::ICamera* EagleEyeCameraObject() const;
    // Hands a kept rotation to the library as it is (not added to itself).
    bool ApplyStoredRotation(float fRotateX, float fRotateY, float fZoom);
    // The sound of the forward play that reverse play replaced: reverse play
    // has none, so forward play after it reopens this one.
    SoundMemory m_struSoundBeforeReverse;
};

} // namespace VantrelPlayWindow

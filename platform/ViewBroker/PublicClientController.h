#pragma once
// The host's controller: the access and alarm event signals, rights checks,
// lookups of cameras, doors, devices and people, the operation log and the
// error texts of the last failed library call.
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <QList>
#include <QObject>
#include <QString>

#include <VantrelGUIToolkit/Singletons.h>
#include <vantreldesk/Alarm.h>
#include <vantreldesk/OperationLogStruct.h>
#include <vantreldesk/StrGUID.h>

#include "ToolbarStruct.h"

class QAbstractItemModel;
class QWidget;
class CLogicModel;
class CDoorGroupMgrModel;
class IToolbarConfig;

// The host's camera id (0xFFFFFFFF: none).
typedef quint32 ID;

namespace vantreldesk {
class IDoor;
class ICamera;
class ILinkageObject;
class IAbstractMorvDevice;
struct CameraStruct;
struct PictureFileStruct;
class IAbstractMorvDeviceManager;
class IPersonelManager;
class IOrgnizationManagerEx;
class ICardManager;
}

class CPublicClientController : public QObject
{
    Q_OBJECT
public:
    CPublicClientController();
    ~CPublicClientController() override;

    // The host's person, organisation and card registers; null when the host
    // has none. A scripted false answer of the call's name hands out null.
    vantreldesk::IPersonelManager* GetPersonelManager();
    vantreldesk::IOrgnizationManagerEx* GetOrgnizationExManager();
    vantreldesk::ICardManager* GetCardManager();
    // The event type under which the host keeps the linkage of an alarm type.
    // Scriptable ("CPublicClientController::AlarmTypeToEventType", an int);
    // by default the event type carries the alarm type's number.
    vantreldesk::Event::EventType AlarmTypeToEventType(vantreldesk::Alarm::AlarmType enumAlarmType);

    // Rights: true when the operator holds the right. A scripted answer
    // ("CPublicClientController::CheckAcsOperRight") overrides the site's operator.
    // On a refusal with nShowWay other than 0 the host tells the operator (a
    // notice in the information area); way 0 shows nothing.
    bool CheckAcsOperRight(int nPermissionType, int nValue, QWidget* pWidget, int nShowWay);

    // A door command that a part of the client other than the door page asks
    // for (the play window's door items): door id, command type (1 open or
    // close, 2 remain open or closed) and flag (true open). The host hands
    // it to the door page through SignalDoorControl, whose OnDoorControl
    // sends it to the controller. False, and no signal, for a door the site
    // does not know or when the script says false
    // ("CPublicClientController::AcsDoorControl"). Journalled.
    bool AcsDoorControl(unsigned int nDoorID, int nCommand, bool bFlag);

    // The host's door group model: the door groups with their doors (role
    // 824 the door id; see CDoorGroupMgrModel). Null when the script says
    // false ("CPublicClientController::GetDoorGroupMgrModel"). Created on
    // first use on the caller's (GUI) thread and kept by the controller;
    // each call brings it up to date with the site's groups.
    QAbstractItemModel* GetDoorGroupMgrModel();

    // A camera right of the operator (nRight: the right code; 1 live view,
    // 2 PTZ, 3 snapshot, 4 recording, 10 voice talk, ...), decided by the
    // site for a camera it knows (false for any other id); a scripted answer
    // ("CPublicClientController::CheckCameraOperRight") overrides it.
    // On a refusal the host tells the operator (nShowWay 1: a notice in the
    // information area, 0: nothing).
    bool CheckCameraOperRight(int nRight, unsigned int nCameraID, const QString& strCameraName,
                              QWidget* pParent, int nShowWay);
    // A right bound to no camera; granted unless scripted
    // ("CPublicClientController::CheckOtherOperRight").
    bool CheckOtherOperRight(int nRight, QWidget* pParent, int nShowWay);

    // Asks the host to bring up the frame of another module (the map module
    // for a card reader's map link): the calling module, the target plug-in
    // and module names, a device GUID, an id inside that module and whether
    // to show it. The stand-in only journals the request.
    void ShowFrame(const QString& strFromModule, const QString& strPluginName, const QString& strModuleName,
                   const std::string& strDeviceGUID, int nId, bool bShow);

    // Lookups; null when the host knows nothing. The objects stay the
    // host's: callers do not release them.
    vantreldesk::IDoor* GetIDoorByID(unsigned int nDoorID);
    vantreldesk::IDoor* GetIDoorByGuid(const std::string& strDoorGUID);
    vantreldesk::ICamera* GetICameraByID(unsigned int nCameraID);
    // The host's one camera object of a site camera, without a journal entry
    // (the host's models hand out the same objects); null for an unknown id.
    vantreldesk::ICamera* CameraObject(int nCameraId);
    // Deletes the host's camera objects of those ids, as the client does once
    // their rows left the encoding-device group model
    // (CLogicModel::RemoveCameraRows): a pointer kept from before is dangling.
    // A later lookup of the id builds a fresh object. Journalled.
    void DropCameraObjects(const QList<int>& lstCameraIds);
    // The host numbers every access and alarm event it delivers, whichever
    // device raised it: one sequence for the whole process, from 1.
    static unsigned int NextAlarmId();

    // The camera's device: a maker device (vantreldesk::IAbstractMorvDevice)
    // for a camera of a site controller or of an encoder of its own; null
    // when the host knows no such device. The objects stay the host's.
    vantreldesk::ILinkageObject* GetIDeviceByGUID(const std::string& strDeviceGUID);
    // The same by the host's device id and device category (the encoders of
    // other makers); the simulated site has none: null.
    vantreldesk::ILinkageObject* GetIDeviceByID(int nDeviceID, int nDeviceCategory);
    // Whether the camera is a device's zero channel (its composite output),
    // from the site; false for null.
    bool IsZeroChannel(const vantreldesk::ICamera* pCamera);

    // Voice talk with a camera: bDeviceTalk true for the talk through the
    // camera's device channel, false for IP talk. States only; a start or
    // stop emits the matching state signal. Journalled.
    bool IsCameraVoiceTalk(const vantreldesk::ICamera* pCamera, bool bDeviceTalk);
    bool StartVoiceTalk(const vantreldesk::ICamera* pCamera, QWidget* pParent, const std::string& strSession,
                        bool bDeviceTalk);
    // Stops whichever talk with the camera runs.
    void StopVoiceTalk(const vantreldesk::ICamera* pCamera, const std::string& strSession, QWidget* pParent);
    // Whether a voice talk of either kind runs with any camera. Journalled.
    bool IsVoiceTalk();
    // The cloud service's voice message state; journalled.
    void SetTelunoVoiceMessage(int nState, int nValue);

    // Tracking on the camera's device: TrackEnable toggles it and, like
    // GetTrackEnable, answers 2 when tracking is on, 1 when off, 0 on failure
    // (null, a camera the site does not know or whose device does not track,
    // or a scripted false of the call's name); a device that does not track
    // is told to the operator when bShowError is set. Each camera starts
    // with the site's tracking state, again after a site load.
    int TrackEnable(const vantreldesk::ICamera* pCamera, bool bShowError, QWidget* pParent);
    int GetTrackEnable(const vantreldesk::ICamera* pCamera, bool bShowError, QWidget* pParent);

    // Sets the camera's clock to the client's time; journalled with the
    // camera and the parent. False for null or when the script says false
    // ("CPublicClientController::CheckCameraTime"); then the host tells the
    // operator.
    bool CheckCameraTime(const vantreldesk::ICamera* pCamera, QWidget* pParent);

    // The host's options for the play windows; scriptable by the call's name
    // (bools). Wheel zoom: off; the play-window tool bar: shown; access
    // control: supported.
    bool IsEnableWheelControlZoom();
    bool IsShowPlayWindowToolbar();
    bool IsSupportAccessControl();

    // The host's tool-bar configuration object; null until the host sets one
    // (SetToolbarConfig; not owned) or when the script says false
    // ("CPublicClientController::GetToolbarConfig").
    IToolbarConfig* GetToolbarConfig();
    void SetToolbarConfig(IToolbarConfig* pConfig);

    // The host's operation log of live view: log type 200 preview started,
    // 201 stopped, ...; the camera journalled as its id and name.
    void WriteLiveViewLog(int nLogType, const vantreldesk::CameraStruct& struCamera);

    // The host's operation log of a camera cycle on a play window: 202
    // started, 203 paused, 208 resumed, 207 stopped; the camera the entry is
    // written for by name (local code page) and id.
    void WriteGroupCycleLog(int nLogType, const std::string& strCameraName, unsigned int nCameraID);

    // The host's operation log of playback: 802 playback started, 803
    // stopped or failed, ...; journalled with the camera's id and name.
    void WritePlaybackLog(int nLogType, const vantreldesk::CameraStruct& struCamera);
    // A snapshot written: 806 a playback snapshot, 204 a live custom
    // snapshot, ...; the path in the local code page. The host then knows the
    // picture (FindPictureFileByPath) with the time of the entry.
    void WriteSnapshotLog(int nLogType, const vantreldesk::CameraStruct& struCamera, const std::string& strPicturePath);
    // A video file finished (807, 808 a clip): the entry's time, the camera,
    // the file and its first picture (local code page), and the span the
    // file holds (time_t seconds).
    void WriteVideoLog(int nLogType, qint64 tTime, const vantreldesk::CameraStruct& struCamera,
                       const std::string& strFilePath, const std::string& strPicturePath, qint64 tFileBegin,
                       qint64 tFileEnd);

    // The host's snapshot picture type: 1 bitmap files, any other value JPEG
    // (the default, 0). Settable (SetSnapshotPicType) and scriptable
    // ("CPublicClientController::GetSnapshotPicType", an int).
    int GetSnapshotPicType();
    void SetSnapshotPicType(int nPicType);

    // The host's capture folder setting; empty when the configuration sets
    // none (then the client's default applies). The site's captureFolder
    // unless set here (SetCaptureFolder; an empty text falls back to the
    // site's); journalled. The one setting the host's configuration
    // (GetCapturePath) and every stand-in that writes a capture use too.
    QString GetCaptureFolder();
    void SetCaptureFolder(const QString& strFolder);

    // The record of a picture the host knows: one a snapshot log named (its
    // time: the entry's) or one registered by RegisterPictureFile. False for
    // any other path; scriptable false ("CPublicClientController::FindPictureFileByPath"),
    // or a text: the path is then known, its record naming that file (a test
    // points the record at a file of a chosen size) with the current time.
    bool FindPictureFileByPath(vantreldesk::PictureFileStruct& struPicture, const std::string& strPicturePath);

    // The host's e-mail settings. CheckEmailConfigEmpty: true while none are
    // saved (the stand-in starts with settings; SetEmailConfigured or a
    // scripted answer of the call's name decides). ShowEMailConfigWindow: the
    // host's modal settings window; the operator saves settings there unless
    // the script says false ("CPublicClientController::ShowEMailConfigWindow").
    // Both journalled with the parent's class.
    bool CheckEmailConfigEmpty(QWidget* pParent);
    void ShowEMailConfigWindow(QWidget* pParent);
    void SetEmailConfigured(bool bConfigured);
    void RegisterPictureFile(const std::string& strPicturePath, qint64 tTime, unsigned int nCameraID);

    // The host's device manager; the simulated one unless the host set its
    // own (SetMorvDeviceManager; not owned). Scriptable null
    // ("CPublicClientController::GetMorvDeviceManager" false).
    vantreldesk::IAbstractMorvDeviceManager* GetMorvDeviceManager();
    void SetMorvDeviceManager(vantreldesk::IAbstractMorvDeviceManager* pManager);

    // The host's operation log: an access-controller operation. Texts are in
    // the local code page. Journalled with every argument.
    void WriteAccessControllerOperateLog(vantreldesk::OperationLogStruct::LogType enumLogType,
                                         const std::string& strDeviceName, const std::string& strDoorName,
                                         int nElementType, const std::string& strText,
                                         unsigned int nCameraID, std::string strPicturePath);

    // The host's encoding-device group model (cameras); null when the script
    // says false ("CPublicClientController::GetEncodeGroupMgrModel"). Created
    // on first use on the caller's (GUI) thread and kept by the controller.
    CLogicModel* GetEncodeGroupMgrModel();

    // The text of the last failed library call, for the operator. Scriptable
    // ("CPublicClientController::GetErrorInfo", a text).
    QString GetErrorInfo();
    // The code of the last failed library call (0: none).
    int GetErrorCode();
    // The last failed library call's error as the pair the host keeps: the
    // library's error module (each reporting library has its own number)
    // and its code; 0, 0 when none failed. GetErrorInfoByCode of that pair
    // gives the call's text. Journalled.
    void GetErrorCode(int& nErrorModule, int& nErrorCode);
    // The text of a library error given as module and code (a stream
    // notification's error). Scriptable ("CPublicClientController::GetErrorInfoByCode").
    QString GetErrorInfoByCode(int nErrorModule, int nErrorCode);
    // The stand-in libraries report their failures here, as the real host
    // reads them from each library.
    void SetLastLibraryError(const QString& strLibrary, int nCode, const QString& strReason);

signals:
    // Every access or alarm event; the object is a CClientAlarmEventPool that
    // lives until the signal returns.
    void SignalClientAlarmEvent(QObject* pEvent);
    // A captured picture's address for an event.
    void SignalClientAlarmEventUrl(unsigned int nAlarmId, unsigned int nPictureKind,
                                   const vantreldesk::StrGUID& guidDevice, const QString& strUrl,
                                   time_t tAlarmTime, unsigned int nReserved);
    // A door command raised by the host (AcsDoorControl): door id, command
    // type, open flag. The door page commands that door.
    void SignalDoorControl(unsigned int nEntity, const int nType, const bool bOpen);
    // A voice talk with a camera started or stopped: through the device
    // channel, and IP talk.
    void SignalCameraVoiceTalkStateChanged(ID idCamera, bool bTalk);
    void SignalIPCameraVoiceTalkStateChanged(ID idCamera, bool bTalk);
    // The operator changed the play windows' tool-bar layout.
    void SignalCustomPlayWindowToolBarChanged(const ToolbarStruct& struToolbar);
    // Asks the host to show its event management frame (the video link
    // page's button). Journalled each time it is emitted.
    void SignalShowEventManagementFrame();

private:
    std::mutex m_mutexLookups;
    std::map<int, std::unique_ptr<vantreldesk::IDoor>> m_mapDoors;
    std::map<int, std::unique_ptr<vantreldesk::ICamera>> m_mapCameras;
    std::map<std::string, std::unique_ptr<vantreldesk::IAbstractMorvDevice>> m_mapDevices;
    std::unique_ptr<CLogicModel> m_pEncodeGroupModel;
    std::unique_ptr<CDoorGroupMgrModel> m_pDoorGroupModel;
    QString m_strLastError;
    int m_nLastErrorCode = 0;
    int m_nLastErrorModule = 0;
    IToolbarConfig* m_pToolbarConfig = nullptr;
    std::map<unsigned int, int> m_mapVoiceTalk;   // camera id -> 1 device talk, 2 IP talk
    std::map<unsigned int, bool> m_mapTrack;      // camera id -> tracking on, once toggled
    int m_nSnapshotPicType = 0;
    bool m_bEmailConfigured = true;
    struct KnownPicture { qint64 tTime = -1; unsigned int nCameraID = 0xFFFFFFFFu; };
    std::map<std::string, KnownPicture> m_mapPictures;
    vantreldesk::IAbstractMorvDeviceManager* m_pDeviceManager = nullptr;
    std::unique_ptr<vantreldesk::IAbstractMorvDeviceManager> m_pOwnDeviceManager;
};

extern template class VantrelGUIToolkit::CObjectSingleton<CPublicClientController>;

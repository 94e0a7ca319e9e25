#pragma once
// The host's controller: the access and alarm event signals, rights checks,
// lookups of cameras, doors, devices and people, the operation log and the
// error texts of the last failed library call.
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <QObject>
#include <QString>

#include <VantrelGUIToolkit/Singletons.h>
#include <vantreldesk/Alarm.h>
#include <vantreldesk/OperationLogStruct.h>
#include <vantreldesk/StrGUID.h>

class QWidget;
class CLogicModel;

namespace vantreldesk {
class IDoor;
class ICamera;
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
    bool CheckAcsOperRight(int nPermissionType, int nValue, QWidget* pWidget, int nShowWay);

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
    // The host numbers every access and alarm event it delivers, whichever
    // device raised it: one sequence for the whole process, from 1.
    static unsigned int NextAlarmId();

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
    // A door command raised by the host itself: door id, command type, open flag.
    void SignalDoorControl(unsigned int nEntity, const int nType, const bool bOpen);

private:
    std::mutex m_mutexLookups;
    std::map<int, std::unique_ptr<vantreldesk::IDoor>> m_mapDoors;
    std::map<int, std::unique_ptr<vantreldesk::ICamera>> m_mapCameras;
    std::unique_ptr<CLogicModel> m_pEncodeGroupModel;
    QString m_strLastError;
};

extern template class VantrelGUIToolkit::CObjectSingleton<CPublicClientController>;

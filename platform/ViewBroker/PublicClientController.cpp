#include "PublicClientController.h"

#include <atomic>

#include <QWidget>

#include "LogicModel.h"

#include <VantrelGUIToolkit/TextCodec.h>

#include <vantreldesk/ICamera.h>
#include <vantreldesk/IDoor.h>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/host/SimCamera.h>
#include <sim/host/SimDoor.h>
#include <sim/people/CardManager.h>
#include <sim/people/OrgnizationManager.h>
#include <sim/people/PersonelManager.h>

template class VantrelGUIToolkit::CObjectSingleton<CPublicClientController>;

CPublicClientController::CPublicClientController() = default;
CPublicClientController::~CPublicClientController() = default;

namespace {

// A manager getter: the site's manager unless the script says false.
template <typename T>
T* HandOutManager(const QString& strCall, T* pManager)
{
    StandIn::Script::Instance().ApplyDelay(strCall);
    T* p = StandIn::Script::Instance().AnswerOr<bool>(strCall, true) ? pManager : nullptr;
    StandIn::Journal::Instance().Record("ViewBroker", strCall, QVariantMap(), p != nullptr);
    return p;
}

} // namespace

vantreldesk::IPersonelManager* CPublicClientController::GetPersonelManager()
{
    return HandOutManager<vantreldesk::IPersonelManager>(
        QStringLiteral("CPublicClientController::GetPersonelManager"), &sim::CPersonelManager::Instance());
}

vantreldesk::IOrgnizationManagerEx* CPublicClientController::GetOrgnizationExManager()
{
    return HandOutManager<vantreldesk::IOrgnizationManagerEx>(
        QStringLiteral("CPublicClientController::GetOrgnizationExManager"), &sim::COrgnizationManager::Instance());
}

vantreldesk::ICardManager* CPublicClientController::GetCardManager()
{
    return HandOutManager<vantreldesk::ICardManager>(
        QStringLiteral("CPublicClientController::GetCardManager"), &sim::CCardManager::Instance());
}

vantreldesk::Event::EventType CPublicClientController::AlarmTypeToEventType(vantreldesk::Alarm::AlarmType enumAlarmType)
{
    static const QString kCall = QStringLiteral("CPublicClientController::AlarmTypeToEventType");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const int nEventType = StandIn::Script::Instance().AnswerOr<int>(kCall, static_cast<int>(enumAlarmType));
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"alarmType", static_cast<int>(enumAlarmType)}}, nEventType);
    return static_cast<vantreldesk::Event::EventType>(nEventType);
}

bool CPublicClientController::CheckAcsOperRight(int nPermissionType, int nValue, QWidget* pWidget, int nShowWay)
{
    static const QString kCall = QStringLiteral("CPublicClientController::CheckAcsOperRight");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const bool bRight = StandIn::Script::Instance().AnswerOr<bool>(kCall, sim::CSite::Instance().GetOperator().bAcsOperRight);
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"permissionType", nPermissionType}, {"value", nValue},
         {"widget", pWidget ? pWidget->metaObject()->className() : QString()}, {"showWay", nShowWay}},
        bRight);
    return bRight;
}

void CPublicClientController::ShowFrame(const QString& strFromModule, const QString& strPluginName,
                                        const QString& strModuleName, const std::string& strDeviceGUID, int nId,
                                        bool bShow)
{
    static const QString kCall = QStringLiteral("CPublicClientController::ShowFrame");
    StandIn::Script::Instance().ApplyDelay(kCall);
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"from", strFromModule}, {"plugin", strPluginName}, {"module", strModuleName},
         {"deviceGuid", QString::fromStdString(strDeviceGUID)}, {"id", nId}, {"show", bShow}});
}

vantreldesk::IDoor* CPublicClientController::GetIDoorByID(unsigned int nDoorID)
{
    vantreldesk::IDoor* pDoor = nullptr;
    if (nDoorID <= 0x7FFFFFFFu && sim::CSite::Instance().FindDoor(static_cast<int>(nDoorID), nullptr)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        std::unique_ptr<vantreldesk::IDoor>& p = m_mapDoors[static_cast<int>(nDoorID)];
        if (!p) p.reset(new sim::CSimDoor(static_cast<int>(nDoorID)));
        pDoor = p.get();
    }
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::GetIDoorByID"),
        {{"doorId", nDoorID}}, pDoor != nullptr);
    return pDoor;
}

vantreldesk::IDoor* CPublicClientController::GetIDoorByGuid(const std::string& strDoorGUID)
{
    vantreldesk::IDoor* pDoor = nullptr;
    sim::SiteDoor door;
    if (sim::CSite::Instance().FindDoorByGuid(QString::fromStdString(strDoorGUID), &door)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        std::unique_ptr<vantreldesk::IDoor>& p = m_mapDoors[door.nId];
        if (!p) p.reset(new sim::CSimDoor(door.nId));
        pDoor = p.get();
    }
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::GetIDoorByGuid"),
        {{"guid", QString::fromStdString(strDoorGUID)}}, pDoor != nullptr);
    return pDoor;
}

vantreldesk::ICamera* CPublicClientController::GetICameraByID(unsigned int nCameraID)
{
    vantreldesk::ICamera* pCamera = nCameraID <= 0x7FFFFFFFu ? CameraObject(static_cast<int>(nCameraID)) : nullptr;
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::GetICameraByID"),
        {{"cameraId", nCameraID}}, pCamera != nullptr);
    return pCamera;
}

unsigned int CPublicClientController::NextAlarmId()
{
    static std::atomic<unsigned int> s_nNext(1);
    return s_nNext++;
}

vantreldesk::ICamera* CPublicClientController::CameraObject(int nCameraId)
{
    if (!sim::CSite::Instance().FindCamera(nCameraId, nullptr)) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    std::unique_ptr<vantreldesk::ICamera>& p = m_mapCameras[nCameraId];
    if (!p) p.reset(new sim::CSimCamera(nCameraId));
    return p.get();
}

void CPublicClientController::WriteAccessControllerOperateLog(vantreldesk::OperationLogStruct::LogType enumLogType,
                                                              const std::string& strDeviceName, const std::string& strDoorName,
                                                              int nElementType, const std::string& strText,
                                                              unsigned int nCameraID, std::string strPicturePath)
{
    using VantrelGUIToolkit::ConvertToUnicode;
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::WriteAccessControllerOperateLog"),
        {{"logType", static_cast<int>(enumLogType)},
         {"deviceName", ConvertToUnicode(strDeviceName.c_str())},
         {"doorName", ConvertToUnicode(strDoorName.c_str())},
         {"elementType", nElementType},
         {"text", ConvertToUnicode(strText.c_str())},
         {"cameraId", nCameraID},
         {"picturePath", ConvertToUnicode(strPicturePath.c_str())}});
}

CLogicModel* CPublicClientController::GetEncodeGroupMgrModel()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetEncodeGroupMgrModel");
    CLogicModel* pModel = nullptr;
    if (StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        if (!m_pEncodeGroupModel) m_pEncodeGroupModel.reset(new CLogicModel());
        pModel = m_pEncodeGroupModel.get();
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), pModel != nullptr);
    return pModel;
}

QString CPublicClientController::GetErrorInfo()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetErrorInfo");
    QString strText;
    {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        strText = m_strLastError;
    }
    strText = StandIn::Script::Instance().AnswerOr<QString>(kCall, strText);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), strText);
    return strText;
}

void CPublicClientController::SetLastLibraryError(const QString& strLibrary, int nCode, const QString& strReason)
{
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    m_strLastError = QStringLiteral("%1 error %2: %3").arg(strLibrary).arg(nCode).arg(strReason);
}

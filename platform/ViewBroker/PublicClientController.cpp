/*
 * Plays the host's controller for the plug-ins: it hands out managers, models, doors, cameras and
 * devices, answers permission and settings questions, and takes log and error reports. Many calls
 * share one shape: a default comes from the site or from stored state, a script may replace it,
 * and the journal records the outcome. Door, camera and device objects are made on first request
 * and stay owned by the controller. Their maps and the last error share one mutex, m_mutexLookups,
 * which is released before the journal is written or a signal is emitted.
 */
#include "PublicClientController.h"

#include <atomic>
#include <vector>

#include <QDateTime>

#include <QWidget>

#include "DoorGroupMgrModel.h"
#include "IToolbarConfig.h"
#include "LogicModel.h"

#include <VantrelGUIToolkit/TextCodec.h>

#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IDoor.h>
#include <vantreldesk/PictureFileStruct.h>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/host/SimCamera.h>
#include <sim/host/SimCameraDevice.h>
#include <sim/host/SimConfigManager.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/host/SimDoor.h>
#include <sim/people/CardManager.h>
#include <sim/people/OrgnizationManager.h>
#include <sim/people/PersonelManager.h>

#include "InformationMgr.h"

// Explicit instantiation puts the singleton's members for this class into this unit, so units that
// declare the template extern can link to them.
template class VantrelGUIToolkit::CObjectSingleton<CPublicClientController>;

CPublicClientController::CPublicClientController()
{
    // The types of the signals below, for receivers on other threads.
    qRegisterMetaType<ID>("ID");
    qRegisterMetaType<ToolbarStruct>("ToolbarStruct");
    // A new site starts its cameras' tracking from its own records. Direct:
    // the controller may have been made on a thread without an event loop.
    connect(&sim::CSite::Instance(), &sim::CSite::SignalSiteLoaded, this, [this]() {
        // A direct connection runs this on the thread that emits the signal, hence the lock. With
        // the map empty, GetTrackEnable falls back on the tracking records of the new site.
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        m_mapTrack.clear();
    }, Qt::DirectConnection);
    // The host's answer to the request is its own; the stand-in records it.
    connect(this, &CPublicClientController::SignalShowEventManagementFrame, this, []() {
        StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::SignalShowEventManagementFrame"));
    }, Qt::DirectConnection);
}
CPublicClientController::~CPublicClientController() = default;

namespace {

// A manager getter: the site's manager unless the script says false.
template <typename T>
T* HandOutManager(const QString& strCall, T* pManager)
{
    StandIn::Script::Instance().ApplyDelay(strCall);
    // The script can only withhold the manager: true, which is also the default, hands it out, and
    // false gives null, which callers must be ready for.
    T* p = StandIn::Script::Instance().AnswerOr<bool>(strCall, true) ? pManager : nullptr;
    StandIn::Journal::Instance().Record("ViewBroker", strCall, QVariantMap(), p != nullptr);
    return p;
}

} // namespace

vantreldesk::IPersonelManager* CPublicClientController::GetPersonelManager()
{
    // The pointer leads to the manager's shared instance, so the caller must not delete it. The
    // two getters below work the same way.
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
    // Without a script the number is kept and only the enumeration changes: alarm type 5 becomes
    // event type 5.
    const int nEventType = StandIn::Script::Instance().AnswerOr<int>(kCall, static_cast<int>(enumAlarmType));
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"alarmType", static_cast<int>(enumAlarmType)}}, nEventType);
    return static_cast<vantreldesk::Event::EventType>(nEventType);
}

bool CPublicClientController::CheckAcsOperRight(int nPermissionType, int nValue, QWidget* pWidget, int nShowWay)
{
    static const QString kCall = QStringLiteral("CPublicClientController::CheckAcsOperRight");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // The default is one flag of the site's operator. Permission type and value are journalled but
    // do not influence the answer.
    const bool bRight = StandIn::Script::Instance().AnswerOr<bool>(kCall, sim::CSite::Instance().GetOperator().bAcsOperRight);
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"permissionType", nPermissionType}, {"value", nValue},
         {"widget", pWidget ? pWidget->metaObject()->className() : QString()}, {"showWay", nShowWay}},
        bRight);
    // A refusal is shown to the user only when nShowWay is not 0; with 0 the caller gets the
    // result silently.
    if (!bRight && nShowWay != 0) {
        VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            QStringLiteral("No access control operation permission."), pWidget, false, false, false);
    }
    return bRight;
}

bool CPublicClientController::AcsDoorControl(unsigned int nDoorID, int nCommand, bool bFlag)
{
    static const QString kCall = QStringLiteral("CPublicClientController::AcsDoorControl");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // The range test comes before the cast: ids from 0x80000000 up would not fit an int and count
    // as unknown doors. The null argument asks only whether the door exists.
    const bool bKnown = nDoorID <= 0x7FFFFFFFu && sim::CSite::Instance().FindDoor(static_cast<int>(nDoorID), nullptr);
    // The script can overrule the site either way, so a scripted true counts as sent even for an
    // unknown door.
    const bool bSent = StandIn::Script::Instance().AnswerOr<bool>(kCall, bKnown);
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"doorId", nDoorID}, {"command", nCommand}, {"flag", bFlag}}, bSent);
    if (bSent) {
        // The call is journalled before the signal goes out, so records written by directly
        // connected slots come after it.
        emit SignalDoorControl(nDoorID, nCommand, bFlag);
    }
    return bSent;
}

QAbstractItemModel* CPublicClientController::GetDoorGroupMgrModel()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetDoorGroupMgrModel");
    CDoorGroupMgrModel* pModel = nullptr;
    if (StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        if (!m_pDoorGroupModel) m_pDoorGroupModel.reset(new CDoorGroupMgrModel());
        // On the request that builds the model its constructor has just filled it, so Refresh
        // finds no difference. Later requests pick up changed groups here.
        m_pDoorGroupModel->Refresh();
        pModel = m_pDoorGroupModel.get();
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), pModel != nullptr);
    return pModel;
}

void CPublicClientController::ShowFrame(const QString& strFromModule, const QString& strPluginName,
                                        const QString& strModuleName, const std::string& strDeviceGUID, int nId,
                                        bool bShow)
{
    static const QString kCall = QStringLiteral("CPublicClientController::ShowFrame");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // Apart from a scripted delay this record is the whole effect: no frame is opened or closed
    // here.
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"from", strFromModule}, {"plugin", strPluginName}, {"module", strModuleName},
         {"deviceGuid", QString::fromStdString(strDeviceGUID)}, {"id", nId}, {"show", bShow}});
}

vantreldesk::IDoor* CPublicClientController::GetIDoorByID(unsigned int nDoorID)
{
    vantreldesk::IDoor* pDoor = nullptr;
    // The site is asked on each call, before the map, so a door that a newly loaded site lacks
    // gives null even when an object for it was made earlier.
    if (nDoorID <= 0x7FFFFFFFu && sim::CSite::Instance().FindDoor(static_cast<int>(nDoorID), nullptr)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // The map adds an empty pointer for a new id, and the reference lets the object be put
        // straight into that entry. The lock must cover the whole step, or two threads could each
        // make a door for the same id.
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
    // The GUID is turned into the door's id first and the same map is used, so this lookup and
    // GetIDoorByID give one object for one door.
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
    // Ids that do not fit an int are refused before the cast; CameraObject then decides whether
    // the site knows the camera.
    vantreldesk::ICamera* pCamera = nCameraID <= 0x7FFFFFFFu ? CameraObject(static_cast<int>(nCameraID)) : nullptr;
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::GetICameraByID"),
        {{"cameraId", nCameraID}}, pCamera != nullptr);
    return pCamera;
}

unsigned int CPublicClientController::NextAlarmId()
{
    static std::atomic<unsigned int> s_nNext(1);
    // The increment is atomic, so callers on different threads get different numbers: the first
    // call gives 1, the next 2. After the largest unsigned value the count wraps to 0.
    return s_nNext++;
}

vantreldesk::ICamera* CPublicClientController::CameraObject(int nCameraId)
{
    // A camera the site does not know gives null even if its object is still in the map. The test
    // is made before the mutex is taken.
    if (!sim::CSite::Instance().FindCamera(nCameraId, nullptr)) {
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    std::unique_ptr<vantreldesk::ICamera>& p = m_mapCameras[nCameraId];
    // The map owns the object, and the raw pointer handed out is good until DropCameraObjects
    // removes the entry. If the site still has the camera after that, the next request makes a new
    // object, so old pointers must not be compared with new ones.
    if (!p) p.reset(sim::CSimCamera::Create(nCameraId));
    return p.get();
}

void CPublicClientController::DropCameraObjects(const QList<int>& lstCameraIds)
{
    // Declared outside the locked block so that the destructors run after the mutex is released.
    // The mutex is not recursive, so a destructor that came back to one of the lookups under the
    // lock would block.
    std::vector<std::unique_ptr<vantreldesk::ICamera>> vecDropped;
    QVariantList lstDropped;
    {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        for (int nCameraId : lstCameraIds) {
            // An id without an object is skipped and stays out of the journal: for 3 and 4, with
            // only 4 ever requested, the record lists 4. A repeated id is found just the first
            // time.
            auto it = m_mapCameras.find(nCameraId);
            if (it != m_mapCameras.end()) {
                vecDropped.push_back(std::move(it->second));
                m_mapCameras.erase(it);
                lstDropped << nCameraId;
            }
        }
    }
    // Written while the removed objects still exist, so this record comes before anything their
    // destructors may write.
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::DropCameraObjects"),
        {{"cameraIds", lstDropped}});
    // The objects are deleted here, outside the lock.
}

void CPublicClientController::WriteAccessControllerOperateLog(vantreldesk::OperationLogStruct::LogType enumLogType,
                                                              const std::string& strDeviceName, const std::string& strDoorName,
                                                              int nElementType, const std::string& strText,
                                                              unsigned int nCameraID, std::string strPicturePath)
{
    using VantrelGUIToolkit::ConvertToUnicode;
    // The texts arrive as encoded bytes and are converted for the journal. As they are passed
    // through c_str(), a zero byte inside a text would end it there.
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
        // No refresh on hand-out, unlike the door groups: this model reloads itself on a site
        // load, so rows taken out with RemoveCameraRows stay gone until then.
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
        // The text is copied under the lock and used after it, so the script and the journal are
        // not called with the mutex held.
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        strText = m_strLastError;
    }
    strText = StandIn::Script::Instance().AnswerOr<QString>(kCall, strText);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), strText);
    return strText;
}

namespace {

// The error modules the host gives the libraries that report failures to it
// (the stream errors of the devices use 1 and 2).
int LibraryErrorModule(const QString& strLibrary)
{
    static const struct { const char* szLibrary; int nModule; } kModules[] = {
        {"Gatrix", 101}, {"Livora", 102}, {"Replix", 103},
    };
    // The comparison is exact and case-sensitive: "Replix" gives 103, while "replix" falls through
    // to the general module 100.
    for (const auto& module : kModules) {
        if (strLibrary == QLatin1String(module.szLibrary)) return module.nModule;
    }
    return 100;
}

} // namespace

void CPublicClientController::SetLastLibraryError(const QString& strLibrary, int nCode, const QString& strReason)
{
    // Text, code and module change under one lock, so a reader gets values of the same failure.
    // "Replix" with code 5 and reason "timeout" stores "Replix error 5: timeout", code 5 and
    // module 103.
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    m_strLastError = QStringLiteral("%1 error %2: %3").arg(strLibrary).arg(nCode).arg(strReason);
    m_nLastErrorCode = nCode;
    m_nLastErrorModule = LibraryErrorModule(strLibrary);
}

int CPublicClientController::GetErrorCode()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetErrorCode");
    int nCode = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        nCode = m_nLastErrorCode;
    }
    // A scripted code replaces only this answer; the stored one is left alone, and the overload
    // below still reports it.
    nCode = StandIn::Script::Instance().AnswerOr<int>(kCall, nCode);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), nCode);
    return nCode;
}

void CPublicClientController::GetErrorCode(int& nErrorModule, int& nErrorCode)
{
    {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        nErrorModule = m_nLastErrorModule;
        nErrorCode = m_nLastErrorCode;
    }
    // This overload does not ask the script. It shares its journal name with the one above, but
    // its result is the pair as text, such as "103,5".
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::GetErrorCode"),
                                        QVariantMap(), QStringLiteral("%1,%2").arg(nErrorModule).arg(nErrorCode));
}

namespace {

// The host's texts of the stream errors the simulated devices report, by
// error module and code.
QString ErrorTextOf(int nErrorModule, int nErrorCode)
{
    struct Known { int nModule; int nCode; const char* szText; };
    static const Known kKnown[] = {
        {1, 7, "Connecting to the device failed. The device is off-line or the connection timed out."},
        {1, 10, "Receiving data from the device timed out."},
        {1, 44, "The device is busy."},
        {2, 1, "The stream has no data."},
    };
    for (const Known& k : kKnown) {
        // Module and code must both match: 1 and 44 give the busy text, while 2 and 44 end in the
        // unknown-error text below.
        if (k.nModule == nErrorModule && k.nCode == nErrorCode) return QString::fromLatin1(k.szText);
    }
    return QStringLiteral("Unknown error (module %1, code %2).").arg(nErrorModule).arg(nErrorCode);
}

QVariantMap CameraArgs(const vantreldesk::ICamera* pCamera)
{
    // The id -1 marks a null camera in the journal, so callers can build their record without
    // testing the pointer first.
    if (!pCamera) return {{"cameraId", -1}};
    return {{"cameraId", pCamera->GetCameraID()},
            {"cameraName", VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str())}};
}

bool ScriptedBool(const QString& strCall, bool bDefault, const QVariantMap& mapArgs = QVariantMap())
{
    // The common path of the plain yes/no questions: delay, then the scripted or default answer,
    // then the record, all under the same call name.
    StandIn::Script::Instance().ApplyDelay(strCall);
    const bool b = StandIn::Script::Instance().AnswerOr<bool>(strCall, bDefault);
    StandIn::Journal::Instance().Record("ViewBroker", strCall, mapArgs, b);
    return b;
}

} // namespace

QString CPublicClientController::GetErrorInfoByCode(int nErrorModule, int nErrorCode)
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetErrorInfoByCode");
    QString strKnown;
    {
        // The pair of the last failed library call gives that call's text.
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // SetLastLibraryError stores modules from 100 up, so module 0 cannot name one of its
        // failures and is left to the table. Module and code must both match, because the stored
        // text belongs to the latest failure only.
        if (nErrorModule != 0 && nErrorModule == m_nLastErrorModule && nErrorCode == m_nLastErrorCode) {
            strKnown = m_strLastError;
        }
    }
    // Still empty means the pair is not that of the last library failure. After "Replix" failed
    // with code 5, the pair 103 and 5 gives the stored text and 1 and 10 the table's.
    if (strKnown.isEmpty()) {
        strKnown = ErrorTextOf(nErrorModule, nErrorCode);
    }
    const QString strText = StandIn::Script::Instance().AnswerOr<QString>(kCall, strKnown);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"errorModule", nErrorModule}, {"errorCode", nErrorCode}},
                                        strText);
    return strText;
}

namespace {

// Whether the site's operator holds camera right nRight on the camera: the
// camera's own entry for the code, else the operator's, else granted.
bool SiteGrantsCameraRight(int nRight, unsigned int nCameraID)
{
    sim::SiteCamera camera;
    // An id that does not fit an int and a camera the site does not know both count as not
    // granted; the operator's rights are not looked at then.
    if (nCameraID > 0x7FFFFFFFu || !sim::CSite::Instance().FindCamera(static_cast<int>(nCameraID), &camera)) {
        return false;
    }
    return sim::CSite::Instance().GetOperator().IsCameraRightGranted(camera, nRight);
}

} // namespace

bool CPublicClientController::CheckCameraOperRight(int nRight, unsigned int nCameraID, const QString& strCameraName,
                                                   QWidget* pParent, int nShowWay)
{
    static const QString kCall = QStringLiteral("CPublicClientController::CheckCameraOperRight");
    StandIn::Script::Instance().ApplyDelay(kCall);
    bool bRight = SiteGrantsCameraRight(nRight, nCameraID);
    // The site's verdict is only the default here, so a script can grant a right the operator
    // lacks or refuse one he holds.
    bRight = StandIn::Script::Instance().AnswerOr<bool>(kCall, bRight);
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"right", nRight}, {"cameraId", nCameraID}, {"cameraName", strCameraName},
         {"parent", pParent ? pParent->metaObject()->className() : QString()}, {"showWay", nShowWay}},
        bRight);
    // The notice uses the name the caller passed, not the site's: "Gate 2" gives "Gate 2 No
    // permission." With nShowWay 0 the refusal stays silent.
    if (!bRight && nShowWay != 0) {
        VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            QStringLiteral("%1 No permission.").arg(strCameraName), pParent, false, false, false);
    }
    return bRight;
}

bool CPublicClientController::CheckOtherOperRight(int nRight, QWidget* pParent, int nShowWay)
{
    // Granted unless the script says false. nShowWay goes into the record only, so a refusal shows
    // no notice here, unlike in CheckCameraOperRight.
    return ScriptedBool(QStringLiteral("CPublicClientController::CheckOtherOperRight"), true,
        {{"right", nRight}, {"parent", pParent ? pParent->metaObject()->className() : QString()}, {"showWay", nShowWay}});
}

vantreldesk::ILinkageObject* CPublicClientController::GetIDeviceByGUID(const std::string& strDeviceGUID)
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetIDeviceByGUID");
    vantreldesk::ILinkageObject* pDevice = nullptr;
    const QString strGuid = QString::fromStdString(strDeviceGUID);
    // The script is asked first; a scripted false gives null without looking for the device.
    if (StandIn::Script::Instance().AnswerOr<bool>(kCall, true) && sim::CSimCameraDevice::Exists(strGuid)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // One device object is kept for each GUID, so repeated calls give the same pointer. It
        // stays owned by the map and the caller must not delete it.
        std::unique_ptr<vantreldesk::IAbstractMorvDevice>& p = m_mapDevices[strDeviceGUID];
        if (!p) p.reset(new sim::CSimCameraDevice(strGuid));
        pDevice = p.get();
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"guid", strGuid}}, pDevice != nullptr);
    return pDevice;
}

vantreldesk::ILinkageObject* CPublicClientController::GetIDeviceByID(int nDeviceID, int nDeviceCategory)
{
    // The device objects here are kept by GUID alone, so a lookup by number is recorded as failed
    // and gives null for every id and category.
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::GetIDeviceByID"),
        {{"deviceId", nDeviceID}, {"deviceCategory", nDeviceCategory}}, false);
    return nullptr;
}

bool CPublicClientController::IsZeroChannel(const vantreldesk::ICamera* pCamera)
{
    static const QString kCall = QStringLiteral("CPublicClientController::IsZeroChannel");
    sim::SiteCamera camera;
    // The order of the tests matters: the pointer is checked before its id is read, and the site
    // record is used only after it was found. Null and unknown cameras are therefore no zero
    // channel by default.
    bool bZero = pCamera && sim::CSite::Instance().FindCamera(pCamera->GetCameraID(), &camera) && camera.bZeroChannel;
    bZero = StandIn::Script::Instance().AnswerOr<bool>(kCall, bZero);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, CameraArgs(pCamera), bZero);
    return bZero;
}

namespace {
// The kinds of talk as stored in m_mapVoiceTalk. Neither may be 0, since StartVoiceTalk reads 0 as
// a fresh entry without a talk.
constexpr int kDeviceTalk = 1;
constexpr int kIPTalk = 2;
}

bool CPublicClientController::IsCameraVoiceTalk(const vantreldesk::ICamera* pCamera, bool bDeviceTalk)
{
    static const QString kCall = QStringLiteral("CPublicClientController::IsCameraVoiceTalk");
    bool bTalk = false;
    if (pCamera) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        const auto it = m_mapVoiceTalk.find(static_cast<unsigned int>(pCamera->GetCameraID()));
        // The kind has to match too: with an IP talk (2) running, a question about a device talk
        // compares 2 with 1 and gives false.
        bTalk = it != m_mapVoiceTalk.end() && it->second == (bDeviceTalk ? kDeviceTalk : kIPTalk);
    }
    QVariantMap mapArgs = CameraArgs(pCamera);
    mapArgs.insert("deviceTalk", bDeviceTalk);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, mapArgs, bTalk);
    return bTalk;
}

bool CPublicClientController::StartVoiceTalk(const vantreldesk::ICamera* pCamera, QWidget* pParent,
                                             const std::string& strSession, bool bDeviceTalk)
{
    static const QString kCall = QStringLiteral("CPublicClientController::StartVoiceTalk");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // A null camera cannot start a talk, and the script is not asked for an answer in that case.
    bool bStarted = pCamera && StandIn::Script::Instance().AnswerOr<bool>(kCall, true);
    int nStopped = 0;
    if (bStarted) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // For a camera without a talk the map creates the entry with 0, which the next line takes
        // as nothing to stop.
        int& nTalk = m_mapVoiceTalk[static_cast<unsigned int>(pCamera->GetCameraID())];
        // Remembers the kind that gives way. With a device talk (1) running, starting an IP talk
        // sets nStopped to 1 and the entry to 2; starting a device talk again leaves nStopped at
        // 0.
        nStopped = nTalk != 0 && nTalk != (bDeviceTalk ? kDeviceTalk : kIPTalk) ? nTalk : 0;
        nTalk = bDeviceTalk ? kDeviceTalk : kIPTalk;
    }
    QVariantMap mapArgs = CameraArgs(pCamera);
    mapArgs.insert("deviceTalk", bDeviceTalk);
    mapArgs.insert("session", QString::fromStdString(strSession));
    mapArgs.insert("parent", pParent ? pParent->metaObject()->className() : QString());
    StandIn::Journal::Instance().Record("ViewBroker", kCall, mapArgs, bStarted);
    // The signals go out after the lock is released, because a directly connected slot may call
    // IsCameraVoiceTalk or StopVoiceTalk, which take the same mutex. Starting the same kind again
    // repeats the started signal without a stopped one.
    if (bStarted) {
        const ID id = static_cast<ID>(pCamera->GetCameraID());
        // The host runs one talk a camera: the other kind ends first.
        if (nStopped == kDeviceTalk) emit SignalCameraVoiceTalkStateChanged(id, false);
        if (nStopped == kIPTalk) emit SignalIPCameraVoiceTalkStateChanged(id, false);
        if (bDeviceTalk) emit SignalCameraVoiceTalkStateChanged(id, true);
        else emit SignalIPCameraVoiceTalkStateChanged(id, true);
    }
    return bStarted;
}

void CPublicClientController::StopVoiceTalk(const vantreldesk::ICamera* pCamera, const std::string& strSession,
                                            QWidget* pParent)
{
    static const QString kCall = QStringLiteral("CPublicClientController::StopVoiceTalk");
    int nStopped = 0;
    if (pCamera) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        const auto it = m_mapVoiceTalk.find(static_cast<unsigned int>(pCamera->GetCameraID()));
        if (it != m_mapVoiceTalk.end()) {
            // The kind is copied before the erase, which makes the iterator invalid; the signals
            // below need it.
            nStopped = it->second;
            m_mapVoiceTalk.erase(it);
        }
    }
    QVariantMap mapArgs = CameraArgs(pCamera);
    mapArgs.insert("session", QString::fromStdString(strSession));
    mapArgs.insert("parent", pParent ? pParent->metaObject()->className() : QString());
    StandIn::Journal::Instance().Record("ViewBroker", kCall, mapArgs, nStopped != 0);
    // nStopped differs from 0 only when a camera was given, so the pointer can be used here
    // without another test. Stopping a camera that has no talk emits nothing.
    if (nStopped == kDeviceTalk) emit SignalCameraVoiceTalkStateChanged(static_cast<ID>(pCamera->GetCameraID()), false);
    if (nStopped == kIPTalk) emit SignalIPCameraVoiceTalkStateChanged(static_cast<ID>(pCamera->GetCameraID()), false);
}

bool CPublicClientController::IsVoiceTalk()
{
    bool bTalk = false;
    {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // StopVoiceTalk erases its entry instead of setting it to 0, so an entry in the map means
        // a running talk and the test for empty is enough. Keep it so when changing either method.
        bTalk = !m_mapVoiceTalk.empty();
    }
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::IsVoiceTalk"),
                                        QVariantMap(), bTalk);
    return bTalk;
}

void CPublicClientController::SetTelunoVoiceMessage(int nState, int nValue)
{
    // State and value are journalled and nothing else; the talks in m_mapVoiceTalk are not
    // affected.
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::SetTelunoVoiceMessage"),
                                        {{"state", nState}, {"value", nValue}});
}

namespace {
// The results of TrackEnable and GetTrackEnable for a camera that can track. Both return 0 when
// the camera is null or unknown, does not support tracking, or the script refuses.
constexpr int kTrackOn = 2;
constexpr int kTrackOff = 1;

// The site's tracking record of the camera; false for null or a camera the
// site does not know.
bool SiteTrackingOf(const vantreldesk::ICamera* pCamera, sim::SiteTracking* pOut)
{
    sim::SiteCamera camera;
    // On false the caller's record is left as it was, so it must be read only after a true result.
    if (!pCamera || !sim::CSite::Instance().FindCamera(pCamera->GetCameraID(), &camera)) return false;
    *pOut = camera.tracking;
    return true;
}

// Tells the operator that the camera's device refused a tracking request.
void ShowTrackingFailure(const vantreldesk::ICamera* pCamera, QWidget* pParent)
{
    // The operation text is empty and therefore drops out of the notice, which reads "Gate 2 The
    // device refused the tracking request."
    VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowLastErrorInfo(
        QStringLiteral("The device refused the tracking request."),
        VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()), QString(), pParent);
}

} // namespace

int CPublicClientController::TrackEnable(const vantreldesk::ICamera* pCamera, bool bShowError, QWidget* pParent)
{
    static const QString kCall = QStringLiteral("CPublicClientController::TrackEnable");
    StandIn::Script::Instance().ApplyDelay(kCall);
    int nResult = 0;
    sim::SiteTracking tracking;
    const bool bKnown = SiteTrackingOf(pCamera, &tracking);
    if (bKnown && tracking.bSupported && StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // The first call for a camera seeds its entry with the site's setting; emplace leaves an
        // existing entry alone. The flag is then flipped, so the method toggles rather than
        // enables: a site setting of true gives kTrackOff on the first call and kTrackOn on the
        // second.
        const auto it = m_mapTrack.emplace(static_cast<unsigned int>(pCamera->GetCameraID()), tracking.bEnabled).first;
        it->second = !it->second;
        nResult = it->second ? kTrackOn : kTrackOff;
    } else if (bKnown && bShowError) {
        // Reached only for a camera the site knows, so the pointer is not null here. A null or
        // unknown camera gives 0 without a notice, whatever bShowError says.
        ShowTrackingFailure(pCamera, pParent);
    }
    QVariantMap mapArgs = CameraArgs(pCamera);
    mapArgs.insert("showError", bShowError);
    mapArgs.insert("parent", pParent ? pParent->metaObject()->className() : QString());
    StandIn::Journal::Instance().Record("ViewBroker", kCall, mapArgs, nResult);
    return nResult;
}

int CPublicClientController::GetTrackEnable(const vantreldesk::ICamera* pCamera, bool bShowError, QWidget* pParent)
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetTrackEnable");
    StandIn::Script::Instance().ApplyDelay(kCall);
    int nResult = 0;
    sim::SiteTracking tracking;
    const bool bKnown = SiteTrackingOf(pCamera, &tracking);
    if (bKnown && tracking.bSupported && StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        const auto it = m_mapTrack.find(static_cast<unsigned int>(pCamera->GetCameraID()));
        // Reads without adding an entry, so a camera that was not toggled keeps following the
        // site's record. A toggled one answers from the map until the next site load clears it.
        nResult = (it != m_mapTrack.end() ? it->second : tracking.bEnabled) ? kTrackOn : kTrackOff;
    } else if (bKnown && bShowError) {
        ShowTrackingFailure(pCamera, pParent);
    }
    QVariantMap mapArgs = CameraArgs(pCamera);
    mapArgs.insert("showError", bShowError);
    mapArgs.insert("parent", pParent ? pParent->metaObject()->className() : QString());
    StandIn::Journal::Instance().Record("ViewBroker", kCall, mapArgs, nResult);
    return nResult;
}

bool CPublicClientController::CheckCameraTime(const vantreldesk::ICamera* pCamera, QWidget* pParent)
{
    static const QString kCall = QStringLiteral("CPublicClientController::CheckCameraTime");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // No clock is read or set: the answer is true for a given camera unless the script says false,
    // and false for null.
    const bool bSet = pCamera && StandIn::Script::Instance().AnswerOr<bool>(kCall, true);
    QVariantMap mapArgs = CameraArgs(pCamera);
    mapArgs.insert("parent", pParent ? pParent->metaObject()->className() : QString());
    StandIn::Journal::Instance().Record("ViewBroker", kCall, mapArgs, bSet);
    // A null camera fails without a notice, since the text needs the camera's name.
    if (!bSet && pCamera) {
        VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
            QStringLiteral("%1 Synchronizing the time failed.")
                .arg(VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str())),
            pParent, false, false, false);
    }
    return bSet;
}

bool CPublicClientController::IsEnableWheelControlZoom()
{
    // Off unless the script turns it on; the two questions below are answered with true by
    // default.
    return ScriptedBool(QStringLiteral("CPublicClientController::IsEnableWheelControlZoom"), false);
}

bool CPublicClientController::IsShowPlayWindowToolbar()
{
    return ScriptedBool(QStringLiteral("CPublicClientController::IsShowPlayWindowToolbar"), true);
}

bool CPublicClientController::IsSupportAccessControl()
{
    return ScriptedBool(QStringLiteral("CPublicClientController::IsSupportAccessControl"), true);
}

IToolbarConfig* CPublicClientController::GetToolbarConfig()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetToolbarConfig");
    IToolbarConfig* pConfig = nullptr;
    if (StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // The controller does not own this object. Callers must expect null, both from a scripted
        // refusal and when no configuration is set.
        pConfig = m_pToolbarConfig;
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), pConfig != nullptr);
    return pConfig;
}

void CPublicClientController::SetToolbarConfig(IToolbarConfig* pConfig)
{
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    // Only the pointer is kept and a former one is not deleted, so the object must outlive its
    // registration. Passing null withdraws it.
    m_pToolbarConfig = pConfig;
}

void CPublicClientController::WriteLiveViewLog(int nLogType, const vantreldesk::CameraStruct& struCamera)
{
    // The camera by id and name only: the record also carries its stream key.
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::WriteLiveViewLog"),
        {{"logType", nLogType}, {"cameraId", struCamera.nCameraID},
         {"cameraName", VantrelGUIToolkit::ConvertToUnicode(struCamera.strCameraName.c_str())}});
}

namespace {

// The common part of the playback, snapshot and video records, to which the callers add their own
// entries.
QVariantMap CameraRecordArgs(int nLogType, const vantreldesk::CameraStruct& struCamera)
{
    // The camera by id and name only: the record also carries its stream key.
    return {{"logType", nLogType}, {"cameraId", struCamera.nCameraID},
            {"cameraName", VantrelGUIToolkit::ConvertToUnicode(struCamera.strCameraName.c_str())}};
}

} // namespace

void CPublicClientController::WriteGroupCycleLog(int nLogType, const std::string& strCameraName, unsigned int nCameraID)
{
    // The caller passes name and id separately here, but the keys are those of the other camera
    // logs, so the records can be read the same way.
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::WriteGroupCycleLog"),
        {{"logType", nLogType}, {"cameraId", nCameraID},
         {"cameraName", VantrelGUIToolkit::ConvertToUnicode(strCameraName.c_str())}});
}

void CPublicClientController::WritePlaybackLog(int nLogType, const vantreldesk::CameraStruct& struCamera)
{
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::WritePlaybackLog"),
                                        CameraRecordArgs(nLogType, struCamera));
}

void CPublicClientController::WriteSnapshotLog(int nLogType, const vantreldesk::CameraStruct& struCamera,
                                               const std::string& strPicturePath)
{
    QVariantMap mapArgs = CameraRecordArgs(nLogType, struCamera);
    mapArgs.insert("picturePath", VantrelGUIToolkit::ConvertToUnicode(strPicturePath.c_str()));
    // A snapshot that was written is also made known to FindPictureFileByPath, with the present
    // time in seconds. An empty path is skipped, as it would create an entry that names no file.
    if (!strPicturePath.empty()) {
        RegisterPictureFile(strPicturePath, QDateTime::currentSecsSinceEpoch(),
                            static_cast<unsigned int>(struCamera.nCameraID));
    }
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::WriteSnapshotLog"),
                                        mapArgs);
}

void CPublicClientController::WriteVideoLog(int nLogType, qint64 tTime, const vantreldesk::CameraStruct& struCamera,
                                            const std::string& strFilePath, const std::string& strPicturePath,
                                            qint64 tFileBegin, qint64 tFileEnd)
{
    QVariantMap mapArgs = CameraRecordArgs(nLogType, struCamera);
    mapArgs.insert("time", tTime);
    mapArgs.insert("filePath", VantrelGUIToolkit::ConvertToUnicode(strFilePath.c_str()));
    mapArgs.insert("picturePath", VantrelGUIToolkit::ConvertToUnicode(strPicturePath.c_str()));
    mapArgs.insert("fileBegin", tFileBegin);
    mapArgs.insert("fileEnd", tFileEnd);
    // Journal only: unlike a snapshot, the picture path is not registered, so
    // FindPictureFileByPath does not learn of it from this call.
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CPublicClientController::WriteVideoLog"),
                                        mapArgs);
}

int CPublicClientController::GetSnapshotPicType()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetSnapshotPicType");
    int nType = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        nType = m_nSnapshotPicType;
    }
    // The stored type is only the default; a scripted one replaces this answer and leaves the
    // setting as it is.
    nType = StandIn::Script::Instance().AnswerOr<int>(kCall, nType);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), nType);
    return nType;
}

void CPublicClientController::SetSnapshotPicType(int nPicType)
{
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    m_nSnapshotPicType = nPicType;
}

QString CPublicClientController::GetCaptureFolder()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetCaptureFolder");
    // The folder is kept in CSimConfig and not in this class, so the controller's mutex is not
    // involved and whoever else uses that setting shares the value.
    const QString strFolder = sim::CSimConfig::CaptureSetting();
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), strFolder);
    return strFolder;
}

void CPublicClientController::SetCaptureFolder(const QString& strFolder)
{
    sim::CSimConfig::SetCaptureSetting(strFolder);
}

bool CPublicClientController::CheckEmailConfigEmpty(QWidget* pParent)
{
    bool bConfigured = false;
    {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        bConfigured = m_bEmailConfigured;
    }
    // The question is whether the configuration is empty, so the stored flag is inverted: not
    // configured gives true. The flag is read before this call to keep the journal outside the
    // lock.
    return ScriptedBool(QStringLiteral("CPublicClientController::CheckEmailConfigEmpty"), !bConfigured,
        {{"parent", pParent ? pParent->metaObject()->className() : QString()}});
}

void CPublicClientController::ShowEMailConfigWindow(QWidget* pParent)
{
    // No window opens. A true answer, the default, counts as a completed configuration, so
    // CheckEmailConfigEmpty gives false from then on; a scripted false leaves the flag unchanged.
    if (ScriptedBool(QStringLiteral("CPublicClientController::ShowEMailConfigWindow"), true,
                     {{"parent", pParent ? pParent->metaObject()->className() : QString()}})) {
        SetEmailConfigured(true);
    }
}

void CPublicClientController::SetEmailConfigured(bool bConfigured)
{
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    m_bEmailConfigured = bConfigured;
}

bool CPublicClientController::FindPictureFileByPath(vantreldesk::PictureFileStruct& struPicture,
                                                    const std::string& strPicturePath)
{
    static const QString kCall = QStringLiteral("CPublicClientController::FindPictureFileByPath");
    StandIn::Script::Instance().ApplyDelay(kCall);
    bool bFound = false;
    KnownPicture known;
    QVariant vScripted;
    std::string strRecordPath = strPicturePath;
    const bool bScripted = StandIn::Script::Instance().TakeAnswer(kCall, &vScripted);
    // A scripted text means found, under that path instead of the requested one and with the
    // present time; the registered pictures are not consulted. A scripted true, or no script,
    // looks the path up, and a scripted false reports not found without looking.
    if (bScripted && vScripted.type() == QVariant::String) {
        bFound = true;
        strRecordPath = VantrelGUIToolkit::ConvertFromUnicode(vScripted.toString()).toStdString();
        known.tTime = QDateTime::currentSecsSinceEpoch();
    } else if (!bScripted || vScripted.toBool()) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // The path must match byte for byte, so "pics/a.jpg" and "pics\a.jpg" are different
        // pictures.
        const auto it = m_mapPictures.find(strPicturePath);
        if (it != m_mapPictures.end()) {
            bFound = true;
            // Copied while the lock is held, since another thread may change the entry once it is
            // released.
            known = it->second;
        }
    }
    // The caller's structure is filled only on success and otherwise keeps its contents, so the
    // result must be tested before it is used.
    if (bFound) {
        struPicture.nCameraID = static_cast<int32_t>(known.nCameraID);
        struPicture.strPath = strRecordPath;
        // Both kinds of separator count, whichever comes last: "C:\pics/a.jpg" gives the name
        // "a.jpg". A path without a separator is itself the name.
        const std::string::size_type nSlash = strRecordPath.find_last_of("/\\");
        struPicture.strName = nSlash == std::string::npos ? strRecordPath : strRecordPath.substr(nSlash + 1);
        struPicture.nTime = known.tTime;
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"picturePath", VantrelGUIToolkit::ConvertToUnicode(strPicturePath.c_str())},
         {"recordPath", bFound ? VantrelGUIToolkit::ConvertToUnicode(strRecordPath.c_str()) : QString()},
         {"time", bFound ? known.tTime : -1}},
        bFound);
    return bFound;
}

void CPublicClientController::RegisterPictureFile(const std::string& strPicturePath, qint64 tTime,
                                                  unsigned int nCameraID)
{
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    // A path that is already known keeps its one entry, and the new time and camera replace the
    // old ones.
    KnownPicture& known = m_mapPictures[strPicturePath];
    known.tTime = tTime;
    known.nCameraID = nCameraID;
}

vantreldesk::IAbstractMorvDeviceManager* CPublicClientController::GetMorvDeviceManager()
{
    static const QString kCall = QStringLiteral("CPublicClientController::GetMorvDeviceManager");
    vantreldesk::IAbstractMorvDeviceManager* pManager = nullptr;
    if (StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        std::lock_guard<std::mutex> lock(m_mutexLookups);
        // A manager set from outside takes precedence. The controller's own is made on the first
        // request without one and kept, so later requests get the same object.
        if (!m_pDeviceManager) {
            if (!m_pOwnDeviceManager) m_pOwnDeviceManager.reset(new sim::CSimDeviceManager());
            pManager = m_pOwnDeviceManager.get();
        } else {
            pManager = m_pDeviceManager;
        }
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), pManager != nullptr);
    return pManager;
}

void CPublicClientController::SetMorvDeviceManager(vantreldesk::IAbstractMorvDeviceManager* pManager)
{
    std::lock_guard<std::mutex> lock(m_mutexLookups);
    // The pointer is borrowed: the caller keeps the manager alive while it is set. Passing null
    // makes GetMorvDeviceManager fall back on the controller's own manager.
    m_pDeviceManager = pManager;
}

/*
 * Hands out devices, doors, readers and alarm inputs by GUID through one pool per type, each with
 * a factory given in the constructor; what an Acquire call returned goes back through the matching
 * Release. The struct and channel queries copy values from CSite without touching the pools.
 * NotifyManager and NotifyDevice push events to observers. Alarm inputs set at run time sit in two
 * maps under m_mutex and come before the site's.
 */
#include "SimDeviceManager.h"

#include "SimCamera.h"

#include <algorithm>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "CallbackDelivery.h"
#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

namespace {
// Puts the interface name before the call, so callers pass the bare method name; the kCall strings
// used for the script spell out the same full name.
void Record(const QString& strCall, const QVariantMap& mapArgs = QVariantMap(), const QVariant& vResult = QVariant())
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractMorvDeviceManager::") + strCall, mapArgs, vResult);
}
}

// Each factory returns null for a GUID it cannot find, and the Acquire methods journal a null as a
// failed call. The two alarm input factories capture this and reach FindAlarmInput, which locks
// m_mutex, so they must not run while that mutex is held or after the manager is gone.
CSimDeviceManager::CSimDeviceManager()
    : m_observers(QStringLiteral("deviceManagerObserver"))
    , m_devices(QStringLiteral("device"), [](const QString& k) { return CSimDevice::Create(k); })
    , m_doors(QStringLiteral("deviceDoor"), [](const QString& k) {
          SiteDoor d;
          // Doors are asked for by GUID but built from their numeric id, so the lookup has to come
          // first.
          return CSite::Instance().FindDoorByGuid(k, &d) ? new CSimDoor(d.nId) : nullptr;
      })
    , m_readers(QStringLiteral("cardReader"), [](const QString& k) { return CSimCardReader::Create(k); })
    , m_inputs(QStringLiteral("alarmInput"), [this](const std::string& k) -> CSimAlarmInput* {
          SimAlarmInputInfo info;
          return FindAlarmInput(k, false, &info) ? new CSimAlarmInput(info) : nullptr;
      })
    , m_inputsEx(QStringLiteral("alarmInputEx"), [this](const std::string& k) -> CSimAlarmInputEx* {
          SimAlarmInputInfo info;
          // True selects the Ex map, so one GUID can name both a plain input and an Ex input.
          return FindAlarmInput(k, true, &info) ? new CSimAlarmInputEx(info) : nullptr;
      })
{
}

CSimDeviceManager::~CSimDeviceManager() = default;

void CSimDeviceManager::AddManagerObserver(vantreldesk::IAbstractMorvDeviceManagerObserver* pObserver)
{
    Record(QStringLiteral("AddManagerObserver"));
    m_observers.Add(pObserver);
}

void CSimDeviceManager::RemoveManagerObserver(vantreldesk::IAbstractMorvDeviceManagerObserver* pObserver)
{
    Record(QStringLiteral("RemoveManagerObserver"));
    m_observers.Remove(pObserver);
}

// Appends to vecDevices without clearing it. Each device comes from Acquire, so the caller owes
// one ReleaseDevice for each.
void CSimDeviceManager::GetAccessControllers(std::vector<vantreldesk::IAbstractMorvDevice*>& vecDevices)
{
    int n = 0;
    for (const SiteController& c : CSite::Instance().Controllers()) {
        if (CSimDevice* p = m_devices.Acquire(c.strGuid)) {
            vecDevices.push_back(p);
            ++n;
        }
    }
    Record(QStringLiteral("GetAccessControllers"), {}, n);
}

vantreldesk::IAbstractMorvDevice* CSimDeviceManager::AcquireDevice(const std::string& strDeviceGUID)
{
    static const QString kCall = QStringLiteral("IAbstractMorvDeviceManager::AcquireDevice");
    // The delay comes before the scripted answer is read, so it holds up a refused call as well.
    StandIn::Script::Instance().ApplyDelay(kCall);
    CSimDevice* p = nullptr;
    // A scripted false: the host does not hand the device out.
    if (StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        // The factory builds devices for controllers alone, so it makes none for an encoder GUID,
        // though GetDeviceStruct answers for those.
        p = m_devices.Acquire(FromUtf8(strDeviceGUID));
    }
    Record(QStringLiteral("AcquireDevice"), {{"guid", FromUtf8(strDeviceGUID)}}, p != nullptr);
    return p;
}

void CSimDeviceManager::ReleaseDevice(vantreldesk::IAbstractMorvDevice* pDevice)
{
    // A null pointer skips the pool, which is why the next line reports it to the ledger directly.
    const bool bKnown = pDevice && m_devices.Release(pDevice);
    if (!pDevice) CAcquireLedger::Instance().UnknownRelease(QStringLiteral("device"));
    Record(QStringLiteral("ReleaseDevice"), {}, bKnown);
}

vantreldesk::IDoor* CSimDeviceManager::AcquireDoor(const std::string& strDoorGUID)
{
    CSimDoor* p = m_doors.Acquire(FromUtf8(strDoorGUID));
    Record(QStringLiteral("AcquireDoor"), {{"guid", FromUtf8(strDoorGUID)}}, p != nullptr);
    return p;
}

void CSimDeviceManager::ReleaseDoor(vantreldesk::IDoor* pDoor)
{
    // The caller gets no result; whether the pool knew the pointer shows in the journal alone.
    const bool bKnown = m_doors.Release(pDoor);
    Record(QStringLiteral("ReleaseDoor"), {}, bKnown);
}

vantreldesk::ICardReader* CSimDeviceManager::AcquireCardReader(const std::string& strReaderGUID)
{
    CSimCardReader* p = m_readers.Acquire(FromUtf8(strReaderGUID));
    Record(QStringLiteral("AcquireCardReader"), {{"guid", FromUtf8(strReaderGUID)}}, p != nullptr);
    return p;
}

void CSimDeviceManager::ReleaseCardReader(vantreldesk::ICardReader* pReader)
{
    const bool bKnown = m_readers.Release(pReader);
    Record(QStringLiteral("ReleaseCardReader"), {}, bKnown);
}

vantreldesk::IAlarmInput* CSimDeviceManager::AcquireAlarmInput(const std::string& strInputGUID)
{
    CSimAlarmInput* p = m_inputs.Acquire(strInputGUID);
    Record(QStringLiteral("AcquireAlarmInput"), {{"guid", FromUtf8(strInputGUID)}}, p != nullptr);
    return p;
}

void CSimDeviceManager::ReleaseAlarmInput(vantreldesk::IAlarmInput* pInput)
{
    const bool bKnown = m_inputs.Release(pInput);
    Record(QStringLiteral("ReleaseAlarmInput"), {}, bKnown);
}

vantreldesk::IAlarmInputEx* CSimDeviceManager::AcquireAlarmInputEx(const std::string& strInputGUID)
{
    CSimAlarmInputEx* p = m_inputsEx.Acquire(strInputGUID);
    Record(QStringLiteral("AcquireAlarmInputEx"), {{"guid", FromUtf8(strInputGUID)}}, p != nullptr);
    return p;
}

void CSimDeviceManager::ReleaseAlarmInputEx(vantreldesk::IAlarmInputEx* pInput)
{
    const bool bKnown = m_inputsEx.Release(pInput);
    Record(QStringLiteral("ReleaseAlarmInputEx"), {}, bKnown);
}

// Looks for a controller first, then for a camera's encoder. When neither matches, struDevice is
// left untouched and the journal shows login id -1.
bool CSimDeviceManager::GetDeviceStruct(DeviceStruct& struDevice, const std::string& strDeviceGUID)
{
    const QString strGuid = FromUtf8(strDeviceGUID);
    SiteController c;
    bool bFound = CSite::Instance().FindController(strGuid, &c);
    if (bFound) {
        struDevice.struAbstract.strDeviceGUID = strDeviceGUID;
        struDevice.struAbstract.strDeviceName = ToLocal(c.strName);
        // Category 2 is an elevator controller, 1 a controller of another kind.
        struDevice.struAbstract.nDeviceCategory = c.kind == ControllerKind::Elevator ? 2 : 1;
        struDevice.struAbstract.nLoginID = c.nLoginId;
        struDevice.struAbstract.strAddress = ToLocal(c.strAddress);
        struDevice.struAbstract.bOnline = c.bOnline;
        struDevice.struAbility = CSimDevice::AbilityOf(c.strGuid);
    } else {
        // The encoder of a camera without a controller ("ENC-" and its GUID).
        for (const SiteCamera& camera : CSite::Instance().Data().lstCameras) {
            if (CSimCamera::DeviceGuidOf(camera) != strGuid) continue;
            bFound = true;
            // Category and address are not set for an encoder, so the caller's values stay. Name,
            // login and online state are those of the first matching camera in site order.
            struDevice.struAbstract.strDeviceGUID = strDeviceGUID;
            struDevice.struAbstract.strDeviceName = ToLocal(camera.strName);
            struDevice.struAbstract.nLoginID = CSimCamera::LoginOf(camera);
            struDevice.struAbstract.bOnline = camera.bOnline;
            struDevice.struAbility = CSimDevice::AbilityOf(strGuid);
            break;
        }
    }
    Record(QStringLiteral("GetDeviceStruct"), {{"guid", strGuid}, {"loginId", bFound ? struDevice.struAbstract.nLoginID : -1}},
           bFound);
    return bFound;
}

bool CSimDeviceManager::GetCardReaderStruct(CardReaderStruct& struReader, const std::string& strReaderGUID)
{
    SiteReader r;
    const bool bFound = CSite::Instance().FindReader(FromUtf8(strReaderGUID), &r);
    // An unknown reader leaves struReader untouched. The map id is passed on as it stands, with -1
    // for a reader on no map.
    if (bFound) {
        struReader.struChannel.strChannelGUID = strReaderGUID;
        struReader.struChannel.strChannelName = ToLocal(r.strName);
        struReader.struChannel.strDeviceGUID = r.strControllerGuid.toStdString();
        struReader.nDoorID = r.nDoorId;
        struReader.nMapID = r.nMapId;
    }
    Record(QStringLiteral("GetCardReaderStruct"), {{"guid", FromUtf8(strReaderGUID)}}, bFound);
    return bFound;
}

bool CSimDeviceManager::GetDeviceChannels(const std::string& strDeviceGUID, std::vector<ChannelStruct>& vecChannels)
{
    static const QString kCall = QStringLiteral("IAbstractMorvDeviceManager::GetDeviceChannels");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const QString strGuid = FromUtf8(strDeviceGUID);
    // A scripted false refuses a known controller, but a scripted true cannot make an unknown one
    // succeed, because both sides have to hold. Encoder GUIDs fail here too, as they belong to no
    // controller.
    bool bFound = StandIn::Script::Instance().AnswerOr<bool>(kCall, true) && CSite::Instance().FindController(strGuid, nullptr);
    int nCount = 0;
    if (bFound) {
        // Sorts a copy, so the site's own order stays. The stable sort keeps cameras with equal
        // channel numbers in site order: channels 3, 1, 1 come out as the two 1s in their old
        // order, then 3.
        QList<SiteCamera> lstCameras = CSite::Instance().Data().lstCameras;
        std::stable_sort(lstCameras.begin(), lstCameras.end(),
                         [](const SiteCamera& a, const SiteCamera& b) { return a.nChannel < b.nChannel; });
        for (const SiteCamera& cam : lstCameras) {
            if (cam.strDeviceGuid != strGuid) continue;
            ChannelStruct struChannel;
            struChannel.strChannelGUID = cam.strGuid.toStdString();
            struChannel.nChannelID = cam.nId;
            struChannel.strChannelName = ToLocal(cam.strName);
            struChannel.nChannelNo = cam.nChannel;
            struChannel.bEnabled = true;
            struChannel.strDeviceGUID = strDeviceGUID;
            // Added after whatever the caller's vector already holds; nCount covers this call
            // alone.
            vecChannels.push_back(struChannel);
            ++nCount;
        }
    }
    Record(QStringLiteral("GetDeviceChannels"), {{"guid", strGuid}, {"channels", nCount}}, bFound);
    return bFound;
}

// Loops over a snapshot, so an observer may be added or removed during delivery. The lambda refers
// to locals, so Deliver has to finish with it before this method returns.
void CSimDeviceManager::NotifyManager(int nKind, const std::string& strDeviceGUID)
{
    vantreldesk::IAbstractMorvDeviceManagerObserver::Param param;
    param.nKind = nKind;
    param.strDeviceGUID = strDeviceGUID;
    const auto vecObservers = m_observers.Snapshot();
    CCallbackDelivery::Deliver([&vecObservers, &param]() {
        for (auto* p : vecObservers) p->DeviceManagerStateChanged(param);
    });
}

// Reaches only a device that Peek finds in the pool, and returns false otherwise. The state goes
// to the observers as given and does not change what the device's IsOnline reports.
bool CSimDeviceManager::NotifyDevice(const std::string& strDeviceGUID, int nKind, int nState)
{
    CSimDevice* p = m_devices.Peek(FromUtf8(strDeviceGUID));
    if (!p) return false;
    vantreldesk::IAbstractMorvDeviceObserver::Param param;
    param.nKind = nKind;
    param.strDeviceGUID = strDeviceGUID;
    param.nState = nState;
    p->Notify(param);
    return true;
}

// Stores the input or replaces the one set earlier under its GUID. FindAlarmInput looks here
// before it asks the site, so an entry hides a site input of the same GUID and sort.
void CSimDeviceManager::SetAlarmInput(const SimAlarmInputInfo& info, bool bEx)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    (bEx ? m_mapInputsEx : m_mapInputs)[info.strGuid] = info;
}

// pOut must not be null, as a match is copied into it. The lock covers just the map search and
// that copy, and is released before the site is asked.
bool CSimDeviceManager::FindAlarmInput(const std::string& strGuid, bool bEx, SimAlarmInputInfo* pOut) const
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::map<std::string, SimAlarmInputInfo>& mapInputs = bEx ? m_mapInputsEx : m_mapInputs;
        const auto it = mapInputs.find(strGuid);
        if (it != mapInputs.end()) {
            *pOut = it->second;
            return true;
        }
    }
    return FindSiteAlarmInput(strGuid, bEx, pOut);
}

// Uses Peek and not Acquire, so nothing has to be released afterwards; a device the pool does not
// hold counts 0.
int CSimDeviceManager::DeviceObserverCount(const std::string& strDeviceGUID) const
{
    CSimDevice* p = m_devices.Peek(FromUtf8(strDeviceGUID));
    return p ? p->ObserverCount() : 0;
}

} // namespace sim

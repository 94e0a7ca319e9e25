/*
 * Plays a controller of the site: abilities and online state are copied from CSite at
 * construction, while the name and the linked camera are looked up at each call. Refresh compares
 * the site's online state with the kept one and, on a change, goes through Notify to the
 * observers. The capture and linkage calls take a scripted answer when there is one and record the
 * result in the journal. m_mutex guards the online flag alone.
 */
#include "SimDevice.h"

#include <QVariantList>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "CallbackDelivery.h"
#include "LocalText.h"
#include "SimCamera.h"
#include "sim/Site.h"

namespace sim {

// For a GUID without a controller the object still builds, with the online flag left at its
// default of true; Create is what turns such GUIDs away.
CSimDevice::CSimDevice(const QString& strGuid)
    : m_strGuid(strGuid), m_struAbility(AbilityOf(strGuid)), m_observers(QStringLiteral("deviceObserver"))
{
    SiteController c;
    if (CSite::Instance().FindController(strGuid, &c)) {
        m_bOnline = c.bOnline;
    }
}

CSimDevice* CSimDevice::Create(const QString& strGuid)
{
    return CSite::Instance().FindController(strGuid, nullptr) ? new CSimDevice(strGuid) : nullptr;
}

DeviceAbilityStruct CSimDevice::AbilityOf(const QString& strGuid)
{
    DeviceAbilityStruct stru;
    SiteController c;
    if (CSite::Instance().FindController(strGuid, &c)) {
        stru.nGateMode = c.nGateMode;
        stru.bElevator = c.kind == ControllerKind::Elevator;
        for (const QString& s : c.lstCapabilities) {
            stru.vecCapabilityNames.push_back(s.toStdString());
        }
    }
    // The alarm-host outputs: those of the first camera of the device that
    // has any, as the device SDK answers for the device's login.
    for (const SiteCamera& camera : CSite::Instance().Data().lstCameras) {
        // DeviceGuidOf also covers encoder GUIDs, so CSimCameraDevice and
        // CSimDeviceManager::GetDeviceStruct can use this method for a device that has no
        // controller.
        if (CSimCamera::DeviceGuidOf(camera) == strGuid && (camera.alarmHost.bElecLock || camera.alarmHost.bSiren)) {
            stru.struAlarmHost.bSupportElecLock = camera.alarmHost.bElecLock;
            stru.struAlarmHost.bSupportSiren = camera.alarmHost.bSiren;
            // Stopping here means outputs are not merged: if the first matching camera has a lock
            // alone and a later one a siren alone, the device reports the lock and no siren.
            break;
        }
    }
    return stru;
}

std::string CSimDevice::GetDeviceName() const
{
    SiteController c;
    return CSite::Instance().FindController(m_strGuid, &c) ? ToLocal(c.strName) : std::string();
}

bool CSimDevice::IsOnline() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bOnline;
}

// Returns the abilities read at construction; Refresh does not read them again.
const DeviceAbilityStruct& CSimDevice::GetDeviceAbility() const
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractMorvDevice::GetDeviceAbility"),
        {{"guid", m_strGuid}, {"gateMode", m_struAbility.nGateMode}, {"elevator", m_struAbility.bElevator},
         {"elecLock", m_struAbility.struAlarmHost.bSupportElecLock},
         {"siren", m_struAbility.struAlarmHost.bSupportSiren}});
    return m_struAbility;
}

bool CSimDevice::GetManualCaptureParam(int& nPicSize, int& nPicQuality) const
{
    static const QString kCall = QStringLiteral("IAbstractMorvDevice::GetManualCaptureParam");
    // A scripted answer is a list of the two codes.
    const QVariantList lst = StandIn::Script::Instance().AnswerOr<QVariantList>(kCall, QVariantList{9, 0});
    // A list of another length leaves both outputs as the caller set them and makes the call
    // return false.
    if (lst.size() == 2) {
        nPicSize = lst.at(0).toInt();
        nPicQuality = lst.at(1).toInt();
    }
    StandIn::Journal::Instance().Record("Host", kCall, {{"guid", m_strGuid}, {"picSize", nPicSize}, {"picQuality", nPicQuality}}, lst.size() == 2);
    return lst.size() == 2;
}

void CSimDevice::AddObserver(vantreldesk::IAbstractMorvDeviceObserver* pObserver)
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractMorvDevice::AddObserver"), {{"guid", m_strGuid}});
    m_observers.Add(pObserver);
}

void CSimDevice::RemoveObserver(vantreldesk::IAbstractMorvDeviceObserver* pObserver)
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractMorvDevice::RemoveObserver"), {{"guid", m_strGuid}});
    m_observers.Remove(pObserver);
}

void CSimDevice::Refresh()
{
    SiteController c;
    bool bChanged = false;
    bool bOnline = false;
    // A controller gone from the site keeps its last online state and counts as unchanged.
    if (CSite::Instance().FindController(m_strGuid, &c)) {
        std::lock_guard<std::mutex> lock(m_mutex);
        bOnline = c.bOnline;
        bChanged = m_bOnline != c.bOnline;
        m_bOnline = c.bOnline;
    }
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractMorvDevice::Refresh"),
        {{"guid", m_strGuid}, {"changed", bChanged}});
    // The lock has been released by now, so an observer may call IsOnline from its callback
    // without blocking on m_mutex.
    if (bChanged) {
        vantreldesk::IAbstractMorvDeviceObserver::Param param;
        param.nKind = 1;
        param.strDeviceGUID = m_strGuid.toStdString();
        param.nState = bOnline ? 1 : 0;
        Notify(param);
    }
}

// Loops over a snapshot, so observers added or removed during delivery do not disturb it. The
// lambda holds references to the snapshot and to param, so Deliver has to finish with it before
// this method returns.
void CSimDevice::Notify(const vantreldesk::IAbstractMorvDeviceObserver::Param& param)
{
    const auto vecObservers = m_observers.Snapshot();
    CCallbackDelivery::Deliver([&vecObservers, &param]() {
        for (auto* p : vecObservers) p->DeviceStateChanged(param);
    });
}

bool CSimDevice::HasEventLinkage() const
{
    static const QString kCall = QStringLiteral("IAbstractMorvDevice::HasEventLinkage");
    const bool bHas = StandIn::Script::Instance().AnswerOr<bool>(kCall, true);
    StandIn::Journal::Instance().Record("Host", kCall, {{"guid", m_strGuid}}, bHas);
    return bHas;
}

// A controller links to the first camera among its doors' readers.
bool CSimDevice::GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const
{
    static const QString kCall = QStringLiteral("IAbstractMorvDevice::GetEventLinkage");
    bool bOk = CSite::Instance().FindController(m_strGuid, nullptr);
    // A scripted answer overrides the site's finding either way.
    bOk = StandIn::Script::Instance().AnswerOr<bool>(kCall, bOk);
    if (bOk) {
        struLinkage.bEnable = true;
        for (const SiteDoor& d : CSite::Instance().DoorsOfController(m_strGuid)) {
            SiteReader r;
            // Camera id 0 is accepted; a negative id means the reader has no camera. When no
            // reader matches, nCameraID keeps the caller's value although bEnable is set.
            if (!d.strReaderGuid.isEmpty() && CSite::Instance().FindReader(d.strReaderGuid, &r) && r.nCameraId >= 0) {
                struLinkage.nCameraID = r.nCameraId;
                break;
            }
        }
    }
    StandIn::Journal::Instance().Record("Host", kCall,
        {{"guid", m_strGuid}, {"eventType", static_cast<int>(enumEvent)}, {"cameraId", struLinkage.nCameraID}}, bOk);
    return bOk;
}

} // namespace sim

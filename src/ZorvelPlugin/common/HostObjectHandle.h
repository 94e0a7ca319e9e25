#pragma once
// The one guard for objects that the host's managers hand out.
//
// Every object a manager hands out (a device, a door, a card reader, an alarm
// input, a group) must go back to the same manager exactly once. A
// CHostObjectHandle holds the manager and the object and hands the object
// back when it goes out of scope, is reset or is assigned another object, on
// every path, exceptions included. It is move-only: one handle, one hand-back.
//
// A handle may also own an observer registration on its object
// (Observe()): the observer is removed before the object is handed back.
//
//   DeviceHandle device = AcquireDevice(pDeviceMgr, strGUID);
//   if (!device) return false;
//   device->Refresh();                      // handed back at the closing brace
//
//   std::vector<DeviceHandle> devices = GetAccessControllers(pDeviceMgr);
//
// Code that stores host objects keeps handles (members, containers), never
// bare pointers with a hand-written release.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <vantreldesk/IAbstractGroupManager.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/IAlarmInput.h>
#include <vantreldesk/IAlarmInputEx.h>
#include <vantreldesk/ICardReader.h>
#include <vantreldesk/IDoor.h>
#include <vantreldesk/IGroup.h>

namespace StatusMonitorPlugin {

template <typename TManager, typename TObject, void (TManager::*Release)(TObject*)>
class CHostObjectHandle
{
public:
    CHostObjectHandle() noexcept = default;
    // Takes over one hand-out of pObject by pManager. A null object makes an
    // empty handle; a null manager with an object is a caller's fault and
    // the object cannot be handed back (the handle stays empty).
    CHostObjectHandle(TManager* pManager, TObject* pObject) noexcept
        : m_pManager(pObject ? pManager : nullptr), m_pObject(pManager ? pObject : nullptr)
    {
    }
    ~CHostObjectHandle() { reset(); }

    CHostObjectHandle(const CHostObjectHandle&) = delete;
    CHostObjectHandle& operator=(const CHostObjectHandle&) = delete;

    CHostObjectHandle(CHostObjectHandle&& other) noexcept
        : m_pManager(std::exchange(other.m_pManager, nullptr)),
          m_pObject(std::exchange(other.m_pObject, nullptr)),
          m_fnUnobserve(std::exchange(other.m_fnUnobserve, nullptr))
    {
    }
    CHostObjectHandle& operator=(CHostObjectHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_pManager = std::exchange(other.m_pManager, nullptr);
            m_pObject = std::exchange(other.m_pObject, nullptr);
            m_fnUnobserve = std::exchange(other.m_fnUnobserve, nullptr);
        }
        return *this;
    }

    TObject* get() const noexcept { return m_pObject; }
    TObject* operator->() const noexcept { return m_pObject; }
    TObject& operator*() const noexcept { return *m_pObject; }
    explicit operator bool() const noexcept { return m_pObject != nullptr; }
    TManager* manager() const noexcept { return m_pManager; }

    // Registers pObserver with the held object (its AddObserver); the handle
    // removes it (RemoveObserver) before the object is handed back. A handle
    // owns one registration: a second call replaces the first.
    template <typename TObserver>
    void Observe(TObserver* pObserver)
    {
        Unobserve();
        if (!m_pObject || !pObserver) {
            return;
        }
        m_pObject->AddObserver(pObserver);
        TObject* pObject = m_pObject;
        m_fnUnobserve = [pObject, pObserver]() { pObject->RemoveObserver(pObserver); };
    }
    void Unobserve()
    {
        // Emptied before the call, as reset() empties the handle before the hand-back.
        if (const std::function<void()> fnUnobserve = std::exchange(m_fnUnobserve, nullptr)) {
            fnUnobserve();
        }
    }
    bool IsObserving() const noexcept { return static_cast<bool>(m_fnUnobserve); }

    // Hands the object back now (after removing the observer, if any).
    void reset() noexcept
    {
        Unobserve();
        // Emptied before the call, so that the handle is empty whatever the manager does.
        TManager* pManager = std::exchange(m_pManager, nullptr);
        TObject* pObject = std::exchange(m_pObject, nullptr);
        if (pManager && pObject) {
            (pManager->*Release)(pObject);
        }
    }

private:
    TManager* m_pManager = nullptr;
    TObject* m_pObject = nullptr;
    std::function<void()> m_fnUnobserve;
};

// The device manager's objects.
using DeviceHandle = CHostObjectHandle<vantreldesk::IAbstractMorvDeviceManager, vantreldesk::IAbstractMorvDevice,
                                       &vantreldesk::IAbstractMorvDeviceManager::ReleaseDevice>;
using DeviceDoorHandle = CHostObjectHandle<vantreldesk::IAbstractMorvDeviceManager, vantreldesk::IDoor,
                                           &vantreldesk::IAbstractMorvDeviceManager::ReleaseDoor>;
using CardReaderHandle = CHostObjectHandle<vantreldesk::IAbstractMorvDeviceManager, vantreldesk::ICardReader,
                                           &vantreldesk::IAbstractMorvDeviceManager::ReleaseCardReader>;
using AlarmInputHandle = CHostObjectHandle<vantreldesk::IAbstractMorvDeviceManager, vantreldesk::IAlarmInput,
                                           &vantreldesk::IAbstractMorvDeviceManager::ReleaseAlarmInput>;
using AlarmInputExHandle = CHostObjectHandle<vantreldesk::IAbstractMorvDeviceManager, vantreldesk::IAlarmInputEx,
                                             &vantreldesk::IAbstractMorvDeviceManager::ReleaseAlarmInputEx>;
// The group manager's objects.
using GroupHandle = CHostObjectHandle<vantreldesk::IAbstractGroupManager, vantreldesk::IGroup,
                                      &vantreldesk::IAbstractGroupManager::ReleaseGroup>;
using GroupDoorHandle = CHostObjectHandle<vantreldesk::IAbstractGroupManager, vantreldesk::IDoor,
                                          &vantreldesk::IAbstractGroupManager::ReleaseDoor>;

// Acquisitions that give a handle at once (an empty handle when the manager
// is null or has no such object).
inline DeviceHandle AcquireDevice(vantreldesk::IAbstractMorvDeviceManager* pManager, const std::string& strGUID)
{
    return pManager ? DeviceHandle(pManager, pManager->AcquireDevice(strGUID)) : DeviceHandle();
}
inline DeviceDoorHandle AcquireDeviceDoor(vantreldesk::IAbstractMorvDeviceManager* pManager, const std::string& strGUID)
{
    return pManager ? DeviceDoorHandle(pManager, pManager->AcquireDoor(strGUID)) : DeviceDoorHandle();
}
inline CardReaderHandle AcquireCardReader(vantreldesk::IAbstractMorvDeviceManager* pManager, const std::string& strGUID)
{
    return pManager ? CardReaderHandle(pManager, pManager->AcquireCardReader(strGUID)) : CardReaderHandle();
}
inline AlarmInputHandle AcquireAlarmInput(vantreldesk::IAbstractMorvDeviceManager* pManager, const std::string& strGUID)
{
    return pManager ? AlarmInputHandle(pManager, pManager->AcquireAlarmInput(strGUID)) : AlarmInputHandle();
}
inline AlarmInputExHandle AcquireAlarmInputEx(vantreldesk::IAbstractMorvDeviceManager* pManager,
                                              const std::string& strGUID)
{
    return pManager ? AlarmInputExHandle(pManager, pManager->AcquireAlarmInputEx(strGUID)) : AlarmInputExHandle();
}
inline GroupHandle AcquireGroup(vantreldesk::IAbstractGroupManager* pManager, int nGroupID)
{
    return pManager ? GroupHandle(pManager, pManager->AcquireGroup(nGroupID)) : GroupHandle();
}
inline GroupDoorHandle AcquireGroupDoor(vantreldesk::IAbstractGroupManager* pManager, unsigned int nDoorID)
{
    return pManager ? GroupDoorHandle(pManager, pManager->AcquireDoor(nDoorID)) : GroupDoorHandle();
}

// Takes over a list of objects that pManager handed out in one call (every
// access controller, a group's doors, every group object).
template <typename THandle, typename TManager, typename TObject>
std::vector<THandle> TakeHandles(TManager* pManager, const std::vector<TObject*>& vecObjects)
{
    std::vector<THandle> vecHandles;
    vecHandles.reserve(vecObjects.size());
    for (TObject* pObject : vecObjects) {
        if (pObject) {
            vecHandles.emplace_back(pManager, pObject);
        }
    }
    return vecHandles;
}

inline std::vector<DeviceHandle> GetAccessControllers(vantreldesk::IAbstractMorvDeviceManager* pManager)
{
    std::vector<vantreldesk::IAbstractMorvDevice*> vecDevices;
    if (pManager) {
        pManager->GetAccessControllers(vecDevices);
    }
    return TakeHandles<DeviceHandle>(pManager, vecDevices);
}
inline std::vector<GroupDoorHandle> GetGroupDoors(vantreldesk::IAbstractGroupManager* pManager, int nGroupID,
                                                  bool* pbOk = nullptr)
{
    std::vector<vantreldesk::IDoor*> vecDoors;
    const bool bOk = pManager && pManager->GetGroupDoors(nGroupID, vecDoors);
    if (pbOk) {
        *pbOk = bOk;
    }
    return TakeHandles<GroupDoorHandle>(pManager, vecDoors);
}
inline std::vector<GroupHandle> GetGroupObjects(vantreldesk::IAbstractGroupManager* pManager)
{
    std::vector<vantreldesk::IGroup*> vecGroups;
    if (pManager) {
        pManager->GetGroupObjects(vecGroups);
    }
    return TakeHandles<GroupHandle>(pManager, vecGroups);
}

} // namespace StatusMonitorPlugin

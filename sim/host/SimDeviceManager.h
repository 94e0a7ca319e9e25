#pragma once
// The host's device manager on the simulated site. Tests drive its notices
// with the hooks at the end.
#include <map>
#include <memory>
#include <mutex>

#include <QString>

#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/IAbstractMorvDeviceManagerObserver.h>
#include <vantreldesk/IAbstractMorvDeviceObserver.h>

#include "ObjectPool.h"
#include "ObserverList.h"
#include "SimAlarmInput.h"
#include "SimAlarmInputEx.h"
#include "SimCardReader.h"
#include "SimDevice.h"
#include "SimDoor.h"

namespace sim {

class CSimDeviceManager : public vantreldesk::IAbstractMorvDeviceManager
{
public:
    CSimDeviceManager();
    ~CSimDeviceManager() override;

    void AddManagerObserver(vantreldesk::IAbstractMorvDeviceManagerObserver* pObserver) override;
    void RemoveManagerObserver(vantreldesk::IAbstractMorvDeviceManagerObserver* pObserver) override;

    void GetAccessControllers(std::vector<vantreldesk::IAbstractMorvDevice*>& vecDevices) override;
    vantreldesk::IAbstractMorvDevice* AcquireDevice(const std::string& strDeviceGUID) override;
    void ReleaseDevice(vantreldesk::IAbstractMorvDevice* pDevice) override;

    vantreldesk::IDoor* AcquireDoor(const std::string& strDoorGUID) override;
    void ReleaseDoor(vantreldesk::IDoor* pDoor) override;
    vantreldesk::ICardReader* AcquireCardReader(const std::string& strReaderGUID) override;
    void ReleaseCardReader(vantreldesk::ICardReader* pReader) override;
    vantreldesk::IAlarmInput* AcquireAlarmInput(const std::string& strInputGUID) override;
    void ReleaseAlarmInput(vantreldesk::IAlarmInput* pInput) override;
    vantreldesk::IAlarmInputEx* AcquireAlarmInputEx(const std::string& strInputGUID) override;
    void ReleaseAlarmInputEx(vantreldesk::IAlarmInputEx* pInput) override;

    bool GetDeviceStruct(DeviceStruct& struDevice, const std::string& strDeviceGUID) override;
    bool GetCardReaderStruct(CardReaderStruct& struReader, const std::string& strReaderGUID) override;
    // The site's cameras that name this controller as their device; a
    // scripted false ("IAbstractMorvDeviceManager::GetDeviceChannels") fails.
    bool GetDeviceChannels(const std::string& strDeviceGUID, std::vector<ChannelStruct>& vecChannels) override;

    // Test hooks.
    // Tells the manager's observers (kind 1 added, 2 removed).
    void NotifyManager(int nKind, const std::string& strDeviceGUID);
    // Tells the observers of a device that is handed out; false when none is.
    bool NotifyDevice(const std::string& strDeviceGUID, int nKind, int nState = 0);
    // Alarm inputs of object type 16 (bEx false) or 17 (bEx true), besides
    // the site's (a GUID given here hides the site's input of that GUID).
    void SetAlarmInput(const SimAlarmInputInfo& info, bool bEx);
    int ManagerObserverCount() const { return m_observers.Count(); }
    // Observers of the device as it is handed out now (0 when it is not).
    int DeviceObserverCount(const std::string& strDeviceGUID) const;

private:
    // A test's alarm input of the GUID, else the site's.
    bool FindAlarmInput(const std::string& strGuid, bool bEx, SimAlarmInputInfo* pOut) const;

    CObserverList<vantreldesk::IAbstractMorvDeviceManagerObserver> m_observers;
    CObjectPool<CSimDevice, QString> m_devices;
    CObjectPool<CSimDoor, QString> m_doors;
    CObjectPool<CSimCardReader, QString> m_readers;
    CObjectPool<CSimAlarmInput, std::string> m_inputs;
    CObjectPool<CSimAlarmInputEx, std::string> m_inputsEx;
    mutable std::mutex m_mutex;
    std::map<std::string, SimAlarmInputInfo> m_mapInputs;
    std::map<std::string, SimAlarmInputInfo> m_mapInputsEx;
};

} // namespace sim

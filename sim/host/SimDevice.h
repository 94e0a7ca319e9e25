#pragma once
// An access or elevator controller of the simulated host.
#include <mutex>

#include <QString>

#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceObserver.h>

#include "ObserverList.h"

namespace sim {

class CSimDevice : public vantreldesk::IAbstractMorvDevice
{
public:
    explicit CSimDevice(const QString& strGuid);
    static CSimDevice* Create(const QString& strGuid);

    std::string GetDeviceGUID() const override { return m_strGuid.toStdString(); }
    std::string GetDeviceName() const override;
    bool IsOnline() const override;
    const DeviceAbilityStruct& GetDeviceAbility() const override;
    bool GetManualCaptureParam(int& nPicSize, int& nPicQuality) const override;
    void AddObserver(vantreldesk::IAbstractMorvDeviceObserver* pObserver) override;
    void RemoveObserver(vantreldesk::IAbstractMorvDeviceObserver* pObserver) override;
    // Reads the controller's reachability from the site; observers hear of
    // it (kind 1) only when it changed since the last read.
    void Refresh() override;
    bool HasEventLinkage() const override;
    bool GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const override;

    // Tells every observer (on the host's callback thread when set).
    void Notify(const vantreldesk::IAbstractMorvDeviceObserver::Param& param);
    int ObserverCount() const { return m_observers.Count(); }

    static DeviceAbilityStruct AbilityOf(const QString& strGuid);

private:
    QString m_strGuid;
    DeviceAbilityStruct m_struAbility;
    mutable std::mutex m_mutex;
    bool m_bOnline = true;
    CObserverList<vantreldesk::IAbstractMorvDeviceObserver> m_observers;
};

} // namespace sim

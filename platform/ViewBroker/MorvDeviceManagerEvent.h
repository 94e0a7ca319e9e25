#pragma once
// A device-manager observer's notice, copied so that it can cross to the GUI thread.
#include <string>

#include <QMetaType>

#include <vantreldesk/IAbstractMorvDeviceManagerObserver.h>

namespace ViewBroker {

class CMorvDeviceManagerEvent
{
public:
    CMorvDeviceManagerEvent() = default;
    explicit CMorvDeviceManagerEvent(const vantreldesk::IAbstractMorvDeviceManagerObserver::Param& param)
        : m_nKind(param.nKind), m_strDeviceGUID(param.strDeviceGUID), m_nDeviceType(param.nDeviceType) {}

    int GetKind() const { return m_nKind; }
    std::string GetDeviceGUID() const { return m_strDeviceGUID; }
    int GetDeviceType() const { return m_nDeviceType; }

private:
    int m_nKind = -1;
    std::string m_strDeviceGUID;
    int m_nDeviceType = 0;
};

} // namespace ViewBroker

Q_DECLARE_METATYPE(ViewBroker::CMorvDeviceManagerEvent)

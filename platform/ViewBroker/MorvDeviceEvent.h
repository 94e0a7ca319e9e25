#pragma once
// A device observer's notice, copied so that it can cross to the GUI thread.
#include <string>

#include <QMetaType>

#include <vantreldesk/IAbstractMorvDeviceObserver.h>

namespace ViewBroker {

class CMorvDeviceEvent
{
public:
    CMorvDeviceEvent() = default;
    explicit CMorvDeviceEvent(const vantreldesk::IAbstractMorvDeviceObserver::Param& param)
        : m_nKind(param.nKind), m_strDeviceGUID(param.strDeviceGUID), m_nState(param.nState) {}

    int GetKind() const { return m_nKind; }
    std::string GetDeviceGUID() const { return m_strDeviceGUID; }
    int GetState() const { return m_nState; }

private:
    int m_nKind = -1;
    std::string m_strDeviceGUID;
    int m_nState = 0;
};

} // namespace ViewBroker

Q_DECLARE_METATYPE(ViewBroker::CMorvDeviceEvent)

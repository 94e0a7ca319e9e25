#pragma once
// A group observer's notice, copied so that it can cross to the GUI thread.
#include <QMetaType>

#include <vantreldesk/IGroupObserver.h>

namespace ViewBroker {

class CAreaEvent
{
public:
    CAreaEvent() = default;
    explicit CAreaEvent(const vantreldesk::IGroupObserver::Param& param)
        : m_nStateType(param.nStateType), m_nAreaID(param.nAreaID), m_nRegionInputID(param.nRegionInputID) {}

    int GetStateType() const { return m_nStateType; }
    int GetAreaID() const { return m_nAreaID; }
    int GetRegionInputID() const { return m_nRegionInputID; }

private:
    int m_nStateType = -1;
    int m_nAreaID = -1;
    int m_nRegionInputID = -1;
};

} // namespace ViewBroker

Q_DECLARE_METATYPE(ViewBroker::CAreaEvent)

#pragma once
#include <vantreldesk/IAlarmInputEx.h>

#include "SimAlarmInputInfo.h"

namespace sim {

// An alarm input of the second kind (object type 17) of the simulated host.
class CSimAlarmInputEx : public vantreldesk::IAlarmInputEx
{
public:
    explicit CSimAlarmInputEx(const SimAlarmInputInfo& info) : m_info(info) {}

    std::string GetAlarmInputGUID() const override { return m_info.strGuid; }
    std::string GetAlarmInputName() const override { return m_info.strName; }
    bool HasEventLinkage() const override;
    bool GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageExStruct& struLinkage) const override;

private:
    SimAlarmInputInfo m_info;
};

} // namespace sim

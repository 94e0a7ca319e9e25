#pragma once
#include <vantreldesk/IAlarmInput.h>

#include "SimAlarmInputInfo.h"

namespace sim {

// An alarm input (object type 16) of the simulated host.
class CSimAlarmInput : public vantreldesk::IAlarmInput
{
public:
    explicit CSimAlarmInput(const SimAlarmInputInfo& info) : m_info(info) {}

    std::string GetAlarmInputGUID() const override { return m_info.strGuid; }
    std::string GetAlarmInputName() const override { return m_info.strName; }
    bool HasEventLinkage() const override;
    bool GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const override;

private:
    SimAlarmInputInfo m_info;
};

} // namespace sim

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
    int GetAlarmInputID() const override;
    bool HasEventLinkage() const override;
    bool GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const override;

private:
    SimAlarmInputInfo m_info;
};

// The site's alarm input of the GUID and kind (bEx: object type 17), as the
// host describes it; false when the site has none.
bool FindSiteAlarmInput(const std::string& strGuid, bool bEx, SimAlarmInputInfo* pOut);

} // namespace sim

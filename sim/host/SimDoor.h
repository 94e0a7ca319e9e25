#pragma once
// A door object of the simulated host. It reads the site on every call, so
// it always tells the door's current data.
#include <vantreldesk/IDoor.h>

namespace sim {

class CSimDoor : public vantreldesk::IDoor
{
public:
    explicit CSimDoor(int nDoorId);
    // Null when the site has no such door.
    static CSimDoor* Create(int nDoorId);

    int GetDoorID() const override { return m_nDoorId; }
    std::string GetDoorGUID() const override;
    std::string GetDeviceGUID() const override;
    std::string GetDoorName() const override;
    std::string GetDoorLabel() const override;
    int GetDoorNo() const override;
    bool HasEventLinkage() const override;
    bool GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const override;

private:
    int m_nDoorId;
};

} // namespace sim

#pragma once
#include <vector>

#include "DoorStruct.h"
#include "GroupStruct.h"

namespace vantreldesk {

class IDoor;
class IGroup;
class IGroupManagerObserver;

// The host's door groups. Door and group objects it hands out go back
// through ReleaseDoor and ReleaseGroup.
class IAbstractGroupManager
{
public:
    virtual ~IAbstractGroupManager() {}

    virtual void GetGroups(std::vector<GroupStruct>& vecGroups) = 0;
    virtual bool GetGroup(GroupStruct& struGroup, int nGroupID) = 0;
    // The group's doors, each handed out.
    virtual bool GetGroupDoors(int nGroupID, std::vector<IDoor*>& vecDoors) = 0;

    // Every group object, each handed out.
    virtual void GetGroupObjects(std::vector<IGroup*>& vecGroups) = 0;
    virtual IGroup* AcquireGroup(int nGroupID) = 0;
    virtual void ReleaseGroup(IGroup* pGroup) = 0;

    virtual bool GetDoorStruct(DoorStruct& struDoor, unsigned int nDoorID) = 0;
    virtual IDoor* AcquireDoor(unsigned int nDoorID) = 0;
    virtual void ReleaseDoor(IDoor* pDoor) = 0;

    virtual void AddGroupManagerObserver(IGroupManagerObserver* pObserver) = 0;
    virtual void RemoveGroupManagerObserver(IGroupManagerObserver* pObserver) = 0;
};

} // namespace vantreldesk

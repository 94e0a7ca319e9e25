#pragma once
// The host's group manager on the simulated site. Tests change the groups
// with the hooks at the end, which tell the observers as the host would.
#include <QString>

#include <vantreldesk/IAbstractGroupManager.h>
#include <vantreldesk/IGroupManagerObserver.h>

#include "ObjectPool.h"
#include "ObserverList.h"
#include "SimDoor.h"
#include "SimGroup.h"
#include "sim/SiteModel.h"

namespace sim {

class CSimGroupManager : public vantreldesk::IAbstractGroupManager
{
public:
    CSimGroupManager();
    ~CSimGroupManager() override;

    void GetGroups(std::vector<GroupStruct>& vecGroups) override;
    bool GetGroup(GroupStruct& struGroup, int nGroupID) override;
    bool GetGroupDoors(int nGroupID, std::vector<vantreldesk::IDoor*>& vecDoors) override;
    void GetGroupObjects(std::vector<vantreldesk::IGroup*>& vecGroups) override;
    vantreldesk::IGroup* AcquireGroup(int nGroupID) override;
    void ReleaseGroup(vantreldesk::IGroup* pGroup) override;
    bool GetDoorStruct(DoorStruct& struDoor, unsigned int nDoorID) override;
    vantreldesk::IDoor* AcquireDoor(unsigned int nDoorID) override;
    void ReleaseDoor(vantreldesk::IDoor* pDoor) override;
    void AddGroupManagerObserver(vantreldesk::IGroupManagerObserver* pObserver) override;
    void RemoveGroupManagerObserver(vantreldesk::IGroupManagerObserver* pObserver) override;

    // Test hooks: change the site and tell the observers.
    bool AddGroup(const SiteGroup& group);                    // manager kind 0
    bool RemoveGroup(int nGroupId);                           // manager kind 1
    bool RenameGroup(int nGroupId, const QString& strName);   // group state 1
    bool RemoveDoorFromGroup(int nGroupId, int nDoorId);      // group state 21
    // Raw notices.
    void NotifyManager(int nKind, int nGroupId);
    // False when no object of that group is handed out.
    bool NotifyGroup(int nGroupId, int nStateType, int nDoorId = -1);
    int ManagerObserverCount() const { return m_observers.Count(); }

private:
    CObserverList<vantreldesk::IGroupManagerObserver> m_observers;
    CObjectPool<CSimGroup, int> m_groups;
    CObjectPool<CSimDoor, int> m_doors;
};

} // namespace sim

/*
 * Serves the site's groups and doors in two forms: structs filled from the site's data, and
 * objects taken from two pools keyed by id, which callers give back through the release methods.
 * The interface calls are journalled with their outcome. The change hooks alter the site first and
 * send a notice only if that worked. Adding or removing a group goes to the manager's observers,
 * while a rename or a dropped door goes to the observers of that group's own object.
 */
#include "SimGroupManager.h"

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "CallbackDelivery.h"
#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

namespace {
// Adds the interface prefix, so callers pass the bare method name. The kCall strings below spell
// out the full name because the script is asked with it.
void Record(const QString& strCall, const QVariantMap& mapArgs = QVariantMap(), const QVariant& vResult = QVariant())
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractGroupManager::") + strCall, mapArgs, vResult);
}

void Fill(GroupStruct& stru, const SiteGroup& g)
{
    stru.nGroupID = g.nId;
    stru.strGroupName = ToLocal(g.strName);
}
}

CSimGroupManager::CSimGroupManager()
    : m_observers(QStringLiteral("groupManagerObserver"))
    , m_groups(QStringLiteral("group"), [](const int& k) { return CSimGroup::Create(k); })
    , m_doors(QStringLiteral("door"), [](const int& k) { return CSimDoor::Create(k); })
{
}

CSimGroupManager::~CSimGroupManager() = default;

void CSimGroupManager::GetGroups(std::vector<GroupStruct>& vecGroups)
{
    const QList<SiteGroup> lst = CSite::Instance().Groups();
    for (const SiteGroup& g : lst) {
        GroupStruct stru;
        Fill(stru, g);
        // Groups are appended; whatever the caller's vector already holds stays in front of them.
        vecGroups.push_back(stru);
    }
    Record(QStringLiteral("GetGroups"), {}, lst.size());
}

bool CSimGroupManager::GetGroup(GroupStruct& struGroup, int nGroupID)
{
    SiteGroup g;
    const bool bFound = CSite::Instance().FindGroup(nGroupID, &g);
    // When the group is unknown, struGroup is left untouched.
    if (bFound) Fill(struGroup, g);
    Record(QStringLiteral("GetGroup"), {{"groupId", nGroupID}}, bFound);
    return bFound;
}

bool CSimGroupManager::GetGroupDoors(int nGroupID, std::vector<vantreldesk::IDoor*>& vecDoors)
{
    static const QString kCall = QStringLiteral("IAbstractGroupManager::GetGroupDoors");
    SiteGroup g;
    bool bFound = CSite::Instance().FindGroup(nGroupID, &g);
    // A scripted false hides an existing group: no door is acquired and the journal shows 0 doors.
    bFound = StandIn::Script::Instance().AnswerOr<bool>(kCall, bFound);
    int n = 0;
    if (bFound) {
        for (int nDoorId : g.lstDoorIds) {
            // An id for which the pool gives null is skipped. With three ids of which one gives
            // null, two doors are returned and n is 2. These pointers come from the same pool as
            // AcquireDoor's, so ReleaseDoor is their counterpart.
            if (CSimDoor* p = m_doors.Acquire(nDoorId)) {
                vecDoors.push_back(p);
                ++n;
            }
        }
    }
    Record(QStringLiteral("GetGroupDoors"), {{"groupId", nGroupID}, {"doors", n}}, bFound);
    return bFound;
}

void CSimGroupManager::GetGroupObjects(std::vector<vantreldesk::IGroup*>& vecGroups)
{
    int n = 0;
    for (const SiteGroup& g : CSite::Instance().Groups()) {
        if (CSimGroup* p = m_groups.Acquire(g.nId)) {
            vecGroups.push_back(p);
            ++n;
        }
    }
    Record(QStringLiteral("GetGroupObjects"), {}, n);
}

vantreldesk::IGroup* CSimGroupManager::AcquireGroup(int nGroupID)
{
    CSimGroup* p = m_groups.Acquire(nGroupID);
    Record(QStringLiteral("AcquireGroup"), {{"groupId", nGroupID}}, p != nullptr);
    return p;
}

void CSimGroupManager::ReleaseGroup(vantreldesk::IGroup* pGroup)
{
    // The interface returns nothing here, so the journal is the only place that tells whether the
    // pool knew the pointer.
    const bool bKnown = m_groups.Release(pGroup);
    Record(QStringLiteral("ReleaseGroup"), {}, bKnown);
}

bool CSimGroupManager::GetDoorStruct(DoorStruct& struDoor, unsigned int nDoorID)
{
    SiteDoor d;
    // The range test must come before the cast: 0xFFFFFFFF would otherwise turn into -1 and be
    // looked up as a negative id.
    const bool bFound = nDoorID <= 0x7FFFFFFFu && CSite::Instance().FindDoor(static_cast<int>(nDoorID), &d);
    if (bFound) {
        struDoor.struChannel.strChannelGUID = d.strGuid.toStdString();
        struDoor.struChannel.strChannelName = ToLocal(d.strName);
        struDoor.struChannel.strDeviceGUID = d.strControllerGuid.toStdString();
        // The site has one number for a door, and it serves as both the channel number here and
        // the door number below.
        struDoor.struChannel.nChannelNo = d.nNumber;
        struDoor.strDoorLabel = ToLocal(d.strLabel);
        struDoor.nDoorID = d.nId;
        struDoor.nDoorNo = d.nNumber;
    }
    Record(QStringLiteral("GetDoorStruct"), {{"doorId", nDoorID}}, bFound);
    return bFound;
}

vantreldesk::IDoor* CSimGroupManager::AcquireDoor(unsigned int nDoorID)
{
    static const QString kCall = QStringLiteral("IAbstractGroupManager::AcquireDoor");
    CSimDoor* p = nullptr;
    // A scripted false: the host has no door object for the id.
    if (nDoorID <= 0x7FFFFFFFu && StandIn::Script::Instance().AnswerOr<bool>(kCall, true)) {
        p = m_doors.Acquire(static_cast<int>(nDoorID));
    }
    Record(QStringLiteral("AcquireDoor"), {{"doorId", nDoorID}}, p != nullptr);
    return p;
}

void CSimGroupManager::ReleaseDoor(vantreldesk::IDoor* pDoor)
{
    const bool bKnown = m_doors.Release(pDoor);
    Record(QStringLiteral("ReleaseDoor"), {}, bKnown);
}

void CSimGroupManager::AddGroupManagerObserver(vantreldesk::IGroupManagerObserver* pObserver)
{
    Record(QStringLiteral("AddGroupManagerObserver"));
    m_observers.Add(pObserver);
}

void CSimGroupManager::RemoveGroupManagerObserver(vantreldesk::IGroupManagerObserver* pObserver)
{
    Record(QStringLiteral("RemoveGroupManagerObserver"));
    m_observers.Remove(pObserver);
}

bool CSimGroupManager::AddGroup(const SiteGroup& group)
{
    if (!CSite::Instance().AddGroup(group)) return false;
    // The notice follows the change, so an observer that reads the groups back in its callback
    // already finds the new one. A refused change returns false above and tells nobody.
    NotifyManager(0, group.nId);
    return true;
}

bool CSimGroupManager::RemoveGroup(int nGroupId)
{
    if (!CSite::Instance().RemoveGroup(nGroupId)) return false;
    // By now the group is gone from the site, so observers can rely on the id in the notice but
    // not on a lookup.
    NotifyManager(1, nGroupId);
    return true;
}

bool CSimGroupManager::RenameGroup(int nGroupId, const QString& strName)
{
    if (!CSite::Instance().RenameGroup(nGroupId, strName)) return false;
    // The result is dropped on purpose: the rename has succeeded even when nobody holds the
    // group's object and no one can be told.
    NotifyGroup(nGroupId, 1);
    return true;
}

bool CSimGroupManager::RemoveDoorFromGroup(int nGroupId, int nDoorId)
{
    if (!CSite::Instance().RemoveDoorFromGroup(nGroupId, nDoorId)) return false;
    NotifyGroup(nGroupId, 21, nDoorId);
    return true;
}

void CSimGroupManager::NotifyManager(int nKind, int nGroupId)
{
    vantreldesk::IGroupManagerObserver::Param param;
    param.nKind = nKind;
    param.nGroupID = nGroupId;
    const auto vecObservers = m_observers.Snapshot();
    // Runs over the snapshot, so observers may add or remove themselves while being called.
    CCallbackDelivery::Deliver([&vecObservers, &param]() {
        for (auto* p : vecObservers) p->GroupManagerStateChanged(param);
    });
}

bool CSimGroupManager::NotifyGroup(int nGroupId, int nStateType, int nDoorId)
{
    // Peek does not create an object for the notice; without one that is handed out there are no
    // group observers to tell.
    CSimGroup* p = m_groups.Peek(nGroupId);
    if (!p) return false;
    vantreldesk::IGroupObserver::Param param;
    param.nStateType = nStateType;
    param.nAreaID = nGroupId;
    // The door travels in this field; it is -1, the default argument, for notices that concern no
    // door.
    param.nRegionInputID = nDoorId;
    p->Notify(param);
    return true;
}

} // namespace sim

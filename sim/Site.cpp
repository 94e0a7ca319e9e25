/*
 * Holds the site data behind one mutex and answers lookups with copies, so callers never keep a
 * reference into the lists. Hash tables map ids and GUIDs to list positions and are rebuilt
 * whenever the whole site is replaced; groups and people are searched in list order instead. The
 * setters change entries in place, which leaves those positions valid. Signals are emitted after
 * the mutex is released, because a directly connected slot may call back into the site and the
 * mutex is not recursive.
 */
#include "Site.h"

#include <QMutexLocker>

#include "SiteLoader.h"

namespace sim {

// Created on first use, with thread-safe initialisation by the language, and never deleted, so it
// can still be used while other static objects are being destroyed.
CSite& CSite::Instance()
{
    static CSite* s_pSite = new CSite();
    return *s_pSite;
}

// No lock is needed here: other threads get the object from Instance() only once construction is
// complete.
CSite::CSite() : m_data(CSiteLoader::DefaultSite())
{
    RebuildIndex();
}

// Must run after any change to the order or length of the door, controller, reader or camera
// lists, as the stored positions would otherwise point at wrong entries. Groups have no table, so
// adding or removing one needs no rebuild.
void CSite::RebuildIndex()
{
    m_hashDoorById.clear();
    m_hashDoorByGuid.clear();
    m_hashControllerByGuid.clear();
    m_hashDoorsByController.clear();
    m_hashReaderByGuid.clear();
    m_hashCameraById.clear();
    for (int i = 0; i < m_data.lstDoors.size(); ++i) {
        const SiteDoor& d = m_data.lstDoors.at(i);
        // For a repeated id or GUID the first entry wins. With doors of id 7 at positions 2 and 5,
        // a lookup of 7 gives position 2.
        if (!m_hashDoorById.contains(d.nId)) m_hashDoorById.insert(d.nId, i);
        if (!m_hashDoorByGuid.contains(d.strGuid)) m_hashDoorByGuid.insert(d.strGuid, i);
        // This list takes every door, including those whose id or GUID is a repeat.
        m_hashDoorsByController[d.strControllerGuid].append(i);
    }
    for (int i = 0; i < m_data.lstControllers.size(); ++i) {
        const QString& strGuid = m_data.lstControllers.at(i).strGuid;
        if (!m_hashControllerByGuid.contains(strGuid)) m_hashControllerByGuid.insert(strGuid, i);
    }
    for (int i = 0; i < m_data.lstReaders.size(); ++i) {
        const QString& strGuid = m_data.lstReaders.at(i).strGuid;
        if (!m_hashReaderByGuid.contains(strGuid)) m_hashReaderByGuid.insert(strGuid, i);
    }
    for (int i = 0; i < m_data.lstCameras.size(); ++i) {
        const int nId = m_data.lstCameras.at(i).nId;
        if (!m_hashCameraById.contains(nId)) m_hashCameraById.insert(nId, i);
    }
}

void CSite::Load(const SiteData& data)
{
    {
        // The inner scope frees the mutex before the signal. Data and tables change under the same
        // lock, so no lookup sees new lists with old positions.
        QMutexLocker lock(&m_mutex);
        m_data = data;
        RebuildIndex();
    }
    emit SignalSiteLoaded();
}

SiteData CSite::Data() const
{
    QMutexLocker lock(&m_mutex);
    return m_data;
}

SiteOperator CSite::GetOperator() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.op;
}

QList<SiteGroup> CSite::Groups() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.lstGroups;
}

QList<SiteController> CSite::Controllers() const
{
    QMutexLocker lock(&m_mutex);
    return m_data.lstControllers;
}

// pOut may be null when only the existence matters, and it is left untouched when the result is
// false. The other Find methods follow the same rule.
bool CSite::FindController(const QString& strGuid, SiteController* pOut) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_hashControllerByGuid.constFind(strGuid);
    if (it == m_hashControllerByGuid.constEnd()) return false;
    if (pOut) *pOut = m_data.lstControllers.at(*it);
    return true;
}

bool CSite::FindDoor(int nDoorId, SiteDoor* pOut) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_hashDoorById.constFind(nDoorId);
    if (it == m_hashDoorById.constEnd()) return false;
    if (pOut) *pOut = m_data.lstDoors.at(*it);
    return true;
}

bool CSite::FindDoorByGuid(const QString& strGuid, SiteDoor* pOut) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_hashDoorByGuid.constFind(strGuid);
    if (it == m_hashDoorByGuid.constEnd()) return false;
    if (pOut) *pOut = m_data.lstDoors.at(*it);
    return true;
}

bool CSite::FindDoorByNumber(const QString& strControllerGuid, int nNumber, SiteDoor* pOut) const
{
    QMutexLocker lock(&m_mutex);
    // An unknown controller yields an empty list, so the loop is skipped and the result is false.
    // If two doors of a controller share a number, the first in site order is returned.
    for (int i : m_hashDoorsByController.value(strControllerGuid)) {
        const SiteDoor& d = m_data.lstDoors.at(i);
        if (d.nNumber == nNumber) {
            if (pOut) *pOut = d;
            return true;
        }
    }
    return false;
}

bool CSite::FindGroup(int nGroupId, SiteGroup* pOut) const
{
    QMutexLocker lock(&m_mutex);
    for (const SiteGroup& g : m_data.lstGroups) {
        if (g.nId == nGroupId) {
            if (pOut) *pOut = g;
            return true;
        }
    }
    return false;
}

bool CSite::FindReader(const QString& strGuid, SiteReader* pOut) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_hashReaderByGuid.constFind(strGuid);
    if (it == m_hashReaderByGuid.constEnd()) return false;
    if (pOut) *pOut = m_data.lstReaders.at(*it);
    return true;
}

bool CSite::FindCamera(int nCameraId, SiteCamera* pOut) const
{
    QMutexLocker lock(&m_mutex);
    auto it = m_hashCameraById.constFind(nCameraId);
    if (it == m_hashCameraById.constEnd()) return false;
    if (pOut) *pOut = m_data.lstCameras.at(*it);
    return true;
}

// A linear search, unlike the reader lookup, so its cost grows with the number of people; the
// first holder of the card number is returned.
bool CSite::FindPersonByCard(const QString& strCardNo, SitePerson* pOut) const
{
    QMutexLocker lock(&m_mutex);
    for (const SitePerson& p : m_data.lstPeople) {
        if (p.strCardNo == strCardNo) {
            if (pOut) *pOut = p;
            return true;
        }
    }
    return false;
}

QList<SiteDoor> CSite::DoorsOfController(const QString& strControllerGuid) const
{
    QMutexLocker lock(&m_mutex);
    QList<SiteDoor> lst;
    for (int i : m_hashDoorsByController.value(strControllerGuid)) {
        lst.append(m_data.lstDoors.at(i));
    }
    return lst;
}

// The result says whether the door exists, not whether anything changed: setting the present state
// again returns true but sends no signal.
bool CSite::SetDoorState(int nDoorId, int nLockState, int nDoorState)
{
    bool bChanged = false;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_hashDoorById.constFind(nDoorId);
        if (it == m_hashDoorById.constEnd()) {
            return false;
        }
        SiteDoor& d = m_data.lstDoors[*it];
        // The comparison has to come before the two assignments, which overwrite the old values.
        bChanged = d.nLockState != nLockState || d.nDoorState != nDoorState;
        d.nLockState = nLockState;
        d.nDoorState = nDoorState;
    }
    if (bChanged) {
        emit SignalDoorStateChanged(nDoorId);
    }
    return true;
}

// No signal goes out for this change; whoever needs the new state has to ask for the controller
// again.
bool CSite::SetControllerOnline(const QString& strGuid, bool bOnline)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_hashControllerByGuid.constFind(strGuid);
    if (it == m_hashControllerByGuid.constEnd()) return false;
    m_data.lstControllers[*it].bOnline = bOnline;
    return true;
}

bool CSite::AddGroup(const SiteGroup& group)
{
    QMutexLocker lock(&m_mutex);
    for (const SiteGroup& g : m_data.lstGroups) {
        if (g.nId == group.nId) return false;
    }
    m_data.lstGroups.append(group);
    return true;
}

bool CSite::RemoveGroup(int nGroupId)
{
    QMutexLocker lock(&m_mutex);
    for (int i = 0; i < m_data.lstGroups.size(); ++i) {
        if (m_data.lstGroups.at(i).nId == nGroupId) {
            // Removal shifts the later groups down by one, so the loop must not go on with this
            // index; it returns at once.
            m_data.lstGroups.removeAt(i);
            return true;
        }
    }
    return false;
}

bool CSite::RenameGroup(int nGroupId, const QString& strName)
{
    QMutexLocker lock(&m_mutex);
    for (SiteGroup& g : m_data.lstGroups) {
        if (g.nId == nGroupId) {
            g.strName = strName;
            return true;
        }
    }
    return false;
}

bool CSite::RemoveDoorFromGroup(int nGroupId, int nDoorId)
{
    QMutexLocker lock(&m_mutex);
    for (SiteGroup& g : m_data.lstGroups) {
        if (g.nId == nGroupId) {
            // Every occurrence of the door id in the group is removed. The result is false both
            // for an unknown group and for a group without that door; the door itself stays in the
            // site.
            return g.lstDoorIds.removeAll(nDoorId) > 0;
        }
    }
    return false;
}

} // namespace sim

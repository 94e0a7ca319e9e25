#include "Site.h"

#include <QMutexLocker>

#include "SiteLoader.h"

namespace sim {

CSite& CSite::Instance()
{
    static CSite* s_pSite = new CSite();
    return *s_pSite;
}

CSite::CSite() : m_data(CSiteLoader::DefaultSite()) {}

void CSite::Load(const SiteData& data)
{
    {
        QMutexLocker lock(&m_mutex);
        m_data = data;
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

bool CSite::FindController(const QString& strGuid, SiteController* pOut) const
{
    QMutexLocker lock(&m_mutex);
    for (const SiteController& c : m_data.lstControllers) {
        if (c.strGuid == strGuid) {
            if (pOut) *pOut = c;
            return true;
        }
    }
    return false;
}

bool CSite::FindDoor(int nDoorId, SiteDoor* pOut) const
{
    QMutexLocker lock(&m_mutex);
    for (const SiteDoor& d : m_data.lstDoors) {
        if (d.nId == nDoorId) {
            if (pOut) *pOut = d;
            return true;
        }
    }
    return false;
}

bool CSite::FindDoorByGuid(const QString& strGuid, SiteDoor* pOut) const
{
    QMutexLocker lock(&m_mutex);
    for (const SiteDoor& d : m_data.lstDoors) {
        if (d.strGuid == strGuid) {
            if (pOut) *pOut = d;
            return true;
        }
    }
    return false;
}

bool CSite::FindDoorByNumber(const QString& strControllerGuid, int nNumber, SiteDoor* pOut) const
{
    QMutexLocker lock(&m_mutex);
    for (const SiteDoor& d : m_data.lstDoors) {
        if (d.strControllerGuid == strControllerGuid && d.nNumber == nNumber) {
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
    for (const SiteReader& r : m_data.lstReaders) {
        if (r.strGuid == strGuid) {
            if (pOut) *pOut = r;
            return true;
        }
    }
    return false;
}

bool CSite::FindCamera(int nCameraId, SiteCamera* pOut) const
{
    QMutexLocker lock(&m_mutex);
    for (const SiteCamera& c : m_data.lstCameras) {
        if (c.nId == nCameraId) {
            if (pOut) *pOut = c;
            return true;
        }
    }
    return false;
}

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
    for (const SiteDoor& d : m_data.lstDoors) {
        if (d.strControllerGuid == strControllerGuid) {
            lst.append(d);
        }
    }
    return lst;
}

bool CSite::SetDoorState(int nDoorId, int nLockState, int nDoorState)
{
    bool bChanged = false;
    bool bFound = false;
    {
        QMutexLocker lock(&m_mutex);
        for (SiteDoor& d : m_data.lstDoors) {
            if (d.nId == nDoorId) {
                bFound = true;
                bChanged = d.nLockState != nLockState || d.nDoorState != nDoorState;
                d.nLockState = nLockState;
                d.nDoorState = nDoorState;
                break;
            }
        }
    }
    if (bChanged) {
        emit SignalDoorStateChanged(nDoorId);
    }
    return bFound;
}

} // namespace sim

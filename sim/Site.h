#pragma once
// The simulated site that the host's managers and the device stand-ins
// answer from. One per process; tests load a site of their own with Load().
#include <QMutex>
#include <QObject>

#include "SiteModel.h"

namespace sim {

class CSite : public QObject
{
    Q_OBJECT
public:
    static CSite& Instance();

    // Replaces the whole site (the default site is loaded on first use).
    void Load(const SiteData& data);
    SiteData Data() const;
    SiteOperator GetOperator() const;

    // Lookups; false when the site has no such entry.
    bool FindController(const QString& strGuid, SiteController* pOut) const;
    bool FindDoor(int nDoorId, SiteDoor* pOut) const;
    bool FindDoorByGuid(const QString& strGuid, SiteDoor* pOut) const;
    bool FindDoorByNumber(const QString& strControllerGuid, int nNumber, SiteDoor* pOut) const;
    bool FindGroup(int nGroupId, SiteGroup* pOut) const;
    bool FindReader(const QString& strGuid, SiteReader* pOut) const;
    bool FindCamera(int nCameraId, SiteCamera* pOut) const;
    bool FindPersonByCard(const QString& strCardNo, SitePerson* pOut) const;
    QList<SiteDoor> DoorsOfController(const QString& strControllerGuid) const;

    // Changes a door's reported state; false for an unknown door.
    bool SetDoorState(int nDoorId, int nLockState, int nDoorState);

signals:
    // The site was replaced.
    void SignalSiteLoaded();
    // A door's state changed.
    void SignalDoorStateChanged(int nDoorId);

private:
    CSite();
    mutable QMutex m_mutex;
    SiteData m_data;
};

} // namespace sim

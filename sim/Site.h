#pragma once
// The simulated site that the host's managers and the device stand-ins
// answer from. One per process; tests load a site of their own with Load().
#include <QHash>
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

    QList<SiteGroup> Groups() const;
    QList<SiteController> Controllers() const;

    // Changes a door's reported state; false for an unknown door.
    bool SetDoorState(int nDoorId, int nLockState, int nDoorState);
    // Changes whether a controller is reachable; false for an unknown one.
    bool SetControllerOnline(const QString& strGuid, bool bOnline);

    // Group changes (the host's group manager tells its observers).
    bool AddGroup(const SiteGroup& group);       // false when the id is taken
    bool RemoveGroup(int nGroupId);
    bool RenameGroup(int nGroupId, const QString& strName);
    bool RemoveDoorFromGroup(int nGroupId, int nDoorId);

signals:
    // The site was replaced.
    void SignalSiteLoaded();
    // A door's state changed.
    void SignalDoorStateChanged(int nDoorId);

private:
    CSite();
    void RebuildIndex();   // with m_mutex held
    mutable QMutex m_mutex;
    SiteData m_data;
    // Positions in m_data's lists, so that lookups stay cheap on large sites.
    QHash<int, int> m_hashDoorById;
    QHash<QString, int> m_hashDoorByGuid;
    QHash<QString, int> m_hashControllerByGuid;
    QHash<QString, QList<int>> m_hashDoorsByController;
    QHash<QString, int> m_hashReaderByGuid;
    QHash<int, int> m_hashCameraById;
};

} // namespace sim

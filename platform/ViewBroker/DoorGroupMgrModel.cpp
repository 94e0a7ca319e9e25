/*
 * Shows the site's door groups as a two-level tree, built from a snapshot of plain ids and names.
 * A site load rebuilds the rows unconditionally, while Refresh compares a fresh snapshot with the
 * stored one and rebuilds only on a difference.
 */
#include "DoorGroupMgrModel.h"

#include <sim/Site.h>

CDoorGroupMgrModel::CDoorGroupMgrModel(QObject* parent)
    : QStandardItemModel(parent)
{
    Rebuild();
    connect(&sim::CSite::Instance(), &sim::CSite::SignalSiteLoaded, this, &CDoorGroupMgrModel::Rebuild);
}

CDoorGroupMgrModel::~CDoorGroupMgrModel() = default;

QList<CDoorGroupMgrModel::ShownGroup> CDoorGroupMgrModel::SiteGroups()
{
    const sim::CSite& site = sim::CSite::Instance();
    QList<ShownGroup> lstGroups;
    for (const sim::SiteGroup& group : site.Groups()) {
        ShownGroup shown{group.nId, group.strName, {}};
        for (int nDoorId : group.lstDoorIds) {
            sim::SiteDoor door;
            // A group may still name a door the site no longer has.
            if (site.FindDoor(nDoorId, &door)) shown.lstDoors.append(ShownDoor{door.nId, door.strName});
        }
        lstGroups.append(shown);
    }
    return lstGroups;
}

void CDoorGroupMgrModel::Refresh()
{
    if (SiteGroups() == m_lstShown) return;
    Rebuild();
}

void CDoorGroupMgrModel::Rebuild()
{
    // The snapshot is stored along with the rows made from it, so the next Refresh compares
    // against what is on show.
    m_lstShown = SiteGroups();
    // This deletes the old items, so indexes and item pointers taken before a rebuild must not be
    // used after it.
    clear();
    for (const ShownGroup& group : m_lstShown) {
        auto* pGroupItem = new QStandardItem(group.strName);
        pGroupItem->setEditable(false);
        pGroupItem->setData(group.nId, GroupIdRole);
        for (const ShownDoor& door : group.lstDoors) {
            auto* pDoorItem = new QStandardItem(door.strName);
            pDoorItem->setEditable(false);
            pDoorItem->setData(static_cast<uint>(door.nId), DoorIdRole);
            pGroupItem->appendRow(pDoorItem);
        }
        appendRow(pGroupItem);
    }
}

#pragma once
// The host's door group model: one top-level row per door group (text the
// group's name), its doors as child rows (text the door's name, role 824 the
// door id as an unsigned value). Built from the site's groups; it follows a
// site load and catches up with group changes when the host hands it out
// (Refresh), so a row stays put while the groups stand still.
#include <QList>
#include <QStandardItemModel>
#include <QString>

class CDoorGroupMgrModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum { DoorIdRole = 824, GroupIdRole = 825 };

    explicit CDoorGroupMgrModel(QObject* parent = nullptr);
    ~CDoorGroupMgrModel() override;

    // Rebuilds the rows when the site's groups (ids, names, doors, door
    // names) differ from what the model shows; otherwise changes nothing.
    void Refresh();

private:
    struct ShownDoor
    {
        int nId;
        QString strName;
        bool operator==(const ShownDoor& o) const { return nId == o.nId && strName == o.strName; }
    };
    struct ShownGroup
    {
        int nId;
        QString strName;
        QList<ShownDoor> lstDoors;
        bool operator==(const ShownGroup& o) const
        {
            return nId == o.nId && strName == o.strName && lstDoors == o.lstDoors;
        }
    };
    static QList<ShownGroup> SiteGroups();
    void Rebuild();

    QList<ShownGroup> m_lstShown;
};

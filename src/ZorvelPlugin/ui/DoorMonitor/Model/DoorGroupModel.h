#pragma once
// The door groups of the host for the page's group selector: one row per
// group with its name, the group icon and its id under role 257.
#include <VantrelGUIToolkit/StandardItemModel.h>
#include <vantreldesk/IGroupManagerObserver.h>

namespace StatusMonitorPlugin {

class CDoorGroupModel : public VantrelGUIToolkit::CStandardItemModel, public vantreldesk::IGroupManagerObserver
{
    Q_OBJECT
public:
    explicit CDoorGroupModel(QObject* parent = nullptr);
    ~CDoorGroupModel() override;

    void LoadGroups();
    bool AddGroup(int idGroup);
    bool RemoveGroup(int idGroup);
    bool RenameGroup(int idGroup);

    // Host callback, possibly on a host thread: it only copies and emits.
    void GroupManagerStateChanged(const vantreldesk::IGroupManagerObserver::Param& param) override;

    static const int kGroupIdRole = Qt::UserRole + 1;
    static const char* const kGroupIcon;

signals:
    void SignalGroupMgrState(const int idGroup, const bool bAdded);
    // The copied notice of the host's group manager, handed to the model's thread.
    void SignalGroupManagerStateChanged(int nKind, int idGroup);

private slots:
    void OnGroupManagerStateChanged(int nKind, int idGroup);

private:
    // Whether a row carries this group id (a row without an id never does).
    static bool RowHasGroup(const QStandardItem* pItem, int idGroup);
};

} // namespace StatusMonitorPlugin

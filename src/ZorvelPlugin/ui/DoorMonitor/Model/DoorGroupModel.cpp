/*
 * Keeps one row per host door group and follows the host's notices. A notice enters through
 * GroupManagerStateChanged, travels as a signal to OnGroupManagerStateChanged in the model's
 * thread, and there adds or removes a row; success is passed on through SignalGroupMgrState. Rows
 * are found by the id stored under kGroupIdRole, not by name or position. The model is registered
 * as an observer from construction to destruction.
 */
#include "DoorGroupModel.h"

#include <new>
#include <vector>

#include <QIcon>

#include <Corvane/Log.h>
#include <VantrelGUIToolkit/StandardItem.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/GroupStruct.h>
#include <vantreldesk/IAbstractGroupManager.h>

#include "common/HostNoticeKinds.h"
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

const char* const CDoorGroupModel::kGroupIcon = ":/VantrelDesk/Tree/Images/Public/Control/Tree/Group.png";

namespace {
const char* const kAuthor = "brennik";

// Returns nullptr when the item cannot be allocated, which callers must check. The caller owns the
// item until appendRow hands it to the model.
VantrelGUIToolkit::CStandardItem* NewGroupItem(const GroupStruct& struGroup)
{
    VantrelGUIToolkit::CStandardItem* pItem = new (std::nothrow)
        VantrelGUIToolkit::CStandardItem(VantrelGUIToolkit::ConvertToUnicode(struGroup.strGroupName.c_str()));
    if (pItem) {
        pItem->setData(struGroup.nGroupID, CDoorGroupModel::kGroupIdRole);
        pItem->setIcon(QIcon(QLatin1String(CDoorGroupModel::kGroupIcon)));
    }
    return pItem;
}
}

CDoorGroupModel::CDoorGroupModel(QObject* parent) : VantrelGUIToolkit::CStandardItemModel(parent)
{
    // From a host thread the notice is queued to the model's thread, in the order the notices came.
    connect(this, &CDoorGroupModel::SignalGroupManagerStateChanged, this, &CDoorGroupModel::OnGroupManagerStateChanged);
    // Registered after the connect above, so a notice that arrives at once already has its slot,
    // and before LoadGroups, so later changes are reported from here on.
    if (vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager()) {
        pGroupMgr->AddGroupManagerObserver(this);
    }
    LoadGroups();
}

CDoorGroupModel::~CDoorGroupModel()
{
    // The host holds a plain pointer to this object, so it must be taken back before the object is
    // gone.
    if (vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager()) {
        pGroupMgr->RemoveGroupManagerObserver(this);
    }
}

void CDoorGroupModel::LoadGroups()
{
    std::vector<GroupStruct> vecGroups;
    if (vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager()) {
        pGroupMgr->GetGroups(vecGroups);
    }
    // Rows are appended to those already present; nothing is cleared first. If an item cannot be
    // allocated, loading stops and the rows added so far stay.
    for (const GroupStruct& struGroup : vecGroups) {
        VantrelGUIToolkit::CStandardItem* pItem = NewGroupItem(struGroup);
        if (!pItem) {
            return;
        }
        appendRow(pItem);
    }
}

bool CDoorGroupModel::AddGroup(int idGroup)
{
    GroupStruct struGroup;
    vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager();
    if (pGroupMgr && !pGroupMgr->GetGroup(struGroup, idGroup)) {
        return false;
    }
    VantrelGUIToolkit::CStandardItem* pItem = NewGroupItem(struGroup);
    if (!pItem) {
        return false;
    }
    appendRow(pItem);
    return true;
}

bool CDoorGroupModel::RowHasGroup(const QStandardItem* pItem, int idGroup)
{
    // An invalid QVariant converts to 0, so without the isValid() test a row that has no id would
    // match group 0.
    const QVariant v = pItem->data(kGroupIdRole);
    return v.isValid() && v.toInt() == idGroup;
}

bool CDoorGroupModel::RemoveGroup(int idGroup)
{
    for (int nRow = 0; nRow < rowCount(); ++nRow) {
        QStandardItem* pItem = item(nRow, 0);
        // The cast also fails for a missing item, so the search ends with false at the first row
        // that holds no toolkit item.
        if (!dynamic_cast<VantrelGUIToolkit::CStandardItem*>(pItem)) {
            return false;
        }
        if (!RowHasGroup(pItem, idGroup)) {
            continue;
        }
        // takeItem gives up the model's ownership but leaves an empty cell, so the item is deleted
        // here and the row removed separately. Returning right after avoids walking on with
        // shifted row numbers.
        QStandardItem* pTaken = takeItem(nRow, 0);
        if (pTaken != pItem) {
            return false;
        }
        delete pTaken;
        removeRow(nRow);
        return true;
    }
    // No row with this id counts as success, so the slot still emits SignalGroupMgrState for a
    // group that was not listed.
    return true;
}

bool CDoorGroupModel::RenameGroup(int idGroup)
{
    GroupStruct struGroup;
    vantreldesk::IAbstractGroupManager* pGroupMgr = CPluginContext::Instance()->GetGroupManager();
    if (pGroupMgr && !pGroupMgr->GetGroup(struGroup, idGroup)) {
        return false;
    }
    const QString strName = VantrelGUIToolkit::ConvertToUnicode(struGroup.strGroupName.c_str());
    // The walk does not stop at a match, so each row with this id gets the new name.
    for (int nRow = 0; nRow < rowCount(); ++nRow) {
        QStandardItem* pItem = item(nRow, 0);
        if (!dynamic_cast<VantrelGUIToolkit::CStandardItem*>(pItem)) {
            return false;
        }
        if (RowHasGroup(pItem, idGroup)) {
            pItem->setText(strName);
        }
    }
    return true;
}

void CDoorGroupModel::GroupManagerStateChanged(const vantreldesk::IGroupManagerObserver::Param& param)
{
    // Two plain ints are sent instead of param, so a queued delivery does not depend on the host's
    // object after this call returns.
    emit SignalGroupManagerStateChanged(param.nKind, param.nGroupID);
}

void CDoorGroupModel::OnGroupManagerStateChanged(int nKind, int idGroup)
{
    // Notices of other kinds are ignored. The signal follows the row change, so its receivers
    // already find the model updated.
    if (nKind == HostNotice::GroupAdded) {
        if (AddGroup(idGroup)) {
            emit SignalGroupMgrState(idGroup, true);
        } else {
            CORVANE_LOG_ERROR(kAuthor, "CDoorGroupModel::UpdateDoorGroupState add door group failed.");
        }
    } else if (nKind == HostNotice::GroupRemoved) {
        if (RemoveGroup(idGroup)) {
            emit SignalGroupMgrState(idGroup, false);
        } else {
            CORVANE_LOG_ERROR(kAuthor, "CDoorGroupModel::UpdateDoorGroupState delete door group failed.");
        }
    }
}

} // namespace StatusMonitorPlugin

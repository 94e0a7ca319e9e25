/*
 * Builds and updates the rows of the access alarm table. A row is assembled as a detached item,
 * with display texts in the first four columns and icons plus click data in the operation column,
 * and is then inserted at the top. Its picture arrives later through a separate call, which finds
 * the row again by the alarm id stored in its cells.
 */
#include "AcsAlarmModel.h"

#include <limits>

#include <VantrelGUIToolkit/ItemDataRole.h>
#include <vantreldesk/Alarm.h>

#include "common/AccessAlarmStruct.h"
#include "common/CameraId.h"

using VantrelGUIToolkit::CTreeViewItem;

namespace StatusMonitorPlugin {

namespace {
// Roles of one row: the key on every column, four texts and the operation cell.
const int kValuesPerRow = 24;
}

// The six icons are loaded once here and shared by the rows. Columns are inserted before the
// headers are set, and the header list must follow the order of ColumnType.
CAcsAlarmModel::CAcsAlarmModel(QObject* parent)
    : VantrelGUIToolkit::CTreeViewModel(parent)
    , m_pixMapLink(QString::fromLatin1(CAccessTableRows::kMapLinkIcon))
    , m_pixMapLinkDisable(QString::fromLatin1(CAccessTableRows::kMapLinkDisableIcon))
    , m_pixPreview(QString::fromLatin1(CAccessTableRows::kPreviewIcon))
    , m_pixPreviewDisable(QString::fromLatin1(CAccessTableRows::kPreviewDisableIcon))
    , m_pixPicture(QString::fromLatin1(CAccessTableRows::kPictureIcon))
    , m_pixPictureDisable(QString::fromLatin1(CAccessTableRows::kPictureDisableIcon))
{
    insertColumns(0, ColumnCount);
    CAccessTableRows::SetHeaders(*this, {tr("Alarm Type"), tr("Alarm Time"), tr("Position"), tr("Alarm Contents"),
                                         tr("Operation")});
}

CAcsAlarmModel::~CAcsAlarmModel() = default;

// Trims the table, fills a new item completely and inserts it last, so the model never holds a
// half-filled row.
void CAcsAlarmModel::AddAlarmRecord(const AcsAlarmRowStruct& struAlarm)
{
    CAccessTableRows::MakeRoomForRow(*this);

    CTreeViewItem* pItem = new CTreeViewItem(ColumnCount);
    pItem->ReserveData(kValuesPerRow);
    // The key goes on every column, so the alarm id can be read from whichever cell is at hand.
    for (int nColumn = 0; nColumn < ColumnCount; ++nColumn) {
        pItem->SetData(nColumn, AlarmIdRole, struAlarm.nAlarmId);
    }
    pItem->SetData(ColumnAlarmType, Qt::DisplayRole, CAccessTableRows::LocalText(struAlarm.strEventKind));
    pItem->SetData(ColumnAlarmTime, Qt::DisplayRole, CAccessTableRows::TimeText(struAlarm.tEventTime));
    pItem->SetData(ColumnPosition, Qt::DisplayRole, CAccessTableRows::LocalText(struAlarm.strPosition));
    pItem->SetData(ColumnAlarmContents, Qt::DisplayRole, struAlarm.strEventText);

    // A device is on no map: its map icon stays disabled whatever its linkage says.
    const bool bMapLink = struAlarm.nObjectType != vantreldesk::IAlarm::ObjectDevice && struAlarm.bMapLink;
    // The role and the icon come from the same flag, so what is drawn agrees with what a click
    // reads. A door with bMapLink true gets 1 and the active icon; a device with bMapLink true
    // gets 0 and the disabled one.
    pItem->SetData(ColumnOperation, MapLinkRole, bMapLink ? 1 : 0);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::MapLinkIconRole, bMapLink ? m_pixMapLink : m_pixMapLinkDisable);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::MapLinkToolTipRole, tr("Goto Emap"));

    pItem->SetData(ColumnOperation, EventTimeRole, static_cast<qint64>(struAlarm.tEventTime));
    pItem->SetData(ColumnOperation, DeviceGUIDRole, QString::fromStdString(struAlarm.strDeviceGUID));
    pItem->SetData(ColumnOperation, ObjectGUIDRole, QString::fromStdString(struAlarm.strObjectGUID));
    pItem->SetData(ColumnOperation, ObjectTypeRole, struAlarm.nObjectType);

    // The online state is taken once, when the row is added, and this model does not refresh it.
    // Without a linked camera the host is not asked, CameraIdRole stays unset and the preview icon
    // is the disabled one.
    bool bCameraOnline = false;
    if (struAlarm.nLinkCameraId != kNoLinkedCameraId) {
        bCameraOnline = CAccessTableRows::IsCameraOnline(struAlarm.nLinkCameraId);
        pItem->SetData(ColumnOperation, CameraIdRole, struAlarm.nLinkCameraId);
    }
    pItem->SetData(ColumnOperation, CameraOnlineRole, bCameraOnline ? 1 : 0);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::LiveVideoIconRole,
                   bCameraOnline ? m_pixPreview : m_pixPreviewDisable);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::LiveVideoToolTipRole, tr("Preview Video"));

    // A new row starts without a picture; UpdatePicture switches the flag and the icon together.
    pItem->SetData(ColumnOperation, PictureAttachedRole, 0);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::PictureIconRole, m_pixPictureDisable);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::PictureToolTipRole, tr("Preview Picture"));

    insertRow(0, pItem);
}

// Scans all rows instead of stopping at the first match, because several rows can carry the same
// alarm id. An empty address, an empty GUID or the "no alarm" id changes nothing, and neither does
// an id that no row holds.
void CAcsAlarmModel::UpdatePicture(int nAlarmId, const std::string& strGuid, const QString& strPictureUrl)
{
    if (strPictureUrl.isEmpty() || strGuid.empty() || static_cast<unsigned int>(nAlarmId) == kNoAlarmId || rowCount() == 0) {
        return;
    }
    const QString strPictureGuid = QString::fromStdString(strGuid);
    const int nRows = rowCount();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CTreeViewItem* pItem = GetRootItem()->Child(nRow);
        if (!pItem || pItem->data(ColumnOperation, AlarmIdRole) != QVariant(nAlarmId)) {
            continue;
        }
        pItem->SetData(ColumnOperation, PictureAttachedRole, 1);
        pItem->SetData(ColumnOperation, PictureGUIDRole, strPictureGuid);
        pItem->SetData(ColumnOperation, PictureUrlRole, strPictureUrl);
        pItem->SetData(ColumnOperation, VantrelGUIToolkit::PictureIconRole, m_pixPicture);
        pItem->SetData(ColumnOperation, VantrelGUIToolkit::PictureToolTipRole, tr("Preview Picture"));
    }
}

// Shifts an alarm input id into the map module's range: 5 becomes 100005. The limit is checked by
// subtracting the offset from the largest int, since adding first could overflow; with a 32-bit
// int, 2147383647 is the last id accepted. Without the negative check, -1 would become 99999.
int CAcsAlarmModel::MapIdOfAlarmInput(int nAlarmInputId)
{
    // "On no map" is -1; it must stay -1 and not become a map id of its own.
    if (nAlarmInputId < 0 || nAlarmInputId > std::numeric_limits<int>::max() - kAlarmInputMapIdOffset) {
        return -1;
    }
    return nAlarmInputId + kAlarmInputMapIdOffset;
}

} // namespace StatusMonitorPlugin

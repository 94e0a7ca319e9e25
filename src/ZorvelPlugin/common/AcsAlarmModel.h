#pragma once
// The rows of the real-time access alarm table: one row per access event,
// newest at row 0, at most kMaxRowCount rows (the oldest goes first). The
// operation column draws three icons (map link, live video of the linked
// camera, captured picture) and carries the row's data under the roles
// below, which the alarm page reads when an icon is clicked.
#include <string>

#include <QPixmap>
#include <QString>

#include <VantrelGUIToolkit/TreeViewModel.h>
#include <vantreldesk/Alarm.h>

#include "common/AccessTableRows.h"
#include "common/AcsAlarmRowStruct.h"

namespace StatusMonitorPlugin {

class CAcsAlarmModel : public VantrelGUIToolkit::CTreeViewModel
{
    Q_OBJECT
public:
    enum ColumnType
    {
        ColumnAlarmType = 0,
        ColumnAlarmTime,
        ColumnPosition,
        ColumnAlarmContents,
        ColumnOperation,
        ColumnCount
    };

    // The numbers are this model's own: the card-swipe model gives some of
    // them other meanings.
    enum ItemRoleType
    {
        AlarmIdRole = 1257,           // int, all columns: the row's key
        EventTimeRole = 1258,         // qint64 seconds, column 4
        PictureUrlRole = 1259,        // QString, column 4
        PictureGUIDRole = 1260,       // QString, column 4
        CameraIdRole = 1261,          // int, column 4; absent without a linked camera
        DeviceGUIDRole = 1262,        // QString, column 4
        ObjectGUIDRole = 1263,        // QString, column 4
        ObjectTypeRole = 1264,        // int, column 4
        MapLinkRole = 1265,           // int 0/1, column 4: the map icon is active
        PictureAttachedRole = 1266,   // int 0/1, column 4
        CameraOnlineRole = 1267,      // int 0/1, column 4
    };

    // Object types of the host's alarm objects.
    enum ObjectType
    {
        DeviceObject = vantreldesk::IAlarm::ObjectDevice,
        DoorObject = vantreldesk::IAlarm::ObjectDoor,
        CardReaderObject = vantreldesk::IAlarm::ObjectCardReader,
        AlarmInputObject = vantreldesk::IAlarm::ObjectAlarmInput,
        AlarmInputExObject = vantreldesk::IAlarm::ObjectAlarmInputEx,
    };

    static const int kMaxRowCount = CAccessTableRows::kMaxRowCount;
    // The host's map module numbers alarm inputs after the other objects.
    static const int kAlarmInputMapIdOffset = 100000;

    explicit CAcsAlarmModel(QObject* parent = nullptr);
    ~CAcsAlarmModel() override;

    // Adds an alarm as row 0, first dropping the oldest rows beyond the cap.
    void AddAlarmRecord(const AcsAlarmRowStruct& struAlarm);

    // Attaches a captured picture's address to every row of an alarm id.
    void UpdatePicture(int nAlarmId, const std::string& strGuid, const QString& strPictureUrl);

    // The map id under which the map module knows an alarm input of the
    // given id; -1 (none) when the alarm input is on no map or its id
    // cannot take the offset.
    static int MapIdOfAlarmInput(int nAlarmInputId);

private:
    QPixmap m_pixMapLink;
    QPixmap m_pixMapLinkDisable;
    QPixmap m_pixPreview;
    QPixmap m_pixPreviewDisable;
    QPixmap m_pixPicture;
    QPixmap m_pixPictureDisable;
};

} // namespace StatusMonitorPlugin

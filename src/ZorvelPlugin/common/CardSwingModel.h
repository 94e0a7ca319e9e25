#pragma once
// The rows of the real-time card-swipe table: one row per swipe, newest at
// row 0, at most kMaxRowCount rows (the oldest goes first). Besides the
// display texts every row carries the swipe's data under the roles below,
// which the card log reads to fill its holder, picture and video tabs.
#include <string>

#include <QModelIndex>
#include <QPixmap>
#include <QString>

#include <VantrelGUIToolkit/TreeViewModel.h>

#include "common/AccessTableRows.h"
#include "common/CardSwingStruct.h"

namespace StatusMonitorPlugin {

class CCardSwingModel : public VantrelGUIToolkit::CTreeViewModel
{
    Q_OBJECT
public:
    enum ColumnType
    {
        ColumnCardNo = 0,
        ColumnPersonName,
        ColumnDepartment,
        ColumnCardText,
        ColumnEventTime,
        ColumnPosition,
        ColumnDirection,
        ColumnEventText,
        ColumnOperation,
        ColumnCount
    };

    enum ItemRoleType
    {
        AlarmIdRole = 1257,           // int, all columns: the row's key
        CardNoRole = 1258,            // QString, all columns: the card number as delivered
        EventTimeRole = 1259,         // qint64 seconds, column 8
        PictureUrlRole = 1260,        // QString, columns 1 and 8
        PictureGUIDRole = 1261,       // QString, columns 1 and 8
        CameraIdRole = 1262,          // int, column 8; absent without a linked camera
        DeviceGUIDRole = 1263,        // QString, column 8: the card log's filter role
        CardReaderGUIDRole = 1264,    // QString, column 8
        MapLinkRole = 1266,           // int 0/1, column 8
        PictureAttachedRole = 1267,   // int 0/1, column 8
        CameraOnlineRole = 1268,      // int 0/1, column 8
        IDCardExistRole = 1269,       // int 0/1, column 1
        IDNameRole = 1270,            // the ID roles are on column 1, only with ID-card data
        IDNumberRole = 1271,
        IDSexRole = 1272,
        IDNationRole = 1273,
        IDBirthRole = 1274,
        IDAddressRole = 1275,
        IDAuthorityRole = 1276,
        IDValidityRole = 1277,
        IDPhotoUrlRole = 1278,        // QString, columns 1 and 8: second part of a split address
    };

    static const int kMaxRowCount = CAccessTableRows::kMaxRowCount;

    explicit CCardSwingModel(QObject* parent = nullptr);
    ~CCardSwingModel() override;

    // Adds a swipe as row 0, first dropping the oldest rows beyond the cap.
    void AddCardRecord(const CardSwingStruct& struCard);

    // Attaches a captured picture's address to every row of an alarm id;
    // idxRow names the column-8 cell of the last such row and is left alone
    // when no row matches.
    void UpdatePicture(int nAlarmId, const std::string& strGuid, const QString& strPictureUrl, QModelIndex& idxRow);

    // Splits "first##second..." into its first two parts; false for an empty
    // address or one without "##".
    static bool SplitPictureAddress(QString strUrl, QString& strFirst, QString& strSecond);

signals:
    void SignalItemAdded(int iRow);

private:
    // The display form of an ID-card date: YYYYMMDD becomes YYYY.MM.DD.
    static QString IDDateText(const std::string& strDate);

    QPixmap m_pixMapLink;
    QPixmap m_pixMapLinkDisable;
};

} // namespace StatusMonitorPlugin

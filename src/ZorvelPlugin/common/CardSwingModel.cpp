/*
 * Builds the rows of the card-swipe table and later attaches pictures to them. Each swipe becomes
 * a detached item that is filled, inserted at row 0 and then announced by a signal. The name
 * column also carries the ID-card data, and the operation column the map, camera and device data.
 * A picture address arrives separately and is matched by alarm id; it may hold two addresses in
 * one string, which are split before being stored.
 */
#include "CardSwingModel.h"

#include <QStringList>

#include <VantrelGUIToolkit/ItemDataRole.h>

#include "common/AccessAlarmStruct.h"
#include "common/AccessTableRows.h"
#include "common/CameraId.h"

using VantrelGUIToolkit::CTreeViewItem;

namespace StatusMonitorPlugin {

namespace {

// Kept as text and compared as text: both numbers have 20 digits and exceed the range of a 64-bit
// integer.
const char* const kSuperPasswordCardNo = "85658119686196616065";
const char* const kDuressCodeCardNo = "51925265141224807766";

// Roles of one row: 2 per column, the display texts, the ID card and the
// operation cell. Reserved up front so that a row allocates its values once.
const int kValuesPerRow = 48;


} // namespace

CCardSwingModel::CCardSwingModel(QObject* parent)
    : VantrelGUIToolkit::CTreeViewModel(parent)
    , m_pixMapLink(QString::fromLatin1(CAccessTableRows::kMapLinkIcon))
    , m_pixMapLinkDisable(QString::fromLatin1(CAccessTableRows::kMapLinkDisableIcon))
{
    insertColumns(0, ColumnCount);
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop below does the lookup. The
    // order must follow ColumnType, because the position in the array is the column number.
    const char* const kHeaders[ColumnCount] = {
        QT_TR_NOOP("Card NO."), QT_TR_NOOP("Personel Name"), QT_TR_NOOP("Department"),
        QT_TR_NOOP("Card Identifier"), QT_TR_NOOP("Event Time"), QT_TR_NOOP("Position"),
        QT_TR_NOOP("Direction"), QT_TR_NOOP("Auth Result"), QT_TR_NOOP("Operation"),
    };
    QStringList lstHeaders;
    for (const char* szHeader : kHeaders) {
        lstHeaders << tr(szHeader);
    }
    CAccessTableRows::SetHeaders(*this, lstHeaders);
}

CCardSwingModel::~CCardSwingModel() = default;

// Turns "20240115" into "2024.01.15". A six-digit "202401" gives "2024.01", and "2024" or an empty
// text comes back unchanged.
QString CCardSwingModel::IDDateText(const std::string& strDate)
{
    // Dots only where the date has digits on both sides, so a short or empty
    // date is shown as it came instead of being padded.
    QString str = CAccessTableRows::LocalText(strDate);
    // The later dot goes in first: "20240115" becomes "202401.15", and position 4 is still the end
    // of the year. Inserting at 4 first would shift the month and day by one.
    if (str.size() > 6) {
        str.insert(6, QLatin1Char('.'));
    }
    if (str.size() > 4) {
        str.insert(4, QLatin1Char('.'));
    }
    return str;
}

// Trims the table, fills the item and inserts it as row 0. The raw card number is kept under
// CardNoRole on every column, even where the visible text is replaced, so readers of that role
// still get the number as delivered.
void CCardSwingModel::AddCardRecord(const CardSwingStruct& struCard)
{
    CAccessTableRows::MakeRoomForRow(*this);

    CTreeViewItem* pItem = new CTreeViewItem(ColumnCount);
    pItem->ReserveData(kValuesPerRow);
    const QString strCardNo = CAccessTableRows::LocalText(struCard.strCardNo);
    for (int nColumn = 0; nColumn < ColumnCount; ++nColumn) {
        pItem->SetData(nColumn, AlarmIdRole, struCard.nAlarmId);
        pItem->SetData(nColumn, CardNoRole, strCardNo);
    }

    // The two sentinel numbers of the controller are not cards.
    QString strCardNoText = strCardNo;
    if (struCard.strCardNo == kSuperPasswordCardNo) {
        strCardNoText = QObject::tr("Super Password");
    } else if (struCard.strCardNo == kDuressCodeCardNo) {
        strCardNoText = QObject::tr("Duress Code");
    }
    pItem->SetData(ColumnCardNo, Qt::DisplayRole, strCardNoText);
    pItem->SetData(ColumnPersonName, Qt::DisplayRole, CAccessTableRows::LocalText(struCard.strPersonName));
    pItem->SetData(ColumnDepartment, Qt::DisplayRole, CAccessTableRows::LocalText(struCard.strDepartment));
    pItem->SetData(ColumnEventTime, Qt::DisplayRole,
                   CAccessTableRows::TimeText(struCard.tEventTime));
    pItem->SetData(ColumnPosition, Qt::DisplayRole, CAccessTableRows::LocalText(struCard.strPosition));
    pItem->SetData(ColumnDirection, Qt::DisplayRole, CAccessTableRows::LocalText(struCard.strDirection));
    pItem->SetData(ColumnEventText, Qt::DisplayRole, struCard.strEventText);
    pItem->SetData(ColumnCardText, Qt::DisplayRole, CAccessTableRows::LocalText(struCard.strCardText));

    // The flag is set on every row, the other ID roles only when it is 1. Readers must check it
    // first, since a row without ID-card data has no values under those roles.
    pItem->SetData(ColumnPersonName, IDCardExistRole, struCard.nIDCardInfoExist);
    if (struCard.nIDCardInfoExist == 1) {
        pItem->SetData(ColumnPersonName, IDNameRole, CAccessTableRows::LocalText(struCard.strIDName));
        pItem->SetData(ColumnPersonName, IDSexRole, struCard.nIDSex);
        pItem->SetData(ColumnPersonName, IDNationRole, struCard.nIDNation);
        pItem->SetData(ColumnPersonName, IDBirthRole, CAccessTableRows::LocalText(struCard.strIDBirth));
        pItem->SetData(ColumnPersonName, IDNumberRole, strCardNoText);
        pItem->SetData(ColumnPersonName, IDAddressRole, CAccessTableRows::LocalText(struCard.strIDAddress));
        pItem->SetData(ColumnPersonName, IDAuthorityRole, CAccessTableRows::LocalText(struCard.strIDIssuingAuthority));
        // A non-zero term replaces the end date, whatever strIDEndDate holds. Start 20150301 and
        // end 20250301 give "2015.03.01-2025.03.01"; with a non-zero term the part after the dash
        // is the translated "long time".
        const QString strValidTo = struCard.nIDTermOfValidity != 0 ? tr("long time") : IDDateText(struCard.strIDEndDate);
        pItem->SetData(ColumnPersonName, IDValidityRole,
                       IDDateText(struCard.strIDStartDate) + QLatin1Char('-') + strValidTo);
    }

    pItem->SetData(ColumnOperation, MapLinkRole, struCard.bMapLink ? 1 : 0);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::MapLinkIconRole,
                   struCard.bMapLink ? m_pixMapLink : m_pixMapLinkDisable);
    pItem->SetData(ColumnOperation, VantrelGUIToolkit::MapLinkToolTipRole, tr("Goto Emap"));
    pItem->SetData(ColumnOperation, EventTimeRole, static_cast<qint64>(struCard.tEventTime));
    pItem->SetData(ColumnOperation, DeviceGUIDRole, QString::fromStdString(struCard.strDeviceGUID));
    pItem->SetData(ColumnOperation, CardReaderGUIDRole, QString::fromStdString(struCard.strCardReaderGUID));

    // CameraIdRole is left unset without a linked camera, so its absence means "none". The online
    // flag is written in both cases and reflects the moment the swipe was added.
    if (struCard.nLinkCameraId == kNoLinkedCameraId) {
        pItem->SetData(ColumnOperation, CameraOnlineRole, 0);
    } else {
        pItem->SetData(ColumnOperation, CameraOnlineRole, CAccessTableRows::IsCameraOnline(struCard.nLinkCameraId) ? 1 : 0);
        pItem->SetData(ColumnOperation, CameraIdRole, struCard.nLinkCameraId);
    }
    pItem->SetData(ColumnOperation, PictureAttachedRole, 0);

    // The signal follows the insert, so a directly connected slot already finds the complete new
    // row at index 0.
    insertRow(0, pItem);
    emit SignalItemAdded(0);
}

// Marks each row of the alarm id as having a picture and stores the GUID and address on both the
// name and operation columns. Rows run from newest to oldest, so with several matches idxRow ends
// on the oldest. On an early return idxRow keeps the caller's value, so the caller should pass in
// an invalid index to tell a match from none.
void CCardSwingModel::UpdatePicture(int nAlarmId, const std::string& strGuid, const QString& strPictureUrl,
                                    QModelIndex& idxRow)
{
    if (strPictureUrl.isEmpty() || strGuid.empty() || static_cast<unsigned int>(nAlarmId) == kNoAlarmId || rowCount() == 0) {
        return;
    }
    const QString strDeviceGuid = QString::fromStdString(strGuid);
    QString strFirst;
    QString strSecond;
    // Split once before the loop, as the address is the same for all matching rows.
    const bool bSplit = SplitPictureAddress(strPictureUrl, strFirst, strSecond);
    const int nRows = rowCount();
    for (int nRow = 0; nRow < nRows; ++nRow) {
        CTreeViewItem* pItem = GetRootItem()->Child(nRow);
        if (!pItem || pItem->data(ColumnOperation, AlarmIdRole) != QVariant(nAlarmId)) {
            continue;
        }
        idxRow = index(nRow, ColumnOperation);
        pItem->SetData(ColumnOperation, PictureAttachedRole, 1);
        pItem->SetData(ColumnOperation, PictureGUIDRole, strDeviceGuid);
        pItem->SetData(ColumnPersonName, PictureGUIDRole, strDeviceGuid);
        // The first part is the captured picture, the second the ID photo. An address without "##"
        // is stored whole, and IDPhotoUrlRole is not touched.
        if (bSplit) {
            pItem->SetData(ColumnOperation, PictureUrlRole, strFirst);
            pItem->SetData(ColumnPersonName, PictureUrlRole, strFirst);
            pItem->SetData(ColumnOperation, IDPhotoUrlRole, strSecond);
            pItem->SetData(ColumnPersonName, IDPhotoUrlRole, strSecond);
        } else {
            pItem->SetData(ColumnOperation, PictureUrlRole, strPictureUrl);
            pItem->SetData(ColumnPersonName, PictureUrlRole, strPictureUrl);
        }
        pItem->SetData(ColumnOperation, VantrelGUIToolkit::PictureToolTipRole, tr("Preview Picture"));
    }
}

// "a##b##c" gives "a" and "b", and "c" is dropped. On false neither output is written.
bool CCardSwingModel::SplitPictureAddress(QString strUrl, QString& strFirst, QString& strSecond)
{
    if (strUrl.isEmpty()) {
        return false;
    }
    // Empty parts are kept so that positions hold: "##b" yields an empty first part and "b" as the
    // second, rather than one part that would count as unsplit.
    const QStringList lstParts = strUrl.split(QStringLiteral("##"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (lstParts.size() < 2) {
        return false;
    }
    strFirst = lstParts.at(0);
    strSecond = lstParts.at(1);
    return true;
}

} // namespace StatusMonitorPlugin

/*
 * Fills a seven-column table with door operations, one appended row per AddEvent call. The cells
 * hold display text, while the serial number and the picture's path and text are also kept under
 * user roles for code that reads the table. Operation codes become text through OperationName
 * before they are stored.
 */
#include "EventInfoModel.h"

#include <QIcon>
#include <QList>

#include "ZorvelDefines.h"

namespace StatusMonitorPlugin {

namespace {

const char* const kPictureIcon =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/picview.png";

} // namespace

CEventInfoModel::CEventInfoModel(QObject* parent)
    : QStandardItemModel(parent)
{
    setHorizontalHeaderLabels({tr("Serial No."), tr("Event Time"), tr("Door Group"), tr("Door"), tr("Operation"),
                               tr("Operation result"), tr("Capture")});
}

void CEventInfoModel::AddEvent(const DoorOperationStruct& event)
{
    QStandardItem* pSerialNo = new QStandardItem(QString::number(event.iSerialNo));
    // The number is also stored as an int, since the cell's text would compare as a string, with
    // "10" before "9".
    pSerialNo->setData(event.iSerialNo, kSerialNoRole);
    QList<QStandardItem*> lstRow;
    lstRow << pSerialNo
           << new QStandardItem(event.dtTime.toString(QString::fromLatin1(g_szDisplayTimeFormat)))
           << new QStandardItem(event.strDoorGroupName)
           << new QStandardItem(event.strDoorName)
           << new QStandardItem(OperationName(event.iOperation))
           << new QStandardItem(event.strResult);
    // The cell is added even without a picture, so the row keeps its seven columns; a missing path
    // role then means there is nothing to open.
    QStandardItem* pCapture = new QStandardItem();
    if (!event.strPicturePath.isEmpty()) {
        pCapture->setData(event.strPictureText, kPictureTextRole);
        pCapture->setData(QIcon(QString::fromLatin1(kPictureIcon)), Qt::DecorationRole);
        pCapture->setData(event.strPicturePath, kPicturePathRole);
    }
    lstRow << pCapture;
    appendRow(lstRow);
}

QString CEventInfoModel::OperationName(int iOperation)
{
    // Codes 0 and 5 share one name, so the text cannot be turned back into a code. Unknown codes
    // give an empty cell.
    switch (iOperation) {
    case 0: return tr("Open Door");
    case 1: return tr("Close Door");
    case 2: return tr("Door Remain Open");
    case 3: return tr("Door Remain Close");
    case 4: return tr("Capture");
    case 5: return tr("Open Door");
    case 6: return tr("Controlled");
    case 7: return tr("Freedom");
    case 8: return tr("Disable");
    case 9: return tr("Visiter Call");
    case 10: return tr("Houser Call");
    default: return QString();
    }
}

int CEventInfoModel::ColumnToNumber(int iColumn)
{
    // Columns 0 to 4 map to 1 to 5, so column 4 gives 5; the result and capture columns, like
    // negative ones, give -1.
    return (iColumn >= 0 && iColumn <= 4) ? iColumn + 1 : -1;
}

} // namespace StatusMonitorPlugin

#pragma once
#include <QDateTime>
#include <QString>
#include <cstdint>

namespace StatusMonitorPlugin {

// One door operation as the door event table lists it.
struct DoorOperationStruct
{
    int iSerialNo = 0;
    QDateTime dtTime;
    QString strDoorGroupName;
    QString strDoorName;
    int iOperation = 0;        // a code of CEventInfoModel::OperationName
    QString strResult;
    uint32_t uReserved = 0;    // not shown
    QString strPictureText;
    QString strPicturePath;    // empty when the operation took no picture
};

} // namespace StatusMonitorPlugin

#pragma once
// A table of door operations: serial number, time, door group, door,
// operation, result and the picture the operation captured.
#include <QStandardItemModel>

#include "DoorOperationStruct.h"

namespace StatusMonitorPlugin {

class CEventInfoModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CEventInfoModel(QObject* parent = nullptr);

    void AddEvent(const DoorOperationStruct& event);

    static QString OperationName(int iOperation);
    static int ColumnToNumber(int iColumn);

    static const int kSerialNoRole = Qt::UserRole + 2;
    static const int kPicturePathRole = Qt::UserRole + 1;
    static const int kPictureTextRole = Qt::UserRole + 3;
};

} // namespace StatusMonitorPlugin

#pragma once
// One active alarm of a camera channel as the alarm listener keeps it.
#include <QMetaType>
#include <QString>

#include <vantreldesk/Alarm.h>

namespace VantrelPlayWindow {

struct AlarmParam
{
    static constexpr vantreldesk::Alarm::AlarmType kDefaultAlarmType = static_cast<vantreldesk::Alarm::AlarmType>(3);

    AlarmParam() = default;
    AlarmParam(vantreldesk::Alarm::AlarmType enumType, const QString& strName)
        : enumAlarmType(enumType), strAlarmName(strName)
    {
    }

    vantreldesk::Alarm::AlarmType enumAlarmType = kDefaultAlarmType;
    QString strAlarmName;
};

// Registers "VantrelPlayWindow::AlarmParam" (idempotent).
int RegisterAlarmParamMetaType();

} // namespace VantrelPlayWindow

Q_DECLARE_METATYPE(VantrelPlayWindow::AlarmParam)

#pragma once
// The process-wide record of which camera channels are in alarm, built from
// the host's access and alarm events and signalled to every pane. It lives on
// the thread that first asks for it (the GUI thread of the panes).
#include <string>
#include <utility>

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <Corvane/Singleton.h>
#include <vantreldesk/Alarm.h>
#include <vantreldesk/StrGUID.h>

#include "controller/alarm/AlarmParam.h"

namespace vantreldesk {
class ICamera;
}

namespace VantrelPlayWindow {

class CStreamPlayWindowAlarmListener : public QObject,
                                       public Corvane::CSingleton<CStreamPlayWindowAlarmListener>
{
    Q_OBJECT
    friend class Corvane::CSingleton<CStreamPlayWindowAlarmListener>;

public:
    // (channel GUID, plugin id), exactly as the host reports them.
    typedef std::pair<std::string, std::string> ChannelKey;

    static constexpr unsigned int kNoCamera = 0xFFFFFFFFu;

    ~CStreamPlayWindowAlarmListener() override;

    // True for a type the listener does not follow.
    bool IsAlarmTypeFiltered(vantreldesk::Alarm::AlarmType enumAlarmType) const;
    bool IsSupportAlarmType(const vantreldesk::Alarm::AlarmType& enumAlarmType) const;
    // The camera's active named alarms, one AlarmParam per QVariant, in the
    // listener's fixed order. False (and an empty list) without a camera id.
    bool GetCameraAlarmState(vantreldesk::ICamera* pCamera, QList<QVariant>& lstAlarmParam);
    bool IsCameraAlarmActive(vantreldesk::ICamera* pCamera, vantreldesk::Alarm::AlarmType enumAlarmType);

signals:
    void SignalUpdateAlarmState(vantreldesk::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                vantreldesk::Alarm::AlarmType enumAlarmType, bool bStart,
                                const QString& strAlarmName);

public slots:
    void OnClientAlarmEvent(QObject* pEvent);

private:
    CStreamPlayWindowAlarmListener();

    // Whether the type's map stores only the type (no name).
    static bool IsTypeOnlyAlarm(int nAlarmType);
    // Whether the type is keyed by the event's linked camera.
    static bool IsLinkedCameraAlarm(int nAlarmType);
    static ChannelKey CameraKey(const vantreldesk::ICamera* pCamera);

    // One map per tracked type (named maps and type-only maps).
    QMap<int, QMap<ChannelKey, AlarmParam>> m_mapNamedAlarms;
    QMap<int, QMap<ChannelKey, vantreldesk::Alarm::AlarmType>> m_mapTypeOnlyAlarms;
};

} // namespace VantrelPlayWindow

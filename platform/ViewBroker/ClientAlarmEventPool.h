/*
 * Holds the data of one event as plain fields behind getter and setter pairs. The setters only
 * assign: they emit no signal and take no lock, so an event should be filled completely before it
 * is handed to receivers.
 */
#pragma once
// One access or alarm event as the host delivers it through
// CPublicClientController::SignalClientAlarmEvent. The host fills it with
// the setters; receivers read the getters.
#include <ctime>
#include <string>

#include <QObject>
#include <QString>

#include <vantreldesk/ACSAlarmStruct.h>
#include <vantreldesk/Alarm.h>

namespace ViewBroker {

// As a QObject it cannot be copied, so an event is passed by pointer or reference, and a receiver
// that needs the data later should copy the values out.
class CClientAlarmEventPool : public QObject
{
    Q_OBJECT
public:
    // A parent deletes the event with itself; without one, whoever creates it on the heap must see
    // to its deletion.
    explicit CClientAlarmEventPool(QObject* parent = nullptr) : QObject(parent) {}

    unsigned int GetAlarmID() const { return m_nAlarmId; }
    vantreldesk::Alarm::AlarmType GetAlarmType() const { return m_enumAlarmType; }
    QString GetAlarmName() const { return m_strAlarmName; }
    time_t GetAlarmTime() const { return m_tAlarmTime; }
    int GetObjectType() const { return m_nObjectType; }
    std::string GetObjectGUID() const { return m_strObjectGuid; }
    // This is the event's own field and has nothing to do with QObject::objectName().
    std::string GetObjectName() const { return m_strObjectName; }
    std::string GetAbstractDeviceGUID() const { return m_strDeviceGuid; }
    std::string GetDeviceName() const { return m_strDeviceName; }
    bool IsAlarmPulse() const { return m_bPulse; }
    bool IsAlarmStart() const { return m_bStart; }
    unsigned int GetCameraID() const { return m_nCameraId; }
    unsigned int GetLinkCameraID() const { return m_nLinkCameraId; }
    std::string GetChannelGUID() const { return m_strChannelGuid; }
    std::string GetPluginID() const { return m_strPluginId; }
    // Returns a copy of the whole structure, so changing the result does not change the event.
    vantreldesk::ACSAlarmStruct GetACSAlarmData() const { return m_struAcs; }

    void SetAlarmID(unsigned int n) { m_nAlarmId = n; }
    void SetAlarmType(vantreldesk::Alarm::AlarmType e) { m_enumAlarmType = e; }
    void SetAlarmName(const QString& s) { m_strAlarmName = s; }
    void SetAlarmTime(time_t t) { m_tAlarmTime = t; }
    void SetObjectType(int n) { m_nObjectType = n; }
    void SetObjectGUID(const std::string& s) { m_strObjectGuid = s; }
    void SetObjectName(const std::string& s) { m_strObjectName = s; }
    void SetAbstractDeviceGUID(const std::string& s) { m_strDeviceGuid = s; }
    void SetDeviceName(const std::string& s) { m_strDeviceName = s; }
    // Pulse and start are independent flags: setting one leaves the other as it was.
    void SetAlarmPulse(bool b) { m_bPulse = b; }
    void SetAlarmStart(bool b) { m_bStart = b; }
    void SetCameraID(unsigned int n) { m_nCameraId = n; }
    void SetLinkCameraID(unsigned int n) { m_nLinkCameraId = n; }
    void SetChannelGUID(const std::string& s) { m_strChannelGuid = s; }
    void SetPluginID(const std::string& s) { m_strPluginId = s; }
    void SetACSAlarmData(const vantreldesk::ACSAlarmStruct& s) { m_struAcs = s; }

private:
    // An event that was never given an ID reads as the highest 32-bit value, so a test against 0
    // does not find it. The two camera IDs below start the same way.
    unsigned int m_nAlarmId = 0xFFFFFFFFu;
    vantreldesk::Alarm::AlarmType m_enumAlarmType = vantreldesk::Alarm::AlarmTypeNone;
    QString m_strAlarmName;
    // An event without a time set reads as 0, the start of the Unix epoch.
    time_t m_tAlarmTime = 0;
    int m_nObjectType = 0;
    std::string m_strObjectGuid;
    std::string m_strObjectName;
    std::string m_strDeviceGuid;
    std::string m_strDeviceName;
    bool m_bPulse = false;
    bool m_bStart = false;
    unsigned int m_nCameraId = 0xFFFFFFFFu;
    unsigned int m_nLinkCameraId = 0xFFFFFFFFu;
    std::string m_strChannelGuid;
    std::string m_strPluginId;
    vantreldesk::ACSAlarmStruct m_struAcs;
};

} // namespace ViewBroker

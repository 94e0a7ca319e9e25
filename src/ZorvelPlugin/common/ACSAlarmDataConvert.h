#pragma once
// Texts and classification of the access-control event codes.
//
// Every event code the host reports is placed under a major type (device,
// alarm input, door, card reader) and a minor type, a dense row number within
// the major type. The pair (major, minor) is what the subscription table of
// the local database stores, so the numbering is persistent and must never
// be renumbered. Each major type and each pair has a display text, translated
// once when the converter is built.
#include <QCoreApplication>
#include <QMap>
#include <QString>

namespace StatusMonitorPlugin {

class CACSAlarmDataConvert
{
    Q_DECLARE_TR_FUNCTIONS(CACSAlarmDataConvert)

public:
    // The process-wide converter, built on first use and destroyed at exit.
    static CACSAlarmDataConvert* Instance();

    // The text of a (major, minor) pair; empty for a pair without a row.
    QString GetAlarmText(int major, int minor) const;

    // The minor texts of a major type; an empty map for an unknown major type.
    const QMap<int, QString>& GetMinorTextMap(int major) const;

    // The texts of the four major types, keys 0 to 3.
    const QMap<int, QString>& GetMajorTextMap() const;

    // Classifies an event code; an unknown code gives -1 and -1.
    static void AlarmTypeToMajorMinor(int& major, int& minor, const int& alarmType);

    // The event code of a pair: -1 for a major type outside 0 to 3, 0 for a
    // minor type that has no code of its own.
    static int MajorMinorToAlarmType(int major, int minor);

    CACSAlarmDataConvert(const CACSAlarmDataConvert&) = delete;
    CACSAlarmDataConvert& operator=(const CACSAlarmDataConvert&) = delete;

private:
    CACSAlarmDataConvert();
    ~CACSAlarmDataConvert() = default;

    QMap<int, QString> m_mapMajorText;
    QMap<int, QString> m_mapDeviceText;
    QMap<int, QString> m_mapAlarmInputText;
    QMap<int, QString> m_mapDoorText;
    QMap<int, QString> m_mapCardReaderText;
    QMap<int, QString> m_mapEmptyText;   // handed out for any other major type
};

} // namespace StatusMonitorPlugin

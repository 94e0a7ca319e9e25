#pragma once
// One access alarm as the alarm page hands it to the alarm table model.
// Texts are byte strings as the host delivered them (names in the local code
// page, GUIDs as plain text); the event text is already Unicode.
#include <ctime>
#include <string>

#include <QString>

#include "common/CameraId.h"

namespace StatusMonitorPlugin {

struct AcsAlarmRowStruct
{
    int nAlarmId = -1;
    std::string strEventKind;      // translated kind ("Door Event", ...), local code page
    time_t tEventTime = 0;         // seconds since 1970
    std::string strPosition;       // device name, or device name ":" object name
    std::string strDeviceGUID;
    QString strEventText;
    int nLinkCameraId = kNoLinkedCameraId;
    std::string strObjectGUID;     // the device, door, card reader or alarm input
    int nObjectType = -1;          // 13 device, 14 door, 15 card reader, 16 and 17 alarm input
    bool bMapLink = false;
};

} // namespace StatusMonitorPlugin

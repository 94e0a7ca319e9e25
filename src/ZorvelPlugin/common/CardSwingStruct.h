#pragma once
// One card swipe as the card log hands it to the card-swipe model. Texts are
// byte strings as the host delivered them (names in the local code page);
// the event text is already Unicode.
#include <ctime>
#include <string>

#include <QString>

#include "common/CameraId.h"

namespace StatusMonitorPlugin {

struct CardSwingStruct
{
    int nAlarmId = -1;
    std::string strCardNo;             // the ID number when the swipe carries ID-card data
    std::string strPersonName;
    std::string strDepartment;
    time_t tEventTime = 0;             // seconds since 1970
    std::string strPosition;           // device name ":" card reader name
    std::string strDirection;          // translated direction text, local code page
    QString strEventText;
    int nLinkCameraId = kNoLinkedCameraId;
    std::string strDeviceGUID;
    std::string strCardReaderGUID;
    std::string strCardText;           // the card identifier
    bool bMapLink = true;
    int nIDCardInfoExist = 0;          // 1: the ID fields below are filled
    int nIDSex = 0;                    // 1 male, 2 female
    int nIDNation = 0;                 // 1 to 56
    int nIDTermOfValidity = 0;         // non-zero: valid without end
    std::string strIDName;
    std::string strIDBirth;            // YYYYMMDD
    std::string strIDAddress;
    std::string strIDIssuingAuthority;
    std::string strIDStartDate;        // YYYYMMDD
    std::string strIDEndDate;          // YYYYMMDD
};

} // namespace StatusMonitorPlugin

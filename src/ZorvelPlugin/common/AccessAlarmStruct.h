#pragma once
// The module's record of one access event: who and what raised it, its
// classification, its time, the card holder and ID-card data, and the camera
// that the event's object links to. Built on the stack, filled once from the
// host's event by FillAlarmRecord, read and discarded.
//
// Texts are byte strings as the host delivers them: GUIDs as plain text,
// names in the local code page. Readers convert them through the toolkit.
#include <ctime>
#include <string>

#include "common/CameraId.h"
#include "common/GuidListStruct.h"

namespace ViewBroker {
class CClientAlarmEventPool;
}

namespace StatusMonitorPlugin {

// The alarm id of a record that no host event filled.
const unsigned int kNoAlarmId = 0xFFFFFFFFu;

struct AccessAlarmStruct
{
    unsigned int nAlarmId = kNoAlarmId;
    int nMajorType = -1;               // classification of the access-control event code
    int nMinorType = -1;
    time_t tEventTime = 0;             // seconds since 1970
    std::string strDeviceGUID;
    std::string strDeviceName;
    std::string strDoorGUID;           // object type 14
    std::string strDoorName;
    std::string strCardReaderGUID;     // object type 15
    std::string strCardReaderName;
    std::string strAlarmInputGUID;     // object types 16 and 17
    std::string strAlarmInputName;
    std::string strCardNo;             // the ID number when ID-card data is present
    std::string strPersonName;         // the ID name when ID-card data is present
    std::string strOrgName;
    int nDirection = 0;                // 0 none, 1 entering, other leaving
    std::string strCardText;           // the card's identifier in the host's card register
    int nIDCardInfoExist = 0;          // 1: the ID fields below are filled
    std::string strIDName;
    std::string strIDBirth;            // YYYYMMDD
    std::string strIDAddress;
    std::string strIDNumber;
    std::string strIDIssuingAuthority;
    std::string strIDStartDate;        // YYYYMMDD
    std::string strIDEndDate;          // YYYYMMDD
    int nIDSex = 0;                    // 1 male, 2 female
    int nIDNation = 1;                 // 1 to 56
    int nIDTermOfValidity = 0;         // non-zero: valid without end
    int nLinkCameraId = kNoLinkedCameraId;
    bool bMapLink = false;
};

// Fills a default-constructed record from a host event. The caller has
// already checked the object type and the pulse flag. Nothing is reported:
// a missing manager, person, card, object or linkage leaves its fields at
// their defaults.
void FillAlarmRecord(AccessAlarmStruct& struRecord, ViewBroker::CClientAlarmEventPool* pEvent);

} // namespace StatusMonitorPlugin

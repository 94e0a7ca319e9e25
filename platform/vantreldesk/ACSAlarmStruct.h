#pragma once
// The access-control data of one access event, as the host exchanges it.
#include <string>

namespace vantreldesk {

// The ID-card part of an access event.
struct ACSIDCardStruct
{
    std::string strName;
    int nSex = 0;              // 1 male, 2 female
    int nNation = 1;           // 1 to 56
    std::string strBirth;      // YYYYMMDD
    std::string strAddress;
    std::string strIdNumber;
    std::string strIssuingAuthority;
    int nTermOfValidity = 0;   // non-zero: valid without end
    std::string strStartDate;  // YYYYMMDD
    std::string strEndDate;    // YYYYMMDD
};

struct ACSAlarmStruct
{
    int nIDCardInfoExist = 0;  // 1: the ID-card part is filled
    int nReserved1 = 0;
    int nAlarmType = 0;        // the access-control event code
    int nReserved2 = 0;
    std::string strCardNo;
    int nDirection = 0;        // 0 none, 1 entering, other leaving
    std::string strText1;      // carried, not read by the module
    std::string strText2;      // carried, not read by the module
    int nReserved3 = 0;
    ACSIDCardStruct struIDCard;
};

} // namespace vantreldesk

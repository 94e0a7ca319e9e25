#pragma once
// What a record-file search of a camera looks for.
#include <ctime>
#include <string>

#include <vantreldesk/ICamera.h>

#include "ATMInfoType.h"

namespace Replix {

struct SearchCameraRecordFilesParam
{
    const vantreldesk::ICamera* pCamera = nullptr;
    time_t tmStart = 0;                 // UTC seconds; files overlapping [tmStart, tmEnd)
    time_t tmEnd = 0;
    int nStreamType = 0;                // 0 main stream, 1 sub-stream
    int nFileType = 255;                // 255: every record type; else that record type
    int nLockedType = 255;              // 255: locked or not
    ATMInfoType::Type enumATMInfoType = ATMInfoType::kNone;
    std::string strATMInfo;
    int nTradeType = 0;                 // 0: any; 1 to 10: that trade
    unsigned int uValue = 0xFFFFFFFFu;  // passed on
    bool bFlag = false;                 // passed on
};

} // namespace Replix

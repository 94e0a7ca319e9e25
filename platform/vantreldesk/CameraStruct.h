#pragma once
// A camera, returned by value by the host's camera object.
#include "ChannelStruct.h"

namespace vantreldesk {

struct CameraStruct
{
    ChannelStruct struChannel;
    std::string strText1;
    int32_t nReserved1 = -1;
    std::string strText2;
    int32_t nCameraID = -1;        // key of the host's camera lookup
    std::string strCameraName;
    int32_t nReserved2 = -1;
    std::string strText3;
    int32_t nKind = 0;             // 4: an encrypted stream asks the operator for its key
    int32_t nReserved3 = -1;
    int32_t arrReserved[6] = {0, 0, 0, 0, 0, 0};
    bool bFlag1 = false;
    bool bFlag2 = false;
    int32_t nValue1 = 0;
    int32_t nValue2 = 0;
    std::string strText4;
    std::string strText5;
    bool bFlag3 = false;
    int32_t nReserved4 = -1;
    int32_t nReserved5 = 7;
};

} // namespace vantreldesk

#pragma once
// A door, filled by the group manager from a door id.
#include "ChannelStruct.h"

struct DoorStruct
{
    ChannelStruct struChannel;
    int32_t nReserved1 = -1;
    std::string strDoorLabel;
    int32_t nDoorID = -1;          // the id under which the group manager hands out the door object
    int32_t nDoorNo = -1;
    std::string strText1;
    int32_t nReserved2 = -1;
};

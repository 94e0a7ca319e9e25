#pragma once
// A card reader, filled by the device manager from the reader's GUID.
#include "ChannelStruct.h"

struct CardReaderStruct
{
    ChannelStruct struChannel;
    std::string strText1;
    std::string strText2;
    std::string strText3;
    int32_t nDoorID = -1;
    int32_t nMapID = -1;           // the map the reader is placed on; -1 none
};

#pragma once
// The common head of the host's channel records (cameras, doors, card
// readers). Plain value records; texts are in the local code page.
#include <cstdint>
#include <string>

// Nested in the channel and device records.
struct ChannelNestedRecord
{
    int32_t nReserved1 = 0;
    std::string strText1;
    int16_t nShort1 = 0;
    std::string strText2;
    std::string strText3;
    std::string strText4;
    int16_t nShort2 = 1;
    int16_t nShort3 = 0;
    int16_t nShort4 = 0;
    std::string strText5;
    int16_t nShort5 = 0;
    int16_t nShort6 = 0;
    int16_t nShort7 = 0;
};

struct ChannelStruct
{
    std::string strChannelGUID;
    int32_t nChannelID = -1;
    int32_t nDeviceID = -1;
    std::string strChannelName;
    int32_t nChannelNo = -1;
    int32_t nChannelKind = 1;
    int32_t nAreaID = -1;
    bool bEnabled = false;
    std::string strDeviceGUID;
    std::string strPluginID;
    int16_t nShort1 = 0;
    int32_t nStreamKind = 1;
    ChannelNestedRecord struNested;
};

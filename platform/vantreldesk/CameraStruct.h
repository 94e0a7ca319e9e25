#pragma once
// A camera, returned by value by the host's camera object.
#include "ChannelStruct.h"

namespace vantreldesk {

struct CameraStruct
{
    ChannelStruct struChannel;     // channel GUID, device GUID and id, plugin id, channel number
    std::string strText1;
    int32_t nDeviceType = -1;      // the device's type; 47: an eagle-eye device
    std::string strText2;
    int32_t nCameraID = -1;        // key of the host's camera lookup
    std::string strCameraName;
    int32_t nDeviceCategory = -1;  // 100: the talk of such a device stops on reconnect; 603, 605: intercom
    std::string strText3;
    int32_t nKind = 0;             // 4: a cloud device, whose stream key the operator can type in
    int32_t nReserved3 = -1;
    int32_t arrReserved[6] = {0, 0, 0, 0, 0, 0};
    bool bSupportTalk = false;     // the camera offers voice talk
    bool bFlag2 = false;
    int32_t nIPTalk = 0;           // non-zero: the camera offers IP talk
    int32_t nValue2 = 0;
    std::string strStreamKey;      // the stored stream key of an encrypted stream; empty: none
    std::string strText5;
    bool bFlag3 = false;
    int32_t nTranscoderID = -1;    // read unsigned: 0xFFFFFFFF when the camera is behind no transcoder
    int32_t nReserved5 = 7;
};

} // namespace vantreldesk

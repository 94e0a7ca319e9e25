#pragma once
// A camera, returned by value by the host's camera object.
#include "ChannelStruct.h"

namespace vantreldesk {

// The playback side reads (besides id, name, device type and stream key):
// the camera kind (nDeviceCategory, 100: a camera of the cloud service), the
// playback limit (struChannel.nChannelKind, 2: no reverse play and no
// synchronous playback), the device kind (nKind), the device's login id
// (nDeviceLoginID), the channel number (struChannel.nChannelNo), the linked
// device's GUID (strLinkedDeviceGUID) and the stream field (nStreamField, 1:
// a record search asks for stream type 1) with the int before it (nIPTalk).
struct CameraStruct
{
    ChannelStruct struChannel;     // channel GUID, device GUID and id, plugin id, channel number, playback limit
    std::string strText1;
    int32_t nDeviceType = -1;      // the device's type; 47: an eagle-eye device
    std::string strText2;
    int32_t nCameraID = -1;        // key of the host's camera lookup
    std::string strCameraName;
    int32_t nDeviceCategory = -1;  // the camera kind; 100: a cloud-service camera (its talk stops on reconnect); 603, 605: intercom
    std::string strText3;
    int32_t nKind = 0;             // the device kind; 4: a cloud device, whose stream key the operator can type in
    int32_t nDeviceLoginID = -1;   // the device's login id in the device SDK; -1 while not logged in
    int32_t arrReserved[6] = {0, 0, 0, 0, 0, 0};
    bool bSupportTalk = false;     // the camera offers voice talk
    bool bFlag2 = false;
    int32_t nIPTalk = 0;           // non-zero: the camera offers IP talk
    int32_t nStreamField = 0;      // 1: a record search asks for stream type 1
    std::string strStreamKey;      // the stored stream key of an encrypted stream; empty: none
    std::string strLinkedDeviceGUID; // a device whose abilities complete the camera's; empty: none
    bool bFlag3 = false;
    int32_t nTranscoderID = -1;    // read unsigned: 0xFFFFFFFF when the camera is behind no transcoder
    int32_t nReserved5 = 7;

    // The fields by their meaning.
    int GetCameraKind() const { return nDeviceCategory; }
    int GetPlaybackLimit() const { return struChannel.nChannelKind; }
    bool IsCloudCamera() const { return nDeviceCategory == kCloudCameraKind; }

    static constexpr int kCloudCameraKind = 100;
    // A playback limit that rules out reverse and synchronous playback.
    static constexpr int kPlaybackLimitForwardOnly = 2;
};

} // namespace vantreldesk

#pragma once
#include <string>

#include "CameraStruct.h"
#include "IAbstractChannel.h"
#include "IPTZState.h"

namespace vantreldesk {

class ICamera
{
public:
    // The linked door id when the camera has no linked access-control point.
    static constexpr unsigned int kNoLinkageAccessPoint = 0xFFFFFFFFu;
    // The transcoder id of a camera behind no transcoder.
    static constexpr unsigned int kNoTranscoder = 0xFFFFFFFFu;

    virtual ~ICamera() {}
    virtual int GetCameraID() const = 0;
    virtual std::string GetCameraName() const = 0;
    virtual std::string GetCameraGUID() const = 0;
    virtual CameraStruct GetCameraStruct() const = 0;

    // Whether the camera reports itself online.
    virtual bool IsOnline() const = 0;

    // The values of the camera record, by name.
    virtual std::string GetChannelGUID() const { return GetCameraStruct().struChannel.strChannelGUID; }
    virtual std::string GetPluginID() const { return GetCameraStruct().struChannel.strPluginID; }
    virtual std::string GetDeviceGUID() const { return GetCameraStruct().struChannel.strDeviceGUID; }
    virtual int GetDeviceID() const { return GetCameraStruct().struChannel.nDeviceID; }
    virtual int GetChannelNo() const { return GetCameraStruct().struChannel.nChannelNo; }
    virtual int GetDeviceType() const { return GetCameraStruct().nDeviceType; }
    virtual int GetDeviceCategory() const { return GetCameraStruct().nDeviceCategory; }
    virtual int GetKind() const { return GetCameraStruct().nKind; }
    virtual unsigned int GetTranscoderID() const { return static_cast<unsigned int>(GetCameraStruct().nTranscoderID); }
    virtual int GetIPTalk() const { return GetCameraStruct().nIPTalk; }
    virtual bool IsSupportTalk() const { return GetCameraStruct().bSupportTalk; }
    virtual std::string GetStreamKey() const { return GetCameraStruct().strStreamKey; }
    virtual int GetPlaybackLimit() const { return GetCameraStruct().GetPlaybackLimit(); }
    virtual std::string GetLinkedDeviceGUID() const { return GetCameraStruct().strLinkedDeviceGUID; }
    virtual int GetStreamField() const { return GetCameraStruct().nStreamField; }

    // The login id of the camera's device in the device SDK; -1 when the
    // device is not logged in.
    virtual int GetLoginID() const { return -1; }

    // The door linked to the camera (kNoLinkageAccessPoint: none). The
    // setter stores a new link for the camera.
    virtual unsigned int GetLinkageAccessPoint() const { return kNoLinkageAccessPoint; }
    virtual void SetLinkageAccessPoint(unsigned int /*nDoorId*/) {}

    // The kind of the camera's device as the host classifies it: 0 an
    // ordinary device, kDeviceKindCloud a camera of the cloud service (5:
    // another kind whose patrol routes cannot be read).
    static constexpr int kDeviceKindCloud = 100;
    virtual int GetDeviceKind() const { return 0; }
    // The camera's type code is GetDeviceType() (47: an eagle-eye camera).

    // The two texts that identify the camera's device to the capability
    // library's cache (with the channel number for a channel's entries).
    virtual std::string GetDeviceIdentityA() const { return GetDeviceGUID(); }
    virtual std::string GetDeviceIdentityB() const { return std::to_string(GetDeviceID()); }

    // The PTZ state the host keeps for the camera, shared by every camera
    // object of the same id and owned by the host; null when the host keeps
    // none. Fetch it at each use.
    virtual IPTZState* GetPTZState() const { return nullptr; }

    // The eagle-eye playback record the camera keeps for its recorded video
    // (enable value and rotation; all zero until one is kept).
    virtual IAbstractChannel::EagleEyePlayBackStruct GetEagleEyePlayBackParam() const { return {}; }
    virtual void SetEagleEyePlayBackParam(const IAbstractChannel::EagleEyePlayBackStruct& /*struParam*/) {}
};

} // namespace vantreldesk

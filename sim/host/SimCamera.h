#pragma once
#include <QString>

#include <vantreldesk/ICamera.h>

namespace sim {

struct SiteCamera;

// A camera of the simulated host.
class CSimCamera : public vantreldesk::ICamera
{
public:
    explicit CSimCamera(int nCameraId);
    // The site's camera nCameraId, null when the site has none; a camera on
    // a cloud device (kCloudDeviceKind) is a CSimTelunoCamera.
    static CSimCamera* Create(int nCameraId);
    static constexpr int kCloudDeviceKind = 4;

    int GetCameraID() const override { return m_nCameraId; }
    std::string GetCameraName() const override;
    std::string GetCameraGUID() const override;
    // The record with the site's values of the camera, its channel and its
    // device (see DeviceGuidOf and LoginOf).
    vantreldesk::CameraStruct GetCameraStruct() const override;

    // The site's online flag; journalled as "ICamera::IsOnline" and scriptable.
    bool IsOnline() const override;

    int GetLoginID() const override;
    // The site's linked door; a door stored by SetLinkageAccessPoint
    // replaces it for the rest of the process (journalled).
    unsigned int GetLinkageAccessPoint() const override;
    void SetLinkageAccessPoint(unsigned int nDoorId) override;
    // The site's PTZ entry: the device kind ("ptz.deviceKind"; a camera of
    // a cloud device is kDeviceKindCloud) and the host's PTZ state of the
    // camera id, the same object for every camera object of that id.
    int GetDeviceKind() const override;
    vantreldesk::IPTZState* GetPTZState() const override;

    // The kept eagle-eye playback record (zeros at first); the setter is
    // journalled as "ICamera::SetEagleEyePlayBackParam" with the values.
    vantreldesk::IAbstractChannel::EagleEyePlayBackStruct GetEagleEyePlayBackParam() const override;
    void SetEagleEyePlayBackParam(const vantreldesk::IAbstractChannel::EagleEyePlayBackStruct& struParam) override;

    // The site's camera on channel nChannelNo of the device logged in as
    // nLoginId: 0 (Featurix::CDeviceAnswers::kErrorNone) and the camera, or
    // kErrorNoSuchChannel (the device has no such channel) or
    // kErrorNotLoggedIn (no device of the site has that login).
    static int FindChannelCamera(int nLoginId, int nChannelNo, SiteCamera* pCamera);

    // The device a camera is a channel of: its controller, or for a camera
    // without one an encoder of its own, "ENC-" and the camera's GUID.
    static QString DeviceGuidOf(const SiteCamera& camera);
    static const QString& EncoderPrefix();
    // The device's login id in the device SDK: the controller's, or for an
    // encoder kEncoderLoginBase plus the camera id.
    static int LoginOf(const SiteCamera& camera);
    static constexpr int kEncoderLoginBase = 5000;
    // Forgets the doors stored by SetLinkageAccessPoint (tests).
    static void ResetStoredLinkage();

private:
    int m_nCameraId;
    vantreldesk::IAbstractChannel::EagleEyePlayBackStruct m_struEagleEye;
};

} // namespace sim

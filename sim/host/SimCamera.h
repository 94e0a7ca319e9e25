#pragma once
#include <vantreldesk/ICamera.h>

namespace sim {

// A camera of the simulated host.
class CSimCamera : public vantreldesk::ICamera
{
public:
    explicit CSimCamera(int nCameraId) : m_nCameraId(nCameraId) {}
    static CSimCamera* Create(int nCameraId);

    int GetCameraID() const override { return m_nCameraId; }
    std::string GetCameraName() const override;
    std::string GetCameraGUID() const override;
    vantreldesk::CameraStruct GetCameraStruct() const override;

    // The site's online flag; journalled as "ICamera::IsOnline" and scriptable.
    bool IsOnline() const override;

private:
    int m_nCameraId;
};

} // namespace sim

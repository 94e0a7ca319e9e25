#pragma once
#include <vantreldesk/ITelunoCamera.h>

#include "SimCamera.h"

namespace sim {

// A camera of the simulated host on a cloud device (device kind 4): its
// stream key can be typed in. The key it checks against is the site's
// expected key; a key stored by SetStreamKey replaces the site's stored key
// until a site is loaded again (GetStreamKey and the camera record give it).
// The calls are journalled without any key.
class CSimTelunoCamera : public CSimCamera, public vantreldesk::ITelunoCamera
{
public:
    explicit CSimTelunoCamera(int nCameraId) : CSimCamera(nCameraId) {}

    vantreldesk::CameraStruct GetCameraStruct() const override;
    std::string GetStreamKey() const override;
    // Journalled as "ITelunoCamera::CheckStreamKey" (camera id, the answer);
    // scriptable.
    bool CheckStreamKey(const std::string& strKey) override;
    // Journalled as "ITelunoCamera::SetStreamKey" (camera id, persist flag).
    void SetStreamKey(const std::string& strKey, bool bPersist) override;

    // Forgets the keys stored by SetStreamKey (tests).
    static void ResetStoredStreamKeys();
};

} // namespace sim

#pragma once
// A live preview of one of the host's cameras.
#include "BasePreview.h"

namespace vantreldesk {
class ICamera;
}

namespace Livora {

class CPreviewICamera : public CBasePreview
{
public:
    CPreviewICamera();
    ~CPreviewICamera() override;

    // The camera of the next preview (null: none). The object stays the
    // host's and must outlive its use here. Journalled with the camera's id
    // and name.
    bool SetParam(const vantreldesk::ICamera* pCamera);
    // The camera set by SetParam (null: none).
    vantreldesk::ICamera* GetPreviewCamera() const;

private:
    const vantreldesk::ICamera* m_pCamera = nullptr;
};

} // namespace Livora

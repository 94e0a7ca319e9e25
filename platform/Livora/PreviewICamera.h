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

    // The base's start; a camera whose stream the site encrypts and whose
    // key (the host's camera's) is not the device's gets no picture: the
    // worker reports kStreamKeyInvalid (error 19/104) once the stream runs.
    bool StartPreview(WId hWnd, int nStreamType) override;

    // The error the worker reports with kStreamKeyInvalid.
    static constexpr int kStreamKeyErrorModule = 19;
    static constexpr int kStreamKeyErrorCode = 104;

private:
    const vantreldesk::ICamera* m_pCamera = nullptr;
};

} // namespace Livora

/*
 * Ties a live preview to one of the host's camera objects and adds a stream-key check to the base
 * class's start. SetParam keeps the pointer and hands the camera's id and name to the base;
 * StartPreview later reads the key through that same pointer, so the camera object must still
 * exist then. Without a camera the key check is skipped and the base's result stands alone.
 */
#include "PreviewICamera.h"

#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/ICamera.h>
#include <sim/Site.h>

namespace Livora {

CPreviewICamera::CPreviewICamera() = default;
CPreviewICamera::~CPreviewICamera() = default;

bool CPreviewICamera::SetParam(const vantreldesk::ICamera* pCamera)
{
    m_pCamera = pCamera;
    QVariantMap mapArgs{{"cameraId", -1}};
    if (pCamera) {
        const std::string strName = pCamera->GetCameraName();
        SetPreviewCameraId(static_cast<uint32_t>(pCamera->GetCameraID()), strName);
        mapArgs = {{"cameraId", pCamera->GetCameraID()},
                   {"cameraName", VantrelGUIToolkit::ConvertToUnicode(strName.c_str())}};
    } else {
        SetPreviewCameraId(CPreviewObserver::kNoCamera, std::string());
    }
    StandIn::Journal::Instance().Record(QStringLiteral("Livora"), QStringLiteral("CPreviewICamera::SetParam"), mapArgs,
                                        true);
    return true;
}

vantreldesk::ICamera* CPreviewICamera::GetPreviewCamera() const
{
    // The host hands its camera objects out for use; the library only keeps
    // the pointer it was given.
    vantreldesk::ICamera* pCamera = const_cast<vantreldesk::ICamera*>(m_pCamera);
    StandIn::Journal::Instance().Record(QStringLiteral("Livora"), QStringLiteral("CPreviewICamera::GetPreviewCamera"),
                                        {}, pCamera ? pCamera->GetCameraID() : -1);
    return pCamera;
}

bool CPreviewICamera::StartPreview(WId hWnd, int nStreamType)
{
    // The base start comes first: the check below hides the picture and injects a notification,
    // which needs a preview that has started.
    if (!CBasePreview::StartPreview(hWnd, nStreamType)) {
        return false;
    }
    sim::SiteCamera site;
    if (m_pCamera && sim::CSite::Instance().FindCamera(static_cast<int>(m_pCamera->GetCameraID()), &site)
        && site.streamKey.encrypted) {
        // Neither the key nor whether it matched is journalled.
        const std::string strKey = m_pCamera->GetStreamKey();
        if (VantrelGUIToolkit::ConvertToUnicode(strKey.c_str()) != site.streamKey.expectedKey) {
            // A wrong key does not fail the start. The display goes off, kStreamKeyInvalid is
            // injected for this camera with 19/104, and the method still answers true, so a caller
            // learns of it through the notification only.
            Display(false);
            InjectNotification(static_cast<uint32_t>(m_pCamera->GetCameraID()), CPreviewObserver::kStreamKeyInvalid,
                               kStreamKeyErrorModule, kStreamKeyErrorCode);
        }
    }
    return true;
}

} // namespace Livora

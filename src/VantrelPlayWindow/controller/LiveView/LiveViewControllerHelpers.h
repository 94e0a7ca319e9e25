#pragma once
// What the live-view controller's source files share: the host's
// process-wide objects, the camera's display name and the host's camera
// rights the controller asks for.
#include <QString>

#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

namespace LiveViewControllerHelpers {

// The host's camera rights, and how a refusal is shown (the host tells the
// operator itself).
const int kRightLiveView = 1;
const int kRightSnapshot = 3;
const int kRightRecord = 4;
const int kRightVoiceTalk = 10;
const int kShowRefusal = 1;

inline CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

inline ViewBroker::CInformationMgr* Notices()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

inline QString CameraName(const vantreldesk::ICamera* pCamera)
{
    return pCamera ? VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str()) : QString();
}

} // namespace LiveViewControllerHelpers

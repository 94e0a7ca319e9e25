/*
 * Resolves the pane's camera ids through the host's model, which the one method reads afresh on
 * each call.
 */
#include "VideoLiveViewPlugin.h"

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/LogicModel.h>
#include <ViewBroker/PublicClientController.h>

namespace StatusMonitorPlugin {

CVideoLiveViewPlugin::~CVideoLiveViewPlugin() = default;

vantreldesk::ICamera* CVideoLiveViewPlugin::GetCameraByID(unsigned int uCameraID)
{
    // Fetched each time, so no model pointer is kept between calls.
    CLogicModel* pModel = VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetEncodeGroupMgrModel();
    return pModel ? pModel->FindCameraByCameraID(uCameraID) : nullptr;
}

} // namespace StatusMonitorPlugin

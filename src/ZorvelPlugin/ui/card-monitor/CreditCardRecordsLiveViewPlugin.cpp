/*
 * Answers the playback pane's camera look-ups from the host's current model, keeping no state of
 * its own.
 */
#include "CreditCardRecordsLiveViewPlugin.h"

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/LogicModel.h>
#include <ViewBroker/PublicClientController.h>

namespace StatusMonitorPlugin {

CCreditCardRecordsLiveViewPlugin::~CCreditCardRecordsLiveViewPlugin() = default;

vantreldesk::ICamera* CCreditCardRecordsLiveViewPlugin::GetCameraByID(unsigned int uCameraID)
{
    // The model is asked for on each call, so one that becomes available later is still found.
    CLogicModel* pModel = VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetEncodeGroupMgrModel();
    return pModel ? pModel->FindCameraByCameraID(uCameraID) : nullptr;
}

} // namespace StatusMonitorPlugin

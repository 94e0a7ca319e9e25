/*
 * Looks a camera up in the client controller by its id.
 */
#include "HostCameraPlugin.h"

#include <climits>

#include <ViewBroker/PublicClientController.h>

vantreldesk::ICamera* CHostCameraPlugin::GetCameraByID(unsigned int uCameraID)
{
    // The lookup takes an int, so a larger id could turn negative.
    if (uCameraID > static_cast<unsigned int>(INT_MAX)) {
        return nullptr;
    }
    return CUiSingleton<CPublicClientController>::Instance()->CameraObject(static_cast<int>(uCameraID));
}

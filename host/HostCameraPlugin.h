#pragma once
// The host's camera plug-in for its live panes: a camera id resolves to the
// host's own camera object.
#include "ui/LiveViewControllerPlugin.h"

class CHostCameraPlugin : public CLiveViewControllerPlugin
{
public:
    // The camera the host's controller keeps for that id; null for a camera
    // the site does not have. The object stays the host's.
    vantreldesk::ICamera* GetCameraByID(unsigned int uCameraID) override;
};

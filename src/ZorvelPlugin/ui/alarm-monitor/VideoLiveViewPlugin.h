#pragma once
// The live preview dialog's camera look-up for its pane: a camera id resolves
// to the host's camera object through the host's encoding-device group model.
#include "ui/LiveViewControllerPlugin.h"

namespace StatusMonitorPlugin {

class CVideoLiveViewPlugin : public CLiveViewControllerPlugin
{
public:
    ~CVideoLiveViewPlugin() override;

    // Null without the host's model or when it holds no camera of that id.
    // The object stays the host's.
    vantreldesk::ICamera* GetCameraByID(unsigned int uCameraID) override;
};

} // namespace StatusMonitorPlugin

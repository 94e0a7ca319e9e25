#pragma once
// The card-record playback window's camera plugin for its pane: a camera id
// resolves to the host's camera object through the host's encoding-device
// group model. The objects stay the host's: nothing here releases them.
#include "ui/LiveViewControllerPlugin.h"

namespace StatusMonitorPlugin {

class CCreditCardRecordsLiveViewPlugin : public CLiveViewControllerPlugin
{
public:
    ~CCreditCardRecordsLiveViewPlugin() override;

    // The model's camera of that id; null when the host gives no model or
    // the model holds no such camera.
    vantreldesk::ICamera* GetCameraByID(unsigned int uCameraID) override;
};

} // namespace StatusMonitorPlugin

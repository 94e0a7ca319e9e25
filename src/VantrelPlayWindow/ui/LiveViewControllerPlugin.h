#pragma once

namespace vantreldesk {
class ICamera;
}

// Resolves a camera id to the host's camera object for a pane. Implemented and owned by the pane's client;
// the pane never deletes it.
class CLiveViewControllerPlugin
{
public:
    virtual ~CLiveViewControllerPlugin() {}

    // The host's camera of that id, null when the host knows no such camera.
    virtual vantreldesk::ICamera* GetCameraByID(unsigned int uCameraID) = 0;
};

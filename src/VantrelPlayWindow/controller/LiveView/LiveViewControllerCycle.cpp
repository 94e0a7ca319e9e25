// Camera cycling on the pane's display window.
#include "controller/LiveView/LiveViewController.h"

#include <Livora/PreviewICamera.h>

#include "controller/LiveView/LiveViewControllerHelpers.h"
#include "ui/LiveViewMenuMgr.h"

using namespace LiveViewControllerHelpers;

bool CLiveViewController::IsCycle() const
{
    return false;
}

bool CLiveViewController::IsCyclePaused() const
{
    return false;
}

void CLiveViewController::StopCycle()
{
    // No cycle runs (see IsCycle), so there is nothing to stop or to log.
}

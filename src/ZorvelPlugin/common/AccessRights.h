#pragma once
// The operator right that the door page needs, and the one way of asking the
// host for it (the frame's rights check and the page itself ask alike).
#include <ViewBroker/PublicClientController.h>

class QWidget;

namespace StatusMonitorPlugin {
namespace AccessRights {

// Access-control operation: the permission type and its value.
const int kAcsPermissionType = 412;
const int kAcsOperationValue = 8;
// The host shows nothing itself when the right is missing.
const int kShowWayNone = 0;

inline bool CheckAcsOperRight(QWidget* pWidget)
{
    return CObjectSingleton<CPublicClientController>::Instance()->CheckAcsOperRight(
        kAcsPermissionType, kAcsOperationValue, pWidget, kShowWayNone);
}

} // namespace AccessRights
} // namespace StatusMonitorPlugin

#pragma once
// The host's operation-log types (vantreldesk::OperationLogStruct::LogType
// values) of the entries that the door page writes, the element type that
// every one of them carries, and the one way of writing such an entry (door
// commands and manual captures write alike).
#include <string>

#include <QString>

#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/OperationLogStruct.h>

namespace StatusMonitorPlugin {
namespace OperationLog {

enum Type : int
{
    OpenDoor = 4000,            // open, on either kind of controller
    CloseDoor = 4001,           // door controller
    OtherDoorCommand = 4002,    // every command without an entry of its own
    RemainClosed = 4003,        // door controller
    ManualCapture = 4004,
    ElevatorControlled = 4005,  // elevator controller: close
    ElevatorFreedom = 4006,     // elevator controller: remain open
    ElevatorDisable = 4007,     // elevator controller: remain closed
    ElevatorVisitorCall = 4008,
    ElevatorResidentCall = 4009,
};

// The element type of the door page's entries.
const int kAccessElementType = 51;

// Writes one entry of type nType (one of the types above) to the host's
// operation log: the controller's and the door's names as the host gave
// them, strText in the local code page, the linked camera (kNoCameraId when
// none) and the picture's path ("" when none).
inline void Write(int nType, const std::string& strDeviceName, const std::string& strDoorName,
                  const QString& strText, unsigned int nCameraID, const std::string& strPicturePath)
{
    CObjectSingleton<CPublicClientController>::Instance()->WriteAccessControllerOperateLog(
        static_cast<vantreldesk::OperationLogStruct::LogType>(nType), strDeviceName, strDoorName,
        kAccessElementType, VantrelGUIToolkit::ConvertFromUnicode(strText).toStdString(), nCameraID, strPicturePath);
}

} // namespace OperationLog
} // namespace StatusMonitorPlugin

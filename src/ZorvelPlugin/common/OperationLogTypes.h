#pragma once
// The host's operation-log types (vantreldesk::OperationLogStruct::LogType
// values) of the entries that the door page writes, and the element type
// that every one of them carries.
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

// The host's record type of one of the types above.
inline vantreldesk::OperationLogStruct::LogType ToHostLogType(int nType)
{
    return static_cast<vantreldesk::OperationLogStruct::LogType>(nType);
}

} // namespace OperationLog
} // namespace StatusMonitorPlugin

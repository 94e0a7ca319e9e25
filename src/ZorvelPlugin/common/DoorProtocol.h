#pragma once
// The numbers of the door protocol that the access controllers and the
// device-access library speak: door commands, controller kinds and gate
// modes, and the door modes and lock states of the door-status document.
namespace StatusMonitorPlugin {
namespace DoorProtocol {

// The command code of a door command (the second value of the control record).
enum DoorCommand : int
{
    CommandRemainOpen = 0,     // "Remain Open"; "Freedom" on an elevator controller
    CommandClose = 1,          // "Close Door"; "Controlled" on an elevator controller
    CommandOpen = 2,           // "Open Door"
    CommandRemainClosed = 3,   // "Remain Closed"; "Disable" on an elevator controller
    CommandVisitorCall = 5,    // elevator controllers only
    CommandResidentCall = 6,   // elevator controllers only
};

// The host's door-control request (the client's own door buttons): which
// pair of commands it asks for; its flag picks one of the pair.
enum HostControlType : int
{
    HostControlOpenClose = 1,   // open or close
    HostControlRemain = 2,      // remain open or remain closed
};

// The first value of every control record.
const int kControlValue = 1;
// The channel a manual capture is taken on.
const int kCaptureChannel = 1;

// The kind of an access controller, from its ability record's elevator flag.
enum ControllerKind : int
{
    KindDoorController = 0,
    KindElevatorController = 1,
};

// A controller's gate mode: in this mode its doors form one gate and are
// never commanded together.
const int kGateModeOneGate = 2;

// A door's mode in the door-status document (doorSt).
enum DoorMode : int
{
    ModeClosed = 1,
    ModeRemainOpen = 2,
    ModeRemainClosed = 3,
    ModeNormal = 4,            // controlled: the lock state tells open from closed
};

// A door's lock state in the door-status document (doorLockSt).
enum LockState : int
{
    LockClosed = 0,
    LockOpen = 1,
};

} // namespace DoorProtocol
} // namespace StatusMonitorPlugin

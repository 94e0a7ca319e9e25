#pragma once
// The simulated access controllers behind the library: a command changes the
// door's state on the site, and a moment later the controller's access event
// comes back through the host's alarm-event signal, on the GUI thread.
#include <QString>

namespace GatrixSim {

struct DoorTransition
{
    bool bValid = false;
    bool bChangesState = false;
    int nLockState = 0;
    int nDoorState = 0;
    int nAlarmType = 0;
};

class CSimController
{
public:
    // What a command does to a door of a door (bElevator false) or elevator controller.
    static DoorTransition TransitionOf(bool bElevator, int nCommand);
    // Applies a command: false with *pError set when the door or command is unknown.
    static bool ApplyCommand(const QString& strControllerGuid, int nDoorNo, int nCommand, int* pError);
    // The door-status answer (configCmd 4100) from the site's door states.
    static QByteArray DoorStatusReply(const QString& strControllerGuid);
    // Milliseconds between a command and its access event (scripted as
    // "Gatrix.EventDelayMs", default 200).
    static int EventDelayMs();
};

} // namespace GatrixSim

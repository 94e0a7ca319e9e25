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
    // A controller's capture: a generated JPEG that names the controller, the
    // file (the door's label and name as the caller chose them) and the time,
    // written to strPath. False with *pError set when the controller is
    // unknown, offline or cannot capture, or the file cannot be written.
    static bool Capture(const QString& strControllerGuid, int nPicSize, int nPicQuality, const QString& strPath,
                        int* pError);
    // Milliseconds between a command and its access event (scripted as
    // "Gatrix.EventDelayMs", default 200).
    static int EventDelayMs();
};

} // namespace GatrixSim

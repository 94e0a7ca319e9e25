#pragma once
// Sends one door command to one door through the device-access library and
// writes the entry it leaves in the host's operation log: which log type for
// which controller kind and command, the controller's name, the door's name
// and whether the command was sent. No widget: the door page and the host's
// own door commands use it alike.
#include <QCoreApplication>
#include <QString>

namespace vantreldesk {
class IDoor;
}

namespace StatusMonitorPlugin {

class CDoorCommandSender
{
    // The texts belong to the door page.
    Q_DECLARE_TR_FUNCTIONS(StatusMonitorPlugin::CDoorStatusMonitorWidget)

public:
    // The operation-log type of a command (DoorProtocol::DoorCommand) on a
    // controller of a kind (DoorProtocol::ControllerKind); a kind or command
    // without an entry of its own gives OperationLog::OtherDoorCommand.
    static int GetOperateLogType(int nCommand, int nControllerKind);

    // Sends nCommand to pDoor and logs it. Without a device manager, or for a
    // controller the host does not hand out, the command is still sent and
    // logged as for a door controller with no device name. Returns the
    // library's result (0: sent); a null door sends nothing and gives -1.
    static int Send(vantreldesk::IDoor* pDoor, int nCommand);
};

} // namespace StatusMonitorPlugin

/*
 * Carries one door command from the page or the host to the controller. Send takes the
 * controller's GUID, the door number and the door name from the door, then asks the device manager
 * for the controller's name and whether it is an elevator. GetOperateLogType turns that kind and
 * the command into a log type. The log entry comes last, since its text depends on the library's
 * result.
 */
#include "DoorCommandSender.h"

#include <string>

#include <Gatrix/Gatrix.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IDoor.h>

#include "TinyXml/TinyXml.h"
#include "common/CameraId.h"
#include "common/DoorProtocol.h"
#include "common/HostObjectHandle.h"
#include "common/OperationLogTypes.h"
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

// The kind picks the table first and the command picks the entry in it, so one command can log
// differently: CommandClose gives CloseDoor for a door controller and ElevatorControlled for an
// elevator.
int CDoorCommandSender::GetOperateLogType(int nCommand, int nControllerKind)
{
    using namespace DoorProtocol;
    if (nControllerKind == KindDoorController) {
        switch (nCommand) {
        case CommandOpen: return OperationLog::OpenDoor;
        case CommandClose: return OperationLog::CloseDoor;
        case CommandRemainClosed: return OperationLog::RemainClosed;
        default: return OperationLog::OtherDoorCommand;
        }
    }
    if (nControllerKind == KindElevatorController) {
        switch (nCommand) {
        case CommandOpen: return OperationLog::OpenDoor;
        case CommandClose: return OperationLog::ElevatorControlled;
        case CommandRemainOpen: return OperationLog::ElevatorFreedom;
        case CommandRemainClosed: return OperationLog::ElevatorDisable;
        case CommandVisitorCall: return OperationLog::ElevatorVisitorCall;
        case CommandResidentCall: return OperationLog::ElevatorResidentCall;
        default: return OperationLog::OtherDoorCommand;
        }
    }
    return OperationLog::OtherDoorCommand;
}

int CDoorCommandSender::Send(vantreldesk::IDoor* pDoor, int nCommand)
{
    if (!pDoor) {
        return -1;
    }
    const std::string strGuid = pDoor->GetDeviceGUID();
    struGatrixDevTarget struTarget;
    CTinyXml::FillTarget(strGuid, struTarget);
    const int nDoorNo = pDoor->GetDoorNo();

    std::string strDeviceName;
    // Becomes the elevator kind only when a handle is obtained and its ability says so.
    int nKind = DoorProtocol::KindDoorController;
    if (const DeviceHandle device = AcquireDevice(CPluginContext::Instance()->GetDeviceManager(), strGuid)) {
        strDeviceName = device->GetDeviceName();
        if (device->GetDeviceAbility().bElevator) {
            nKind = DoorProtocol::KindElevatorController;
        }
    }
    const std::string strDoorName = pDoor->GetDoorName();
    const int nLogType = GetOperateLogType(nCommand, nKind);

    struGatrixControlInfo struControl;
    struControl.nValue = DoorProtocol::kControlValue;
    struControl.nCommand = nCommand;
    // A failed call is logged as well; the result only chooses the text and goes back to the
    // caller unchanged.
    const int nResult = Gatrix_DoControl(struTarget, nDoorNo, struControl);
    const QString strText = nResult == 0 ? tr("Operation command sent") : tr("Sending operation command failed");
    OperationLog::Write(nLogType, strDeviceName, strDoorName, strText, kNoCameraId, std::string());
    return nResult;
}

} // namespace StatusMonitorPlugin

#pragma once
// One manual capture of a door's controller, taken for the door page: the
// free-space check, the door's own controller with its capture settings and
// name, the capture folder and its levels (CCapturePath), the capture record,
// the device-access library's capture, the notices and the operation-log
// entry. No widget: the page hands in the door and the parent of notices.
#include <string>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "ManualCaptureConfig.h"

struct struGatrixCaptureInfo;

class QWidget;

namespace vantreldesk {
class IDoor;
}

namespace StatusMonitorPlugin {

class CDoorCapture
{
    // The texts belong to the door page.
    Q_DECLARE_TR_FUNCTIONS(StatusMonitorPlugin::CDoorStatusMonitorWidget)

public:
    // Captures through the controller of pDoor with that controller's
    // settings; strPath gets the file's full path (empty when nothing was
    // tried). A controller that the host does not hand out is not asked to
    // capture: the failure is shown and logged. True when the controller
    // wrote the picture.
    static bool Capture(vantreldesk::IDoor* pDoor, QWidget* pNoticeParent, QString& strPath);

    // The capture record of a capture: zero-filled, the two picture
    // parameters, the path (local code page) with its terminator. False,
    // with the record zero-filled, when the path does not fit its field.
    static bool FillRecord(const ManualCaptureConfig& config, const QByteArray& baPath,
                           struGatrixCaptureInfo& struCapture);

    // The host's id of the camera that is the controller's first video
    // channel; kNoCameraId when there is none.
    static unsigned int GetLinkedCameraID(const std::string& strDeviceGUID);
};

} // namespace StatusMonitorPlugin

/*
 * Takes a picture by hand through a door's controller and reports the outcome to the user and to
 * the operation log. Capture goes through steps that can each end it: disk space, door,
 * controller, path and folders, then the SDK call. The path comes from CCapturePath and the
 * settings from the controller, and FillRecord packs both into the record that the SDK receives.
 * From the controller lookup on, each way out shows a notice and writes one log entry;
 * GetLinkedCameraID supplies the camera for the successful one.
 */
#include "DoorCapture.h"

#include <cstring>

#include <Corvane/TimeUtil.h>
#include <Gatrix/Gatrix.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/LogicModel.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <vantreldesk/IAbstractConfigManager.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/IDoor.h>

#include "CapturePath.h"
#include "ManualCpatureConfigMgr.h"
#include "TinyXml/TinyXml.h"
#include "common/CameraId.h"
#include "common/DoorProtocol.h"
#include "common/HostObjectHandle.h"
#include "common/OperationLogTypes.h"
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

namespace {

// The host's capture folder (local code page); "" without a configuration.
QString HostCaptureFolder()
{
    // A null at either step gives the empty text, from which Build forms a relative path that
    // starts at the date folder.
    if (vantreldesk::IAbstractConfigManager* pConfigMgr = CPluginContext::Instance()->GetConfigManager()) {
        if (vantreldesk::IAbstractConfig* pConfig = pConfigMgr->GetConfig()) {
            return VantrelGUIToolkit::ConvertToUnicode(pConfig->GetCapturePath().c_str());
        }
    }
    return QString();
}

ViewBroker::CInformationMgr* Notices()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

} // namespace

bool CDoorCapture::FillRecord(const ManualCaptureConfig& config, const QByteArray& baPath,
                              struGatrixCaptureInfo& struCapture)
{
    // Cleared before the length test, so a refused path leaves a zeroed record and no old bytes.
    // The zeros also end the text: the copy below adds no terminator, which is why a path as long
    // as the field is refused too.
    std::memset(&struCapture, 0, sizeof(struCapture));
    if (static_cast<size_t>(baPath.size()) >= sizeof(struCapture.szPicPath)) {
        return false;
    }
    struCapture.nPicSize = config.nPicSize;
    struCapture.nPicQuality = config.nPicQuality;
    std::memcpy(struCapture.szPicPath, baPath.constData(), static_cast<size_t>(baPath.size()));
    return true;
}

bool CDoorCapture::Capture(vantreldesk::IDoor* pDoor, QWidget* pNoticeParent, QString& strPath)
{
    // Cleared before the first way out, so the caller gets no path left from an earlier capture.
    strPath.clear();
    // Tested before the door, so a lack of space is announced even when pDoor is null. This exit
    // and the next write no log entry.
    if (!CObjectSingleton<CSystemStatusMonitor>::Instance()->IsSnapshotSpaceEnough()) {
        Notices()->ShowInfoAtRightBottomANDAddEvent(QObject::tr("The disk free space is not enough."), pNoticeParent);
        return false;
    }
    if (!pDoor) {
        return false;
    }
    const std::string strDeviceGUID = pDoor->GetDeviceGUID();
    const std::string strDoorName = pDoor->GetDoorName();
    const QString strDoorNameText = VantrelGUIToolkit::ConvertToUnicode(strDoorName.c_str());
    const QString strFailed = tr("Sending operation command failed");

    // The door's own controller gives the settings and the name; without it
    // nothing is captured (no other controller's settings are used).
    const DeviceHandle device = AcquireDevice(CPluginContext::Instance()->GetDeviceManager(), strDeviceGUID);
    if (!device) {
        Notices()->ShowLastErrorInfo(tr("The door's controller is not available."), strDoorNameText, strFailed,
                                     pNoticeParent);
        OperationLog::Write(OperationLog::ManualCapture, std::string(), strDoorName, strFailed, kNoCameraId,
                            std::string());
        return false;
    }
    // The name is kept as a copy for the log entries below; the handle itself holds the controller
    // until Capture returns.
    const std::string strDeviceName = device->GetDeviceName();
    // Defaults go in first: the result of the read is not looked at, so a value that it leaves
    // alone keeps its default.
    ManualCaptureConfig config = CManualCpatureConfigMgr::DefaultConfig();
    CManualCpatureConfigMgr::ReadDeviceParams(device.get(), config);

    struGatrixDevTarget struTarget;
    CTinyXml::FillTarget(strDeviceGUID, struTarget);

    // The host's capture folder; the settings' own default folder is never used.
    QString strFolder;
    QString strFullPath;
    const CCapturePath::Result enumBuilt =
        CCapturePath::Build(HostCaptureFolder(), VantrelGUIToolkit::ConvertToUnicode(pDoor->GetDoorLabel().c_str()),
                            strDoorNameText, Corvane::TimeUtil::Now(), &strFolder, &strFullPath);
    const QByteArray baFolder = VantrelGUIToolkit::ConvertFromUnicode(strFolder);
    const QByteArray baPath = VantrelGUIToolkit::ConvertFromUnicode(strFullPath);
    struGatrixCaptureInfo struCapture;
    // A path that does not fit, or a level the runtime cannot create, is
    // refused as a whole: nothing is shortened, created or sent.
    if (enumBuilt != CCapturePath::Ok || !CCapturePath::MakeDirs(baFolder.constData())
        || !FillRecord(config, baPath, struCapture)) {
        // The tests above stop at the first refusal, so no folder is made for a path that Build
        // turned down. A refusal by MakeDirs or FillRecord is also one of length and shares the
        // second text.
        const QString strReason = enumBuilt == CCapturePath::OutsideFolder
                                      ? tr("The capture path would leave the capture folder.")
                                      : tr("The capture path is too long.");
        Notices()->ShowLastErrorInfo(strReason, strDoorNameText, strFailed, pNoticeParent);
        OperationLog::Write(OperationLog::ManualCapture, strDeviceName, strDoorName, strFailed, kNoCameraId,
                            std::string());
        return false;
    }
    // Set before the SDK call, so a capture that the SDK refuses returns false with strPath
    // filled: success is told by the return value, not by the path.
    strPath = strFullPath;

    if (Gatrix_DoCapture(struTarget, DoorProtocol::kCaptureChannel, struCapture) != 0) {
        Notices()->ShowLastErrorInfo(CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfo(),
                                     strDoorNameText, strFailed, pNoticeParent);
        OperationLog::Write(OperationLog::ManualCapture, strDeviceName, strDoorName, strFailed, kNoCameraId,
                            std::string());
        return false;
    }
    Notices()->ShowSnapshotAtScreenRightBottom(strPath, pNoticeParent);
    // The log gets the same code-page bytes as the capture record, while the notice above takes
    // the Unicode text.
    OperationLog::Write(OperationLog::ManualCapture, strDeviceName, strDoorName, tr("Operation command sent"),
                        GetLinkedCameraID(strDeviceGUID), baPath.toStdString());
    return true;
}

unsigned int CDoorCapture::GetLinkedCameraID(const std::string& strDeviceGUID)
{
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();
    if (!pDeviceMgr) {
        return kNoCameraId;
    }
    DeviceStruct struDevice;
    const bool bDevice = pDeviceMgr->GetDeviceStruct(struDevice, strDeviceGUID);
    CLogicModel* pModel = CObjectSingleton<CPublicClientController>::Instance()->GetEncodeGroupMgrModel();
    std::vector<ChannelStruct> vecChannels;
    const bool bChannels = pDeviceMgr->GetDeviceChannels(strDeviceGUID, vecChannels);
    // The test for an empty list also guards front() below.
    if (!bDevice || !pModel || !bChannels || vecChannels.empty()) {
        return kNoCameraId;
    }
    // Only the first listed channel counts: with channels 3 and 4 in that order, the camera of
    // channel 3 is looked up.
    vantreldesk::ICamera* pCamera = pModel->FindCameraByDeviceGUIDChannelNo(
        struDevice.struAbstract.nDeviceCategory, strDeviceGUID, vecChannels.front().nChannelNo, false);
    return pCamera ? static_cast<unsigned int>(pCamera->GetCameraID()) : kNoCameraId;
}

} // namespace StatusMonitorPlugin

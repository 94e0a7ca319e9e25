/*
 * Turns each kind of playback operation into a right code and passes it through CheckRight to the
 * host's client controller, whose answer goes back to the caller. Three checks start from a camera
 * record; the download check starts from a camera object and takes the record from it once the
 * pointer has been tested.
 */
#include "controller/playback/PlaybackPermission.h"

#include <ViewBroker/PublicClientController.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/ICamera.h>

namespace VantrelPlayWindow {

namespace {
// The camera id of a record without a camera.
const unsigned int kNoCameraId = 0xFFFFFFFFu;
}

bool CPlaybackPermission::CheckPlaybackRight(const vantreldesk::CameraStruct& struCamera, QWidget* pParent,
                                             bool bShow) const
{
    return CheckRight(kRightPlayback, struCamera, pParent, bShow);
}

bool CPlaybackPermission::CheckRecordRight(const vantreldesk::CameraStruct& struCamera, QWidget* pParent,
                                           bool bShow) const
{
    return CheckRight(kRightRecord, struCamera, pParent, bShow);
}

bool CPlaybackPermission::CheckSnapshotRight(const vantreldesk::CameraStruct& struCamera, QWidget* pParent,
                                             bool bShow) const
{
    return CheckRight(kRightSnapshot, struCamera, pParent, bShow);
}

bool CPlaybackPermission::CheckDownloadRight(vantreldesk::ICamera* pCamera, QWidget* pParent, bool bShow) const
{
    if (!pCamera) {
        return false;
    }
    return CheckRight(kRightDownload, pCamera->GetCameraStruct(), pParent, bShow);
}

bool CPlaybackPermission::CheckRight(int nRight, const vantreldesk::CameraStruct& struCamera, QWidget* pParent,
                                     bool bShow)
{
    // The conversion makes an id of -1 equal to 0xFFFFFFFF, so the test below catches it as well.
    const unsigned int nCameraId = static_cast<unsigned int>(struCamera.nCameraID);
    if (nCameraId == kNoCameraId) {
        // The host isn't called here, so it shows no refusal message even when bShow is set.
        return false;
    }
    return CObjectSingleton<CPublicClientController>::Instance()->CheckCameraOperRight(
        nRight, nCameraId, VantrelGUIToolkit::ConvertToUnicode(struCamera.strCameraName.c_str()), pParent,
        bShow ? 1 : 0);
}

} // namespace VantrelPlayWindow

/*
 * Front end of one camera's playback: it checks arguments, passes the work to the shared
 * CBasePlaybackImpl and records each call with its result in the journal. SetParams makes the
 * binding that DisableParams drops. Fast, Slow and SetSpeedTo all end in SetStep, and a refusal
 * there becomes the host's last error. The smart-play calls change nothing in the playback and
 * just answer whether it is running.
 */
#include "PlaybackCamera.h"

#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>

#include "BasePlaybackImpl.h"
#include "LibraryReport.h"

namespace Replix {

namespace {

using detail::ReportError;

// The code tells only the group of the failure; the three binding refusals share 41 and differ in
// their text.
enum ErrorCode : int {
    kErrorBadBinding = 41,
    kErrorSpeed = 42
};

// Calls without a result, such as DisableParams, leave vResult out, which records an invalid
// QVariant.
void Record(const char* szCall, const QVariantMap& mapArgs, const QVariant& vResult = QVariant())
{
    StandIn::Journal::Instance().Record(QStringLiteral("Replix"), QStringLiteral("CPlaybackCamera::") + QLatin1String(szCall),
                                        mapArgs, vResult);
}

} // namespace

CPlaybackCamera::CPlaybackCamera() = default;

CPlaybackCamera::~CPlaybackCamera() = default;

bool CPlaybackCamera::SetParams(WId hWnd, const vantreldesk::ICamera* pCamera, const std::vector<CPlaybackFile*>& vecFiles)
{
    CBasePlaybackImpl& d = Impl();
    bool bOk = false;
    // Built before the checks so that refused calls are journalled with their arguments too; -1
    // stands for a null camera.
    QVariantMap mapArgs{{"window", static_cast<qulonglong>(hWnd)}, {"files", static_cast<int>(vecFiles.size())},
                        {"cameraId", pCamera ? pCamera->GetCameraID() : -1}};
    // The binding made before is stopped and freed first.
    d.Unbind();
    // The first failing check names the reason: window 0 with a null camera reports the window.
    // The old binding is gone by now, so a refused call leaves the playback unbound.
    if (hWnd == 0) {
        ReportError(kErrorBadBinding, QStringLiteral("No window to play into."));
    } else if (!pCamera) {
        ReportError(kErrorBadBinding, QStringLiteral("No camera to play."));
    } else if (vecFiles.empty()) {
        ReportError(kErrorBadBinding, QStringLiteral("No record files to play."));
    } else {
        bOk = d.Bind(hWnd, pCamera->GetCameraStruct(), vecFiles);
        // Taken from the playback's own camera record, hence after Bind, and converted because the
        // journal takes Unicode text.
        mapArgs.insert("cameraName", VantrelGUIToolkit::ConvertToUnicode(d.struCamera.strCameraName.c_str()));
    }
    Record("SetParams", mapArgs, bOk);
    return bOk;
}

void CPlaybackCamera::DisableParams()
{
    Impl().Unbind();
    Record("DisableParams", {});
}

bool CPlaybackCamera::SetPlaybackCamera(const vantreldesk::ICamera* pCamera)
{
    // The camera of a binding is given with its files (SetParams).
    Record("SetPlaybackCamera", {{"cameraId", pCamera ? pCamera->GetCameraID() : -1}}, false);
    // Refused for every camera, without setting the host's last error.
    return false;
}

bool CPlaybackCamera::Fast()
{
    CBasePlaybackImpl& d = Impl();
    // IsRunning comes first because pSource is dereferenced for the current step. From step 0 this
    // asks for 1; not running and a step that SetStep refuses give the same error.
    const bool bOk = d.IsRunning() && d.SetStep(d.pSource->Step() + 1);
    if (!bOk) ReportError(kErrorSpeed, QStringLiteral("No faster speed."));
    Record("Fast", {}, bOk);
    return bOk;
}

bool CPlaybackCamera::Slow()
{
    CBasePlaybackImpl& d = Impl();
    // Mirror of Fast: from step 0 this asks for -1, so going below normal speed uses negative
    // steps.
    const bool bOk = d.IsRunning() && d.SetStep(d.pSource->Step() - 1);
    if (!bOk) ReportError(kErrorSpeed, QStringLiteral("No slower speed."));
    Record("Slow", {}, bOk);
    return bOk;
}

int CPlaybackCamera::SetSpeedTo(int nSpeed)
{
    CBasePlaybackImpl& d = Impl();
    // The speed is an absolute step, not a change to the current one. Unlike Fast and Slow, there
    // is no running check here; SetStep alone decides.
    const bool bOk = d.SetStep(nSpeed);
    if (!bOk) ReportError(kErrorSpeed, QStringLiteral("No such speed."));
    Record("SetSpeedTo", {{"speed", nSpeed}}, bOk ? 1 : 0);
    return bOk ? 1 : 0;
}

bool CPlaybackCamera::SetSmartPlayControl(const std::vector<CPlaybackFile*>& vecFiles)
{
    // Only the number of files is used, for the journal; the list is not kept.
    const bool b = Impl().IsRunning();
    Record("SetSmartPlayControl", {{"files", static_cast<int>(vecFiles.size())}}, b);
    return b;
}

bool CPlaybackCamera::SetSmartPlayControlMode(bool bSmart)
{
    const bool b = Impl().IsRunning();
    Record("SetSmartPlayControlMode", {{"smart", bSmart}}, b);
    return b;
}

bool CPlaybackCamera::SetSmartPlayControlSpeed(int nNormalSpeed, int nSmartSpeed)
{
    const bool b = Impl().IsRunning();
    Record("SetSmartPlayControlSpeed", {{"normal", nNormalSpeed}, {"smart", nSmartSpeed}}, b);
    return b;
}

bool CPlaybackCamera::SetPlaySmartFileIndex(unsigned int uIndex)
{
    // The index is recorded as given, without a range check.
    const bool b = Impl().IsRunning();
    Record("SetPlaySmartFileIndex", {{"index", uIndex}}, b);
    return b;
}

bool CPlaybackCamera::CancelSmartPlayControl()
{
    const bool b = Impl().IsRunning();
    Record("CancelSmartPlayControl", {}, b);
    return b;
}

} // namespace Replix

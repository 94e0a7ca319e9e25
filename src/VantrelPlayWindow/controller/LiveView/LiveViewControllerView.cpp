// The picture of the running preview and what is drawn over it, eagle eye,
// tracking, thermometry hooks, zero-channel zoom and the stream-key check.
#include "controller/LiveView/LiveViewController.h"

#include <algorithm>
#include <string>

#include <Corvane/GuidUtil.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <Featurix/CheckInfoCfg.h>
#include <Featurix/ConfigCapXML.h>
#include <Featurix/EventAbility.h>
#include <Featurix/NetworkCap.h>
#include <Featurix/ResponseStatus.h>
#include <Featurix/Track.h>
#include <Livora/PreviewICamera.h>
#include <Livora/SHAEncrypt.h>
#include <vantreldesk/IAbstractMorvDevice.h>

#include "controller/LiveView/DeviceZoomParam.h"
#include "controller/LiveView/LiveViewControllerHelpers.h"
#include "controller/LiveView/ThermometricData.h"
#include "ui/LiveViewMenuMgr.h"

using namespace LiveViewControllerHelpers;

namespace {

using Menu = CLiveViewMenuMgr;

// The host's answers about tracking (TrackEnable, GetTrackEnable).
const int kTrackEnabled = 2;
const int kTrackDisabled = 1;

// The error module of the device SDK's error texts.
const int kErrorModuleDevice = 1;

// The stream-key check hashes this many characters of the GUID text.
const size_t kCheckGuidChars = 32;

// The identity of a camera's device under which its track ability is cached.
std::string TrackKeyA(const vantreldesk::ICamera* pCamera)
{
    return pCamera->GetDeviceGUID();
}

std::string TrackKeyB(const vantreldesk::ICamera* pCamera)
{
    return std::to_string(pCamera->GetDeviceID());
}

// The zoom flags of a zero channel as its device reports them; both false
// when the read fails.
struct ZeroChannelZoomFlags
{
    bool bAvailable = false;
    bool bOff = false;
};

ZeroChannelZoomFlags ReadZeroChannelZoomFlags(const vantreldesk::ICamera* pCamera)
{
    float fX = 0.0f;
    float fY = 0.0f;
    ZeroChannelZoomFlags flags;
    VantrelPlayWindow::CDeviceZoomParam(pCamera->GetLoginID(), pCamera->GetChannelNo())
        .GetZoomParam(&fX, &fY, &flags.bAvailable, &flags.bOff);
    return flags;
}

} // namespace

void CLiveViewController::OnMenuShow()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!m_pMenuMgr || !pCamera) {
        return;
    }
    // The track ability is asked of the device once: an answer, or its
    // "unknown request" (the default record), is kept in the library's cache.
    Featurix::Track track;
    const std::string strKeyA = TrackKeyA(pCamera);
    const std::string strKeyB = TrackKeyB(pCamera);
    const int nChannel = pCamera->GetChannelNo();
    if (!Featurix::EventAbility::GetTrackAbility(track, strKeyA, strKeyB, nChannel)) {
        Featurix::EventAbility ability;
        int nError = 0;
        if (Featurix::EventAbility::GetEventAbility(ability, nError, pCamera->GetLoginID(), nChannel)
            || nError == Featurix::EventAbility::kErrorUnknownRequest) {
            track = ability.GetTrack();
            Featurix::EventAbility::SaveTrackAbility(track, strKeyA, strKeyB, nChannel);
        }
    }
    if (track.bSupport) {
        m_pMenuMgr->SetActionVisible(Menu::ActionTrack, true);
        const int nTrack = GetTrackEnable();
        if (nTrack == kTrackEnabled) {
            m_pMenuMgr->SetTrackActionState(false);
        } else if (nTrack == kTrackDisabled) {
            m_pMenuMgr->SetTrackActionState(true);
        }
    } else {
        m_pMenuMgr->SetActionVisible(Menu::ActionTrack, false);
    }
    m_pMenuMgr->SetActionVisible(Menu::ActionPanoramicView, m_bEagle);
}

void CLiveViewController::OnDrawDigitalZoom(const QVector<Avcore::Sharp>& vecSharps)
{
    SetRegion(vecSharps);
}

bool CLiveViewController::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    return m_pPreview->SetDisplayRegion(fLeft, fTop, fRight, fBottom);
}

bool CLiveViewController::SetRegion(const QVector<Avcore::Sharp>& vecSharps)
{
    if (!m_pPreview) {
        return false;
    }
    const std::vector<Avcore::Sharp> vecCopy(vecSharps.cbegin(), vecSharps.cend());
    return m_pPreview->SetRegion(vecCopy, 0);
}

bool CLiveViewController::RegisterDrawFun(Livora::DrawFun pfnDraw, void* pUser)
{
    if (!PreviewingCamera()) {
        return false;
    }
    m_pPreview->RegisterDrawFun(pfnDraw, pUser);
    return true;
}

void CLiveViewController::RefreshPlay()
{
    m_pPreview->RefreshPlay();
}

void CLiveViewController::ClearAllBuffer()
{
    if (m_pPreview) {
        m_pPreview->ClearAllBuffer();
    }
}

bool CLiveViewController::SetFirePointInfo(int nMask, bool bShow)
{
    return m_pPreview && m_pPreview->SetFirePointInfo(nMask, bShow);
}

bool CLiveViewController::RegisterThermometricData(CThermometricData* pTarget)
{
    return m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(), &CLiveViewController::ThermometricDataCallback,
                                                   pTarget);
}

void CLiveViewController::UnregisterThermometricData()
{
    m_pPreview->RegisterThermometricDataFun(m_pPreview->GetPlayPort(), nullptr, nullptr);
}

void CLiveViewController::ThermometricDataCallback(long /*nPort*/, const Livora::AdditionDataInfo* pInfo, void* pUser)
{
    // The library's thread. A record longer than a result is cut to it, one
    // of length 0 says there is no data; a record without data or with a
    // negative length is no result at all.
    auto* pTarget = static_cast<CThermometricData*>(pUser);
    if (!pTarget || !pInfo || !pInfo->pData || pInfo->nDataLen < 0) {
        return;
    }
    pTarget->SetThermometricData(pInfo->pData, std::min<int>(pInfo->nDataLen, kThermometricResultSize));
}

bool CLiveViewController::IsSupportManualThermometry() const
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!pCamera) {
        return false;
    }
    const auto* pDevice =
        dynamic_cast<const vantreldesk::IAbstractMorvDevice*>(Host()->GetIDeviceByGUID(pCamera->GetDeviceGUID()));
    return pDevice && pDevice->GetDeviceAbility().byFlags[DeviceAbilityStruct::kFlagManualThermometry] != 0;
}

bool CLiveViewController::GetTemperatureData(Avcore::TemperatureData& struData, int nWidth, int nHeight, float fX,
                                             float fY)
{
    return m_pPreview->GetTemperatureData(struData, nWidth, nHeight, fX, fY);
}

bool CLiveViewController::EagleEyeRotate(tagTAVRIXSRTransformParam* pParam)
{
    return m_pPreview->IsPreview() && m_pPreview->EagleEyeRotate(pParam);
}

bool CLiveViewController::EagleEyeSetParam(int nMode, void* pParam)
{
    const vantreldesk::ICamera* pCamera = m_pPlugin ? PreviewingCamera() : nullptr;
    if (!pCamera || !m_bEagle) {
        return false;
    }
    const bool bOk = m_pPreview->EagleEyeSetParam(nMode, pParam);
    // Only a refused switch-on is told; switching the view off fails silently.
    if (!bOk && pParam && *static_cast<const unsigned char*>(pParam) != 0) {
        Notices()->ShowLastErrorInfo(Host()->GetErrorInfo(), CameraName(pCamera),
                                     QObject::tr("Switch EagleEye failed!"), m_pParent);
    }
    return bOk;
}

int CLiveViewController::ToggleTrack()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    return pCamera ? Host()->TrackEnable(pCamera, true, m_pParent) : 0;
}

int CLiveViewController::GetTrackEnable()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    return pCamera ? Host()->GetTrackEnable(pCamera, true, m_pParent) : 0;
}

const vantreldesk::ICamera* CLiveViewController::ZoomableZeroChannel() const
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!pCamera || static_cast<ID>(pCamera->GetCameraID()) == kNoCamera || !Host()->IsZeroChannel(pCamera)) {
        return nullptr;
    }
    return pCamera;
}

bool CLiveViewController::IsZeroChannelZoomAvailable()
{
    const vantreldesk::ICamera* pCamera = ZoomableZeroChannel();
    return pCamera && ReadZeroChannelZoomFlags(pCamera).bAvailable;
}

bool CLiveViewController::IsZeroChannelZoomOff()
{
    const vantreldesk::ICamera* pCamera = ZoomableZeroChannel();
    return pCamera && ReadZeroChannelZoomFlags(pCamera).bOff;
}

bool CLiveViewController::ZeroChannelZoom(float fX, float fY, bool bFlag)
{
    const vantreldesk::ICamera* pCamera = ZoomableZeroChannel();
    if (!pCamera) {
        return false;
    }
    uint32_t dwError = 0;
    const bool bOk = VantrelPlayWindow::CDeviceZoomParam(pCamera->GetLoginID(), pCamera->GetChannelNo())
                         .SetZoomParam(fX, fY, bFlag, &dwError);
    if (!bOk) {
        Notices()->ShowLastErrorInfo(Host()->GetErrorInfoByCode(kErrorModuleDevice, static_cast<int>(dwError)),
                                     CameraName(pCamera), tr("Zoom control failure."), m_pParent);
    }
    return bOk;
}

bool CLiveViewController::CheckStreamKeyInvalid(const vantreldesk::ICamera* pCamera)
{
    if (!pCamera) {
        return false;
    }
    const int nLoginId = pCamera->GetLoginID();
    Featurix::NetworkCap struCap;
    int nError = 0;
    if (!Featurix::ConfigCapXML::GetCheckInfoCfg(nLoginId, struCap, nError) || !struCap.bSupportCheckInfo) {
        return false;
    }

    // The device hashes the same text with the key it expects: the first
    // characters of a fresh GUID, then the key.
    Featurix::CheckInfoCfg struCheck;
    struCheck.strGuid = Corvane::GuidUtil::CreateGuid();
    Livora::SourceInfo struSource;
    struSource.strSource = struCheck.strGuid.substr(0, kCheckGuidChars) + pCamera->GetStreamKey();
    Livora::TargeInfo struTarget;
    const int nHashed = Livora::SHAEncrypt(struTarget, struSource, Livora::kSHA256);
    if (nHashed == 0) {
        return false;
    }
    struCheck.strHash = struTarget.strTarget;

    Featurix::ResponseStatus struStatus;
    if (Featurix::ConfigCapXML::SetCheckInfoCfg(nLoginId, struCheck, struStatus, nError)) {
        return false;   // the stored key is the device's
    }
    return WKL_GetLastError() == Featurix::ConfigCapXML::kErrorCheckInfoRefused;
}

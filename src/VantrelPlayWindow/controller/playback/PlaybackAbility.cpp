#include "controller/playback/PlaybackAbility.h"

#include <algorithm>
#include <iterator>

#include <vantreldesk/CameraStruct.h>

namespace VantrelPlayWindow {

namespace {
// The device types of fisheye devices, in the order they are tested.
const int kFishEyeDeviceTypes[] = {66,   67,   171,  93,   94,   2100, 2102, 2104, 2106, 2108,
                                   2405, 2406, 2407, 2408, 2020, 2,    18,   61,   172,  87,
                                   2501, 2502, 2503, 2504, 118,  88,   119,  2601, 6301, 6302};
} // namespace

struct CPlaybackAbility::FeatureRecords
{
};

CPlaybackAbility::CPlaybackAbility() : m_pFeatures(new FeatureRecords) {}

CPlaybackAbility::~CPlaybackAbility()
{
    Reset();
}

void CPlaybackAbility::Refresh(const vantreldesk::CameraStruct& camera, QWidget* pWnd)
{
    m_struAbility = PlaybackAbilityStruct();
    if (camera.nCameraID == -1) {
        return;
    }
    RefreshCapabilities(camera, pWnd);
    m_struAbility.bFishEyeDeviceType = IsFishEyeDevice(camera.nDeviceType);
}

void CPlaybackAbility::RefreshCapabilities(const vantreldesk::CameraStruct& camera, QWidget* /*pWnd*/)
{
    m_struAbility = PlaybackAbilityStruct();
    if (camera.nCameraID == -1) {
        return;
    }
}

void CPlaybackAbility::Reset()
{
    m_struAbility = PlaybackAbilityStruct();
    m_pFeatures.reset(new FeatureRecords);
}

PlaybackAbilityStruct CPlaybackAbility::GetAbilityStruct() const
{
    return m_struAbility;
}

void CPlaybackAbility::SetAbilityStruct(const PlaybackAbilityStruct& struAbility)
{
    m_struAbility = struAbility;
}

bool CPlaybackAbility::IsFishEyeDevice(int iDeviceType)
{
    return std::find(std::begin(kFishEyeDeviceTypes), std::end(kFishEyeDeviceTypes), iDeviceType)
        != std::end(kFishEyeDeviceTypes);
}

bool CPlaybackAbility::IsSupportReversePlay() const { return m_struAbility.bSupportReversePlay; }
bool CPlaybackAbility::IsSupportTag() const { return m_struAbility.bSupportTag; }
bool CPlaybackAbility::IsSupportSmartSearch() const { return m_struAbility.bSupportSmartSearch; }
bool CPlaybackAbility::IsSupportFirstFeatureSearch() const { return m_struAbility.bSupportFirstFeatureSearch; }
bool CPlaybackAbility::IsSupportSecondFeatureSearch() const { return m_struAbility.bSupportSecondFeatureSearch; }

bool CPlaybackAbility::IsSupportAnySmartSearch() const
{
    return m_struAbility.bSupportSmartSearch || m_struAbility.bSupportFirstFeatureSearch
        || m_struAbility.bSupportSecondFeatureSearch;
}

bool CPlaybackAbility::IsSupportConvertPlay() const { return m_struAbility.bSupportConvertPlay; }
bool CPlaybackAbility::IsSupportPOS() const { return m_struAbility.bSupportPOS; }
bool CPlaybackAbility::IsFishEyeDeviceType() const { return m_struAbility.bFishEyeDeviceType; }
bool CPlaybackAbility::IsSupportFishEyeRecord() const { return m_struAbility.bSupportFishEyeRecord; }

bool CPlaybackAbility::IsFishEye() const
{
    return m_struAbility.bFishEyeDeviceType || m_struAbility.bSupportFishEyeRecord;
}

int CPlaybackAbility::GetFishEyeMountType() const { return m_struAbility.iFishEyeMountType; }
bool CPlaybackAbility::IsCloudCamera() const { return m_bCloudCamera; }
void CPlaybackAbility::SetCloudCamera(bool bCloud) { m_bCloudCamera = bCloud; }
void CPlaybackAbility::SetFishEyeMountType(int iMountType) { m_struAbility.iFishEyeMountType = iMountType; }

} // namespace VantrelPlayWindow

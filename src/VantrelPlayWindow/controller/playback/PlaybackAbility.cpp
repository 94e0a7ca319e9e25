/*
 * Collects what a camera's playback can do into one ability record, mostly by querying its device
 * through the login id. Refresh starts from defaults, lets RefreshCapabilities fill the general
 * part and then adds the fisheye part; an early return leaves the rest at its defaults. The
 * IsSupport getters only read that record and never ask the device. Feature-search records and
 * device-level flags are kept beside it, because a linked device may supply them.
 */
#include "controller/playback/PlaybackAbility.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include <DevLinkSDK/DevLinkSDK.h>
#include <Featurix/BasicCapability.h>
#include <Featurix/ChannelInputAbility.h>
#include <Featurix/FishEyeAbility.h>
#include <Featurix/HumanFeature.h>
#include <Featurix/ObjectFeature.h>
#include <Featurix/RecordAbility.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/CameraStruct.h>
#include <vantreldesk/DeviceStruct.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>

namespace VantrelPlayWindow {

namespace {

// The device types of fisheye devices, in the order they are tested.
const int kFishEyeDeviceTypes[] = {66,   67,   171,  93,   94,   2100, 2102, 2104, 2106, 2108,
                                   2405, 2406, 2407, 2408, 2020, 2,    18,   61,   172,  87,
                                   2501, 2502, 2503, 2504, 118,  88,   119,  2601, 6301, 6302};

// The id of a camera record without a camera, and the login id of a device
// that is not logged in.
const int kNoCamera = -1;
// Equal to kNoCamera in value but compared with a different field, so the two are kept apart.
const int kNotLoggedIn = -1;

// The input type of a channel that delivers POS information.
const char kPOSInput[] = "POS";

// The mounting that a mount code of the fisheye parameters stands for; -1
// for a code the device should not give.
int MountTypeOfCode(int nCode)
{
    // In effect 3 minus the code for 0 to 2: code 0 gives 3, code 1 gives 2 and code 2 gives 1.
    switch (nCode) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    default: return -1;
    }
}

} // namespace

// The human and object records of the two feature searches. RefreshCapabilities overwrites all
// four together, so they come from one device at a time.
struct CPlaybackAbility::FeatureRecords
{
    Featurix::HumanFeature struFirstHuman{std::string()};
    Featurix::ObjectFeature struFirstObject{std::string()};
    Featurix::HumanFeature struSecondHuman{std::string()};
    Featurix::ObjectFeature struSecondObject{std::string()};
};

CPlaybackAbility::CPlaybackAbility() : m_pFeatures(new FeatureRecords) {}

CPlaybackAbility::~CPlaybackAbility()
{
    Reset();
}

void CPlaybackAbility::Refresh(const vantreldesk::CameraStruct& camera, QWidget* pWnd)
{
    // Cleared before the first test, so that an early return can't leave the previous camera's
    // abilities in place.
    m_struAbility = PlaybackAbilityStruct();
    if (camera.nCameraID == kNoCamera) {
        return;
    }
    // Must come before the fisheye fields are set: it assigns a fresh record itself and would wipe
    // a device type flag stored earlier.
    RefreshCapabilities(camera, pWnd);
    m_struAbility.bFishEyeDeviceType = IsFishEyeDevice(camera.nDeviceType);
    m_bCloudCamera = camera.GetCameraKind() == kCloudCameraKind;
    // Cloud cameras get no device queries; beyond the defaults, only the device type flag is
    // filled in for them.
    if (m_bCloudCamera) {
        return;
    }
    const int nLoginId = camera.nDeviceLoginID;
    if (nLoginId == kNotLoggedIn) {
        return;
    }
    const int nChannel = camera.struChannel.nChannelNo;
    Featurix::FishEyeAbility struFishEye{std::string()};
    int nError = 0;
    if (!Featurix::FishEyeAbility::GetFishEyeAbility(struFishEye, nError, nLoginId, nChannel, std::string())) {
        m_struAbility.bSupportFishEye = false;
        return;
    }
    unsigned char byParam[kFishEyeParamSize];
    // Cleared so that no indeterminate byte is read if the reply fills less than the whole buffer.
    std::memset(byParam, 0, sizeof(byParam));
    WKL_DWORD dwReturned = 0;
    // When this read fails the mounting becomes -1, and the support answer already obtained above
    // isn't recorded.
    if (!WKL_GetDVRConfig(nLoginId, kFishEyeParamCommand, nChannel, byParam, kFishEyeParamSize, &dwReturned)) {
        m_struAbility.iFishEyeMountType = -1;
        return;
    }
    // Support is recorded only after both reads have succeeded, so it comes together with a
    // mounting decoded from the same device.
    m_struAbility.bSupportFishEye = struFishEye.bSupport;
    m_struAbility.iFishEyeMountType = MountTypeOfCode(byParam[kFishEyeMountCodeOffset]);
}

void CPlaybackAbility::RefreshCapabilities(const vantreldesk::CameraStruct& camera, QWidget* /*pWnd*/)
{
    m_struAbility = PlaybackAbilityStruct();
    // Repeats Refresh's camera test and adds the cloud test, so the method doesn't depend on its
    // caller having checked either.
    if (camera.nCameraID == kNoCamera || camera.GetCameraKind() == kCloudCameraKind) {
        return;
    }
    // Comes from the camera record and needs no login, so it is set before the login test and
    // holds for a device that is offline too.
    m_struAbility.bSupportReversePlay = camera.GetPlaybackLimit() != kNoReversePlay;

    const int nLoginId = camera.nDeviceLoginID;
    const std::string strLinkedDevice = camera.strLinkedDeviceGUID;
    // Both must be missing to stop here. A device that isn't logged in but has a linked one goes
    // on, so that the linked device's abilities can still be read at the end.
    if (nLoginId == kNotLoggedIn && strLinkedDevice.empty()) {
        return;
    }

    int nError = 0;
    Featurix::BasicCapability struBasic{std::string()};
    // The reads are independent: a failure leaves its own fields at their defaults and the next
    // read is still made.
    if (Featurix::BasicCapability::GetBasicCapability(struBasic, nError, nLoginId)) {
        m_struAbility.bSupportSmartSearch = struBasic.bSupportSmartSearch;
    }

    Featurix::RecordAbility struRecord{std::string()};
    if (Featurix::RecordAbility::GetRecordAbility(struRecord, nError, nLoginId)) {
        m_struAbility.bSupportTag = struRecord.bSupportTag;
        m_struAbility.bSupportFirstFeatureSearch = struRecord.bSupportFirstFeatureSearch;
        m_struAbility.bSupportSecondFeatureSearch = struRecord.bSupportSecondFeatureSearch;
        m_struAbility.bSupportFishEyeRecord = struRecord.bSupportFishEyeRecord;
        m_struAbility.bSupportConvertPlay = struRecord.bSupportConvertPlay;
        m_struAbility.vecConvertPlayResolution =
            QVector<Featurix::VideoResolutionEntryOfPlayConvert>(struRecord.vecConvertPlayResolution.begin(),
                                                                 struRecord.vecConvertPlayResolution.end());
        // Kept apart from the ability record because the linked device may turn these flags on
        // later, while the record keeps the answer of the camera's own device.
        m_bDeviceSupportFirstFeatureSearch = struRecord.bSupportFirstFeatureSearch;
        m_bDeviceSupportSecondFeatureSearch = struRecord.bSupportSecondFeatureSearch;
        m_pFeatures->struFirstHuman = struRecord.struFirstHumanFeature;
        m_pFeatures->struFirstObject = struRecord.struFirstObjectFeature;
        m_pFeatures->struSecondHuman = struRecord.struSecondHumanFeature;
        m_pFeatures->struSecondObject = struRecord.struSecondObjectFeature;
    }

    Featurix::ChannelInputAbility struInput{std::string()};
    const bool bInputRead = Featurix::ChannelInputAbility::GetChannelInputAbility(
        struInput, nError, nLoginId, camera.struChannel.nChannelNo, std::string());
    // Needs a successful read, the support flag and an input type exactly equal to POS. The checks
    // stop at the first false, so the list isn't looked at after a failed read.
    m_struAbility.bSupportPOS = bInputRead && struInput.bSupport
        && std::find(struInput.vecInputType.begin(), struInput.vecInputType.end(), std::string(kPOSInput))
            != struInput.vecInputType.end();

    if (strLinkedDevice.empty()) {
        return;
    }
    vantreldesk::IAbstractMorvDeviceManager* pDevices =
        CObjectSingleton<CPublicClientController>::Instance()->GetMorvDeviceManager();
    if (!pDevices) {
        return;
    }
    DeviceStruct struDevice;
    // The GUID only identifies the linked device; its login id, needed for the read below, comes
    // from the device manager's record.
    if (!pDevices->GetDeviceStruct(struDevice, strLinkedDevice)) {
        return;
    }
    Featurix::RecordAbility struLinked{std::string()};
    if (!Featurix::RecordAbility::GetRecordAbility(struLinked, nError, struDevice.struAbstract.nLoginID)) {
        return;
    }
    // The linked device can add support but not take it away: a true flag stays true, and a false
    // one takes the linked device's answer.
    if (!m_bDeviceSupportFirstFeatureSearch) {
        m_bDeviceSupportFirstFeatureSearch = struLinked.bSupportFirstFeatureSearch;
    }
    if (!m_bDeviceSupportSecondFeatureSearch) {
        m_bDeviceSupportSecondFeatureSearch = struLinked.bSupportSecondFeatureSearch;
    }
    // Unlike the flags, the four records are replaced whenever the linked read succeeds, whatever
    // the camera's own device delivered.
    m_pFeatures->struFirstHuman = struLinked.struFirstHumanFeature;
    m_pFeatures->struFirstObject = struLinked.struFirstObjectFeature;
    m_pFeatures->struSecondHuman = struLinked.struSecondHumanFeature;
    m_pFeatures->struSecondObject = struLinked.struSecondObjectFeature;
}

void CPlaybackAbility::Reset()
{
    m_struAbility = PlaybackAbilityStruct();
    m_pFeatures.reset(new FeatureRecords);
}

PlaybackAbilityStruct CPlaybackAbility::GetAbilityStruct() const
{
    // Returned by value, so a caller's changes take effect only when passed back through
    // SetAbilityStruct.
    return m_struAbility;
}

void CPlaybackAbility::SetAbilityStruct(const PlaybackAbilityStruct& struAbility)
{
    // Replaces the whole record, and lasts only until the next Refresh or Reset starts again from
    // defaults.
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
    // Reads the ability record only; support found solely on a linked device sits in the
    // device-level flags and doesn't count here.
    return m_struAbility.bSupportSmartSearch || m_struAbility.bSupportFirstFeatureSearch
        || m_struAbility.bSupportSecondFeatureSearch;
}

bool CPlaybackAbility::IsSupportConvertPlay() const { return m_struAbility.bSupportConvertPlay; }
bool CPlaybackAbility::IsSupportPOS() const { return m_struAbility.bSupportPOS; }
bool CPlaybackAbility::IsFishEyeDeviceType() const { return m_struAbility.bFishEyeDeviceType; }
bool CPlaybackAbility::IsSupportFishEyeRecord() const { return m_struAbility.bSupportFishEyeRecord; }

bool CPlaybackAbility::IsFishEye() const
{
    // Either source is enough: the list of device types or the device's record ability. The
    // separate bSupportFishEye answer from Refresh isn't consulted.
    return m_struAbility.bFishEyeDeviceType || m_struAbility.bSupportFishEyeRecord;
}

int CPlaybackAbility::GetFishEyeMountType() const { return m_struAbility.iFishEyeMountType; }

QVector<Featurix::VideoResolutionEntryOfPlayConvert> CPlaybackAbility::GetConvertPlayResolutions() const
{
    return m_struAbility.vecConvertPlayResolution;
}

bool CPlaybackAbility::IsCloudCamera() const { return m_bCloudCamera; }
void CPlaybackAbility::SetCloudCamera(bool bCloud) { m_bCloudCamera = bCloud; }
// Overrides the decoded mounting until the next Refresh, which resets it along with the record.
void CPlaybackAbility::SetFishEyeMountType(int iMountType) { m_struAbility.iFishEyeMountType = iMountType; }

} // namespace VantrelPlayWindow

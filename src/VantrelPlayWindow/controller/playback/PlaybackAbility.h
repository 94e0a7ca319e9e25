#pragma once
// The playback capability record: what the played camera and its device can
// do in playback (reverse play, tags, converted play and its resolutions,
// smart and feature search, POS, fisheye), read from the camera's record, the
// device's capability documents and the device's fisheye parameters. A parent
// class of the camera playback controller, which refreshes it before every
// record search and reads it whenever it decides which controls to offer.
#include <memory>

#include <QVector>

#include "controller/playback/PlaybackAbilityStruct.h"

class QWidget;

namespace vantreldesk {
struct CameraStruct;
}

namespace VantrelPlayWindow {

class CPlaybackAbility
{
public:
    // The device's fisheye parameters (command 3211): the mount code's byte
    // and the record's size.
    static constexpr int kFishEyeParamCommand = 3211;
    static constexpr int kFishEyeParamSize = 68;
    static constexpr int kFishEyeMountCodeOffset = 5;
    // The camera kind of a cloud-service camera.
    static constexpr int kCloudCameraKind = 100;
    // The playback-limit value that rules out reverse and synchronous play.
    static constexpr int kNoReversePlay = 2;

    CPlaybackAbility();
    ~CPlaybackAbility();
    CPlaybackAbility(const CPlaybackAbility&) = delete;
    CPlaybackAbility& operator=(const CPlaybackAbility&) = delete;

    // Every ability read afresh for the camera (pWnd is not used).
    void Refresh(const vantreldesk::CameraStruct& camera, QWidget* pWnd);
    // The camera-record and capability-document part of Refresh.
    void RefreshCapabilities(const vantreldesk::CameraStruct& camera, QWidget* pWnd);
    // The record and the feature records back to their defaults; the two
    // device feature-search flags and the cloud-camera flag keep their values.
    void Reset();

    PlaybackAbilityStruct GetAbilityStruct() const;
    void SetAbilityStruct(const PlaybackAbilityStruct& struAbility);

    // Whether the device type is one of the fisheye device types.
    static bool IsFishEyeDevice(int iDeviceType);

    bool IsSupportReversePlay() const;
    bool IsSupportTag() const;
    bool IsSupportSmartSearch() const;
    bool IsSupportFirstFeatureSearch() const;
    bool IsSupportSecondFeatureSearch() const;
    bool IsSupportAnySmartSearch() const;
    bool IsSupportConvertPlay() const;
    bool IsSupportPOS() const;
    bool IsFishEyeDeviceType() const;
    bool IsSupportFishEyeRecord() const;
    bool IsFishEye() const;
    int GetFishEyeMountType() const;
    QVector<Featurix::VideoResolutionEntryOfPlayConvert> GetConvertPlayResolutions() const;
    bool IsCloudCamera() const;

    void SetCloudCamera(bool bCloud);
    void SetFishEyeMountType(int iMountType);

private:
    // The feature-search details of the record ability (first and second
    // human and object feature records); kept, read by nobody.
    struct FeatureRecords;

    bool m_bDeviceSupportFirstFeatureSearch = false;
    bool m_bDeviceSupportSecondFeatureSearch = false;
    PlaybackAbilityStruct m_struAbility;
    std::unique_ptr<FeatureRecords> m_pFeatures;
    bool m_bCloudCamera = false;
};

} // namespace VantrelPlayWindow

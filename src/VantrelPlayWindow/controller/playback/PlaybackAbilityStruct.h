#pragma once
// What the camera being played back and its device can do in playback: the
// plain record that the capability record keeps and that the playback
// controller copies into its playback state and back.
#include <QVector>

#include <Featurix/VideoResolutionEntryOfPlayConvert.h>

namespace VantrelPlayWindow {

struct PlaybackAbilityStruct
{
    PlaybackAbilityStruct();
    PlaybackAbilityStruct(const PlaybackAbilityStruct& other);
    PlaybackAbilityStruct& operator=(const PlaybackAbilityStruct& other);
    ~PlaybackAbilityStruct();

    bool bSupportReversePlay = false;         // reverse play is allowed
    bool bSupportTag = false;                 // the device keeps tags on its recordings
    bool bSupportSmartSearch = false;         // smart search of the device's basic capability
    bool bSupportConvertPlay = false;         // playback at another resolution, bit rate, frame rate
    bool bSupportFirstFeatureSearch = false;  // first feature search of the record ability
    bool bSupportSecondFeatureSearch = false; // second feature search of the record ability
    bool bSupportFishEye = false;             // the channel works as a fisheye camera
    int iFishEyeMountType = -1;               // 3, 2 or 1; -1 when the device did not say
    bool bFishEyeDeviceType = false;          // the device type is a fisheye device type
    bool bSupportFishEyeRecord = false;       // fisheye flag of the record ability
    QVector<Featurix::VideoResolutionEntryOfPlayConvert> vecConvertPlayResolution; // for converted play, in order
    bool bSupportPOS = false;                 // the channel delivers POS information
};

} // namespace VantrelPlayWindow

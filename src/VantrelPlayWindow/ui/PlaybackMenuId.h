#pragma once
// The menu ids of the playback menu's items; each item carries its id as
// pair data of its action (VantrelGUIToolkit::PairKeyMenuId).
namespace VantrelPlayWindow {

enum PlaybackMenuId : unsigned
{
    PlaybackMenuReversePlay = 1,
    PlaybackMenuPlay = 2,
    PlaybackMenuPause = 3,
    PlaybackMenuStop = 4,
    PlaybackMenuFast = 5,
    PlaybackMenuSlow = 6,
    PlaybackMenuReverseFrame = 7,
    PlaybackMenuFrame = 8,
    PlaybackMenuDigitalZoom = 9,
    PlaybackMenuTagControl = 10,       // the holder of 11 to 13
    PlaybackMenuQuickAddTag = 11,
    PlaybackMenuCustomAddTag = 12,
    PlaybackMenuEditTag = 13,
    PlaybackMenuConvertPlay = 14,
    PlaybackMenuTemperatureDisplay = 15,
    PlaybackMenuPrecisePosition = 16,
    PlaybackMenuSnapshot = 17,
    PlaybackMenuOtherSnapshot = 18,    // the holder of 19 to 21
    PlaybackMenuPrintSnapshot = 19,
    PlaybackMenuEmailSnapshot = 20,
    PlaybackMenuCustomSnapshot = 21,
    PlaybackMenuRecord = 22,
    PlaybackMenuDownload = 23,
    PlaybackMenuSound = 24,
    PlaybackMenuSwitchChannel = 25,
    PlaybackMenuFishEyeExpansion = 26,
    PlaybackMenuPanoramicView = 27,
    PlaybackMenuPreview = 28,
};

} // namespace VantrelPlayWindow

#pragma once
// A snapshot of one playback: what plays, how, and the camera's playback
// abilities at the time; filled by the controller's GetPlaybackState and
// taken back by RestorePlaybackState.
#include <cstdint>

#include "controller/playback/PlaybackAbilityStruct.h"

namespace VantrelPlayWindow {

struct PlaybackStateStruct
{
    int iReserved = -1;          // read by no operation
    bool bPlaying = false;
    bool bReverse = false;
    bool bPause = false;
    bool bFrame = false;         // single-frame play
    bool bSync = false;          // part of a synchronous playback
    bool bClips = false;         // a clip is being recorded
    int64_t tmOSD = -1;          // the shown picture's time; -1 none
    int iSpeed = 0;              // the library's speed step
    bool bOpenSound = false;
    unsigned short uVolume = 0;
    PlaybackAbilityStruct struAbility;
};

} // namespace VantrelPlayWindow

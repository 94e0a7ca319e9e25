#pragma once
// The span a playback pane of the demo plays around a card swipe at time T,
// as the card-record window gives it: from T - 15 s to T + 15 s, playing
// from T - 15 s (the pane adds its relay before that).
#include <ctime>

#include "ui/LiveViewPlaybackPlugin.h"

class CHostPlaybackPlugin : public CLiveViewPlaybackPlugin
{
public:
    static constexpr int kSecondsAround = 15;

    explicit CHostPlaybackPlugin(time_t tmSwipe);

    time_t GetStartTime() override;
    time_t GetEndTime() override;
    time_t GetPlayTime() override;

private:
    time_t m_tmSwipe;
};

#pragma once

#include <ctime>

// Tells a pane the span to play back. Implemented and owned by the pane's client; the pane never deletes it.
class CLiveViewPlaybackPlugin
{
public:
    virtual ~CLiveViewPlaybackPlugin() {}

    // First second of the span to search.
    virtual time_t GetStartTime() = 0;
    // Last second of the span to search.
    virtual time_t GetEndTime() = 0;
    // The second from which to play.
    virtual time_t GetPlayTime() = 0;
};

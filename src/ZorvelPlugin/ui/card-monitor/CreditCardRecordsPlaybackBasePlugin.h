#pragma once
// The card-record playback window's span for its pane: the first and last
// second to search and the second to play from, all three 0 until set.
#include <ctime>

#include "ui/LiveViewPlaybackPlugin.h"

namespace StatusMonitorPlugin {

class CCreditCardRecordsPlaybackBasePlugin : public CLiveViewPlaybackPlugin
{
public:
    ~CCreditCardRecordsPlaybackBasePlugin() override;

    time_t GetStartTime() override;
    time_t GetEndTime() override;
    time_t GetPlayTime() override;

    // Stores the three times at once.
    void SetPlaybackTime(time_t tmStart, time_t tmEnd, time_t tmPlay);

private:
    time_t m_tmStart = 0;
    time_t m_tmEnd = 0;
    time_t m_tmPlay = 0;
};

} // namespace StatusMonitorPlugin

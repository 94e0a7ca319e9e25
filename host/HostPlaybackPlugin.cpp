/*
 * Derives the span from one swipe time: for 1000, start and play time are 985, the end 1015.
 */
#include "HostPlaybackPlugin.h"

CHostPlaybackPlugin::CHostPlaybackPlugin(time_t tmSwipe)
    : m_tmSwipe(tmSwipe)
{
}

time_t CHostPlaybackPlugin::GetStartTime()
{
    return m_tmSwipe - kSecondsAround;
}

time_t CHostPlaybackPlugin::GetEndTime()
{
    return m_tmSwipe + kSecondsAround;
}

time_t CHostPlaybackPlugin::GetPlayTime()
{
    return m_tmSwipe - kSecondsAround;
}

/*
 * Keeps the playback span as plain values: the owner writes them together and the getters hand
 * them back unchanged.
 */
#include "CreditCardRecordsPlaybackBasePlugin.h"

namespace StatusMonitorPlugin {

CCreditCardRecordsPlaybackBasePlugin::~CCreditCardRecordsPlaybackBasePlugin() = default;

time_t CCreditCardRecordsPlaybackBasePlugin::GetStartTime()
{
    return m_tmStart;
}

time_t CCreditCardRecordsPlaybackBasePlugin::GetEndTime()
{
    return m_tmEnd;
}

time_t CCreditCardRecordsPlaybackBasePlugin::GetPlayTime()
{
    return m_tmPlay;
}

// Nothing is checked or reordered; call this before playback starts so that the getters return the
// new span.
void CCreditCardRecordsPlaybackBasePlugin::SetPlaybackTime(time_t tmStart, time_t tmEnd, time_t tmPlay)
{
    m_tmStart = tmStart;
    m_tmEnd = tmEnd;
    m_tmPlay = tmPlay;
}

} // namespace StatusMonitorPlugin

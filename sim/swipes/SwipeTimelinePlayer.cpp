/*
 * Keeps a list of due times on one clock and arms a single-shot timer for the earliest. Each pass
 * of OnTimeout() collects the due entries, moves repeating ones on, removes the others, and then
 * hands the collected swipes to the emitter before arming again.
 */
#include "SwipeTimelinePlayer.h"

#include <limits>

#include <sim/Site.h>

namespace sim {

CSwipeTimelinePlayer::CSwipeTimelinePlayer(QObject* parent) : QObject(parent), m_emitter(this)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CSwipeTimelinePlayer::OnTimeout);
}

CSwipeTimelinePlayer::~CSwipeTimelinePlayer() = default;

void CSwipeTimelinePlayer::Start()
{
    Start(sim::CSite::Instance().Data().lstTimeline);
}

void CSwipeTimelinePlayer::Start(const QList<sim::SiteTimelineEvent>& lstTimeline)
{
    m_lstEntries.clear();
    for (const sim::SiteTimelineEvent& event : lstTimeline) {
        Entry entry;
        entry.event = event;
        entry.nDueMs = qMax(0, event.nOffsetMs);
        m_lstEntries.append(entry);
    }
    m_clock.start();
    ArmTimer();
}

void CSwipeTimelinePlayer::Stop()
{
    // Only swipes still to come are cancelled; the emitter still sends the picture addresses it
    // has already scheduled.
    m_timer.stop();
    m_lstEntries.clear();
}

void CSwipeTimelinePlayer::ArmTimer()
{
    qint64 nNext = std::numeric_limits<qint64>::max();
    for (const Entry& entry : m_lstEntries) {
        nNext = qMin(nNext, entry.nDueMs);
    }
    if (m_lstEntries.isEmpty()) {
        m_timer.stop();
        return;
    }
    m_timer.start(static_cast<int>(qBound<qint64>(0, nNext - m_clock.elapsed(), std::numeric_limits<int>::max())));
}

void CSwipeTimelinePlayer::OnTimeout()
{
    const qint64 nNow = m_clock.elapsed();
    // Entries are swiped in timeline order; one that is due again before
    // this pass ends waits for the next pass.
    QList<Entry> lstDue;
    for (int i = 0; i < m_lstEntries.size();) {
        Entry& entry = m_lstEntries[i];
        if (entry.nDueMs > nNow) {
            ++i;
            continue;
        }
        // Copied out before any swipe is made, so a receiver that calls Start() or Stop() cannot
        // disturb the loop below, which still swipes the rest of this pass.
        lstDue.append(entry);
        if (entry.event.nRepeatMs > 0) {
            // Repeats keep their rhythm; a late pass does not pile them up.
            while (entry.nDueMs <= nNow) {
                // Due at 1000 with repeat 500, a pass at 2100 swipes once and moves the entry to
                // 2500.
                entry.nDueMs += entry.event.nRepeatMs;
            }
            ++i;
        } else {
            m_lstEntries.removeAt(i);
        }
    }
    for (const Entry& entry : lstDue) {
        SimSwipe swipe;
        swipe.strReaderGuid = entry.event.strReaderGuid;
        swipe.strCardNo = entry.event.strCardNo;
        swipe.bIdCard = entry.event.bIdCard;
        swipe.nEventCode = entry.event.nEventCode;
        // The direction alternates, so the log shows both.
        swipe.nDirection = (m_nSwipes % 2) + 1;
        // The swipe's time is left at 0, so the emitter stamps it with the current time.
        m_emitter.Swipe(swipe);
        // Counts failed swipes too and runs on across restarts; all entries share it, so the
        // direction alternates over the whole log, not per reader.
        ++m_nSwipes;
    }
    ArmTimer();
}

} // namespace sim

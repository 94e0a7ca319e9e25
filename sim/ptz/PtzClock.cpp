/*
 * Keeps one process-wide time that either follows a steady timer or stands still until it is
 * advanced. One mutex guards the mode and both times, so a reader cannot see a half-made switch.
 */
#include "PtzClock.h"

#include <mutex>

#include <QElapsedTimer>

namespace sim { namespace ptz {

namespace {

struct ClockState
{
    std::mutex mutex;
    QElapsedTimer timer;
    bool bManual = false;
    qint64 nManualMs = 0;   // the manual clock's time
    qint64 nOffsetMs = 0;   // added to the steady clock, so that leaving manual pacing does not jump back
    ClockState() { timer.start(); }
    qint64 SteadyMs() const { return timer.elapsed() + nOffsetMs; }
};

ClockState& State()
{
    static ClockState s_state;
    return s_state;
}

} // namespace

qint64 CPtzClock::NowMs()
{
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.bManual ? s.nManualMs : s.SteadyMs();
}

void CPtzClock::SetManual(bool bManual)
{
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (bManual == s.bManual) {
        return;
    }
    if (bManual) {
        s.nManualMs = s.SteadyMs();
    } else {
        // The offset makes the steady time continue from the manual one: with the manual clock at
        // 5000 and the timer at 8000 it becomes -3000, so the next reading is 5000 again.
        s.nOffsetMs = s.nManualMs - s.timer.elapsed();
    }
    s.bManual = bManual;
}

bool CPtzClock::IsManual()
{
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.bManual;
}

void CPtzClock::Advance(qint64 nMs)
{
    ClockState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.bManual && nMs > 0) {
        s.nManualMs += nMs;
    }
}

}} // namespace sim::ptz

#pragma once
// The clock the simulated PTZ domes move by: the steady clock of the
// process, or, for tests, a manual clock that stands still until Advance()
// moves it (so that a held direction, a patrol's dwell or a pattern's replay
// can be stepped exactly). Thread-safe.
#include <QtGlobal>

namespace sim { namespace ptz {

class CPtzClock
{
public:
    // Milliseconds on the domes' clock.
    static qint64 NowMs();
    // Manual pacing on (the clock stops where it is) or off (it follows the
    // steady clock again, from where it stood).
    static void SetManual(bool bManual);
    static bool IsManual();
    // Moves the manual clock on; nothing while it is not manual.
    static void Advance(qint64 nMs);
};

}} // namespace sim::ptz

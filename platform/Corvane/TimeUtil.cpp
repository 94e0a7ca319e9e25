/*
 * Formats times as local-time text and supplies the current time, either from the system or from a
 * clock that a test has set.
 */
#include "TimeUtil.h"

#include <QDateTime>
#include <mutex>

namespace Corvane {
namespace TimeUtil {

namespace {
std::mutex& ClockMutex() { static std::mutex m; return m; }
std::function<time_t()>& Clock() { static std::function<time_t()> f; return f; }
}

std::string TimeT2StrDatetime(time_t t)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(t)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
}

std::string TimeT2StrShortDatetime(time_t t)
{
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(t)).toString(QStringLiteral("yyyyMMddhhmmss")).toStdString();
}

time_t Now()
{
    std::lock_guard<std::mutex> lock(ClockMutex());
    if (Clock()) {
        // Runs with the lock held, so the test clock must not call Now() or SetClockForTesting().
        return Clock()();
    }
    return static_cast<time_t>(QDateTime::currentSecsSinceEpoch());
}

void SetClockForTesting(std::function<time_t()> fnClock)
{
    std::lock_guard<std::mutex> lock(ClockMutex());
    // An empty function brings the system clock back.
    Clock() = std::move(fnClock);
}

} // namespace TimeUtil
} // namespace Corvane

#pragma once
#include <ctime>
#include <functional>
#include <string>

namespace Corvane {
namespace TimeUtil {

// "yyyy-MM-dd hh:mm:ss", local time.
std::string TimeT2StrDatetime(time_t t);
// "yyyyMMddhhmmss", local time: the first 8 characters are the date.
std::string TimeT2StrShortDatetime(time_t t);
// The current time; a test can fix the clock.
time_t Now();
void SetClockForTesting(std::function<time_t()> fnClock);

} // namespace TimeUtil
} // namespace Corvane

/*
 * Holds the process-wide pointer to the installed answers in an atomic, so threads swap and read
 * it without a mutex.
 */
#include "DeviceAnswers.h"

#include <atomic>

namespace Featurix {

namespace {
std::atomic<CDeviceAnswers*> s_pAnswers{nullptr};
}

void CDeviceAnswers::Install(CDeviceAnswers* pAnswers)
{
    s_pAnswers.store(pAnswers);
}

CDeviceAnswers* CDeviceAnswers::Installed()
{
    return s_pAnswers.load();
}

} // namespace Featurix

/*
 * Holds the last error in two thread-local integers, so a thread reads only what it set itself.
 */
#include "Error.h"

namespace Corvane {
namespace Error {

namespace {
thread_local int t_nModule = 0;
thread_local int t_nCode = 0;
}

void SetLastError(int nModule, int nCode)
{
    t_nModule = nModule;
    t_nCode = nCode;
}

int GetLastError() { return t_nCode; }
int GetLastErrorModule() { return t_nModule; }

} // namespace Error
} // namespace Corvane

#pragma once
// The base library's last-error store, one per thread: a module number and
// that module's error code.
namespace Corvane {
namespace Error {

void SetLastError(int nModule, int nCode);
int GetLastError();
int GetLastErrorModule();

} // namespace Error
} // namespace Corvane

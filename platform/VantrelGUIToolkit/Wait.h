#pragma once

namespace VantrelGUIToolkit {

// Runs the event loop for iMs milliseconds, objects queued for deletion
// included, then returns. A slot run during the wait may delete the caller:
// the function touches nothing but the event loop, and the caller must check
// (with a QPointer) that it still exists before it goes on.
void qWait(int iMs);

} // namespace VantrelGUIToolkit

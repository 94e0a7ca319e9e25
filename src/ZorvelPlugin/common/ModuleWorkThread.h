#pragma once
// The module's one worker thread: a message loop that runs the module's
// posted tasks in posting order (today the alarm page's subscription saves).
//
// It belongs to the module, as its tasks run module code: the first page
// that needs it starts it, and only the module's exit stops it (every task
// posted before runs, then the thread is joined), before the module's
// database connection closes. A page that goes waits for its tasks with
// Flush() and leaves the thread running for the others. After Stop() a
// later Start() begins a new thread.
namespace Corvane {
class CTask;
}

namespace StatusMonitorPlugin {

class CModuleWorkThread
{
public:
    // Starts the thread unless it runs already.
    static void Start();
    // Takes ownership; queued until the thread runs.
    static void PostTask(Corvane::CTask* pTask);
    // Waits until every task posted so far has run (at once when the
    // thread does not run).
    static void Flush();
    // The module's exit: runs what is queued and joins the thread.
    static void Stop();
    static bool IsRunning();

private:
    CModuleWorkThread() = delete;
};

} // namespace StatusMonitorPlugin

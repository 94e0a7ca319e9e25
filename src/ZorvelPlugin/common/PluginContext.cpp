#include "PluginContext.h"

namespace StatusMonitorPlugin {

CPluginContext* CPluginContext::Instance()
{
    // Created once, under the runtime's lock for local statics; destroyed at unload.
    static CPluginContext s_context;
    return &s_context;
}

} // namespace StatusMonitorPlugin

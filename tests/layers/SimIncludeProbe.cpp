// Compiled by the layer test with the module's include directories: the
// module header must be found, the simulated site's must not.
#include "common/PluginContext.h"

#include <sim/Site.h>

#pragma once

namespace StatusMonitorPlugin {

// One entry of the alarm subscription: an event type, by its major type
// (0 device, 1 alarm input, 2 door, 3 card reader) and minor type, and
// whether its events are shown.
struct EventSubdescription
{
    int major = 0;
    int minor = 0;
    bool subscribed = false;
};

} // namespace StatusMonitorPlugin

#pragma once
// What an intercom device reports about its door: the work status (above 0
// while the door is locked by the device) and the gateway commands it offers.
#include <string>
#include <vector>

namespace vantreldesk {
class IAbstractMorvDevice;
}

namespace VantrelPlayWindow {

struct IntercomDeviceState
{
    unsigned int nWorkStatus = 0;
    std::vector<std::string> vecCommands;
};

// Reads both from the device; what cannot be read counts as 0 and no
// command, and is logged.
IntercomDeviceState ReadIntercomDeviceState(const vantreldesk::IAbstractMorvDevice& device);

} // namespace VantrelPlayWindow

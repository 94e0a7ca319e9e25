/*
 * Asks a device for its work status and its gateway commands independently, so a failure of one
 * leaves the other's value in the result.
 */
#include "ui/IntercomDeviceState.h"

#include <Corvane/Log.h>
#include <vantreldesk/IAbstractMorvDevice.h>

namespace VantrelPlayWindow {

namespace {
const char* const kLogAuthor = "StreamPlayWindow";
}

IntercomDeviceState ReadIntercomDeviceState(const vantreldesk::IAbstractMorvDevice& device)
{
    IntercomDeviceState state;
    if (!device.GetIntercomDeviceWorkStatusAbility(state.nWorkStatus)) {
        // A failed call may have written to its out-parameter, so the default is put back.
        state.nWorkStatus = 0;
        CORVANE_LOG_DEBUG(kLogAuthor, "the intercom device's work status could not be read");
    }
    if (!device.GetIntercomDeviceControlGatewayCommand(state.vecCommands)) {
        state.vecCommands.clear();
        CORVANE_LOG_DEBUG(kLogAuthor, "the intercom device's gateway commands could not be read");
    }
    return state;
}

} // namespace VantrelPlayWindow

#pragma once
// The card log's row record of a swipe, made from the access alarm record
// that FillAlarmRecord filled from the host's event.
#include <string>

#include "common/AccessAlarmStruct.h"
#include "common/CardSwingStruct.h"

namespace StatusMonitorPlugin {

// The card record of one swipe. strEventDeviceName is the device name that
// the host's event itself reports; the position is that name, ":" and the
// record's card reader name. The direction is translated in the card log's
// context and stored in the local code page. The ID-card fields are copied
// only when the record carries ID-card data.
CardSwingStruct MakeCardSwingRecord(const AccessAlarmStruct& struRecord, const std::string& strEventDeviceName);

} // namespace StatusMonitorPlugin

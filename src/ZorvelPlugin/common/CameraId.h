#pragma once
// The host's camera ids that stand for "no camera".
namespace StatusMonitorPlugin {

// As the host's unsigned camera ids carry it (operation-log entries, lookups).
const unsigned int kNoCameraId = 0xFFFFFFFFu;
// As the access records' signed linked-camera fields carry it.
const int kNoLinkedCameraId = -1;

} // namespace StatusMonitorPlugin

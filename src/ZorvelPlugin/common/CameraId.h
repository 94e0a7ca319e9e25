#pragma once
// The host's camera id that stands for "no camera".
namespace StatusMonitorPlugin {

const unsigned int kNoCameraId = 0xFFFFFFFFu;

} // namespace StatusMonitorPlugin

#pragma once
// Constants shared by the module's pages.
#include <string>

namespace StatusMonitorPlugin {

// The module's SQLite database, in the host executable's folder (no extension).
static const std::string g_strDBName = "Quellith";
// Field separator of stored parameter texts.
static const char* const g_szFieldSeparator = "|";
// The capture settings' default folder; nothing writes there.
static const char* const g_szDefaultCaptureFolder = "c:\\capture";
// Capability name of a controller that can take pictures.
static const char* const g_szManualSnapshot = "manualSnapshot";
// Display format of event times.
static const char* const g_szDisplayTimeFormat = "yyyy-MM-dd hh:mm:ss";

} // namespace StatusMonitorPlugin

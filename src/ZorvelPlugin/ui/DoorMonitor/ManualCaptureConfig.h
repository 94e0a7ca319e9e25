#pragma once
#include <QString>

#include "ZorvelDefines.h"

namespace StatusMonitorPlugin {

// The settings of a manual capture by an access controller.
struct ManualCaptureConfig
{
    int nPicSize = 0;       // a picture size code
    int nPicQuality = 0;    // 0 high, 1 medium, 2 low
    QString strFolder = QString::fromLatin1(g_szDefaultCaptureFolder);
};

} // namespace StatusMonitorPlugin

#include "SimConfigManager.h"

#include <Corvane/FileUtil.h>
#include <StandIn/Journal.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

QString CSimConfig::CaptureFolder()
{
    const QString strFolder = CSite::Instance().Data().strCaptureFolder;
    if (!strFolder.isEmpty()) {
        return strFolder;
    }
    return QString::fromStdString(Corvane::FileUtil::GetCurExeDirUtf8()) + QStringLiteral("captures/");
}

std::string CSimConfig::GetCapturePath() const
{
    const QString strFolder = CaptureFolder();
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractConfig::GetCapturePath"), {}, strFolder);
    return ToLocal(strFolder);
}

vantreldesk::IAbstractConfig* CSimConfigManager::GetConfig()
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractConfigManager::GetConfig"));
    return &m_config;
}

} // namespace sim

#include "SimConfigManager.h"

#include <QCoreApplication>
#include <QDir>

#include <StandIn/Journal.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

std::string CSimConfig::GetCapturePath() const
{
    QString strFolder = CSite::Instance().Data().strCaptureFolder;
    if (strFolder.isEmpty()) {
        strFolder = QCoreApplication::applicationDirPath() + QStringLiteral("/captures/");
    }
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractConfig::GetCapturePath"), {}, strFolder);
    return ToLocal(strFolder);
}

vantreldesk::IAbstractConfig* CSimConfigManager::GetConfig()
{
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IAbstractConfigManager::GetConfig"));
    return &m_config;
}

} // namespace sim

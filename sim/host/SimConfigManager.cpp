/*
 * Resolves the capture folder in steps: CaptureSetting takes the operator's value or else the
 * site's, and CaptureFolder adds the default. The operator's value is one process-wide string
 * behind a mutex, shared by all CSimConfig objects, while GetCapturePath is the recorded way in
 * for the host.
 */
#include "SimConfigManager.h"

#include <mutex>

#include <Corvane/FileUtil.h>
#include <StandIn/Journal.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

namespace {

std::mutex s_mutexSetting;
QString s_strSetting;

} // namespace

QString CSimConfig::CaptureSetting()
{
    {
        std::lock_guard<std::mutex> lock(s_mutexSetting);
        if (!s_strSetting.isEmpty()) {
            // The copy is made while the lock is held, so a concurrent SetCaptureSetting cannot
            // change the string during it.
            return s_strSetting;
        }
    }
    return CSite::Instance().Data().strCaptureFolder;
}

void CSimConfig::SetCaptureSetting(const QString& strFolder)
{
    std::lock_guard<std::mutex> lock(s_mutexSetting);
    s_strSetting = strFolder;
}

QString CSimConfig::CaptureFolder()
{
    const QString strFolder = CaptureSetting();
    if (!strFolder.isEmpty()) {
        return strFolder;
    }
    // Joined without a separator, so the directory text has to end in one.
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
    // The manager keeps ownership; the pointer is valid only as long as the manager is.
    return &m_config;
}

} // namespace sim

/*
 * Finds the executable's folder, unless an override is set; the mutex guards the override, and
 * both ways return a path ending in a slash.
 */
#include "FileUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <mutex>

namespace Corvane {
namespace FileUtil {

namespace {
std::mutex& DirMutex() { static std::mutex m; return m; }
std::string& OverrideDir() { static std::string s; return s; }
}

std::string GetCurExeDirUtf8()
{
    {
        std::lock_guard<std::mutex> lock(DirMutex());
        if (!OverrideDir().empty()) {
            return OverrideDir();
        }
    }
    QString strDir;
    if (QCoreApplication::instance()) {
        strDir = QCoreApplication::applicationDirPath();
    } else {
        // applicationDirPath() needs an application object, so without one the folder comes from
        // resolving the process's own link in /proc.
        strDir = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    }
    if (!strDir.endsWith('/')) {
        strDir += '/';
    }
    return strDir.toUtf8().toStdString();
}

void SetCurExeDirForTesting(const std::string& strDir)
{
    std::lock_guard<std::mutex> lock(DirMutex());
    OverrideDir() = strDir;
    // "/tmp/x" is stored as "/tmp/x/"; an empty text stays empty, which ends the override.
    if (!OverrideDir().empty() && OverrideDir().back() != '/') {
        OverrideDir() += '/';
    }
}

} // namespace FileUtil
} // namespace Corvane

/*
 * Works out paths under the configured capture folder and finds free file names by probing the
 * disk. It creates no folder or file.
 */
#include "CaptureFolder.h"

#include <QDir>
#include <QFileInfo>

#include <sim/host/SimConfigManager.h>

namespace sim { namespace video {

namespace {

// More would mean a folder no operator tidies; the last candidate is
// answered then rather than looping on.
constexpr int kMaxNumber = 100000;

QString Sub(const char* szName)
{
    return CCaptureFolder::Path() + QLatin1Char('/') + QLatin1String(szName);
}

// The first candidate has no number: "a" for 1, then "a-2", "a-3".
QString Numbered(const QString& strBase, int n)
{
    return n <= 1 ? strBase : strBase + QLatin1Char('-') + QString::number(n);
}

} // namespace

QString CCaptureFolder::Path()
{
    // A relative folder is resolved against the process's working directory.
    return QDir::cleanPath(QDir(CSimConfig::CaptureFolder()).absolutePath());
}

QString CCaptureFolder::SnapshotFolder()
{
    return Sub("snapshot");
}

QString CCaptureFolder::ClipFolder()
{
    return Sub("clip");
}

QString CCaptureFolder::RecordFolder()
{
    return Sub("record");
}

QString CCaptureFolder::UniquePath(const QString& strBase, const QString& strSuffix)
{
    return UniqueBase(strBase, QStringList{strSuffix}) + strSuffix;
}

QString CCaptureFolder::UniqueBase(const QString& strBase, const QStringList& lstSuffixes)
{
    int n = 1;
    for (; n < kMaxNumber; ++n) {
        const QString strCandidate = Numbered(strBase, n);
        bool bTaken = false;
        // One taken name rejects the number for all suffixes: if a.jpg exists but a.mp4 does not,
        // both move to a-2.
        for (const QString& strSuffix : lstSuffixes) {
            if (QFileInfo::exists(strCandidate + strSuffix)) {
                bTaken = true;
                break;
            }
        }
        if (!bTaken) {
            break;
        }
    }
    // After 99999 taken candidates this returns number 100000 without checking it.
    return Numbered(strBase, n);
}

}} // namespace sim::video

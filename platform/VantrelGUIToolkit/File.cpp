/*
 * Loads whole files as UTF-8 text and turns byte counts into display strings. The list overload of
 * ReadAll sends each path through the single-file one, so an unreadable file adds nothing and the
 * rest still load.
 */
#include "File.h"

#include <QDir>
#include <QFile>

namespace VantrelGUIToolkit {

QString CFile::ReadAll(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

QString CFile::ReadAll(const QStringList& lstFiles, const QString& strFolder)
{
    QString strText;
    for (const QString& strFile : lstFiles) {
        // No separator goes between the texts, and without a folder the names are used as paths as
        // they stand.
        strText += ReadAll(strFolder.isEmpty() ? strFile : strFolder + QLatin1Char('/') + strFile);
    }
    return strText;
}

} // namespace VantrelGUIToolkit

namespace VantrelGUIToolkit {

QString GetFileSize(quint64 uSize, const QString& strUnit, int nDecimals)
{
    static const char* const kUnits[] = {"B", "KB", "MB", "GB", "TB"};
    constexpr int kUnitCount = sizeof(kUnits) / sizeof(kUnits[0]);
    int nUnit = -1;
    for (int i = 0; i < kUnitCount; ++i) {
        if (strUnit.compare(QLatin1String(kUnits[i]), Qt::CaseInsensitive) == 0) nUnit = i;
    }
    if (nUnit < 0) {
        nUnit = 0;
        // Integer division only picks the unit: 1536 goes to 1 after one step, so KB, and the
        // division below gives "1.50 KB".
        for (quint64 u = uSize; u >= 1024 && nUnit < kUnitCount - 1; u /= 1024) ++nUnit;
    }
    if (nUnit == 0) {
        return QString::number(uSize) + QLatin1String(" B");
    }
    const double dValue = static_cast<double>(uSize) / static_cast<double>(1ull << (10 * nUnit));
    return QString::number(dValue, 'f', qMax(0, nDecimals)) + QLatin1Char(' ') + QLatin1String(kUnits[nUnit]);
}

} // namespace VantrelGUIToolkit

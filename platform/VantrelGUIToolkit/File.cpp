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
        strText += ReadAll(strFolder.isEmpty() ? strFile : strFolder + QLatin1Char('/') + strFile);
    }
    return strText;
}

} // namespace VantrelGUIToolkit

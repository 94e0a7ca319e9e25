#pragma once
#include <QString>
#include <QStringList>

namespace VantrelGUIToolkit {

class CFile
{
public:
    // The text of one file (a resource path works too); empty when unreadable.
    static QString ReadAll(const QString& strPath);
    // The texts of the files of a folder, joined in list order.
    static QString ReadAll(const QStringList& lstFiles, const QString& strFolder);
};

// A file size for the operator: uSize bytes in strUnit ("B", "KB", "MB",
// "GB" or "TB", steps of 1024, case ignored) with nDecimals decimals, the
// unit after one blank ("1.50 MB"). An empty or unknown unit takes the
// largest unit in which the size is at least 1; bytes have no decimals.
QString GetFileSize(quint64 uSize, const QString& strUnit = QString(), int nDecimals = 2);

} // namespace VantrelGUIToolkit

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

} // namespace VantrelGUIToolkit

#pragma once
// Reads a site file (JSON) into SiteData. Every malformed entry is reported
// with its place in the file; nothing is half-loaded.
#include <QByteArray>
#include <QString>

#include "SiteModel.h"

namespace sim {

class CSiteLoader
{
public:
    // False with a readable reason in *pError when the text is not a valid site.
    static bool LoadFromJson(const QByteArray& json, SiteData* pData, QString* pError);
    static bool LoadFromFile(const QString& strPath, SiteData* pData, QString* pError);
    // The small site embedded in the program.
    static SiteData DefaultSite();
};

} // namespace sim

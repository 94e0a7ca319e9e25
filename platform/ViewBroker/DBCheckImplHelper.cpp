/*
 * Checks a plug-in's SQLite file in the executable's folder and creates the tables it lacks. A
 * scripted answer, when there is one, decides the result before the disk is touched. Otherwise the
 * path and the file header are tested first, and only then is the database opened and compared
 * with the table list for its name. Each return is preceded by a journal record of the name and
 * the outcome.
 */
#include "DBCheckImplHelper.h"

#include <QFile>
#include <QFileInfo>

#include <Corvane/FileUtil.h>
#include <Kelvault/SQLite3Conn.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "HostDatabaseSchema.h"

namespace ViewBroker {

std::string CDBCheckImplHelper::GetDBPath(const std::string& strDBName)
{
    // The two parts are joined as they stand, so the folder text has to bring its own trailing
    // separator.
    return Corvane::FileUtil::GetCurExeDirUtf8() + strDBName;
}

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& strError, const std::string& strDBName)
{
    static const QString kCall = QStringLiteral("CDBCheckImplHelper::CheckSingleDBExisted");
    const std::string strPath = GetDBPath(strDBName);
    QVariant vScripted;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)) {
        const bool bOk = vScripted.toBool();
        if (!bOk) {
            strError = QStringLiteral("The database check failed (scripted).");
        }
        StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"db", QString::fromStdString(strDBName)}}, bOk);
        return bOk;
    }

    bool bOk = false;
    const QString strQPath = QString::fromUtf8(strPath.c_str());
    if (QFileInfo(strQPath).exists() && !QFileInfo(strQPath).isFile()) {
        strError = QStringLiteral("The database path %1 is not a file.").arg(strQPath);
    } else {
        // A file that is there must really be a SQLite database: read its header.
        QFile file(strQPath);
        // An absent or zero-length file skips the header test, because SQLite takes an empty file
        // as a new, empty database.
        if (file.exists() && file.size() > 0) {
            if (!file.open(QIODevice::ReadOnly) || !file.read(16).startsWith("SQLite format 3")) {
                strError = QStringLiteral("The file %1 is not a SQLite database.").arg(strQPath);
                StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"db", QString::fromStdString(strDBName)}}, false);
                return false;
            }
        }
        try {
            Kelvault::CSQLite3Conn conn;
            conn.Open(strPath, true, "");
            // A name without a schema gives an empty list, so opening the file alone then decides
            // the success.
            for (const HostTableSchema& t : HostDatabaseSchema::Tables(strDBName)) {
                if (!conn.TableExists(t.strName)) {
                    conn.Execute(t.strCreateSql);
                }
            }
            bOk = true;
        } catch (const Kelvault::CSQlite3Error& e) {
            strError = QStringLiteral("The database %1 cannot be used: %2").arg(strQPath, QString::fromUtf8(e.ErrMsg()));
        }
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"db", QString::fromStdString(strDBName)}}, bOk);
    return bOk;
}

} // namespace ViewBroker

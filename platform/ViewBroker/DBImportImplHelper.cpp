/*
 * Imports an older database file into the host's current file of the given name and journals the
 * outcome. A scripted answer replaces the import, so no database is touched then.
 */
#include "DBImportImplHelper.h"

#include <Migrato/DBUpdate.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "DBCheckImplHelper.h"

namespace ViewBroker {

bool CDBImportImplHelper::ImportSingleDB2x(QString& strError, const QString& strPath, const std::string& strDBName)
{
    static const QString kCall = QStringLiteral("CDBImportImplHelper::ImportSingleDB2x");
    QVariant vScripted;
    bool bOk = false;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)) {
        bOk = vScripted.toBool();
        if (!bOk) {
            strError = QStringLiteral("The database import failed (scripted).");
        }
    } else {
        Migrato::CDBUpdate update;
        // The target path comes from the same function that CheckSingleDBExisted uses, so check
        // and import work on one file.
        bOk = update.ImportData(strPath.toUtf8().toStdString(), CDBCheckImplHelper::GetDBPath(strDBName));
        if (!bOk) {
            strError = QString::fromStdString(update.GetLastErrorMsg());
        }
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"path", strPath}, {"db", QString::fromStdString(strDBName)}}, bOk);
    return bOk;
}

} // namespace ViewBroker

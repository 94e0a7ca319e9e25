#pragma once
#include <QString>

#include <ViewBroker/DBImportImplHelper.h>
#include <vantreldesk/IAbstractDBOperation.h>

namespace StatusMonitorPlugin {

// The database operations the host uses after a passed check.
class CAbstractDBOperation : public vantreldesk::IAbstractDBOperation, public ViewBroker::CDBImportImplHelper
{
public:
    CAbstractDBOperation() = default;
    ~CAbstractDBOperation() override = default;

    bool ImportDB(const QString& strPath) override;
    void GetDBNames(std::vector<std::string>& vecNames) override;

    QString GetError() const { return m_strError; }

private:
    QString m_strError;
};

} // namespace StatusMonitorPlugin

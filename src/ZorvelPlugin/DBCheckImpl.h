#pragma once
#include <QString>

#include <ViewBroker/BaseDBCheckImpl.h>
#include <ViewBroker/DBCheckImplHelper.h>

namespace StatusMonitorPlugin {

// The module's database check, run by the host's check operation.
class CDBCheckImpl : public ViewBroker::CBaseDBCheckImpl, public ViewBroker::CDBCheckImplHelper
{
public:
    CDBCheckImpl() = default;
    ~CDBCheckImpl() override = default;

    bool Check() override;
    QString GetCheckError() override;
    bool ImportDBData(QString& strError, const std::string& strFrom, const std::string& strTo) override;

private:
    QString m_strError;
};

} // namespace StatusMonitorPlugin

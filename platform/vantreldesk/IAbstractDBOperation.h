#pragma once
// A plug-in's database operations that the host uses after its check.
#include <string>
#include <vector>

#include <QString>

namespace vantreldesk {

class IAbstractDBOperation
{
public:
    virtual ~IAbstractDBOperation() {}                                 // 1
    virtual bool ImportDB(const QString& strPath) = 0;                 // 2
    virtual void GetDBNames(std::vector<std::string>& vecNames) = 0;   // 3
};

} // namespace vantreldesk

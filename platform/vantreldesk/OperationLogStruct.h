#pragma once
// The host's operation-log records.
namespace vantreldesk {

struct OperationLogStruct
{
    // Open codes; the host adds new ones.
    enum LogType : int
    {
        LogTypeNone = 0,
    };
};

} // namespace vantreldesk

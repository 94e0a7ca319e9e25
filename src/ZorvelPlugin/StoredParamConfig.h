#pragma once
// One parameter record kept in the module's database: the ParamsConfig row
// of type 5 without device GUID, its fields joined by "|" in the content
// ("1|7|00:00:00|C:/Access Controller|0" by default).
#include <cstdint>
#include <string>

#include <Corvane/ThreadPolicy.h>

#include "StoredParamRecord.h"

namespace StatusMonitorPlugin {

class StoredParamConfig : public Corvane::CNonThreadSafe
{
public:
    StoredParamConfig() = default;

    // Reads the record once; writes the default row when the table has none.
    void Load();
    void GetRecord(StoredParamRecord& record) const;
    // Keeps the record and writes it into the stored row (if there is one).
    void Save(const StoredParamRecord& record);

    static const int kParamsType = 5;

private:
    static int32_t TextToInt32(const std::string& strText);
    static int64_t TextToInt64(const std::string& strText);
    static std::string IntToText(int64_t nValue);
    static std::string ToContent(const StoredParamRecord& record);

    StoredParamRecord m_record;
    bool m_bLoaded = false;
};

} // namespace StatusMonitorPlugin

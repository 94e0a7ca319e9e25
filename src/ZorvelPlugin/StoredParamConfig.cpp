/*
 * Keeps one settings record in memory and mirrors it in a single database row, with its fields
 * joined into one text. Load fills m_record from the row or from defaults, GetRecord copies it
 * out, and Save replaces it and updates the row. Call Load first: Save does not set m_bLoaded, so
 * a later Load would still read the table over m_record.
 */
#include "StoredParamConfig.h"

#include <sstream>
#include <vector>

#include <Corvane/StringUtil.h>

#include "LocalDatabase.h"
#include "ZorvelDefines.h"

namespace StatusMonitorPlugin {

namespace {

StoredParamRecord DefaultRecord()
{
    StoredParamRecord record;
    record.flag = true;
    record.number = 7;
    record.time = "00:00:00";
    record.folder = "C:/Access Controller";
    record.value = 0;
    return record;
}

} // namespace

void StoredParamConfig::Load()
{
    Lock lock(*this);
    if (m_bLoaded) {
        return;
    }
    std::vector<ParamsConfigRow> vecRows;
    const bool bRead = SelectParamsConfig(vecRows, std::string());
    const ParamsConfigRow* pRow = nullptr;
    // The first row of the type wins; later ones are not looked at.
    for (const ParamsConfigRow& row : vecRows) {
        if (row.ParamsType == kParamsType) {
            pRow = &row;
            break;
        }
    }
    if (!pRow) {
        m_record = DefaultRecord();
        // A failed read says nothing about whether the row exists: adding a
        // default row then could leave two of them.
        if (bRead) {
            ParamsConfigRow row;
            row.ParamsType = kParamsType;
            row.ParamsContent = ToContent(m_record);
            InsertParamsConfig(row);
        }
    } else {
        const std::vector<std::string> vecParts = Corvane::StringUtil::SplitString(pRow->ParamsContent, g_szFieldSeparator);
        // Content with any other number of parts leaves m_record as it was.
        if (vecParts.size() == 5) {
            m_record.flag = (vecParts[0] == "1");
            m_record.number = TextToInt32(vecParts[1]);
            m_record.time = vecParts[2];
            m_record.folder = vecParts[3];
            m_record.value = TextToInt64(vecParts[4]);
        }
    }
    // Set after a failed read too, so the table is read at most once per object.
    m_bLoaded = true;
}

void StoredParamConfig::GetRecord(StoredParamRecord& record) const
{
    Lock lock(*this);
    record = m_record;
}

void StoredParamConfig::Save(const StoredParamRecord& record)
{
    Lock lock(*this);
    m_record = record;
    ParamsConfigRow row;
    row.ParamsType = kParamsType;
    row.ParamsContent = ToContent(m_record);
    UpdateParamsConfig(row);
}

// Text without a leading number gives 0, "12x" gives 12, and a number out of range gives the
// nearest int32_t limit.
int32_t StoredParamConfig::TextToInt32(const std::string& strText)
{
    std::istringstream stream(strText);
    int32_t nValue = 0;
    stream >> nValue;
    return nValue;
}

int64_t StoredParamConfig::TextToInt64(const std::string& strText)
{
    std::istringstream stream(strText);
    int64_t nValue = 0;
    stream >> nValue;
    return nValue;
}

std::string StoredParamConfig::IntToText(int64_t nValue)
{
    std::ostringstream stream;
    stream << nValue;
    return stream.str();
}

// The field order must match the part indexes used in Load.
std::string StoredParamConfig::ToContent(const StoredParamRecord& record)
{
    const std::string strSep = g_szFieldSeparator;
    return std::string(record.flag ? "1" : "0") + strSep + IntToText(record.number) + strSep + record.time + strSep
        + record.folder + strSep + IntToText(record.value);
}

} // namespace StatusMonitorPlugin

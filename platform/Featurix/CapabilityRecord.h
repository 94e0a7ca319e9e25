#pragma once
// The common base of the capability records: the capability document as the
// device gave it. Records built from an empty text report no capability.
#include <string>

namespace Featurix {

class CapabilityRecord
{
public:
    explicit CapabilityRecord(const std::string& strXml = std::string());

    const std::string& GetText() const { return m_strXml; }
    bool IsEmpty() const { return m_strXml.empty(); }

private:
    std::string m_strXml;
};

} // namespace Featurix

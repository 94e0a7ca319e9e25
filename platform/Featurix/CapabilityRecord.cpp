/*
 * Keeps its own copy of the capability text, unparsed, even when empty.
 */
#include "CapabilityRecord.h"

namespace Featurix {

CapabilityRecord::CapabilityRecord(const std::string& strXml) : m_strXml(strXml) {}

} // namespace Featurix

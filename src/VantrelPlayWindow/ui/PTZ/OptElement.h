#pragma once
// The capability library's option element for string values, built from a
// capability node, and the string utilities it reads with.
//
//   Featurix::OptElement<std::string> element(pNode);   // opt="auto,manual"
//   element.bPresent == true, element.vecOptions == {"auto", "manual"}
#include <string>
#include <vector>

#include <Featurix/OptElement.h>

namespace Featurix {

template <>
OptElement<std::string>::OptElement(xmlNode* pNode);
template <>
void OptElement<std::string>::Read(xmlNode* pNode);

// Splits strText at cSeparator into vecOut (cleared first): empty pieces are
// skipped, every other piece goes through StringTo.
void SplitString(std::vector<std::string>& vecOut, const std::string& strText, char cSeparator);
// The first blank-separated word of strToken (leading blanks skipped);
// empty when the token holds blanks only.
std::string StringTo(const std::string& strToken);
// The whole text as a std::string; empty for null.
std::string ToString(const char* szValue);

} // namespace Featurix

/*
 * Fills an option element's two string lists from the opt and attri attributes of a capability
 * node. The constructor goes through Read, which calls ReadList once per attribute; there the
 * value is split at commas and each non-empty piece is cut to its first word. The presence flag is
 * raised when either list gets an entry and is not lowered here.
 */
#include "OptElement.h"

#include <sstream>

#include <libxml/tree.h>

namespace Featurix {

namespace {

// Reads the comma-separated attribute strName of pNode into vecOut; true
// when it gave an entry.
bool ReadList(xmlNode* pNode, const char* szName, std::vector<std::string>& vecOut)
{
    const xmlChar* pName = reinterpret_cast<const xmlChar*>(szName);
    if (!xmlHasProp(pNode, pName)) {
        return false;
    }
    // xmlGetProp returns a copy the caller owns, so it is freed once the pieces have been copied
    // out.
    xmlChar* pValue = xmlGetProp(pNode, pName);
    SplitString(vecOut, ToString(reinterpret_cast<const char*>(pValue)), ',');
    xmlFree(pValue);
    return !vecOut.empty();
}

} // namespace

template <>
OptElement<std::string>::OptElement(xmlNode* pNode)
{
    if (pNode) {
        Read(pNode);
    }
}

template <>
void OptElement<std::string>::Read(xmlNode* pNode)
{
    if (!pNode) {
        return;
    }
    if (ReadList(pNode, "opt", vecOptions)) {
        bPresent = true;
    }
    if (ReadList(pNode, "attri", vecAttributes)) {
        bPresent = true;
    }
}

// "auto,,manual fast" gives "auto" and "manual". A blanks-only piece has a length, so it stays as
// an empty entry.
void SplitString(std::vector<std::string>& vecOut, const std::string& strText, char cSeparator)
{
    vecOut.clear();
    std::string::size_type nStart = 0;
    for (std::string::size_type nPos = strText.find(cSeparator); nPos != std::string::npos;
         nPos = strText.find(cSeparator, nStart)) {
        if (nPos > nStart) {
            vecOut.push_back(StringTo(strText.substr(nStart, nPos - nStart)));
        }
        nStart = nPos + 1;
    }
    if (nStart < strText.size()) {
        vecOut.push_back(StringTo(strText.substr(nStart)));
    }
}

std::string StringTo(const std::string& strToken)
{
    std::stringstream ss;
    ss << strToken;
    std::string strValue;
    ss >> strValue;
    return strValue;
}

std::string ToString(const char* szValue)
{
    if (!szValue) {
        return std::string();
    }
    std::stringstream ss;
    ss << szValue;
    return ss.str();
}

} // namespace Featurix

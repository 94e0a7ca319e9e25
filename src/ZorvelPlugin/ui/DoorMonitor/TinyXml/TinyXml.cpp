/*
 * Builds an XML request, sends it to a controller through Gatrix and reduces the XML answer to a
 * short text. RequestData drives the sequence: BuildRequest prints the document, Exchange sends it
 * and decodes the reply, and ParseReply walks the answer. The walk is strict: elements and
 * attributes must come in the expected order, and the first mismatch ends it with false. The
 * request code chooses both the request's content and the walk, and must come back in the answer's
 * configCmd. The object keeps no state between requests.
 */
#include "TinyXml.h"

#include <cstring>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <Corvane/Log.h>
#include <Gatrix/Gatrix.h>

namespace StatusMonitorPlugin {

namespace {

const char* const kAuthor = "brennik";

// The attribute must be there with this name (and, when szValue is given, this value).
bool TakeAttribute(const TiXmlAttribute*& pAttr, const char* szName, const char* szValue = nullptr)
{
    // This only checks and does not advance pAttr; the caller steps on with Next(). True implies
    // that pAttr is not null, so that step needs no further test.
    if (!pAttr || std::strcmp(pAttr->Name(), szName) != 0) {
        return false;
    }
    if (szValue && std::strcmp(pAttr->Value(), szValue) != 0) {
        return false;
    }
    return true;
}

bool IsElement(const TiXmlElement* pElement, const char* szName)
{
    // Null is accepted and gives false, so the result of a child or sibling lookup can be passed
    // in directly.
    return pElement && std::strcmp(pElement->Value(), szName) == 0;
}

// A number of the capture request's input: ASCII digits only (no blanks,
// no sign) that fit an unsigned int.
bool ParseDigits(const QString& strText, unsigned int& nValue)
{
    if (strText.isEmpty()) {
        return false;
    }
    // toUInt alone would also take surrounding blanks and a plus sign, so " 5" and "+5" have to be
    // refused here.
    for (const QChar c : strText) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    bool bOk = false;
    // This catches numbers that are too large: "4294967295" still fits, "4294967296" gives false.
    nValue = strText.toUInt(&bOk, 10);
    return bOk;
}

// The picture size that a controller never takes (every bit set).
const unsigned int kInvalidPicSize = 0xFFFFFFFFu;

// The configCmd attribute value of a request code.
std::string ConfigCmd(CTinyXml::RequestCode enumCode)
{
    return std::to_string(static_cast<int>(enumCode));
}

// A controller writes every list value with a trailing separator.
QString WithoutLastChar(const char* szValue)
{
    // The last character is dropped whatever it is: "1,0," becomes "1,0". A null or empty value
    // stays empty.
    QString str = QString::fromUtf8(szValue ? szValue : "");
    str.chop(1);
    return str;
}

// One devparam of the door-status answer: id, cfgKey, cfgValue, optValue,
// option in this order. The value is handed on as soon as it is read, so
// that it stays in the text when a later attribute is wrong.
template <typename F>
bool WalkStatusParam(const TiXmlElement* pParam, const char* szId, const char* szKey, F fnValue)
{
    // Each Next() comes after a successful check of the current attribute, so a missing attribute
    // ends the walk instead of dereferencing null. The contents of optValue and option are not
    // looked at.
    if (!IsElement(pParam, "devparam")) return false;
    const TiXmlAttribute* pAttr = pParam->FirstAttribute();
    if (!TakeAttribute(pAttr, "id", szId)) return false;
    pAttr = pAttr->Next();
    if (!TakeAttribute(pAttr, "cfgKey", szKey)) return false;
    pAttr = pAttr->Next();
    if (!TakeAttribute(pAttr, "cfgValue")) return false;
    fnValue(WithoutLastChar(pAttr->Value()));
    pAttr = pAttr->Next();
    if (!TakeAttribute(pAttr, "optValue")) return false;
    pAttr = pAttr->Next();
    return TakeAttribute(pAttr, "option");
}

} // namespace

CTinyXml::CTinyXml(QObject* parent) : QObject(parent) {}

void CTinyXml::FillTarget(const std::string& strGuid, struGatrixDevTarget& struTarget)
{
    // Clearing first leaves zeros after a shorter GUID; the copy is bounded by the field, so a
    // longer one is cut.
    std::memset(struTarget.szDevID, 0, sizeof(struTarget.szDevID));
    std::memcpy(struTarget.szDevID, strGuid.data(), std::min(strGuid.size(), sizeof(struTarget.szDevID)));
}

std::string CTinyXml::BuildRequest(RequestCode enumCode, unsigned int nPicSize, unsigned int nPicQuality)
{
    TiXmlDocument doc;
    // LinkEndChild passes ownership to the parent, so the nodes created with new here are freed
    // together with doc.
    doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    TiXmlElement* pTable = new TiXmlElement("table");
    doc.LinkEndChild(pTable);
    TiXmlElement* pHead = new TiXmlElement("head");
    pHead->SetAttribute("version", "1.0");
    pHead->SetAttribute("charset", "utf-8");
    pTable->LinkEndChild(pHead);
    TiXmlElement* pParams = new TiXmlElement("params");
    pParams->SetAttribute("configCmd", ConfigCmd(enumCode));
    pTable->LinkEndChild(pParams);
    // Other codes send just head and params, and the two picture arguments are ignored.
    if (enumCode == RequestManualCapture) {
        TiXmlElement* pData = new TiXmlElement("data");
        pTable->LinkEndChild(pData);
        const char* const arrKeys[2] = {"picSize", "picQuality"};
        const unsigned int arrValues[2] = {nPicSize, nPicQuality};
        // Ids count from 1 in the order of arrKeys: size 3 and quality 1 give id "1" picSize "3",
        // then id "2" picQuality "1". Keys and values must stay in step.
        for (int i = 0; i < 2; ++i) {
            TiXmlElement* pParam = new TiXmlElement("devparam");
            pParam->SetAttribute("id", std::to_string(i + 1));
            pParam->SetAttribute("cfgKey", arrKeys[i]);
            pParam->SetAttribute("cfgValue", std::to_string(arrValues[i]));
            pParam->SetAttribute("optValue", "");
            pParam->SetAttribute("option", "");
            pData->LinkEndChild(pParam);
        }
    }
    TiXmlPrinter printer;
    doc.Accept(&printer);
    // The printer owns the text it returns; the conversion to std::string copies it before the
    // printer is destroyed.
    return printer.Str();
}

bool CTinyXml::Exchange(const std::string& strTarget, const std::string& strRequest, QString& strReply) const
{
    struGatrixDevTarget struTarget;
    FillTarget(strTarget, struTarget);
    std::vector<char> vecReply(kReplyBufferSize, '\0');
    unsigned int nReplyLen = 0;
    // Zero is success. On any other result strReply is left as it was.
    if (Gatrix_GetDevConfig(struTarget, strRequest.c_str(), vecReply.data(), kReplyBufferSize, &nReplyLen) != 0) {
        return false;
    }
    // The reply need not be terminated within the buffer.
    const size_t nLen = strnlen(vecReply.data(), vecReply.size());
    strReply = QString::fromUtf8(vecReply.data(), static_cast<int>(nLen));
    return true;
}

bool CTinyXml::RequestData(const std::string& strTarget, RequestCode enumCode, QString& strText) const
{
    // For this code strText is output only. A failed exchange leaves it untouched, while a failed
    // parse may leave it empty or partly filled.
    if (enumCode == RequestDoorStatus) {
        const std::string strRequest = BuildRequest(RequestDoorStatus);
        CORVANE_LOG_INFO(kAuthor, "Get device status xml content:%s", strRequest.c_str());
        QString strReply;
        if (!Exchange(strTarget, strRequest, strReply)) {
            CORVANE_LOG_ERROR(kAuthor, "CTinyXml::RequestData get device status failed.");
            return false;
        }
        return ParseReply(RequestDoorStatus, strReply, strText);
    }
    if (enumCode == RequestManualCapture) {
        // Empty parts count, so "3|1|" is accepted with an empty third part. That part must be
        // present but is not used for the request.
        const QStringList lstParts = strText.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        if (lstParts.size() != 3) {
            return false;
        }
        unsigned int nPicSize = 0;
        unsigned int nPicQuality = 0;
        // 4294967295 passes ParseDigits, so the reserved size needs its own test; the quality has
        // no such excluded value. Nothing is sent when the input is refused.
        if (!ParseDigits(lstParts.at(0), nPicSize) || !ParseDigits(lstParts.at(1), nPicQuality)
            || nPicSize == kInvalidPicSize) {
            return false;
        }
        const std::string strRequest = BuildRequest(RequestManualCapture, nPicSize, nPicQuality);
        CORVANE_LOG_INFO(kAuthor, "Manual capture xml content:%s", strRequest.c_str());
        QString strReply;
        if (!Exchange(strTarget, strRequest, strReply)) {
            CORVANE_LOG_ERROR(kAuthor, "CTinyXml::RequestData manual capture failed.");
            return false;
        }
        return ParseReply(RequestManualCapture, strReply, strText);
    }
    return true;
}

bool CTinyXml::ParseReply(RequestCode enumCode, const QString& strReply, QString& strText) const
{
    // This test comes before the clear, so an empty reply leaves strText unchanged, whereas
    // malformed XML leaves it empty.
    if (strReply.isEmpty()) {
        return false;
    }
    strText.clear();
    TiXmlDocument doc;
    // Kept in a named variable so that the pointer given to Parse stays valid during the call.
    const QByteArray utf8 = strReply.toUtf8();
    doc.Parse(utf8.constData(), nullptr, TIXML_DEFAULT_ENCODING);
    const TiXmlElement* pRoot = doc.RootElement();
    if (!pRoot) {
        return false;
    }
    if (enumCode == RequestDoorStatus) {
        if (!IsElement(pRoot, "table")) return false;
        const TiXmlElement* pHead = pRoot->FirstChildElement();
        if (!IsElement(pHead, "head")) return false;
        const TiXmlAttribute* pAttr = pHead->FirstAttribute();
        if (!TakeAttribute(pAttr, "version", "1.0")) return false;
        pAttr = pAttr->Next();
        // The answer has to name "gbk" here, although the request states "utf-8".
        if (!TakeAttribute(pAttr, "charset", "gbk")) return false;
        const TiXmlElement* pParams = pHead->NextSiblingElement();
        if (!IsElement(pParams, "params")) return false;
        pAttr = pParams->FirstAttribute();
        if (!TakeAttribute(pAttr, "configCmd", ConfigCmd(RequestDoorStatus).c_str())) return false;
        const TiXmlElement* pData = pParams->NextSiblingElement();
        if (!IsElement(pData, "data")) return false;
        const TiXmlElement* pLock = pData->FirstChildElement();
        // Lock values "0,1," and state values "1,4," give "0,1|1,4". If the second devparam is
        // wrong, the result is false but strText still holds "0,1".
        if (!WalkStatusParam(pLock, "1", "doorLockSt", [&strText](const QString& v) { strText += v; })) {
            return false;
        }
        // pLock cannot be null here, since the walk above returned true for it.
        const TiXmlElement* pState = pLock->NextSiblingElement();
        return WalkStatusParam(pState, "2", "doorSt", [&strText](const QString& v) { strText += QLatin1Char('|') + v; });
    }
    if (enumCode == RequestManualCapture) {
        if (!IsElement(pRoot, "table")) return false;
        // This walk is looser than the door-status one: the attributes of head are not checked,
        // and the devparam's id may have any value.
        const TiXmlElement* pHead = pRoot->FirstChildElement();
        if (!IsElement(pHead, "head")) return false;
        const TiXmlElement* pParams = pHead->NextSiblingElement();
        if (!IsElement(pParams, "params")) return false;
        const TiXmlAttribute* pAttr = pParams->FirstAttribute();
        if (!TakeAttribute(pAttr, "configCmd", ConfigCmd(RequestManualCapture).c_str())) return false;
        const TiXmlElement* pData = pParams->NextSiblingElement();
        if (!IsElement(pData, "data")) return false;
        const TiXmlElement* pParam = pData->FirstChildElement();
        if (!IsElement(pParam, "devparam")) return false;
        pAttr = pParam->FirstAttribute();
        if (!TakeAttribute(pAttr, "id")) return false;
        pAttr = pAttr->Next();
        if (!TakeAttribute(pAttr, "cfgKey", "picURL")) return false;
        pAttr = pAttr->Next();
        if (!TakeAttribute(pAttr, "cfgValue")) return false;
        // The address is taken whole, without dropping a last character as the status lists do. It
        // is stored before the remaining checks, so it stays in strText even when they fail.
        strText = QString::fromUtf8(pAttr->Value());
        pAttr = pAttr->Next();
        if (!TakeAttribute(pAttr, "optValue")) return false;
        pAttr = pAttr->Next();
        return TakeAttribute(pAttr, "option");
    }
    return true;
}

} // namespace StatusMonitorPlugin

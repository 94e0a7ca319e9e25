/*
 * Applies the byte limit before the pattern, so an overlong text is invalid even if it matches.
 */
#include "RegExpValidator.h"

#include "TextCodec.h"

namespace VantrelGUIToolkit {

CRegExpValidator::CRegExpValidator(int nMaxBytes, QObject* parent)
    : QRegExpValidator(QRegExp(QStringLiteral(".*")), parent), m_nMaxBytes(nMaxBytes)
{
}

CRegExpValidator::CRegExpValidator(const QRegExp& rx, int nMaxBytes, QObject* parent)
    : QRegExpValidator(rx, parent), m_nMaxBytes(nMaxBytes)
{
}

CRegExpValidator::~CRegExpValidator() = default;

QValidator::State CRegExpValidator::validate(QString& strInput, int& nPos) const
{
    // With a limit of 4, three characters of two bytes each make 6 and are refused.
    if (m_nMaxBytes >= 0 && ConvertFromUnicode(strInput).size() > m_nMaxBytes) {
        return Invalid;
    }
    return QRegExpValidator::validate(strInput, nPos);
}

} // namespace VantrelGUIToolkit

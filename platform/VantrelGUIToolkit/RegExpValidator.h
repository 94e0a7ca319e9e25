#pragma once
// A validator of names: the text may take at most a number of bytes in the
// local 8-bit code page (ConvertFromUnicode), and, when a pattern is given,
// must match it. Typing past the byte limit is refused; a text the pattern
// could still complete is intermediate.
#include <QRegExp>
#include <QRegExpValidator>

namespace VantrelGUIToolkit {

class CRegExpValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    // Any text of at most nMaxBytes bytes (nMaxBytes < 0: no limit).
    explicit CRegExpValidator(int nMaxBytes, QObject* parent = nullptr);
    CRegExpValidator(const QRegExp& rx, int nMaxBytes, QObject* parent = nullptr);
    ~CRegExpValidator() override;

    int GetMaxBytes() const { return m_nMaxBytes; }
    State validate(QString& strInput, int& nPos) const override;

private:
    int m_nMaxBytes;
};

} // namespace VantrelGUIToolkit

#pragma once
// Host texts arrive as byte strings in the local code page. The toolkit keeps
// one process-wide codec for them: UTF-8 unless switched (tests switch it to
// a non-UTF-8 codec to prove that callers convert where they must).
#include <QByteArray>
#include <QString>

class QTextCodec;

namespace VantrelGUIToolkit {

QString ConvertToUnicode(const char* szText, QTextCodec* pCodec = 0);
QByteArray ConvertFromUnicode(const QString& strText, QTextCodec* pCodec = 0);

// The process-wide local code page; null restores UTF-8.
void SetLocalCodec(QTextCodec* pCodec);
QTextCodec* GetLocalCodec();

} // namespace VantrelGUIToolkit

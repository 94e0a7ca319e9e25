/*
 * Converts between byte strings and QString with the caller's codec or, without one, the
 * process-wide codec held in an atomic pointer.
 */
#include "TextCodec.h"

#include <QAtomicPointer>
#include <QTextCodec>

namespace VantrelGUIToolkit {

namespace {
QAtomicPointer<QTextCodec> s_pLocalCodec;
}

QTextCodec* GetLocalCodec()
{
    QTextCodec* p = s_pLocalCodec.loadAcquire();
    return p ? p : QTextCodec::codecForName("UTF-8");
}

void SetLocalCodec(QTextCodec* pCodec)
{
    // Only the pointer is kept, so the codec must live as long as conversions can use it.
    s_pLocalCodec.storeRelease(pCodec);
}

QString ConvertToUnicode(const char* szText, QTextCodec* pCodec)
{
    if (!szText) {
        return QString();
    }
    QTextCodec* p = pCodec ? pCodec : GetLocalCodec();
    return p->toUnicode(szText);
}

QByteArray ConvertFromUnicode(const QString& strText, QTextCodec* pCodec)
{
    QTextCodec* p = pCodec ? pCodec : GetLocalCodec();
    return p->fromUnicode(strText);
}

} // namespace VantrelGUIToolkit

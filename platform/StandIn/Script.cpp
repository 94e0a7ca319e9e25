/*
 * Holds scripted answers and delays in two hashes keyed by call name, inside one instance for the
 * whole process. The setters fill the hashes, TakeAnswer uses answers up, and TakeRefusal runs a
 * delay and an answer in turn. One mutex guards both hashes, so threads may share the instance.
 */
#include "Script.h"

#include <QMutexLocker>
#include <QThread>

namespace StandIn {

Script& Script::Instance()
{
    static Script s_script;
    return s_script;
}

void Script::SetAnswer(const QString& strCall, const QVariant& vValue, int nTimes)
{
    QMutexLocker lock(&m_mutex);
    if (nTimes == 0) {
        m_hashAnswers.remove(strCall);
        return;
    }
    m_hashAnswers.insert(strCall, Answer{vValue, nTimes});
}

// With nSkip 2 and nTimes 1, two takes count nSkip down to 0 and return false; the third returns
// the value and drops the entry.
void Script::SetAnswerAfter(const QString& strCall, int nSkip, const QVariant& vValue, int nTimes)
{
    QMutexLocker lock(&m_mutex);
    if (nTimes == 0) {
        m_hashAnswers.remove(strCall);
        return;
    }
    m_hashAnswers.insert(strCall, Answer{vValue, nTimes, nSkip > 0 ? nSkip : 0});
}

bool Script::TakeAnswer(const QString& strCall, QVariant* pValue)
{
    QMutexLocker lock(&m_mutex);
    auto it = m_hashAnswers.find(strCall);
    if (it == m_hashAnswers.end()) {
        return false;
    }
    if (it->nSkip > 0) {
        --it->nSkip;
        return false;
    }
    if (pValue) {
        *pValue = it->vValue;
    }
    // A negative count is not decremented, so that answer stays until it is replaced, removed or
    // cleared.
    if (it->nTimes > 0 && --it->nTimes == 0) {
        m_hashAnswers.erase(it);
    }
    return true;
}

// Also true while skips are pending, when TakeAnswer would still return false.
bool Script::HasAnswer(const QString& strCall) const
{
    QMutexLocker lock(&m_mutex);
    return m_hashAnswers.contains(strCall);
}

void Script::SetDelay(const QString& strCall, int nMilliseconds)
{
    QMutexLocker lock(&m_mutex);
    if (nMilliseconds <= 0) {
        m_hashDelays.remove(strCall);
    } else {
        m_hashDelays.insert(strCall, nMilliseconds);
    }
}

void Script::ApplyDelay(const QString& strCall) const
{
    // The delay is copied out so that the sleep runs without the mutex; other threads can go on
    // meanwhile.
    int nDelay = 0;
    {
        QMutexLocker lock(&m_mutex);
        nDelay = m_hashDelays.value(strCall, 0);
    }
    if (nDelay > 0) {
        QThread::msleep(static_cast<unsigned long>(nDelay));
    }
}

bool Script::TakeRefusal(const QString& strCall, QString* pReason)
{
    ApplyDelay(strCall);
    QVariant v;
    if (!TakeAnswer(strCall, &v)) {
        return false;
    }
    // Text is tested first, so even the text "true" refuses the call.
    if (v.type() == QVariant::String) {
        *pReason = v.toString();
        return true;
    }
    if (!v.toBool()) {
        *pReason = QStringLiteral("The library refused the call.");
        return true;
    }
    return false;
}

void Script::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_hashAnswers.clear();
    m_hashDelays.clear();
}

} // namespace StandIn

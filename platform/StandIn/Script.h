#pragma once
// What a stand-in should answer. A test tells a call what to return (a
// failure code, false, a prepared text), how often, and how long to take;
// calls without a scripted answer behave as the simulated site says.
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>

namespace StandIn {

class Script
{
public:
    static Script& Instance();

    // The next nTimes calls (every call when nTimes < 0) answer vValue.
    void SetAnswer(const QString& strCall, const QVariant& vValue, int nTimes = -1);
    // The same, after the next nSkip calls have gone by unscripted: a test
    // makes the third of a run of calls fail with SetAnswerAfter(call, 2, false).
    void SetAnswerAfter(const QString& strCall, int nSkip, const QVariant& vValue, int nTimes = 1);
    // Takes one scripted answer; false when none is scripted.
    bool TakeAnswer(const QString& strCall, QVariant* pValue);
    bool HasAnswer(const QString& strCall) const;

    template <typename T>
    T AnswerOr(const QString& strCall, const T& fallback)
    {
        QVariant v;
        if (TakeAnswer(strCall, &v) && v.canConvert<T>()) {
            return v.value<T>();
        }
        return fallback;
    }

    // Every call of strCall sleeps this long first (0: none).
    void SetDelay(const QString& strCall, int nMilliseconds);
    void ApplyDelay(const QString& strCall) const;

    // A call that a test may refuse: waits the call's delay, then takes its
    // scripted answer. A text refuses it with that reason (in *pReason), any
    // other answer that reads as false with the library's general reason;
    // no answer or a true one lets it run.
    bool TakeRefusal(const QString& strCall, QString* pReason);

    void Clear();

private:
    Script() = default;
    struct Answer { QVariant vValue; int nTimes = -1; int nSkip = 0; };
    mutable QMutex m_mutex;
    QHash<QString, Answer> m_hashAnswers;
    QHash<QString, int> m_hashDelays;
};

} // namespace StandIn

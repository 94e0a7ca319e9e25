/*
 * Keeps the tallies behind the acquire and observer balance, one process-wide object that the
 * pools and observer lists report to. Hand-outs and hand-backs grow two separate counts per kind
 * and are subtracted only on reading, while observers have one count that goes up and down. One
 * mutex guards the tallies, so reports may come from several threads. Totals give plain numbers,
 * Imbalance turns the same tallies into text, and Reset starts over.
 */
#include "AcquireLedger.h"

#include <QMutexLocker>
#include <QSet>

namespace sim {

CAcquireLedger& CAcquireLedger::Instance()
{
    // Allocated once and never deleted, so objects destroyed at process exit can still report to
    // it.
    static CAcquireLedger* s_pLedger = new CAcquireLedger();
    return *s_pLedger;
}

void CAcquireLedger::Acquired(const QString& strKind)
{
    QMutexLocker lock(&m_mutex);
    ++m_hashAcquired[strKind];
}

void CAcquireLedger::Released(const QString& strKind)
{
    QMutexLocker lock(&m_mutex);
    ++m_hashReleased[strKind];
}

// The kind is ignored: unknown releases share one count and leave the balance of the kind alone.
void CAcquireLedger::UnknownRelease(const QString&)
{
    QMutexLocker lock(&m_mutex);
    ++m_nUnknownReleases;
}

void CAcquireLedger::ObserverAdded(const QString& strKind)
{
    QMutexLocker lock(&m_mutex);
    ++m_hashObservers[strKind];
}

void CAcquireLedger::ObserverRemoved(const QString& strKind)
{
    QMutexLocker lock(&m_mutex);
    --m_hashObservers[strKind];
}

void CAcquireLedger::UnknownObserverRemoval(const QString&)
{
    QMutexLocker lock(&m_mutex);
    ++m_nUnknownObserverRemovals;
}

int CAcquireLedger::AcquireCount(const QString& strKind) const
{
    QMutexLocker lock(&m_mutex);
    // value() gives 0 for a kind never seen and adds no entry.
    return m_hashAcquired.value(strKind);
}

int CAcquireLedger::ReleaseCount(const QString& strKind) const
{
    QMutexLocker lock(&m_mutex);
    return m_hashReleased.value(strKind);
}

int CAcquireLedger::Outstanding(const QString& strKind) const
{
    QMutexLocker lock(&m_mutex);
    return m_hashAcquired.value(strKind) - m_hashReleased.value(strKind);
}

int CAcquireLedger::Observers(const QString& strKind) const
{
    QMutexLocker lock(&m_mutex);
    return m_hashObservers.value(strKind);
}

int CAcquireLedger::UnknownReleases() const
{
    QMutexLocker lock(&m_mutex);
    return m_nUnknownReleases;
}

int CAcquireLedger::TotalOutstanding() const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (auto it = m_hashAcquired.constBegin(); it != m_hashAcquired.constEnd(); ++it) {
        n += it.value() - m_hashReleased.value(it.key());
    }
    return n;
}

int CAcquireLedger::TotalObservers() const
{
    QMutexLocker lock(&m_mutex);
    int n = 0;
    for (int v : m_hashObservers) n += v;
    return n;
}

// Judges kind by kind, so a surplus in one cannot hide a deficit in another.
QString CAcquireLedger::Imbalance() const
{
    QMutexLocker lock(&m_mutex);
    QStringList lst;
    QSet<QString> setKinds;
    for (auto it = m_hashAcquired.constBegin(); it != m_hashAcquired.constEnd(); ++it) setKinds.insert(it.key());
    // Kinds that were only released must be listed too; they show as negative.
    for (auto it = m_hashReleased.constBegin(); it != m_hashReleased.constEnd(); ++it) setKinds.insert(it.key());
    QStringList lstKinds = setKinds.values();
    lstKinds.sort();
    for (const QString& k : lstKinds) {
        // Computed here because Outstanding() would lock the non-recursive mutex again and hang.
        const int n = m_hashAcquired.value(k) - m_hashReleased.value(k);
        if (n != 0) lst << QStringLiteral("%1 outstanding %2").arg(k).arg(n);
    }
    QStringList lstObs = m_hashObservers.keys();
    lstObs.sort();
    for (const QString& k : lstObs) {
        // A kind whose observers have all gone keeps its entry at 0, hence the test.
        if (m_hashObservers.value(k) != 0) lst << QStringLiteral("%1 registered %2").arg(k).arg(m_hashObservers.value(k));
    }
    if (m_nUnknownReleases) lst << QStringLiteral("unknown releases %1").arg(m_nUnknownReleases);
    if (m_nUnknownObserverRemovals) lst << QStringLiteral("unknown observer removals %1").arg(m_nUnknownObserverRemovals);
    return lst.join(QStringLiteral("; "));
}

void CAcquireLedger::Reset()
{
    QMutexLocker lock(&m_mutex);
    m_hashAcquired.clear();
    m_hashReleased.clear();
    m_hashObservers.clear();
    m_nUnknownReleases = 0;
    m_nUnknownObserverRemovals = 0;
}

} // namespace sim

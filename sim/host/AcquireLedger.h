#pragma once
// Counts every object the simulated host's managers hand out and take back,
// and every observer registered with them, by kind ("device", "door",
// "group", "deviceObserver", ...). A test reads the balance after the module
// is done: nothing outstanding, no observer left, no unknown release.
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace sim {

class CAcquireLedger
{
public:
    static CAcquireLedger& Instance();

    void Acquired(const QString& strKind);
    void Released(const QString& strKind);
    // A release of an object that the manager did not hand out (or already took back).
    void UnknownRelease(const QString& strKind);
    void ObserverAdded(const QString& strKind);
    void ObserverRemoved(const QString& strKind);
    // A remove of an observer that was not registered.
    void UnknownObserverRemoval(const QString& strKind);

    int AcquireCount(const QString& strKind) const;
    int ReleaseCount(const QString& strKind) const;
    int Outstanding(const QString& strKind) const;
    int Observers(const QString& strKind) const;
    int UnknownReleases() const;
    // Sums over every kind.
    int TotalOutstanding() const;
    int TotalObservers() const;
    // A readable summary of every kind with a non-zero balance ("" when balanced).
    QString Imbalance() const;

    void Reset();

private:
    CAcquireLedger() = default;
    mutable QMutex m_mutex;
    QHash<QString, int> m_hashAcquired;
    QHash<QString, int> m_hashReleased;
    QHash<QString, int> m_hashObservers;
    int m_nUnknownReleases = 0;
    int m_nUnknownObserverRemovals = 0;
};

} // namespace sim

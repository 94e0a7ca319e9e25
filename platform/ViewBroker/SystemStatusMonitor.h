#pragma once
// The host's watch over the operator's computer: whether there is room for
// snapshots and captures.
#include <QAtomicInt>
#include <QObject>

#include <VantrelGUIToolkit/Singletons.h>

class CSystemStatusMonitor : public QObject
{
    Q_OBJECT
public:
    CSystemStatusMonitor();
    ~CSystemStatusMonitor() override;

    // True while the volume of the host's capture folder has at least
    // kMinFreeBytes free. Scriptable ("CSystemStatusMonitor::IsSnapshotSpaceEnough",
    // a bool); journalled.
    bool IsSnapshotSpaceEnough();
    // The same for recordings ("CSystemStatusMonitor::IsRecordSapceEnough").
    bool IsRecordSapceEnough();

    // Tests: make the checks answer false (true again: as the disk says)
    // until set back; a scripted answer still comes first.
    void SetSnapshotSpaceShort(bool bShort);
    void SetRecordSpaceShort(bool bShort);

signals:
    // The volume of the record folder ran short of room.
    void SignalRecordSpaceNotEnough();

public:

    static const qint64 kMinFreeBytes = 64LL * 1024 * 1024;

private:
    QAtomicInt m_nSnapshotShort;
    QAtomicInt m_nRecordShort;
};

extern template class VantrelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>;

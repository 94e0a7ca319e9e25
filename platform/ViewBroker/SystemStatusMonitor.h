#pragma once
// The host's watch over the operator's computer: whether there is room for
// snapshots and captures.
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

signals:
    // The volume of the record folder ran short of room.
    void SignalRecordSpaceNotEnough();

public:

    static const qint64 kMinFreeBytes = 64LL * 1024 * 1024;
};

extern template class VantrelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>;

/*
 * Answers whether there is room for snapshots and for recordings, and journals each answer. A
 * check first applies the scripted delay, then a scripted answer wins over the flag from the
 * matching setter. Only the snapshot check goes on to measure the disk. The flags are atomics,
 * stored with release and read with acquire, so a setter may run on another thread than the check.
 */
#include "SystemStatusMonitor.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/host/SimConfigManager.h>

template class VantrelGUIToolkit::CObjectSingleton<CSystemStatusMonitor>;

CSystemStatusMonitor::CSystemStatusMonitor() = default;
CSystemStatusMonitor::~CSystemStatusMonitor() = default;

bool CSystemStatusMonitor::IsSnapshotSpaceEnough()
{
    static const QString kCall = QStringLiteral("CSystemStatusMonitor::IsSnapshotSpaceEnough");
    StandIn::Script::Instance().ApplyDelay(kCall);
    QVariant vScripted;
    bool bEnough = true;
    // Stays -1 in the journal when the disk was not measured: scripted, forced short, or no valid
    // volume.
    qint64 nFree = -1;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)) {
        bEnough = vScripted.toBool();
    } else if (m_nSnapshotShort.loadAcquire() != 0) {
        bEnough = false;
    } else {
        // The folder may not exist yet: ask for the nearest existing level.
        QString strPath = QDir(sim::CSimConfig::CaptureFolder()).absolutePath();
        // With only /data existing, /data/caps/today is tried, then /data/caps, then /data.
        while (!QFileInfo::exists(strPath)) {
            const QString strParent = QFileInfo(strPath).path();
            // A root is its own parent, so without this a missing root would loop for ever.
            if (strParent == strPath) break;
            strPath = strParent;
        }
        const QStorageInfo storage(strPath);
        // An invalid volume leaves bEnough true.
        if (storage.isValid()) {
            nFree = storage.bytesAvailable();
            // Exactly 64 MiB (67108864 bytes) free is still enough.
            bEnough = nFree >= kMinFreeBytes;
        }
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"freeBytes", nFree}}, bEnough);
    return bEnough;
}

bool CSystemStatusMonitor::IsRecordSapceEnough()
{
    static const QString kCall = QStringLiteral("CSystemStatusMonitor::IsRecordSapceEnough");
    StandIn::Script::Instance().ApplyDelay(kCall);
    // The simulated cameras write no record files: room enough unless scripted.
    const bool bEnough = StandIn::Script::Instance().AnswerOr<bool>(kCall, m_nRecordShort.loadAcquire() == 0);
    StandIn::Journal::Instance().Record("ViewBroker", kCall, QVariantMap(), bEnough);
    return bEnough;
}

void CSystemStatusMonitor::SetSnapshotSpaceShort(bool bShort)
{
    m_nSnapshotShort.storeRelease(bShort ? 1 : 0);
}

void CSystemStatusMonitor::SetRecordSpaceShort(bool bShort)
{
    m_nRecordShort.storeRelease(bShort ? 1 : 0);
}

#pragma once
// The journal of the stand-in libraries: every call a stand-in answers is
// recorded here, in order, so that tests (and the demo's --journal option)
// can see what the module really asked of the host and the devices.
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariantMap>

namespace StandIn {

struct JournalEntry
{
    qint64 nSeq = 0;          // running number, from 1
    QString strLibrary;       // "Gatrix", "ViewBroker", ...
    QString strCall;          // "Gatrix_DoControl", "CPublicClientController::CheckAcsOperRight", ...
    QVariantMap mapArgs;      // arguments as the stand-in saw them
    QVariant vResult;         // what it answered
    bool bGuiThread = true;   // whether the call arrived on the application's thread
};

class Journal
{
public:
    static Journal& Instance();

    void Record(const QString& strLibrary, const QString& strCall,
                const QVariantMap& mapArgs = QVariantMap(), const QVariant& vResult = QVariant());

    // Entries of one call (all entries when strCall is empty), oldest first.
    QList<JournalEntry> Entries(const QString& strCall = QString()) const;
    int Count(const QString& strCall) const;
    JournalEntry Last(const QString& strCall) const;
    void Clear();

    // One JSON object a line.
    QByteArray ToJsonLines() const;
    bool WriteJsonLines(const QString& strPath, QString* pError = nullptr) const;

    // Entries beyond this many drop the oldest ones, so a long demo run stays bounded.
    static constexpr int kMaxEntries = 200000;

private:
    Journal() = default;
    mutable QMutex m_mutex;
    QList<JournalEntry> m_lstEntries;
    qint64 m_nSeq = 0;
};

} // namespace StandIn

#pragma once
// The journal of the stand-in libraries: every call a stand-in answers is
// recorded here, in order, so that tests (and the demo's --journal option)
// can see what the module really asked of the host and the devices.
//
// Two places take the entries:
// - memory: the newest Capacity() entries, oldest first, for Entries(),
//   Count() and Last(). A process that never reads them (the demo) sets the
//   capacity to 0, so a site that swipes all day costs no memory here.
// - a file, once StreamTo() has opened it: every entry is written as one JSON
//   object a line and flushed to the file as it is recorded, whatever the
//   capacity; nothing is lost when the process ends early or is killed.
#include <QList>
#include <QMutex>
#include <QString>
#include <QVariantMap>

#include <memory>

class QFile;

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
    ~Journal();

    void Record(const QString& strLibrary, const QString& strCall,
                const QVariantMap& mapArgs = QVariantMap(), const QVariant& vResult = QVariant());

    // Entries of one call (all entries when strCall is empty), oldest first,
    // of those still held in memory.
    QList<JournalEntry> Entries(const QString& strCall = QString()) const;
    int Count(const QString& strCall) const;
    JournalEntry Last(const QString& strCall) const;
    // Forgets the entries in memory; the running number and a file go on.
    void Clear();

    // How many of the newest entries memory holds (0: none); lowering it
    // drops the oldest at once.
    void SetCapacity(int nEntries);
    int Capacity() const;
    static constexpr int kDefaultCapacity = 200000;

    // Opens (truncates) strPath, writes the entries held in memory, and from
    // then on every new entry as it is recorded. False with the reason when
    // the file cannot be opened; a stream already open is closed first.
    bool StreamTo(const QString& strPath, QString* pError = nullptr);
    // Closes the file; false with the reason when a write to it failed.
    bool CloseStream(QString* pError = nullptr);
    bool IsStreaming() const;

private:
    Journal();
    void WriteToStream(const JournalEntry& entry); // with m_mutex held

    mutable QMutex m_mutex;
    QList<JournalEntry> m_lstEntries;
    qint64 m_nSeq = 0;
    int m_nCapacity = kDefaultCapacity;
    std::unique_ptr<QFile> m_pStream;
    QString m_strStreamError; // the first failed write to the stream
};

} // namespace StandIn

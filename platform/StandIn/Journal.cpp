/*
 * Numbers each recorded call and hands it to the open stream file, the memory list or both.
 * m_mutex guards the list, the counter, the capacity and the stream, so calls may come from
 * several threads. The public methods that use these take the mutex themselves, and it is not
 * recursive, so they must not be called with it held.
 */
#include "Journal.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QThread>

namespace StandIn {

namespace {

QByteArray JsonLine(const JournalEntry& e)
{
    QJsonObject obj;
    obj.insert("seq", e.nSeq);
    obj.insert("library", e.strLibrary);
    obj.insert("call", e.strCall);
    obj.insert("args", QJsonObject::fromVariantMap(e.mapArgs));
    obj.insert("result", QJsonValue::fromVariant(e.vResult));
    obj.insert("guiThread", e.bGuiThread);
    // Compact JSON has no line breaks and escapes those inside strings, so the newline ends
    // exactly one entry.
    QByteArray line = QJsonDocument(obj).toJson(QJsonDocument::Compact);
    line += '\n';
    return line;
}

} // namespace

Journal& Journal::Instance()
{
    static Journal s_journal;
    return s_journal;
}

Journal::Journal() = default;

Journal::~Journal()
{
    CloseStream();
}

void Journal::Record(const QString& strLibrary, const QString& strCall,
                     const QVariantMap& mapArgs, const QVariant& vResult)
{
    JournalEntry entry;
    entry.strLibrary = strLibrary;
    entry.strCall = strCall;
    entry.mapArgs = mapArgs;
    entry.vResult = vResult;
    QCoreApplication* pApp = QCoreApplication::instance();
    // Without an application object, the call counts as made on its thread.
    entry.bGuiThread = pApp == nullptr || QThread::currentThread() == pApp->thread();

    QMutexLocker lock(&m_mutex);
    // Numbered under the same lock that covers writing and appending, so the numbers, the file and
    // the list agree in order.
    entry.nSeq = ++m_nSeq;
    if (m_pStream) {
        WriteToStream(entry);
    }
    if (m_nCapacity > 0) {
        m_lstEntries.append(entry);
        // One removal is enough: SetCapacity trims the list at once, so it was within the capacity
        // before this append.
        if (m_lstEntries.size() > m_nCapacity) {
            m_lstEntries.removeFirst();
        }
    }
}

// A failed write does not stop later ones; CloseStream reports the first error.
void Journal::WriteToStream(const JournalEntry& entry)
{
    const QByteArray line = JsonLine(entry);
    // The file is unbuffered: each line reaches the file with this write.
    if (m_pStream->write(line) != line.size() && m_strStreamError.isEmpty()) {
        m_strStreamError = m_pStream->errorString();
    }
}

QList<JournalEntry> Journal::Entries(const QString& strCall) const
{
    QMutexLocker lock(&m_mutex);
    if (strCall.isEmpty()) {
        return m_lstEntries;
    }
    QList<JournalEntry> lst;
    for (const JournalEntry& e : m_lstEntries) {
        if (e.strCall == strCall) {
            lst.append(e);
        }
    }
    return lst;
}

int Journal::Count(const QString& strCall) const
{
    QMutexLocker lock(&m_mutex);
    // Unlike in Entries, an empty name does not stand for all calls here.
    int n = 0;
    for (const JournalEntry& e : m_lstEntries) {
        if (e.strCall == strCall) {
            ++n;
        }
    }
    return n;
}

JournalEntry Journal::Last(const QString& strCall) const
{
    QMutexLocker lock(&m_mutex);
    for (int i = m_lstEntries.size() - 1; i >= 0; --i) {
        if (m_lstEntries.at(i).strCall == strCall) {
            return m_lstEntries.at(i);
        }
    }
    // An nSeq of 0 shows that nothing was found, as recorded entries start at 1.
    return JournalEntry();
}

void Journal::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_lstEntries.clear();
}

void Journal::SetCapacity(int nEntries)
{
    QMutexLocker lock(&m_mutex);
    m_nCapacity = qMax(0, nEntries);
    if (m_lstEntries.size() > m_nCapacity) {
        // With 5 entries and a capacity of 2, the first 3 go.
        m_lstEntries.erase(m_lstEntries.begin(), m_lstEntries.end() - m_nCapacity);
    }
}

int Journal::Capacity() const
{
    QMutexLocker lock(&m_mutex);
    return m_nCapacity;
}

bool Journal::StreamTo(const QString& strPath, QString* pError)
{
    // Has to run before the lock below, since it takes the same mutex. The old stream is closed
    // even if the new file then fails to open.
    CloseStream();
    std::unique_ptr<QFile> pFile(new QFile(strPath));
    if (!pFile->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        if (pError) {
            *pError = pFile->errorString();
        }
        return false;
    }
    QMutexLocker lock(&m_mutex);
    m_pStream = std::move(pFile);
    m_strStreamError.clear();
    // Written under the lock that also sets the stream, so no new entry can get in between. A
    // failed write here still returns true and shows up in CloseStream.
    for (const JournalEntry& e : qAsConst(m_lstEntries)) {
        WriteToStream(e);
    }
    return true;
}

bool Journal::CloseStream(QString* pError)
{
    QMutexLocker lock(&m_mutex);
    if (!m_pStream) {
        return true;
    }
    m_pStream->close();
    m_pStream.reset();
    if (!m_strStreamError.isEmpty()) {
        if (pError) {
            *pError = m_strStreamError;
        }
        return false;
    }
    return true;
}

bool Journal::IsStreaming() const
{
    QMutexLocker lock(&m_mutex);
    return m_pStream != nullptr;
}

} // namespace StandIn

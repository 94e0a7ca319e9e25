#include "Journal.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QThread>

namespace StandIn {

Journal& Journal::Instance()
{
    static Journal s_journal;
    return s_journal;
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
    entry.bGuiThread = pApp == nullptr || QThread::currentThread() == pApp->thread();

    QMutexLocker lock(&m_mutex);
    entry.nSeq = ++m_nSeq;
    m_lstEntries.append(entry);
    if (m_lstEntries.size() > kMaxEntries) {
        m_lstEntries.removeFirst();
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
    return JournalEntry();
}

void Journal::Clear()
{
    QMutexLocker lock(&m_mutex);
    m_lstEntries.clear();
}

QByteArray Journal::ToJsonLines() const
{
    QList<JournalEntry> lst = Entries();
    QByteArray out;
    for (const JournalEntry& e : lst) {
        QJsonObject obj;
        obj.insert("seq", e.nSeq);
        obj.insert("library", e.strLibrary);
        obj.insert("call", e.strCall);
        obj.insert("args", QJsonObject::fromVariantMap(e.mapArgs));
        obj.insert("result", QJsonValue::fromVariant(e.vResult));
        obj.insert("guiThread", e.bGuiThread);
        out += QJsonDocument(obj).toJson(QJsonDocument::Compact);
        out += '\n';
    }
    return out;
}

bool Journal::WriteJsonLines(const QString& strPath, QString* pError) const
{
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (pError) {
            *pError = file.errorString();
        }
        return false;
    }
    const QByteArray data = ToJsonLines();
    if (file.write(data) != data.size()) {
        if (pError) {
            *pError = file.errorString();
        }
        return false;
    }
    return true;
}

} // namespace StandIn

#pragma once
// The tags of every camera, for the process: those the site gives, then
// those inserted, renamed and deleted through the label search objects.
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVector>

namespace Replix {

class CLabelStore
{
public:
    struct Tag
    {
        qint64 nUtc = 0;
        QString strName;
    };

    static CLabelStore& Instance();

    // The camera's tags in time order (ties: insertion order).
    QVector<Tag> Tags(int nCameraId);
    void Insert(int nCameraId, const Tag& tag);
    // The first tag of that time and name; false when none.
    bool Rename(int nCameraId, const Tag& tag, const QString& strNewName);
    bool Remove(int nCameraId, const Tag& tag);

private:
    CLabelStore() = default;
    QVector<Tag>& TagsLocked(int nCameraId);   // with m_mutex held; loads the site's first
    QMutex m_mutex;
    QHash<int, QVector<Tag>> m_hashTags;
};

} // namespace Replix

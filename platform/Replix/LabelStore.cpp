/*
 * Keeps one time-sorted tag list per camera in memory, filled from the site the first time a
 * camera is asked for. Public calls take the mutex and then reach the list through TagsLocked, so
 * loading and editing happen under one lock. Edits change this list alone; nothing here passes
 * them back to the site.
 */
#include "LabelStore.h"

#include <algorithm>

#include <sim/Site.h>

namespace Replix {

CLabelStore& CLabelStore::Instance()
{
    static CLabelStore s_store;
    return s_store;
}

// The reference points into the hash, so use it only while the mutex is held.
QVector<CLabelStore::Tag>& CLabelStore::TagsLocked(int nCameraId)
{
    auto it = m_hashTags.find(nCameraId);
    if (it == m_hashTags.end()) {
        QVector<Tag> vecTags;
        sim::SiteCamera camera;
        if (sim::CSite::Instance().FindCamera(nCameraId, &camera)) {
            for (const sim::SiteTag& t : camera.tags) {
                vecTags.push_back(Tag{t.utc, t.name});
            }
        }
        std::stable_sort(vecTags.begin(), vecTags.end(), [](const Tag& a, const Tag& b) { return a.nUtc < b.nUtc; });
        // An unknown camera gets an empty list stored too, so the site is not asked again for it.
        it = m_hashTags.insert(nCameraId, vecTags);
    }
    return it.value();
}

QVector<CLabelStore::Tag> CLabelStore::Tags(int nCameraId)
{
    QMutexLocker lock(&m_mutex);
    return TagsLocked(nCameraId);
}

void CLabelStore::Insert(int nCameraId, const Tag& tag)
{
    QMutexLocker lock(&m_mutex);
    QVector<Tag>& vecTags = TagsLocked(nCameraId);
    // Relies on the list being sorted. With times 10, 20, 20, a new tag at 20 goes to index 3,
    // behind its equals.
    const auto it = std::upper_bound(vecTags.begin(), vecTags.end(), tag.nUtc,
                                     [](qint64 n, const Tag& t) { return n < t.nUtc; });
    vecTags.insert(it, tag);
}

bool CLabelStore::Rename(int nCameraId, const Tag& tag, const QString& strNewName)
{
    QMutexLocker lock(&m_mutex);
    for (Tag& t : TagsLocked(nCameraId)) {
        if (t.nUtc == tag.nUtc && t.strName == tag.strName) {
            // Only the name changes, so the time order still holds.
            t.strName = strNewName;
            return true;
        }
    }
    return false;
}

bool CLabelStore::Remove(int nCameraId, const Tag& tag)
{
    QMutexLocker lock(&m_mutex);
    QVector<Tag>& vecTags = TagsLocked(nCameraId);
    for (int i = 0; i < vecTags.size(); ++i) {
        if (vecTags[i].nUtc == tag.nUtc && vecTags[i].strName == tag.strName) {
            vecTags.remove(i);
            return true;
        }
    }
    return false;
}

} // namespace Replix

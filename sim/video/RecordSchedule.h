#pragma once
// The record files of the simulated cameras, computed from each camera's
// recording rules (SiteCamera::recording) rather than stored: the files of
// a range are found arithmetically, so a query costs what the range holds,
// not what the month holds. All times are UTC seconds since 1970.
//
// The files of a camera lie in [now - daysBack days, now), sorted by begin,
// never overlapping. A continuous rule gives back-to-back files cut at
// multiples of the file length since 1970; event segments and swipe
// segments cut files of their own out of them; gaps and the ends of the
// recording window cut them short. A file's bounds do not depend on the
// range asked for: the same `now` always gives the same files.
#include <QList>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <sim/SiteModel.h>

namespace sim { namespace video {

struct RecordFile
{
    qint64 nBegin = 0;         // first second
    qint64 nEnd = 0;           // end (exclusive)
    int nFileKind = 1;         // the playback library's file kind (1..8)
    int nRecordType = 0;
    bool bATM = false;
    QString strName;
    quint64 nSize = 0;         // bytes

    bool operator==(const RecordFile& o) const
    {
        return nBegin == o.nBegin && nEnd == o.nEnd && nFileKind == o.nFileKind && nRecordType == o.nRecordType
               && bATM == o.bATM && strName == o.strName && nSize == o.nSize;
    }
    bool operator!=(const RecordFile& o) const { return !(*this == o); }
};

// The camera's files overlapping [nFrom, nTo) (UTC seconds), sorted, not
// overlapping, deterministic for a given nNow (the schedule covers daysBack
// days back to nNow), from the site of CSite::Instance(). Empty for a camera
// the site lacks and for an empty range. Thread-safe.
QVector<RecordFile> FilesFor(int nCameraId, qint64 nFrom, qint64 nTo, qint64 nNow);

// The same for a camera record and the site's readers and timeline (the
// swipe segments), without the site singleton.
QVector<RecordFile> FilesFor(const SiteCamera& camera, const QList<SiteReader>& lstReaders,
                             const QList<SiteTimelineEvent>& lstTimeline, qint64 nFrom, qint64 nTo, qint64 nNow);

// Bytes a file of the camera's picture takes per second of recording.
constexpr quint64 kRecordBytesPerSecond = 256 * 1024;

}} // namespace sim::video

#include "RecordSchedule.h"

namespace sim { namespace video {

QVector<RecordFile> FilesFor(int, qint64, qint64, qint64)
{
    return {};
}

QVector<RecordFile> FilesFor(const SiteCamera&, const QList<SiteReader>&, const QList<SiteTimelineEvent>&, qint64, qint64, qint64)
{
    return {};
}

}} // namespace sim::video

#include "RecordSchedule.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include <sim/Site.h>

namespace sim { namespace video {

namespace {

constexpr qint64 kDaySeconds = 86400;

// Priorities of what covers a second: the highest wins. Event rules rank
// by their place in the list, above the continuous base; swipe segments
// above every event rule; gaps above all.
constexpr int kPriorityBase = 0;
constexpr int kPrioritySwipe = 1 << 20;
constexpr int kPriorityGap = 1 << 21;

qint64 FloorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// One stretch that a rule, a base slot or a swipe would record (or, for a
// gap, not record). Every instance is an interval of its own, so that the
// pieces of one instance are told apart from those of its neighbours.
struct Interval
{
    qint64 nBegin;
    qint64 nEnd;
    int nPriority;
    bool bGap;
    int nFileKind;
    int nRecordType;
    bool bATM;
};

// The date of a day since 1970-01-01 (proleptic Gregorian calendar).
void CivilFromDays(qint64 nDays, int* pYear, int* pMonth, int* pDay)
{
    nDays += 719468;
    const qint64 nEra = FloorDiv(nDays, 146097);
    const qint64 nDayOfEra = nDays - nEra * 146097;
    const qint64 nYearOfEra = (nDayOfEra - nDayOfEra / 1460 + nDayOfEra / 36524 - nDayOfEra / 146096) / 365;
    const qint64 nDayOfYear = nDayOfEra - (365 * nYearOfEra + nYearOfEra / 4 - nYearOfEra / 100);
    const qint64 nMonthIndex = (5 * nDayOfYear + 2) / 153;
    *pDay = static_cast<int>(nDayOfYear - (153 * nMonthIndex + 2) / 5 + 1);
    *pMonth = static_cast<int>(nMonthIndex < 10 ? nMonthIndex + 3 : nMonthIndex - 9);
    *pYear = static_cast<int>(nYearOfEra + nEra * 400 + (*pMonth <= 2 ? 1 : 0));
}

const SiteRecordRule& DefaultRule()
{
    static const SiteRecordRule rule;
    return rule;
}

bool IsLinkedReader(const SiteCamera& camera, const SiteReader& reader)
{
    return reader.nCameraId == camera.nId || (camera.nLinkedDoorId >= 0 && reader.nDoorId == camera.nLinkedDoorId);
}

RecordFile MakeFile(int nCameraId, const Interval& source, qint64 nBegin, qint64 nEnd)
{
    RecordFile file;
    file.nBegin = nBegin;
    file.nEnd = nEnd;
    file.nFileKind = source.nFileKind;
    file.nRecordType = source.nRecordType;
    file.bATM = source.bATM;
    // cam<id>_<yyyyMMddhhmmss of the begin, UTC>_<record type>; formatted
    // by hand: a month's files are named in one search.
    const qint64 nDays = FloorDiv(nBegin, kDaySeconds);
    const qint64 nSecondOfDay = nBegin - nDays * kDaySeconds;
    int nYear = 0;
    int nMonth = 0;
    int nDay = 0;
    CivilFromDays(nDays, &nYear, &nMonth, &nDay);
    char szName[64];
    std::snprintf(szName, sizeof szName, "cam%d_%04d%02d%02d%02d%02d%02d_%02d", nCameraId, nYear, nMonth, nDay,
                  static_cast<int>(nSecondOfDay / 3600), static_cast<int>(nSecondOfDay / 60 % 60),
                  static_cast<int>(nSecondOfDay % 60), source.nRecordType);
    file.strName = QString::fromLatin1(szName);
    file.nSize = static_cast<quint64>(nEnd - nBegin) * kRecordBytesPerSecond;
    return file;
}

} // namespace

QVector<RecordFile> FilesFor(const SiteCamera& camera, const QList<SiteReader>& lstReaders,
                             const QList<SiteTimelineEvent>& lstTimeline, qint64 nFrom, qint64 nTo, qint64 nNow)
{
    const SiteRecording& rec = camera.recording;
    const qint64 nWindowBegin = nNow - static_cast<qint64>(rec.daysBack) * kDaySeconds;
    const qint64 nQueryFrom = std::max(nFrom, nWindowBegin);
    const qint64 nQueryTo = std::min(nTo, nNow);
    if (nQueryFrom >= nQueryTo) {
        return {};
    }

    // The continuous base: the last continuous rule (none: no base).
    const SiteRecordRule* pBase = nullptr;
    if (rec.rules.isEmpty()) {
        pBase = &DefaultRule();
    }
    for (const SiteRecordRule& rule : rec.rules) {
        if (rule.kind == SiteRecordRule::Kind::Continuous) {
            pBase = &rule;
        }
    }
    const int nBaseKind = pBase && pBase->fileKind > 0 ? pBase->fileKind : 1;
    const bool bBaseATM = pBase && pBase->atm;
    const qint64 nSlot = pBase ? static_cast<qint64>(pBase->fileMinutes) * 60 : 0;

    // A file lies within the stretch of the instance it comes from, so every
    // file that overlaps the query lies within the query widened by the
    // longest stretch: painting that widened range finds the files whole.
    qint64 nLongest = nSlot;
    for (const SiteRecordRule& rule : rec.rules) {
        if (rule.kind == SiteRecordRule::Kind::Event) {
            nLongest = std::max<qint64>(nLongest, rule.seconds);
        }
    }
    const qint64 nSwipeLength = static_cast<qint64>(rec.swipeBefore) + rec.swipeAfter;
    if (rec.swipeSegments) {
        nLongest = std::max(nLongest, nSwipeLength);
    }
    const qint64 nA = std::max(nWindowBegin, nQueryFrom - nLongest);
    const qint64 nB = std::min(nNow, nQueryTo + nLongest);

    std::vector<Interval> vecIntervals;
    auto add = [&](qint64 nBegin, qint64 nEnd, int nPriority, bool bGap, int nKind, int nType, bool bATM) {
        nBegin = std::max(nBegin, nA);
        nEnd = std::min(nEnd, nB);
        if (nBegin < nEnd) {
            vecIntervals.push_back({nBegin, nEnd, nPriority, bGap, nKind, nType, bATM});
        }
    };

    if (pBase) {
        for (qint64 k = FloorDiv(nA, nSlot); k * nSlot < nB; ++k) {
            add(k * nSlot, (k + 1) * nSlot, kPriorityBase, false, nBaseKind, pBase->recordType, bBaseATM);
        }
    }
    for (int r = 0; r < rec.rules.size(); ++r) {
        const SiteRecordRule& rule = rec.rules.at(r);
        if (rule.kind == SiteRecordRule::Kind::Continuous) {
            continue;
        }
        const bool bGap = rule.kind == SiteRecordRule::Kind::Gap;
        const int nPriority = bGap ? kPriorityGap : 1 + r;
        const int nKind = rule.fileKind > 0 ? rule.fileKind : nBaseKind;
        const bool bATM = rule.atm || bBaseATM;
        if (rule.everySeconds <= 0) {
            const qint64 nBegin = nNow - rule.agoSeconds;
            add(nBegin, nBegin + rule.seconds, nPriority, bGap, nKind, rule.recordType, bATM);
            continue;
        }
        const qint64 nEvery = rule.everySeconds;
        for (qint64 k = FloorDiv(nA - rule.atSeconds - rule.seconds, nEvery); k * nEvery + rule.atSeconds < nB; ++k) {
            const qint64 nBegin = k * nEvery + rule.atSeconds;
            add(nBegin, nBegin + rule.seconds, nPriority, bGap, nKind, rule.recordType, bATM);
        }
    }
    if (rec.swipeSegments && nSwipeLength > 0) {
        for (const SiteTimelineEvent& e : lstTimeline) {
            if (e.nRepeatMs <= 0) {
                continue;
            }
            const auto itReader = std::find_if(lstReaders.cbegin(), lstReaders.cend(),
                [&e](const SiteReader& reader) { return reader.strGuid == e.strReaderGuid; });
            if (itReader == lstReaders.cend() || !IsLinkedReader(camera, *itReader)) {
                continue;
            }
            // Swipe k at (at + k * every) * scale ms since 1970.
            const qint64 nPeriodMs = static_cast<qint64>(e.nRepeatMs) * rec.swipeScale;
            const qint64 nFirstMs = static_cast<qint64>(e.nOffsetMs) * rec.swipeScale;
            const qint64 nLowMs = (nA - rec.swipeAfter) * 1000;
            const qint64 nHighMs = (nB + rec.swipeBefore) * 1000;
            for (qint64 k = FloorDiv(nLowMs - nFirstMs, nPeriodMs); nFirstMs + k * nPeriodMs < nHighMs; ++k) {
                const qint64 nSwipe = FloorDiv(nFirstMs + k * nPeriodMs, 1000);
                add(nSwipe - rec.swipeBefore, nSwipe + rec.swipeAfter, kPrioritySwipe, false, nBaseKind,
                    rec.swipeRecordType, bBaseATM);
            }
        }
    }

    // Sweep: at every bound the highest interval covering the next stretch
    // is what is recorded there; consecutive stretches of one interval make
    // one file.
    std::vector<std::pair<qint64, int>> vecBounds;   // (time, index * 2 + 1 start / + 0 end)
    vecBounds.reserve(vecIntervals.size() * 2);
    for (size_t i = 0; i < vecIntervals.size(); ++i) {
        vecBounds.emplace_back(vecIntervals[i].nBegin, static_cast<int>(i) * 2 + 1);
        vecBounds.emplace_back(vecIntervals[i].nEnd, static_cast<int>(i) * 2);
    }
    std::sort(vecBounds.begin(), vecBounds.end());

    QVector<RecordFile> vecFiles;
    std::set<std::pair<int, int>> setActive;   // (priority, index)
    int nRun = -1;                             // interval of the open run; -1 none
    qint64 nRunBegin = 0;
    auto closeRun = [&](qint64 nAt) {
        if (nRun >= 0 && !vecIntervals[nRun].bGap && nAt > nQueryFrom && nRunBegin < nQueryTo) {
            vecFiles.append(MakeFile(camera.nId, vecIntervals[nRun], nRunBegin, nAt));
        }
        nRun = -1;
    };
    for (size_t b = 0; b < vecBounds.size();) {
        const qint64 nAt = vecBounds[b].first;
        for (; b < vecBounds.size() && vecBounds[b].first == nAt; ++b) {
            const int nIndex = vecBounds[b].second / 2;
            const std::pair<int, int> key(vecIntervals[nIndex].nPriority, nIndex);
            if (vecBounds[b].second % 2) {
                setActive.insert(key);
            } else {
                setActive.erase(key);
            }
        }
        const int nTop = setActive.empty() ? -1 : setActive.rbegin()->second;
        if (nTop != nRun) {
            closeRun(nAt);
            nRun = nTop;
            nRunBegin = nAt;
        }
    }
    return vecFiles;
}

QVector<RecordFile> FilesFor(int nCameraId, qint64 nFrom, qint64 nTo, qint64 nNow)
{
    SiteCamera camera;
    if (!CSite::Instance().FindCamera(nCameraId, &camera)) {
        return {};
    }
    const SiteData site = CSite::Instance().Data();
    return FilesFor(camera, site.lstReaders, site.lstTimeline, nFrom, nTo, nNow);
}

}} // namespace sim::video

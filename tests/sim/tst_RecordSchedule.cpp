// The simulated cameras' record files: continuous files cut by events,
// swipe segments and gaps, sorted and never overlapping, the same whatever
// range they are looked for in.
#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/RecordSchedule.h>

using sim::SiteCamera;
using sim::SiteRecordRule;
using sim::video::FilesFor;
using sim::video::RecordFile;

namespace {

// Noon on a Sunday; a whole number of hours since 1970.
const qint64 kNow = QDateTime(QDate(2026, 12, 27), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
// Times are in seconds since 1970, and periodic rules are laid on a grid counted from there. As
// kNow lies on a whole hour, an hourly file ends exactly at kNow and the expected offsets below
// come out round.
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 86400;

SiteRecordRule Continuous(int nMinutes, int nKind, int nType = 0, bool bATM = false)
{
    SiteRecordRule r;
    r.kind = SiteRecordRule::Kind::Continuous;
    r.fileMinutes = nMinutes;
    r.fileKind = nKind;
    r.recordType = nType;
    r.atm = bATM;
    return r;
}

// The span begins nAt seconds into each period of nEvery seconds. With 3600, 600 and 120, the hour
// before kNow holds -3000 to -2880. With nKind left at -1, an event takes the kind of the
// continuous file it cuts.
SiteRecordRule Periodic(SiteRecordRule::Kind kind, int nType, int nEvery, int nAt, int nFor, int nKind = -1)
{
    SiteRecordRule r;
    r.kind = kind;
    r.recordType = nType;
    r.everySeconds = nEvery;
    r.atSeconds = nAt;
    r.seconds = nFor;
    r.fileKind = nKind;
    return r;
}

SiteRecordRule Once(SiteRecordRule::Kind kind, int nType, int nAgo, int nFor)
{
    // A period of 0 marks a rule that does not repeat; its place then comes from agoSeconds,
    // counted back from now. An nAgo of 5400 with an nFor of 1200 covers -5400 to -4200.
    SiteRecordRule r = Periodic(kind, nType, 0, 0, nFor);
    r.agoSeconds = nAgo;
    return r;
}

SiteCamera Camera(const QVector<SiteRecordRule>& vecRules, int nDaysBack = 31)
{
    SiteCamera c;
    // Name() has this id written into its "cam7" prefix, so the two must change together.
    c.nId = 7;
    c.recording.daysBack = nDaysBack;
    c.recording.rules = vecRules;
    return c;
}

// "begin end kind type [atm]", times in seconds relative to kNow.
QStringList Describe(const QVector<RecordFile>& vecFiles)
{
    // Sizes and names are left out here; monthIsConsistent() checks them.
    QStringList lst;
    for (const RecordFile& f : vecFiles) {
        lst << QStringLiteral("%1 %2 k%3 t%4%5").arg(f.nBegin - kNow).arg(f.nEnd - kNow).arg(f.nFileKind)
                   .arg(f.nRecordType).arg(f.bATM ? QStringLiteral(" atm") : QString());
    }
    return lst;
}

// cam<id>_<begin as yyyyMMddhhmmss, UTC>_<record type, two digits>.
QString Name(const RecordFile& f)
{
    // Builds the name through QDateTime, as a second opinion on the calendar arithmetic behind
    // strName.
    return QStringLiteral("cam7_%1_%2").arg(QDateTime::fromSecsSinceEpoch(f.nBegin, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss")))
        .arg(f.nRecordType, 2, 10, QLatin1Char('0'));
}

QVector<RecordFile> Files(const SiteCamera& camera, qint64 nFrom, qint64 nTo)
{
    // The two empty lists are the readers and their swipes, so the rules alone decide the result.
    // Passing kNow as the current time keeps the rows independent of the clock.
    return FilesFor(camera, {}, {}, nFrom, nTo, kNow);
}

} // namespace

// QTest columns and QFETCH need the type known to Qt's meta-type system. The macro has to stand
// outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(sim::SiteCamera)

class tst_RecordSchedule : public QObject
{
    Q_OBJECT

private slots:
    void files_data()
    {
        QTest::addColumn<SiteCamera>("camera");
        QTest::addColumn<qint64>("from");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QStringList>("expected");

        using K = SiteRecordRule::Kind;
        // The range reaches 10 s into the oldest file, which is still returned whole, and an hour
        // past now, where nothing has been recorded yet.
        QTest::newRow("continuous, last hours up to now")
            << Camera({Continuous(60, 5)}) << kNow - 2 * kHour - 10 << kNow + kHour
            << QStringList{"-10800 -7200 k5 t0", "-7200 -3600 k5 t0", "-3600 0 k5 t0"};
        QTest::newRow("no rules: hourly kind 1 schedule")
            << Camera({}) << kNow - 30 << kNow
            << QStringList{"-3600 0 k1 t0"};
        // Both files and ranges are half-open: -10800 to -7200 only touches the start of the
        // range, and -3600 to 0 only touches its end.
        QTest::newRow("range edges: a file ending at from and one beginning at to are out")
            << Camera({Continuous(60, 1)}) << kNow - 2 * kHour << kNow - kHour
            << QStringList{"-7200 -3600 k1 t0"};
        QTest::newRow("a file overlapping the range by a second is whole")
            << Camera({Continuous(60, 1)}) << kNow - kHour - 1 << kNow - kHour
            << QStringList{"-7200 -3600 k1 t0"};
        QTest::newRow("empty range")
            << Camera({Continuous(60, 1)}) << kNow - kHour << kNow - kHour << QStringList{};
        QTest::newRow("range in the future")
            << Camera({Continuous(60, 1)}) << kNow << kNow + kHour << QStringList{};
        QTest::newRow("event cuts a file of its own, of the base's kind")
            << Camera({Continuous(60, 4), Periodic(K::Event, 1, 3600, 600, 120)}) << kNow - kHour << kNow
            << QStringList{"-3600 -3000 k4 t0", "-3000 -2880 k4 t1", "-2880 0 k4 t0"};
        // The event runs from -3600 + 1700 = -1900 to -1700, across the half-hour boundary at
        // -1800. It is neither split there nor cut at the end of the range, which is also -1800.
        QTest::newRow("event over a file boundary stays one file")
            << Camera({Continuous(30, 1), Periodic(K::Event, 2, 3600, 1700, 200)}) << kNow - kHour << kNow - kHour / 2
            << QStringList{"-3600 -1900 k1 t0", "-1900 -1700 k1 t2"};
        QTest::newRow("event of its own kind, ATM flag from the base")
            << Camera({Continuous(60, 1, 0, true), Periodic(K::Event, 3, 3600, 0, 60, 3)}) << kNow - kHour << kNow
            << QStringList{"-3600 -3540 k3 t3 atm", "-3540 0 k1 t0 atm"};
        // The second event, later both in the rule list and in time, lies inside the first. The
        // first is therefore split into two files, one on each side of it.
        QTest::newRow("later events win where they overlap")
            << Camera({Continuous(60, 1), Periodic(K::Event, 1, 3600, 0, 600), Periodic(K::Event, 2, 3600, 300, 60)})
            << kNow - kHour << kNow
            << QStringList{"-3600 -3300 k1 t1", "-3300 -3240 k1 t2", "-3240 -3000 k1 t1", "-3000 0 k1 t0"};
        // The gap from -5400 to -4200 lies inside one hourly file and leaves a piece of it on
        // either side.
        QTest::newRow("gap: nothing recorded, files cut at its edges")
            << Camera({Continuous(60, 2), Once(K::Gap, 0, 5400, 1200)}) << kNow - 2 * kHour << kNow
            << QStringList{"-7200 -5400 k2 t0", "-4200 -3600 k2 t0", "-3600 0 k2 t0"};
        // The event would run from -1900 to -1600, but the gap starts at -1800 and cuts it to 100
        // s. The gap wins although its rule comes first in the list.
        QTest::newRow("gap beats an event")
            << Camera({Continuous(60, 1), Once(K::Gap, 0, 1800, 600), Periodic(K::Event, 1, 3600, 1700, 300)})
            << kNow - kHour << kNow
            << QStringList{"-3600 -1900 k1 t0", "-1900 -1800 k1 t1", "-1200 0 k1 t0"};
        QTest::newRow("range entirely in a gap")
            << Camera({Continuous(60, 1), Once(K::Gap, 0, 1800, 600)}) << kNow - 1700 << kNow - 1300 << QStringList{};
        // A period of 86400 with offset 0 starts at midnight UTC. Noon is 43200 s later, so the
        // two midnights in range are at -43200 and -129600. Without a base file to take a kind
        // from, the events get kind 1.
        QTest::newRow("events only: no base")
            << Camera({Periodic(K::Event, 6, 86400, 0, 900)}) << kNow - 2 * kDay << kNow
            << QStringList{"-129600 -128700 k1 t6", "-43200 -42300 k1 t6"};
        // Files of 7 minutes keep to the grid counted from 1970, where one would run from -86520
        // to -86100. The window opens at -86400, so 300 s of it remain; the grid does not shift to
        // the start of the window.
        QTest::newRow("window of one day cuts the first file")
            << Camera({Continuous(7, 1)}, 1) << kNow - 2 * kDay << kNow - kDay + 60
            << QStringList{"-86400 -86100 k1 t0"};
        QTest::newRow("no days back: nothing")
            << Camera({Continuous(60, 1)}, 0) << kNow - kDay << kNow << QStringList{};
    }

    void files()
    {
        QFETCH(SiteCamera, camera);
        QFETCH(qint64, from);
        QFETCH(qint64, to);
        QFETCH(QStringList, expected);
        QCOMPARE(Describe(Files(camera, from, to)), expected);
    }

    // Over a month of rules of every sort: sorted, never overlapping,
    // within 31 days back to now, and every sub-range finds exactly the
    // month's files that overlap it, with the same bounds.
    void monthIsConsistent()
    {
        using K = SiteRecordRule::Kind;
        // The periods are chosen to collide: 5000 s does not divide a day, so the first event
        // drifts across file boundaries, the daily two-hour event and the gaps. The 45-minute
        // files alone would number 31 * 1440 / 45 = 992, so the cuts must add more to pass 1000.
        SiteCamera camera = Camera({Continuous(45, 1), Periodic(K::Event, 1, 5000, 700, 400),
                                    Periodic(K::Event, 2, 86400, 3000, 7200), Once(K::Gap, 0, 10 * kDay + 77, 5 * kHour),
                                    Periodic(K::Gap, 0, 7 * kDay, 1000, 1800)});
        sim::SiteReader reader;
        reader.strGuid = QStringLiteral("R");
        // This reader is linked by the camera's id; swipeSegments() covers the link by door.
        reader.nCameraId = camera.nId;
        sim::SiteTimelineEvent swipe;
        swipe.strReaderGuid = reader.strGuid;
        swipe.nOffsetMs = 1500;
        swipe.nRepeatMs = 9000;
        camera.recording.swipeSegments = true;

        // A start of 0 asks for everything since 1970, so the first file's begin shows where the
        // 31-day window cuts it off.
        const QVector<RecordFile> vecMonth = FilesFor(camera, {reader}, {swipe}, 0, kNow, kNow);
        QVERIFY(vecMonth.size() > 1000);
        QCOMPARE(vecMonth.first().nBegin, kNow - 31 * kDay);
        QVERIFY(vecMonth.last().nEnd <= kNow);
        QSet<QString> setNames;
        for (int i = 0; i < vecMonth.size(); ++i) {
            QVERIFY(vecMonth.at(i).nBegin < vecMonth.at(i).nEnd);
            // The size follows from the length after cutting, not from the rule's nominal file
            // length.
            QCOMPARE(vecMonth.at(i).nSize, quint64(vecMonth.at(i).nEnd - vecMonth.at(i).nBegin) * sim::video::kRecordBytesPerSecond);
            setNames.insert(vecMonth.at(i).strName);
            QCOMPARE(vecMonth.at(i).strName, Name(vecMonth.at(i)));
            if (i > 0) {
                // Equal bounds are allowed, since neighbours normally touch; a gap leaves room
                // between them.
                QVERIFY2(vecMonth.at(i - 1).nEnd <= vecMonth.at(i).nBegin, qPrintable(QString::number(i)));
            }
        }
        // The begin time is part of the name, so files that never share a begin must not share a
        // name either.
        QCOMPARE(setNames.size(), vecMonth.size());
        // Names over leap days and century years.
        for (const QDateTime& t : {QDateTime(QDate(2024, 2, 29), QTime(23, 0), Qt::UTC), QDateTime(QDate(2000, 3, 1), QTime(1, 0), Qt::UTC),
                                   QDateTime(QDate(2100, 3, 1), QTime(0, 0), Qt::UTC)}) {
            const qint64 nAt = t.toSecsSinceEpoch();
            // The one-second range ends at t and so finds the hourly file that ends there. The
            // begins in the names are 22:00 on 29 February 2024, midnight on 1 March 2000 and
            // 23:00 on 28 February 2100, which is no leap year.
            const QVector<RecordFile> vecFiles = FilesFor(Camera({Continuous(60, 1)}), {}, {}, nAt - 1, nAt, nAt + kHour);
            QCOMPARE(vecFiles.size(), 1);
            QCOMPARE(vecFiles.first().strName, Name(vecFiles.first()));
        }

        // The ranges cover the edge of the single gap, which begins 77 s before the ten-day mark,
        // then a lone second, most of a day and more, and a range running an hour into the future.
        for (const auto& range : {std::make_pair(kNow - 10 * kDay - 100, kNow - 10 * kDay + 4000),
                                  std::make_pair(kNow - 3 * kDay + 1, kNow - 3 * kDay + 2),
                                  std::make_pair(kNow - 20 * kDay - 3333, kNow - 19 * kDay),
                                  std::make_pair(kNow - kHour, kNow + kHour)}) {
            QVector<RecordFile> vecExpected;
            for (const RecordFile& f : vecMonth) {
                // The same half-open overlap rule as in files(), applied to the month's list. A
                // file whose bounds depended on the range asked for would differ from its entry
                // there.
                if (f.nEnd > range.first && f.nBegin < range.second) vecExpected << f;
            }
            QCOMPARE(FilesFor(camera, {reader}, {swipe}, range.first, range.second, kNow), vecExpected);
        }
    }

    // One segment per swipe of a linked reader: swipe k of an entry (at,
    // every) at (at + k * every) * scale ms since 1970; a reader linked by
    // the camera's door counts, any other reader does not.
    void swipeSegments()
    {
        SiteCamera camera = Camera({Continuous(60, 4)});
        camera.nLinkedDoorId = 3;
        camera.recording.swipeSegments = true;
        camera.recording.swipeScale = 100;       // every 9 s -> every 15 min
        sim::SiteReader byDoor;
        byDoor.strGuid = QStringLiteral("BY-DOOR");
        byDoor.nDoorId = 3;
        sim::SiteReader other;
        other.strGuid = QStringLiteral("OTHER");
        other.nDoorId = 4;
        sim::SiteTimelineEvent swipe;
        swipe.strReaderGuid = byDoor.strGuid;
        swipe.nOffsetMs = 1500;                  // -> 150 s into each 900 s
        swipe.nRepeatMs = 9000;
        sim::SiteTimelineEvent otherSwipe = swipe;
        otherSwipe.strReaderGuid = other.strGuid;
        otherSwipe.nOffsetMs = 3000;
        // Without a repeat there is a single swipe, 150 s after the start of 1970, far outside the
        // range. It must not add a segment to the hour.
        sim::SiteTimelineEvent once = swipe;
        once.nRepeatMs = 0;

        const QVector<RecordFile> vecFiles = FilesFor(camera, {byDoor, other}, {swipe, otherSwipe, once},
                                                      kNow - kHour, kNow, kNow);
        // Each segment is 30 s long with the swipe in its middle: the swipe at -3450 gives -3465
        // to -3435. The other reader's swipes would show up 150 s later, at -3300 and so on.
        QStringList lstSwipes;
        for (const RecordFile& f : vecFiles) {
            if (f.nRecordType == 2) lstSwipes << QStringLiteral("%1 %2").arg(f.nBegin - kNow).arg(f.nEnd - kNow);
        }
        // kNow is a whole hour: swipes at -3450, -2550, -1650, -750.
        QCOMPARE(lstSwipes, QStringList({"-3465 -3435", "-2565 -2535", "-1665 -1635", "-765 -735"}));
        // Four segments cut the one hourly file into five pieces, which makes 4 + 5 = 9 files.
        QCOMPARE(vecFiles.size(), 9);

        camera.recording.swipeSegments = false;
        QCOMPARE(FilesFor(camera, {byDoor}, {swipe}, kNow - kHour, kNow, kNow).size(), 1);
    }

    // The default site through the site singleton: kinds, the ATM camera,
    // the gap, swipe segments over the month; the test site's busy camera
    // has more than 10,000 files a month.
    void sites()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        // This test runs on the real clock, so it checks kinds, flags and counts rather than exact
        // bounds.
        const qint64 nNow = QDateTime::currentSecsSinceEpoch();
        QMap<int, QSet<int>> mapKinds;
        for (int nId : {101, 102, 103, 104, 105}) {
            // This overload takes a camera id and looks the camera up in the loaded site, so
            // Load() has to come first.
            const QVector<RecordFile> vecFiles = FilesFor(nId, nNow - 31 * kDay, nNow, nNow);
            QVERIFY2(!vecFiles.isEmpty(), qPrintable(QString::number(nId)));
            for (const RecordFile& f : vecFiles) mapKinds[nId].insert(f.nFileKind);
            if (nId == 103) {
                QVERIFY(std::all_of(vecFiles.cbegin(), vecFiles.cend(), [](const RecordFile& f) { return f.bATM; }));
            }
            if (nId == 101) {
                // Swipe segments (record type 2, 30 s) reach back the whole month.
                const auto it = std::find_if(vecFiles.cbegin(), vecFiles.cend(),
                    [](const RecordFile& f) { return f.nRecordType == 2 && f.nEnd - f.nBegin == 30; });
                QVERIFY(it != vecFiles.cend() && it->nBegin < nNow - 30 * kDay);
            }
        }
        QCOMPARE(mapKinds.value(101), QSet<int>{1});
        QCOMPARE(mapKinds.value(102), QSet<int>{4});
        QCOMPARE(mapKinds.value(103), QSet<int>{5});
        QCOMPARE(mapKinds.value(104), QSet<int>{2});
        // 104's gap: 90 to 70 minutes ago nothing is recorded.
        QVERIFY(FilesFor(104, nNow - 5400, nNow - 4200, nNow).isEmpty());
        // An id the site does not have gives an empty list.
        QVERIFY(FilesFor(999, nNow - kDay, nNow, nNow).isEmpty());

        QFile file(QStringLiteral(":/sim/playback-site.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        sim::SiteData site;
        QString strError;
        QVERIFY2(sim::CSiteLoader::LoadFromJson(file.readAll(), &site, &strError), qPrintable(strError));
        sim::CSite::Instance().Load(site);
        QVERIFY(FilesFor(207, 0, nNow, nNow).size() >= 10000);
        QVERIFY(FilesFor(208, 0, nNow, nNow).size() >= 20000);
        // The site is shared by the whole process, so the default one is put back after the test
        // site.
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }
};

// Nothing here draws, so the test runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(tst_RecordSchedule)
#include "tst_RecordSchedule.moc"

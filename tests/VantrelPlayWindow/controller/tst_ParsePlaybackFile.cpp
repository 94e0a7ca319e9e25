// Record-file kinds and colours: the segment's brush and type, the record
// type's name (in the "CParsePlaybackFile" context) and its unified code for
// each file class, record type and vocabulary; a file whose class does not
// match its kind and a null file.
#include <memory>

#include <QtTest>

#include <MarkingTranslator.h>

#include <Replix/PlaybackFile.h>
#include <VantrelGUIToolkit/MultiTimeSlider.h>

#include "controller/playback/ParsePlaybackFile.h"

using VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam;
using VantrelPlayWindow::CParsePlaybackFile;

namespace {

// The brush a caller made before the call; "unchanged" rows expect it back.
const QColor kCallerColour(1, 2, 3);

// Builds the file class a row asks for, owned by the caller. Each class takes only what it has:
// the kind is used for "plain" alone, and the record type and ATM flag are dropped by the classes
// without them. An unknown name gives null, which files() catches before parsing.
std::unique_ptr<Replix::CPlaybackFile> MakeFile(const QString& strClass, int nKind, int nRecordType, bool bATM)
{
    const time_t tmBegin = 1700000000;
    const time_t tmEnd = tmBegin + 600;
    std::unique_ptr<Replix::CPlaybackFile> pFile;
    if (strClass == "dvr") {
        pFile.reset(new Replix::CDVRContinuousFile(tmBegin, tmEnd, "f", 0, nRecordType, bATM));
    } else if (strClass == "nas") {
        pFile.reset(new Replix::CNASContinuousFile(tmBegin, tmEnd, "f", 0, nRecordType, bATM));
    } else if (strClass == "nvr") {
        pFile.reset(new Replix::CNVRContinuousFile(tmBegin, tmEnd, "f", 0, nRecordType, bATM));
    } else if (strClass == "cloud") {
        // This class takes no ATM flag, which is why its rows can expect nothing but the general
        // vocabulary.
        pFile.reset(new Replix::CTelunoFile(tmBegin, tmEnd, "f", 0, nRecordType));
    } else if (strClass == "event") {
        pFile.reset(new Replix::CEventSegmentFile(tmBegin, tmEnd, "f"));
    } else if (strClass == "locked") {
        pFile.reset(new Replix::CLockedSegmentFile(tmBegin, tmEnd, "f"));
    } else if (strClass == "backup") {
        pFile.reset(new Replix::CBackupFile(tmBegin, tmEnd, "f"));
    } else if (strClass == "label") {
        pFile.reset(new Replix::CLabelFile(tmBegin, tmEnd, "f"));
    } else if (strClass == "plain") {
        // The base class under any kind: no cast finds a subclass.
        pFile.reset(new Replix::CPlaybackFile(nKind, tmBegin, tmEnd, "f"));
    }
    return pFile;
}

} // namespace

class TestParsePlaybackFile : public QObject
{
    Q_OBJECT
    TestSupport::CMarkingTranslator m_translator{"CParsePlaybackFile"};

private slots:
    // Must be in place before any name is asked for, since the expected names are compared in
    // their marked form.
    void initTestCase() { QVERIFY(m_translator.Install()); }

    // Each row gives a file and the four results expected for it. Brush, type, name and code are
    // checked separately, because a record type can be known to one of them and unknown to
    // another.
    void files_data()
    {
        QTest::addColumn<QString>("fileClass");
        QTest::addColumn<int>("kind");        // for "plain" files only
        QTest::addColumn<int>("recordType");
        QTest::addColumn<bool>("atm");
        QTest::addColumn<QColor>("colour");   // kCallerColour: the brush left as it was
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");    // untranslated; empty: no name
        QTest::addColumn<int>("code");

        const QColor blue(99, 125, 236), pink(248, 71, 126), green(21, 184, 155), yellow(247, 199, 5),
            orange(243, 186, 112), brown(197, 113, 45), brightYellow(255, 239, 11), red(Qt::red);
        const QColor same = kCallerColour;

        // The general vocabulary.
        QTest::newRow("dvr schedule") << "dvr" << 0 << 0 << false << blue << 0 << "Schedule" << 1;
        QTest::newRow("dvr alarm") << "dvr" << 0 << 2 << false << pink << 2 << "Alarm" << 4;
        QTest::newRow("dvr alarm|motion") << "dvr" << 0 << 3 << false << pink << 3 << "Alarm | Motion" << 3;
        QTest::newRow("dvr alarm&motion") << "dvr" << 0 << 4 << false << pink << 4 << "Alarm & Motion" << 5;
        QTest::newRow("nvr command") << "nvr" << 0 << 5 << false << green << 5 << "Command" << 6;
        QTest::newRow("nvr manual") << "nvr" << 0 << 6 << false << yellow << 6 << "Manual Record" << 8;
        // An unknown record type still becomes the segment's type: 7 is passed on, while the brush
        // stays the caller's, the name is empty and the code is -1. With the ATM flag the same 7
        // is a vibration alarm with code 17.
        QTest::newRow("dvr 7 general") << "dvr" << 0 << 7 << false << same << 7 << "" << -1;
        QTest::newRow("dvr all event") << "dvr" << 0 << 13 << false << pink << 13 << "All Event" << 7;
        QTest::newRow("dvr 14 general") << "dvr" << 0 << 14 << false << same << 14 << "" << -1;
        QTest::newRow("dvr 15 general") << "dvr" << 0 << 15 << false << pink << 15 << "Intelligent Detection" << 19;
        QTest::newRow("dvr 21 general") << "dvr" << 0 << 21 << false << same << 21 << "" << -1;
        QTest::newRow("dvr synchronize") << "dvr" << 0 << 22 << false << pink << 22 << "Synchronize Record" << 26;
        QTest::newRow("dvr move back") << "dvr" << 0 << 23 << false << pink << 23 << "Move Back Record" << 27;
        QTest::newRow("nvr pos") << "nvr" << 0 << 25 << false << pink << 25 << "POS" << 25;
        QTest::newRow("nvr 54 general") << "nvr" << 0 << 54 << false << pink << 54 << "Intelligent Detection" << 19;
        // Named but neither coloured nor coded: the value 255 has a name, yet the brush is left
        // alone and the code is -1. A name therefore does not imply a code.
        QTest::newRow("dvr all") << "dvr" << 0 << 255 << false << same << 255 << "All" << -1;

        // The ATM vocabulary.
        QTest::newRow("dvr schedule atm") << "dvr" << 0 << 0 << true << blue << 0 << "Schedule" << 1;
        QTest::newRow("dvr motion atm") << "dvr" << 0 << 1 << true << orange << 1 << "Motion Detection" << 2;
        // The same number means something else under the flag: record type 2 is a pink "Alarm"
        // with code 4 for a general recorder, and a brown "Approach Alarm" with code 14 here.
        QTest::newRow("dvr approach atm") << "dvr" << 0 << 2 << true << brown << 2 << "Approach Alarm" << 14;
        QTest::newRow("nvr cashout atm") << "nvr" << 0 << 3 << true << brown << 3 << "CashOut Alarm" << 15;
        QTest::newRow("dvr cashin atm") << "dvr" << 0 << 4 << true << brown << 4 << "CashIn Alarm" << 16;
        QTest::newRow("dvr vibration atm") << "dvr" << 0 << 7 << true << brown << 7 << "Vibration Alarm" << 17;
        QTest::newRow("dvr environment atm") << "dvr" << 0 << 8 << true << brown << 8 << "Environment Alarm" << 18;
        QTest::newRow("dvr intelligent atm") << "dvr" << 0 << 9 << true << pink << 9 << "Intelligent Record" << 9;
        QTest::newRow("dvr 14 atm") << "dvr" << 0 << 14 << true << same << 14 << "" << -1;
        QTest::newRow("dvr 20 atm") << "dvr" << 0 << 20 << true << pink << 20 << "Intelligent Detection" << 19;
        QTest::newRow("dvr 34 atm") << "dvr" << 0 << 34 << true << same << 34 << "" << -1;
        // Unknown in this vocabulary, though the general one knows 45 as an emergency call with
        // code 28; a lookup must not fall back from one to the other.
        QTest::newRow("dvr 45 atm") << "dvr" << 0 << 45 << true << same << 45 << "" << -1;

        // NAS: coloured and coded by its flag, named by the general vocabulary.
        QTest::newRow("nas approach atm") << "nas" << 0 << 2 << true << brown << 2 << "Alarm" << 14;
        QTest::newRow("nas alarm") << "nas" << 0 << 2 << false << pink << 2 << "Alarm" << 4;
        // Shows the split at its clearest: the flag gives 8 its brown brush and code 18, but the
        // general vocabulary has no name for 8, so the name is empty.
        QTest::newRow("nas 8 atm") << "nas" << 0 << 8 << true << brown << 8 << "" << 18;

        // Cloud-service files: always the general vocabulary.
        QTest::newRow("cloud emergency") << "cloud" << 0 << 45 << false << pink << 45 << "Emergency Call Help Alarm" << 28;
        QTest::newRow("cloud schedule") << "cloud" << 0 << 0 << false << blue << 0 << "Schedule" << 1;
        QTest::newRow("cloud 7") << "cloud" << 0 << 7 << false << same << 7 << "" << -1;

        // Kinds without a record type keep the kind as the type.
        QTest::newRow("event segment") << "event" << 0 << 0 << false << brown << 2 << "" << 20;
        QTest::newRow("locked segment") << "locked" << 0 << 0 << false << brightYellow << 3 << "" << 22;
        // Backup and label files share the red brush and code 21; only the type, 6 or 7, tells
        // their segments apart.
        QTest::newRow("backup") << "backup" << 0 << 0 << false << red << 6 << "" << 21;
        QTest::newRow("label") << "label" << 0 << 0 << false << red << 7 << "" << 21;
        QTest::newRow("kind 9") << "plain" << 9 << 0 << false << same << 9 << "" << -1;
        QTest::newRow("kind 0") << "plain" << 0 << 0 << false << same << 0 << "" << -1;

        // A kind whose class is missing: the cast fails, the type stays the kind.
        QTest::newRow("cast dvr") << "plain" << 1 << 0 << false << same << 1 << "" << -1;
        QTest::newRow("cast nas") << "plain" << 4 << 0 << false << same << 4 << "" << -1;
        QTest::newRow("cast nvr") << "plain" << 5 << 0 << false << same << 5 << "" << -1;
        QTest::newRow("cast cloud") << "plain" << 8 << 0 << false << same << 8 << "" << -1;
    }

    void files()
    {
        QFETCH(QString, fileClass);
        QFETCH(int, kind);
        QFETCH(int, recordType);
        QFETCH(bool, atm);
        QFETCH(QColor, colour);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, code);

        const std::unique_ptr<Replix::CPlaybackFile> pFile = MakeFile(fileClass, kind, recordType, atm);
        QVERIFY(pFile);

        TimeSegmentParam segment;
        segment.brush = QBrush(kCallerColour);
        // A value that no row expects, so a passing row proves that the type was really written,
        // even where the brush is left alone.
        segment.type = -100;
        CParsePlaybackFile::ParseTimeSegment(pFile.get(), segment);
        QCOMPARE(segment.brush.color(), colour);
        // The style stays solid whether the brush was replaced or kept; a new colour on a brush
        // without a pattern would not be painted.
        QCOMPARE(segment.brush.style(), Qt::SolidPattern);
        QCOMPARE(segment.type, type);

        // Comparing with the marked text proves that the name went through the translator in its
        // own context; a bare source text would fail.
        QCOMPARE(CParsePlaybackFile::GetRecordTypeName(pFile.get()),
                 name.isEmpty() ? QString() : TestSupport::CMarkingTranslator::Marked(name));
        QCOMPARE(CParsePlaybackFile::GetRecordTypeCode(pFile.get()), code);
    }

    // All three functions must accept null: the segment keeps the caller's brush and type, the
    // name is empty and the code is -1, the same answer as for an unknown record type.
    void nullFile()
    {
        TimeSegmentParam segment;
        segment.brush = QBrush(kCallerColour);
        segment.type = 42;
        CParsePlaybackFile::ParseTimeSegment(nullptr, segment);
        QCOMPARE(segment.brush.color(), kCallerColour);
        QCOMPARE(segment.type, 42);
        QCOMPARE(CParsePlaybackFile::GetRecordTypeName(nullptr), QString());
        QCOMPARE(CParsePlaybackFile::GetRecordTypeCode(nullptr), -1);
    }
};

// No GUI application is needed, as brushes and colours are plain values here and nothing is
// painted.
QTEST_GUILESS_MAIN(TestParsePlaybackFile)
#include "tst_ParsePlaybackFile.moc"

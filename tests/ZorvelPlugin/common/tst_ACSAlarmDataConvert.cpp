// The access event texts against an independent list of every row
// (data/acs_event_texts.tsv): major, minor, code, lookup directions and the
// quoted source text.
#include "common/ACSAlarmDataConvert.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QPair>
#include <QVector>
#include <QtTest>

#include <climits>

#include <MarkingTranslator.h>

using StatusMonitorPlugin::CACSAlarmDataConvert;

namespace {

// The translator marks texts of this context only, so a converter text translated under another
// context would come back unmarked and fail the comparisons.
const char* const kContext = "CACSAlarmDataConvert";

// Marks every text of the converter's context as "<text>", so the tests see
// that each text went through translation under the right context and the
// exact source text (trailing blanks included).
using TestSupport::CMarkingTranslator;

// One parsed line of the list. Code and lookup depend on each other: code is 0 exactly when lookup
// is "none", which initTestCase() enforces.
struct ExpectedRow
{
    int major;
    int minor;
    int code;           // 0: the row has no code
    // "both" means code to pair and pair to code; "forward" means the code gives the pair, but the
    // pair gives 0 back.
    QString lookup;     // "both", "forward" or "none"
    QString text;       // source text
};

// Major first, minor second; the hashes below are keyed by it in that order.
typedef QPair<int, int> Pair;

} // namespace

// Checks the converter's static code conversions and its text maps against the list.
// initTestCase() reads the list into the containers below and installs the marking translator
// before it first asks for the converter. The tests then go row by row, sweep whole ranges of
// codes and pairs for entries the list doesn't have, and compare the maps. The last test takes the
// translator away to show that the texts no longer depend on it.
class tst_ACSAlarmDataConvert : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void eventRow_data();
    void eventRow();
    void codeSpace();
    void pairSpace();
    void textMaps_data();
    void textMaps();
    void majorTexts();
    void translatedOnceAtFirstUse();

private:
    QVector<ExpectedRow> m_rows;
    // Filled from "both" and "forward" rows; codeSpace() treats a code missing here as unknown.
    QHash<int, Pair> m_pairOfCode;        // every code the list gives
    // Filled from "both" rows only, so a forward-only pair falls back to the default 0 in
    // pairSpace().
    QHash<Pair, int> m_codeOfPair;        // pairs whose code comes back
    QHash<Pair, QString> m_textOfPair;
    // A member, because Qt keeps only a pointer to an installed translator and it has to outlive
    // initTestCase().
    CMarkingTranslator m_translator{kContext};
    bool m_translatorInstalled = false;
};

// A failed check here stops the whole run: Qt Test executes no test function after a failing
// initTestCase(), so the tests can rely on complete containers.
void tst_ACSAlarmDataConvert::initTestCase()
{
    const QString path = QFINDTESTDATA("data/acs_event_texts.tsv");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable("cannot open the event text list " + path));

    int lineNo = 0;
    while (!file.atEnd())
    {
        // Only the newline goes; the line isn't trimmed, because trailing blanks belong to some
        // texts. A carriage return would stay and fail the quote check below.
        const QString line = QString::fromUtf8(file.readLine()).remove(QLatin1Char('\n'));
        ++lineNo;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        QVERIFY2(fields.size() == 5, qPrintable(QString("line %1: %2 fields").arg(lineNo).arg(fields.size())));
        bool okMajor = false, okMinor = false, okCode = true;
        ExpectedRow row;
        row.major = fields[0].toInt(&okMajor);
        row.minor = fields[1].toInt(&okMinor);
        // Base 0 takes the number's base from its prefix, so 0x30902 is read as hexadecimal. A "-"
        // skips the conversion and leaves okCode true.
        row.code = fields[2] == QLatin1String("-") ? 0 : fields[2].toInt(&okCode, 0);
        row.lookup = fields[3];
        QString text = fields[4];
        QVERIFY2(okMajor && okMinor && okCode, qPrintable(QString("line %1: bad number").arg(lineNo)));
        // The length check keeps a lone quote, which both starts and ends with one, from passing;
        // the text "" is accepted and gives an empty string.
        QVERIFY2(text.size() >= 2 && text.startsWith('"') && text.endsWith('"'),
                 qPrintable(QString("line %1: text not quoted").arg(lineNo)));
        row.text = text.mid(1, text.size() - 2);
        QVERIFY2((row.code == 0) == (row.lookup == QLatin1String("none"))
                     && QStringList({"both", "forward", "none"}).contains(row.lookup),
                 qPrintable(QString("line %1: bad lookup").arg(lineNo)));

        const Pair pair(row.major, row.minor);
        // A repeated pair would silently overwrite the earlier text in the hash, so it is rejected
        // before the insert.
        QVERIFY2(!m_textOfPair.contains(pair), qPrintable(QString("line %1: pair repeated").arg(lineNo)));
        m_textOfPair.insert(pair, row.text);
        if (row.code != 0)
        {
            QVERIFY2(!m_pairOfCode.contains(row.code), qPrintable(QString("line %1: code repeated").arg(lineNo)));
            m_pairOfCode.insert(row.code, pair);
        }
        if (row.lookup == QLatin1String("both"))
            m_codeOfPair.insert(pair, row.code);
        m_rows.append(row);
    }
    // 320 rows less 319 codes leaves one row without a code; 319 less 317 leaves two forward-only
    // rows. A shortened list fails here instead of weakening the sweeps.
    QCOMPARE(m_rows.size(), 320);
    QCOMPARE(m_pairOfCode.size(), 319);
    QCOMPARE(m_codeOfPair.size(), 317);

    // Installed before the converter's first use: it is built under this language.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    m_translatorInstalled = true;
    QVERIFY(CACSAlarmDataConvert::Instance() != nullptr);
}

void tst_ACSAlarmDataConvert::cleanupTestCase()
{
    // False when setup stopped before installing, or when the last test has already removed the
    // translator.
    if (m_translatorInstalled)
        QCoreApplication::removeTranslator(&m_translator);
}

void tst_ACSAlarmDataConvert::eventRow_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("text");
    // Rows are named by their pair, for example "3/2", so a failure points straight to the line of
    // the list.
    for (const ExpectedRow& row : qAsConst(m_rows))
        QTest::addRow("%d/%d", row.major, row.minor) << row.major << row.minor << row.code << row.lookup << row.text;
}

// Each row: its text, the code's classification, and the code given back for the pair.
void tst_ACSAlarmDataConvert::eventRow()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, code);
    QFETCH(QString, lookup);
    QFETCH(QString, text);

    QCOMPARE(CACSAlarmDataConvert::Instance()->GetAlarmText(major, minor), CMarkingTranslator::Marked(text));

    if (code != 0)
    {
        int gotMajor = 0, gotMinor = 0;
        CACSAlarmDataConvert::AlarmTypeToMajorMinor(gotMajor, gotMinor, code);
        QCOMPARE(Pair(gotMajor, gotMinor), Pair(major, minor));
    }
    // A forward-only or code-less row gives 0 back.
    QCOMPARE(CACSAlarmDataConvert::MajorMinorToAlarmType(major, minor), lookup == QLatin1String("both") ? code : 0);
}

// No code outside the list is known, and no two codes share a pair.
void tst_ACSAlarmDataConvert::codeSpace()
{
    QVector<int> codes;
    for (int code = 0; code <= 0xFFFFF; ++code)
        codes.append(code);
    // Values outside the swept range: the int limits, 0x10301 with bit 24 set, and its negative. A
    // lookup that dropped high bits or the sign would map the last two onto 0x10301.
    codes << -1 << INT_MIN << INT_MAX << 0x1010301 << -0x10301;

    QHash<Pair, int> codeOfSeenPair;
    for (int code : qAsConst(codes))
    {
        int major = 0, minor = 0;
        CACSAlarmDataConvert::AlarmTypeToMajorMinor(major, minor, code);
        const Pair got(major, minor);
        // A code missing from the list is expected to give -1/-1, the pair for unknown codes.
        const Pair want = m_pairOfCode.value(code, Pair(-1, -1));
        if (got != want)
            QFAIL(qPrintable(QString("code 0x%1 gives %2/%3, expected %4/%5")
                                 .arg(code, 0, 16).arg(major).arg(minor).arg(want.first).arg(want.second)));
        // Unknown codes all share -1/-1 and would otherwise be reported as two codes with one
        // pair.
        if (major == -1)
            continue;
        if (codeOfSeenPair.contains(got))
            QFAIL(qPrintable(QString("codes 0x%1 and 0x%2 both give %3/%4")
                                 .arg(codeOfSeenPair.value(got), 0, 16).arg(code, 0, 16).arg(major).arg(minor)));
        codeOfSeenPair.insert(got, code);
    }
    // Equal to the number of listed codes, so none of them lies outside the values tried.
    QCOMPARE(codeOfSeenPair.size(), 319);

    // The unknown pair has no text.
    QVERIFY(CACSAlarmDataConvert::Instance()->GetAlarmText(-1, -1).isEmpty());
}

// Every pair around the tables: codes and texts only where the list has them,
// -1 for a major type outside 0 to 3, 0 for a valid major type without the code.
void tst_ACSAlarmDataConvert::pairSpace()
{
    const CACSAlarmDataConvert* convert = CACSAlarmDataConvert::Instance();
    int codesBack = 0;
    for (int major = -3; major <= 7; ++major)
    {
        for (int minor = -3; minor <= 140; ++minor)
        {
            const Pair pair(major, minor);
            // The major type is judged first: major 5 gives -1 whatever the minor, while a major
            // from 0 to 3 gives 0 when the pair has no code to return.
            const int wantCode = (major < 0 || major > 3) ? -1 : m_codeOfPair.value(pair, 0);
            const int gotCode = CACSAlarmDataConvert::MajorMinorToAlarmType(major, minor);
            if (gotCode != wantCode)
                QFAIL(qPrintable(QString("pair %1/%2 gives code %3, expected %4").arg(major).arg(minor).arg(gotCode).arg(wantCode)));
            if (gotCode > 0)
                ++codesBack;

            // An unlisted pair expects a plain empty string, not a marked one.
            const QString wantText = m_textOfPair.contains(pair) ? CMarkingTranslator::Marked(m_textOfPair.value(pair)) : QString();
            const QString gotText = convert->GetAlarmText(major, minor);
            if (gotText != wantText)
                QFAIL(qPrintable(QString("pair %1/%2 has text \"%3\", expected \"%4\"").arg(major).arg(minor).arg(gotText, wantText)));
        }
    }
    // Matches the number of "both" rows, so the swept minors reach every pair that has a code to
    // give back.
    QCOMPARE(codesBack, 317);
    QCOMPARE(CACSAlarmDataConvert::MajorMinorToAlarmType(INT_MIN, 0), -1);
    QCOMPARE(CACSAlarmDataConvert::MajorMinorToAlarmType(INT_MAX, 0), -1);
}

void tst_ACSAlarmDataConvert::textMaps_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("size");
    // The four sizes add up to the whole list: 107 + 12 + 82 + 119 = 320. Major types outside 0 to
    // 3 expect an empty map.
    QTest::newRow("device") << 0 << 107;
    QTest::newRow("alarm input") << 1 << 12;
    QTest::newRow("door") << 2 << 82;
    QTest::newRow("card reader") << 3 << 119;
    QTest::newRow("major -1") << -1 << 0;
    QTest::newRow("major 4") << 4 << 0;
    QTest::newRow("major 7") << 7 << 0;
    QTest::newRow("major INT_MIN") << INT_MIN << 0;
}

void tst_ACSAlarmDataConvert::textMaps()
{
    QFETCH(int, major);
    QFETCH(int, size);

    QMap<int, QString> want;
    for (const ExpectedRow& row : qAsConst(m_rows))
        if (row.major == major)
            want.insert(row.minor, CMarkingTranslator::Marked(row.text));

    const QMap<int, QString>& got = CACSAlarmDataConvert::Instance()->GetMinorTextMap(major);
    // The fixed size is checked besides the content, so rows moved from one major type to another
    // in both list and converter still fail.
    QCOMPARE(got.size(), size);
    QCOMPARE(got, want);
}

void tst_ACSAlarmDataConvert::majorTexts()
{
    QMap<int, QString> want;
    want.insert(0, CMarkingTranslator::Marked("Device Event"));
    want.insert(1, CMarkingTranslator::Marked("Alarm Input Event"));
    want.insert(2, CMarkingTranslator::Marked("Door Event"));
    want.insert(3, CMarkingTranslator::Marked("Card Reader Event"));
    QCOMPARE(CACSAlarmDataConvert::Instance()->GetMajorTextMap(), want);
}

// The texts keep the language of the first use; later calls give the same converter.
void tst_ACSAlarmDataConvert::translatedOnceAtFirstUse()
{
    CACSAlarmDataConvert* first = CACSAlarmDataConvert::Instance();
    QVERIFY(QCoreApplication::removeTranslator(&m_translator));
    // Cleared at once, so that cleanupTestCase() doesn't remove the translator a second time.
    m_translatorInstalled = false;

    QCOMPARE(CACSAlarmDataConvert::Instance(), first);
    // The mark is still there without a translator, so the text was stored when the converter was
    // built and isn't translated per call. The blank before the closing quote is part of the
    // source text.
    QCOMPARE(first->GetAlarmText(0, 27), CMarkingTranslator::Marked("Reset Watchdog "));
    QCOMPARE(first->GetMajorTextMap().value(2), CMarkingTranslator::Marked("Door Event"));
}

QTEST_GUILESS_MAIN(tst_ACSAlarmDataConvert)
#include "tst_ACSAlarmDataConvert.moc"

// The playback thermometry block: rule outlines in pixels (the rule count,
// dropped origin points, truncation, point counts that run off the block),
// the delivered lengths, and the rounded read-out of one rule.
#include <cstring>
#include <memory>

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include "controller/playback/PlaybackThermometricData.h"

using namespace VantrelPlayWindow;
using Data = CPlaybackThermometricData;

// Rule index to outline in pixels. The alias also keeps the comma of the template arguments out of
// the macro below, which would take it for a second argument.
typedef QMap<int, QPolygon> Outlines;
Q_DECLARE_METATYPE(Outlines)

namespace {

// A block laid out as the library delivers it.
class CBlock
{
public:
    // Zero-filled at full size, so whatever a test does not set reads as 0; a rule left alone has
    // no points.
    CBlock() : m_data(Data::kBlockSize, '\0') {}

    // The rule count is a single byte, unlike the 32-bit fields written through Int.
    CBlock& Count(int n) { m_data[Data::kRuleCountOffset] = static_cast<char>(n); return *this; }
    CBlock& Unit(int n) { return Int(Data::kUnitOffset, n); }
    CBlock& Type(int nRule, int nType) { return Int(Rule(nRule) + Data::kRuleTypeOffset, nType); }
    CBlock& PointCount(int nRule, int n) { return Int(Rule(nRule) + Data::kPointCountOffset, n); }
    // Writes the point count, then x and y as neighbouring 32-bit integers, y 4 bytes after x.
    // Coordinates are thousandths of the window size. Nothing checks the bounds here, so the
    // points must fit in the block.
    CBlock& Points(int nRule, const QVector<QPoint>& points)
    {
        PointCount(nRule, points.size());
        for (int j = 0; j < points.size(); ++j) {
            Int(Rule(nRule) + Data::kPointsOffset + Data::kPointSize * j, points[j].x());
            Int(Rule(nRule) + Data::kPointsOffset + Data::kPointSize * j + 4, points[j].y());
        }
        return *this;
    }
    // average, maximum, minimum, difference
    CBlock& Values(int nRule, float fAvg, float fMax, float fMin, float fDiff)
    {
        Float(Rule(nRule) + Data::kAverageOffset, fAvg);
        Float(Rule(nRule) + Data::kMaxOffset, fMax);
        Float(Rule(nRule) + Data::kMinOffset, fMin);
        return Float(Rule(nRule) + Data::kDifferenceOffset, fDiff);
    }
    const QByteArray& Bytes() const { return m_data; }

private:
    // The distance of a rule from rule 0. The field offsets are counted from the start of the
    // block for rule 0, so rule n's field lies at this distance plus the offset.
    static int Rule(int nRule) { return Data::kRuleStride * nRule; }
    // Writes little-endian whatever the byte order of the machine running the test.
    CBlock& Int(int nOffset, qint32 n)
    {
        qToLittleEndian(n, m_data.data() + nOffset);
        return *this;
    }
    CBlock& Float(int nOffset, float f)
    {
        // The float's bits are copied into an integer because the byte order conversion must work
        // on the raw pattern, not on a converted value.
        quint32 nBits = 0;
        std::memcpy(&nBits, &f, sizeof(f));
        qToLittleEndian(nBits, m_data.data() + nOffset);
        return *this;
    }
    QByteArray m_data;
};

// Delivers the block from a heap copy of exactly its size, so that a read
// past its end is caught by the address sanitizer.
QList<QVariant> Deliver(Data& data, const QByteArray& bytes, int nLength)
{
    // A QByteArray keeps a terminating zero behind its data, which would hide a read one byte too
    // far; the exact heap copy has no such spare byte.
    std::unique_ptr<char[]> pCopy(new char[bytes.size()]);
    std::memcpy(pCopy.get(), bytes.constData(), static_cast<size_t>(bytes.size()));
    QSignalSpy spy(&data, &Data::SignalRealPlaybackRect);
    // nLength is passed apart from the buffer's real size, so a test can hand over 0 or -1 with a
    // full block. It must not exceed bytes.size().
    data.SetThermometricData(pCopy.get(), nLength);
    // The list holds the arguments of the first emission: size 1 means the signal came with its
    // one argument, empty means it was not emitted.
    return spy.isEmpty() ? QList<QVariant>() : spy.takeFirst();
}

Outlines Deliver(Data& data, const CBlock& block)
{
    // No emission and an emitted empty map look alike here. Tests that must tell them apart use
    // the overload above.
    const QList<QVariant> args = Deliver(data, block.Bytes(), block.Bytes().size());
    return args.isEmpty() ? Outlines() : args.first().value<Outlines>();
}

} // namespace

class tst_PlaybackThermometricData : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can only store argument types known to the meta-type system, and the name
    // registered is the written-out map type, not the alias.
    void initTestCase() { qRegisterMetaType<Outlines>("QMap<int, QPolygon>"); }
    void outlines_data();
    void outlines();
    void pointCountRunsOffTheBlock_data();
    void pointCountRunsOffTheBlock();
    void deliveredLength();
    void readOut_data();
    void readOut();
    void emptyBlockInvalidUntilNextBlock();
};

void tst_PlaybackThermometricData::outlines_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Outlines>("expected");

    const QVector<QPoint> square{{100, 100}, {500, 100}, {500, 500}, {100, 500}};
    const QPolygon squarePx{QVector<QPoint>{{100, 100}, {500, 100}, {500, 500}, {100, 500}}};

    // A rule without points does not count towards the block's rule count.
    QTest::newRow("count 2, first rule empty")
        << CBlock().Count(2).Points(1, square).Points(2, {{250, 750}}).Points(3, {{10, 10}}).Bytes()
        << QSize(1000, 1000)
        << Outlines{{1, squarePx}, {2, QPolygon{QVector<QPoint>{{250, 750}}}}};
    // Only a point with both coordinates 0 is dropped; (1, 0) and (0, 1) stay, and at 1000 x 1000
    // they keep their numbers.
    QTest::newRow("origin dropped, (1, 0) kept")
        << CBlock().Count(1).Points(0, {{0, 0}, {1, 0}, {0, 1}}).Bytes() << QSize(1000, 1000)
        << Outlines{{0, QPolygon{QVector<QPoint>{{1, 0}, {0, 1}}}}};
    // Rule 0 loses its only point and so does not use up the count of 1, which is why rule 1 is
    // still read.
    QTest::newRow("only the origin: no outline")
        << CBlock().Count(1).Points(0, {{0, 0}}).Points(1, {{300, 300}}).Bytes() << QSize(1000, 1000)
        << Outlines{{1, QPolygon{QVector<QPoint>{{300, 300}}}}};
    // The origin test applies to the delivered thousandths, not to the pixels: (500, 500) scales
    // to (0, 0) and is kept.
    QTest::newRow("size 0 x 0: every kept point at the origin")
        << CBlock().Count(1).Points(0, {{500, 500}, {900, 100}}).Bytes() << QSize(0, 0)
        << Outlines{{0, QPolygon{QVector<QPoint>{{0, 0}, {0, 0}}}}};
    // 333 * 0.5 = 166.5 and 0.999 * 333 = 332.667: truncated, not rounded.
    QTest::newRow("products truncated")
        << CBlock().Count(1).Points(0, {{500, 999}}).Bytes() << QSize(333, 333)
        << Outlines{{0, QPolygon{QVector<QPoint>{{166, 332}}}}};
    // A count of 0 does not mean "no rules": rule 20, the last one, is still reached.
    QTest::newRow("count 0 visits all 21 rules")
        << CBlock().Count(0).Points(0, {{100, 100}}).Points(20, {{200, 200}}).Bytes() << QSize(1000, 1000)
        << Outlines{{0, QPolygon{QVector<QPoint>{{100, 100}}}}, {20, QPolygon{QVector<QPoint>{{200, 200}}}}};
    // Rule 0 has an outline and fulfils the count of 1, so rule 1 is left out although it has a
    // point.
    QTest::newRow("count reached: later rules not read")
        << CBlock().Count(1).Points(0, {{100, 100}}).Points(1, {{200, 200}}).Bytes() << QSize(1000, 1000)
        << Outlines{{0, QPolygon{QVector<QPoint>{{100, 100}}}}};
    // The count of 0 makes sure that rule 20 is visited, so its -1 is really read; it has to act
    // like no points.
    QTest::newRow("negative point count")
        << CBlock().Count(0).PointCount(20, -1).Bytes() << QSize(1000, 1000) << Outlines();
    QTest::newRow("no rules: empty map still emitted") << CBlock().Count(3).Bytes() << QSize(10, 10) << Outlines();
}

void tst_PlaybackThermometricData::outlines()
{
    QFETCH(QByteArray, block);
    QFETCH(QSize, size);
    QFETCH(Outlines, expected);

    Data data;
    // The size has to be set before the block, since the outlines are emitted in pixels while the
    // block is being delivered.
    data.SetWndSize(size.width(), size.height());
    const QList<QVariant> args = Deliver(data, block, block.size());
    QCOMPARE(args.size(), 1);
    QCOMPARE(args.first().value<Outlines>(), expected);
}

void tst_PlaybackThermometricData::pointCountRunsOffTheBlock_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("points");

    // Rule 20's points start at 4352: 523 whole points fit before 8540.
    QTest::newRow("rule 20, 100000 points") << 20 << 523;
    // The limit is the end of the block, not the end of the rule: rule 0's points may run on over
    // the space of the rules behind it.
    QTest::newRow("rule 0, 100000 points") << 0 << (Data::kBlockSize - Data::kPointsOffset) / Data::kPointSize;
}

void tst_PlaybackThermometricData::pointCountRunsOffTheBlock()
{
    QFETCH(int, rule);
    QFETCH(int, points);

    // Every byte 0x01 past the rule's count: each point reads as (16843009,
    // 16843009) thousandths, never at the origin.
    QByteArray block = CBlock().Count(1).Bytes();
    const int nCount = Data::kRuleStride * rule + Data::kPointCountOffset;
    // Rules before the tested one stay zero and are skipped. Those behind it get huge counts from
    // the filling, but the rule count of 1 is reached first, so only the tested rule appears in
    // the map.
    std::memset(block.data() + nCount + 4, 1, static_cast<size_t>(block.size() - nCount - 4));
    qToLittleEndian<qint32>(100000, block.data() + nCount);

    Data data;
    // No window size is set, as only the number of points is compared, not their pixels.
    const QList<QVariant> args = Deliver(data, block, block.size());
    QCOMPARE(args.size(), 1);
    const Outlines outlines = args.first().value<Outlines>();
    QCOMPARE(outlines.keys(), QList<int>{rule});
    QCOMPARE(outlines.value(rule).size(), points);
}

void tst_PlaybackThermometricData::deliveredLength()
{
    const CBlock full = CBlock().Count(1).Unit(2).Type(0, Data::RulePoint).Values(0, 36.6f, 0, 0, 0).Points(0, {{10, 10}});
    Data data;
    QCOMPARE(Deliver(data, full).size(), 1);
    // For a point rule the value written as the average is read out as fCurrent.
    QCOMPARE(data.GetRuleTemperature(0).fCurrent, 36.6f);

    // A negative length keeps the block and emits nothing.
    QVERIFY(Deliver(data, full.Bytes(), -1).isEmpty());
    QCOMPARE(data.GetRuleTemperature(0).fCurrent, 36.6f);

    // 100 bytes: the unit arrives, the rest of the buffer is zeros.
    const QList<QVariant> args = Deliver(data, full.Bytes().left(100), 100);
    QCOMPARE(args.size(), 1);
    QVERIFY(args.first().value<Outlines>().isEmpty());
    const Data::RuleTemperature cut = data.GetRuleTemperature(0);
    QCOMPARE(cut.nUnit, 2);
    // The block was written with RulePoint, so a type of 0 shows that the type field lies beyond
    // the 100 delivered bytes and that nothing of the previous block remained there.
    QCOMPARE(cut.nRuleType, 0);
    QVERIFY(cut.bInvalid);

    // A longer record is cut to the block size.
    QByteArray longer = full.Bytes();
    longer.append(QByteArray(500, '\x7f'));
    // The 500 extra bytes of 0x7f must leave no trace: outline and read-out equal those of the
    // plain block.
    QCOMPARE(Deliver(data, longer, longer.size()).size(), 1);
    QCOMPARE(data.GetRuleTemperature(0).fCurrent, 36.6f);

    // Null data changes nothing.
    QSignalSpy spy(&data, &Data::SignalRealPlaybackRect);
    data.SetThermometricData(nullptr, Data::kBlockSize);
    QVERIFY(spy.isEmpty());
    QCOMPARE(data.GetRuleTemperature(0).fCurrent, 36.6f);
    // The call returns true, yet the read-out keeps 36.6: it does not discard the last block's
    // temperatures.
    QVERIFY(data.ClearThermometricData());
    QCOMPARE(data.GetRuleTemperature(0).fCurrent, 36.6f);
}

// The two value lists are ordered differently: the input has the average first, the expected
// read-out has the maximum first and the current value last.
void tst_PlaybackThermometricData::readOut_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QVector<float>>("values");   // average, maximum, minimum, difference
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<QVector<float>>("expected"); // max, min, average, difference, current

    // Type 3 looks at the average alone. With 0.0 there the rule has no data, although 50, 40 and
    // 5 are present.
    QTest::newRow("point 0.0") << 3 << QVector<float>{0.0f, 50, 40, 5} << true << QVector<float>{0, 0, 0, 0, 0};
    QTest::newRow("point") << 3 << QVector<float>{37.26f, 50, 40, 5} << false << QVector<float>{0, 0, 0, 0, 37.3f};
    QTest::newRow("point below zero") << 3 << QVector<float>{-12.04f, 0, 0, 0} << false
                                      << QVector<float>{0, 0, 0, 0, -12.0f};
    // Each value is rounded to one decimal: 30.06 gives 30.1, 25.04 gives 25.0 and 10.06 gives
    // 10.1. The current value stays 0 for an area.
    QTest::newRow("area rounded") << 1 << QVector<float>{25.04f, 30.06f, 20.0f, 10.06f} << false
                                  << QVector<float>{30.1f, 20.0f, 25.0f, 10.1f, 0};
    // The difference of 0.000001 counts as zero, so the test for "no data" allows a small
    // tolerance.
    QTest::newRow("area all zero") << 1 << QVector<float>{0, 0, 0, 0.000001f} << true << QVector<float>{0, 0, 0, 0, 0};
    // For an area a difference alone is enough to make the rule valid.
    QTest::newRow("area only difference") << 1 << QVector<float>{0, 0, 0, 3.0f} << false
                                          << QVector<float>{0, 0, 0, 3.0f, 0};
    // Type 2 reports the difference as 0 although 10.06 was delivered, and the next row shows that
    // it does not count as data either.
    QTest::newRow("line: no difference") << 2 << QVector<float>{25.04f, 30.06f, 20.0f, 10.06f} << false
                                         << QVector<float>{30.1f, 20.0f, 25.0f, 0, 0};
    QTest::newRow("line: difference alone is no data") << 2 << QVector<float>{0, 0, 0, 10.0f} << true
                                                       << QVector<float>{0, 0, 0, 0, 0};
}

void tst_PlaybackThermometricData::readOut()
{
    QFETCH(int, type);
    QFETCH(QVector<float>, values);
    QFETCH(bool, invalid);
    QFETCH(QVector<float>, expected);

    Data data;
    // Rule 4 gets no points, so the read-out must work without an outline; an index other than 0
    // also brings the rule stride into play.
    Deliver(data, CBlock().Unit(1).Type(4, type).Values(4, values[0], values[1], values[2], values[3]));
    const Data::RuleTemperature rule = data.GetRuleTemperature(4);
    QCOMPARE(rule.bInvalid, invalid);
    // Unit and type are reported even for rows without data, unlike after a delivery of length 0,
    // where both read as 0.
    QCOMPARE(rule.nUnit, 1);
    QCOMPARE(rule.nRuleType, type);
    QCOMPARE(QVector<float>({rule.fMax, rule.fMin, rule.fAverage, rule.fDifference, rule.fCurrent}), expected);
}

void tst_PlaybackThermometricData::emptyBlockInvalidUntilNextBlock()
{
    const CBlock block = CBlock().Unit(1).Type(0, Data::RuleArea).Values(0, 25, 30, 20, 10).Points(0, {{10, 10}});
    Data data;
    Deliver(data, block);
    QVERIFY(!data.GetRuleTemperature(0).bInvalid);

    // Length 0: no outlines emitted, every rule reads as no data (unit and type 0).
    QVERIFY(Deliver(data, block.Bytes(), 0).isEmpty());
    // The first rule, one in the middle and the last.
    for (int i : {0, 5, 20}) {
        const Data::RuleTemperature rule = data.GetRuleTemperature(i);
        QVERIFY(rule.bInvalid);
        QCOMPARE(rule.nUnit, 0);
        QCOMPARE(rule.nRuleType, 0);
    }
    // An index no block describes reads as no data too.
    Deliver(data, block);
    // A new block makes the rule valid again; the empty state lasts only until then.
    QVERIFY(!data.GetRuleTemperature(0).bInvalid);
    // 21 is the first index behind the last rule, -1 the one before the first; both must be
    // answered without reading outside the block.
    QVERIFY(data.GetRuleTemperature(21).bInvalid);
    QVERIFY(data.GetRuleTemperature(-1).bInvalid);
}

// QPolygon is a plain value type and no window is opened, so an application without a GUI is
// enough.
QTEST_GUILESS_MAIN(tst_PlaybackThermometricData)
#include "tst_PlaybackThermometricData.moc"

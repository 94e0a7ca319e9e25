// The live thermometry result read at its byte offsets: the rules' outlines
// in window pixels (skipped zero points, the countdown of rules with points,
// point counts that are negative or run past the result), the lengths a
// delivery may carry, and one rule's read-out (rounding, no-data cases,
// indexes outside the 21 rules). Camera 105's own result is read as well.
#include <cstring>
#include <limits>
#include <thread>

#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteModel.h>
#include <sim/video/ThermalBlock.h>

#include "controller/LiveView/ThermometricData.h"

using Rects = QMap<int, QPolygon>;
Q_DECLARE_METATYPE(Rects)

namespace {

using TD = CThermometricData;

// A result written field by field.
class CBlock
{
public:
    static constexpr int kPointsWritten = std::numeric_limits<int>::min();

    explicit CBlock(int nSize = kThermometricResultSize) : m_bytes(nSize, '\0') {}

    CBlock& Int(int nOffset, qint32 nValue)
    {
        qToLittleEndian<qint32>(nValue, m_bytes.data() + nOffset);
        return *this;
    }
    CBlock& Float(int nOffset, float fValue)
    {
        quint32 nBits = 0;
        std::memcpy(&nBits, &fValue, sizeof(nBits));
        qToLittleEndian<quint32>(nBits, m_bytes.data() + nOffset);
        return *this;
    }
    CBlock& Count(quint8 nRules)
    {
        m_bytes[TD::kRuleCountOffset] = static_cast<char>(nRules);
        return *this;
    }
    CBlock& Unit(qint32 nUnit) { return Int(TD::kUnitOffset, nUnit); }
    // Rule i with its type and points (thousandths); the point count given
    // apart when it is to differ from the points written.
    CBlock& Rule(int i, int nType, const QVector<QPoint>& points, int nCount = kPointsWritten)
    {
        const int nRule = TD::kRuleStride * i;
        Int(nRule + TD::kRuleTypeOffset, nType);
        Int(nRule + TD::kPointCountOffset, nCount == kPointsWritten ? points.size() : nCount);
        for (int j = 0; j < points.size(); ++j) {
            Int(nRule + TD::kPointsOffset + TD::kPointSize * j, points.at(j).x());
            Int(nRule + TD::kPointsOffset + TD::kPointSize * j + 4, points.at(j).y());
        }
        return *this;
    }
    CBlock& Temperatures(int i, float fMin, float fMax, float fAverage, float fDifference)
    {
        const int nRule = TD::kRuleStride * i;
        Float(nRule + TD::kMinOffset, fMin);
        Float(nRule + TD::kMaxOffset, fMax);
        Float(nRule + TD::kAverageOffset, fAverage);
        return Float(nRule + TD::kDifferenceOffset, fDifference);
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Hands the block over and gives the map of the signal (one expected).
Rects Deliver(CThermometricData& data, const QByteArray& block, int nLength)
{
    QSignalSpy spy(&data, &CThermometricData::SignalRealRect);
    data.SetThermometricData(block.constData(), nLength);
    if (spy.count() != 1) {
        return Rects{{-1, QPolygon()}};   // a marker no real result gives
    }
    return spy.at(0).at(0).value<Rects>();
}

QPolygon Poly(const QVector<QPoint>& points)
{
    return QPolygon(points);
}

} // namespace

class TestThermometricData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Rects>("QMap<int, QPolygon>"); }

    void outlines_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<Rects>("expected");

        QTest::newRow("point scaled onto the window")
            << CBlock().Count(1).Rule(0, 3, {{500, 250}}).Bytes() << QSize(800, 600)
            << Rects{{0, Poly({{400, 150}})}};
        QTest::newRow("pixels truncated toward zero")
            << CBlock().Count(1).Rule(0, 3, {{333, 999}}).Bytes() << QSize(100, 10)
            << Rects{{0, Poly({{33, 9}})}};
        QTest::newRow("a rule at (0, 0) gives no outline and does not count")
            << CBlock().Count(1).Rule(0, 3, {{0, 0}, {0, 0}}).Rule(2, 2, {{100, 100}, {0, 0}, {200, 300}}).Bytes()
            << QSize(1000, 1000) << Rects{{2, Poly({{100, 100}, {200, 300}})}};
        QTest::newRow("count 2 of rules 0, 3 and 5: keys 0 and 3")
            << CBlock().Count(2).Rule(0, 3, {{10, 10}}).Rule(3, 3, {{30, 30}}).Rule(5, 3, {{50, 50}}).Bytes()
            << QSize(1000, 1000) << Rects{{0, Poly({{10, 10}})}, {3, Poly({{30, 30}})}};
        QTest::newRow("count 0 scans all 21 rules")
            << CBlock().Count(0).Rule(0, 3, {{10, 10}}).Rule(20, 3, {{200, 200}}).Bytes() << QSize(1000, 1000)
            << Rects{{0, Poly({{10, 10}})}, {20, Poly({{200, 200}})}};
        QTest::newRow("a negative point count reads no point")
            << CBlock().Count(0).Rule(0, 3, {{10, 10}}, -1).Rule(1, 3, {{20, 20}}).Bytes() << QSize(1000, 1000)
            << Rects{{1, Poly({{20, 20}})}};
        // Rule 20's points run to the end of the result and stop there.
        QTest::newRow("count 10000 on rule 20 stops at the end of the result")
            << CBlock().Count(0).Rule(20, 1, {{100, 100}, {200, 100}, {200, 200}}, 10000).Bytes()
            << QSize(1000, 1000) << Rects{{20, Poly({{100, 100}, {200, 100}, {200, 200}})}};
        QTest::newRow("garbage far outside the window is held at the int range")
            << CBlock().Count(1).Rule(0, 3, {{2000000000, -2000000000}}).Bytes() << QSize(4000, 4000)
            << Rects{{0, Poly({{2147483520, -2147483520}})}};
        QTest::newRow("no rules: an empty map") << CBlock().Bytes() << QSize(800, 600) << Rects{};
    }

    void outlines()
    {
        QFETCH(QByteArray, block);
        QFETCH(QSize, window);
        QFETCH(Rects, expected);
        CThermometricData data;
        data.SetWindowSize(window.width(), window.height());
        QCOMPARE(Deliver(data, block, block.size()), expected);
    }

    void lengthOfADelivery()
    {
        const CBlock full = CBlock().Unit(1).Count(1).Rule(0, 3, {{500, 500}}).Temperatures(0, 0, 0, 36.6f, 0);
        CThermometricData data;
        data.SetWindowSize(100, 100);

        // Longer than a result: the first 8540 bytes are read.
        QByteArray longer = full.Bytes();
        longer.append(QByteArray(9000 - longer.size(), '\x7f'));
        QCOMPARE(Deliver(data, longer, longer.size()), (Rects{{0, Poly({{50, 50}})}}));
        QCOMPARE(data.GetRuleTemperature(0).fCurrent, 36.6f);

        // 100 bytes: the unit and the count come, the rest of the buffer is
        // zero, so nothing of the earlier rule is left over.
        QCOMPARE(Deliver(data, full.Bytes(), 100), Rects{});
        const RuleTemperature rule = data.GetRuleTemperature(0);
        QVERIFY(rule.bNoData);
        QCOMPARE(rule.nUnit, 1u);
        QCOMPARE(rule.fCurrent, 0.0f);
    }

    void emptyNullAndNegativeDeliveries()
    {
        const CBlock full = CBlock().Count(1).Rule(0, 3, {{500, 500}}).Temperatures(0, 0, 0, 36.6f, 0);
        CThermometricData data;
        data.SetWindowSize(100, 100);
        Deliver(data, full.Bytes(), full.Bytes().size());
        QSignalSpy spy(&data, &CThermometricData::SignalRealRect);

        // A null pointer and a negative length change nothing.
        data.SetThermometricData(nullptr, kThermometricResultSize);
        data.SetThermometricData(full.Bytes().constData(), -1);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(data.GetRuleTemperature(0).fCurrent, 36.6f);
        QVERIFY(!data.GetRuleTemperature(0).bNoData);

        // Length 0: no data, no signal; every value of a read-out 0.
        data.SetThermometricData(full.Bytes().constData(), 0);
        QCOMPARE(spy.count(), 0);
        const RuleTemperature rule = data.GetRuleTemperature(0);
        QVERIFY(rule.bNoData);
        QCOMPARE(rule.fCurrent, 0.0f);
        QCOMPARE(rule.nType, 0);

        // The next filled result clears the flag again.
        Deliver(data, full.Bytes(), full.Bytes().size());
        QVERIFY(!data.GetRuleTemperature(0).bNoData);
    }

    void ruleTemperature_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<float>>("values");   // min, max, average, difference
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("noData");
        QTest::addColumn<QVector<float>>("expected");   // max, min, average, difference, current

        using V = QVector<float>;
        QTest::newRow("point rounded to one decimal") << 3 << V{0, 0, 36.66f, 0} << 0 << false << V{0, 0, 0, 0, 36.7f};
        QTest::newRow("point at 0.000001: no data") << 3 << V{50, 60, 0.000001f, 10} << 0 << true << V{0, 0, 0, 0, 0};
        QTest::newRow("area: all four values") << 1 << V{19.84f, 72.46f, 35.14f, 52.66f} << 0 << false
                                               << V{72.5f, 19.8f, 35.1f, 52.7f, 0};
        QTest::newRow("area: only a difference still shows") << 1 << V{0, 0, 0, 3.0f} << 0 << false
                                                             << V{0, 0, 0, 3.0f, 0};
        QTest::newRow("area all zero: no data") << 1 << V{0, 0, 0, 0} << 0 << true << V{0, 0, 0, 0, 0};
        QTest::newRow("line: no difference") << 2 << V{21.5f, 48.2f, 30.4f, 9.0f} << 0 << false
                                             << V{48.2f, 21.5f, 30.4f, 0, 0};
        QTest::newRow("line with only a difference: no data") << 2 << V{0, 0, 0, 9.0f} << 0 << true
                                                              << V{0, 0, 0, 0, 0};
        QTest::newRow("other type read as a line") << 7 << V{-5.04f, 5.04f, 0, 0} << 0 << false
                                                   << V{5.0f, -5.0f, 0, 0, 0};
        QTest::newRow("index -1: no data") << 3 << V{0, 0, 36.6f, 0} << -1 << true << V{0, 0, 0, 0, 0};
        QTest::newRow("index 21: no data") << 3 << V{0, 0, 36.6f, 0} << 21 << true << V{0, 0, 0, 0, 0};
    }

    void ruleTemperature()
    {
        QFETCH(int, type);
        QFETCH(QVector<float>, values);
        QFETCH(int, index);
        QFETCH(bool, noData);
        QFETCH(QVector<float>, expected);

        // The rule under test is rule 0 and rule 20 (both ends of the table).
        CBlock block;
        block.Unit(2).Count(0);
        for (int i : {0, 20}) {
            block.Rule(i, type, {{100, 100}}).Temperatures(i, values[0], values[1], values[2], values[3]);
        }
        CThermometricData data;
        Deliver(data, block.Bytes(), block.Bytes().size());
        for (int i : {index, index == 0 ? 20 : index}) {
            const RuleTemperature rule = data.GetRuleTemperature(i);
            QCOMPARE(rule.bNoData, noData);
            QCOMPARE(rule.fMax, expected[0]);
            QCOMPARE(rule.fMin, expected[1]);
            QCOMPARE(rule.fAverage, expected[2]);
            QCOMPARE(rule.fDifference, expected[3]);
            QCOMPARE(rule.fCurrent, expected[4]);
            if (index >= 0 && index <= 20) {
                QCOMPARE(rule.nType, type);
                QCOMPARE(rule.nUnit, 2u);
            }
        }
    }

    // The library's thread delivers; a receiver on the GUI thread gets the
    // outlines through the queued connection, with the window size set there.
    void deliveryFromAnotherThread()
    {
        CThermometricData data;
        data.SetWindowSize(800, 600);
        Rects received;
        QObject receiver;
        connect(&data, &CThermometricData::SignalRealRect, &receiver, [&received](Rects map) { received = map; });
        const QByteArray block = CBlock().Count(1).Rule(4, 3, {{500, 250}}).Bytes();
        std::thread worker([&data, &block] { data.SetThermometricData(block.constData(), block.size()); });
        worker.join();
        QVERIFY(received.isEmpty());
        QTRY_COMPARE(received, (Rects{{4, Poly({{400, 150}})}}));
    }

    // The thermal camera of the site: its point, line and area come out in
    // the window with the temperatures the site gives them.
    void thermalCameraResult()
    {
        sim::SiteCamera camera;
        QVERIFY(sim::CSite::Instance().FindCamera(105, &camera));
        const QByteArray block = sim::video::ThermalBlock::Build(camera.thermalRules, 0, 0);
        CThermometricData data;
        data.SetWindowSize(640, 512);
        const Rects rects = Deliver(data, block, block.size());
        QCOMPARE(rects.keys(), (QList<int>{0, 1, 2}));
        QCOMPARE(rects.value(0), Poly({{224, 281}}));
        QCOMPARE(rects.value(2).size(), 4);
        QCOMPARE(data.GetRuleTemperature(0).nType, int(TD::RulePoint));
        QVERIFY(qAbs(data.GetRuleTemperature(0).fCurrent - 36.6f) < 1.0f);
        QCOMPARE(data.GetRuleTemperature(2).nType, int(TD::RuleArea));
        QVERIFY(data.GetRuleTemperature(2).fDifference > 0.0f);
    }
};

QTEST_GUILESS_MAIN(TestThermometricData)
#include "tst_ThermometricData.moc"

// The thermometry block read back at its byte offsets: unit, rule count,
// each rule's type, temperatures (in the unit asked for, drifting a little
// with time) and points in thousandths; at most 21 rules and only the points
// that fit, so nothing lands in the next rule or past the 8540 bytes.
#include <cstring>

#include <QtEndian>
#include <QtTest>

#include <sim/SiteModel.h>
#include <sim/video/ThermalBlock.h>

namespace TB = sim::video::ThermalBlock;
using sim::SiteThermalRule;

namespace {

constexpr qint64 kSomeUtcMs = 1798000000123LL;

qint32 Int32At(const QByteArray& block, int nOffset)
{
    return qFromLittleEndian<qint32>(block.constData() + nOffset);
}

float FloatAt(const QByteArray& block, int nOffset)
{
    const quint32 nBits = qFromLittleEndian<quint32>(block.constData() + nOffset);
    float f = 0.0f;
    std::memcpy(&f, &nBits, sizeof f);
    return f;
}

int RuleAt(int nRule, int nField)
{
    return TB::kRuleStride * nRule + nField;
}

QPoint PointOf(const QByteArray& block, int nRule, int j)
{
    const int nAt = RuleAt(nRule, TB::kRulePointsOffset) + TB::kPointSize * j;
    return QPoint(Int32At(block, nAt), Int32At(block, nAt + 4));
}

SiteThermalRule Rule(int nType, QVector<QPointF> points, float fMin, float fMax, float fAvg, float fDiff)
{
    SiteThermalRule rule;
    rule.type = nType;
    rule.points = std::move(points);
    rule.fMin = fMin;
    rule.fMax = fMax;
    rule.fAvg = fAvg;
    rule.fDiff = fDiff;
    return rule;
}

// An area, a line and a point, as the thermal camera of the site has them.
QVector<SiteThermalRule> ThreeRules()
{
    return {Rule(1, {{0.1, 0.1}, {0.4, 0.1}, {0.4, 0.5}, {0.1, 0.5}}, 20.0f, 30.0f, 25.0f, 10.0f),
            Rule(2, {{0.5, 0.25}, {0.9, 0.75}}, 18.0f, 22.0f, 20.0f, 4.0f),
            Rule(3, {{0.7, 0.2}}, 36.6f, 36.6f, 36.6f, 0.0f)};
}

bool Near(float fActual, float fExpected, float fShare)
{
    return qAbs(fActual - fExpected) <= qAbs(fExpected) * fShare + 1e-4f;
}

} // namespace

class tst_ThermalBlock : public QObject
{
    Q_OBJECT

private slots:
    void rulesReadBackAtTheirOffsets()
    {
        const QByteArray block = TB::Build(ThreeRules(), TB::kCelsius, kSomeUtcMs);
        QCOMPARE(block.size(), 8540);
        QCOMPARE(Int32At(block, 40), 0);
        QCOMPARE(quint8(block.at(71)), quint8(3));
        const QVector<SiteThermalRule> rules = ThreeRules();
        for (int i = 0; i < rules.size(); ++i) {
            const SiteThermalRule& rule = rules.at(i);
            QCOMPARE(Int32At(block, 208 * i + 116), rule.type);
            const float fMin = FloatAt(block, 208 * i + 156);
            const float fMax = FloatAt(block, 208 * i + 160);
            const float fAvg = FloatAt(block, 208 * i + 164);
            QVERIFY2(Near(fMin, rule.fMin, 0.011f) && Near(fMax, rule.fMax, 0.011f) && Near(fAvg, rule.fAvg, 0.011f),
                     qPrintable(QStringLiteral("rule %1: %2 %3 %4").arg(i).arg(fMin).arg(fMax).arg(fAvg)));
            QVERIFY(fMin <= fAvg && fAvg <= fMax);
            QVERIFY(Near(FloatAt(block, 208 * i + 168), rule.fDiff, 0.011f));
            QCOMPARE(Int32At(block, 208 * i + 188), rule.points.size());
            for (int j = 0; j < rule.points.size(); ++j) {
                const QPoint expected(qRound(rule.points.at(j).x() * 1000), qRound(rule.points.at(j).y() * 1000));
                QCOMPARE(PointOf(block, i, j), expected);
            }
        }
        // Nothing is written for the rules that are not there.
        QCOMPARE(block.mid(RuleAt(3, TB::kRuleTypeOffset)), QByteArray(8540 - RuleAt(3, TB::kRuleTypeOffset), '\0'));
        QCOMPARE(TB::Build({}, TB::kKelvin, kSomeUtcMs), [] {
            QByteArray empty(8540, '\0');
            empty[40] = 2;
            return empty;
        }());
    }

    void temperaturesInTheUnitAsked_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("scale");    // of a temperature and of a difference
        QTest::addColumn<double>("offset");   // of a temperature only
        QTest::addRow("Celsius") << 0 << 1.0 << 0.0;
        QTest::addRow("Fahrenheit") << 1 << 1.8 << 32.0;
        QTest::addRow("kelvin") << 2 << 1.0 << 273.15;
    }

    void temperaturesInTheUnitAsked()
    {
        QFETCH(int, unit);
        QFETCH(double, scale);
        QFETCH(double, offset);
        const QByteArray celsius = TB::Build(ThreeRules(), TB::kCelsius, kSomeUtcMs);
        const QByteArray block = TB::Build(ThreeRules(), unit, kSomeUtcMs);
        QCOMPARE(Int32At(block, 40), unit);
        for (int i = 0; i < 3; ++i) {
            for (int nField : {156, 160, 164}) {
                QVERIFY(qAbs(FloatAt(block, 208 * i + nField) - (FloatAt(celsius, 208 * i + nField) * scale + offset)) < 1e-3);
            }
            QVERIFY(qAbs(FloatAt(block, 208 * i + 168) - FloatAt(celsius, 208 * i + 168) * scale) < 1e-3);
        }
    }

    void temperaturesDriftWithTime()
    {
        const QByteArray now = TB::Build(ThreeRules(), TB::kCelsius, kSomeUtcMs);
        QCOMPARE(TB::Build(ThreeRules(), TB::kCelsius, kSomeUtcMs), now);   // the same time, the same block
        const QByteArray later = TB::Build(ThreeRules(), TB::kCelsius, kSomeUtcMs + 15000);
        QVERIFY(FloatAt(later, 164) != FloatAt(now, 164));
        QVERIFY(Near(FloatAt(later, 164), 25.0f, 0.011f));
        // Only the temperatures move.
        QCOMPARE(later.mid(188, 40), now.mid(188, 40));
        QCOMPARE(later.at(71), now.at(71));
    }

    // 25 rules give 21, the last one full; a rule with more points than its
    // room keeps what fits before the next rule; rule 20 may fill the block.
    void clampedToWhatFits()
    {
        QVector<SiteThermalRule> rules;
        for (int i = 0; i < 25; ++i) {
            rules << Rule(3, {{0.5, 0.5}}, 30.0f + i, 30.0f + i, 30.0f + i, 0.0f);
        }
        QVector<QPointF> many;
        for (int j = 0; j < 2000; ++j) {
            many << QPointF(0.001 * (j % 1000 + 1), 0.5);
        }
        rules[0].points = many;
        rules[20].points = many;
        const QByteArray block = TB::Build(rules, TB::kCelsius, kSomeUtcMs);
        QCOMPARE(block.size(), 8540);
        QCOMPARE(quint8(block.at(71)), quint8(21));
        QCOMPARE(TB::kMaxPointsPerRule, 16);
        QCOMPARE(Int32At(block, RuleAt(0, 188)), 16);
        QCOMPARE(PointOf(block, 0, 15), QPoint(16, 500));
        QCOMPARE(Int32At(block, RuleAt(1, 116)), 3);                // rule 1 intact after rule 0's points
        QVERIFY(Near(FloatAt(block, RuleAt(1, 164)), 31.0f, 0.011f));
        QCOMPARE(Int32At(block, RuleAt(1, 188)), 1);
        const int nLast = Int32At(block, RuleAt(20, 188));
        QCOMPARE(nLast, TB::kMaxPointsLastRule);
        QVERIFY(RuleAt(20, 192) + 8 * nLast <= 8540);
        QVERIFY(RuleAt(20, 192) + 8 * (nLast + 1) > 8540);
        QCOMPARE(PointOf(block, 20, nLast - 1), QPoint(nLast, 500));
    }

    // Fractions outside 0..1 are clamped; a rule whose points all sit at
    // (0, 0), which a reader drops, and a rule without points are not counted.
    void pointsClampedAndCounted()
    {
        const QVector<SiteThermalRule> rules{
            Rule(2, {{-0.2, 1.5}, {0.0004, 0.9996}}, 1, 2, 1.5f, 1),
            Rule(3, {{0.0, 0.0}}, 5, 5, 5, 0),
            Rule(3, {}, 6, 6, 6, 0),
            Rule(3, {{1.0, 0.0}}, 7, 7, 7, 0)};
        const QByteArray block = TB::Build(rules, TB::kCelsius, kSomeUtcMs);
        QCOMPARE(PointOf(block, 0, 0), QPoint(0, 1000));
        QCOMPARE(PointOf(block, 0, 1), QPoint(0, 1000));
        QCOMPARE(Int32At(block, RuleAt(1, 188)), 1);
        QCOMPARE(Int32At(block, RuleAt(2, 188)), 0);
        QCOMPARE(PointOf(block, 3, 0), QPoint(1000, 0));
        QCOMPARE(quint8(block.at(71)), quint8(2));
    }
};

QTEST_GUILESS_MAIN(tst_ThermalBlock)
#include "tst_ThermalBlock.moc"

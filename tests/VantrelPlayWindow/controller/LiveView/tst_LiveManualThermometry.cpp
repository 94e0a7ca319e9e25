// Manual thermometry against the site's thermal camera (105): the start and
// the click measurement with the device's refusals and where their errors
// go, a click before the video area has a size, the rule records sent and
// deleted exactly as the device SDK takes them, and the read-out of a kept
// rule.
#include <cstring>

#include <QSignalSpy>
#include <QtTest>

#include <Corvane/Error.h>
#include <SimHost.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveManualThermometryData.h"

namespace {

using Data = CLiveManualThermometryData;

// The id is looked up through the client controller's singleton, so the site must already be up.
// The tests use 105, a thermal camera on channel 5, and 101, which has no manual thermometry.
vantreldesk::ICamera* Camera(int nId)
{
    return VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->CameraObject(nId);
}

// The tests compare with exact counts, so they rely on every data row starting with a journal that
// holds no earlier calls of that name.
int Count(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QString::fromLatin1(szCall));
}

QVariantMap LastArgs(const char* szCall)
{
    return StandIn::Journal::Instance().Last(QString::fromLatin1(szCall)).mapArgs;
}

const char* const kInit = "ConfigCapXML::InitManualClickThermomety";
const char* const kClick = "JsonConfigApp::SetMaunalClickThermomtry";
const char* const kSetRule = "WKL_SetSTDConfig";
const char* const kDelete = "WKL_STDControl";

// A rule record whose description carries the type, the temperatures and the points.
WKS_MANUAL_THERMOMETRY RuleRecord(uint8_t byId, uint8_t byType, const QVector<QPointF>& points, float fAverage,
                                  float fMax = 0, float fMin = 0, float fDifference = 0)
{
    WKS_MANUAL_THERMOMETRY struRule;
    // Both structs are zeroed first, so whatever a test does not set, such as unused point slots,
    // has a known value when the bytes are copied and compared.
    std::memset(&struRule, 0, sizeof(struRule));
    Data::RuleDescription struDescription;
    std::memset(&struDescription, 0, sizeof(struDescription));
    struDescription.byRuleId = byId;
    struDescription.byEnabled = 1;
    struDescription.byRuleType = byType;
    struDescription.fAverage = fAverage;
    struDescription.fMax = fMax;
    struDescription.fMin = fMin;
    struDescription.fDifference = fDifference;
    struDescription.dwPointCount = static_cast<uint32_t>(points.size());
    for (int i = 0; i < points.size(); ++i) {
        // Points narrow from double to float here. Nothing checks the count, so a caller must not
        // pass more points than struPoints holds; the tests use three at most.
        struDescription.struPoints[i] = {static_cast<float>(points[i].x()), static_cast<float>(points[i].y())};
    }
    // The description is laid over the record's bytes from byRuleId onward. This holds only while
    // RuleDescription has the same layout as that part of the SDK record and fits in what remains
    // of it.
    std::memcpy(&struRule.byRuleId, &struDescription, sizeof(struDescription));
    return struRule;
}

// Built by way of RuleRecord and copied back out, so the coordinates go through the same narrowing
// to float as those of a kept rule. Id and average stay 0, because the look-up is tested by
// points.
Data::RuleDescription Description(uint8_t byType, const QVector<QPointF>& points)
{
    WKS_MANUAL_THERMOMETRY struRule = RuleRecord(0, byType, points, 0);
    Data::RuleDescription struDescription;
    std::memcpy(&struDescription, &struRule.byRuleId, sizeof(struDescription));
    return struDescription;
}

} // namespace

class TestLiveManualThermometry : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        // The error pair is global and outlives a test. Without this reset a refused row would
        // leave its code behind, and the next successful row, which expects 0, would fail.
        Corvane::Error::SetLastError(0, 0);
    }
    void cleanup() { m_host.Cleanup(); }

    void startsClickThermometry_data()
    {
        QTest::addColumn<int>("camera");
        // An invalid QVariant means that nothing is scripted and the simulated site answers by
        // itself; error 29 of camera 101 arises that way, while 3006 is a scripted answer.
        QTest::addColumn<QVariant>("script");   // the capability library's answer, if scripted
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("error");

        QTest::newRow("thermal camera") << 105 << QVariant() << true << 0;
        QTest::newRow("device holds as many rules as it can") << 105 << QVariant(3006) << false << 3006;
        QTest::newRow("camera without manual thermometry") << 101 << QVariant() << false << 29;
    }

    void startsClickThermometry()
    {
        QFETCH(int, camera);
        QFETCH(QVariant, script);
        QFETCH(bool, ok);
        QFETCH(int, error);
        if (script.isValid()) {
            // The last argument limits the script to one call; later calls get the usual answer
            // again, which sendsPendingRules depends on for its second attempt.
            StandIn::Script::Instance().SetAnswer(kInit, script, 1);
        }
        Data data;
        QCOMPARE(data.InitManualThermometry(Camera(camera)), ok);
        QCOMPARE(Count(kInit), 1);
        QCOMPARE(LastArgs(kInit).value("loginId").toInt(), Camera(camera)->GetLoginID());
        QCOMPARE(LastArgs(kInit).value("channel").toInt(), Camera(camera)->GetChannelNo());
        QCOMPARE(data.GetLastError(), error);
        // A refusal is reported in two places: the object's own last error and the global pair,
        // whose module is then 1. Success leaves the pair at 0 and 0.
        QCOMPARE(Corvane::Error::GetLastErrorModule(), ok ? 0 : 1);
        QCOMPARE(Corvane::Error::GetLastError(), error);
    }

    void clickMeasuresAtThePoint_data()
    {
        QTest::addColumn<QPointF>("click");     // pixels of a 640 x 512 video area
        QTest::addColumn<QVariant>("script");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("error");

        QTest::newRow("inside the field") << QPointF(320, 128) << QVariant() << true << 0;
        QTest::newRow("off the device's field") << QPointF(10, 10) << QVariant() << false << 883;
        QTest::newRow("field of view not synchronised") << QPointF(320, 128) << QVariant(3010) << false << 3010;
    }

    void clickMeasuresAtThePoint()
    {
        QFETCH(QPointF, click);
        QFETCH(QVariant, script);
        QFETCH(bool, ok);
        QFETCH(int, error);
        if (script.isValid()) {
            StandIn::Script::Instance().SetAnswer(kClick, script, 1);
        }
        Data data;
        data.SetWindowSize(640, 512);
        QCOMPARE(data.AddClickPoint(float(click.x()), float(click.y()), Camera(105)), ok);
        QCOMPARE(Count(kClick), 1);
        // The device takes fractions of the video area, not pixels: the click at 320, 128 goes out
        // as 320 / 640 = 0.5 and 128 / 512 = 0.25. The call is made even for a click the device
        // then refuses.
        QCOMPARE(LastArgs(kClick).value("x").toFloat(), float(click.x()) / 640.0f);
        QCOMPARE(LastArgs(kClick).value("y").toFloat(), float(click.y()) / 512.0f);
        QCOMPARE(LastArgs(kClick).value("channel").toInt(), 5);
        QCOMPARE(data.GetLastError(), error);
        QCOMPARE(Corvane::Error::GetLastError(), error);
    }

    // Before the first relayout, with no camera, with no point or with more
    // than one: no device call; the last error stays the one before.
    void clicksThatMakeNoCall()
    {
        // A first refusal plants 3010, so that an error left alone can be told from one reset to
        // 0.
        StandIn::Script::Instance().SetAnswer(kClick, 3010, 1);
        Data data;
        data.SetWindowSize(640, 512);
        QVERIFY(!data.AddClickPoint(320, 128, Camera(105)));
        QCOMPARE(data.GetLastError(), 3010);
        StandIn::Journal::Instance().Clear();

        data.SetWindowSize(0, 0);
        QVERIFY(!data.AddClickPoint(320, 128, Camera(105)));
        // One zero side is enough to stop the click, since each coordinate is divided by its own
        // side.
        data.SetWindowSize(640, 0);
        QVERIFY(!data.AddClickPoint(320, 128, Camera(105)));
        data.SetWindowSize(640, 512);
        QVERIFY(!data.AddClickPoint(320, 128, nullptr));
        QVERIFY(!data.SetManualClickThermometry(Camera(105), {}));
        // Two points give true although nothing is measured, whereas an empty list gives false; a
        // caller cannot take true as proof of a device call.
        QVERIFY(data.SetManualClickThermometry(Camera(105), {{0.5f, 0.5f}, {0.6f, 0.6f}}));
        QVERIFY(!data.InitManualThermometry(nullptr));
        QCOMPARE(Count(kClick), 0);
        QCOMPARE(Count(kInit), 0);
        QCOMPARE(data.GetLastError(), 3010);
    }

    // Pending rules go out in order as the SDK takes them (it checks the
    // record sizes and the channel in both places); a refusal stops the
    // sending and keeps the rules, without touching the last-error field.
    void sendsPendingRules()
    {
        Data data;
        data.AddPendingRule(RuleRecord(7, 3, {{0.5, 0.5}}, 36.6f));
        data.AddPendingRule(RuleRecord(8, 1, {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}}, 30.0f));
        StandIn::Script::Instance().SetAnswer(kSetRule, QVariantMap{{"error", 5}}, 1);
        QVERIFY(!data.SetRulesToDevice(Camera(105)));
        // The refused rule 7 stays in the list together with rule 8, which was never tried: one
        // call went out, and two rules are still pending.
        QCOMPARE(data.PendingRuleCount(), 2);
        QCOMPARE(data.GetLastError(), 0);
        QCOMPARE(Corvane::Error::GetLastErrorModule(), 1);
        QCOMPARE(Corvane::Error::GetLastError(), 5);
        QCOMPARE(Count(kSetRule), 1);

        QVERIFY(data.SetRulesToDevice(Camera(105)));
        QCOMPARE(data.PendingRuleCount(), 0);
        const QList<StandIn::JournalEntry> lstSent = StandIn::Journal::Instance().Entries(kSetRule);
        // Three entries: rule 7 refused, then rules 7 and 8 on the second attempt, which begins
        // again at the first kept rule. The loop starts at 1 to pass over the refused one.
        QCOMPARE(lstSent.size(), 3);
        for (int i = 1; i < 3; ++i) {
            QCOMPARE(lstSent[i].mapArgs.value("error").toInt(), 0);
            QCOMPARE(lstSent[i].mapArgs.value("command").toInt(), 6708);
            QCOMPARE(lstSent[i].mapArgs.value("channel").toInt(), 5);
            // The call carries enabled as 0 although RuleRecord sets byEnabled to 1 in the
            // description.
            QCOMPARE(lstSent[i].mapArgs.value("enabled").toInt(), 0);
        }
        QCOMPARE(lstSent[1].mapArgs.value("ruleId").toInt(), 7);
        QCOMPARE(lstSent[2].mapArgs.value("ruleId").toInt(), 8);
        QVERIFY(!data.SetRulesToDevice(nullptr));
    }

    void deletesARule()
    {
        Data data;
        QSignalSpy spyCancel(&data, &Data::SignalManualThermometryCancelID);
        // Without a camera the deletion ends before the signal, so listeners keep the rule.
        QVERIFY(!data.DeleteRule(nullptr, 4));
        QCOMPARE(spyCancel.count(), 0);

        QVERIFY(data.DeleteRule(Camera(105), 4));
        QCOMPARE(spyCancel.count(), 1);
        QCOMPARE(spyCancel.at(0).at(0).toInt(), 4);
        QCOMPARE(LastArgs(kDelete).value("command").toInt(), 6778);
        QCOMPARE(LastArgs(kDelete).value("ruleId").toInt(), 4);
        QCOMPARE(LastArgs(kDelete).value("channel").toInt(), 5);
        QCOMPARE(LastArgs(kDelete).value("error").toInt(), 0);

        StandIn::Script::Instance().SetAnswer(kDelete, QVariantMap{{"error", 5}}, 1);
        QVERIFY(!data.DeleteRule(Camera(105), 4));
        // The cancel signal goes out even when the device refuses, so the count rises to 2. Unlike
        // a refused sending, a refused deletion also sets the object's own last error.
        QCOMPARE(spyCancel.count(), 2);
        QCOMPARE(data.GetLastError(), 5);
        QCOMPARE(Corvane::Error::GetLastError(), 5);
    }

    void readsAKeptRule()
    {
        Data data;
        data.AddPendingRule(RuleRecord(1, 3, {{0.25, 0.75}}, 36.66f));
        data.AddPendingRule(RuleRecord(2, 1, {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}}, 30.04f, 40.06f, 20.0f, 20.06f));
        data.AddPendingRule(RuleRecord(3, 2, {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}}, 1.0f, 2.0f, 0.5f, 1.5f));

        // Points match within a small tolerance: 0.250001 finds the rule kept at 0.25, a
        // difference of 0.000001, while 0.2501 further down, off by 0.0001, finds nothing.
        const RuleTemperature point = data.GetManualRuleTemperature(Description(3, {{0.250001, 0.75}}));
        QVERIFY(!point.bNoData);
        QCOMPARE(point.nType, 3);
        // Temperatures are rounded to one decimal, so 36.66 reads as 36.7; in the area below 40.06
        // gives 40.1 and 30.04 gives 30.0.
        QCOMPARE(point.fCurrent, 36.7f);
        // The first rule with the same points, whatever its type: the area.
        const RuleTemperature area = data.GetManualRuleTemperature(Description(2, {{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}}));
        QCOMPARE(area.nType, 1);
        QCOMPARE(area.fMax, 40.1f);
        QCOMPARE(area.fAverage, 30.0f);
        QCOMPARE(area.fDifference, 20.1f);
        QVERIFY(data.GetManualRuleTemperature(Description(3, {{0.2501, 0.75}})).bNoData);
        // The number of points must agree too: these two equal the first two of a kept triangle
        // and still give no data.
        QVERIFY(data.GetManualRuleTemperature(Description(1, {{0.1, 0.1}, {0.2, 0.1}})).bNoData);
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its generated moc source has to be included
// here, after the class definition.
QTEST_MAIN(TestLiveManualThermometry)
#include "tst_LiveManualThermometry.moc"

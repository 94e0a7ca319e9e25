// The pane's press over a thermal camera's video: the read-out from the
// live-preview library, else from the rule outlines of the thermometry
// result (a point's square, a line's band), the units of each, nothing while
// no preview runs or the video area has no size; manual thermometry's switch
// and clicks with the device's refusals; the panoramic drag the press starts
// and the release ends. Texts are checked in the pane's translation context.
#include <cstring>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <Corvane/Error.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <Livora/PreviewICamera.h>
#include <SimHost.h>
#include <MarkingTranslator.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/ToolTip.h>

#include "PaneFixture.h"

using namespace PaneTest;
using TestSupport::CMarkingTranslator;
using Menu = CLiveViewMenuMgr;

namespace {

const unsigned int kThermalCamera = 105;
const unsigned int kEagleCamera = 103;
const char* const kLibraryRead = "CBasePreview::GetTemperatureData";
const char* const kClick = "JsonConfigApp::SetMaunalClickThermomtry";
const char* const kInit = "ConfigCapXML::InitManualClickThermomety";
const char* const kSetRule = "WKL_SetSTDConfig";

// A pane of 402 x 402 shows a 400 x 400 video area at (1, 1): fractions of
// the picture become pixels of the pane minus one.
const QSize kPaneSize(402, 402);

// The demo's actions with the panoramic view, manual thermometry and the
// temperature display.
QList<int> ThermalActions()
{
    return DemoActions() << Menu::ActionPanoramicView << Menu::ActionManualThermometry << Menu::ActionTemperatureDisplay;
}

int Count(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QString::fromLatin1(szCall));
}

// Counts the presses and releases that reach the pane's parent: those the
// pane passed on to the inherited handler, which ignores them.
class CParentProbe : public QWidget
{
public:
    int m_nPresses = 0;
    int m_nReleases = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++m_nPresses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++m_nReleases; }
};

QString LastNotice()
{
    const QStringList lst = VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance()->GetShownNotices();
    return lst.isEmpty() ? QString() : lst.last();
}

} // namespace

class TestStreamPlayWindowThermometry : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    CSiteCameraPlugin m_plugin;
    CMarkingTranslator m_translator{"CStreamPlayWindow"};

    // A pane of the parent probe previewing the camera.
    std::unique_ptr<CStreamPlayWindow> m_pPane;
    CParentProbe m_parent;

    CStreamPlayWindow* Start(unsigned int uCamera, QSize size = kPaneSize)
    {
        m_pPane.reset(new CStreamPlayWindow(ThermalActions(), {}, &m_plugin, nullptr, &m_parent));
        m_pPane->resize(size);
        m_pPane->show();
        if (!StartAndWait(m_pPane.get(), uCamera)) {
            return nullptr;
        }
        return m_pPane.get();
    }

    // Waits for the outlines of the thermometry result to reach the pane: a
    // press on the point rule reads it.
    bool WaitForOutlines(CStreamPlayWindow* pPane)
    {
        return QTest::qWaitFor([pPane] {
            QTest::mouseClick(pPane, Qt::LeftButton, Qt::NoModifier, QPoint(101, 101));
            return !VantrelGUIToolkit::CToolTip::LastText().isEmpty();
        }, 5000);
    }

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        // Camera 105's rules at whole pixels of the 400 x 400 video area: a
        // point at (100, 100), a line from (40, 300) to (240, 300), an area.
        m_host.EditSite([](sim::SiteData& site) {
            for (sim::SiteCamera& camera : site.lstCameras) {
                if (camera.nId != int(kThermalCamera)) continue;
                sim::SiteThermalRule point;
                point.type = sim::SiteThermalRule::kPoint;
                point.points = {{0.25, 0.25}};
                point.fAvg = 36.6f;
                sim::SiteThermalRule line;
                line.type = sim::SiteThermalRule::kLine;
                line.points = {{0.10, 0.75}, {0.60, 0.75}};
                line.fMin = 21.5f;
                line.fMax = 48.2f;
                line.fAvg = 30.4f;
                sim::SiteThermalRule area;
                area.type = sim::SiteThermalRule::kArea;
                area.points = {{0.55, 0.25}, {0.90, 0.25}, {0.90, 0.65}, {0.55, 0.65}};
                area.fMin = 19.8f;
                area.fMax = 72.5f;
                area.fAvg = 35.1f;
                area.fDiff = 52.7f;
                camera.thermalRules = {point, line, area};
            }
        });
        QVERIFY(m_translator.Install());
        m_parent.resize(500, 500);
        m_parent.show();
    }
    void cleanupTestCase()
    {
        m_translator.Remove();
        m_host.CleanupTestCase();
    }
    void init()
    {
        m_host.Init();
        VantrelGUIToolkit::CToolTip::Clear();
        m_parent.m_nPresses = 0;
        m_parent.m_nReleases = 0;
    }
    void cleanup()
    {
        m_pPane.reset();
        m_host.Cleanup();
    }

    // Without a preview the press only selects the pane: not even the
    // inherited handling runs.
    void pressWithoutPreview()
    {
        m_pPane.reset(new CStreamPlayWindow(ThermalActions(), {}, &m_plugin, nullptr, &m_parent));
        m_pPane->resize(kPaneSize);
        m_pPane->show();
        QTest::mousePress(m_pPane.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(m_pPane->IsSelected());
        QCOMPARE(m_parent.m_nPresses, 0);
    }

    // With the display off the press is passed on and reads nothing.
    void pressWithDisplayOff()
    {
        CStreamPlayWindow* pPane = Start(kThermalCamera);
        QVERIFY(pPane);
        QTest::mousePress(pPane, Qt::LeftButton, Qt::NoModifier, QPoint(101, 101));
        QCOMPARE(m_parent.m_nPresses, 1);
        QCOMPARE(Count(kLibraryRead), 0);
        QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
    }

    // The library's read-out and a rule's read-out name their units apart.
    void readOutTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<uint>("unit");
        QTest::addColumn<bool>("library");
        QTest::addColumn<QString>("expected");

        const auto m = [](const char* sz) { return CMarkingTranslator::Marked(sz); };
        const QString strF = m("degreeF");
        QTest::newRow("library, unit 1, type 2: three lines in degreeF")
            << 2 << 1u << true
            << m("Average Temperature:%1").arg(30.4) + strF + "\n" + m("Maximum Temperature:%1").arg(48.2) + strF +
                   "\n" + m("Minimum Temperature:%1").arg(21.5) + strF;
        QTest::newRow("library, unit 0, point") << 3 << 0u << true << m("Current Temperature:%1").arg(36.6) + m("degreeC");
        QTest::newRow("library, kelvin") << 3 << 2u << true << m("Current Temperature:%1").arg(36.6) + "K";
        QTest::newRow("library, unknown unit") << 3 << 9u << true << m("Current Temperature:%1").arg(36.6);
        QTest::newRow("rule, Celsius sign") << 3 << 0u << false << m("Current Temperature:%1").arg(36.6) + QChar(0x2103);
        QTest::newRow("rule, Fahrenheit sign")
            << 3 << 1u << false << m("Current Temperature:%1").arg(36.6) + QChar(0x2109);
        QTest::newRow("rule, kelvin") << 3 << 2u << false << m("Current Temperature:%1").arg(36.6) + "K";
        QTest::newRow("other type: four lines")
            << 1 << 2u << false
            << m("Average Temperature:%1").arg(30.4) + "K\n" + m("Maximum Temperature:%1").arg(48.2) + "K\n" +
                   m("Minimum Temperature:%1").arg(21.5) + "K\n" + m("Temperature Difference:%1").arg(26.7) + "K";
    }

    void readOutTexts()
    {
        QFETCH(int, type);
        QFETCH(uint, unit);
        QFETCH(bool, library);
        QFETCH(QString, expected);
        const QString strText = CStreamPlayWindow::TemperatureReadOutText(
            type, 36.6f, 30.4f, 48.2f, 21.5f, 26.7f, CStreamPlayWindow::TemperatureUnitText(unit, library));
        QCOMPARE(strText, expected);
    }

    void enableManualThermometry_data()
    {
        QTest::addColumn<QVariant>("script");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("notice");

        QTest::newRow("started") << QVariant() << true << QString();
        QTest::newRow("3006") << QVariant(3006) << false << CMarkingTranslator::Marked("Reach Limited!");
        QTest::newRow("17") << QVariant(17) << false << CMarkingTranslator::Marked("Setting Rule failed %1.").arg(17);
    }

    void enableManualThermometry()
    {
        QFETCH(QVariant, script);
        QFETCH(bool, enabled);
        QFETCH(QString, notice);
        if (script.isValid()) {
            StandIn::Script::Instance().SetAnswer(kInit, script, 1);
        }
        CStreamPlayWindow* pPane = Start(kThermalCamera);
        QVERIFY(pPane);
        const QString strBefore = LastNotice();
        QCOMPARE(pPane->EnableManualThermometry(), enabled);
        QCOMPARE(Count(kInit), 1);
        QCOMPARE(LastNotice(), notice.isEmpty() ? strBefore : notice);
    }

    // Clicks while manual thermometry is on: the device measures at the
    // point of the video area; its refusals are told.
    void manualClick_data()
    {
        QTest::addColumn<QVariant>("script");
        QTest::addColumn<QString>("notice");

        const auto m = [](const char* sz) { return CMarkingTranslator::Marked(sz); };
        QTest::newRow("measured") << QVariant() << QString();
        QTest::newRow("3006") << QVariant(3006) << m("Reach Limited!");
        QTest::newRow("883") << QVariant(883) << m("Retry within the field that thermometry is supported.");
        QTest::newRow("3010") << QVariant(3010) << m("Synchronize FOV first.");
        QTest::newRow("17") << QVariant(17) << m("Setting Rule failed %1.").arg(17);
    }

    void manualClick()
    {
        QFETCH(QVariant, script);
        QFETCH(QString, notice);
        CStreamPlayWindow* pPane = Start(kThermalCamera);
        QVERIFY(pPane);
        pPane->OnLiveViewActionTriggered(Menu::ActionManualThermometry, 0, 0);
        if (script.isValid()) {
            StandIn::Script::Instance().SetAnswer(kClick, script, 1);
        }
        const QString strBefore = LastNotice();
        QTest::mouseClick(pPane, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
        QCOMPARE(Count(kClick), 1);
        const auto args = StandIn::Journal::Instance().Last(kClick).mapArgs;
        QCOMPARE(args.value("x").toFloat(), 200.0f / 400.0f);
        QCOMPARE(args.value("y").toFloat(), 100.0f / 400.0f);
        QCOMPARE(LastNotice(), notice.isEmpty() ? strBefore : notice);
        QCOMPARE(m_parent.m_nReleases, 1);

        // Another button's release ends the handler; off again, no call.
        QTest::mouseClick(pPane, Qt::RightButton, Qt::NoModifier, QPoint(200, 100));
        QCOMPARE(Count(kClick), 1);
        QCOMPARE(m_parent.m_nReleases, 1);
        pPane->OnLiveViewActionTriggered(Menu::ActionManualThermometry, 0, 0);
        QTest::mouseClick(pPane, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
        QCOMPARE(Count(kClick), 1);
        QCOMPARE(Count(kInit), 1);
    }

    // Before the video area has a size the click reaches no device.
    void manualClickWithoutVideoArea()
    {
        CStreamPlayWindow* pPane = Start(kThermalCamera, QSize(2, 2));
        QVERIFY(pPane);
        pPane->OnLiveViewActionTriggered(Menu::ActionManualThermometry, 0, 0);
        QTest::mouseClick(pPane, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(Count(kClick), 0);
    }

    // The pane's slot sends a rule record for the camera's channel.
    void sendsARuleRecord()
    {
        CStreamPlayWindow* pPane = Start(kThermalCamera);
        QVERIFY(pPane);
        WKS_MANUAL_THERMOMETRY struRule;
        std::memset(&struRule, 0xab, sizeof(struRule));
        struRule.byRuleId = 3;
        QVERIFY(!pPane->DeleteManualTherData(nullptr, struRule));
        QCOMPARE(Count(kSetRule), 0);

        QVERIFY(pPane->DeleteManualTherData(pPane->GetPreviewCamera(), struRule));
        QCOMPARE(struRule.dwSize, WKL_DWORD(1240));
        QCOMPARE(struRule.dwChannel, WKL_DWORD(5));
        QCOMPARE(int(struRule.byEnabled), 0);
        const auto args = StandIn::Journal::Instance().Last(kSetRule).mapArgs;
        QCOMPARE(args.value("command").toInt(), 6708);
        QCOMPARE(args.value("ruleId").toInt(), 3);
        QCOMPARE(args.value("error").toInt(), 0);

        StandIn::Script::Instance().SetAnswer(kSetRule, QVariantMap{{"error", 5}}, 1);
        QVERIFY(!pPane->DeleteManualTherData(pPane->GetPreviewCamera(), struRule));
        QCOMPARE(Corvane::Error::GetLastErrorModule(), 1);
        QCOMPARE(Corvane::Error::GetLastError(), 5);
    }
};

QTEST_MAIN(TestStreamPlayWindowThermometry)
#include "tst_StreamPlayWindowThermometry.moc"

// The capture settings: their text form, names and the read from a device.
#include <QtTest>

#include "DoorFixture.h"
#include "ui/DoorMonitor/ManualCpatureConfigMgr.h"

using StatusMonitorPlugin::CManualCpatureConfigMgr;
using StatusMonitorPlugin::ManualCaptureConfig;

// Pins down how capture settings are parsed from text, turned back into text, given display names
// and read from a device. The parsing, text form and name checks call static methods, while the
// device read goes through a manager object, with its answer scripted through StandIn::Script. The
// DoorTest host member is set up and torn down around the run and around each test.
class tst_ManualCpatureConfigMgr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("quality");
        QTest::addColumn<QString>("folder");
        QTest::newRow("all three") << "2|1|d:\\pics" << 2 << 1 << "d:\\pics";
        // Parsing runs left to right and stops at the first bad number: "x" leaves all three
        // defaults, while a bad quality in the next row still keeps size 2.
        QTest::newRow("bad size") << "x|1|d:\\pics" << 0 << 0 << "c:\\capture";
        QTest::newRow("bad quality") << "2|y|d:\\pics" << 2 << 0 << "c:\\capture";
        // A missing part rejects the whole text, so the readable 2 is dropped too.
        QTest::newRow("two parts") << "2|1" << 0 << 0 << "c:\\capture";
        // An empty folder is a value of its own and isn't replaced by the default.
        QTest::newRow("empty folder") << "3|2|" << 3 << 2 << "";
    }

    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(int, size);
        QFETCH(int, quality);
        QFETCH(QString, folder);
        const ManualCaptureConfig config = CManualCpatureConfigMgr::ConfigFromString(text);
        QCOMPARE(config.nPicSize, size);
        QCOMPARE(config.nPicQuality, quality);
        QCOMPARE(config.strFolder, folder);
    }

    void namesAndTextForm()
    {
        QCOMPARE(CManualCpatureConfigMgr::ConfigToString(CManualCpatureConfigMgr::DefaultConfig()), QStringLiteral("0|0|c:\\capture"));
        QCOMPARE(CManualCpatureConfigMgr::PictureSizeName(30), QString());
        QCOMPARE(CManualCpatureConfigMgr::PictureSizeName(255), QStringLiteral("AUTO"));
        QCOMPARE(CManualCpatureConfigMgr::PictureSizeName(500), QStringLiteral("384*288"));
        QCOMPARE(CManualCpatureConfigMgr::QualityName(1), QStringLiteral("Medium"));
        QCOMPARE(CManualCpatureConfigMgr::QualityName(3), QString());
        QVERIFY(CManualCpatureConfigMgr::HasManualSnapshot({"a", "manualSnapshot"}));
        QVERIFY(!CManualCpatureConfigMgr::HasManualSnapshot({"manualsnapshot"}));
    }

    void getConfigKeepsTheLastRead()
    {
        CManualCpatureConfigMgr mgr;
        StandIn::Script::Instance().SetAnswer("IAbstractMorvDevice::GetManualCaptureParam", QVariantList{2, 1}, 1);
        const ManualCaptureConfig& config = mgr.GetConfig(DoorTest::kMainController);
        QCOMPARE(config.nPicSize, 2);
        QCOMPARE(config.nPicQuality, 1);
        // Neither an empty code nor an unknown device replaces the stored settings, so the
        // scripted 2 and 1 remain.
        QCOMPARE(mgr.GetConfig("").nPicSize, 2);
        QCOMPARE(mgr.GetConfig("NO-SUCH-DEVICE").nPicQuality, 1);
        QCOMPARE(mgr.GetConfig(DoorTest::kMainController).nPicSize, 9);   // the site's device
        QCOMPARE(mgr.GetConfig(DoorTest::kMainController).strFolder, QStringLiteral("c:\\capture"));
        QVERIFY2(m_host.Imbalance().isEmpty(), qPrintable(m_host.Imbalance()));
    }

private:
    DoorTest::CDoorHost m_host;
};

QTEST_GUILESS_MAIN(tst_ManualCpatureConfigMgr)
#include "tst_ManualCpatureConfigMgr.moc"

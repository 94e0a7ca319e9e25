// The card log's device filter: the rows of exactly the selected
// controllers, whatever characters their GUIDs hold, and the current row and
// views that follow a filter.
#include <QtTest>

#include "CardLogFixture.h"

using namespace CardLogFixture;

class TestCardLogFilter : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void filter_data()
    {
        // One swipe per device, oldest first; the table lists newest first.
        QTest::addColumn<QStringList>("devices");
        // The GUIDs handed to the filter; "shown" then lists the devices of the rows that remain,
        // from the top of the table down.
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("shown");
        const QStringList lstPlain = {"DEV-A", "DEV-B", "DEV-C"};
        QTest::newRow("one") << lstPlain << QStringList{"DEV-B"} << QStringList{"DEV-B"};
        // DEV-C swiped after DEV-A, so it comes first in the result although it was selected last.
        QTest::newRow("two") << lstPlain << QStringList{"DEV-A", "DEV-C"} << QStringList{"DEV-C", "DEV-A"};
        QTest::newRow("all") << lstPlain << lstPlain << QStringList{"DEV-C", "DEV-B", "DEV-A"};
        // An empty selection hides every row; it does not mean "no filter".
        QTest::newRow("none selected") << lstPlain << QStringList() << QStringList();
        QTest::newRow("unknown device") << lstPlain << QStringList{"DEV-X"} << QStringList();
        // Read as a regular expression, "DEV.1" would match "DEVX1" as well.
        QTest::newRow("dot is no wildcard") << QStringList{"DEV.1", "DEVX1"} << QStringList{"DEV.1"} << QStringList{"DEV.1"};
        // As a pattern this would select the devices "A" and "B" too; as plain text it names one
        // device only.
        QTest::newRow("alternation is no pattern") << QStringList{"A|B", "A", "B"} << QStringList{"A|B"} << QStringList{"A|B"};
        QTest::newRow("brackets and stars") << QStringList{"{GUID}*", "{GUID}", "GUID"} << QStringList{"{GUID}*"}
                                            << QStringList{"{GUID}*"};
        // An unclosed bracket is not a valid regular expression, yet the device must still be
        // found by its literal GUID.
        QTest::newRow("an unbalanced pattern") << QStringList{"(ABC", "ABC"} << QStringList{"(ABC"} << QStringList{"(ABC"};
        // A search for part of the text would let "ABC-1" and "XABC" through, so the whole GUID
        // has to be equal.
        QTest::newRow("inside a longer GUID") << QStringList{"ABC", "ABC-1", "XABC"} << QStringList{"ABC"}
                                              << QStringList{"ABC"};
        QTest::newRow("the longer one") << QStringList{"ABC", "ABC-1"} << QStringList{"ABC-1"} << QStringList{"ABC-1"};
        QTest::newRow("case counts") << QStringList{"abc", "ABC"} << QStringList{"ABC"} << QStringList{"ABC"};
        QTest::newRow("the leading text of an old pattern") << QStringList{"Filter All Device.", "Filter All DeviceX"}
                                                             << QStringList() << QStringList();
    }

    void filter()
    {
        QFETCH(QStringList, devices);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, shown);
        CRealCardLogMonitorWidget log;
        // Counts on through the later swipe as well, so each event of the test has an alarm id of
        // its own.
        unsigned int nAlarmId = 1;
        for (const QString& strDevice : devices) {
            EmitEvent(nAlarmId++, strDevice.toStdString(), "10000001");
        }
        // Before the first filter every row shows.
        QCOMPARE(log.GetProxyModel()->rowCount(), devices.size());

        std::vector<std::string> vecSelected;
        for (const QString& strDevice : selected) vecSelected.push_back(strDevice.toStdString());
        // Filtering takes two steps: this call stores the list, and OnFilterRecordByDeviceGUIDS
        // applies it. The row count is checked between them.
        log.SetDeviceGUIDs(vecSelected);
        QCOMPARE(log.GetProxyModel()->rowCount(), devices.size()); // setting the list alone filters nothing
        log.OnFilterRecordByDeviceGUIDS();
        QCOMPARE(ShownDevices(log), shown);

        // Swipes keep arriving at every device; the hidden ones are kept.
        EmitEvent(nAlarmId++, devices.first().toStdString(), "10000002");
        // The source model gains the row whether or not the device is selected.
        QCOMPARE(log.GetModel()->rowCount(), devices.size() + 1);
        // The filter applies to new rows without being started again. In row "two" the first
        // device, DEV-A, is selected, so 2 rows become 3; in row "one" it is not, so 1 row stays
        // 1.
        QCOMPARE(ShownDevices(log).size(), shown.size() + (selected.contains(devices.first()) ? 1 : 0));
    }

    // The first shown row becomes current and the views follow; with no row
    // left they are cleared.
    void currentRowFollows()
    {
        CRealCardLogMonitorWidget log;
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        // The newer swipe is the warehouse one, so the first filter has to pass over the newest
        // row and make the older one current.
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004")));
        log.SetDeviceGUIDs({kMainGuid});
        log.OnFilterRecordByDeviceGUIDS();
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));
        // The current row is checked straight after the filter, but the holder panel is read only
        // once Settle has run.
        Settle();
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));

        log.SetDeviceGUIDs({kWarehouseGuid});
        log.OnFilterRecordByDeviceGUIDS();
        QCOMPARE(CurrentCard(log), QStringLiteral("10000004"));
        Settle();
        QCOMPARE(HolderName(log), QStringLiteral("Dmitri Orlov"));

        // Called before the rows go, so the picture text checked at the end is read after the
        // clearing has followed this call.
        log.GetPicturePanel()->ShowPictureNotExists();
        log.SetDeviceGUIDs({});
        log.OnFilterRecordByDeviceGUIDS();
        QVERIFY(!log.GetTable()->currentIndex().isValid());
        Settle();
        QVERIFY(!log.GetCurrentRecord().isValid());
        QCOMPARE(HolderName(log), QStringLiteral("-"));
        QCOMPARE(PictureText(log), QStringLiteral("Disconnectd Camera."));
        // With nothing selected, a controller counts as excluded although no call named it as
        // such.
        QVERIFY(log.IsDeviceExcluded(kMainGuid));
    }
};

QTEST_MAIN(TestCardLogFilter)
#include "tst_CardLogFilter.moc"

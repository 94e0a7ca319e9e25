// The card log's intake: which host events become rows, what a row holds,
// swipes from the simulated controllers, and automatic selection.
#include <QtTest>

#include <QCheckBox>
#include <QHeaderView>

#include <MarkingTranslator.h>

#include "CardLogFixture.h"

using namespace CardLogFixture;

class TestCardLogIntake : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

    // Reads the source model and not the table's proxy, so sorting and filtering play no part. The
    // newest swipe is row 0: idCardSwipe finds its second swipe there.
    QString Text(const CRealCardLogMonitorWidget& log, int nRow, int nColumn)
    {
        return log.GetModel()->index(nRow, nColumn).data().toString();
    }

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    // The first row meets all the conditions: object type 15, a pulse and a card number. Each
    // other row changes just one of them and must add nothing to the log.
    void intake_data()
    {
        QTest::addColumn<int>("objectType");
        QTest::addColumn<bool>("pulse");
        QTest::addColumn<QString>("cardNo");
        QTest::addColumn<int>("rows");
        QTest::newRow("card reader with pulse") << 15 << true << "10000001" << 1;
        QTest::newRow("card reader without pulse") << 15 << false << "10000001" << 0;
        QTest::newRow("card reader, no card number") << 15 << true << "" << 0;
        QTest::newRow("device") << 13 << true << "10000001" << 0;
        QTest::newRow("door") << 14 << true << "10000001" << 0;
        QTest::newRow("alarm input") << 16 << true << "10000001" << 0;
        QTest::newRow("alarm input ex") << 17 << true << "10000001" << 0;
    }

    void intake()
    {
        QFETCH(int, objectType);
        QFETCH(bool, pulse);
        QFETCH(QString, cardNo);
        QFETCH(int, rows);
        CRealCardLogMonitorWidget log;
        EmitEvent(7, kMainGuid, cardNo.toStdString(), objectType, pulse);
        QCOMPARE(log.GetModel()->rowCount(), rows);
        // Another kind of object on the signal is no event at all.
        QObject notAnEvent;
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&notAnEvent);
        // The signal may also carry a null pointer, which has to be ignored in the same way.
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(nullptr);
        QCOMPARE(log.GetModel()->rowCount(), rows);
    }

    // A swipe at a reader of the site, as the simulated controller reports it.
    void siteSwipe()
    {
        CRealCardLogMonitorWidget log;
        const unsigned int nAlarmId = m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        // Makes sure that the controller raised an alarm at all; the id is compared with the new
        // row's further down.
        QVERIFY(nAlarmId != sim::CSimSwipeEmitter::kNoAlarm);
        QCOMPARE(log.GetModel()->rowCount(), 1);
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnCardNo), QStringLiteral("10000001"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnPersonName), QStringLiteral("Alice Moreau"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnDepartment), QStringLiteral("Engineering"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnCardText), QStringLiteral("Staff card"));
        // The position joins the controller's name and the reader's name with a colon.
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnPosition),
                 QStringLiteral("Main Building Controller:Main Entrance Reader"));
        QVERIFY(!Text(log, 0, CCardSwingModel::ColumnEventText).isEmpty());
        // The roles are read from the cell of the operation column, which must carry the ids and
        // the picture data of its row.
        const QModelIndex miOperation = log.GetModel()->index(0, CCardSwingModel::ColumnOperation);
        QCOMPARE(miOperation.data(CCardSwingModel::AlarmIdRole).toUInt(), nAlarmId);
        QCOMPARE(miOperation.data(CCardSwingModel::DeviceGUIDRole).toString(), QString::fromStdString(kMainGuid));
        // The device GUID names the controller and this one the reader, so the two must not be
        // mixed up: the device filter works with the controller's.
        QCOMPARE(miOperation.data(CCardSwingModel::CardReaderGUIDRole).toString(), QStringLiteral("MB-RDR-01"));
        // The picture address followed the event and names the controller.
        QCOMPARE(miOperation.data(CCardSwingModel::PictureAttachedRole).toInt(), 1);
        QCOMPARE(miOperation.data(CCardSwingModel::PictureGUIDRole).toString(), QString::fromStdString(kMainGuid));
        QVERIFY(miOperation.data(CCardSwingModel::PictureUrlRole).toString().startsWith(QStringLiteral("sim://capture/")));
    }

    // An ID-card swipe shows the ID number and the name on the card; its
    // address carries the capture and the photo.
    void idCardSwipe()
    {
        CRealCardLogMonitorWidget log;
        // The last argument makes this an ID-card swipe; the same card is swiped without it
        // further down.
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004"), true));
        // The card number column shows the number on the ID card in place of 10000004, the number
        // of the card swiped. The photo address below still ends in 10000004.
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnCardNo), QStringLiteral("220102198506152345"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnPersonName), QStringLiteral("Dmitri Orlov"));
        const QModelIndex miName = log.GetModel()->index(0, CCardSwingModel::ColumnPersonName);
        QCOMPARE(miName.data(CCardSwingModel::IDCardExistRole).toInt(), 1);
        QCOMPARE(miName.data(CCardSwingModel::IDBirthRole).toString(), QStringLiteral("19730413"));
        QCOMPARE(miName.data(CCardSwingModel::IDPhotoUrlRole).toString(), QStringLiteral("sim://photo/10000004"));
        // The same card without ID-card data leaves the ID fields alone.
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004")));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnCardNo), QStringLiteral("10000004"));
        // The new row must not take over the ID data of the row before it, although both swipes
        // come from the same card and reader.
        QCOMPARE(log.GetModel()->index(0, CCardSwingModel::ColumnPersonName).data(CCardSwingModel::IDCardExistRole).toInt(), 0);
    }

    // Under a local code page other than UTF-8 the host's texts reach the
    // table, the holder panel and the ID card as they were, and the card
    // log's own direction text survives its trip through the code page.
    void localCodePage()
    {
        // Set before the site is loaded and the log is created, so every text in this test passes
        // through the changed code page. The test stops here if the code page cannot be set.
        QVERIFY(m_fixture.SetLocalCodePage("GB18030"));
        // Works on a copy of the loaded site: the names are replaced in the copy, and loading it
        // puts them in force before the first swipe.
        sim::SiteData site = sim::CSite::Instance().Data();
        TestSupport::ChineseNames(site);
        sim::CSite::Instance().Load(site);
        // Puts a Chinese mark before the card log's own texts, so "Enter" is expected as
        // "进门·Enter" below. The bare English word would survive most code pages and show nothing.
        TestSupport::CMarkingTranslator translator({{"StatusMonitorPlugin::CRealCardLogMonitorWidget", "进门·"}});
        QVERIFY(translator.Install());

        CRealCardLogMonitorWidget log;
        // Makes each swipe the current row, so the holder panel follows without the test touching
        // the table.
        log.OnAutoSelect(true);
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        // fromUtf8 builds the expected text from fixed bytes, independent of the code page set
        // above.
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnPersonName), QString::fromUtf8("张伟"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnDepartment), QString::fromUtf8("研发部"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnCardText), QString::fromUtf8("员工卡"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnPosition), QString::fromUtf8("主楼控制器:正门读卡器"));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnDirection), QString::fromUtf8("进门·Enter"));
        Settle();
        QCOMPARE(HolderName(log), QString::fromUtf8("张伟"));
        QCOMPARE(TestSupport::Text(*log.GetHolderPanel(), "m_pLabelDepartment"), QString::fromUtf8("研发部"));

        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004"), true));
        QCOMPARE(Text(log, 0, CCardSwingModel::ColumnPersonName), QString::fromUtf8("王芳"));
        Settle();
        // An ID-card swipe brings up page 0 of the holder panel. The next checks therefore read
        // m_pName and m_pAddress, and not the m_pLabel fields used for the ordinary swipe.
        QCOMPARE(HolderPage(log), 0);
        QCOMPARE(TestSupport::Text(*log.GetHolderPanel(), "m_pName"), QString::fromUtf8("王芳"));
        QCOMPARE(TestSupport::Text(*log.GetHolderPanel(), "m_pAddress"), QString::fromUtf8("港城海港街13号"));
    }

    void autoSelection()
    {
        CRealCardLogMonitorWidget log;
        log.resize(1200, 450);
        // Off (the start): the current row stays where it was.
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        QVERIFY(!log.GetTable()->currentIndex().isValid());
        // The table shows the proxy, so the index handed to it must be one of the proxy's.
        log.GetTable()->setCurrentIndex(log.GetProxyModel()->index(0, 0));
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-02"), QStringLiteral("10000002")));
        Settle();
        // The second swipe added a row, yet the current one is still the card chosen by hand: the
        // selection stays with its record.
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));

        // The holder panel's check box switches it on: each swipe becomes current.
        QCheckBox* pCheck = log.GetHolderPanel()->findChild<QCheckBox*>(QStringLiteral("m_pChkAutoSelect"));
        QTest::mouseClick(pCheck, Qt::LeftButton);
        QVERIFY(log.IsAutoSelect());
        // While automatic selection is on, the header cannot sort and the proxy is held at event
        // time, newest first. That is why the next swipe must appear at row 0 and become current.
        QVERIFY(!log.GetTable()->isSortingEnabled());
        QCOMPARE(log.GetProxyModel()->sortColumn(), int(CCardSwingModel::ColumnEventTime));
        QCOMPARE(log.GetProxyModel()->sortOrder(), Qt::DescendingOrder);
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-03"), QStringLiteral("10000006")));
        QCOMPARE(CurrentCard(log), QStringLiteral("10000006"));
        QCOMPARE(log.GetTable()->currentIndex().row(), 0);
        Settle();
        QCOMPARE(HolderName(log), QStringLiteral("Femi Adeyemi"));

        // Off again: header sorting comes back and nothing moves.
        QStringList lstBefore;
        // Three swipes have arrived by now, so these are all the rows. Their order is noted before
        // the switch, because turning header sorting back on must not rearrange them.
        for (int nRow = 0; nRow < 3; ++nRow) lstBefore << log.GetProxyModel()->index(nRow, 0).data().toString();
        QTest::mouseClick(pCheck, Qt::LeftButton);
        QVERIFY(!log.IsAutoSelect());
        QVERIFY(log.GetTable()->isSortingEnabled());
        QStringList lstAfter;
        for (int nRow = 0; nRow < 3; ++nRow) lstAfter << log.GetProxyModel()->index(nRow, 0).data().toString();
        QCOMPARE(lstAfter, lstBefore);
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000008")));
        // The fourth swipe came in after the switch-off, so the card of the third one stays
        // current.
        QCOMPARE(CurrentCard(log), QStringLiteral("10000006"));
    }
};

QTEST_MAIN(TestCardLogIntake)
#include "tst_CardLogIntake.moc"

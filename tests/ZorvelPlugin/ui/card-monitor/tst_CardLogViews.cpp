// The views of the card log's current row: the holder and picture panels
// refresh once per change of the current row (once for a whole burst of
// swipes), a picture address refreshes only its own row, the map link, the
// video tab and the picture preview.
#include <QtTest>

#include <QTabWidget>

#include <new>

#include <ModalAnswer.h>

#include "CardLogFixture.h"
#include "ui/Public/DlgPreviewPicture.h"

using namespace CardLogFixture;

namespace {

QTabWidget* Tabs(CRealCardLogMonitorWidget& log)
{
    return log.findChild<QTabWidget*>(QStringLiteral("m_pCreditCardRecordTabWidget"));
}

// A swipe at each of three readers, oldest first, a second apart.
void ThreeSwipes(sim::CSimSwipeEmitter& emitter)
{
    emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001"), false, 1700000001));
    emitter.Swipe(Swipe(QStringLiteral("MB-RDR-02"), QStringLiteral("10000002"), false, 1700000002));
    emitter.Swipe(Swipe(QStringLiteral("MB-RDR-03"), QStringLiteral("10000006"), false, 1700000003));
}

// A device manager that runs out of memory while it copies a device's data,
// that is after the device was handed out and before it goes back.
class COutOfMemoryDeviceManager : public sim::CSimDeviceManager
{
public:
    bool GetDeviceStruct(DeviceStruct& struDevice, const std::string& strDeviceGUID) override
    {
        if (m_bThrow) {
            throw std::bad_alloc();
        }
        return sim::CSimDeviceManager::GetDeviceStruct(struDevice, strDeviceGUID);
    }
    bool m_bThrow = true;
};

QModelIndex ProxyRowOf(CRealCardLogMonitorWidget& log, const QString& strCardNo)
{
    const QSortFilterProxyModel* pProxy = log.GetProxyModel();
    for (int nRow = 0; nRow < pProxy->rowCount(); ++nRow) {
        if (pProxy->index(nRow, 0).data(CCardSwingModel::CardNoRole).toString() == strCardNo) {
            return pProxy->index(nRow, 0);
        }
    }
    return QModelIndex();
}

} // namespace

class TestCardLogViews : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void oncePerChange()
    {
        CRealCardLogMonitorWidget log;
        log.resize(1200, 450);
        ThreeSwipes(m_fixture.m_emitter);
        Settle();
        // Automatic selection is off: the swipes made no row current.
        QVERIFY(!log.GetTable()->currentIndex().isValid());
        QCOMPARE(Downloads(), 0);
        log.show();

        // Holder tab: the person and one download of the captured picture.
        StandIn::Journal::Instance().Clear();
        log.GetTable()->setCurrentIndex(ProxyRowOf(log, QStringLiteral("10000002")));
        // The views follow once the event loop is idle, not inside the change.
        QCOMPARE(HolderName(log), QStringLiteral("-"));
        QCOMPARE(Downloads(), 0);
        Settle();
        QCOMPARE(HolderName(log), QStringLiteral("Bram de Vries"));
        QCOMPARE(HolderPage(log), 1);
        QCOMPARE(Downloads(kHolderBuffer), kViewsPerPicture);
        QCOMPARE(Downloads(), kViewsPerPicture);
        // The downloaded picture is what the holder tab shows, not the placeholder.
        const QLabel* pSnap = log.GetHolderPanel()->findChild<QLabel*>(QStringLiteral("m_pSnapPicture"));
        QVERIFY(pSnap->pixmap(Qt::ReturnByValue).toImage()
                != QPixmap(QStringLiteral(":/VantrelDesk/AccessController/Images/AccessController/AccessController/"
                                          "Personel/default_photo.png")).toImage());

        // A mouse click on another row changes the current row and reports a
        // click: still one refresh.
        StandIn::Journal::Instance().Clear();
        const QModelIndex miAlice = ProxyRowOf(log, QStringLiteral("10000001"));
        QTest::mouseClick(log.GetTable()->viewport(), Qt::LeftButton, {},
                          log.GetTable()->visualRect(miAlice).center());
        Settle();
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));
        QCOMPARE(Downloads(), kViewsPerPicture);

        // Clicking the current row again refreshes it again.
        StandIn::Journal::Instance().Clear();
        QTest::mouseClick(log.GetTable()->viewport(), Qt::LeftButton, {},
                          log.GetTable()->visualRect(ProxyRowOf(log, QStringLiteral("10000001"))).center());
        Settle();
        QCOMPARE(Downloads(), kViewsPerPicture);

        // Picture tab: the panel downloads the current row's picture at once.
        StandIn::Journal::Instance().Clear();
        Tabs(log)->setCurrentIndex(1);
        QCOMPARE(Downloads(kPreviewBuffer), kViewsPerPicture);
        QCOMPARE(PictureText(log), QString());
        log.GetTable()->setCurrentIndex(ProxyRowOf(log, QStringLiteral("10000006")));
        Settle();
        QCOMPARE(Downloads(kPreviewBuffer), 2 * kViewsPerPicture);
        QCOMPARE(Downloads(kHolderBuffer), 0);

        // The video tab is there and plays nothing yet.
        StandIn::Journal::Instance().Clear();
        Tabs(log)->setCurrentIndex(2);
        QCOMPARE(Tabs(log)->tabText(2), QStringLiteral("Video"));
        Settle();
        QCOMPARE(Downloads(), 0);
    }

    void burst_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<unsigned int>("buffer");
        QTest::newRow("holder tab") << 0 << kHolderBuffer;
        QTest::newRow("picture tab") << 1 << kPreviewBuffer;
    }

    // Swipes that arrive before the event loop is idle refresh the views
    // once, for the newest swipe, which is what one swipe alone shows.
    void burst()
    {
        QFETCH(int, tab);
        QFETCH(unsigned int, buffer);
        CRealCardLogMonitorWidget log;
        log.OnAutoSelect(true);
        Tabs(log)->setCurrentIndex(tab);
        StandIn::Journal::Instance().Clear();
        const QStringList lstCards = {"10000001", "10000002", "10000003", "10000005", "10000006", "10000007"};
        for (int i = 0; i < 30; ++i) {
            m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), lstCards.at(i % lstCards.size()), false,
                                            1700000000 + i));
        }
        QCOMPARE(Downloads(), 0);
        Settle();
        QCOMPARE(Downloads(), kViewsPerPicture);
        QCOMPARE(Downloads(buffer), kViewsPerPicture);
        QCOMPARE(CurrentCard(log), lstCards.at(29 % lstCards.size()));
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last(kCall);
        QCOMPARE(entry.mapArgs.value(QStringLiteral("pictureName")).toString(),
                 log.GetModel()->index(0, CCardSwingModel::ColumnOperation).data(CCardSwingModel::PictureUrlRole).toString());
        if (tab == 0) {
            QCOMPARE(HolderName(log), QStringLiteral("Grete Lund"));
        } else {
            QCOMPARE(PictureText(log), QString());
        }
    }

    // An ID-card swipe shows the ID card page and also fetches the photo.
    void idCardRow()
    {
        CRealCardLogMonitorWidget log;
        log.OnAutoSelect(true);
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004"), true));
        Settle();
        QCOMPARE(HolderPage(log), 0);
        // The card shows the name on the ID card; the row's card number is
        // the ID number, under which the person register files its holder
        // too, and the captured picture still comes.
        QCOMPARE(log.GetHolderPanel()->findChild<QLabel*>(QStringLiteral("m_pName"))->text(), QStringLiteral("Dmitri Orlov"));
        QCOMPARE(HolderName(log), QStringLiteral("Dmitri Orlov"));
        QCOMPARE(Downloads(kHolderBuffer), 2 * kViewsPerPicture);
        QStringList lstNames;
        for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries(kCall)) {
            lstNames << e.mapArgs.value(QStringLiteral("pictureName")).toString();
        }
        QVERIFY(lstNames.contains(QStringLiteral("sim://photo/10000004")));
    }

    // The address goes to its own row only, and refreshes the views only
    // when that row is current; rows are compared in the card-swipe model
    // even while the filter makes proxy rows and model rows differ.
    void pictureAddressAfterRow()
    {
        CRealCardLogMonitorWidget log;
        log.OnAutoSelect(true);
        m_fixture.m_emitter.SetPictureDelay(-1);
        const sim::SimSwipe swipeA = Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001"), false, 1700000001);
        const sim::SimSwipe swipeB = Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004"), false, 1700000002);
        const sim::SimSwipe swipeC = Swipe(QStringLiteral("MB-RDR-02"), QStringLiteral("10000002"), false, 1700000003);
        const unsigned int nA = m_fixture.m_emitter.Swipe(swipeA);
        const unsigned int nB = m_fixture.m_emitter.Swipe(swipeB);
        const unsigned int nC = m_fixture.m_emitter.Swipe(swipeC);
        // Model rows: C 0, B 1, A 2; shown: C 0, A 1.
        log.SetDeviceGUIDs({kMainGuid});
        log.OnFilterRecordByDeviceGUIDS();
        log.GetTable()->setCurrentIndex(ProxyRowOf(log, QStringLiteral("10000001")));
        QCOMPARE(log.GetTable()->currentIndex().row(), 1);
        Settle();
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));
        StandIn::Journal::Instance().Clear();

        const auto attached = [&log](int nRow) {
            return log.GetModel()->index(nRow, CCardSwingModel::ColumnOperation).data(CCardSwingModel::PictureAttachedRole).toInt();
        };
        // The current row's address: that row, and one refresh with its picture.
        m_fixture.m_emitter.EmitPictureUrl(nA, swipeA);
        QCOMPARE(attached(2), 1);
        QCOMPARE(attached(1), 0);
        QCOMPARE(attached(0), 0);
        Settle();
        QCOMPARE(Downloads(), kViewsPerPicture);

        // Model row 1 (hidden B) has the current row's proxy row number: no refresh.
        StandIn::Journal::Instance().Clear();
        m_fixture.m_emitter.EmitPictureUrl(nB, swipeB);
        QCOMPARE(attached(1), 1);
        QCOMPARE(attached(0), 0);
        Settle();
        QCOMPARE(Downloads(), 0);
        // Model row 0 (C, shown at proxy row 0): not current either.
        m_fixture.m_emitter.EmitPictureUrl(nC, swipeC);
        QCOMPARE(attached(0), 1);
        Settle();
        QCOMPARE(Downloads(), 0);
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));

        // With automatic selection off the address only reaches the model.
        log.OnAutoSelect(false);
        m_fixture.m_emitter.EmitPictureUrl(nA, swipeA);
        Settle();
        QCOMPARE(Downloads(), 0);
        // An address for no row changes nothing.
        log.OnAutoSelect(true);
        m_fixture.m_emitter.EmitPictureUrl(999999, swipeA);
        Settle();
        QCOMPARE(Downloads(), 0);
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));
    }

    void mapLink()
    {
        CRealCardLogMonitorWidget log;
        const QString kShowFrame = QStringLiteral("CPublicClientController::ShowFrame");
        // MB-RDR-02 is on no map, MB-RDR-01 on map 1.
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-02"), QStringLiteral("10000002")));
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        const QModelIndex miOnMap = ProxyRowOf(log, QStringLiteral("10000001")).siblingAtColumn(CCardSwingModel::ColumnOperation);
        const QModelIndex miNoMap = ProxyRowOf(log, QStringLiteral("10000002")).siblingAtColumn(CCardSwingModel::ColumnOperation);

        log.OnTableItemClicked(miNoMap, VantrelGUIToolkit::ItemMapLinkIconRole);
        QCOMPARE(StandIn::Journal::Instance().Count(kShowFrame), 0);
        Settle();
        // Not even the details: the click on a disabled map icon is no click on the row.
        QCOMPARE(HolderName(log), QStringLiteral("-"));
        QCOMPARE(Downloads(), 0);

        log.OnTableItemClicked(miOnMap, VantrelGUIToolkit::ItemMapLinkIconRole);
        QCOMPARE(StandIn::Journal::Instance().Count(kShowFrame), 1);
        const QVariantMap mapArgs = StandIn::Journal::Instance().Last(kShowFrame).mapArgs;
        QCOMPARE(mapArgs.value("from").toString(), QStringLiteral("ZorvelPlugin"));
        QCOMPARE(mapArgs.value("plugin").toString(), QStringLiteral("PlenMarkPlugin"));
        QCOMPARE(mapArgs.value("module").toString(), QStringLiteral("PlenmarkPlugin"));
        QCOMPARE(mapArgs.value("deviceGuid").toString(), QString::fromStdString(kMainGuid));
        QCOMPARE(mapArgs.value("id").toInt(), 1);
        QCOMPARE(mapArgs.value("show").toBool(), true);
        QCOMPARE(HolderName(log), QStringLiteral("-"));
        Settle();
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));

        // Without the host's device manager nothing opens.
        StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
        log.OnTableItemClicked(miOnMap, VantrelGUIToolkit::ItemMapLinkIconRole);
        QCOMPARE(StandIn::Journal::Instance().Count(kShowFrame), 1);
        m_fixture.Init();
        Settle();
    }

    // The row's map icon is on, but the reader has left the map since the
    // swipe: no map opens, and the click still refreshes the row's details.
    void mapLinkWithoutMapId()
    {
        CRealCardLogMonitorWidget log;
        const QString kShowFrame = QStringLiteral("CPublicClientController::ShowFrame");
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        const QModelIndex miCell = ProxyRowOf(log, QStringLiteral("10000001")).siblingAtColumn(CCardSwingModel::ColumnOperation);
        QCOMPARE(miCell.data(CCardSwingModel::MapLinkRole).toInt(), 1);

        sim::SiteData site = sim::CSite::Instance().Data();
        for (sim::SiteReader& reader : site.lstReaders) {
            if (reader.strGuid == QLatin1String("MB-RDR-01")) reader.nMapId = -1;
        }
        sim::CSite::Instance().Load(site);
        StandIn::Journal::Instance().Clear();
        log.OnTableItemClicked(miCell, VantrelGUIToolkit::ItemMapLinkIconRole);
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("IAbstractMorvDeviceManager::GetCardReaderStruct")), 1);
        QCOMPARE(StandIn::Journal::Instance().Count(kShowFrame), 0);
        Settle();
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));
    }

    void outOfMemoryBetweenAcquireAndRelease_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("idCard");
        QTest::newRow("holder tab") << 0 << false;
        QTest::newRow("holder tab, ID card") << 0 << true;
        QTest::newRow("picture tab") << 1 << false;
    }

    // Memory running out inside a refresh, while a view holds a device of
    // the host, is logged; the device still goes back (cleanup checks the
    // ledger) and the card log goes on with the next swipe.
    void outOfMemoryBetweenAcquireAndRelease()
    {
        QFETCH(int, tab);
        QFETCH(bool, idCard);
        COutOfMemoryDeviceManager manager;
        StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(&manager);
        CRealCardLogMonitorWidget log;
        log.OnAutoSelect(true);
        Tabs(log)->setCurrentIndex(tab);
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("WH-RDR-01"), QStringLiteral("10000004"), idCard));
        Settle();
        QVERIFY(sim::CAcquireLedger::Instance().AcquireCount(QStringLiteral("device")) > 0);
        QCOMPARE(sim::CAcquireLedger::Instance().Outstanding(QStringLiteral("device")), 0);
        QVERIFY(!m_fixture.Errors().isEmpty());
        QVERIFY2(m_fixture.Errors().last().contains(QStringLiteral("Out of memory")), qPrintable(m_fixture.Errors().last()));
        QCOMPARE(Downloads(), 0);

        manager.m_bThrow = false;
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        Settle();
        QCOMPARE(Downloads(), kViewsPerPicture);
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));
        StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(m_fixture.Devices());
    }

    // A double click on the captured picture opens it in the preview dialog.
    void picturePreview()
    {
        CRealCardLogMonitorWidget log;
        log.OnAutoSelect(true);
        Tabs(log)->setCurrentIndex(1);
        m_fixture.m_emitter.Swipe(Swipe(QStringLiteral("MB-RDR-01"), QStringLiteral("10000001")));
        Settle();
        bool bButtonsHidden = false;
        TestSupport::CModalAnswer answer([&bButtonsHidden](QDialog* pDialog) {
            bButtonsHidden = TestSupport::Child(*pDialog, "m_pBtnCapture")->isHidden()
                          && TestSupport::Child(*pDialog, "m_pBtnOpenDoor")->isHidden();
        });
        QTest::mouseDClick(TestSupport::Label(*log.GetPicturePanel(), "m_pLabelPixmapPreview"), Qt::LeftButton);
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(answer.DialogClass(), QStringLiteral("StatusMonitorPlugin::CDlgPreviewPicture"));
        QVERIFY(bButtonsHidden);
    }
};

QTEST_MAIN(TestCardLogViews)
#include "tst_CardLogViews.moc"

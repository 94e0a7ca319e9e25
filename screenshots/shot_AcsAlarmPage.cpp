// The access alarm page with live rows: the host's access events of the
// default site as they come (door, card-reader, alarm-input and controller
// events, card swipes with their captured pictures), filtered by the
// subscription stored in the module's database; one subscribed kind is
// switched off and its events stay out. No page of the module places this
// page: this program builds it as its tests do. With ZORVEL_SCREENSHOT_DIR
// set, the picture is written there as access-alarm-page.png (docs/images/
// holds the committed one).
#include <QtTest>

#include <QDir>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include <Corvane/FileUtil.h>
#include <Kelvault/SQLite3Conn.h>
#include <SimHost.h>
#include <VantrelGUIToolkit/TableView.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/HostDatabaseSchema.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/swipes/SimSwipeEmitter.h>

#include "ShotPictures.h"
#include "common/ACSAlarmDataConvert.h"
#include "common/AcsAlarmModel.h"
#include "ui/alarm-monitor/AcsAlarmMonitorWidget.h"

using namespace StatusMonitorPlugin;

namespace {

const char* const kMainController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
const char* const kWarehouseController = "7C1E0A52-0002-4B8F-9D11-0000000000B2";

// One host event: an object of the site (none for a controller's own
// event), or a card swipe at a reader.
struct Sample
{
    int nObjectType;
    const char* szController;
    const char* szControllerName;
    const char* szObjectGUID;
    const char* szObjectName;
    int nEventCode;
    const char* szCard;   // a swipe: the card
};

// Oldest first: the page shows the newest at the top.
const Sample kSamples[] = {
    {13, kMainController, "Main Building Controller", "", "", 0x10304, nullptr},
    {15, kMainController, "", "MB-RDR-01", "", 0x30902, "10000001"},
    {14, kMainController, "Main Building Controller", "MB-DOOR-02", "Lobby", 0x30907, nullptr},
    {16, kMainController, "Main Building Controller", "MB-AI-01", "Lobby Smoke Detector", 0x10315, nullptr},
    {15, kWarehouseController, "", "WH-RDR-01", "", 0x30902, "10000004"},
    {14, kMainController, "Main Building Controller", "MB-DOOR-03", "Server Room", 0x30700, nullptr},
    {16, kWarehouseController, "Warehouse Controller", "WH-AI-01", "Dock Door Contact", 0x10315, nullptr},
    {15, kMainController, "", "MB-RDR-03", "", 0x30301, "10000006"},
    {16, kMainController, "Main Building Controller", "MB-AI-02", "Server Room Water Sensor", 0x30F01, nullptr},
    {15, kMainController, "", "MB-RDR-02", "", 0x30902, "10000002"},
    {14, kMainController, "Main Building Controller", "MB-DOOR-01", "Main Entrance", 0x30D05, nullptr},
};

// The kind the operator switched off: its events never show.
const int kSwitchedOffCode = 0x30605;

int Major(int nCode)
{
    int nMajor = -1;
    int nMinor = -1;
    CACSAlarmDataConvert::AlarmTypeToMajorMinor(nMajor, nMinor, nCode);
    return nMajor;
}

int Minor(int nCode)
{
    int nMajor = -1;
    int nMinor = -1;
    CACSAlarmDataConvert::AlarmTypeToMajorMinor(nMajor, nMinor, nCode);
    return nMinor;
}

void EmitEvent(const Sample& sample, unsigned int nAlarmId, qint64 tEvent)
{
    ViewBroker::CClientAlarmEventPool event;
    event.SetAlarmID(nAlarmId);
    event.SetAlarmTime(tEvent);
    event.SetObjectType(sample.nObjectType);
    event.SetObjectGUID(sample.szObjectGUID);
    event.SetObjectName(sample.szObjectName);
    event.SetAbstractDeviceGUID(sample.szController);
    event.SetDeviceName(sample.szControllerName);
    event.SetAlarmPulse(true);
    vantreldesk::ACSAlarmStruct struAcs;
    struAcs.nAlarmType = sample.nEventCode;
    event.SetACSAlarmData(struAcs);
    emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);
}

} // namespace

class ShotAcsAlarmPage : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    QTemporaryDir m_dir;
    Kelvault::CSQLite3Conn m_db;

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        // The host's database in the executable's folder, its tables made
        // as the host makes them.
        QVERIFY(m_dir.isValid());
        Corvane::FileUtil::SetCurExeDirForTesting(m_dir.path().toStdString());
        m_db.Open(m_dir.path().toStdString() + "/Quellith", true, std::string());
        for (const ViewBroker::HostTableSchema& table : ViewBroker::HostDatabaseSchema::Tables("Quellith")) {
            QVERIFY(m_db.Execute(table.strCreateSql));
        }
    }
    void cleanupTestCase()
    {
        m_host.CleanupTestCase();
        Corvane::FileUtil::SetCurExeDirForTesting(std::string());
    }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void alarmPage();
};

void ShotAcsAlarmPage::alarmPage()
{
    // The stored subscription: every kind of the samples shown, one kind off.
    std::vector<EventSubdescription> vecSubscription;
    for (const Sample& sample : kSamples) {
        vecSubscription.push_back({Major(sample.nEventCode), Minor(sample.nEventCode), true});
    }
    vecSubscription.push_back({Major(kSwitchedOffCode), Minor(kSwitchedOffCode), false});
    QVERIFY(CAcsAlarmMonitorWidget::StoreSubscription(vecSubscription));

    CAcsAlarmMonitorWidget page;
    page.setWindowTitle(QStringLiteral("Access Alarms"));
    page.resize(1240, 330);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.IsSubscribed(Major(0x30902), Minor(0x30902)));

    sim::CSimSwipeEmitter emitter;
    emitter.SetPictureDelay(0);
    qint64 tEvent = QDateTime(QDate(2024, 3, 18), QTime(8, 2, 11)).toSecsSinceEpoch();
    unsigned int nAlarmId = 5100;
    const int nCount = int(sizeof(kSamples) / sizeof(kSamples[0]));
    for (int i = 0; i < nCount; ++i) {
        const Sample& sample = kSamples[i];
        if (sample.szCard) {
            // A card swipe: the controller's event, then its captured picture.
            sim::SimSwipe swipe;
            swipe.strReaderGuid = QString::fromLatin1(sample.szObjectGUID);
            swipe.strCardNo = QString::fromLatin1(sample.szCard);
            swipe.nEventCode = sample.nEventCode;
            swipe.tSwipe = tEvent;
            QVERIFY(emitter.Swipe(swipe) != sim::CSimSwipeEmitter::kNoAlarm);
        } else {
            EmitEvent(sample, ++nAlarmId, tEvent);
        }
        if (i == 4) {
            // A swipe of the kind switched off comes in between and stays out.
            sim::SimSwipe swipe;
            swipe.strReaderGuid = QStringLiteral("MB-RDR-01");
            swipe.strCardNo = QStringLiteral("10000003");
            swipe.nEventCode = kSwitchedOffCode;
            swipe.tSwipe = tEvent + 5;
            QVERIFY(emitter.Swipe(swipe) != sim::CSimSwipeEmitter::kNoAlarm);
        }
        tEvent += 137;
    }
    QCoreApplication::processEvents();
    CAcsAlarmModel* pModel = page.GetModel();
    QCOMPARE(pModel->rowCount(), nCount);
    for (int nRow = 0; nRow < pModel->rowCount(); ++nRow) {
        QVERIFY(pModel->index(nRow, CAcsAlarmModel::ColumnAlarmContents).data().toString()
                != CACSAlarmDataConvert::Instance()->GetAlarmText(Major(kSwitchedOffCode), Minor(kSwitchedOffCode)));
    }

    VantrelGUIToolkit::CTableView* pTable = page.GetTable();
    pTable->setColumnWidth(0, 160);
    pTable->setColumnWidth(1, 190);
    pTable->setColumnWidth(2, 410);
    pTable->setColumnWidth(3, 330);
    pTable->horizontalHeader()->setStretchLastSection(true);
    pTable->setCurrentIndex(page.GetProxyModel()->index(1, 0));
    QCoreApplication::processEvents();

    const QImage image = page.grab().toImage();
    // The newest row (the main entrance's door, its camera online): the map
    // and live-video icons are drawn, each in its own colour.
    const QModelIndex miIcons = page.GetProxyModel()->index(0, CAcsAlarmModel::ColumnOperation);
    QList<QRgb> lstColours;
    for (int nRole : {436, 437}) {
        const QRect rc = pTable->IconRect(miIcons, nRole);
        QVERIFY2(!rc.isEmpty(), qPrintable(QString::number(nRole)));
        const QPoint pt = pTable->viewport()->mapTo(&page, rc.topLeft() + QPoint(2, 2));
        lstColours << image.pixel(pt * image.devicePixelRatio());
    }
    QVERIFY(lstColours.at(0) != lstColours.at(1));
    QVERIFY(ShotPictures::Save(image, QStringLiteral("access-alarm-page.png")));
}

QTEST_MAIN(ShotAcsAlarmPage)
#include "shot_AcsAlarmPage.moc"

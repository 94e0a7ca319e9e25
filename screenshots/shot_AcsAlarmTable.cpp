// Shows the access alarm model in the toolkit's table offscreen, filled with
// a realistic list of access alarms of the default site (doors, card
// readers, alarm inputs and a device event; some with a captured picture,
// some with a linked camera that is offline), and checks what is drawn.
// With ZORVEL_SCREENSHOT_DIR set, the picture is written there as
// access-alarm-table.png (docs/images/ holds the committed one).
#include "common/ACSAlarmDataConvert.h"
#include "common/AcsAlarmModel.h"

#include <QDir>
#include <QHeaderView>
#include <QtTest>

#include <HostResources.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TableView.h>

using namespace StatusMonitorPlugin;

namespace {

struct Sample
{
    int nObjectType;
    const char* szKind;
    const char* szPosition;
    const char* szObjectGUID;
    int nEventCode;
    int nCamera;
    bool bMapLink;
};

const char* const kMainController = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
const char* const kWarehouseController = "7C1E0A52-0002-4B8F-9D11-0000000000B2";

// Oldest first: the model shows the last one at the top.
const Sample kSamples[] = {
    {13, "Device Event", "Main Building Controller", kMainController, 0x10304, -1, true},
    {15, "CardReader Event", "Main Building Controller:Main Entrance Reader", "MB-RDR-01", 0x30902, 101, true},
    {14, "Door Event", "Main Building Controller:Lobby", "MB-DOOR-02", 0x30907, 102, true},
    {16, "AlarmInput Event", "Warehouse Controller:Dock Zone 1", "WH-AIN-01", 0x10315, 104, false},
    {15, "CardReader Event", "Warehouse Controller:Dock Gate Reader", "WH-RDR-01", 0x30402, 104, true},
    {14, "Door Event", "Main Building Controller:Server Room", "MB-DOOR-03", 0x30700, 103, true},
    {15, "CardReader Event", "Main Building Controller:Server Room Reader", "MB-RDR-03", 0x30301, 103, true},
    {14, "Door Event", "Warehouse Controller:Cold Store", "WH-DOOR-03", 0x30801, -1, true},
    {17, "AlarmInput Event", "Warehouse Controller:Yard Fence", "WH-AIN-02", 0x30F01, 104, true},
    {15, "CardReader Event", "Main Building Controller:Main Entrance Reader", "MB-RDR-01", 0x30605, 101, true},
    {14, "Door Event", "Main Building Controller:Main Entrance", "MB-DOOR-01", 0x30D05, 101, true},
};

} // namespace

class ShotAcsAlarmTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitHostResources(); }
    void cleanup() { StandIn::Script::Instance().Clear(); }
    void alarmTable();
};

void ShotAcsAlarmTable::alarmTable()
{
    CAcsAlarmModel model;
    const int nCount = int(sizeof(kSamples) / sizeof(kSamples[0]));
    for (int i = 0; i < nCount; ++i) {
        const Sample& sample = kSamples[i];
        AcsAlarmRowStruct row;
        row.nAlarmId = 5100 + i;
        row.strEventKind = sample.szKind;
        row.tEventTime = QDateTime(QDate(2024, 3, 18), QTime(8, 2, 11)).toSecsSinceEpoch() + i * 137;
        row.strPosition = sample.szPosition;
        row.strDeviceGUID = sample.nObjectType == 13 || QByteArray(sample.szPosition).startsWith("Main")
            ? kMainController : kWarehouseController;
        int nMajor = -1;
        int nMinor = -1;
        CACSAlarmDataConvert::AlarmTypeToMajorMinor(nMajor, nMinor, sample.nEventCode);
        row.strEventText = CACSAlarmDataConvert::Instance()->GetAlarmText(nMajor, nMinor);
        QVERIFY2(!row.strEventText.isEmpty(), qPrintable(QString::number(sample.nEventCode, 16)));
        row.nLinkCameraId = sample.nCamera;
        row.strObjectGUID = sample.szObjectGUID;
        row.nObjectType = sample.nObjectType;
        row.bMapLink = sample.bMapLink;
        // The dock camera has gone offline.
        if (sample.nCamera == 104)
            StandIn::Script::Instance().SetAnswer(QStringLiteral("ICamera::IsOnline"), false, 1);
        model.AddAlarmRecord(row);
    }
    // The controllers reported pictures for some of the card-reader and door alarms.
    for (int nAlarm : {5101, 5104, 5106, 5109, 5110})
        model.UpdatePicture(nAlarm, kMainController, QStringLiteral("sim://capture/MB-RDR-01/%1/1710749000").arg(nAlarm));
    QCOMPARE(model.rowCount(), nCount);

    VantrelGUIToolkit::CTableView view;
    view.setWindowTitle(QStringLiteral("Access Alarms"));
    view.setModel(&model);
    view.resize(1240, 280);
    view.setColumnWidth(0, 160);
    view.setColumnWidth(1, 190);
    view.setColumnWidth(2, 410);
    view.setColumnWidth(3, 370);
    view.horizontalHeader()->setStretchLastSection(true);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(1, 0));
    QCoreApplication::processEvents();

    const QImage image = view.grab().toImage();
    // Row 0 (the main-entrance door, camera online, picture attached): all
    // three icons are drawn, each in its own colour.
    const QModelIndex miIcons = model.index(0, CAcsAlarmModel::ColumnOperation);
    QList<QRgb> lstColours;
    for (int nRole : {436, 437, 438}) {
        const QRect rc = view.IconRect(miIcons, nRole);
        QVERIFY2(!rc.isEmpty(), qPrintable(QString::number(nRole)));
        const QPoint pt = view.viewport()->mapTo(&view, rc.topLeft() + QPoint(2, 2));
        lstColours << image.pixel(pt * image.devicePixelRatio());
    }
    QVERIFY(lstColours.at(0) != lstColours.at(1) && lstColours.at(1) != lstColours.at(2));
    // The device event at the bottom has a disabled map icon and no camera.
    QCOMPARE(model.index(nCount - 1, 4).data(CAcsAlarmModel::MapLinkRole).toInt(), 0);

    const QByteArray baDir = qgetenv("ZORVEL_SCREENSHOT_DIR");
    if (!baDir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(baDir));
        QVERIFY(image.save(QDir(QString::fromLocal8Bit(baDir)).filePath("access-alarm-table.png")));
    }
}

QTEST_MAIN(ShotAcsAlarmTable)
#include "shot_AcsAlarmTable.moc"

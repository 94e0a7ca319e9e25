// The access alarm model's own columns and roles: the kind of event, the
// object of the alarm, the map icon that a device never has, the live-video
// and picture icons with their tool tips, addresses kept whole, and the map
// id of an alarm input. What it shares with the card-swipe model is tested
// for both in tests/ZorvelPlugin/common/tst_AccessTableRows.cpp.
#include "common/AcsAlarmModel.h"

#include <QtTest>

#include <HostResources.h>
#include <MarkingTranslator.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "TreeModelCells.h"

using StatusMonitorPlugin::AcsAlarmRowStruct;
using StatusMonitorPlugin::CAcsAlarmModel;

namespace {

// The trailing slash is part of the value, because Icon() appends the bare file name directly to
// it.
const char* const kIconDir = ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/";

// Builds a complete row whose event time follows from its id, so id 5 gives 1700000005. The linked
// camera keeps the struct's default, so a test that depends on a camera must set nLinkCameraId
// itself.
AcsAlarmRowStruct Alarm(int nAlarmId, int nObjectType = CAcsAlarmModel::DoorObject)
{
    AcsAlarmRowStruct s;
    s.nAlarmId = nAlarmId;
    s.strEventKind = "Door Event";
    s.tEventTime = 1700000000 + nAlarmId;
    s.strPosition = "Main Building Controller:Main Entrance";
    s.strDeviceGUID = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
    s.strEventText = QStringLiteral("Door Open Timeout");
    s.strObjectGUID = "MB-DOOR-01";
    s.nObjectType = nObjectType;
    s.bMapLink = true;
    return s;
}

using TreeModelCells::HasRole;
using TreeModelCells::Role;

// A path that cannot be loaded gives a null QImage and no error, so initTestCase() checks the icon
// names before a test compares with them.
QImage Icon(const char* szName)
{
    return QImage(QString::fromLatin1(kIconDir) + QLatin1String(szName));
}

// QImage equality also compares the pixel format, so both sides of a comparison are brought to
// ARGB32. A cell without the role gives a null image, which is unequal to a loaded icon.
QImage IconOf(const CAcsAlarmModel& model, int nRow, int nRole)
{
    const QImage image = Role(model, nRow, CAcsAlarmModel::ColumnOperation, nRole).value<QPixmap>().toImage();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the function of the same name, which then runs once per table row.
class tst_AcsAlarmModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void roles_data();
    void roles();
    void mapIcon_data();
    void mapIcon();
    void liveVideoIcon_data();
    void liveVideoIcon();
    void updatePicture();
    void alarmInputMapId_data();
    void alarmInputMapId();

private:
    // Marks texts of the model's own translation context with "[M]", so an expected text with that
    // mark shows both that it was translated and in which context.
    TestSupport::CMarkingTranslator m_translator{{"StatusMonitorPlugin::CAcsAlarmModel", "[M]"}};
};

void tst_AcsAlarmModel::initTestCase()
{
    InitHostResources();
    QVERIFY(m_translator.Install());
    // The icons the rows use are distinct pictures of the host.
    const char* const kIcons[] = {"MapLink.png", "MapLinkDisable.png", "Preview.png",
                                  "PreviewDisable.png", "picview.png", "picviewDis.png"};
    // Keyed by pixel bytes, so two identical pictures would collapse into one entry and leave
    // fewer than six. The icon tests rely on the difference: with equal pictures, an active icon
    // could not be told from a disabled one.
    QSet<QByteArray> setIcons;
    for (const char* szIcon : kIcons) {
        const QImage image = Icon(szIcon).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), szIcon);
        setIcons.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
    }
    QCOMPARE(setIcons.size(), 6);
}

// Qt Test calls this after each data row as well. Without it the offline answer scripted in
// liveVideoIcon() would still hold for the rows and tests that follow.
void tst_AcsAlarmModel::cleanup()
{
    StandIn::Script::Instance().Clear();
    StandIn::Journal::Instance().Clear();
}

void tst_AcsAlarmModel::roles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int D = Qt::DisplayRole;
    const int O = CAcsAlarmModel::ColumnOperation;
    QTest::newRow("kind") << 0 << D << QVariant("Door Event");
    QTest::newRow("object GUID") << O << int(CAcsAlarmModel::ObjectGUIDRole) << QVariant("MB-DOOR-01");
    QTest::newRow("object type") << O << int(CAcsAlarmModel::ObjectTypeRole) << QVariant(14);
    QTest::newRow("map active") << O << int(CAcsAlarmModel::MapLinkRole) << QVariant(1);
    // The operation cell is read by role number here: 436, 437 and 438 give the map, live-video
    // and picture icons, and 466, 467 and 468 their tool tips in the same order.
    QTest::newRow("video tool tip") << O << 467 << QVariant("[M]Preview Video");
    QTest::newRow("picture tool tip") << O << 468 << QVariant("[M]Preview Picture");
    // An invalid QVariant stands for a role that the cell does not carry.
    QTest::newRow("data only on the operation cell") << 0 << int(CAcsAlarmModel::ObjectGUIDRole) << QVariant();
    QTest::newRow("icons only on the operation cell") << 3 << 436 << QVariant();
}

void tst_AcsAlarmModel::roles()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    CAcsAlarmModel model;
    AcsAlarmRowStruct s = Alarm(7);
    s.nLinkCameraId = 101;
    model.AddAlarmRecord(Alarm(6));
    model.AddAlarmRecord(s);
    TreeModelCells::CompareCell(Role(model, 0, column, role), expected);
}

// The icon is active when the row has a map link and its object is not a device, type 13. The row
// with type 13 and a link separates the two conditions: the flag alone would give 1, but 0 is
// expected.
void tst_AcsAlarmModel::mapIcon_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<bool>("mapLink");
    QTest::addColumn<int>("active");
    QTest::newRow("door with map link") << 14 << true << 1;
    QTest::newRow("door without map link") << 14 << false << 0;
    QTest::newRow("card reader with map link") << 15 << true << 1;
    QTest::newRow("alarm input with map link") << 16 << true << 1;
    QTest::newRow("device, even with a map link") << 13 << true << 0;
    QTest::newRow("device without map link") << 13 << false << 0;
}

void tst_AcsAlarmModel::mapIcon()
{
    QFETCH(int, objectType);
    QFETCH(bool, mapLink);
    QFETCH(int, active);
    CAcsAlarmModel model;
    AcsAlarmRowStruct s = Alarm(1, objectType);
    s.bMapLink = mapLink;
    model.AddAlarmRecord(s);
    // MapLinkRole gives the outcome after the object type is considered, not the row's bMapLink.
    // The literal 4 is the operation cell that IconOf() reaches through ColumnOperation, so both
    // must change if that column moves.
    QCOMPARE(Role(model, 0, 4, CAcsAlarmModel::MapLinkRole), QVariant(active));
    QCOMPARE(IconOf(model, 0, 436), Icon(active ? "MapLink.png" : "MapLinkDisable.png").convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(Role(model, 0, 4, 466).toString(), QStringLiteral("[M]Goto Emap"));
}

void tst_AcsAlarmModel::liveVideoIcon_data()
{
    QTest::addColumn<int>("camera");
    QTest::addColumn<bool>("scriptOffline");
    QTest::addColumn<bool>("active");
    QTest::newRow("no linked camera") << -1 << false << false;
    QTest::newRow("online camera") << 101 << false << true;
    QTest::newRow("offline camera") << 101 << true << false;
    QTest::newRow("camera the host does not know") << 999 << false << false;
}

// The live-video icon is active only for a linked camera that the host reports online.
void tst_AcsAlarmModel::liveVideoIcon()
{
    QFETCH(int, camera);
    QFETCH(bool, scriptOffline);
    QFETCH(bool, active);
    // The answer is set before the row is added, so it is in force whether the model asks the host
    // on adding or on reading. It is keyed by the call's name and not by a camera id.
    if (scriptOffline)
        StandIn::Script::Instance().SetAnswer(QStringLiteral("ICamera::IsOnline"), false);
    CAcsAlarmModel model;
    AcsAlarmRowStruct s = Alarm(1);
    s.nLinkCameraId = camera;
    model.AddAlarmRecord(s);
    QCOMPARE(IconOf(model, 0, 437), Icon(active ? "Preview.png" : "PreviewDisable.png").convertToFormat(QImage::Format_ARGB32));
    // The tool tip is the same for the active and the disabled icon.
    QCOMPARE(Role(model, 0, 4, 467).toString(), QStringLiteral("[M]Preview Video"));
}

// A picture address reaches every row of its alarm id, and only those; the
// picture icon turns active with its tool tip.
void tst_AcsAlarmModel::updatePicture()
{
    CAcsAlarmModel model;
    // With ids 5, 6, 5 the other alarm lies in the middle, so rows 0 and 2 are the matching ones
    // whichever end new rows are added at.
    model.AddAlarmRecord(Alarm(5));
    model.AddAlarmRecord(Alarm(6));
    model.AddAlarmRecord(Alarm(5));
    QCOMPARE(IconOf(model, 0, 438), Icon("picviewDis.png").convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(Role(model, 0, 4, 468).toString(), QStringLiteral("[M]Preview Picture"));

    // Created after the rows are added, so it records just what UpdatePicture() emits. The number
    // of signals is left open; one for each row or one for a range would both pass.
    QSignalSpy spyChanged(&model, &QAbstractItemModel::dataChanged);
    const QString strUrl = QStringLiteral("sim://capture/MB-RDR-01/5/1700000005##sim://photo/10000001");
    model.UpdatePicture(5, "7C1E0A52-0001-4B8F-9D11-0000000000A1", strUrl);
    QVERIFY(spyChanged.count() > 0);
    for (int nRow : {0, 2}) {
        QCOMPARE(Role(model, nRow, 4, CAcsAlarmModel::PictureAttachedRole), QVariant(1));
        // The address is kept whole: this table does not split it.
        QCOMPARE(Role(model, nRow, 4, CAcsAlarmModel::PictureUrlRole).toString(), strUrl);
        QCOMPARE(Role(model, nRow, 4, CAcsAlarmModel::PictureGUIDRole).toString(),
                 QStringLiteral("7C1E0A52-0001-4B8F-9D11-0000000000A1"));
        QCOMPARE(IconOf(model, nRow, 438), Icon("picview.png").convertToFormat(QImage::Format_ARGB32));
        QCOMPARE(Role(model, nRow, 4, 468).toString(), QStringLiteral("[M]Preview Picture"));
    }
    QCOMPARE(Role(model, 1, 4, CAcsAlarmModel::PictureAttachedRole), QVariant(0));
    // A row without a picture lacks the address role altogether, while PictureAttachedRole is
    // present with 0.
    QVERIFY(!HasRole(model, 1, 4, CAcsAlarmModel::PictureUrlRole));
    QCOMPARE(IconOf(model, 1, 438), Icon("picviewDis.png").convertToFormat(QImage::Format_ARGB32));

    // A later address replaces the earlier one.
    model.UpdatePicture(5, "OTHER-GUID", QStringLiteral("sim://capture/MB-RDR-01/5/1700000099"));
    // The address is read from one matching row and the GUID from the other, so the second update
    // is seen to reach both rows.
    QCOMPARE(Role(model, 0, 4, CAcsAlarmModel::PictureUrlRole).toString(), QStringLiteral("sim://capture/MB-RDR-01/5/1700000099"));
    QCOMPARE(Role(model, 2, 4, CAcsAlarmModel::PictureGUIDRole).toString(), QStringLiteral("OTHER-GUID"));
}

// A valid id is moved up by 100000, so 12 becomes 100012, and id 0 counts as valid. Negative ids
// all end as -1, not as the id plus the offset.
void tst_AcsAlarmModel::alarmInputMapId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mapId");
    QTest::newRow("on no map") << -1 << -1;
    QTest::newRow("any negative id is none") << -7 << -1;
    QTest::newRow("first alarm input") << 0 << 100000;
    QTest::newRow("alarm input 12") << 12 << 100012;
    QTest::newRow("largest id that takes the offset") << std::numeric_limits<int>::max() - 100000
                                                       << std::numeric_limits<int>::max();
    // For a 32-bit int the largest usable id is 2147383647, which gives exactly 2147483647. This
    // id is one higher; adding the offset would overflow, so -1 is expected.
    QTest::newRow("id past the offset range") << std::numeric_limits<int>::max() - 99999 << -1;
}

// "No map" stays "no map": the offset is added only to a real id.
void tst_AcsAlarmModel::alarmInputMapId()
{
    QFETCH(int, id);
    QFETCH(int, mapId);
    QCOMPARE(CAcsAlarmModel::MapIdOfAlarmInput(id), mapId);
}

// The moc output is included below because the Q_OBJECT class is declared in this .cpp; without it
// the class would have no meta-object and its slots could not be run.
QTEST_MAIN(tst_AcsAlarmModel)
#include "tst_AcsAlarmModel.moc"

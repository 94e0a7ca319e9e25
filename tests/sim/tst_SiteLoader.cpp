// The site file reader: the embedded default site, and malformed files each
// refused with an error that names the place and, for a value of the wrong
// type, what was given instead.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sim/SiteLoader.h>

using sim::CSiteLoader;
using sim::SiteData;

namespace {

// A small valid site; each piece may be replaced by a row of a test.
struct SitePieces
{
    QString strControllers = R"([{"guid":"C1","name":"Ctl","capabilities":["manualSnapshot"],"doors":[
                                   {"id":1,"guid":"D1","number":1,"name":"Door","reader":{"guid":"R1","camera":7}},
                                   {"id":2,"guid":"D2","number":2,"name":"Door 2"}]}])";
    QString strGroups = R"([{"id":1,"name":"G","doors":[1,2]}])";
    QString strCameras = R"([{"id":7,"guid":"K7","name":"Cam"}])";
    QString strPeople = R"([{"id":1,"name":"P","card":"100"}])";
    QString strTimeline = R"([{"at":0,"every":1000,"reader":"R1","card":"100","eventCode":"0x30902"}])";
    QString strExtra;

    QByteArray Json() const
    {
        return QStringLiteral(R"({"name":"Test",%1"controllers":%2,"groups":%3,"cameras":%4,"people":%5,"timeline":%6})")
            .arg(strExtra, strControllers, strGroups, strCameras, strPeople, strTimeline)
            .toUtf8();
    }
};

} // namespace

class tst_SiteLoader : public QObject
{
    Q_OBJECT

private slots:
    void defaultSite()
    {
        const SiteData data = CSiteLoader::DefaultSite();
        QCOMPARE(data.lstControllers.size(), 3);
        int nElevators = 0;
        for (const sim::SiteController& c : data.lstControllers) {
            nElevators += c.kind == sim::ControllerKind::Elevator ? 1 : 0;
        }
        QCOMPARE(nElevators, 1);
        QCOMPARE(data.lstDoors.size(), 12);
        QCOMPARE(data.lstGroups.size(), 3);
        QCOMPARE(data.lstCameras.size(), 4);
        QCOMPARE(data.lstPeople.size(), 8);
        QVERIFY(!data.lstReaders.isEmpty());
        QVERIFY(!data.lstTimeline.isEmpty());

        int nGroupsWithDoor5 = 0;
        for (const sim::SiteGroup& g : data.lstGroups) {
            nGroupsWithDoor5 += g.lstDoorIds.contains(5) ? 1 : 0;
        }
        QCOMPARE(nGroupsWithDoor5, 2);
        // Every door of the site is in some group.
        for (const sim::SiteDoor& d : data.lstDoors) {
            bool bFound = false;
            for (const sim::SiteGroup& g : data.lstGroups) {
                bFound = bFound || g.lstDoorIds.contains(d.nId);
            }
            QVERIFY2(bFound, qPrintable(d.strName));
        }
    }

    void smallSiteLoads()
    {
        SiteData data;
        QString strError;
        QVERIFY2(CSiteLoader::LoadFromJson(SitePieces().Json(), &data, &strError), qPrintable(strError));
        QCOMPARE(data.strName, QStringLiteral("Test"));
        QCOMPARE(data.lstDoors.size(), 2);
        QCOMPARE(data.lstDoors.at(0).strReaderGuid, QStringLiteral("R1"));
        QCOMPARE(data.lstDoors.at(1).strLabel, QStringLiteral("Door2"));
        QCOMPARE(data.lstReaders.size(), 1);
        QCOMPARE(data.lstReaders.at(0).nDoorId, 1);
        QCOMPARE(data.lstReaders.at(0).nCameraId, 7);
        QCOMPARE(data.lstControllers.at(0).lstCapabilities, QStringList{"manualSnapshot"});
        QCOMPARE(data.lstTimeline.at(0).nEventCode, 0x30902);
        QVERIFY(data.op.bAcsOperRight);
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");

        QTest::newRow("not JSON") << QByteArray("{ \"controllers\": [ nope") << "not valid JSON at offset";
        QTest::newRow("empty file") << QByteArray("") << "not valid JSON";
        QTest::newRow("top-level list") << QByteArray("[1, 2]") << "must hold one JSON object";

        auto row = [](const char* szName, void (*fnEdit)(SitePieces&), const char* szExpected) {
            SitePieces p;
            fnEdit(p);
            QTest::newRow(szName) << p.Json() << QString::fromUtf8(szExpected);
        };
        row("controllers not a list", [](SitePieces& p) { p.strControllers = "{}"; },
            "site: \"controllers\" must be a list, not an object");
        row("controller not an object", [](SitePieces& p) { p.strControllers = "[3]"; },
            "controllers[0]: must be an object, not the number 3");
        row("guid of wrong type", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"C1\"", "\"guid\":5"); },
            "controllers[0]: \"guid\" must be a text, not the number 5");
        row("name missing", [](SitePieces& p) { p.strControllers.replace("\"name\":\"Ctl\",", ""); },
            "controllers[0]: \"name\" is missing");
        row("unknown kind", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"C1\"", "\"guid\":\"C1\",\"kind\":\"lift\""); },
            "controllers[0]: \"kind\" must be \"access\" or \"elevator\", not \"lift\"");
        row("capability not a text", [](SitePieces& p) { p.strControllers.replace("[\"manualSnapshot\"]", "[1]"); },
            "controllers[0].capabilities[0]: must be a text, not the number 1");
        row("door id not whole", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":2.5,"); },
            "controllers[0].doors[1]: \"id\" must be a whole number, not the number 2.5");
        row("door id as text", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":\"2\","); },
            "controllers[0].doors[1]: \"id\" must be a whole number, not the string \"2\"");
        row("door id beyond any int", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":1e30,"); },
            "controllers[0].doors[1]: \"id\" is out of range");
        row("controller online as text", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"C1\"", "\"guid\":\"C1\",\"online\":\"false\""); },
            "controllers[0]: \"online\" must be true or false, not the string \"false\"");
        row("door number out of range", [](SitePieces& p) { p.strControllers.replace("\"number\":2", "\"number\":0"); },
            "controllers[0].doors[1]: \"number\" is out of range");
        row("duplicate door id", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":1,"); },
            "controllers[0].doors[1]: door id 1 is used twice");
        row("duplicate door number", [](SitePieces& p) { p.strControllers.replace("\"number\":2", "\"number\":1"); },
            "controllers[0].doors[1]: door number 1 is used twice");
        row("door GUID of the controller", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"D2\"", "\"guid\":\"C1\""); },
            "controllers[0].doors[1]: GUID C1 is used twice");
        row("empty GUID", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"D2\"", "\"guid\":\"\""); },
            "controllers[0].doors[1]: \"guid\" must not be empty");
        row("reader not an object", [](SitePieces& p) { p.strControllers.replace("\"name\":\"Door 2\"", "\"name\":\"Door 2\",\"reader\":\"R2\""); },
            "controllers[0].doors[1]: \"reader\" must be an object, not the string \"R2\"");
        row("duplicate reader GUID", [](SitePieces& p) { p.strControllers.replace("\"name\":\"Door 2\"", "\"name\":\"Door 2\",\"reader\":{\"guid\":\"R1\"}"); },
            "controllers[0].doors[1].reader: GUID R1 is used twice");
        row("second controller reuses a door id", [](SitePieces& p) {
                p.strControllers.chop(1);
                p.strControllers += R"(,{"guid":"C2","name":"Two","doors":[{"id":2,"guid":"D3","number":1,"name":"X"}]}])";
            },
            "controllers[1].doors[0]: door id 2 is used twice");
        row("unknown door in a group", [](SitePieces& p) { p.strGroups = R"([{"id":1,"name":"G","doors":[1,99]}])"; },
            "groups[0].doors[1]: door 99 is not a door of the site");
        row("door of a group as text", [](SitePieces& p) { p.strGroups = R"([{"id":1,"name":"G","doors":["1"]}])"; },
            "groups[0].doors[0]: must be a whole number, not the string \"1\"");
        row("door of a group as fraction", [](SitePieces& p) { p.strGroups = R"([{"id":1,"name":"G","doors":[1,1.5]}])"; },
            "groups[0].doors[1]: must be a whole number, not the number 1.5");
        row("doors of a group as one text", [](SitePieces& p) { p.strGroups = R"([{"id":1,"name":"G","doors":"1,2"}])"; },
            "groups[0]: \"doors\" must be a list, not the string \"1,2\"");
        row("duplicate group id", [](SitePieces& p) { p.strGroups = R"([{"id":1,"name":"G","doors":[1]},{"id":1,"name":"H","doors":[2]}])"; },
            "groups[1]: group id 1 is used twice");
        row("duplicate camera id", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A"},{"id":7,"guid":"K8","name":"B"}])"; },
            "cameras[1]: camera id 7 is used twice");
        row("duplicate camera GUID", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"D1","name":"A"}])"; },
            "cameras[0]: GUID D1 is used twice");
        row("reader's camera unknown", [](SitePieces& p) { p.strCameras = "[]"; },
            "reader R1: camera 7 is not a camera of the site");
        row("person without card", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P"}])"; },
            "people[0]: \"card\" is missing");
        row("card as a number", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P","card":100}])"; },
            "people[0]: \"card\" must be a text, not the number 100");
        row("duplicate card", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P","card":"100"},{"id":2,"name":"Q","card":"100"}])"; },
            "people[1]: card 100 is used twice");
        row("duplicate person id", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P","card":"100"},{"id":1,"name":"Q","card":"101"}])"; },
            "people[1]: person id 1 is used twice");
        row("unknown reader in the timeline", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R9"}])"; },
            "timeline[0]: reader R9 is not a reader of the site");
        row("timeline without offset", [](SitePieces& p) { p.strTimeline = R"([{"reader":"R1"}])"; },
            "timeline[0]: \"at\" is missing");
        row("negative offset", [](SitePieces& p) { p.strTimeline = R"([{"at":-5,"reader":"R1"}])"; },
            "timeline[0]: \"at\" is out of range");
        row("repeat too fast", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"every":5,"reader":"R1"}])"; },
            "timeline[0]: \"every\" must be at least 100 ms");
        row("event code not a number", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R1","eventCode":"legal"}])"; },
            "timeline[0]: \"eventCode\" must be a number text such as \"0x30902\", not the string \"legal\"");
        row("event code as a number", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R1","eventCode":197890}])"; },
            "timeline[0]: \"eventCode\" must be a number text such as \"0x30902\", not the number 197890");
        row("timeline card as a number", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R1","card":100}])"; },
            "timeline[0]: \"card\" must be a text, not the number 100");
        row("operator not an object", [](SitePieces& p) { p.strExtra = R"("operator":true,)"; },
            "operator: must be an object, not true");
        row("operator right not a bool", [](SitePieces& p) { p.strExtra = R"("operator":{"acsOperRight":"yes"},)"; },
            "operator: \"acsOperRight\" must be true or false, not the string \"yes\"");
        row("name of wrong type", [](SitePieces& p) { p.strExtra = R"("captureFolder":[],)"; },
            "site: \"captureFolder\" must be a text, not a list");
    }

    void malformed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        SiteData data;
        data.strName = QStringLiteral("untouched");
        QString strError;
        QVERIFY(!CSiteLoader::LoadFromJson(json, &data, &strError));
        QVERIFY2(strError.contains(expected), qPrintable(strError));
        // Nothing half-loaded.
        QCOMPARE(data.strName, QStringLiteral("untouched"));
        QVERIFY(data.lstControllers.isEmpty() && data.lstDoors.isEmpty() && data.lstReaders.isEmpty());
    }

    void fromFile()
    {
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("site.json"));
        SiteData data;
        QString strError;
        QVERIFY(!CSiteLoader::LoadFromFile(strPath, &data, &strError));
        QVERIFY2(strError.contains(QStringLiteral("cannot read site file")) && strError.contains(strPath), qPrintable(strError));

        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"groups":[{"id":1,"name":"G","doors":[4]}]})");
        file.close();
        QVERIFY(!CSiteLoader::LoadFromFile(strPath, &data, &strError));
        QVERIFY2(strError.startsWith(strPath + QStringLiteral(": groups[0].doors[0]: door 4 is not a door of the site")), qPrintable(strError));

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(SitePieces().Json());
        file.close();
        QVERIFY2(CSiteLoader::LoadFromFile(strPath, &data, &strError), qPrintable(strError));
        QCOMPARE(data.lstDoors.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_SiteLoader)
#include "tst_SiteLoader.moc"

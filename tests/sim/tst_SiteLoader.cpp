// The site file reader: the embedded default site, and malformed files each
// refused with an error that names the place and, for a value of the wrong
// type, what was given instead.
#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sim/SiteLoader.h>

using sim::CSiteLoader;
using sim::SiteData;

namespace {

// A small valid site; each piece may be replaced by a row of a test.
struct SitePieces
{
    // One controller with two doors, of which only the first has a reader, tied to camera 7. Many
    // rows below edit this text by exact match, for example on "id":2, so a change in spacing or
    // key order would turn such an edit into a no-op and the row would then load without an error.
    QString strControllers = R"([{"guid":"C1","name":"Ctl","capabilities":["manualSnapshot"],"doors":[
                                   {"id":1,"guid":"D1","number":1,"name":"Door","reader":{"guid":"R1","camera":7}},
                                   {"id":2,"guid":"D2","number":2,"name":"Door 2"}]}])";
    // Names both doors, so changing a door id in the controllers can break this reference as well.
    QString strGroups = R"([{"id":1,"name":"G","doors":[1,2]}])";
    // Gives only the required values. Reader R1 names this camera, so replacing the list needs
    // another camera 7 unless the broken link is what a row is after.
    QString strCameras = R"([{"id":7,"guid":"K7","name":"Cam"}])";
    QString strPeople = R"([{"id":1,"name":"P","card":"100"}])";
    // Ties reader R1 and card 100 together. The event code is a text in hex, not a JSON number.
    QString strTimeline = R"([{"at":0,"every":1000,"reader":"R1","card":"100","eventCode":"0x30902"}])";
    // Goes in right before "controllers", so any text put here must end with its own comma.
    QString strExtra;

    QByteArray Json() const
    {
        // The call with several arguments fills in the places in one pass, so a percent sign
        // inside a piece is not expanded a second time.
        return QStringLiteral(R"({"name":"Test",%1"controllers":%2,"groups":%3,"cameras":%4,"people":%5,"timeline":%6})")
            .arg(strExtra, strControllers, strGroups, strCameras, strPeople, strTimeline)
            .toUtf8();
    }
};

} // namespace

// Each test loads into a local SiteData and leaves the shared site alone, so no set-up between
// tests is needed. Where a load must succeed, the loader's error text is passed to QVERIFY2, so
// that a failure says what the reader objected to.
class tst_SiteLoader : public QObject
{
    Q_OBJECT

private slots:
    // Pins the embedded site's counts and the special cases other code leans on. Whoever edits
    // that site has to bring these numbers along.
    void defaultSite()
    {
        const SiteData data = CSiteLoader::DefaultSite();
        QCOMPARE(data.lstControllers.size(), 3);
        int nElevators = 0;
        for (const sim::SiteController& c : data.lstControllers) {
            // Counts the one kind only; the other two controllers are not elevators.
            nElevators += c.kind == sim::ControllerKind::Elevator ? 1 : 0;
        }
        QCOMPARE(nElevators, 1);
        QCOMPARE(data.lstDoors.size(), 12);
        QCOMPARE(data.lstGroups.size(), 3);
        QCOMPARE(data.lstCameras.size(), 6);
        QCOMPARE(data.lstPeople.size(), 8);
        QVERIFY(!data.lstReaders.isEmpty());
        QVERIFY(!data.lstTimeline.isEmpty());

        // The demo's video: 104 drops out every 40 s for 5 s, 102 reports
        // motion every 20 s for 8 s.
        const auto camera = [&data](int nId) {
            // Returns a copy, or a default camera when the id is missing, so a camera gone from
            // the site shows up as a failed check and not as a crash.
            for (const sim::SiteCamera& c : data.lstCameras) {
                if (c.nId == nId) return c;
            }
            return sim::SiteCamera();
        };
        // The size is checked first because a failed QCOMPARE leaves the test, so at(0) is not
        // reached on an empty list.
        QCOMPARE(camera(104).lstOutages.size(), 1);
        QCOMPARE(camera(104).lstOutages.at(0).nRepeatMs, 40000);
        QCOMPARE(camera(104).lstOutages.at(0).nDurationMs, 5000);
        // A camera without a linked door holds -1, so zero or more means that a door is set.
        QVERIFY(camera(101).nLinkedDoorId >= 0);
        // The live pane's tools: lock and siren on 101's device, a cloud
        // camera without a stored key, a thermal camera measuring by click.
        QVERIFY(camera(101).alarmHost.bElecLock && camera(101).alarmHost.bSiren);
        QVERIFY(camera(101).tracking.bSupported);
        QCOMPARE(camera(106).nKind, 4);
        QVERIFY(camera(106).streamKey.encrypted && camera(106).streamKey.storedKey.isEmpty());
        QVERIFY(camera(105).bManualThermometry);
        // "eagle" alone would switch eagleEye on as well, so the site has to turn it off
        // explicitly for camera 103.
        QVERIFY(camera(103).bEagle && !camera(103).playback.eagleEye);
        // Asks through the operator, which weighs the operator's own entries together with the
        // camera's.
        for (int nRight : {1, 2, 3, 4, 10}) QVERIFY(data.op.IsCameraRightGranted(camera(101), nRight));
        QCOMPARE(data.lstCameraAlarms.size(), 1);
        QCOMPARE(data.lstCameraAlarms.at(0).nCameraId, 102);
        QCOMPARE(data.lstCameraAlarms.at(0).nAlarmType, 3);
        QCOMPARE(data.lstCameraAlarms.at(0).strName, QStringLiteral("Motion Detection"));
        QCOMPARE(data.lstCameraAlarms.at(0).nRepeatMs, 20000);
        QCOMPARE(data.lstCameraAlarms.at(0).nDurationMs, 8000);

        // Door 5 sits in two groups on purpose of this check: groups may overlap, so the doors of
        // all groups added up can exceed the number of doors.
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
            // Names the first door that is in no group, which a bare QVERIFY would not tell.
            QVERIFY2(bFound, qPrintable(d.strName));
        }
    }

    // Proves that the unedited pieces are valid. The malformed rows depend on this, since
    // otherwise their errors could come from the base text and not from the edit.
    void smallSiteLoads()
    {
        SiteData data;
        QString strError;
        QVERIFY2(CSiteLoader::LoadFromJson(SitePieces().Json(), &data, &strError), qPrintable(strError));
        QCOMPARE(data.strName, QStringLiteral("Test"));
        QCOMPARE(data.lstDoors.size(), 2);
        QCOMPARE(data.lstDoors.at(0).strReaderGuid, QStringLiteral("R1"));
        // The file gives no label. The loader supplies one, without the space that the name "Door
        // 2" has.
        QCOMPARE(data.lstDoors.at(1).strLabel, QStringLiteral("Door2"));
        // Two doors but one reader: the second door has no "reader" entry, and none is made up for
        // it.
        QCOMPARE(data.lstReaders.size(), 1);
        // The file does not state this id. It comes from the door the reader is nested in.
        QCOMPARE(data.lstReaders.at(0).nDoorId, 1);
        QCOMPARE(data.lstReaders.at(0).nCameraId, 7);
        QCOMPARE(data.lstControllers.at(0).lstCapabilities, QStringList{"manualSnapshot"});
        // The text "0x30902" is read as hex, which is 198914 in decimal.
        QCOMPARE(data.lstTimeline.at(0).nEventCode, 0x30902);
        // The small site has no "operator" section, and the right is then granted.
        QVERIFY(data.op.bAcsOperRight);
    }

    // A controller's alarm inputs: what a file gives, and the defaults (no
    // id, no camera, the first kind, a name by position).
    void alarmInputValues()
    {
        SitePieces pieces;
        // Puts the list in front of "capabilities", a key that occurs once in the controller text.
        // The first input gives each value, the second only its GUID.
        pieces.strControllers.replace("\"capabilities\"", R"("alarmInputs":[{"id":4,"guid":"A1","name":"Gate","camera":7,"mapLink":true,"kind":17},{"guid":"A2"}],"capabilities")");
        SiteData data;
        QString strError;
        QVERIFY2(CSiteLoader::LoadFromJson(pieces.Json(), &data, &strError), qPrintable(strError));
        QCOMPARE(data.lstAlarmInputs.size(), 2);
        const sim::SiteAlarmInput& given = data.lstAlarmInputs.at(0);
        QCOMPARE(given.nId, 4);
        QCOMPARE(given.strName, QStringLiteral("Gate"));
        // Taken from the enclosing controller, as the input itself does not name one.
        QCOMPARE(given.strControllerGuid, QStringLiteral("C1"));
        QCOMPARE(given.nCameraId, 7);
        // Kind 17 sets bEx. Without a "kind" the flag stays false, as the second input shows.
        QVERIFY(given.bMapLink && given.bEx);
        const sim::SiteAlarmInput& plain = data.lstAlarmInputs.at(1);
        QCOMPARE(plain.nId, -1);
        // The position counts from 1, so the entry at index 1 becomes number 2.
        QCOMPARE(plain.strName, QStringLiteral("Alarm Input 2"));
        QCOMPARE(plain.nCameraId, -1);
        QVERIFY(!plain.bMapLink && !plain.bEx);
    }

    // Each row holds one broken file and a piece of the error it must give. The test looks for
    // that piece anywhere in the message, so a row may leave out the place or a changing detail
    // such as the offset.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");

        QTest::newRow("not JSON") << QByteArray("{ \"controllers\": [ nope") << "not valid JSON at offset";
        // An empty file is a parse error and does not count as a site without content.
        QTest::newRow("empty file") << QByteArray("") << "not valid JSON";
        // This is valid JSON, so it passes the parser and is refused for its shape.
        QTest::newRow("top-level list") << QByteArray("[1, 2]") << "must hold one JSON object";

        // Starts from fresh valid pieces for each row, so edits do not add up. The edit is a plain
        // function pointer, hence the lambdas passed in cannot capture anything.
        auto row = [](const char* szName, void (*fnEdit)(SitePieces&), const char* szExpected) {
            SitePieces p;
            fnEdit(p);
            QTest::newRow(szName) << p.Json() << QString::fromUtf8(szExpected);
        };
        row("controllers not a list", [](SitePieces& p) { p.strControllers = "{}"; },
            "site: \"controllers\" must be a list, not an object");
        row("controller not an object", [](SitePieces& p) { p.strControllers = "[3]"; },
            "controllers[0]: must be an object, not the number 3");
        // The match includes the value C1, so only the controller's GUID changes and not those of
        // its doors or the reader.
        row("guid of wrong type", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"C1\"", "\"guid\":5"); },
            "controllers[0]: \"guid\" must be a text, not the number 5");
        row("name missing", [](SitePieces& p) { p.strControllers.replace("\"name\":\"Ctl\",", ""); },
            "controllers[0]: \"name\" is missing");
        row("unknown kind", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"C1\"", "\"guid\":\"C1\",\"kind\":\"lift\""); },
            "controllers[0]: \"kind\" must be \"access\" or \"elevator\", not \"lift\"");
        row("capability not a text", [](SitePieces& p) { p.strControllers.replace("[\"manualSnapshot\"]", "[1]"); },
            "controllers[0].capabilities[0]: must be a text, not the number 1");
        // With its comma, this text matches the second door alone. That is why the expected place
        // is doors[1].
        row("door id not whole", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":2.5,"); },
            "controllers[0].doors[1]: \"id\" must be a whole number, not the number 2.5");
        row("door id as text", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":\"2\","); },
            "controllers[0].doors[1]: \"id\" must be a whole number, not the string \"2\"");
        // 1e30 is a whole number as a double but fits no int, so the range has to be checked
        // before the conversion.
        row("door id beyond any int", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":1e30,"); },
            "controllers[0].doors[1]: \"id\" is out of range");
        // The text "false" is refused and not turned into a flag, since a non-empty text could
        // easily be taken for true.
        row("controller online as text", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"C1\"", "\"guid\":\"C1\",\"online\":\"false\""); },
            "controllers[0]: \"online\" must be true or false, not the string \"false\"");
        // 0 is already too small, while the valid site uses 1.
        row("door number out of range", [](SitePieces& p) { p.strControllers.replace("\"number\":2", "\"number\":0"); },
            "controllers[0].doors[1]: \"number\" is out of range");
        row("duplicate door id", [](SitePieces& p) { p.strControllers.replace("\"id\":2,", "\"id\":1,"); },
            "controllers[0].doors[1]: door id 1 is used twice");
        row("duplicate door number", [](SitePieces& p) { p.strControllers.replace("\"number\":2", "\"number\":1"); },
            "controllers[0].doors[1]: door number 1 is used twice");
        // GUIDs are unique across kinds: a door may not reuse its controller's, and rows further
        // down refuse a door's GUID on an alarm input and on a camera.
        row("door GUID of the controller", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"D2\"", "\"guid\":\"C1\""); },
            "controllers[0].doors[1]: GUID C1 is used twice");
        row("empty GUID", [](SitePieces& p) { p.strControllers.replace("\"guid\":\"D2\"", "\"guid\":\"\""); },
            "controllers[0].doors[1]: \"guid\" must not be empty");
        row("reader not an object", [](SitePieces& p) { p.strControllers.replace("\"name\":\"Door 2\"", "\"name\":\"Door 2\",\"reader\":\"R2\""); },
            "controllers[0].doors[1]: \"reader\" must be an object, not the string \"R2\"");
        // The place goes one level deeper, to the reader inside the door, because that is where
        // the repeated GUID stands.
        row("duplicate reader GUID", [](SitePieces& p) { p.strControllers.replace("\"name\":\"Door 2\"", "\"name\":\"Door 2\",\"reader\":{\"guid\":\"R1\"}"); },
            "controllers[0].doors[1].reader: GUID R1 is used twice");
        // Door ids are unique in the whole site, not per controller. Chopping the last character
        // removes the closing bracket, so that a second controller can be appended.
        row("second controller reuses a door id", [](SitePieces& p) {
                p.strControllers.chop(1);
                p.strControllers += R"(,{"guid":"C2","name":"Two","doors":[{"id":2,"guid":"D3","number":1,"name":"X"}]}])";
            },
            "controllers[1].doors[0]: door id 2 is used twice");
        // These rows differ only in the list they insert, so they pass a text where the ones above
        // pass an edit function.
        auto inputsRow = [](const char* szName, const char* szInputs, const char* szExpected) {
            SitePieces p;
            p.strControllers.replace("\"capabilities\"", QStringLiteral("\"alarmInputs\":%1,\"capabilities\"").arg(QString::fromUtf8(szInputs)));
            QTest::newRow(szName) << p.Json() << QString::fromUtf8(szExpected);
        };
        inputsRow("duplicate alarm input id", R"([{"id":3,"guid":"A1"},{"id":3,"guid":"A2"}])",
                  "controllers[0].alarmInputs[1]: alarm input id 3 is used twice");
        // This error names the input by its GUID and not by its place in the file. The unknown
        // camera of reader R1 further down is reported in the same way.
        inputsRow("alarm input's camera unknown", R"([{"id":3,"guid":"A1","camera":9}])",
                  "alarm input A1: camera 9 is not a camera of the site");
        inputsRow("alarm input GUID of a door", R"([{"id":3,"guid":"D1"}])",
                  "controllers[0].alarmInputs[0]: GUID D1 is used twice");
        inputsRow("alarm input without GUID", R"([{"id":3}])", "controllers[0].alarmInputs[0]: \"guid\" is missing");
        // Only 16 and 17 are allowed, so 15 is the nearest value below the range.
        inputsRow("alarm input kind unknown", R"([{"id":3,"guid":"A1","kind":15}])",
                  "controllers[0].alarmInputs[0]: \"kind\" is out of range (16..17)");
        inputsRow("alarm inputs not a list", R"({"id":3})",
                  "controllers[0]: \"alarmInputs\" must be a list, not an object");
        // Door 1 is known and 99 is not, so the place must point at the second entry of the list.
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
        // The reader's text is unchanged. Emptying the camera list is what leaves its camera 7
        // pointing at nothing.
        row("reader's camera unknown", [](SitePieces& p) { p.strCameras = "[]"; },
            "reader R1: camera 7 is not a camera of the site");
        row("camera picture too small", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","width":8}])"; },
            "cameras[0]: \"width\" is out of range (16..8192)");
        row("camera frame rate zero", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","fps":0}])"; },
            "cameras[0]: \"fps\" is out of range (1..120)");
        row("linked door unknown", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","linkedDoor":9}])"; },
            "cameras[0]: linked door 9 is not a door of the site");
        row("rights as a list", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","rights":[1]}])"; },
            "cameras[0]: \"rights\" must be an object of right codes, not a list");
        // Rights are keyed by number, so a readable name such as "live" is refused and not
        // skipped.
        row("right code not a number", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","rights":{"live":false}}])"; },
            "cameras[0].rights: \"live\" is no right code");
        // JSON's 0 is not accepted in place of false.
        row("right not a bool", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","rights":{"1":0}}])"; },
            "cameras[0].rights: right 1 must be true or false, not the number 0");
        // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit value can hold. Cut
        // down silently, it would become 0, which is itself a valid id.
        row("transcoder beyond 32 bits", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","transcoderId":4294967296}])"; },
            "cameras[0]: \"transcoderId\" must be -1 or a whole number 0..4294967295, not the number 4294967296");
        row("outage without length", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","outages":[{"at":0}]}])"; },
            "cameras[0].outages[0]: \"for\" is missing");
        // Equal values are refused too. With 1000 and 1000 the next outage would begin at the
        // moment the last one ends, and the camera would never come back.
        row("outage longer than its period", [](SitePieces& p) { p.strCameras = R"([{"id":7,"guid":"K7","name":"A","outages":[{"at":0,"every":1000,"for":1000}]}])"; },
            "cameras[0].outages[0]: \"every\" must be longer than \"for\"");
        // This list stands before "cameras" in the text, so the check against the cameras cannot
        // depend on the order of the keys.
        row("camera alarm of an unknown camera", [](SitePieces& p) { p.strExtra = R"("cameraAlarms":[{"camera":8,"at":0,"for":100}],)"; },
            "cameraAlarms[0]: camera 8 is not a camera of the site");
        row("camera alarm without end", [](SitePieces& p) { p.strExtra = R"("cameraAlarms":[{"camera":7,"at":0,"for":0}],)"; },
            "cameraAlarms[0]: \"for\" is out of range");
        // The alarm would start again at 500 ms while the first, 800 ms long, is still on.
        row("camera alarm overlapping itself", [](SitePieces& p) { p.strExtra = R"("cameraAlarms":[{"camera":7,"at":0,"every":500,"for":800}],)"; },
            "cameraAlarms[0]: \"every\" must be longer than \"for\"");
        row("person without card", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P"}])"; },
            "people[0]: \"card\" is missing");
        // Cards stay texts, as a number would lose leading zeros.
        row("card as a number", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P","card":100}])"; },
            "people[0]: \"card\" must be a text, not the number 100");
        row("duplicate card", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P","card":"100"},{"id":2,"name":"Q","card":"100"}])"; },
            "people[1]: card 100 is used twice");
        // The second card differs, so the id is the only clash in this row.
        row("duplicate person id", [](SitePieces& p) { p.strPeople = R"([{"id":1,"name":"P","card":"100"},{"id":1,"name":"Q","card":"101"}])"; },
            "people[1]: person id 1 is used twice");
        row("unknown reader in the timeline", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R9"}])"; },
            "timeline[0]: reader R9 is not a reader of the site");
        row("timeline without offset", [](SitePieces& p) { p.strTimeline = R"([{"reader":"R1"}])"; },
            "timeline[0]: \"at\" is missing");
        row("negative offset", [](SitePieces& p) { p.strTimeline = R"([{"at":-5,"reader":"R1"}])"; },
            "timeline[0]: \"at\" is out of range");
        // 5 ms is a valid number but below the floor of 100 ms, so the message states the floor
        // and not a general range.
        row("repeat too fast", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"every":5,"reader":"R1"}])"; },
            "timeline[0]: \"every\" must be at least 100 ms");
        row("event code not a number", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R1","eventCode":"legal"}])"; },
            "timeline[0]: \"eventCode\" must be a number text such as \"0x30902\", not the string \"legal\"");
        // The code must be a text even when the number itself would be usable.
        row("event code as a number", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R1","eventCode":197890}])"; },
            "timeline[0]: \"eventCode\" must be a number text such as \"0x30902\", not the number 197890");
        row("timeline card as a number", [](SitePieces& p) { p.strTimeline = R"([{"at":0,"reader":"R1","card":100}])"; },
            "timeline[0]: \"card\" must be a text, not the number 100");
        row("operator not an object", [](SitePieces& p) { p.strExtra = R"("operator":true,)"; },
            "operator: must be an object, not true");
        row("operator right not a bool", [](SitePieces& p) { p.strExtra = R"("operator":{"acsOperRight":"yes"},)"; },
            "operator: \"acsOperRight\" must be true or false, not the string \"yes\"");
        // Top-level values have no list or index to name, so the error calls the place "site".
        row("name of wrong type", [](SitePieces& p) { p.strExtra = R"("captureFolder":[],)"; },
            "site: \"captureFolder\" must be a text, not a list");

        // Camera 7 keeps its id, GUID and name, so reader R1 still finds it. The inserted text
        // follows a comma and must therefore not be empty.
        auto cameraRow = [](const char* szName, const char* szCamera, const char* szExpected) {
            SitePieces p;
            p.strCameras = QStringLiteral(R"([{"id":7,"guid":"K7","name":"Cam",%1}])").arg(QString::fromUtf8(szCamera));
            QTest::newRow(szName) << p.Json() << QString::fromUtf8(szExpected);
        };
        cameraRow("recording not an object", R"("recording":[])", "cameras[0].recording: must be an object, not a list");
        cameraRow("unknown rule kind", R"("recording":{"rules":[{"kind":"motion"}]})",
                  "cameras[0].recording.rules[0]: \"kind\" must be \"continuous\", \"event\" or \"gap\", not \"motion\"");
        cameraRow("event without length", R"("recording":{"rules":[{"kind":"event","every":60}]})",
                  "cameras[0].recording.rules[0]: \"for\" is missing");
        // The bound itself is refused, as with outages: a 60 second event every 60 seconds would
        // leave no pause.
        cameraRow("event longer than its period", R"("recording":{"rules":[{"kind":"event","every":60,"for":60}]})",
                  "\"every\" must be longer than \"for\"");
        // With a period of 60 the start may be at most 59, since a start at 60 already belongs to
        // the next period.
        cameraRow("event starting beyond its period", R"("recording":{"rules":[{"kind":"event","every":60,"at":60,"for":5}]})",
                  "\"at\" must be less than \"every\"");
        cameraRow("file kind beyond the library's", R"("recording":{"rules":[{"kind":"continuous","fileKind":9}]})",
                  "\"fileKind\" is out of range (1..8)");
        cameraRow("file length zero", R"("recording":{"rules":[{"kind":"continuous","fileMinutes":0}]})",
                  "\"fileMinutes\" is out of range (1..1440)");
        // Zero before and zero after the swipe are each fine in form, but together they give a
        // segment of no length.
        cameraRow("empty swipe segment", R"("recording":{"swipeBefore":0,"swipeAfter":0})",
                  "a swipe segment must last at least a second");
        cameraRow("fisheye ability unknown", R"("playback":{"fisheyeType":3})", "\"fisheyeType\" is out of range (0..2)");
        // The tag has a name but no moment, and nothing is assumed in its place.
        cameraRow("tag without time", R"("tags":[{"name":"T"}])", "cameras[0].tags[0]: a tag needs either \"utc\" or \"ago\"");
        cameraRow("tag with a bad time", R"("tags":[{"name":"T","utc":"yesterday"}])", "\"utc\" must be a time yyyy-MM-ddThh:mm:ss");
        cameraRow("thermal type unknown", R"("thermalRules":[{"type":"circle","points":[[0,0]]}])",
                  "cameras[0].thermalRules[0]: \"type\" must be \"area\", \"line\" or \"point\", not \"circle\"");
        // Points are fractions of the picture, so 1.5 lies half a picture width beyond the right
        // edge.
        cameraRow("thermal point outside the picture", R"("thermalRules":[{"type":"point","points":[[1.5,0]]}])",
                  "cameras[0].thermalRules[0].points[0]: must be [x, y], fractions 0..1 of the picture");
        // Both points are valid on their own. The number of points is checked against the type,
        // and two do not enclose an area.
        cameraRow("thermal area of two points", R"("thermalRules":[{"type":"area","points":[[0,0],[1,1]]}])",
                  "a rule of type \"area\" needs 3 to 16 points");
        cameraRow("thermal temperature as text", R"("thermalRules":[{"type":"point","points":[[0,0]],"avg":"hot"}])",
                  "\"avg\" must be a number, not the string \"hot\"");
    }

    // Camera values: what a file leaves out takes the defaults (the linked
    // door from the camera's reader), what it gives is read as given.
    void cameraValues()
    {
        // Three cameras: the first leaves everything optional out, the second gives everything,
        // the third gives -1 where that means none.
        SitePieces pieces;
        pieces.strCameras = R"([{"id":7,"guid":"K7","name":"Cam"},
            {"id":8,"guid":"K8","name":"Other","width":1280,"height":720,"fps":30,"linkedDoor":2,
             "rights":{"1":false,"7":true},"channelGuid":"CH8","pluginId":"P8","deviceType":47,
             "deviceCategory":100,"kind":4,"transcoderId":12,"ipTalk":1,"talkSupport":true,
             "talkChannels":2,"zeroChannel":true,"eagle":true,
             "outages":[{"at":100,"every":1000,"for":200,"module":3,"code":9}]},
            {"id":9,"guid":"K9","name":"None","linkedDoor":-1,"transcoderId":-1}])";
        pieces.strExtra = R"("cameraAlarms":[{"camera":8,"type":3,"name":"Motion Detection","at":50,"every":400,"for":300}],)";
        SiteData data;
        QString strError;
        QVERIFY2(CSiteLoader::LoadFromJson(pieces.Json(), &data, &strError), qPrintable(strError));
        QCOMPARE(data.lstCameras.size(), 3);

        const sim::SiteCamera& plain = data.lstCameras.at(0);
        // 704 by 576 at 25 frames a second is what a camera gets when the file gives no picture
        // size or rate.
        QCOMPARE(QSize(plain.nWidth, plain.nHeight), QSize(704, 576));
        QCOMPARE(plain.nFps, 25);
        QCOMPARE(plain.nLinkedDoorId, 1);          // door D1's reader R1 names camera 7
        // Without a "channelGuid" the camera's own GUID takes its place.
        QCOMPARE(plain.strChannelGuid, QStringLiteral("K7"));
        // The field is unsigned, so "none" is held as all bits set. An explicit -1 gives the same
        // value, as the third camera shows.
        QCOMPARE(plain.nTranscoderId, 0xFFFFFFFFu);
        QVERIFY(plain.IsRightGranted(1));
        QVERIFY(plain.lstOutages.isEmpty());

        const sim::SiteCamera& full = data.lstCameras.at(1);
        QCOMPARE(QSize(full.nWidth, full.nHeight), QSize(1280, 720));
        QCOMPARE(full.nFps, 30);
        QCOMPARE(full.nLinkedDoorId, 2);
        // Three cases: right 1 is listed as false, 7 as true, and 2 is not listed at all and
        // therefore granted.
        QVERIFY(!full.IsRightGranted(1));
        QVERIFY(full.IsRightGranted(7));
        QVERIFY(full.IsRightGranted(2));
        QCOMPARE(full.strChannelGuid, QStringLiteral("CH8"));
        QCOMPARE(full.strPluginId, QStringLiteral("P8"));
        QCOMPARE(full.nDeviceType, 47);
        QCOMPARE(full.nDeviceCategory, 100);
        QCOMPARE(full.nKind, 4);
        QCOMPARE(full.nTranscoderId, 12u);
        QCOMPARE(full.nIpTalk, 1);
        QVERIFY(full.bTalkSupport && full.bZeroChannel && full.bEagle);
        QCOMPARE(full.nTalkChannelCount, 2);
        QCOMPARE(full.lstOutages.size(), 1);
        const sim::SiteOutage& outage = full.lstOutages.at(0);
        // Comparing lists checks the five numbers in one go and catches two values that were
        // swapped.
        QCOMPARE(QList<int>({outage.nOffsetMs, outage.nRepeatMs, outage.nDurationMs, outage.nErrorModule, outage.nErrorCode}),
                 QList<int>({100, 1000, 200, 3, 9}));

        // Here -1 is accepted as "no door", whereas an id such as 9 without a matching door is
        // refused in the malformed rows.
        QCOMPARE(data.lstCameras.at(2).nLinkedDoorId, -1);
        QCOMPARE(data.lstCameras.at(2).nTranscoderId, 0xFFFFFFFFu);

        QCOMPARE(data.lstCameraAlarms.size(), 1);
        const sim::SiteCameraAlarm& alarm = data.lstCameraAlarms.at(0);
        QCOMPARE(alarm.nCameraId, 8);
        QCOMPARE(alarm.nAlarmType, 3);
        QCOMPARE(alarm.strName, QStringLiteral("Motion Detection"));
        // Valid because 400 is longer than 300: the alarm is off for 100 ms before it repeats.
        QCOMPARE(QList<int>({alarm.nOffsetMs, alarm.nRepeatMs, alarm.nDurationMs}), QList<int>({50, 400, 300}));
    }

    // The live tools' values and the operator's camera rights: defaults
    // when left out, as given otherwise; a camera's own right wins.
    void liveToolValues()
    {
        SitePieces pieces;
        // Camera 7 has its own entry for right 3 and camera 8 has none, so the same operator
        // setting gives two different answers below.
        pieces.strCameras = R"([{"id":7,"guid":"K7","name":"Cam","rights":{"3":true}},
            {"id":8,"guid":"K8","name":"Tools","panoramicSupport":false,"manualThermometry":true,
             "thermometryField":[0.1,0.2,0.5,0.6],"zoom":{"x":0.25,"y":0.5,"flagA":1,"flagB":7},
             "alarmHost":{"elecLock":true,"siren":false,"elecLockState":2},
             "tracking":{"supported":true,"abilityError":23,"enabled":true}}])";
        pieces.strExtra = R"("operator":{"name":"op","cameraRights":{"3":false,"10":false}},)";
        SiteData data;
        QString strError;
        QVERIFY2(CSiteLoader::LoadFromJson(pieces.Json(), &data, &strError), qPrintable(strError));

        const sim::SiteCamera& plain = data.lstCameras.at(0);
        QVERIFY(plain.bPanoramicSupport && !plain.bManualThermometry);
        // The default field is the whole picture, written as fractions and not as pixels.
        QCOMPARE(plain.rcThermometryField, QRectF(0, 0, 1, 1));
        QVERIFY(!plain.alarmHost.bElecLock && !plain.alarmHost.bSiren && !plain.tracking.bSupported);
        QVERIFY(data.op.IsCameraRightGranted(plain, 3));    // the camera's own entry
        QVERIFY(data.op.IsCameraRightGranted(plain, 1));    // listed nowhere
        QVERIFY(!data.op.IsCameraRightGranted(plain, 10));  // the operator's

        const sim::SiteCamera& tools = data.lstCameras.at(1);
        QVERIFY(!tools.bPanoramicSupport && tools.bManualThermometry);
        // The four numbers are x, y, width and height, not two corners: 0.1 plus 0.5 and 0.2 plus
        // 0.6 both stay within 1.
        QCOMPARE(tools.rcThermometryField, QRectF(0.1, 0.2, 0.5, 0.6));
        QCOMPARE(tools.zoom.fX, 0.25f);
        QCOMPARE(tools.zoom.fY, 0.5f);
        // The flags are single bytes. The cast has them compared, and printed on failure, as
        // numbers.
        QCOMPARE(int(tools.zoom.byFlagA), 1);
        QCOMPARE(int(tools.zoom.byFlagB), 7);
        QVERIFY(tools.alarmHost.bElecLock && !tools.alarmHost.bSiren);
        QCOMPARE(tools.alarmHost.nElecLockState, 2);
        QVERIFY(tools.tracking.bSupported && tools.tracking.bEnabled);
        QCOMPARE(tools.tracking.nAbilityError, 23);
        // Camera 8 lists no rights, so the operator's false for right 3 decides.
        QVERIFY(!data.op.IsCameraRightGranted(tools, 3));
    }

    // A row fills either the camera text or the top-level text and leaves the other one empty, so
    // one test can break a camera as well as the operator.
    void liveToolValuesMalformed_data()
    {
        QTest::addColumn<QString>("strCamera");
        QTest::addColumn<QString>("strExtra");
        QTest::addColumn<QString>("expected");
        // 255 is the largest value a byte holds. 256 would wrap round to 0 if it were not refused.
        QTest::newRow("flag beyond a byte") << R"("zoom":{"flagB":256})" << "" << "cameras[0].zoom: \"flagB\" is out of range (0..255)";
        QTest::newRow("zoom point outside") << R"("zoom":{"x":1.5})" << "" << "\"x\" is out of range (0..1)";
        QTest::newRow("field of three numbers") << R"("thermometryField":[0,0,1])" << ""
                                                << "cameras[0].thermometryField: must be [x, y, width, height]";
        // Each number alone is within 0..1, but 0.5 plus 0.6 puts the right edge at 1.1. The
        // message is the same as for a wrong count of numbers.
        QTest::newRow("field beyond the picture") << R"("thermometryField":[0.5,0,0.6,1])" << ""
                                                  << "cameras[0].thermometryField: must be [x, y, width, height]";
        QTest::newRow("alarm host as a flag") << R"("alarmHost":true)" << "" << "cameras[0].alarmHost: must be an object";
        QTest::newRow("operator right as text") << "" << R"("operator":{"cameraRights":{"3":"no"}},)"
                                                << "operator.cameraRights: right 3 must be true or false";
    }

    void liveToolValuesMalformed()
    {
        QFETCH(QString, strCamera);
        QFETCH(QString, strExtra);
        QFETCH(QString, expected);
        SitePieces pieces;
        // The comma is added only along with a camera text, so in the operator row the camera
        // stays valid and the error can come from the operator alone.
        pieces.strCameras = QStringLiteral(R"([{"id":7,"guid":"K7","name":"Cam"%1}])")
                                .arg(strCamera.isEmpty() ? QString() : QLatin1Char(',') + strCamera);
        // A text used here brings its own trailing comma, as the operator row does.
        pieces.strExtra = strExtra;
        SiteData data;
        QString strError;
        QVERIFY(!CSiteLoader::LoadFromJson(pieces.Json(), &data, &strError));
        // Showing the whole error on failure tells a wrong message from a wrong place.
        QVERIFY2(strError.contains(expected), qPrintable(strError));
    }

    // Playback values: a camera without them records continuously for 31
    // days; what a file gives is read as given.
    void playbackValues()
    {
        SitePieces pieces;
        // The first camera sets "eagle" only, to show which playback values are derived or
        // defaulted. The second gives explicit values, including three rules of different kinds
        // and three tags with three ways to state a time.
        pieces.strCameras = R"([{"id":7,"guid":"K7","name":"Cam","eagle":true},
            {"id":8,"guid":"K8","name":"Full",
             "recording":{"daysBack":3,"swipeSegments":true,"swipeScale":10,"swipeBefore":5,"swipeAfter":7,"swipeRecordType":13,
                          "rules":[{"kind":"continuous","fileMinutes":15,"fileKind":5,"recordType":0,"atm":true},
                                   {"kind":"event","recordType":1,"every":600,"at":30,"for":60},
                                   {"kind":"gap","ago":900,"for":120}]},
             "playback":{"cameraKind":100,"playbackLimit":2,"tag":false,"convert":true,"convertResolutions":["640*480"],
                         "eagleEye":false,"fisheyeType":2,"fisheyeMount":7,"linkedDevice":"C1"},
             "streamKey":{"encrypted":true,"stored":"a","expected":"b","checkInfo":true},
             "tags":[{"utc":"2026-01-02T03:04:05","name":"T1"},{"utc":60,"name":"T2"},{"ago":100,"name":"T3"}],
             "thermalRules":[{"type":"line","points":[[0.1,0.2],[0.3,0.4]],"min":1.5,"max":9.5,"avg":4,"diff":8}],
             "offline":true,"offlineModule":4,"offlineCode":11}])";
        SiteData data;
        QString strError;
        // One tag is given as "ago", which counts back from the moment of loading. The clock is
        // read before and after the load to bound that moment.
        const qint64 nBefore = QDateTime::currentSecsSinceEpoch();
        QVERIFY2(CSiteLoader::LoadFromJson(pieces.Json(), &data, &strError), qPrintable(strError));
        const qint64 nAfter = QDateTime::currentSecsSinceEpoch();

        const sim::SiteCamera& plain = data.lstCameras.at(0);
        QCOMPARE(plain.recording.daysBack, 31);
        // The rule list stays empty. Continuous recording is what an empty list means here, not a
        // rule the loader adds.
        QVERIFY(plain.recording.rules.isEmpty());
        QVERIFY(!plain.recording.swipeSegments);
        QCOMPARE(plain.playback.playbackLimit, 1);
        QCOMPARE(plain.playback.fisheyeMount, -1);
        QVERIFY(plain.playback.eagleEye);             // from "eagle"
        QVERIFY(plain.playback.tag);
        QVERIFY(plain.streamKey.storedKey.isEmpty() && !plain.streamKey.checkInfo);
        QVERIFY(plain.tags.isEmpty() && plain.thermalRules.isEmpty() && !plain.offline);

        const sim::SiteCamera& full = data.lstCameras.at(1);
        QCOMPARE(full.recording.daysBack, 3);
        // The four swipe numbers are distinct, so a mix-up between before and after would be seen.
        QCOMPARE(QList<int>({full.recording.swipeScale, full.recording.swipeBefore, full.recording.swipeAfter, full.recording.swipeRecordType}),
                 QList<int>({10, 5, 7, 13}));
        QCOMPARE(full.recording.rules.size(), 3);
        const sim::SiteRecordRule& base = full.recording.rules.at(0);
        QVERIFY(base.kind == sim::SiteRecordRule::Kind::Continuous && base.atm);
        QCOMPARE(QList<int>({base.fileMinutes, base.fileKind, base.recordType}), QList<int>({15, 5, 0}));
        const sim::SiteRecordRule& event = full.recording.rules.at(1);
        QVERIFY(event.kind == sim::SiteRecordRule::Kind::Event);
        // An event rule that gives no "fileKind" holds -1. The times are in seconds: 60 seconds
        // long, every 600, starting 30 into the period.
        QCOMPARE(QList<int>({event.recordType, event.everySeconds, event.atSeconds, event.seconds, event.fileKind}),
                 QList<int>({1, 600, 30, 60, -1}));
        const sim::SiteRecordRule& gap = full.recording.rules.at(2);
        QVERIFY(gap.kind == sim::SiteRecordRule::Kind::Gap);
        // This gap is placed by "ago" and has no "every", so its period is 0: it happens once, 900
        // seconds back, and lasts 120.
        QCOMPARE(QList<int>({gap.everySeconds, gap.agoSeconds, gap.seconds}), QList<int>({0, 900, 120}));

        QCOMPARE(full.playback.cameraKind, 100);
        QCOMPARE(full.playback.playbackLimit, 2);
        QVERIFY(!full.playback.tag && full.playback.convert && !full.playback.eagleEye);
        QCOMPARE(full.playback.convertResolutions, QStringList{"640*480"});
        QCOMPARE(full.playback.fisheyeType, 2);
        QCOMPARE(full.playback.fisheyeMount, 7);
        QCOMPARE(full.playback.linkedDeviceGuid, QStringLiteral("C1"));
        QVERIFY(full.streamKey.encrypted && full.streamKey.checkInfo);
        QCOMPARE(full.streamKey.storedKey, QStringLiteral("a"));
        QCOMPARE(full.streamKey.expectedKey, QStringLiteral("b"));
        QCOMPARE(full.tags.size(), 3);
        // The time text has no zone and is read as UTC, so the result does not depend on the
        // machine's time zone.
        QCOMPARE(full.tags.at(0).utc, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC).toSecsSinceEpoch());
        // A number under "utc" is taken as seconds since 1970 as it stands.
        QCOMPARE(full.tags.at(1).utc, qint64(60));
        // If the load falls at second 1000, the tag is at 900. The two bounds allow for the clock
        // ticking over in between.
        QVERIFY(full.tags.at(2).utc >= nBefore - 100 && full.tags.at(2).utc <= nAfter - 100);
        QCOMPARE(full.tags.at(2).name, QStringLiteral("T3"));
        QCOMPARE(full.thermalRules.size(), 1);
        const sim::SiteThermalRule& rule = full.thermalRules.at(0);
        // The type is a text in the file and a number in the data: "line" becomes 2.
        QCOMPARE(rule.type, 2);
        QCOMPARE(rule.points, QVector<QPointF>({QPointF(0.1, 0.2), QPointF(0.3, 0.4)}));
        // The file writes 4 and 8 without a fraction, and whole numbers are accepted for
        // temperatures.
        QCOMPARE(QList<float>({rule.fMin, rule.fMax, rule.fAvg, rule.fDiff}), QList<float>({1.5f, 9.5f, 4.0f, 8.0f}));
        QVERIFY(full.offline);
        QCOMPARE(full.offlineErrorModule, 4);
        QCOMPARE(full.offlineErrorCode, 11);
    }

    // The default site's recordings and the playback test site: what the
    // playback stand-ins and their tests rely on.
    void playbackSites()
    {
        // Checks that the default site still holds one of each thing playback needs, so that an
        // edit to the site fails here with a clear cause.
        const SiteData site = CSiteLoader::DefaultSite();
        QSet<int> setKinds;
        int nAtm = 0;
        int nGaps = 0;
        int nSwipes = 0;
        for (const sim::SiteCamera& c : site.lstCameras) {
            nSwipes += c.recording.swipeSegments ? 1 : 0;
            for (const sim::SiteRecordRule& r : c.recording.rules) {
                if (r.kind == sim::SiteRecordRule::Kind::Continuous) {
                    // File kinds are collected from continuous rules only, because other rules may
                    // hold -1 there. The set ignores repeats, so cameras may share a kind.
                    setKinds.insert(r.fileKind);
                    nAtm += r.atm ? 1 : 0;
                }
                // Counted outside the branch above, since a gap is a kind of its own and not
                // continuous.
                nGaps += r.kind == sim::SiteRecordRule::Kind::Gap ? 1 : 0;
            }
            QCOMPARE(c.recording.daysBack, 31);
        }
        QVERIFY(setKinds.contains(1) && setKinds.contains(4) && setKinds.contains(5) && setKinds.contains(2));
        QCOMPARE(nAtm, 1);
        QCOMPARE(nGaps, 1);
        QVERIFY(nSwipes >= 3);

        // Takes the site as an argument because it serves both the default site and the playback
        // site. An unknown id gives a default camera, which the checks then fail on.
        auto find = [](const SiteData& data, int nId) {
            for (const sim::SiteCamera& c : data.lstCameras) {
                if (c.nId == nId) return c;
            }
            return sim::SiteCamera();
        };
        // One stored key the device accepts, one it rejects.
        const sim::SiteCamera accepted = find(site, 101);
        const sim::SiteCamera rejected = find(site, 102);
        // The device accepts a key when the stored one equals the expected one. checkInfo is on
        // for both cameras, so the keys alone make the difference.
        QVERIFY(accepted.streamKey.checkInfo && accepted.streamKey.storedKey == accepted.streamKey.expectedKey);
        QVERIFY(rejected.streamKey.checkInfo && rejected.streamKey.storedKey != rejected.streamKey.expectedKey);
        QVERIFY(!accepted.tags.isEmpty());
        const sim::SiteCamera thermal = find(site, 105);
        QCOMPARE(thermal.strName, QStringLiteral("Thermal Camera"));
        QSet<int> setRuleTypes;
        for (const sim::SiteThermalRule& r : thermal.thermalRules) setRuleTypes.insert(r.type);
        // The thermal camera has rules of each of the three types, whatever their number or order.
        QCOMPARE(setRuleTypes, QSet<int>({1, 2, 3}));

        // The leading ":/" is Qt's resource path, so the site is read from the program itself and
        // needs no file on disk.
        QFile file(QStringLiteral(":/sim/playback-site.json"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        SiteData test;
        QString strError;
        QVERIFY2(CSiteLoader::LoadFromJson(file.readAll(), &test, &strError), qPrintable(strError));
        QCOMPARE(find(test, 201).playback.cameraKind, 100);
        QList<int> lstMounts;
        // The mounts are gathered in the order of the ids, so 202 has 0, 203 has 1, 204 has 2 and
        // 205 has 7.
        for (int nId : {202, 203, 204, 205}) lstMounts << find(test, nId).playback.fisheyeMount;
        QCOMPARE(lstMounts, QList<int>({0, 1, 2, 7}));
        QCOMPARE(find(test, 206).playback.playbackLimit, 2);
        // Compared with the controller's real GUID and not with a literal, so the link has to lead
        // to a device of this same site.
        QCOMPARE(find(test, 206).playback.linkedDeviceGuid, test.lstControllers.at(0).strGuid);
        QVERIFY(find(test, 209).offline);
    }

    // Runs once for each row of malformed_data. Besides the message it checks the rule that a
    // failed load leaves the caller's data as it was.
    void malformed()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        SiteData data;
        // A marker set beforehand shows whether the loader writes to the target before it knows
        // that the whole file is good.
        data.strName = QStringLiteral("untouched");
        QString strError;
        QVERIFY(!CSiteLoader::LoadFromJson(json, &data, &strError));
        QVERIFY2(strError.contains(expected), qPrintable(strError));
        // Nothing half-loaded.
        QCOMPARE(data.strName, QStringLiteral("untouched"));
        QVERIFY(data.lstControllers.isEmpty() && data.lstDoors.isEmpty() && data.lstReaders.isEmpty());
    }

    // Takes one path through three states: no file, a file with a bad door, and a valid site.
    // Parsing is covered above, so what counts here is reading the file and putting its path into
    // the error.
    void fromFile()
    {
        // The folder and its content are deleted when the test ends, including when a check fails.
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("site.json"));
        SiteData data;
        QString strError;
        // Nothing has been written yet, so this is the case of a missing file.
        QVERIFY(!CSiteLoader::LoadFromFile(strPath, &data, &strError));
        QVERIFY2(strError.contains(QStringLiteral("cannot read site file")) && strError.contains(strPath), qPrintable(strError));

        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The text has no name and no controllers, yet the error is about door 4, so leaving those
        // sections out is not what gets reported.
        file.write(R"({"groups":[{"id":1,"name":"G","doors":[4]}]})");
        // Closing writes out the buffered text. Without it the loader could read an empty or
        // partial file.
        file.close();
        QVERIFY(!CSiteLoader::LoadFromFile(strPath, &data, &strError));
        // Errors in the content get the path put in front, followed by the same place and text
        // that LoadFromJson gives.
        QVERIFY2(strError.startsWith(strPath + QStringLiteral(": groups[0].doors[0]: door 4 is not a door of the site")), qPrintable(strError));

        // Truncating removes the old text, so no remains of it can follow the new site.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(SitePieces().Json());
        file.close();
        // The same data and error text are used again after two failures, so success is judged by
        // the return value and not by an empty error text.
        QVERIFY2(CSiteLoader::LoadFromFile(strPath, &data, &strError), qPrintable(strError));
        QCOMPARE(data.lstDoors.size(), 2);
    }
};

// Loading needs no window or drawing, so the test runs with a core application and no display.
QTEST_GUILESS_MAIN(tst_SiteLoader)
#include "tst_SiteLoader.moc"

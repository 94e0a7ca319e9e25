// The access alarm record as filled from host events: holder, organisation
// and card identifier from the host's registers, ID-card data, the
// classification of the event code, the object's fields and the lookups
// the fill makes of the host.
#include "common/AccessAlarmStruct.h"

#include <QTextCodec>
#include <QtTest>

#include <SimHost.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <sim/Site.h>
#include <sim/host/AcquireLedger.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/people/IDCardRegister.h>

#include "common/PluginContext.h"

using StatusMonitorPlugin::AccessAlarmStruct;
using StatusMonitorPlugin::FillAlarmRecord;
using ViewBroker::CClientAlarmEventPool;

namespace {

// These names serve twice: the journal counts calls under them, and missingManagers() passes two
// of them to the script to make the call fail.
const char* const kPersonLookup = "IPersonelManager::GetPersonelInfoByCardNo";
const char* const kOrgLookup = "IOrgnizationManagerEx::GetOrgnizationName";
const char* const kCardLookup = "ICardManager::GetCardInfoByCardNo";

// The ID card used by the events. Sex 2, nationality code 4 and term 1 all differ from the
// record's defaults of 0, 1 and 0, so a field that isn't copied shows up.
vantreldesk::ACSIDCardStruct IDCard()
{
    vantreldesk::ACSIDCardStruct id;
    id.strName = "Ida Card-Holder";
    id.nSex = 2;
    id.nNation = 4;
    id.strBirth = "19800229";
    id.strAddress = "1 Quay Road";
    id.strIdNumber = "440101198002291234";
    id.strIssuingAuthority = "Quay Office";
    id.nTermOfValidity = 1;
    id.strStartDate = "20100101";
    id.strEndDate = "";
    return id;
}

// A card-reader event of the main building, as the host delivers it.
void MakeEvent(CClientAlarmEventPool& event, int nObjectType, const std::string& strCardNo, bool bIDCard,
               int nDirection = 1, int nEventCode = 0x30902)
{
    event.SetAlarmID(4711);
    // linkageByEventType() expects this number to reach the host's conversion from alarm type to
    // event type.
    event.SetAlarmType(static_cast<vantreldesk::Alarm::AlarmType>(1205));
    event.SetAlarmTime(1700000123);
    event.SetObjectType(nObjectType);
    event.SetObjectGUID("MB-RDR-01");
    event.SetObjectName("Main Entrance Reader");
    event.SetAbstractDeviceGUID("7C1E0A52-0001-4B8F-9D11-0000000000A1");
    event.SetDeviceName("Main Building Controller");
    event.SetAlarmPulse(true);
    vantreldesk::ACSAlarmStruct acs;
    // The default 0x30902 classifies as 3/2, which is why tests that don't choose a code expect
    // major type 3.
    acs.nAlarmType = nEventCode;
    acs.strCardNo = strCardNo;
    acs.nDirection = nDirection;
    acs.strText1 = "not read";
    // Flag and data are set together here; a flag other than 0 or 1 has to be put into the event
    // afterwards, as idCardFlagOtherThanOne() does.
    acs.nIDCardInfoExist = bIDCard ? 1 : 0;
    if (bIDCard)
        acs.struIDCard = IDCard();
    event.SetACSAlarmData(acs);
}

} // namespace

// Each fill test builds an event with MakeEvent(), lets FillAlarmRecord() turn it into a record
// and compares the fields. Where it matters how the values were found, the journal of host calls
// is checked too, and the script makes a named host call fail or give a chosen answer. init()
// starts the host without a device manager; the two tests that follow the linkage to a camera
// start it again with one.
class tst_AccessAlarmRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    // Qt Test runs init() and cleanup() around each data row, not just around each test function.
    void init();
    void cleanup() { m_host.Cleanup(); }

    void defaults();
    void fill_data();
    void fill();
    void idCardFields();
    void idCardFlagOtherThanOne();
    void objectFields_data();
    void objectFields();
    void missingManagers_data();
    void missingManagers();
    void localCodePage_data();
    void localCodePage();
    void siteIDCards();
    void linkedCamera_data();
    void linkedCamera();
    void linkageByEventType();

private:
    // Shared by all tests; init() and cleanup() bring it up and down around each of them.
    TestSupport::CSimHost m_host;
};

void tst_AccessAlarmRecord::initTestCase()
{
    m_host.InitTestCase();
    // The expected names come from the simulated site, so with no people loaded every lookup by
    // card number would find nobody.
    QVERIFY(!sim::CSite::Instance().Data().lstPeople.isEmpty());
}

void tst_AccessAlarmRecord::init()
{
    // No device manager: the linked camera stays unset.
    m_host.Init(TestSupport::CSimHost::NoManager);
    // fill() depends on this: its reader MB-RDR-01 is expected to give camera -1 and no map link
    // here, but gives camera 101 and a map link in linkedCamera(), where a manager exists.
    QVERIFY(!StatusMonitorPlugin::CPluginContext::Instance()->GetDeviceManager());
}

// These values are what a reader of the record sees wherever the fill leaves a field alone, so
// other tests rely on them, such as nationality 1 and camera -1.
void tst_AccessAlarmRecord::defaults()
{
    const AccessAlarmStruct s;
    QCOMPARE(s.nAlarmId, 0xFFFFFFFFu);
    QCOMPARE(s.nMajorType, -1);
    QCOMPARE(s.nMinorType, -1);
    // Both sides are converted because QCOMPARE needs operands of the same type.
    QCOMPARE(qint64(s.tEventTime), qint64(0));
    QCOMPARE(s.nDirection, 0);
    QCOMPARE(s.nIDCardInfoExist, 0);
    QCOMPARE(s.nIDSex, 0);
    QCOMPARE(s.nIDNation, 1);
    QCOMPARE(s.nIDTermOfValidity, 0);
    QCOMPARE(s.nLinkCameraId, -1);
    QCOMPARE(s.bMapLink, false);
    QVERIFY(s.strCardNo.empty() && s.strPersonName.empty() && s.strDeviceGUID.empty());
}

// Each row gives an event's card number, ID-card presence, direction and code, followed by what
// the record must hold. "lookups" is 1 whenever the event has a card number, even if nobody is
// found.
void tst_AccessAlarmRecord::fill_data()
{
    QTest::addColumn<QByteArray>("cardNo");
    QTest::addColumn<bool>("idCard");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("eventCode");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("org");
    QTest::addColumn<QByteArray>("cardText");
    QTest::addColumn<QByteArray>("shownCardNo");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("lookups");   // person and card lookups each

    QTest::newRow("plain card swipe")
        << QByteArray("10000001") << false << 1 << 0x30902
        << QByteArray("Alice Moreau") << QByteArray("Engineering") << QByteArray("Staff card") << QByteArray("10000001") << 3 << 2 << 1;
    // Name and number come from the ID card; organisation and card identifier
    // still from the lookups by the card number.
    QTest::newRow("ID-card swipe")
        << QByteArray("10000008") << true << 1 << 0x3016C
        << QByteArray("Ida Card-Holder") << QByteArray("Security") << QByteArray("Guard card") << QByteArray("440101198002291234") << 3 << 117 << 1;
    // The two sources are independent: the ID card still supplies name and number, while the
    // failed lookups leave organisation and card identifier empty.
    QTest::newRow("ID-card swipe of an unknown card")
        << QByteArray("99999999") << true << 1 << 0x30902
        << QByteArray("Ida Card-Holder") << QByteArray() << QByteArray() << QByteArray("440101198002291234") << 3 << 2 << 1;
    // The number swiped is kept even though no holder belongs to it.
    QTest::newRow("unknown person")
        << QByteArray("99999999") << false << 1 << 0x30902
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("99999999") << 3 << 2 << 1;
    QTest::newRow("empty card number: no lookups")
        << QByteArray() << false << 1 << 0x30902
        << QByteArray() << QByteArray() << QByteArray() << QByteArray() << 3 << 2 << 0;
    // Without a card number nothing is asked of the host, yet the ID card fills name and number,
    // so the record's card number isn't empty.
    QTest::newRow("empty card number with ID card")
        << QByteArray() << true << 1 << 0x30902
        << QByteArray("Ida Card-Holder") << QByteArray() << QByteArray() << QByteArray("440101198002291234") << 3 << 2 << 0;
    QTest::newRow("direction none")
        << QByteArray("10000002") << false << 0 << 0x30902
        << QByteArray("Bram de Vries") << QByteArray("Engineering") << QByteArray("Staff card") << QByteArray("10000002") << 3 << 2 << 1;
    QTest::newRow("direction leaving")
        << QByteArray("10000002") << false << 2 << 0x30902
        << QByteArray("Bram de Vries") << QByteArray("Engineering") << QByteArray("Staff card") << QByteArray("10000002") << 3 << 2 << 1;
    // The direction is passed through as it came; even 7 isn't limited to the values 0 to 2 used
    // in the rows above.
    QTest::newRow("direction other")
        << QByteArray("10000002") << false << 7 << 0x30902
        << QByteArray("Bram de Vries") << QByteArray("Engineering") << QByteArray("Staff card") << QByteArray("10000002") << 3 << 2 << 1;
    // An unknown code gives -1/-1 but doesn't stop the rest: holder, organisation and card
    // identifier are still filled.
    QTest::newRow("unlisted event code")
        << QByteArray("10000003") << false << 1 << 0x30100
        << QByteArray("Chiara Russo") << QByteArray("Facilities") << QByteArray("Staff card") << QByteArray("10000003") << -1 << -1 << 1;
    // 0x30706 gives 2/39. Filling needs only the way from code to pair, so a code whose pair
    // doesn't lead back is classified like the others.
    QTest::newRow("forward-only event code")
        << QByteArray("10000003") << false << 1 << 0x30706
        << QByteArray("Chiara Russo") << QByteArray("Facilities") << QByteArray("Staff card") << QByteArray("10000003") << 2 << 39 << 1;
}

void tst_AccessAlarmRecord::fill()
{
    QFETCH(QByteArray, cardNo);
    QFETCH(bool, idCard);
    QFETCH(int, direction);
    QFETCH(int, eventCode);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, org);
    QFETCH(QByteArray, cardText);
    QFETCH(QByteArray, shownCardNo);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, lookups);

    // The object type stays card reader for all rows, so the object always lands in the reader
    // fields.
    CClientAlarmEventPool event;
    MakeEvent(event, vantreldesk::IAlarm::ObjectCardReader, cardNo.toStdString(), idCard, direction, eventCode);
    AccessAlarmStruct record;
    FillAlarmRecord(record, &event);

    QCOMPARE(record.nAlarmId, 4711u);
    QCOMPARE(qint64(record.tEventTime), qint64(1700000123));
    QCOMPARE(record.strDeviceGUID, std::string("7C1E0A52-0001-4B8F-9D11-0000000000A1"));
    QCOMPARE(record.strDeviceName, std::string("Main Building Controller"));
    QCOMPARE(record.strCardReaderGUID, std::string("MB-RDR-01"));
    QCOMPARE(record.strCardReaderName, std::string("Main Entrance Reader"));
    // With ID-card data this is the ID number, not the card number of the event. Strings are
    // compared as bytes, since the record doesn't hold Unicode text.
    QCOMPARE(QByteArray::fromStdString(record.strCardNo), shownCardNo);
    QCOMPARE(QByteArray::fromStdString(record.strPersonName), name);
    QCOMPARE(QByteArray::fromStdString(record.strOrgName), org);
    QCOMPARE(QByteArray::fromStdString(record.strCardText), cardText);
    QCOMPARE(record.nDirection, direction);
    QCOMPARE(record.nIDCardInfoExist, idCard ? 1 : 0);
    QCOMPARE(record.nMajorType, major);
    QCOMPARE(record.nMinorType, minor);
    QCOMPARE(record.nLinkCameraId, -1);
    QCOMPARE(record.bMapLink, false);

    StandIn::Journal& journal = StandIn::Journal::Instance();
    // The counts are exact: asking twice for the same card during one fill fails just as not
    // asking does.
    QCOMPARE(journal.Count(kPersonLookup), lookups);
    QCOMPARE(journal.Count(kCardLookup), lookups);
    // With an empty card number even the person manager isn't fetched.
    QCOMPARE(journal.Count(QStringLiteral("CPublicClientController::GetPersonelManager")), lookups);
    // The organisation is asked for only when the person was found.
    QCOMPARE(journal.Count(kOrgLookup), org.isEmpty() ? 0 : 1);
    if (lookups) {
        // The lookups go by the card number of the event, never the ID number.
        QCOMPARE(journal.Last(kPersonLookup).mapArgs.value("cardNo").toByteArray(), cardNo);
        QCOMPARE(journal.Last(kCardLookup).mapArgs.value("cardNo").toByteArray(), cardNo);
    }
}

// The event carries a card number that belongs to someone else in the site, so the values can only
// have come from the ID card.
void tst_AccessAlarmRecord::idCardFields()
{
    CClientAlarmEventPool event;
    MakeEvent(event, vantreldesk::IAlarm::ObjectCardReader, "10000001", true);
    AccessAlarmStruct r;
    FillAlarmRecord(r, &event);
    QCOMPARE(r.strIDName, std::string("Ida Card-Holder"));
    QCOMPARE(r.strIDBirth, std::string("19800229"));
    QCOMPARE(r.strIDAddress, std::string("1 Quay Road"));
    QCOMPARE(r.strIDNumber, std::string("440101198002291234"));
    QCOMPARE(r.strIDIssuingAuthority, std::string("Quay Office"));
    QCOMPARE(r.strIDStartDate, std::string("20100101"));
    QCOMPARE(r.strIDEndDate, std::string());
    QCOMPARE(r.nIDSex, 2);
    QCOMPARE(r.nIDNation, 4);
    QCOMPARE(r.nIDTermOfValidity, 1);
}

// Only the flag value 1 means ID-card data; anything else leaves the defaults.
void tst_AccessAlarmRecord::idCardFlagOtherThanOne()
{
    CClientAlarmEventPool event;
    MakeEvent(event, vantreldesk::IAlarm::ObjectCardReader, "10000001", true);
    // Only the flag changes; the ID-card data stays in the event. The empty ID fields below
    // therefore show that the fill ignored the data, not that there was none.
    vantreldesk::ACSAlarmStruct acs = event.GetACSAlarmData();
    acs.nIDCardInfoExist = 2;
    event.SetACSAlarmData(acs);
    AccessAlarmStruct r;
    FillAlarmRecord(r, &event);
    // The flag itself is copied unchanged, although 2 isn't treated as ID-card data.
    QCOMPARE(r.nIDCardInfoExist, 2);
    QCOMPARE(r.strPersonName, std::string("Alice Moreau"));
    QCOMPARE(r.strCardNo, std::string("10000001"));
    QVERIFY(r.strIDName.empty() && r.strIDNumber.empty());
    // The default, not the 4 that the event's ID card carries.
    QCOMPARE(r.nIDNation, 1);
}

// Types 16 and 17 share the alarm input fields. For a device, and for a type not known to the
// fill, the object's GUID and name go into none of the three pairs.
void tst_AccessAlarmRecord::objectFields_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<QString>("filled");   // which pair of fields carries the object
    QTest::newRow("device") << 13 << "";
    QTest::newRow("door") << 14 << "door";
    QTest::newRow("card reader") << 15 << "reader";
    QTest::newRow("alarm input") << 16 << "input";
    QTest::newRow("second alarm input kind") << 17 << "input";
    QTest::newRow("other") << 99 << "";
}

void tst_AccessAlarmRecord::objectFields()
{
    QFETCH(int, objectType);
    QFETCH(QString, filled);
    CClientAlarmEventPool event;
    MakeEvent(event, objectType, "10000001", false);
    // Replaces the reader's GUID and name set by MakeEvent(), so a match can't come from the
    // common event data.
    event.SetObjectGUID("OBJ-GUID");
    event.SetObjectName("Object");
    AccessAlarmStruct r;
    FillAlarmRecord(r, &event);
    // Joins GUID and name so that one comparison covers both; a pair left empty reads "|".
    auto pair = [](const std::string& g, const std::string& n) { return QString::fromStdString(g + "|" + n); };
    const QString kFilled = QStringLiteral("OBJ-GUID|Object");
    // All three pairs are checked for each type, so an object written to a wrong pair fails as
    // well as one not written.
    QCOMPARE(pair(r.strDoorGUID, r.strDoorName), filled == "door" ? kFilled : QString("|"));
    QCOMPARE(pair(r.strCardReaderGUID, r.strCardReaderName), filled == "reader" ? kFilled : QString("|"));
    QCOMPARE(pair(r.strAlarmInputGUID, r.strAlarmInputName), filled == "input" ? kFilled : QString("|"));
    // Device, holder and classification are filled for every object type.
    QCOMPARE(r.strDeviceName, std::string("Main Building Controller"));
    QCOMPARE(r.strPersonName, std::string("Alice Moreau"));
    QCOMPARE(r.nMajorType, 3);
    QCOMPARE(r.bMapLink, false);
}

// Each row names one host call that is made to answer false, and the fields that must still be
// filled despite it.
void tst_AccessAlarmRecord::missingManagers_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("org");
    QTest::addColumn<QByteArray>("cardText");
    // The organisation is lost as well, because it is looked up only for a person that was found;
    // the card identifier has its own lookup and survives.
    QTest::newRow("no person manager") << "CPublicClientController::GetPersonelManager"
                                       << QByteArray() << QByteArray() << QByteArray("Staff card");
    // Only the organisation is missing, since the person was already found by then.
    QTest::newRow("no organisation manager") << "CPublicClientController::GetOrgnizationExManager"
                                             << QByteArray("Alice Moreau") << QByteArray() << QByteArray("Staff card");
    QTest::newRow("no card manager") << "CPublicClientController::GetCardManager"
                                     << QByteArray("Alice Moreau") << QByteArray("Engineering") << QByteArray();
    // A failing lookup has the same effect on the record as having no person manager at all.
    QTest::newRow("person not found") << kPersonLookup << QByteArray() << QByteArray() << QByteArray("Staff card");
    QTest::newRow("card not found") << kCardLookup << QByteArray("Alice Moreau") << QByteArray("Engineering") << QByteArray();
}

// A missing manager or a failed lookup leaves only its own fields empty.
void tst_AccessAlarmRecord::missingManagers()
{
    QFETCH(QString, call);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, org);
    QFETCH(QByteArray, cardText);
    // Scripted before the fill, which is where the host calls are made.
    StandIn::Script::Instance().SetAnswer(call, false);
    CClientAlarmEventPool event;
    MakeEvent(event, vantreldesk::IAlarm::ObjectCardReader, "10000001", false);
    AccessAlarmStruct r;
    FillAlarmRecord(r, &event);
    QCOMPARE(QByteArray::fromStdString(r.strPersonName), name);
    QCOMPARE(QByteArray::fromStdString(r.strOrgName), org);
    QCOMPARE(QByteArray::fromStdString(r.strCardText), cardText);
    // Card number and classification come from the event and the code conversion, so they don't
    // suffer from a missing manager.
    QCOMPARE(r.strCardNo, std::string("10000001"));
    QCOMPARE(r.nMajorType, 3);
}

// The texts are non-ASCII and fit their codec. ASCII names would have the same bytes in UTF-8 and
// couldn't show which encoding the record holds.
void tst_AccessAlarmRecord::localCodePage_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("org");
    QTest::addColumn<QString>("cardText");
    QTest::newRow("GB18030") << QByteArray("GB18030") << QString::fromUtf8("张伟") << QString::fromUtf8("研发部")
                             << QString::fromUtf8("门禁卡");
    QTest::newRow("ISO-8859-5") << QByteArray("ISO-8859-5") << QString::fromUtf8("Борис") << QString::fromUtf8("Склад")
                                << QString::fromUtf8("Пропуск");
}

// Names arrive in the local code page and stay so in the record.
void tst_AccessAlarmRecord::localCodePage()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, name);
    QFETCH(QString, org);
    QFETCH(QString, cardText);
    QVERIFY(m_host.SetLocalCodePage(codec.constData()));
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    // Works on a copy of the current site, adds one person and loads the result, so the existing
    // people stay in it.
    sim::SiteData site = sim::CSite::Instance().Data();
    sim::SitePerson person;
    person.nId = 77;
    person.strName = name;
    person.strCardNo = QStringLiteral("77000077");
    person.strOrganization = org;
    person.strCardIdentifier = cardText;
    site.lstPeople.append(person);
    sim::CSite::Instance().Load(site);

    CClientAlarmEventPool event;
    MakeEvent(event, vantreldesk::IAlarm::ObjectCardReader, "77000077", false);
    AccessAlarmStruct r;
    FillAlarmRecord(r, &event);
    // The expected bytes are made with Qt's own codec, independently of the toolkit's conversion.
    QCOMPARE(QByteArray::fromStdString(r.strPersonName), pCodec->fromUnicode(name));
    QCOMPARE(QByteArray::fromStdString(r.strOrgName), pCodec->fromUnicode(org));
    QCOMPARE(QByteArray::fromStdString(r.strCardText), pCodec->fromUnicode(cardText));
    // The way back: the toolkit's conversion must turn the record's bytes into the original name.
    QCOMPARE(VantrelGUIToolkit::ConvertToUnicode(r.strPersonName.c_str()), name);
    // Rules out a record that holds UTF-8.
    QVERIFY(QByteArray::fromStdString(r.strPersonName) != name.toUtf8());
}

// The site's ID cards, as a controller's reader reports them.
void tst_AccessAlarmRecord::siteIDCards()
{
    vantreldesk::ACSIDCardStruct id;
    QVERIFY(!sim::CIDCardRegister::FillIDCard(QStringLiteral("10000002"), &id));   // no ID card
    QVERIFY(!sim::CIDCardRegister::FillIDCard(QStringLiteral("99999999"), &id));   // nobody
    // After two failed calls on the same structure the number is still empty, so a refusal leaves
    // no ID number behind.
    QVERIFY(id.strIdNumber.empty());
    QVERIFY(sim::CIDCardRegister::FillIDCard(QStringLiteral("10000004"), &id));
    QCOMPARE(id.strName, std::string("Dmitri Orlov"));
    QCOMPARE(id.strIdNumber, std::string("220102198506152345"));
    // The birth date is a value of its own and isn't taken from the ID number, whose digits 7 to
    // 14 read 19850615.
    QCOMPARE(id.strBirth, std::string("19730413"));
    QCOMPARE(id.nSex, 1);
    QCOMPARE(id.nNation, 1);
    QCOMPARE(id.strStartDate, std::string("20180615"));
    QCOMPARE(id.nTermOfValidity, 1);   // no end date
}

// Each row names an object, optionally a host call that fails, and the expected camera, map link
// and kind of object acquired. Camera -1 means none; an object may be acquired and still give no
// camera.
void tst_AccessAlarmRecord::linkedCamera_data()
{
    QTest::addColumn<int>("objectType");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("failingCall");   // a host call scripted to answer false
    QTest::addColumn<int>("camera");
    QTest::addColumn<bool>("mapLink");
    QTest::addColumn<QString>("acquired");      // the kind of object handed out, "" none

    QTest::newRow("reader with camera and map") << 15 << "MB-RDR-01" << "" << 101 << true << "CardReader";
    QTest::newRow("reader with camera, no map") << 15 << "MB-RDR-02" << "" << 102 << false << "CardReader";
    // No linked camera is an ordinary result: the reader is acquired and released as usual and the
    // record keeps -1.
    QTest::newRow("reader without camera") << 15 << "MB-RDR-04" << "" << -1 << false << "CardReader";
    // The same reader gives camera 101 in the first row; here the answer that it has no linkage is
    // enough to leave both fields at their defaults.
    QTest::newRow("reader says it has no linkage") << 15 << "MB-RDR-01" << "ICardReader::HasEventLinkage" << -1 << false << "CardReader";
    // The reader says it has a linkage, but the query for it fails; the result must be the same as
    // having none.
    QTest::newRow("reader linkage query fails") << 15 << "MB-RDR-01" << "ICardReader::GetEventLinkage" << -1 << false << "CardReader";
    QTest::newRow("unknown reader") << 15 << "NO-SUCH-READER" << "" << -1 << false << "";
    QTest::newRow("door") << 14 << "WH-DOOR-01" << "" << 104 << true << "Door";
    QTest::newRow("door without camera") << 14 << "EL-DOOR-01" << "" << -1 << false << "Door";
    // The object GUID is empty on purpose of the lookup: a device is acquired by the event's
    // device GUID instead.
    QTest::newRow("device: never a map link") << 13 << "" << "" << 101 << false << "Device";
    QTest::newRow("device says it has no linkage") << 13 << "" << "IAbstractMorvDevice::HasEventLinkage" << -1 << false << "Device";
    // AI-16 lists cameras 103 and 101, and the first one is taken.
    QTest::newRow("alarm input") << 16 << "AI-16" << "" << 103 << true << "AlarmInput";
    // AI-17 is set up with the same two flags as AI-16, yet no map link is expected for this kind.
    // Of its cameras 104 and 101 the first counts.
    QTest::newRow("alarm input, second kind: first camera") << 17 << "AI-17" << "" << 104 << false << "AlarmInputEx";
    QTest::newRow("alarm input, second kind, no camera") << 17 << "AI-17-EMPTY" << "" << -1 << false << "AlarmInputEx";
    QTest::newRow("alarm input, second kind, no linkage") << 17 << "AI-17-NOLINK" << "" << -1 << false << "AlarmInputEx";
    // The GUID belongs to a real reader, so it is the object type alone that keeps the fill from
    // acquiring anything.
    QTest::newRow("other object type") << 99 << "MB-RDR-01" << "" << -1 << false << "";
}

// The camera and map link of the event's object; every object handed out goes back.
void tst_AccessAlarmRecord::linkedCamera()
{
    QFETCH(int, objectType);
    QFETCH(QString, guid);
    QFETCH(QString, failingCall);
    QFETCH(int, camera);
    QFETCH(bool, mapLink);
    QFETCH(QString, acquired);

    // init() has already started the host without a device manager; starting it again with one is
    // what makes a linkage reachable.
    m_host.Init(TestSupport::CSimHost::DeviceManager);
    sim::CSimDeviceManager& manager = *m_host.Devices();
    // The last argument chooses the kind of alarm input: false for the one read by object type 16,
    // true for the one read by type 17.
    manager.SetAlarmInput({"AI-16", "Input 16", {103, 101}, true, true}, false);
    manager.SetAlarmInput({"AI-17", "Input 17", {104, 101}, true, true}, true);
    manager.SetAlarmInput({"AI-17-EMPTY", "Input 17", {}, true, true}, true);
    // The last flag in the braces is false here: this input has a camera but reports no linkage,
    // so the camera must not be used.
    manager.SetAlarmInput({"AI-17-NOLINK", "Input 17", {104}, true, false}, true);
    if (!failingCall.isEmpty())
        StandIn::Script::Instance().SetAnswer(failingCall, false);

    CClientAlarmEventPool event;
    MakeEvent(event, objectType, "10000001", false);
    // Set after MakeEvent(), which would otherwise leave its own reader's GUID in place.
    event.SetObjectGUID(guid.toStdString());
    AccessAlarmStruct r;
    FillAlarmRecord(r, &event);

    QCOMPARE(r.nLinkCameraId, camera);
    QCOMPARE(r.bMapLink, mapLink);
    const StandIn::Journal& journal = StandIn::Journal::Instance();
    const QString kManager = QStringLiteral("IAbstractMorvDeviceManager::");
    // An unknown reader is asked for, but nothing comes back to release.
    const QString tried = guid == "NO-SUCH-READER" ? QStringLiteral("CardReader") : acquired;
    // All kinds are checked, not just the expected one. A door row needs one AcquireDoor and one
    // ReleaseDoor and zero for the other eight calls; the unknown reader needs one
    // AcquireCardReader and no release.
    const QStringList kinds = {"Device", "Door", "CardReader", "AlarmInput", "AlarmInputEx"};
    for (const QString& kind : kinds) {
        QCOMPARE(journal.Count(kManager + "Acquire" + kind), kind == tried ? 1 : 0);
        QCOMPARE(journal.Count(kManager + "Release" + kind), kind == acquired ? 1 : 0);
    }
    // Shows which identifier was used: type 13 goes by the device GUID of the event, the others by
    // the object GUID.
    if (!acquired.isEmpty())
        QCOMPARE(journal.Last(kManager + "Acquire" + acquired).mapArgs.value("guid").toString(),
                 objectType == 13 ? QStringLiteral("7C1E0A52-0001-4B8F-9D11-0000000000A1") : guid);
    // The linkage is asked for only after the object says it has one.
    if (failingCall.endsWith("HasEventLinkage"))
        QCOMPARE(journal.Count(QString(failingCall).replace("HasEventLinkage", "GetEventLinkage")), 0);
    // The journal counts calls, whereas the ledger matches them: nothing may remain acquired, and
    // nothing may be released that wasn't handed out.
    QCOMPARE(sim::CAcquireLedger::Instance().TotalOutstanding(), 0);
    QCOMPARE(sim::CAcquireLedger::Instance().UnknownReleases(), 0);
}

// The linkage is asked for the host's event type of the event's alarm type.
void tst_AccessAlarmRecord::linkageByEventType()
{
    m_host.Init(TestSupport::CSimHost::DeviceManager);
    // 33 differs from the alarm type 1205, so a fill that passed the alarm type on unconverted
    // would fail below.
    StandIn::Script::Instance().SetAnswer("CPublicClientController::AlarmTypeToEventType", 33);
    CClientAlarmEventPool event;
    MakeEvent(event, vantreldesk::IAlarm::ObjectCardReader, "10000001", false);
    AccessAlarmStruct r;
    FillAlarmRecord(r, &event);
    const StandIn::Journal& journal = StandIn::Journal::Instance();
    QCOMPARE(journal.Count("CPublicClientController::AlarmTypeToEventType"), 1);
    QCOMPARE(journal.Last("CPublicClientController::AlarmTypeToEventType").mapArgs.value("alarmType").toInt(), 1205);
    // The converted value arrives at the reader: 1205 goes into the host's conversion, 33 comes
    // out and is used for the query.
    QCOMPARE(journal.Last("ICardReader::GetEventLinkage").mapArgs.value("eventType").toInt(), 33);
    QCOMPARE(r.nLinkCameraId, 101);
}

QTEST_MAIN(tst_AccessAlarmRecord)
#include "tst_AccessAlarmRecord.moc"

// The card record of a swipe, made from the access alarm record: what each
// field is taken from, the position joined from the event's device name, the
// direction text of the card log in the local code page, the event text, and
// the ID-card fields only with ID-card data.
#include "common/CardSwingRecord.h"

#include <QTextCodec>
#include <QtTest>

#include <MarkingTranslator.h>
#include <VantrelGUIToolkit/TextCodec.h>

#include "common/ACSAlarmDataConvert.h"

using StatusMonitorPlugin::AccessAlarmStruct;
using StatusMonitorPlugin::CardSwingStruct;
using StatusMonitorPlugin::MakeCardSwingRecord;

namespace {

// A record without ID-card data. Its device name differs on purpose from the name passed to
// MakeCardSwingRecord(), so a position built from the wrong one shows up.
AccessAlarmStruct Record()
{
    AccessAlarmStruct r;
    r.nAlarmId = 4711;
    r.nMajorType = 3;
    r.nMinorType = 2;
    r.tEventTime = 1700000123;
    r.strDeviceGUID = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
    r.strDeviceName = "Name from the device manager";
    r.strCardReaderGUID = "MB-RDR-01";
    r.strCardReaderName = "Main Entrance Reader";
    r.strCardNo = "10000001";
    r.strPersonName = "Alice Moreau";
    r.strOrgName = "Engineering";
    r.nDirection = 1;
    r.strCardText = "Staff card";
    r.nLinkCameraId = 101;
    r.bMapLink = true;
    return r;
}

// Fills the ID-card fields with values that differ from an empty record, so that both copying them
// and leaving them out can be seen.
AccessAlarmStruct IDCardRecord()
{
    AccessAlarmStruct r = Record();
    r.nIDCardInfoExist = 1;
    r.nIDSex = 1;
    r.nIDNation = 3;
    r.nIDTermOfValidity = 1;
    r.strIDName = "Dmitri Orlov";
    r.strIDBirth = "19730413";
    r.strIDAddress = "13 Harbour Street, Port City";
    r.strIDIssuingAuthority = "Port City Public Security Bureau";
    r.strIDStartDate = "20180615";
    r.strIDEndDate = "20380615";
    return r;
}

} // namespace

// The functions call MakeCardSwingRecord() directly and need no model. What they share is the
// translator, installed once, and the global local codec, which cleanup() resets after each run.
class tst_CardSwingRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_translator.Install()); }
    void cleanup() { VantrelGUIToolkit::SetLocalCodec(nullptr); }

    // Each field of the card record and where it comes from.
    void fields()
    {
        const CardSwingStruct s = MakeCardSwingRecord(Record(), "Main Building Controller");
        QCOMPARE(s.nAlarmId, 4711);
        QCOMPARE(QString::fromStdString(s.strCardNo), QStringLiteral("10000001"));
        QCOMPARE(QString::fromStdString(s.strPersonName), QStringLiteral("Alice Moreau"));
        QCOMPARE(QString::fromStdString(s.strDepartment), QStringLiteral("Engineering"));
        // Both sides are cast to qint64 because QCOMPARE needs equal types and the width of time_t
        // depends on the platform.
        QCOMPARE(qint64(s.tEventTime), qint64(1700000123));
        // The event's own device name, not the record's.
        QCOMPARE(QString::fromStdString(s.strPosition), QStringLiteral("Main Building Controller:Main Entrance Reader"));
        // The expected text is asked from the converter for the same code, 3 and 2, so a new
        // wording does not break the test. The check below is needed because two empty texts would
        // agree as well.
        QCOMPARE(s.strEventText, StatusMonitorPlugin::CACSAlarmDataConvert::Instance()->GetAlarmText(3, 2));
        QVERIFY(!s.strEventText.isEmpty());
        QCOMPARE(s.nLinkCameraId, 101);
        QCOMPARE(QString::fromStdString(s.strDeviceGUID), QStringLiteral("7C1E0A52-0001-4B8F-9D11-0000000000A1"));
        QCOMPARE(QString::fromStdString(s.strCardReaderGUID), QStringLiteral("MB-RDR-01"));
        QCOMPARE(QString::fromStdString(s.strCardText), QStringLiteral("Staff card"));
        QVERIFY(s.bMapLink);
        // The flag is checked with false too, since a record that set it to true regardless would
        // pass the line above.
        AccessAlarmStruct r = Record();
        r.bMapLink = false;
        QVERIFY(!MakeCardSwingRecord(r, "").bMapLink);
    }

    // An event code without a text still makes a record, with an empty text.
    void eventWithoutText()
    {
        AccessAlarmStruct r = Record();
        r.nMajorType = 3;
        r.nMinorType = 9999;
        const CardSwingStruct s = MakeCardSwingRecord(r, "Main Building Controller");
        QVERIFY(s.strEventText.isEmpty());
        QCOMPARE(s.nAlarmId, 4711);
    }

    // 0 gives no text and 1 gives "Enter"; other values, such as 9 and -1, count as "Exit". The
    // arrow matters for the code page: "Enter" alone is the same bytes in UTF-8 and GB18030, the
    // arrow is not.
    void direction_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << QByteArray() << "";
        QTest::newRow("enter") << 1 << QByteArray() << QString::fromUtf8("→Enter");
        QTest::newRow("exit") << 2 << QByteArray() << QString::fromUtf8("→Exit");
        QTest::newRow("any other") << 9 << QByteArray() << QString::fromUtf8("→Exit");
        QTest::newRow("negative") << -1 << QByteArray() << QString::fromUtf8("→Exit");
        QTest::newRow("enter, GB18030") << 1 << QByteArray("GB18030") << QString::fromUtf8("→Enter");
    }

    // The direction is the card log's text, stored in the local code page.
    void direction()
    {
        QFETCH(int, direction);
        QFETCH(QByteArray, codec);
        QFETCH(QString, text);
        // With no codec named, the local codec is left unset and the stored bytes are expected to
        // be UTF-8.
        QTextCodec* pCodec = codec.isEmpty() ? QTextCodec::codecForName("UTF-8") : QTextCodec::codecForName(codec);
        QVERIFY(pCodec);
        if (!codec.isEmpty())
            VantrelGUIToolkit::SetLocalCodec(pCodec);
        AccessAlarmStruct r = Record();
        r.nDirection = direction;
        const CardSwingStruct s = MakeCardSwingRecord(r, "Main Building Controller");
        // Compares the stored bytes themselves. The decoding below adds a check that the codec can
        // express the text: a character replaced on encoding would be the same on both sides here.
        QCOMPARE(QByteArray::fromStdString(s.strDirection), pCodec->fromUnicode(text));
        QCOMPARE(pCodec->toUnicode(QByteArray::fromStdString(s.strDirection)), text);
    }

    // The ID-card fields come only with ID-card data; otherwise they keep
    // their defaults whatever the record holds.
    void idCardFields()
    {
        const CardSwingStruct s = MakeCardSwingRecord(IDCardRecord(), "Warehouse Controller");
        QCOMPARE(s.nIDCardInfoExist, 1);
        QCOMPARE(s.nIDSex, 1);
        QCOMPARE(s.nIDNation, 3);
        QCOMPARE(s.nIDTermOfValidity, 1);
        QCOMPARE(QString::fromStdString(s.strIDName), QStringLiteral("Dmitri Orlov"));
        QCOMPARE(QString::fromStdString(s.strIDBirth), QStringLiteral("19730413"));
        QCOMPARE(QString::fromStdString(s.strIDAddress), QStringLiteral("13 Harbour Street, Port City"));
        QCOMPARE(QString::fromStdString(s.strIDIssuingAuthority), QStringLiteral("Port City Public Security Bureau"));
        QCOMPARE(QString::fromStdString(s.strIDStartDate), QStringLiteral("20180615"));
        QCOMPARE(QString::fromStdString(s.strIDEndDate), QStringLiteral("20380615"));

        // The record still holds the full ID-card data and just the flag changes to 2. The flag is
        // copied as it is, but the data is taken over for the value 1 and not for any non-zero
        // one.
        AccessAlarmStruct r = IDCardRecord();
        r.nIDCardInfoExist = 2;
        const CardSwingStruct plain = MakeCardSwingRecord(r, "Warehouse Controller");
        // A default-made record supplies the expected numbers, so the test does not depend on what
        // those defaults are.
        const CardSwingStruct defaults;
        QCOMPARE(plain.nIDCardInfoExist, 2);
        QCOMPARE(plain.nIDSex, defaults.nIDSex);
        QCOMPARE(plain.nIDNation, defaults.nIDNation);
        QCOMPARE(plain.nIDTermOfValidity, defaults.nIDTermOfValidity);
        QVERIFY(plain.strIDName.empty() && plain.strIDBirth.empty() && plain.strIDAddress.empty());
        QVERIFY(plain.strIDIssuingAuthority.empty() && plain.strIDStartDate.empty() && plain.strIDEndDate.empty());
    }

private:
    // The context is that of the card log widget, so the arrow in an expected direction shows that
    // the text was looked up there and not under the model's context.
    TestSupport::CMarkingTranslator m_translator{{"StatusMonitorPlugin::CRealCardLogMonitorWidget", "→"}};
};

// Supplies main(); the moc output below belongs to the Q_OBJECT class declared in this .cpp and
// has to follow it.
QTEST_MAIN(tst_CardSwingRecord)
#include "tst_CardSwingRecord.moc"

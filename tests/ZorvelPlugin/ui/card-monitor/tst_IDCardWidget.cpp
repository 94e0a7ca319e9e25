// The ID card view: the card's fields from an ID-card record, the photo
// downloaded from the controller, and turning the card over.
#include <QtTest>

#include <VantrelGUIToolkit/IConButton.h>

#include "HolderFixture.h"
#include "ui/card-monitor/IDCardWidget.h"

using namespace HolderFixture;
using StatusMonitorPlugin::CIDCardWidget;
using StatusMonitorPlugin::IDCardInfoStruct;

namespace {

using TestSupport::Label;

// The record the tests below start from. Device GUID and photo address are both set, so handing it
// over unchanged triggers a download; tests that want something else copy it and change single
// fields. The photo expected on show later is that of card 10000001, the number in strPhotoUrl.
IDCardInfoStruct AliceCard()
{
    IDCardInfoStruct card;
    card.strName = QStringLiteral("Alice Moreau");
    // Eight digits, year first. The widget cuts them 4/2/2, so this value fills the three date
    // labels with 1970, 01 and 10.
    card.strBirth = QStringLiteral("19700110");
    card.strAddress = QStringLiteral("10 Harbour Street, Port City");
    card.strIdNumber = QStringLiteral("110101199001011234");
    card.strIssuingAuthority = QStringLiteral("Port City Public Security Bureau");
    card.strValidity = QStringLiteral("2015.01.01-2035.01.01");
    card.strPhotoUrl = sim::CPictureAddress::Photo(QStringLiteral("10000001"));
    card.strDeviceGUID = kMainGuid;
    card.nSex = 2;
    card.nNation = 1;
    return card;
}

// Object names of the labels that belong to the front. m_pIssued and m_pValid are left out because
// they show on the back only. defaultCard and turnOver loop over this list, so a new front label
// is checked there only once it is added here.
const char* const kFaceLabels[] = {"m_pName", "m_pSex", "m_pNation", "m_pYear", "m_pMonth", "m_pDay",
                                   "m_pAddress", "m_pIDNum", "m_pPhoto"};

} // namespace

class TestIDCardWidget : public QObject
{
    Q_OBJECT
private:
    // One fixture serves the whole class. Qt Test calls init and cleanup around each test function
    // and again around each data row, so no row should count on what an earlier one left behind.
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void defaultCard()
    {
        CIDCardWidget card;
        QCOMPARE(card.objectName(), QStringLiteral("CIDCardWidget"));
        QVERIFY(card.AreLabelsValid());
        // Without this attribute a plain QWidget subclass does not paint the background its style
        // sheet gives it.
        QVERIFY(card.testAttribute(Qt::WA_StyledBackground));
        QLabel* pCard = Label(card, "m_pIDCardPixmap");
        QCOMPARE(pCard->size(), QSize(250, 160));
        QCOMPARE(Shown(pCard), Placeholder("id-card-face.png"));
        // The default record: nothing written, not even a nationality.
        for (const char* szName : kFaceLabels) {
            QVERIFY2(Label(card, szName)->text().isEmpty(), szName);
            // The labels are children of the card picture, not of the widget, so their positions
            // count from the picture's top left corner and they move along with it.
            QCOMPARE(Label(card, szName)->parentWidget(), pCard);
        }
        QVERIFY(Label(card, "m_pPhoto")->pixmap(Qt::ReturnByValue).isNull());
        // isHidden rather than !isVisible: this widget was never shown, so isVisible would be
        // false for every label and prove nothing about the two back labels.
        QVERIFY(Label(card, "m_pIssued")->isHidden());
        QVERIFY(Label(card, "m_pValid")->isHidden());
        QVERIFY(StandIn::Journal::Instance().Entries("WKL_GetPicture_V30").isEmpty());
    }

    // Rectangles within the 250x160 card picture; the photo, for example, ends at x 153 + 75 = 228
    // and y 21 + 90 = 111. Text labels overlap on purpose of layout: the name spans y 11 to 41
    // while the sex starts at 30. m_pIDNum has no row since its size depends on its text; fields()
    // checks that one.
    void labelPlaces_data()
    {
        QTest::addColumn<QString>("strName");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("name") << "m_pName" << QRect(48, 11, 100, 30);
        QTest::newRow("sex") << "m_pSex" << QRect(48, 30, 100, 30);
        QTest::newRow("nation") << "m_pNation" << QRect(99, 30, 100, 30);
        QTest::newRow("year") << "m_pYear" << QRect(47, 47, 100, 30);
        QTest::newRow("month") << "m_pMonth" << QRect(86, 47, 100, 30);
        QTest::newRow("day") << "m_pDay" << QRect(112, 47, 100, 30);
        QTest::newRow("address") << "m_pAddress" << QRect(48, 76, 100, 50);
        QTest::newRow("photo") << "m_pPhoto" << QRect(153, 21, 75, 90);
    }

    void labelPlaces()
    {
        QFETCH(QString, strName);
        QFETCH(QRect, rect);
        CIDCardWidget card;
        QCOMPARE(card.findChild<QLabel*>(strName)->geometry(), rect);
    }

    // Nation codes 1 and 56 are the ends of the range with a name, 0 and 57 the first values
    // outside it, which leave the label empty. Code 23 sits in between and would catch a table
    // that has slipped by one entry. An empty birth date must give three empty labels, not a
    // failure while cutting it up.
    void fields_data()
    {
        QTest::addColumn<int>("nSex");
        QTest::addColumn<int>("nNation");
        QTest::addColumn<QString>("strBirth");
        QTest::addColumn<QString>("strSex");
        QTest::addColumn<QString>("strNation");
        QTest::addColumn<QStringList>("lstDate"); // year, month, day

        QTest::newRow("male Han") << 1 << 1 << "19851203" << "Male" << "Han" << QStringList{"1985", "12", "03"};
        QTest::newRow("female Jino") << 2 << 56 << "19700110" << "Female" << "Jino" << QStringList{"1970", "01", "10"};
        QTest::newRow("code 23") << 1 << 23 << "20010909" << "Male" << "Gaoshan" << QStringList{"2001", "09", "09"};
        QTest::newRow("sex 0, nation 0") << 0 << 0 << "" << "" << "" << QStringList{"", "", ""};
        QTest::newRow("sex 3, nation 57") << 3 << 57 << "19990101" << "" << "" << QStringList{"1999", "01", "01"};
    }

    void fields()
    {
        QFETCH(int, nSex);
        QFETCH(int, nNation);
        QFETCH(QString, strBirth);
        QFETCH(QString, strSex);
        QFETCH(QString, strNation);
        QFETCH(QStringList, lstDate);

        CIDCardWidget card;
        IDCardInfoStruct record = AliceCard();
        // Without an address no download is tried, which keeps this test to the text labels; the
        // last check relies on it.
        record.strPhotoUrl.clear();
        record.nSex = nSex;
        record.nNation = nNation;
        record.strBirth = strBirth;
        card.SetIDCardInfo(record);

        QCOMPARE(Label(card, "m_pName")->text(), record.strName);
        QCOMPARE(Label(card, "m_pSex")->text(), strSex);
        QCOMPARE(Label(card, "m_pNation")->text(), strNation);
        QCOMPARE(Label(card, "m_pYear")->text(), lstDate.at(0));
        QCOMPARE(Label(card, "m_pMonth")->text(), lstDate.at(1));
        QCOMPARE(Label(card, "m_pDay")->text(), lstDate.at(2));
        QCOMPARE(Label(card, "m_pAddress")->text(), record.strAddress);
        QVERIFY(Label(card, "m_pAddress")->wordWrap());
        QCOMPARE(Label(card, "m_pIDNum")->text(), record.strIdNumber);
        QCOMPARE(Label(card, "m_pIssued")->text(), record.strIssuingAuthority);
        QCOMPARE(Label(card, "m_pValid")->text(), record.strValidity);
        // Labels without a fixed size fit their text.
        for (const char* szName : {"m_pIDNum", "m_pIssued", "m_pValid"}) {
            // The size has to be adjusted again after the text is set. A label left at the size of
            // its earlier, empty text would cut the new one off.
            QCOMPARE(Label(card, szName)->size(), Label(card, szName)->sizeHint());
        }
        QVERIFY(StandIn::Journal::Instance().Entries("WKL_GetPicture_V30").isEmpty());
    }

    void photoFromController()
    {
        CIDCardWidget card;
        card.SetIDCardInfo(AliceCard());
        const StandIn::JournalEntry call = StandIn::Journal::Instance().Last("WKL_GetPicture_V30");
        QCOMPARE(call.mapArgs.value("pictureName").toString(), AliceCard().strPhotoUrl);
        // The buffer offered to the device is 1024 * 1024 = 1048576 bytes. The row "length beyond
        // the buffer" in photoFailures_data is built on this number and has to change with it.
        QCOMPARE(call.mapArgs.value("bufferSize").toUInt(), 1048576u);
        QLabel* pPhoto = Label(card, "m_pPhoto");
        QVERIFY(pPhoto->hasScaledContents());
        // Shown unscaled: the label scales it into its 75x90.
        QCOMPARE(Shown(pPhoto), PhotoImage(QStringLiteral("10000001")));
    }

    void photoFailures_data()
    {
        QTest::addColumn<QString>("strGuid");
        QTest::addColumn<QString>("strUrl");
        QTest::addColumn<QVariant>("vScript");  // answer of WKL_GetPicture_V30, invalid for none
        QTest::addColumn<bool>("bNoManager");
        QTest::addColumn<QString>("strLogged");

        const QString strPhoto = sim::CPictureAddress::Photo(QStringLiteral("10000001"));
        QTest::newRow("no device manager") << kMainGuid << strPhoto << QVariant() << true << QString();
        QTest::newRow("unknown device") << QStringLiteral("NO-SUCH-DEVICE") << strPhoto << QVariant() << false << QString();
        QTest::newRow("device refuses") << kMainGuid << strPhoto << QVariant(false) << false << QString();
        QTest::newRow("unknown card") << kMainGuid << sim::CPictureAddress::Photo(QStringLiteral("55555555"))
                                      << QVariant() << false << QString();
        // The call reports success, but with a length one byte above the 1048576 offered. The
        // result alone is therefore not enough to go by: reading that many bytes would run past
        // the buffer. This is the one row that expects a logged error.
        QTest::newRow("length beyond the buffer") << kMainGuid << strPhoto
            << QVariant(QVariantMap{{"result", true}, {"length", 1048577}}) << false << QStringLiteral("exceeds the buffer");
        // Here the download itself works and only decoding the bytes as an image fails.
        QTest::newRow("not a picture") << kMainGuid << strPhoto << QVariant(QByteArray("no jpeg")) << false << QString();
    }

    void photoFailures()
    {
        QFETCH(QString, strGuid);
        QFETCH(QString, strUrl);
        QFETCH(QVariant, vScript);
        QFETCH(bool, bNoManager);
        QFETCH(QString, strLogged);

        CIDCardWidget card;
        IDCardInfoStruct record = AliceCard();
        // A good photo comes first, so that the placeholder seen later has really replaced
        // something.
        card.SetIDCardInfo(record);
        QLabel* pPhoto = Label(card, "m_pPhoto");
        QCOMPARE(Shown(pPhoto), PhotoImage(QStringLiteral("10000001")));

        // Scripted only now, because the first download above has to get the normal answer.
        if (vScript.isValid()) {
            StandIn::Script::Instance().SetAnswer("WKL_GetPicture_V30", vScript, 1);
        }
        if (bNoManager) {
            // The next row needs a device manager again for its first photo, and nothing in this
            // test puts it back, so that is left to the fixture's work between the rows.
            StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
        }
        record.strDeviceGUID = strGuid;
        record.strPhotoUrl = strUrl;
        // A different name shows that the second record was taken over although its photo failed.
        record.strName = QStringLiteral("Hiro Tanaka");
        card.SetIDCardInfo(record);
        // The fields follow the record; the photo of the card before is not kept.
        QCOMPARE(Label(card, "m_pName")->text(), QStringLiteral("Hiro Tanaka"));
        QCOMPARE(Shown(pPhoto), Placeholder("GetPicFailed.png"));
        if (strLogged.isEmpty()) {
            QVERIFY2(m_fixture.Errors().isEmpty(), qPrintable(m_fixture.Errors().join('\n')));
        } else {
            QCOMPARE(m_fixture.Errors().size(), 1);
            QVERIFY(m_fixture.Errors().first().contains(strLogged));
        }
    }

    void recordWithoutPhotoClearsIt_data()
    {
        QTest::addColumn<bool>("bNoGuid");
        QTest::newRow("no address") << false;
        QTest::newRow("no guid") << true;
    }

    // With the address or the GUID missing there is nothing to ask for, so the label ends up
    // empty. That differs from photoFailures, where a download that was tried and failed shows
    // GetPicFailed.png.
    void recordWithoutPhotoClearsIt()
    {
        QFETCH(bool, bNoGuid);
        CIDCardWidget card;
        card.SetIDCardInfo(AliceCard());
        // Drops the entry of the first download; otherwise the check for no further call would
        // find it.
        StandIn::Journal::Instance().Clear();
        IDCardInfoStruct record = AliceCard();
        if (bNoGuid) {
            record.strDeviceGUID.clear();
        } else {
            record.strPhotoUrl.clear();
        }
        card.SetIDCardInfo(record);
        QVERIFY(Label(card, "m_pPhoto")->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(StandIn::Journal::Instance().Entries("WKL_GetPicture_V30").isEmpty());
    }

    void turnOver()
    {
        CIDCardWidget card;
        card.show();
        // The isVisible checks below hold only if the parents are shown too, so the window has to
        // be up before the first click.
        QVERIFY(QTest::qWaitForWindowExposed(&card));
        card.SetIDCardInfo(AliceCard());
        // Looked up by type, not by name. findChild returns one match, so a second button of this
        // type in the widget would make the lookup ambiguous.
        auto* pSwitch = card.findChild<VantrelGUIToolkit::CIConButton*>();
        QVERIFY(pSwitch);
        QCOMPARE(pSwitch->parentWidget(), &card);
        QCOMPARE(pSwitch->pos(), QPoint(220, 148));
        QVERIFY(!pSwitch->IsBorderVisible());
        QCOMPARE(pSwitch->GetNormalPixmap().toImage(), Placeholder("switch-id-card.png"));
        QLabel* pCard = Label(card, "m_pIDCardPixmap");

        QTest::mouseClick(pSwitch, Qt::LeftButton);
        QCOMPARE(Shown(pCard), Placeholder("id-card-back.png"));
        for (const char* szName : kFaceLabels) {
            QVERIFY2(Label(card, szName)->isHidden(), szName);
        }
        QVERIFY(Label(card, "m_pIssued")->isVisible());
        QVERIFY(Label(card, "m_pValid")->isVisible());

        // A new record on the back updates it and keeps the side.
        IDCardInfoStruct record = AliceCard();
        record.strIssuingAuthority = QStringLiteral("Harbour District Public Security Bureau");
        // Setting a record must change texts without touching which labels are hidden; otherwise
        // front labels would appear over the picture of the back.
        card.SetIDCardInfo(record);
        QCOMPARE(Shown(pCard), Placeholder("id-card-back.png"));
        QCOMPARE(Label(card, "m_pIssued")->text(), record.strIssuingAuthority);
        QVERIFY(Label(card, "m_pName")->isHidden());

        // The second click has to undo the first completely: picture, front labels and the two
        // back labels.
        QTest::mouseClick(pSwitch, Qt::LeftButton);
        QCOMPARE(Shown(pCard), Placeholder("id-card-face.png"));
        for (const char* szName : kFaceLabels) {
            QVERIFY2(Label(card, szName)->isVisible(), szName);
        }
        QVERIFY(Label(card, "m_pIssued")->isHidden());
        QVERIFY(Label(card, "m_pValid")->isHidden());
    }
};

// Creates the application object that widgets need and runs the private slots as tests. The moc
// file is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestIDCardWidget)
#include "tst_IDCardWidget.moc"

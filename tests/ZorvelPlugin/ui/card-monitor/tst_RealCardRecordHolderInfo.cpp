// The card log's holder panel: the holder of a swipe from the host's person
// register, the registered photo, the ID card, the captured picture from the
// controller, the automatic-selection box and the details button.
#include <QtTest>

#include <QApplication>
#include <QStackedWidget>

#include <VantrelGUIToolkit/CheckBox.h>
#include <VantrelGUIToolkit/PushButton.h>

#include <ModalAnswer.h>
#include <SiteTexts.h>

#include "HolderFixture.h"
#include "ui/card-monitor/CardHolderDetailsInfor.h"
#include "ui/card-monitor/IDCardWidget.h"
#include "ui/card-monitor/RealCardRecordHolderInfo.h"

using namespace HolderFixture;
using StatusMonitorPlugin::CCardHolderDetailsInfor;
using StatusMonitorPlugin::CIDCardWidget;
using StatusMonitorPlugin::CRealCardRecordHolderInfo;
using StatusMonitorPlugin::IDCardInfoStruct;

namespace {

using TestSupport::Label;

// The order is fixed: person number, name, gender, department. Tests index into it, so at(1) must
// stay the name. A cleared panel gives four dashes, not four empty strings.
QStringList Values(QWidget& panel)
{
    return {Label(panel, "m_pLabelPersonNo")->text(), Label(panel, "m_pLabelPersonName")->text(),
            Label(panel, "m_pLabelPersonGender")->text(), Label(panel, "m_pLabelDepartment")->text()};
}

// The index tells which kind of swipe is on show: the tests expect 0 for an ID-card swipe, and 1
// for a plain swipe and for a cleared panel.
int Page(QWidget& panel)
{
    return TestSupport::StackedPage(panel);
}

// Only the photo address follows the card number; the name is the same for every card. A test can
// therefore expect that name on the ID card even when the card number belongs to nobody in the
// register.
IDCardInfoStruct IDCardOf(const QString& strCardNo)
{
    IDCardInfoStruct card;
    card.strName = QStringLiteral("Alice Moreau");
    card.strIdNumber = QStringLiteral("110101199001011234");
    card.strPhotoUrl = sim::CPictureAddress::Photo(strCardNo);
    card.strDeviceGUID = kMainGuid;
    card.nSex = 2;
    return card;
}

} // namespace

// Each test builds its own panel on the stack, feeds it through SetData and reads the result back
// from the child widgets by object name. The journal tells which calls the panel made, and the
// script replaces single answers. As a local, the panel is destroyed before cleanup() runs, also
// when a failed check returns early.
class TestRealCardRecordHolderInfo : public QObject
{
    Q_OBJECT
private:
    // One fixture serves the whole class. Tests load altered sites, script answers and take the
    // device manager away without undoing it themselves, so each test counts on the fixture's Init
    // and Cleanup for a fresh start.
    CFixture m_fixture;

    // A shown panel, so that the photo labels have their laid-out sizes.
    static void ShowPanel(CRealCardRecordHolderInfo& panel)
    {
        panel.show();
        // A failed QVERIFY returns from this helper only: the test is recorded as failed, but the
        // body of the caller still goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
    }

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    // Qt Test calls init() and cleanup() around each data row, not just around each test function,
    // so the rows of one table do not share state through the fixture.
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void startsCleared()
    {
        // Neither show() nor SetData is called here, so the checks below see what the constructor
        // alone sets up.
        CRealCardRecordHolderInfo panel;
        QCOMPARE(panel.objectName(), QStringLiteral("RealCardRecordHolderInfo"));
        QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(panel.minimumSize(), QSize(452, 356));
        QCOMPARE(Values(panel), QStringList({"-", "-", "-", "-"}));
        QCOMPARE(Page(panel), 1);
        QCOMPARE(Shown(Label(panel, "m_pRegister")), Placeholder("default_photo.png"));
        QCOMPARE(Shown(Label(panel, "m_pSnapPicture")), Placeholder("default_photo.png"));
        // The caption carries a colon and its tooltip the same text without one, so the two are
        // checked apart.
        QCOMPARE(Label(panel, "label")->text(), QStringLiteral("Person No.:"));
        QCOMPARE(Label(panel, "label")->toolTip(), QStringLiteral("Person No."));
        QCOMPARE(Label(panel, "label_4")->text(), QStringLiteral("Belong to Department:"));
        QCOMPARE(Label(panel, "label_10")->text(), QStringLiteral("Person Picture"));
        QCOMPARE(Label(panel, "label_13")->text(), QStringLiteral("Captured Picture"));
        QVERIFY(!panel.findChild<VantrelGUIToolkit::CCheckBox*>("m_pChkAutoSelect")->isChecked());
        QVERIFY(panel.findChild<CIDCardWidget*>("m_pIDCardWidget"));
    }

    // Each row is a card record as the card log hands it to the panel.
    void fromCardRecord_data()
    {
        QTest::addColumn<QString>("strCardNo");
        QTest::addColumn<bool>("bIdCard");
        QTest::addColumn<QStringList>("lstValues");
        QTest::addColumn<bool>("bRegisteredPhoto"); // the person's photo is shown

        QTest::newRow("plain swipe") << "10000002" << false
            << QStringList{"E002", "Bram de Vries", "Male", "Engineering"} << true;
        QTest::newRow("ID-card swipe") << "10000001" << true
            << QStringList{"E001", "Alice Moreau", "Female", "Engineering"} << false;
        // The card number is not empty but finds no holder. The values fall back to dashes, while
        // the picture checks of the test still expect a download.
        QTest::newRow("unknown person") << "55555555" << false << QStringList{"-", "-", "-", "-"} << false;
        QTest::newRow("unknown person, ID card") << "55555555" << true << QStringList{"-", "-", "-", "-"} << false;
    }

    // The call counts below are exact, so they hold only if the journal is empty when a row starts
    // and nothing but this one SetData asks for pictures.
    void fromCardRecord()
    {
        QFETCH(QString, strCardNo);
        QFETCH(bool, bIdCard);
        QFETCH(QStringList, lstValues);
        QFETCH(bool, bRegisteredPhoto);

        CRealCardRecordHolderInfo panel;
        ShowPanel(panel);
        // The fourth argument is what makes a swipe an ID-card swipe; the card number, capture
        // address and device guid are passed alike in both cases.
        if (bIdCard) {
            panel.SetData(strCardNo, Capture(7), kMainGuid, IDCardOf(strCardNo));
        } else {
            panel.SetData(strCardNo, Capture(7), kMainGuid);
        }
        QCOMPARE(Values(panel), lstValues);

        // The registered photo: the person's own on a plain swipe, never
        // asked for on an ID-card swipe (the card shows the face).
        QLabel* pRegister = Label(panel, "m_pRegister");
        if (bRegisteredPhoto) {
            QVERIFY(ShowsStretched(pRegister, PhotoImage(strCardNo)));
        } else {
            QCOMPARE(Shown(pRegister), Placeholder("default_photo.png"));
        }
        // For the plain swipe of an unknown person the expected count is 0 as well: without a
        // holder there is nobody to ask a photo for.
        QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelPhoto"), bRegisteredPhoto ? 1 : 0);

        // The ID card got the record (and downloaded its photo) before the lookup.
        auto* pIDCard = panel.findChild<CIDCardWidget*>("m_pIDCardWidget");
        // The search starts at the ID card, not at the panel, so that only the card's own name
        // label can match. A plain swipe has to leave it empty.
        QCOMPARE(pIDCard->findChild<QLabel*>("m_pName")->text(), bIdCard ? QStringLiteral("Alice Moreau") : QString());

        // The captured picture comes from the controller, even for an unknown person.
        const QList<StandIn::JournalEntry> lstCalls = StandIn::Journal::Instance().Entries("WKL_GetPicture_V30");
        // The ID card's photo goes through the same library call as the capture. An ID-card swipe
        // thus makes two calls, the card's photo first and the capture last, and a plain swipe
        // makes one. That is why the checks below look at last().
        QCOMPARE(lstCalls.size(), bIdCard ? 2 : 1);
        QCOMPARE(lstCalls.last().mapArgs.value("pictureName").toString(), Capture(7));
        // 1048576 is 1024 * 1024 bytes. The row "length beyond the buffer" in
        // capturedFailures_data is built on this size, so the two numbers have to change together.
        QCOMPARE(lstCalls.last().mapArgs.value("bufferSize").toUInt(), 1048576u);
        QVERIFY(ShowsStretched(Label(panel, "m_pSnapPicture"), CaptureImage(7)));

        // The card log picks the page afterwards; an unknown person left page 1.
        QCOMPARE(Page(panel), 1);
        // SetData has not moved to the card page by itself, even with ID-card data; the caller has
        // to do it, and after SetData.
        panel.SetStackedIndex(bIdCard ? 0 : 1);
        QCOMPARE(Page(panel), bIdCard ? 0 : 1);
    }

    void loginIdOfTheController()
    {
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        // The panel is given a device guid but the library wants a login id. An unusual value
        // shows that the id is looked up from the controller's data and not taken from a default.
        site.lstControllers[0].nLoginId = 42;
        sim::CSite::Instance().Load(site);
        CRealCardRecordHolderInfo panel;
        panel.SetData("10000002", Capture(3), kMainGuid);
        QCOMPARE(StandIn::Journal::Instance().Last("WKL_GetPicture_V30").mapArgs.value("loginId").toInt(), 42);
    }

    void gender_data()
    {
        QTest::addColumn<QString>("strSiteGender");
        QTest::addColumn<QString>("strShown");
        QTest::newRow("code 1") << "Male" << "Male";
        QTest::newRow("code 2") << "Female" << "Female";
        // Of the three codes tried only 1 shows "Male"; a person without a gender in the register
        // shows the same text as code 2.
        QTest::newRow("code 0") << "" << "Female";
    }

    void gender()
    {
        QFETCH(QString, strSiteGender);
        QFETCH(QString, strShown);
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        site.lstPeople[1].strGender = strSiteGender;
        sim::CSite::Instance().Load(site);
        CRealCardRecordHolderInfo panel;
        // The card number is read from the same list entry that was altered above, so the lookup
        // is sure to hit that person. The empty address and guid keep the captured picture out of
        // this test.
        panel.SetData(site.lstPeople[1].strCardNo, QString(), QString());
        QCOMPARE(Label(panel, "m_pLabelPersonGender")->text(), strShown);
    }

    void registeredPhotoMissing_data()
    {
        // A QVariant column lets one table hold both kinds of answer: false for no photo at all,
        // and bytes that arrive but cannot be decoded.
        QTest::addColumn<QVariant>("vScript");
        QTest::newRow("no photo") << QVariant(false);
        QTest::newRow("bytes that are no picture") << QVariant(QByteArray("not an image"));
    }

    void registeredPhotoMissing()
    {
        QFETCH(QVariant, vScript);
        CRealCardRecordHolderInfo panel;
        ShowPanel(panel);
        panel.SetData("10000002", QString(), QString());
        // The first holder's photo has to be on show before the failing swipe. Otherwise the
        // placeholder at the end could simply be the one the panel started with.
        QVERIFY(ShowsStretched(Label(panel, "m_pRegister"), PhotoImage("10000002")));
        // Set after the first swipe, so that the first photo still loads normally and the answer
        // meets the second swipe.
        StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", vScript, 1);
        panel.SetData("10000003", QString(), QString());
        // The name proves that the second holder was found, so the placeholder below comes from
        // the photo alone and not from a failed lookup.
        QCOMPARE(Values(panel).at(1), QStringLiteral("Chiara Russo"));
        QCOMPARE(Shown(Label(panel, "m_pRegister")), Placeholder("default_photo.png"));
    }

    // The placeholder tells two cases apart. Without an address or a guid there is nothing to
    // fetch and default_photo.png is shown; when a fetch was due but gave no usable picture,
    // GetPicFailed.png is shown.
    void capturedFailures_data()
    {
        QTest::addColumn<QString>("strGuid");
        QTest::addColumn<QString>("strUrl");
        QTest::addColumn<QVariant>("vScript");   // answer of WKL_GetPicture_V30, invalid for none
        QTest::addColumn<bool>("bNoManager");
        QTest::addColumn<QString>("strShown");   // placeholder
        QTest::addColumn<QString>("strLogged");

        QTest::newRow("no address") << kMainGuid << QString() << QVariant() << false << "default_photo.png" << QString();
        QTest::newRow("no guid") << QString() << Capture(2) << QVariant() << false << "default_photo.png" << QString();
        QTest::newRow("no device manager") << kMainGuid << Capture(2) << QVariant() << true << "GetPicFailed.png" << QString();
        QTest::newRow("unknown device") << "NO-SUCH-DEVICE" << Capture(2) << QVariant() << false << "GetPicFailed.png" << QString();
        QTest::newRow("device refuses") << kMainGuid << Capture(2)
            << QVariant(QVariantMap{{"result", false}, {"error", 5}}) << false << "GetPicFailed.png" << QString();
        // The library reports success with a length of 1048577, one byte more than the 1048576 the
        // panel offered. The panel must refuse the picture, and this is the one row that expects a
        // logged error.
        QTest::newRow("length beyond the buffer") << kMainGuid << Capture(2)
            << QVariant(QVariantMap{{"result", true}, {"length", 1048577}}) << false << "GetPicFailed.png"
            << QStringLiteral("exceeds the buffer");
        // Here the call itself succeeds; it is the decoding of the bytes that fails, and the
        // result on show is the same as for a refused call.
        QTest::newRow("not a picture") << kMainGuid << Capture(2) << QVariant(QByteArray("no jpeg here")) << false
            << "GetPicFailed.png" << QString();
        QTest::newRow("joined address") << kMainGuid
            << sim::CPictureAddress::ForSwipe(kReader, 2, kSwipeTime, "10000001", true) << QVariant() << false
            << "GetPicFailed.png" << QString();
    }

    void capturedFailures()
    {
        QFETCH(QString, strGuid);
        QFETCH(QString, strUrl);
        QFETCH(QVariant, vScript);
        QFETCH(bool, bNoManager);
        QFETCH(QString, strShown);
        QFETCH(QString, strLogged);

        CRealCardRecordHolderInfo panel;
        ShowPanel(panel);
        // Another person's swipe first: its picture must not stay on show.
        panel.SetData("10000002", Capture(9), kMainGuid);
        QVERIFY(ShowsStretched(Label(panel, "m_pSnapPicture"), CaptureImage(9)));

        // The answer and the missing device manager come after the first swipe, because that swipe
        // needs a working download to put a real picture on show.
        if (vScript.isValid()) {
            StandIn::Script::Instance().SetAnswer("WKL_GetPicture_V30", vScript, 1);
        }
        if (bNoManager) {
            StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
        }
        panel.SetData("10000003", strUrl, strGuid);
        // The holder's data must follow the new swipe even though its picture fails; the two are
        // independent.
        QCOMPARE(Values(panel).at(1), QStringLiteral("Chiara Russo"));
        QCOMPARE(Shown(Label(panel, "m_pSnapPicture")), Placeholder(qPrintable(strShown)));
        // Apart from the oversized length, the failures show on the panel only: a new log line in
        // one of those cases breaks its row.
        if (strLogged.isEmpty()) {
            QVERIFY2(m_fixture.Errors().isEmpty(), qPrintable(m_fixture.Errors().join('\n')));
        } else {
            QCOMPARE(m_fixture.Errors().size(), 1);
            QVERIFY(m_fixture.Errors().first().contains(strLogged));
        }
    }

    // The panel keeps no picture by address: the same record handed over again asks the controller
    // again, so two equal calls count as 2.
    void sameRowTwiceDownloadsTwice()
    {
        CRealCardRecordHolderInfo panel;
        panel.SetData("10000002", Capture(4), kMainGuid);
        panel.SetData("10000002", Capture(4), kMainGuid);
        QCOMPARE(StandIn::Journal::Instance().Count("WKL_GetPicture_V30"), 2);
    }

    void emptyCardNumberClears()
    {
        CRealCardRecordHolderInfo panel;
        panel.SetData("10000002", Capture(4), kMainGuid);
        // Moves off page 1 first, so that the check below can see the clearing bring the panel
        // back to it.
        panel.SetStackedIndex(0);
        StandIn::Journal::Instance().Clear();
        // Address and guid are both usable here, so it is the empty card number alone that
        // prevents the download. The journal was cleared just before, so the expected 0 counts
        // this call only.
        panel.SetData(QString(), Capture(5), kMainGuid);
        QCOMPARE(Values(panel), QStringList({"-", "-", "-", "-"}));
        QCOMPARE(Page(panel), 1);
        QCOMPARE(Shown(Label(panel, "m_pSnapPicture")), Placeholder("default_photo.png"));
        QCOMPARE(StandIn::Journal::Instance().Count("WKL_GetPicture_V30"), 0);
    }

    // A missing person manager differs from an unknown person: SetData stops before it touches the
    // holder's values or the captured picture, so those of the previous swipe stay instead of
    // turning into dashes and a new capture.
    void withoutPersonManager()
    {
        CRealCardRecordHolderInfo panel;
        ShowPanel(panel);
        panel.SetData("10000002", Capture(4), kMainGuid);
        const QImage captured = Shown(Label(panel, "m_pSnapPicture"));
        StandIn::Journal::Instance().Clear();
        StandIn::Script::Instance().SetAnswer("CPublicClientController::GetPersonelManager", false);

        // Only the ID card follows the new swipe.
        panel.SetData("10000001", Capture(5), kMainGuid, IDCardOf("10000001"));
        QCOMPARE(Values(panel).at(1), QStringLiteral("Bram de Vries"));
        QCOMPARE(Shown(Label(panel, "m_pSnapPicture")), captured);
        QCOMPARE(panel.findChild<QLabel*>("m_pName")->text(), QStringLiteral("Alice Moreau"));
        const QList<StandIn::JournalEntry> lstCalls = StandIn::Journal::Instance().Entries("WKL_GetPicture_V30");
        // The single call is the ID card's photo, as its picture name shows; Capture(5) is never
        // asked for.
        QCOMPARE(lstCalls.size(), 1);
        QCOMPARE(lstCalls.first().mapArgs.value("pictureName").toString(), sim::CPictureAddress::Photo("10000001"));
    }

    void autoSelectBox()
    {
        CRealCardRecordHolderInfo panel;
        ShowPanel(panel);
        QSignalSpy spy(&panel, &CRealCardRecordHolderInfo::SignalAutoSelect);
        auto* pBox = panel.findChild<VantrelGUIToolkit::CCheckBox*>("m_pChkAutoSelect");
        // Without a position mouseClick aims at the widget's centre; this one clicks near the left
        // edge, at half height. Two clicks switch the box on and off again, which leaves it
        // unchecked for the next step.
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QCOMPARE(spy.at(1).at(0).toBool(), false);

        panel.SetAutoSelectState(Qt::Checked);
        QVERIFY(pBox->isChecked());
        panel.SetAutoSelectState(Qt::Unchecked);
        QVERIFY(!pBox->isChecked());
        // Still 2, the two clicks: setting the state from code emits no signal, so a caller can
        // pass a state in without getting it back as a user's choice.
        QCOMPARE(spy.count(), 2);
    }

    void detailsButton_data()
    {
        QTest::addColumn<QString>("strCardNo");
        QTest::addColumn<QString>("strName");     // shown in the dialog
        QTest::newRow("known holder") << "10000002" << "Bram de Vries";
        QTest::newRow("after a failed lookup") << "55555555" << "-";
    }

    void detailsButton()
    {
        QFETCH(QString, strCardNo);
        QFETCH(QString, strName);
        CRealCardRecordHolderInfo panel;
        ShowPanel(panel);
        panel.SetData(strCardNo, QString(), QString());

        QString strShownName;
        QImage photo;
        // The answer has to be in place before the click, because the dialog is open only while
        // the click is being handled. Its texts and photo are copied into locals, as its widgets
        // cannot be read afterwards.
        TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
            strShownName = TestSupport::Text(*pDialog, "m_pLabelName");
            photo = Shown(*pDialog, "m_pRegistPicture");
        });
        QTest::mouseClick(panel.findChild<VantrelGUIToolkit::CPushButton*>("m_pBtnDetails"), Qt::LeftButton);
        QCOMPARE(answer.DialogClass(), QStringLiteral("StatusMonitorPlugin::CCardHolderDetailsInfor"));
        QCOMPARE(strShownName, strName);
        if (strName == "-") {
            QCOMPARE(photo, Placeholder("default_photo.png"));
            // The lookup that failed emptied the card number: the dialog asked nothing.
            QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelInfoByCardNo"), 1);
        }
        // The dialog is gone once it closes.
        QVERIFY(panel.findChildren<CCardHolderDetailsInfor*>().isEmpty());
    }

    // Under a local code page other than UTF-8 the holder's texts from the
    // person register and the organisation reach the panel and the details
    // dialog as they were.
    void localCodePage()
    {
        // The code page is switched before the site is loaded and the panel is built, so every
        // text in this test passes through it.
        QVERIFY(m_fixture.SetLocalCodePage("GB18030"));
        sim::SiteData site = sim::CSite::Instance().Data();
        TestSupport::ChineseNames(site);
        sim::CSite::Instance().Load(site);
        CRealCardRecordHolderInfo panel;
        ShowPanel(panel);
        panel.SetData(QStringLiteral("10000001"), QString(), QString());
        // Only the name and the department are replaced by Chinese texts; the person number and
        // the gender text stay as they were.
        QCOMPARE(Values(panel), QStringList({"E001", QString::fromUtf8("张伟"), "Female", QString::fromUtf8("研发部")}));

        QStringList lstDialog;
        TestSupport::CModalAnswer answer([&lstDialog](QDialog* pDialog) {
            lstDialog << TestSupport::Text(*pDialog, "m_pLabelName") << TestSupport::Text(*pDialog, "m_pLabelDepartment");
        });
        QTest::mouseClick(panel.findChild<VantrelGUIToolkit::CPushButton*>("m_pBtnDetails"), Qt::LeftButton);
        // Checked before the texts, so that a dialog that never opened is reported as such and not
        // as an empty list.
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(lstDialog, QStringList({QString::fromUtf8("张伟"), QString::fromUtf8("研发部")}));
    }

    void idTypeTexts()
    {
        QCOMPARE(CRealCardRecordHolderInfo::GetIDTypeText(4), QStringLiteral("Hong Kong and Macao Passport"));
        // A type with no text gives an empty string, not a dash as the panel's labels do.
        QCOMPARE(CRealCardRecordHolderInfo::GetIDTypeText(0), QString());
    }
};

// QTEST_MAIN also creates the QApplication that the widgets need. The moc include below is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRealCardRecordHolderInfo)
#include "tst_RealCardRecordHolderInfo.moc"

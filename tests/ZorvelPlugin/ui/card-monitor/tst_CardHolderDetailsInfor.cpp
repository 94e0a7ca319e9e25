// The card holder details dialog: its frame, the nine facts of a holder from
// the host's person register, the registered photo and the ID type texts.
#include <QtTest>

#include <QPushButton>

#include "HolderFixture.h"
#include "ui/card-monitor/CardHolderDetailsInfor.h"

using namespace HolderFixture;
using StatusMonitorPlugin::CCardHolderDetailsInfor;

namespace {

// Object names of the value labels, in the order in which the rows of holder_data list their
// texts: index 3 is the ID type, index 4 the ID number, index 8 the email. The names are looked up
// as strings, so their spelling has to match the form's. A label added here needs another entry in
// kCleared and in each expected list.
const char* const kValues[] = {"m_pLabelPersonNo", "m_pLabelName", "m_pLabelGender", "m_pLabelIDType", "m_pLabelIDNo",
                               "m_pLabelDepartment", "m_pLabelContactNo", "m_pLabelAddress", "m_pLableEmail"};

// Gathers the whole form into one list, so a single QCOMPARE checks every fact and reports the
// first index that differs.
QStringList Values(CCardHolderDetailsInfor& dlg)
{
    QStringList lst;
    for (const char* szName : kValues) {
        lst << TestSupport::Text(dlg, szName);
    }
    return lst;
}

QLabel* Photo(CCardHolderDetailsInfor& dlg)
{
    return TestSupport::Label(dlg, "m_pRegistPicture");
}

// One dash for each name in kValues. It stands for both the untouched form and the form after an
// unknown card, and holder() also uses it to decide which picture to expect. A fact a known holder
// lacks shows as an empty text instead.
const QStringList kCleared = {"-", "-", "-", "-", "-", "-", "-", "-", "-"};

} // namespace

class TestCardHolderDetailsInfor : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    // QtTest runs this before each test function and before each data row. The tests do not undo
    // what they script or load: nothingToAsk switches the person register off and genderCodes
    // needs it again right after, so the restoring rests on this set-up and its clean-up.
    void init() { m_fixture.Init(); }
    void cleanup() { m_fixture.Cleanup(); }

    void frame()
    {
        CCardHolderDetailsInfor dlg;
        QCOMPARE(dlg.size(), QSize(637, 400));
        // Minimum and maximum equal to the size mean that the dialog cannot be resized.
        QCOMPARE(dlg.minimumSize(), QSize(637, 400));
        QCOMPARE(dlg.maximumSize(), QSize(637, 400));
        // The dialog is not shown in this test, so isVisible() would be false for its buttons.
        // isHidden() tells only whether a child was hidden explicitly.
        QVERIFY(dlg.GetConfirmBtn()->isHidden());
        QVERIFY(!dlg.GetCloseBtn()->isHidden());
        QVERIFY(dlg.findChild<QLabel*>()); // the form sits in the content widget
        // Finding the same label from the content widget and from the dialog shows that the form
        // was built inside the content widget and not beside it.
        QCOMPARE(dlg.GetSetUpUiWidget()->findChild<QLabel*>("m_pRegistPicture"), Photo(dlg));
        // The button is searched by its text, so any push button of the dialog that reads "Close"
        // and was not hidden will do.
        bool bClose = false;
        for (QPushButton* pButton : dlg.findChildren<QPushButton*>()) {
            bClose = bClose || (pButton->text() == QStringLiteral("Close") && !pButton->isHidden());
        }
        QVERIFY(bClose);
        QCOMPARE(Values(dlg), kCleared);
        QCOMPARE(Shown(Photo(dlg)), Placeholder("default_photo.png"));
        QLabel* pCaption = dlg.findChild<QLabel*>("label_4");
        // The caption carries a colon that its tool tip leaves out.
        QCOMPARE(pCaption->text(), QStringLiteral("Belong to Department:"));
        QCOMPARE(pCaption->toolTip(), QStringLiteral("Belong to Department"));
        QCOMPARE(dlg.findChild<QLabel*>("label_9")->text(), QStringLiteral("Email:"));
        QCOMPARE(dlg.findChild<QLabel*>("label_11")->text(), QStringLiteral("Persion Picture"));
    }

    void holder_data()
    {
        QTest::addColumn<QString>("strCardNo");
        QTest::addColumn<QStringList>("lstValues");

        QTest::newRow("holder with ID card") << "10000001" << QStringList{
            "E001", "Alice Moreau", "Female", "ID Card", "110101199001011234", "Engineering",
            "+44 20 7946 0100", "4 Quay Lane, Port City", "alice.moreau@portcity.example"};
        // Without an ID card the type and the number are empty texts, not dashes: the holder was
        // found, only these two facts are missing.
        QTest::newRow("holder without ID card") << "10000002" << QStringList{
            "E002", "Bram de Vries", "Male", "", "", "Engineering",
            "+44 20 7946 0137", "21 Mill Road, Port City", "bram.de.vries@portcity.example"};
        QTest::newRow("unknown card") << "55555555" << kCleared;
    }

    void holder()
    {
        QFETCH(QString, strCardNo);
        QFETCH(QStringList, lstValues);
        CCardHolderDetailsInfor dlg;
        // Shown before it is filled, so that the size check further down covers a laid-out dialog
        // with long texts such as the address in it.
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.SetCardHolderInfo(strCardNo);
        QCOMPARE(Values(dlg), lstValues);
        // The data row's expected list picks the picture as well: dashes go with the placeholder,
        // a known holder goes with the photo served for the card number.
        if (lstValues == kCleared) {
            QCOMPARE(Shown(Photo(dlg)), Placeholder("default_photo.png"));
        } else {
            QVERIFY(ShowsStretched(Photo(dlg), PhotoImage(strCardNo)));
        }
        QCOMPARE(dlg.size(), QSize(637, 400));
        // The register must have been asked for exactly this number. That holds for the unknown
        // card too: 55555555 is looked up first, and the form is cleared because of the result.
        QCOMPARE(StandIn::Journal::Instance().Last("IPersonelManager::GetPersonelInfoByCardNo").mapArgs.value("cardNo").toString(),
                 strCardNo);
    }

    void unknownCardClearsTheLastHolder()
    {
        CCardHolderDetailsInfor dlg;
        // Fills the form first. Without this call the dashes below would already be there from the
        // start and the test would prove nothing.
        dlg.SetCardHolderInfo("10000002");
        dlg.SetCardHolderInfo("55555555");
        QCOMPARE(Values(dlg), kCleared);
        QCOMPARE(Shown(Photo(dlg)), Placeholder("default_photo.png"));
    }

    void nothingToAsk_data()
    {
        QTest::addColumn<QString>("strCardNo");
        QTest::addColumn<bool>("bNoManager");
        QTest::newRow("empty card number") << QString() << false;
        // The number differs from the holder already shown, so filling the form in spite of the
        // missing register would change the compared values.
        QTest::newRow("no person register") << QStringLiteral("10000003") << true;
    }

    void nothingToAsk()
    {
        QFETCH(QString, strCardNo);
        QFETCH(bool, bNoManager);
        CCardHolderDetailsInfor dlg;
        dlg.SetCardHolderInfo("10000002");
        // Unlike an unknown card, which clears the form, a request that cannot be made leaves the
        // previous holder in place.
        const QStringList lstBefore = Values(dlg);
        if (bNoManager) {
            // Withdrawn only now, because filling in the first holder needs the register.
            StandIn::Script::Instance().SetAnswer("CPublicClientController::GetPersonelManager", false);
        }
        // Drops the lookup made for the first holder, so that the count of 0 below speaks of the
        // second call alone.
        StandIn::Journal::Instance().Clear();
        dlg.SetCardHolderInfo(strCardNo);
        QCOMPARE(Values(dlg), lstBefore);
        QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelInfoByCardNo"), 0);
    }

    void genderCodes_data()
    {
        QTest::addColumn<QString>("strSiteGender");
        QTest::addColumn<QString>("strShown");
        // A person with no gender in the register is shown as "Female" too; only "Male" gives the
        // other text.
        QTest::newRow("code 0") << "" << "Female";
        QTest::newRow("code 1") << "Male" << "Male";
        QTest::newRow("code 2") << "Female" << "Female";
    }

    void genderCodes()
    {
        QFETCH(QString, strSiteGender);
        QFETCH(QString, strShown);
        // A copy of the default site is changed and loaded before the dialog asks. The card number
        // is taken from the same copy, so it belongs to the person that was changed.
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        site.lstPeople[2].strGender = strSiteGender;
        sim::CSite::Instance().Load(site);
        CCardHolderDetailsInfor dlg;
        dlg.SetCardHolderInfo(site.lstPeople[2].strCardNo);
        QCOMPARE(dlg.findChild<QLabel*>("m_pLabelGender")->text(), strShown);
    }

    void withoutOrganisation_data()
    {
        QTest::addColumn<bool>("bNoManager");
        QTest::newRow("no organisation") << false;
        QTest::newRow("no organisation register") << true;
    }

    void withoutOrganisation()
    {
        QFETCH(bool, bNoManager);
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        site.lstPeople[2].strOrganization.clear();
        sim::CSite::Instance().Load(site);
        if (bNoManager) {
            StandIn::Script::Instance().SetAnswer("CPublicClientController::GetOrgnizationExManager", false);
        }
        CCardHolderDetailsInfor dlg;
        // The two rows reach the empty department in different ways. With the register present,
        // person 2 is asked for, whose organisation was cleared above; without it, person 1, whose
        // organisation is untouched, so the empty text can only come from the missing register.
        dlg.SetCardHolderInfo(site.lstPeople[bNoManager ? 1 : 2].strCardNo);
        QCOMPARE(dlg.findChild<QLabel*>("m_pLabelDepartment")->text(), QString());
    }

    void withoutPhoto()
    {
        StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", false, 1);
        CCardHolderDetailsInfor dlg;
        dlg.SetCardHolderInfo("10000002");
        // A failed photo request affects the picture only: the facts of the holder are filled in
        // all the same.
        QCOMPARE(dlg.findChild<QLabel*>("m_pLabelName")->text(), QStringLiteral("Bram de Vries"));
        QCOMPARE(Shown(Photo(dlg)), Placeholder("default_photo.png"));
    }

    void idTypeText_data()
    {
        QTest::addColumn<int>("nType");
        QTest::addColumn<QString>("strText");
        // Types 1 to 7 have a text. The values next to that range, 0 and 8, and a negative one
        // give an empty text.
        QTest::newRow("0") << 0 << "";
        QTest::newRow("1") << 1 << "ID Card";
        QTest::newRow("2") << 2 << "Student Card";
        QTest::newRow("3") << 3 << "Officer Card";
        QTest::newRow("4") << 4 << "Hong Kong and Macao Passport";
        QTest::newRow("5") << 5 << "Driver's license";
        QTest::newRow("6") << 6 << "Passport";
        QTest::newRow("7") << 7 << "Other Card";
        QTest::newRow("8") << 8 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void idTypeText()
    {
        QFETCH(int, nType);
        QFETCH(QString, strText);
        QCOMPARE(CCardHolderDetailsInfor::GetIDTypeText(nType), strText);
    }
};

QTEST_MAIN(TestCardHolderDetailsInfor)
#include "tst_CardHolderDetailsInfor.moc"

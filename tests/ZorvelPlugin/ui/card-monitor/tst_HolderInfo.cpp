// The holder information strip: its form, show/hide with SignalRaise, the
// person's details, the registered photo from hex text or bytes, the
// captured picture downloaded from the controller and the placeholder when
// it cannot be had, the ID-card variant, and pictures that follow their
// labels' size scaled from the picture as it came.
#include "ui/card-monitor/HolderInfo.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <Corvane/StringUtil.h>
#include <PageHelpers.h>
#include <SimHost.h>
#include <SitePictures.h>
#include <SiteTexts.h>

#include "common/PluginContext.h"

using StatusMonitorPlugin::CHolderInfo;
using StatusMonitorPlugin::CPluginContext;
using StatusMonitorPlugin::IDCardInfoStruct;

namespace {

using TestSupport::Capture;
using TestSupport::CaptureJpeg;
using TestSupport::kMainGuid;
using TestSupport::PhotoJpeg;
using TestSupport::Shown;

// A small picture of one colour, as JPEG bytes.
QByteArray ColourJpeg(const QColor& colour)
{
    // JPEG loses some detail, so the tests compare labels with the decoded bytes of this picture
    // and not with the plain colour.
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(colour);
    return sim::CPictureFactory::ToJpeg(image);
}

// What a label must show for a picture: the picture as it came, stretched
// once over the label.
QImage Stretched(const QByteArray& baPicture, const QSize& size)
{
    // The result depends on the size passed in, so callers read the label's size after SetData and
    // any layout. A size taken earlier would give a picture of other dimensions and the comparison
    // would fail.
    return TestSupport::Stretched(TestSupport::Decoded(baPicture), size);
}

// Serves both ways: as the expected picture when none can be had, and as the picture a label must
// differ from before a test replaces a real one.
QImage DefaultPhoto()
{
    return TestSupport::Placeholder("default_photo.png");
}

// The result of findChild is used unchecked, so a wrong name crashes the run instead of failing
// one check. form() verifies the names listed in kFields.
QString Field(CHolderInfo& panel, const char* szName)
{
    return panel.findChild<QLineEdit*>(szName)->text();
}

// Object names of the read-only line edits that SetData fills. form(), unknownPerson() and
// emptyCardNumber() loop over them, so an edit left out of this list is not checked for starting
// empty or for being cleared.
const char* const kFields[] = {"m_pStuffNumberEdit", "m_pNameEdit", "m_pGenderEdit", "m_pCertiTypeEdit",
                               "m_pCertiNumberEdit", "m_pDepartmentEdit", "m_pPhoneEdit", "m_pHomeAddress",
                               "m_pEmail"};

} // namespace

// Each test builds its panel as a local object, so the panel is destroyed before cleanup() runs.
// That order matters because cleanup() expects the device objects the panel took to be back with
// the manager by then.
class tst_HolderInfo : public QObject
{
    Q_OBJECT
private:
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    // Qt Test calls this before each test function and before each row of a data-driven one, so a
    // row does not build on the panel or scripted answers set up inside the row before it.
    void init() { m_host.Init(TestSupport::CSimHost::DeviceManager); }
    // Every device object the panel took went back to the manager.
    void cleanup() { m_host.Cleanup(); }

    void form();
    void showHide();
    void person();
    void personUnderLocalCodePage();
    // Qt Test pairs this slot with registeredPhoto() by the _data suffix alone. Renaming one
    // without the other leaves QFETCH without its columns.
    void registeredPhoto_data();
    void registeredPhoto();
    void capturedPicture();
    void capturedPictureFailures_data();
    void capturedPictureFailures();
    void unknownPerson();
    void noPersonRegister();
    void idCardVariant();
    void emptyCardNumber();
    void picturesScaleFromTheOriginal();
};

void tst_HolderInfo::form()
{
    // The panel is neither shown nor given data, so the checks below describe the state the
    // constructor leaves.
    CHolderInfo panel;
    QCOMPARE(panel.objectName(), QStringLiteral("HolderInfo"));
    QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(panel.findChild<QLabel*>("m_pInformationLabel")->text(), QStringLiteral("Card Holder Information"));
    // The captions are listed without the colon because the label and its tooltip differ by it:
    // label_2 reads "Name:" while its tooltip reads "Name".
    const QList<QPair<const char*, QString>> lstCaptions = {
        {"label", "Person No."}, {"label_2", "Name"}, {"label_3", "Gender"}, {"label_4", "ID Type"},
        {"label_5", "ID No."}, {"label_6", "Belong to Department"}, {"label_7", "Contact No."},
        {"label_8", "Contact Address"}, {"label_9", "Email"}};
    for (const auto& caption : lstCaptions) {
        QLabel* pLabel = panel.findChild<QLabel*>(caption.first);
        QVERIFY2(pLabel, caption.first);
        QCOMPARE(pLabel->text(), caption.second + ':');
        QCOMPARE(pLabel->toolTip(), caption.second);
    }
    for (const char* szField : kFields) {
        QLineEdit* pEdit = panel.findChild<QLineEdit*>(szField);
        // The null test comes first, so a missing edit fails with its name as the message instead
        // of being dereferenced.
        QVERIFY2(pEdit && pEdit->isReadOnly() && !pEdit->isEnabled() && pEdit->text().isEmpty(), szField);
    }
    QCOMPARE(panel.findChild<QLineEdit*>("m_pDepartmentEdit")->maxLength(), 512);
    // Page 1 is the starting page. idCardVariant() switches to page 0, and emptyCardNumber()
    // expects SetData to bring page 1 back.
    QCOMPARE(panel.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(Shown(panel, "m_pRegister"), DefaultPhoto());
    QCOMPARE(Shown(panel, "m_pSnapPicture"), DefaultPhoto());
    QVERIFY(panel.IsHolderInfoShown());
}

// Collapsing leaves the title bar; expanding brings back the first height.
void tst_HolderInfo::showHide()
{
    CHolderInfo panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    // The spy is attached before the first click so that both the collapse and the expansion are
    // counted.
    QSignalSpy spyRaise(&panel, &CHolderInfo::SignalRaise);
    QPushButton* pButton = panel.findChild<QPushButton*>("m_pBtnShowHideContent");

    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(!panel.IsHolderInfoShown());
    // 35 is what remains when collapsed and 235 the full height, so collapsing takes away 200
    // pixels. A change to the form's heights must be carried over to both checks.
    QCOMPARE(panel.height(), 35);
    QCOMPARE(pButton->toolTip(), QStringLiteral("Show"));
    QVERIFY(pButton->styleSheet().contains("Alarm/Show.png"));

    QTest::mouseClick(pButton, Qt::LeftButton);
    QVERIFY(panel.IsHolderInfoShown());
    QCOMPARE(panel.height(), 235);
    QCOMPARE(pButton->toolTip(), QStringLiteral("Hide"));
    QVERIFY(pButton->styleSheet().contains("Alarm/Hide.png"));

    QCOMPARE(spyRaise.count(), 2);
    // The signal's argument is the opposite of IsHolderInfoShown(): true for the collapse and
    // false for the expansion. A receiver that reads it as "shown" would act the wrong way round.
    QCOMPARE(spyRaise.at(0).at(0).toBool(), true);
    QCOMPARE(spyRaise.at(1).at(0).toBool(), false);
}

void tst_HolderInfo::person()
{
    CHolderInfo panel;
    // The picture address and the controller GUID stay empty, which keeps the download of a
    // captured picture out of this test.
    panel.SetData("10000001", QString(), QString());
    QCOMPARE(Field(panel, "m_pStuffNumberEdit"), QStringLiteral("E001"));
    QCOMPARE(Field(panel, "m_pNameEdit"), QStringLiteral("Alice Moreau"));
    QCOMPARE(Field(panel, "m_pGenderEdit"), QStringLiteral("Female"));
    QCOMPARE(Field(panel, "m_pCertiTypeEdit"), QStringLiteral("ID Card"));
    QCOMPARE(Field(panel, "m_pCertiNumberEdit"), QStringLiteral("110101199001011234"));
    QCOMPARE(Field(panel, "m_pDepartmentEdit"), QStringLiteral("Engineering"));
    QCOMPARE(Field(panel, "m_pPhoneEdit"), QStringLiteral("+44 20 7946 0100"));
    QCOMPARE(Field(panel, "m_pHomeAddress"), QStringLiteral("4 Quay Lane, Port City"));
    QCOMPARE(Field(panel, "m_pEmail"), QStringLiteral("alice.moreau@portcity.example"));
    QCOMPARE(StandIn::Journal::Instance().Last("IPersonelManager::GetPersonelInfoByCardNo").mapArgs.value("cardNo").toString(),
             QStringLiteral("10000001"));

    // Gender code 1 is male; every other code reads "Female". Without an
    // organisation register the department is empty.
    StandIn::Script::Instance().SetAnswer("CPublicClientController::GetOrgnizationExManager", false);
    panel.SetData("10000002", QString(), QString());
    QCOMPARE(Field(panel, "m_pGenderEdit"), QStringLiteral("Male"));
    // The same panel showed "Engineering" and "ID Card" for the first card, so these two empty
    // results also prove that the previous holder's values are cleared.
    QCOMPARE(Field(panel, "m_pDepartmentEdit"), QString());
    QCOMPARE(Field(panel, "m_pCertiTypeEdit"), QString());
}

// Under a local code page other than UTF-8 the person register's texts
// reach the fields as they were.
void tst_HolderInfo::personUnderLocalCodePage()
{
    // Set before the site is loaded and the panel built, so that a text passing through the local
    // code page on its way to a field would come out garbled: the UTF-8 bytes of a Chinese name
    // read as GB18030 give other characters.
    QVERIFY(m_host.SetLocalCodePage("GB18030"));
    // This is a local copy, so the changed names and address take effect only once Load() hands
    // the copy back.
    sim::SiteData site = sim::CSite::Instance().Data();
    TestSupport::ChineseNames(site);
    for (sim::SitePerson& person : site.lstPeople) {
        // The address mixes Chinese characters with the ASCII digit 4, so one-byte and multi-byte
        // characters are checked within a single text.
        if (person.strCardNo == QLatin1String("10000001")) person.strAddress = QString::fromUtf8("港城码头巷4号");
    }
    sim::CSite::Instance().Load(site);
    CHolderInfo panel;
    panel.SetData("10000001", QString(), QString());
    QCOMPARE(Field(panel, "m_pNameEdit"), QString::fromUtf8("张伟"));
    QCOMPARE(Field(panel, "m_pDepartmentEdit"), QString::fromUtf8("研发部"));
    QCOMPARE(Field(panel, "m_pHomeAddress"), QString::fromUtf8("港城码头巷4号"));
    QCOMPARE(Field(panel, "m_pStuffNumberEdit"), QStringLiteral("E001"));
}

void tst_HolderInfo::registeredPhoto_data()
{
    QTest::addColumn<QVariant>("hex");      // answer of GetPersonelPhotoHex, invalid for none
    QTest::addColumn<QVariant>("bytes");    // answer of GetPersonelPhoto, invalid for the site's photo
    QTest::addColumn<QByteArray>("shown");  // the picture expected, empty for the default photo
    // Tells whether GetPersonelPhoto must be called. It is false wherever hex text was delivered,
    // even when that text is unusable.
    QTest::addColumn<bool>("asksBytes");

    const QByteArray baRed = ColourJpeg(Qt::red);
    const QString strRedHex = QString::fromStdString(Corvane::StringUtil::Value2HexString(
        reinterpret_cast<const unsigned char*>(baRed.constData()), static_cast<size_t>(baRed.size())));
    QTest::newRow("photo as bytes") << QVariant() << QVariant() << PhotoJpeg("10000001") << true;
    QTest::newRow("photo as hex text") << QVariant(strRedHex) << QVariant() << baRed << false;
    // Hex digits are read in pairs, so the extra F has no partner and is dropped: FFD8F would give
    // the bytes FF D8. The picture is therefore the same as in the row above.
    QTest::newRow("hex text of odd length: whole bytes only") << QVariant(strRedHex + 'F') << QVariant() << baRed << false;
    QTest::newRow("neither hex text nor bytes") << QVariant() << QVariant(false) << QByteArray() << true;
    QTest::newRow("bytes that are no picture") << QVariant() << QVariant(QByteArray("not a photo")) << QByteArray() << true;
    // The length is even, but ZZ is not a byte. Since the host did deliver hex text, the bytes are
    // not asked for, and the default photo appears although the site has a photo for this card.
    QTest::newRow("hex text that is no hex") << QVariant(QStringLiteral("FFD8ZZ")) << QVariant() << QByteArray() << false;
}

// The photo from hex text when the host has one, else from bytes; the
// default photo when neither gives a picture, never the previous holder's.
void tst_HolderInfo::registeredPhoto()
{
    QFETCH(QVariant, hex);
    QFETCH(QVariant, bytes);
    QFETCH(QByteArray, shown);
    QFETCH(bool, asksBytes);

    CHolderInfo panel;
    // The last argument limits the answer to one call. The row "photo as bytes" relies on this:
    // its second SetData must get the site's own photo and not the green one.
    StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", ColourJpeg(Qt::green), 1);
    panel.SetData("10000003", QString(), QString());
    // Without a real photo on show first, finding the default photo later would not prove that the
    // previous holder's was removed.
    QVERIFY(Shown(panel, "m_pRegister") != DefaultPhoto());
    // Drops the calls made for the first card, so the count of byte requests below covers the
    // second SetData alone.
    StandIn::Journal::Instance().Clear();

    if (hex.isValid())
        StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhotoHex", hex, 1);
    if (bytes.isValid())
        StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", bytes, 1);
    panel.SetData("10000001", QString(), QString());
    QLabel* pRegister = panel.findChild<QLabel*>("m_pRegister");
    if (shown.isEmpty())
        QCOMPARE(Shown(panel, "m_pRegister"), DefaultPhoto());
    else
        QCOMPARE(Shown(panel, "m_pRegister"), Stretched(shown, pRegister->size()));
    QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelPhoto") == 1, asksBytes);
    // The photo is requested by the person's GUID and not by the card number, so the person must
    // be looked up first. The hex request is expected in every row, including those that end up
    // using bytes.
    QCOMPARE(StandIn::Journal::Instance().Last("IPersonelManager::GetPersonelPhotoHex").mapArgs.value("personGUID").toString(),
             QStringLiteral("PERSON-1"));
}

void tst_HolderInfo::capturedPicture()
{
    sim::SiteData site = sim::CSiteLoader::DefaultSite();
    // A distinctive login id shows that the download uses the login of the controller found by
    // GUID. The site must be loaded before the panel asks for it.
    site.lstControllers[0].nLoginId = 42;
    sim::CSite::Instance().Load(site);

    CHolderInfo panel;
    panel.SetData("10000001", Capture(5), kMainGuid);
    QCOMPARE(Shown(panel, "m_pSnapPicture"),
             Stretched(CaptureJpeg(5), panel.findChild<QLabel*>("m_pSnapPicture")->size()));
    const StandIn::JournalEntry call = StandIn::Journal::Instance().Last("WKL_GetPicture_V30");
    QCOMPARE(call.mapArgs.value("loginId").toInt(), 42);
    QCOMPARE(call.mapArgs.value("pictureName").toString(), Capture(5));
    // The buffer is 1024 * 1024 = 1048576 bytes. The row "length past the buffer" in
    // capturedPictureFailures_data() is built on this number and must change with it.
    QCOMPARE(call.mapArgs.value("bufferSize").toUInt(), 1048576u);
}

void tst_HolderInfo::capturedPictureFailures_data()
{
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QVariant>("script");    // answer of WKL_GetPicture_V30, invalid for none
    QTest::addColumn<bool>("downloads");

    // In this row and the next two the failure is found before any download: there is no address,
    // no GUID, or no device with that GUID.
    QTest::newRow("empty address") << kMainGuid << QString() << QVariant() << false;
    QTest::newRow("empty GUID") << QString() << Capture(1) << QVariant() << false;
    QTest::newRow("unknown device") << QStringLiteral("NO-SUCH-DEVICE") << Capture(1) << QVariant() << false;
    QTest::newRow("device refuses") << kMainGuid << Capture(1)
        << QVariant(QVariantMap{{"result", false}, {"error", 3}}) << true;
    // The device reports success but a length of 1048577, one byte more than the 1048576-byte
    // buffer. Using that length would read past the end, so the result must count as no picture.
    QTest::newRow("length past the buffer") << kMainGuid << Capture(1)
        << QVariant(QVariantMap{{"result", true}, {"length", 1048577}}) << true;
    QTest::newRow("not a picture") << kMainGuid << Capture(1) << QVariant(QByteArray("no jpeg here")) << true;
    // No scripted answer is needed here: the main controller is asked for a picture named after
    // another one, and the download is attempted but yields nothing.
    QTest::newRow("picture of another controller") << kMainGuid
        << TestSupport::Capture(1, "WH-RDR-01") << QVariant() << true;
}

// A picture that cannot be had shows the placeholder, not the picture of
// the swipe shown before.
void tst_HolderInfo::capturedPictureFailures()
{
    QFETCH(QString, guid);
    QFETCH(QString, url);
    QFETCH(QVariant, script);
    QFETCH(bool, downloads);

    CHolderInfo panel;
    panel.SetData("10000001", Capture(9), kMainGuid);
    // Confirms that the first swipe's picture is on show, so that the placeholder checked later
    // must have replaced it.
    QVERIFY(Shown(panel, "m_pSnapPicture") != DefaultPhoto());
    StandIn::Journal::Instance().Clear();

    if (script.isValid())
        StandIn::Script::Instance().SetAnswer("WKL_GetPicture_V30", script, 1);
    panel.SetData("10000002", url, guid);
    QCOMPARE(Shown(panel, "m_pSnapPicture"), DefaultPhoto());
    QCOMPARE(StandIn::Journal::Instance().Count("WKL_GetPicture_V30") > 0, downloads);
    // The person is shown all the same.
    QCOMPARE(Field(panel, "m_pNameEdit"), QStringLiteral("Bram de Vries"));
}

// A card the host does not know: empty fields and default photos, but the
// captured picture is still fetched.
void tst_HolderInfo::unknownPerson()
{
    CHolderInfo panel;
    panel.SetData("10000001", QString(), QString());
    panel.SetData("99999999", Capture(3), kMainGuid);
    for (const char* szField : kFields)
        QVERIFY2(Field(panel, szField).isEmpty(), szField);
    QCOMPARE(Shown(panel, "m_pRegister"), DefaultPhoto());
    QCOMPARE(Shown(panel, "m_pSnapPicture"),
             Stretched(CaptureJpeg(3), panel.findChild<QLabel*>("m_pSnapPicture")->size()));
    // The journal is not cleared between the two cards, so the single request belongs to the first
    // one. The unknown card asks for no photo.
    QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelPhotoHex"), 1);
}

// Without a person register SetData changes nothing at all: the previous holder and picture stay
// and no download is made. This differs from an unknown card, which clears the fields and still
// fetches the captured picture.
void tst_HolderInfo::noPersonRegister()
{
    CHolderInfo panel;
    panel.SetData("10000001", Capture(3), kMainGuid);
    const QImage imgSnap = Shown(panel, "m_pSnapPicture");
    StandIn::Journal::Instance().Clear();
    StandIn::Script::Instance().SetAnswer("CPublicClientController::GetPersonelManager", false);
    panel.SetData("10000002", Capture(4), kMainGuid);
    QCOMPARE(Field(panel, "m_pNameEdit"), QStringLiteral("Alice Moreau"));
    QCOMPARE(Shown(panel, "m_pSnapPicture"), imgSnap);
    QCOMPARE(StandIn::Journal::Instance().Count("WKL_GetPicture_V30"), 0);
}

// The ID-card variant hands the card on and leaves the registered photo alone.
void tst_HolderInfo::idCardVariant()
{
    CHolderInfo panel;
    // The blue photo belongs to the first card, so it can be told apart from the photo the
    // register holds for the card handed over next.
    StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", ColourJpeg(Qt::blue), 1);
    panel.SetData("10000002", QString(), QString());
    const QImage imgRegister = Shown(panel, "m_pRegister");
    StandIn::Journal::Instance().Clear();

    IDCardInfoStruct struCard;
    struCard.strName = QStringLiteral("Alice Moreau");
    struCard.strIdNumber = QStringLiteral("110101199001011234");
    panel.SetData("10000001", Capture(6), kMainGuid, struCard);
    // The test selects the ID card page itself, after SetData has filled it.
    panel.SetStackedIndex(0);
    QCOMPARE(panel.GetIDCardInfo().strIdNumber, struCard.strIdNumber);
    // The ID card view on page 0 shows the card.
    QWidget* pIDCard = panel.findChild<QWidget*>("m_pIDCardWidget");
    QVERIFY(pIDCard && pIDCard->inherits("StatusMonitorPlugin::CIDCardWidget"));
    QStringList lstCardTexts;
    for (QLabel* pLabel : pIDCard->findChildren<QLabel*>()) {
        lstCardTexts << pLabel->text();
    }
    QVERIFY2(lstCardTexts.contains(struCard.strName), qPrintable(lstCardTexts.join('|')));
    QCOMPARE(Field(panel, "m_pNameEdit"), QStringLiteral("Alice Moreau"));
    // The text fields have moved on to the new card, yet the photo is still the blue one of the
    // card before. The two counts below show that it was not even requested, while the captured
    // picture was downloaded once.
    QCOMPARE(Shown(panel, "m_pRegister"), imgRegister);
    QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelPhotoHex"), 0);
    QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelPhoto"), 0);
    QCOMPARE(StandIn::Journal::Instance().Count("WKL_GetPicture_V30"), 1);
    QCOMPARE(panel.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);
}

// An empty card number resets the whole strip. No person is looked up, and the captured picture
// falls back to the placeholder although a valid address and GUID are passed.
void tst_HolderInfo::emptyCardNumber()
{
    CHolderInfo panel;
    panel.SetData("10000001", Capture(3), kMainGuid);
    // Leaves the starting page first, otherwise finding page 1 at the end would prove nothing.
    panel.SetStackedIndex(0);
    StandIn::Journal::Instance().Clear();
    panel.SetData(QString(), Capture(4), kMainGuid);
    for (const char* szField : kFields)
        QVERIFY2(Field(panel, szField).isEmpty(), szField);
    QCOMPARE(Shown(panel, "m_pRegister"), DefaultPhoto());
    QCOMPARE(Shown(panel, "m_pSnapPicture"), DefaultPhoto());
    QCOMPARE(panel.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    QCOMPARE(StandIn::Journal::Instance().Count("IPersonelManager::GetPersonelInfoByCardNo"), 0);
}

// Pictures set before the strip is laid out, and the strip resized after,
// show the picture as it came stretched once over the label's final size.
void tst_HolderInfo::picturesScaleFromTheOriginal()
{
    QWidget window;
    // The window owns the panel as its parent and deletes it at the end of the test.
    CHolderInfo* pPanel = new CHolderInfo(&window);
    pPanel->SetData("10000001", Capture(7), kMainGuid);
    QLabel* pRegister = pPanel->findChild<QLabel*>("m_pRegister");
    QLabel* pSnap = pPanel->findChild<QLabel*>("m_pSnapPicture");
    // Taken before the layout runs, to prove below that the label really changed size after its
    // picture was set.
    const QSize sizeBefore = pSnap->size();

    window.resize(1000, 240);
    pPanel->resize(1000, 237);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Lets pending layout and resize events finish, so that the label sizes read below are final.
    QCoreApplication::processEvents();
    QVERIFY2(pSnap->size() != sizeBefore, "the label must have been resized for this test to mean anything");
    // A picture scaled to the old label size and then scaled again would lose detail and differ
    // from this single stretch, so the panel has to keep the picture as it came.
    QCOMPARE(Shown(*pPanel, "m_pSnapPicture"), Stretched(CaptureJpeg(7), pSnap->size()));
    QCOMPARE(Shown(*pPanel, "m_pRegister"), Stretched(PhotoJpeg("10000001"), pRegister->size()));

    // Collapsed and expanded again, the pictures are still the originals stretched.
    pPanel->ShowHideHolderInfo();
    pPanel->ShowHideHolderInfo();
    QCoreApplication::processEvents();
    QCOMPARE(Shown(*pPanel, "m_pSnapPicture"), Stretched(CaptureJpeg(7), pSnap->size()));
}

// Creates the QApplication that widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_HolderInfo)
#include "tst_HolderInfo.moc"

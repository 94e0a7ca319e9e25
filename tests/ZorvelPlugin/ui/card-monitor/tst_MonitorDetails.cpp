// The card log's pop-out window: the holder's nine details, the registered
// and the captured picture (and how they follow the window's size), the
// three tabs, the window's own title bar, and its playback window destroyed
// while it plays.
#include <QtTest>

#include <QCheckBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <VantrelGUIToolkit/FancyTitle.h>
#include <VantrelGUIToolkit/WidgetSizeFactory.h>

#include <SiteTexts.h>

#include "HolderFixture.h"
#include "PlaybackWndFixture.h"
#include "ui/Public/PicturePreviewDlg.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"
#include "ui/card-monitor/IDCardWidget.h"
#include "ui/card-monitor/MonitorDetails.h"
#include "ui/card-monitor/VideoLink.h"
#include "ui/StreamPlayWindow.h"

using namespace HolderFixture;
using StatusMonitorPlugin::CMonitorDetails;
using StatusMonitorPlugin::IDCardInfoStruct;
using TestSupport::Child;
using TestSupport::Label;
using VantrelGUIToolkit::CWidgetSizeFactory;

namespace {

// The order here is the order of the expected lists in fromCardRecord_data: number, name, gender,
// certificate type and number, department, phone, address, email. Moving or adding an entry means
// changing those rows and kNoFields as well.
const char* const kFields[] = {"m_pStuffNumberEdit", "m_pNameEdit",  "m_pGenderEdit",
                               "m_pCertiTypeEdit",   "m_pCertiNumberEdit", "m_pDepartmentEdit",
                               "m_pPhoneEdit",       "m_pHomeAddress", "m_pEmail"};

// Reads all the fields into one list, so a single QCOMPARE covers them and reports the first index
// that differs.
QStringList Fields(const QWidget& wnd)
{
    QStringList lstValues;
    for (const char* szField : kFields) {
        lstValues << TestSupport::Text(wnd, szField);
    }
    return lstValues;
}

// Nine empty strings, one for each entry of kFields. List comparison includes the length, so an
// empty list would not match a window with blank fields.
const QStringList kNoFields = QStringList() << "" << "" << "" << "" << "" << "" << "" << "" << "";

// Only the photo address follows strCardNo; name, number and sex are the same for every card. The
// address is not set, so a home address on show after an ID-card swipe comes from the person
// looked up, not from this record.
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

// A picture as a label of the given size shows it keeping its aspect ratio.
QImage Fitted(const QImage& source, const QSize& size)
{
    // The tests compare pixels, so the mode matters: a smooth transformation would blend
    // neighbouring pixels and give another image. With the aspect ratio kept, a 400x300 picture in
    // a 200x200 label becomes 200x150.
    return QPixmap::fromImage(source).scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation).toImage();
}

// One button both maximizes and restores; the image named in its style sheet tells which of the
// two a click will do next.
QPushButton* MaxButton(const QWidget& wnd)
{
    return Child<QPushButton>(wnd, "m_pBtnMaxsize");
}

QTabWidget* Tabs(const QWidget& wnd)
{
    return Child<QTabWidget>(wnd, "m_pCreditCardRecordTabWidget");
}

// The page of the holder tab's photo stack (the playback pane holds a
// stack of the same name).
int HolderPage(const QWidget& wnd)
{
    // Page 1 is where the stack starts and where SetData leaves it. Searching from the first tab's
    // page keeps the playback pane's stack out of the lookup.
    return TestSupport::StackedPage(*Tabs(wnd)->widget(0), "m_pStackedWidget");
}

} // namespace

class TestMonitorDetails : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;

    // The test macros return from the function they stand in, which is why this returns void. When
    // the check fails, only this helper is left; the calling test runs on, already marked as
    // failed.
    static void ShowWindow(CMonitorDetails& wnd)
    {
        wnd.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wnd));
    }

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup()
    {
        // Runs after the test function has returned, so windows that were locals there are
        // destroyed by now and must have given back whatever their playback took from the library.
        // It comes before the fixture is taken down.
        QVERIFY(PlaybackWndFixture::LibraryObjectsReleased());
        m_fixture.Cleanup();
    }

    void startsAsThePopOutWindow()
    {
        QWidget parent;
        CMonitorDetails wnd(&parent);
        // A widget with a parent is normally embedded in it. This one has to be a window of its
        // own all the same, which needs the window flag set explicitly.
        QVERIFY(wnd.isWindow());
        QVERIFY(wnd.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(wnd.isHidden());
        QCOMPARE(wnd.objectName(), QStringLiteral("CMonitorDetails"));
        // Equal minimum and maximum pin the window at 720x540. Maximizing has to lift these
        // limits, since later tests wait for a width above 720.
        QCOMPARE(wnd.minimumSize(), QSize(720, 540));
        QCOMPARE(wnd.maximumSize(), QSize(720, 540));
        QCOMPARE(TestSupport::Text(wnd, "m_pInformationLabel"), QStringLiteral("Monitor Details"));
        auto* pTitle = Child<VantrelGUIToolkit::CFancyTitle>(wnd, "m_pTitleFrame");
        QVERIFY(pTitle && pTitle->IsOpenDoubleClickEnabled());
        QCOMPARE(pTitle->height(), 33);

        QTabWidget* pTabs = Tabs(wnd);
        QCOMPARE(pTabs->count(), 3);
        QCOMPARE(pTabs->currentIndex(), 0);
        QCOMPARE(wnd.GetCurrentTab(), 0);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!pTabs->tabIcon(i).isNull());
        }
        QCOMPARE(HolderPage(wnd), 1);
        QCOMPARE(wnd.GetVideoStackedIndex(), 0);
        QCOMPARE(Fields(wnd), kNoFields);
        QCOMPARE(TestSupport::Shown(wnd, "m_pRegister"), Placeholder("default_photo.png"));
        QCOMPARE(TestSupport::Shown(wnd, "m_pSnapPicture"), Placeholder("default_photo.png"));

        // The picture panel fills the captured-picture tab; the video stack
        // holds the link page and the playback window.
        QVERIFY(wnd.GetPicturePanel());
        QCOMPARE(wnd.GetPicturePanel()->parentWidget(), pTabs->widget(1));
        auto* pVideo = Child<QStackedWidget>(wnd, "m_pVideoStackedWidget");
        // qobject_cast gives null for any other class, so this checks the type of the page and not
        // just that there is one.
        QVERIFY(qobject_cast<StatusMonitorPlugin::CVideoLink*>(pVideo->widget(0)));
        // QCOMPARE wants both sides to have the same type, hence the cast to the base class
        // pointer. The order of the two pages matters because SetVideoStackedIndex selects them by
        // number.
        QCOMPARE(pVideo->widget(1), static_cast<QWidget*>(wnd.GetPlaybackWnd()));
        QVERIFY(wnd.GetPlaybackWnd()->GetPlayWindow());
    }

    // Each row a card record as the card log hands it over.
    void fromCardRecord_data()
    {
        QTest::addColumn<QString>("strCardNo");
        QTest::addColumn<bool>("bIdCard");
        QTest::addColumn<QStringList>("lstFields");
        QTest::addColumn<bool>("bRegisteredPhoto");

        // Without an ID card the certificate type and number stay empty, though the person is
        // known and everything else is filled.
        QTest::newRow("plain swipe") << "10000002" << false
            << QStringList{"E002", "Bram de Vries", "Male", "", "", "Engineering", "+44 20 7946 0137",
                           "21 Mill Road, Port City", "bram.de.vries@portcity.example"}
            << true;
        // The last column is false although this person is found: an ID-card swipe leaves the
        // registered photo alone, so the default photo stays and GetPersonelPhoto is not called.
        QTest::newRow("ID-card swipe") << "10000001" << true
            << QStringList{"E001", "Alice Moreau", "Female", "ID Card", "110101199001011234", "Engineering",
                           "+44 20 7946 0100", "4 Quay Lane, Port City", "alice.moreau@portcity.example"}
            << false;
        QTest::newRow("unknown person") << "55555555" << false << kNoFields << false;
    }

    void fromCardRecord()
    {
        QFETCH(QString, strCardNo);
        QFETCH(bool, bIdCard);
        QFETCH(QStringList, lstFields);
        QFETCH(bool, bRegisteredPhoto);

        CMonitorDetails wnd;
        ShowWindow(wnd);
        if (bIdCard) {
            // The fourth argument is what makes it an ID-card swipe. Left out, as below, the ID
            // card view stays blank and the registered photo is asked for.
            wnd.SetData(strCardNo, Capture(7), kMainGuid, IDCardOf(strCardNo));
        } else {
            wnd.SetData(strCardNo, Capture(7), kMainGuid);
        }
        QCOMPARE(Fields(wnd), lstFields);
        QCOMPARE(StandIn::Journal::Instance().Last("IPersonelManager::GetPersonelInfoByCardNo").mapArgs.value("cardNo"),
                 QVariant(strCardNo));

        // The registered photo is stretched over its label; an ID-card
        // swipe never asks for it (the card shows the face).
        QLabel* pRegister = Label(wnd, "m_pRegister");
        if (bRegisteredPhoto) {
            QVERIFY(TestSupport::ShowsStretched(pRegister, PhotoImage(strCardNo)));
        } else {
            QCOMPARE(TestSupport::Shown(pRegister), Placeholder("default_photo.png"));
        }
        QCOMPARE(m_fixture.Calls("IPersonelManager::GetPersonelPhoto"), bRegisteredPhoto ? 1 : 0);
        // m_pName is the label inside the embedded ID card view; the window's own name field is
        // m_pNameEdit. The view is filled only for an ID-card swipe.
        QCOMPARE(Child<QLabel>(wnd, "m_pName")->text(), bIdCard ? QStringLiteral("Alice Moreau") : QString());

        // The captured picture keeps its aspect ratio, downloaded into 1 MB,
        // also for an unknown person.
        QLabel* pSnap = Label(wnd, "m_pSnapPicture");
        // The expected image is built from the label's present size, so the window must be laid
        // out first; ShowWindow above takes care of that.
        QCOMPARE(TestSupport::Shown(pSnap), Fitted(CaptureImage(7), pSnap->size()));
        const StandIn::JournalEntry download = StandIn::Journal::Instance().Last("WKL_GetPicture_V30");
        QCOMPARE(download.mapArgs.value("pictureName").toString(), Capture(7));
        QCOMPARE(download.mapArgs.value("bufferSize").toUInt(), 1048576u);
        QCOMPARE(HolderPage(wnd), 1);
    }

    void registeredPhotoMissing_data()
    {
        QTest::addColumn<QVariant>("vScript");
        QTest::newRow("no photo") << QVariant(false);
        QTest::newRow("bytes that are no picture") << QVariant(QByteArray("not an image"));
    }

    // The next holder without a readable photo shows the default photo,
    // also after a resize (the earlier holder's photo is not kept).
    void registeredPhotoMissing()
    {
        QFETCH(QVariant, vScript);
        CMonitorDetails wnd;
        ShowWindow(wnd);
        // Empty address and GUID keep the captured picture out of this test, leaving the
        // registered photo as the only picture in play.
        wnd.SetData("10000002", QString(), QString());
        QVERIFY(TestSupport::ShowsStretched(Label(wnd, "m_pRegister"), PhotoImage("10000002")));
        // Set between the two holders: the first needs a real photo on show, the second must fail
        // to get one.
        StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", vScript, 1);
        wnd.SetData("10000003", QString(), QString());
        // Shows that the second holder did arrive, so the default photo below belongs to that
        // person and is not a leftover of a call that did nothing.
        QCOMPARE(TestSupport::Text(wnd, "m_pNameEdit"), QStringLiteral("Chiara Russo"));
        QCOMPARE(TestSupport::Shown(wnd, "m_pRegister"), Placeholder("default_photo.png"));
        // Resizing draws the pictures again from the stored originals. If the first holder's
        // original were still stored, that photo would come back here.
        wnd.OnMaxSizeClicked();
        QTRY_VERIFY(wnd.width() > 720);
        QCOMPARE(TestSupport::Shown(wnd, "m_pRegister"), Placeholder("default_photo.png"));
    }

    void gender_data()
    {
        QTest::addColumn<QString>("strSiteGender");
        QTest::addColumn<QString>("strShown");
        QTest::newRow("code 1") << "Male" << "Male";
        QTest::newRow("code 2") << "Female" << "Female";
        QTest::newRow("code 0") << "" << "Female";
    }

    void gender()
    {
        QFETCH(QString, strSiteGender);
        QFETCH(QString, strShown);
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        // The change goes into a copy and takes effect only with Load, which therefore has to come
        // before SetData looks the person up. The card number is read from the same entry, so both
        // refer to one person.
        site.lstPeople[1].strGender = strSiteGender;
        sim::CSite::Instance().Load(site);
        CMonitorDetails wnd;
        wnd.SetData(site.lstPeople[1].strCardNo, QString(), QString());
        QCOMPARE(TestSupport::Text(wnd, "m_pGenderEdit"), strShown);
    }

    // Codes 1 and 7 are the ends of the range that has a text. 0 and 8 lie just outside and, like
    // -1, must give an empty string instead of reading beyond the known types.
    void idTypeText_data()
    {
        QTest::addColumn<int>("nIDType");
        QTest::addColumn<QString>("strText");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("1") << 1 << "ID Card";
        QTest::newRow("2") << 2 << "Student Card";
        QTest::newRow("7") << 7 << "Other Card";
        QTest::newRow("8") << 8 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void idTypeText()
    {
        QFETCH(int, nIDType);
        QFETCH(QString, strText);
        // Called on the class, so no window is needed.
        QCOMPARE(CMonitorDetails::GetIDTypeText(nIDType), strText);
    }

    // Two outcomes are kept apart. With no address or no GUID nothing can be asked for and the
    // default photo shows; once a download is tried and fails, for whatever reason,
    // GetPicFailed.png shows.
    void capturedFailures_data()
    {
        QTest::addColumn<QString>("strGuid");
        QTest::addColumn<QString>("strUrl");
        QTest::addColumn<QVariant>("vScript");   // answer of WKL_GetPicture_V30, invalid for none
        QTest::addColumn<bool>("bNoManager");
        QTest::addColumn<QString>("strShown");

        QTest::newRow("no address") << kMainGuid << QString() << QVariant() << false << "default_photo.png";
        QTest::newRow("no guid") << QString() << Capture(2) << QVariant() << false << "default_photo.png";
        QTest::newRow("no device manager") << kMainGuid << Capture(2) << QVariant() << true << "GetPicFailed.png";
        QTest::newRow("unknown device") << "NO-SUCH-DEVICE" << Capture(2) << QVariant() << false << "GetPicFailed.png";
        QTest::newRow("device refuses") << kMainGuid << Capture(2)
            << QVariant(QVariantMap{{"result", false}, {"error", 5}}) << false << "GetPicFailed.png";
        // One byte more than the 1048576-byte buffer that fromCardRecord checks, reported together
        // with success, so the length has to be tested on its own.
        QTest::newRow("length beyond the buffer") << kMainGuid << Capture(2)
            << QVariant(QVariantMap{{"result", true}, {"length", 1048577}}) << false << "GetPicFailed.png";
        QTest::newRow("not a picture") << kMainGuid << Capture(2) << QVariant(QByteArray("no jpeg here")) << false
            << "GetPicFailed.png";
    }

    // A picture that cannot be had never leaves the previous swipe's on show.
    void capturedFailures()
    {
        QFETCH(QString, strGuid);
        QFETCH(QString, strUrl);
        QFETCH(QVariant, vScript);
        QFETCH(bool, bNoManager);
        QFETCH(QString, strShown);

        CMonitorDetails wnd;
        ShowWindow(wnd);
        // A picture of another swipe goes up first, since the point is that it disappears. The
        // return value tells whether a picture is on show: true here, false for every row below.
        QVERIFY(wnd.ShowCaptured(Capture(9), kMainGuid));
        QLabel* pSnap = Label(wnd, "m_pSnapPicture");
        QCOMPARE(TestSupport::Shown(pSnap), Fitted(CaptureImage(9), pSnap->size()));

        // The failing answer or the missing manager is arranged only after the good download
        // above, which needs the normal ones.
        if (vScript.isValid()) {
            StandIn::Script::Instance().SetAnswer("WKL_GetPicture_V30", vScript, 1);
        }
        if (bNoManager) {
            StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
        }
        QVERIFY(!wnd.ShowCaptured(strUrl, strGuid));
        QCOMPARE(TestSupport::Shown(pSnap), Placeholder(qPrintable(strShown)));

        // A resize keeps the placeholder as it is.
        wnd.OnMaxSizeClicked();
        // The layout reaches the label some time after the click handler returns, so the test
        // waits for it to grow before looking at the placeholder again.
        QTRY_VERIFY(pSnap->width() > 300);
        QCOMPARE(TestSupport::Shown(pSnap), Placeholder(qPrintable(strShown)));
        wnd.OnMaxSizeClicked();
    }

    void maxAndRestore()
    {
        CMonitorDetails wnd;
        ShowWindow(wnd);
        const QString strMaximizeStyle = MaxButton(wnd)->styleSheet();
        QVERIFY(strMaximizeStyle.contains("Maximize.png"));

        QTest::mouseClick(MaxButton(wnd), Qt::LeftButton);
        // The maximized state changes within the click and can be checked at once. The size
        // follows later through the event loop, so the width and size checks use the retrying
        // macros.
        QVERIFY(CWidgetSizeFactory::IsMaximized(&wnd));
        QVERIFY(MaxButton(wnd)->styleSheet().contains("Restore.png"));
        QTRY_VERIFY(wnd.width() > 720);

        QTest::mouseClick(MaxButton(wnd), Qt::LeftButton);
        QVERIFY(!CWidgetSizeFactory::IsMaximized(&wnd));
        QVERIFY(MaxButton(wnd)->styleSheet().contains("Maximize.png"));
        QTRY_COMPARE(wnd.size(), QSize(720, 540));

        // A double click on the title toggles the same way.
        auto* pTitle = Child<VantrelGUIToolkit::CFancyTitle>(wnd, "m_pTitleFrame");
        // The point (100, 10) lies on the title bar, which is 33 high.
        QTest::mouseDClick(pTitle, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(CWidgetSizeFactory::IsMaximized(&wnd));
        QTest::mouseDClick(pTitle, Qt::LeftButton, {}, QPoint(100, 10));
        QVERIFY(!CWidgetSizeFactory::IsMaximized(&wnd));
        QTRY_COMPARE(wnd.size(), QSize(720, 540));

        // Switched off, a double click leaves the window as it is.
        pTitle->SetOpenDoubleClickEnable(false);
        QTest::mouseDClick(pTitle, Qt::LeftButton, {}, QPoint(100, 10));
        // No waiting is needed to show that nothing happened: a toggle would already have changed
        // this state during the double click.
        QVERIFY(!CWidgetSizeFactory::IsMaximized(&wnd));
    }

    // The frameless window is moved by dragging its title.
    void dragByTheTitle()
    {
        CMonitorDetails wnd;
        ShowWindow(wnd);
        wnd.move(20, 20);
        const QPoint ptStart = wnd.pos();
        auto* pTitle = Child<VantrelGUIToolkit::CFancyTitle>(wnd, "m_pTitleFrame");
        const QPoint ptPress(100, 10);
        // Builds each event by hand and delivers it directly, so the title has handled it before
        // the next is made. The global position is worked out from where the title is at that
        // moment; a local offset of (30, 15) after the press therefore means a drag of the same
        // distance on the screen.
        auto send = [pTitle](QEvent::Type type, const QPoint& pt, Qt::MouseButtons buttons) {
            QMouseEvent event(type, pt, pTitle->mapToGlobal(pt), Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(pTitle, &event);
        };
        send(QEvent::MouseButtonPress, ptPress, Qt::LeftButton);
        send(QEvent::MouseMove, ptPress + QPoint(30, 15), Qt::LeftButton);
        // The last argument is the set of buttons still held, so it is empty for the release.
        send(QEvent::MouseButtonRelease, ptPress + QPoint(30, 15), Qt::NoButton);
        QTRY_COMPARE(wnd.pos(), ptStart + QPoint(30, 15));
    }

    // Every resize scales from the pictures as they came: growing shows
    // the originals at the new size, and back at the first size the
    // pixels are those first shown (rescaling the shown pixmap would blur).
    void resizesScaleFromTheOriginals()
    {
        CMonitorDetails wnd;
        ShowWindow(wnd);
        wnd.SetData("10000002", Capture(7), kMainGuid);
        QLabel* pRegister = Label(wnd, "m_pRegister");
        QLabel* pSnap = Label(wnd, "m_pSnapPicture");
        // Size and pixels as first shown are the reference for each return to the normal size.
        const QSize sizeFirst = pSnap->size();
        const QImage registerFirst = TestSupport::Shown(pRegister);
        const QImage snapFirst = TestSupport::Shown(pSnap);
        QVERIFY(TestSupport::ShowsStretched(pRegister, PhotoImage("10000002")));

        // The second round catches damage that one round could hide, such as an original replaced
        // by its scaled version on the way back.
        for (int i = 0; i < 2; ++i) {
            wnd.OnMaxSizeClicked();
            QTRY_VERIFY(pSnap->width() > sizeFirst.width());
            QVERIFY(TestSupport::ShowsStretched(pRegister, PhotoImage("10000002")));
            QCOMPARE(TestSupport::Shown(pSnap), Fitted(CaptureImage(7), pSnap->size()));
            wnd.OnMaxSizeClicked();
            QTRY_COMPARE(pSnap->size(), sizeFirst);
            QCOMPARE(TestSupport::Shown(pRegister), registerFirst);
            QCOMPARE(TestSupport::Shown(pSnap), snapFirst);
        }
    }

    // Under a local code page other than UTF-8 the holder's texts reach
    // the fields as they were.
    void localCodePage()
    {
        QVERIFY(m_fixture.SetLocalCodePage("GB18030"));
        // Starts from a copy of the loaded site; the names and the address are changed in it
        // before Load makes them count. Entry 0 is the person with card 10000001, whom SetData
        // asks for below.
        sim::SiteData site = sim::CSite::Instance().Data();
        TestSupport::ChineseNames(site);
        site.lstPeople[0].strAddress = QString::fromUtf8("港城码头巷4号");
        sim::CSite::Instance().Load(site);
        CMonitorDetails wnd;
        wnd.SetData(QStringLiteral("10000001"), QString(), QString());
        // The expected texts are decoded explicitly from UTF-8, so they do not depend on the code
        // page this test has switched to.
        QCOMPARE(TestSupport::Text(wnd, "m_pNameEdit"), QString::fromUtf8("张伟"));
        QCOMPARE(TestSupport::Text(wnd, "m_pDepartmentEdit"), QString::fromUtf8("研发部"));
        QCOMPARE(TestSupport::Text(wnd, "m_pHomeAddress"), QString::fromUtf8("港城码头巷4号"));
    }

    void emptyCardNumberClearsOnlyTheHolder()
    {
        CMonitorDetails wnd;
        wnd.SetData("10000001", Capture(4), kMainGuid, IDCardOf("10000001"));
        // Moves the holder's stack away from its usual page, so that finding page 1 below shows
        // that SetData switched it back.
        wnd.SetStackedIndex(0);
        StandIn::Journal::Instance().Clear();
        // Capture address and GUID are valid here. Only the empty card number keeps the picture
        // from being downloaded, and the one shown before gives way to the default photo.
        wnd.SetData(QString(), Capture(5), kMainGuid, IDCardOf("10000004"));
        QCOMPARE(Fields(wnd), kNoFields);
        QCOMPARE(HolderPage(wnd), 1);
        QCOMPARE(TestSupport::Shown(wnd, "m_pSnapPicture"), Placeholder("default_photo.png"));
        // The ID card view keeps what it showed; nothing was downloaded.
        QCOMPARE(Child<QLabel>(wnd, "m_pName")->text(), QStringLiteral("Alice Moreau"));
        QCOMPARE(m_fixture.Calls("WKL_GetPicture_V30"), 0);
    }

    // The tab signal follows every change of the tab, the card log's too.
    void tabsAndPages()
    {
        CMonitorDetails wnd;
        QSignalSpy spy(&wnd, &CMonitorDetails::signalCardRecordTabIndexChanged);
        // The window starts on tab 0, so this is a real change and gives one signal. Selecting the
        // same tab again gives none.
        wnd.SetCurrentTab(2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 2);
        QCOMPARE(wnd.GetCurrentTab(), 2);
        wnd.SetCurrentTab(2);
        QCOMPARE(spy.count(), 1);
        // Goes straight to the tab widget, past SetCurrentTab, as a user's click on a tab does.
        // The signal must be tied to the tab widget itself to be sent here as well.
        Tabs(wnd)->setCurrentIndex(1);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);

        auto* pVideo = Child<QStackedWidget>(wnd, "m_pVideoStackedWidget");
        wnd.SetVideoStackedIndex(1);
        QCOMPARE(pVideo->currentWidget(), static_cast<QWidget*>(wnd.GetPlaybackWnd()));
        wnd.SetVideoStackedIndex(0);
        QVERIFY(qobject_cast<StatusMonitorPlugin::CVideoLink*>(pVideo->currentWidget()));
    }

    void buttonsAndBox()
    {
        CMonitorDetails wnd;
        ShowWindow(wnd);
        QSignalSpy spyPackup(&wnd, &CMonitorDetails::signalPackup);
        QSignalSpy spyAuto(&wnd, &CMonitorDetails::signalAutoSelect);
        QTest::mouseClick(Child<QPushButton>(wnd, "m_pBtnPackup"), Qt::LeftButton);
        QCOMPARE(spyPackup.count(), 1);
        QVERIFY(!CWidgetSizeFactory::IsMaximized(&wnd));

        auto* pBox = Child<QCheckBox>(wnd, "m_pChkAutoSelect");
        QCOMPARE(pBox->text(), QStringLiteral("Show Latest Access Record"));
        // A check box reacts only over its indicator and text, not over its whole width. The click
        // goes 6 pixels from the left edge at half height, where the indicator is, and not to the
        // centre, which may be empty.
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
        QTest::mouseClick(pBox, Qt::LeftButton, {}, QPoint(6, pBox->height() / 2));
        QCOMPARE(spyAuto.count(), 2);
        QCOMPARE(spyAuto.at(0).at(0).toBool(), true);
        QCOMPARE(spyAuto.at(1).at(0).toBool(), false);
        // Setting the state from code must not send signalAutoSelect: the count stays at the 2
        // from the clicks. The second click left the box unchecked, so it being checked now comes
        // from this call.
        wnd.SetAutoSelectState(Qt::Checked);
        QVERIFY(pBox->isChecked());
        QCOMPARE(spyAuto.count(), 2);
    }

    // The captured-picture tab and Clear, which returns every view to its start.
    void capturedTabAndClear()
    {
        CMonitorDetails wnd;
        ShowWindow(wnd);
        wnd.SetData("10000002", Capture(3), kMainGuid);
        // The GUID comes first here, while SetData and ShowCaptured take the picture address
        // before the GUID. Swapping them would compile, as the arguments are strings. The call
        // only sets what to load; ShowCapturedPicture then fetches it.
        wnd.SetPictureInfo(kMainGuid, Capture(3));
        wnd.ShowCapturedPicture();
        QCOMPARE(StandIn::Journal::Instance().Last("WKL_GetPicture_V30").mapArgs.value("bufferSize").toUInt(),
                 StatusMonitorPlugin::CPicturePreviewDlg::kPictureBufferSize);
        QLabel* pPreview = Label(*wnd.GetPicturePanel(), "m_pLabelPixmapPreview");
        QVERIFY(TestSupport::Shown(pPreview) != Placeholder("DisconnectedPicture.png"));
        wnd.ShowPictureNotExists();
        QCOMPARE(TestSupport::Shown(pPreview), Placeholder("GetPicFailed.png"));

        const time_t tmSwipe = PlaybackWndFixture::SwipeTime();
        wnd.SetVideoStackedIndex(1);
        // A span of 30 seconds, 15 on each side of the swipe. The playback is started and waited
        // for so that Clear has something running to stop.
        wnd.StartPlayBack(PlaybackWndFixture::Camera(PlaybackWndFixture::kEntrance), tmSwipe - 15, tmSwipe + 15);
        QVERIFY(PlaybackWndFixture::WaitForPlayback(wnd.GetPlaybackWnd()->GetPlayWindow()));
        // Leaves the first tab so that Clear has to come back to it. The spy is created after this
        // change, and its single signal is therefore the one Clear causes.
        wnd.SetCurrentTab(2);

        QSignalSpy spyTab(&wnd, &CMonitorDetails::signalCardRecordTabIndexChanged);
        wnd.Clear();
        QCOMPARE(Fields(wnd), kNoFields);
        QCOMPARE(TestSupport::Shown(wnd, "m_pRegister"), Placeholder("default_photo.png"));
        QCOMPARE(TestSupport::Shown(wnd, "m_pSnapPicture"), Placeholder("default_photo.png"));
        QCOMPARE(TestSupport::Shown(pPreview), Placeholder("DisconnectedPicture.png"));
        QCOMPARE(wnd.GetVideoStackedIndex(), 0);
        QVERIFY(!wnd.GetPlaybackWnd()->GetPlayWindow()->IsInstantPlaybacking());
        QCOMPARE(wnd.GetCurrentTab(), 0);
        QCOMPARE(spyTab.count(), 1);

        // Puts the failure picture up once more to check that ClearCapturedPicture resets the
        // preview on its own, without the rest of Clear.
        wnd.ShowPictureNotExists();
        wnd.ClearCapturedPicture();
        QCOMPARE(TestSupport::Shown(pPreview), Placeholder("DisconnectedPicture.png"));
    }

    void destroyedWhilePlaying_data()
    {
        QTest::addColumn<bool>("bFramesDrawn");
        QTest::newRow("search in flight") << false;
        QTest::newRow("frames drawn, next search in flight") << true;
    }

    // Destroyed with the playback window's search or playback running: no
    // call reaches the host's cameras or comes back from the library after
    // the destructor, and every library object is released.
    void destroyedWhilePlaying()
    {
        QFETCH(bool, bFramesDrawn);
        const time_t tmSwipe = PlaybackWndFixture::SwipeTime();
        // On the heap, so the test decides the exact moment of destruction.
        auto* pWnd = new CMonitorDetails;
        ShowWindow(*pWnd);
        pWnd->SetVideoStackedIndex(1);
        pWnd->SetCurrentTab(2);
        if (bFramesDrawn) {
            // In the second row frames are already being drawn when the start below replaces this
            // playback with one from another camera, so both an old playback and a new search are
            // there to be wound up.
            pWnd->StartPlayBack(PlaybackWndFixture::Camera(PlaybackWndFixture::kEntrance), tmSwipe - 15, tmSwipe + 15);
            QVERIFY(PlaybackWndFixture::WaitForFrames(pWnd->GetPlaybackWnd()->GetPlayWindow()));
        }
        // Slows the search down so that it is still under way when the window is deleted; a quick
        // answer would leave nothing in flight to test.
        PlaybackWndFixture::ScriptSlowSearch(400);
        pWnd->StartPlayBack(PlaybackWndFixture::Camera(PlaybackWndFixture::kLobby), tmSwipe - 15, tmSwipe + 15);
        // The search has to have begun before the deletion. With frames drawn, the first playback
        // already made one call, so the new search is the second; otherwise it is the first.
        QTRY_VERIFY(m_fixture.Calls("CSearchFileCamera::SearchRecordFiles") >= (bFramesDrawn ? 2 : 1));
        delete pWnd;

        // Created straight after the deletion, so whatever it records came too late. The wait
        // below keeps the event loop running for 600 ms, giving queued calls and a slow search
        // time to turn up.
        PlaybackWndFixture::CInFlightCheck check;
        QTest::qWait(600);
        QVERIFY(PlaybackWndFixture::LibraryObjectsReleased());
        // Compared with an empty list rather than by count, so a failure prints the names of the
        // late calls.
        QCOMPARE(check.LateCalls(), QStringList());
    }
};

// Defines a main function, as the ID card test does in its own file, so the two are built as
// separate programs.
QTEST_MAIN(TestMonitorDetails)
#include "tst_MonitorDetails.moc"

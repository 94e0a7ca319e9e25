// The stream-key prompt: the character rule before the camera is asked, the
// camera's answer (stored and hidden, or the second tip), the pop-up copy of
// a small pane (relay, reuse, placement near the window's edges), the page
// chosen by FitToParent, the form's texts; and the host's cloud camera that
// checks and stores the key without writing it anywhere.
#include "ui/StreamKeyConfigWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QValidator>
#include <QtTest>

#include <Corvane/Log.h>
#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <vantreldesk/ICamera.h>
#include <vantreldesk/ITelunoCamera.h>

#include "MarkingTranslator.h"
#include "SimHost.h"

using VantrelPlayWindow::CStreamKeyConfigWindow;

namespace {

// Both tips are the untranslated texts; texts() puts the translator's mark in front of them.
const QString kTipCharacters = QStringLiteral("Only the numeric and letter are valid.");
const QString kTipRefused = QStringLiteral("Stream key is not correct.");

// A cloud camera that accepts one key and counts what it is asked.
class CFakeTelunoCamera : public vantreldesk::ITelunoCamera
{
public:
    // Empty until a key is stored. Tests also set strStored directly to stand for a key kept from
    // earlier.
    std::string GetStreamKey() const override { return strStored; }
    bool CheckStreamKey(const std::string& strKey) override
    {
        // Recorded before the comparison, so refused keys are counted as well. An empty list
        // therefore proves that the prompt never asked.
        lstChecked << QString::fromStdString(strKey);
        return strKey == strAccepted;
    }
    void SetStreamKey(const std::string& strKey, bool bPersist) override
    {
        lstStored << QString::fromStdString(strKey);
        bLastPersist = bPersist;
        strStored = strKey;
    }

    std::string strAccepted = "Key106";
    std::string strStored;
    QStringList lstChecked;
    QStringList lstStored;
    bool bLastPersist = false;
};

// The host controller is one object for the whole process, so what a test stores through it lasts
// until the site is loaded again.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// A top-level window holding a pane of the given size, the pane's prompt
// (margin 1, child, not a pop-up) fitted to it and shown.
struct Fixture
{
    // The defaults give a pane large enough for the full prompt. Tests of the button page and of
    // the pop-up pass 200x100 instead.
    explicit Fixture(const QSize& sizePane = QSize(400, 300), const QPoint& ptPane = QPoint(0, 0),
                     const QSize& sizeTop = QSize(800, 600))
    {
        // The window's size matters to popupPlacement, where the pop-up has to choose its side by
        // the room left inside these edges.
        top.setGeometry(QRect(QPoint(100, 100), sizeTop));
        pane = new QWidget(&top);
        pane->setGeometry(QRect(ptPane, sizePane));
        window = new CStreamKeyConfigWindow(1, pane, false);
        // Hidden explicitly, so that showing the top-level window does not show the prompt with it
        // before it has a camera and a size.
        window->hide();
        top.show();
        // Positions on the screen are compared later, so the window must really be up first.
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        window->SetCamera(&camera);
        // Takes size and page from the pane, so it has to follow the pane's setGeometry.
        window->FitToParent();
        window->show();
        // The last tip is kept outside the prompt and would survive from an earlier test. Cleared
        // here, an empty LastText() means that this test caused no tip.
        VantrelGUIToolkit::CToolTip::Clear();
    }

    template <typename T>
    T* Child(CStreamKeyConfigWindow* p, const char* szName) const
    {
        // Gives null when no child has that name and type. The helpers below use the result
        // without a check, so the object names listed in form() must stay as they are.
        return p->findChild<T*>(QString::fromLatin1(szName));
    }
    // Without an argument this is the fixture's own prompt; a test passes the pop-up copy to reach
    // the same field there.
    QLineEdit* KeyField(CStreamKeyConfigWindow* p = nullptr) const { return Child<QLineEdit>(p ? p : window, "m_pLineEditStreamKey"); }
    QPushButton* OkButton(CStreamKeyConfigWindow* p = nullptr) const { return Child<QPushButton>(p ? p : window, "m_pBtnOK"); }
    QPushButton* KeyButton() const { return Child<QPushButton>(window, "m_pBtnStreamKey"); }
    int Page(CStreamKeyConfigWindow* p = nullptr) const { return Child<QStackedWidget>(p ? p : window, "m_pStackedWidget")->currentIndex(); }
    void Type(const QString& strText, CStreamKeyConfigWindow* p = nullptr) const
    {
        // As typed: the field's validator sees the insertion.
        KeyField(p)->clear();
        // insert() obeys the validator, while setText() would bypass it. Text that the validator
        // rejects leaves the field empty, which okButton notices by reading the field back.
        KeyField(p)->insert(strText);
    }
    // The prompts without a parent: the pop-up copies.
    static QList<CStreamKeyConfigWindow*> Popups()
    {
        QList<CStreamKeyConfigWindow*> lst;
        // Hidden windows are listed too, so a pop-up that was closed but kept still counts. The
        // fixture's own prompt is a child of the pane and never appears here.
        for (QWidget* p : QApplication::topLevelWidgets()) {
            if (auto* pWindow = qobject_cast<CStreamKeyConfigWindow*>(p)) lst << pWindow;
        }
        return lst;
    }

    // Owns the pane and, through it, the prompt; the two pointers below only refer to them.
    // Members are destroyed in reverse order, so the camera goes before the prompt, whose
    // destructor must not use it.
    QWidget top;
    QWidget* pane = nullptr;
    CStreamKeyConfigWindow* window = nullptr;
    CFakeTelunoCamera camera;
};

} // namespace

// Most tests drive the prompt through Fixture and its fake camera, which records what it is asked
// and told. The last two use the host's own camera 106 instead, and so depend on the site that
// init() loads before each test.
class tst_StreamKeyConfigWindow : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    // Each Init loads the site, which forgets the keys stored before.
    void init() { m_host.Init(TestSupport::CSimHost::NoManager); }
    void cleanup() { m_host.Cleanup(); }

    void form()
    {
        CStreamKeyConfigWindow window(1, nullptr, false);
        QCOMPARE(window.objectName(), QStringLiteral("UiStreamKeyConfigWindow"));
        // The other tests reach the widgets by these names. The name is also the failure message,
        // so a missing one is reported directly.
        for (const char* szName : {"gridLayout_2", "m_pStackedWidget", "m_pPageStreamKeyWindow", "gridLayout", "m_pLabelInfo",
                                   "horizontalLayout_2", "m_pLineEditStreamKey", "horizontalLayout", "m_pBtnOK",
                                   "m_pPageStreamKeyButton", "gridLayout_3", "m_pBtnStreamKey"}) {
            QVERIFY2(window.findChild<QObject*>(QString::fromLatin1(szName)), szName);
        }
        auto* pField = window.findChild<QLineEdit*>(QStringLiteral("m_pLineEditStreamKey"));
        // Compared by class name, which needs no header of that class.
        QVERIFY(pField->inherits("VantrelGUIToolkit::CPasswordLineEdit"));
        QCOMPARE(pField->echoMode(), QLineEdit::Password);
        QCOMPARE(pField->placeholderText(), QStringLiteral("Stream Key"));
        // The window must be the validator's parent, so that the validator is deleted along with
        // it.
        QVERIFY(pField->validator() && pField->validator()->parent() == &window);
        QCOMPARE(pField->minimumSize(), QSize(200, 24));
        // Minimum and maximum are equal, which fixes the field at 200x24 whatever the layout would
        // give it.
        QCOMPARE(pField->maximumSize(), QSize(200, 24));
        auto* pLabel = window.findChild<QLabel*>(QStringLiteral("m_pLabelInfo"));
        QCOMPARE(pLabel->text(), QStringLiteral("The video is encrypted, please input the stream key to view the video."));
        QCOMPARE(pLabel->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
        QVERIFY(pLabel->wordWrap());
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("m_pBtnStreamKey"))->text(), QStringLiteral("Stream Key"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("m_pBtnOK"))->size(), QSize(80, 26));
        QCOMPARE(window.findChild<QStackedWidget*>()->currentIndex(), CStreamKeyConfigWindow::kPageFull);

        CStreamKeyConfigWindow popup(1, nullptr, true);
        // The whole flag value is compared, so one flag more or less fails. The label turns from
        // white to black in the pop-up form.
        QCOMPARE(popup.windowFlags(), Qt::WindowFlags(0x809));
        QCOMPARE(popup.findChild<QLabel*>(QStringLiteral("m_pLabelInfo"))->styleSheet(), QStringLiteral("color: rgb(0, 0, 0);"));
    }

    void texts()
    {
        // Each translation context gets its own mark, which shows where a text is looked up: [F]
        // for the form, [W] for the window class. The placeholder sits in the form but is set by
        // the class.
        TestSupport::CMarkingTranslator translator(
            {{"UiStreamKeyConfigWindow", "[F]"}, {"VantrelPlayWindow::CStreamKeyConfigWindow", "[W]"}});
        QVERIFY(translator.Install());
        // Built only after the translator is installed, because the form's texts are translated
        // while the prompt is set up.
        Fixture f;
        QCOMPARE(f.OkButton()->text(), QStringLiteral("[F]OK"));
        QCOMPARE(f.KeyButton()->text(), QStringLiteral("[F]Stream Key"));
        QCOMPARE(f.KeyField()->placeholderText(), QStringLiteral("[W]Stream Key"));
        f.Type(QStringLiteral("a b"));
        f.OkButton()->click();
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), QStringLiteral("[W]") + kTipCharacters);
        // Letters only, so it passes the character rule. The camera then refuses it, which brings
        // up the second tip.
        f.Type(QStringLiteral("ab"));
        f.OkButton()->click();
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), QStringLiteral("[W]") + kTipRefused);
    }

    void okButton_data()
    {
        QTest::addColumn<QString>("strTyped");
        QTest::addColumn<bool>("bAsked");
        QTest::addColumn<QString>("strTip");
        QTest::addColumn<bool>("bAccepted");

        QTest::newRow("blank inside") << "ab 1" << false << kTipCharacters << false;
        QTest::newRow("hyphen") << "a-b" << false << kTipCharacters << false;
        // The two escaped bytes are one accented letter in UTF-8. It is a letter in Unicode, yet
        // the rule accepts only ASCII letters and digits.
        QTest::newRow("letter beyond ASCII") << QString::fromUtf8("K\xc3\xa9y106") << false << kTipCharacters << false;
        // An empty text breaks no character rule, so it is the camera that refuses it and not the
        // prompt.
        QTest::newRow("empty goes to the camera") << "" << true << kTipRefused << false;
        QTest::newRow("refused by the camera") << "Wrong1" << true << kTipRefused << false;
        QTest::newRow("accepted") << "Key106" << true << "" << true;
    }

    void okButton()
    {
        QFETCH(QString, strTyped);
        QFETCH(bool, bAsked);
        QFETCH(QString, strTip);
        QFETCH(bool, bAccepted);

        Fixture f;
        QSignalSpy spyCorrect(f.window, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
        f.Type(strTyped);
        // The field keeps even the texts that the rule forbids, so the rule is applied when OK is
        // pressed and not while typing.
        QCOMPARE(f.KeyField()->text(), strTyped);
        f.OkButton()->click();

        // The camera is asked once, with the text exactly as typed, and not at all when the
        // character rule has already failed.
        QCOMPARE(f.camera.lstChecked, bAsked ? QStringList{strTyped} : QStringList());
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), strTip);
        if (!strTip.isEmpty()) {
            // The tip opens at the field's top left corner, given in screen coordinates.
            QCOMPARE(VantrelGUIToolkit::CToolTip::LastPos(), f.KeyField()->mapToGlobal(QPoint(0, 0)));
        }
        QCOMPARE(f.camera.lstStored, bAccepted ? QStringList{strTyped} : QStringList());
        // The flag starts false and only SetStreamKey changes it, so true means that the accepted
        // key was stored to persist.
        QCOMPARE(f.camera.bLastPersist, bAccepted);
        QCOMPARE(f.window->isVisible(), !bAccepted);
        QCOMPARE(spyCorrect.count(), bAccepted ? 1 : 0);
        // The typed text stays in the field after a refusal, where it can be corrected, and after
        // success too.
        QCOMPARE(f.KeyField()->text(), strTyped);
    }

    // Without a camera (not a cloud camera) both buttons do nothing.
    void noCamera()
    {
        // A pane this small puts the prompt on the button page, whose button would open a pop-up
        // if there were a camera.
        Fixture f(QSize(200, 100));
        f.window->SetCamera(nullptr);
        f.Type(QStringLiteral("a-b"));
        f.OkButton()->click();
        f.KeyButton()->click();
        // The hyphen would normally bring up the character tip. No tip appears, so the missing
        // camera is noticed before the text is examined.
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), QString());
        QVERIFY(f.camera.lstChecked.isEmpty());
        QVERIFY(Fixture::Popups().isEmpty());
        QVERIFY(f.window->isVisible());
        // A null camera leaves the field as it was.
        QCOMPARE(f.KeyField()->text(), QStringLiteral("a-b"));
    }

    void setCameraFillsTheField()
    {
        Fixture f;
        f.Type(QStringLiteral("typed"));
        f.camera.strStored = "Stored7";
        // The same camera is set a second time, so the stored key has to be read on every call; it
        // replaces what was typed.
        f.window->SetCamera(&f.camera);
        QCOMPARE(f.KeyField()->text(), QStringLiteral("Stored7"));
    }

    void fitToParent_data()
    {
        QTest::addColumn<QSize>("sizePane");
        QTest::addColumn<int>("nPage");

        // The margin of 1 on each side leaves 260x140 for the prompt, the smallest size that still
        // gets the full page. One pixel less in either direction, such as 261 - 2 = 259 wide,
        // switches to the button.
        QTest::newRow("262x142: the full prompt") << QSize(262, 142) << int(CStreamKeyConfigWindow::kPageFull);
        QTest::newRow("261x142: the button") << QSize(261, 142) << int(CStreamKeyConfigWindow::kPageButton);
        QTest::newRow("262x141: the button") << QSize(262, 141) << int(CStreamKeyConfigWindow::kPageButton);
        QTest::newRow("40x30: the button") << QSize(40, 30) << int(CStreamKeyConfigWindow::kPageButton);
    }

    void fitToParent()
    {
        QFETCH(QSize, sizePane);
        QFETCH(int, nPage);

        // Starts on the full page, so the small rows show a real switch before the pane grows
        // again.
        Fixture f(QSize(500, 400));
        f.pane->resize(sizePane);
        f.window->FitToParent();
        // The margin is taken off on all sides: a pane of 262x142 gives a prompt at (1, 1) of
        // 260x140.
        QCOMPARE(f.window->geometry(), QRect(1, 1, sizePane.width() - 2, sizePane.height() - 2));
        QCOMPARE(f.Page(), nPage);
        // Back to a large pane: the full prompt again.
        f.pane->resize(500, 400);
        f.window->FitToParent();
        QCOMPARE(f.Page(), int(CStreamKeyConfigWindow::kPageFull));
    }

    void fitToParentWithoutParent()
    {
        CStreamKeyConfigWindow window(1, nullptr, false);
        window.resize(10, 10);
        window.FitToParent();
        // With no parent to fit, the prompt takes its size hint and the full page, although 10x10
        // would be far too small for it.
        QCOMPARE(window.size(), window.sizeHint());
        QCOMPARE(window.findChild<QStackedWidget*>()->currentIndex(), int(CStreamKeyConfigWindow::kPageFull));
    }

    void popupAcceptsAndRelays()
    {
        Fixture f(QSize(200, 100));
        QCOMPARE(f.Page(), int(CStreamKeyConfigWindow::kPageButton));
        QSignalSpy spyCorrect(f.window, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
        // Set after the fixture has already handed over the camera, so the pop-up can show this
        // key only by reading it when the button is pressed.
        f.camera.strStored = "Old1";
        f.KeyButton()->click();

        QCOMPARE(Fixture::Popups().size(), 1);
        CStreamKeyConfigWindow* pPopup = Fixture::Popups().first();
        QVERIFY(pPopup->isVisible());
        QCOMPARE(pPopup->size(), QSize(280, 160));
        QCOMPARE(pPopup->windowFlags(), Qt::WindowFlags(0x809));
        QCOMPARE(f.Page(pPopup), int(CStreamKeyConfigWindow::kPageFull));
        QCOMPARE(f.KeyField(pPopup)->text(), QStringLiteral("Old1"));

        // A refused key leaves both where they are.
        f.Type(QStringLiteral("Nope2"), pPopup);
        f.OkButton(pPopup)->click();
        QVERIFY(pPopup->isVisible() && f.window->isVisible());
        // The spy listens to the owner, not to the pop-up, so it counts only what is passed on.
        QCOMPARE(spyCorrect.count(), 0);

        f.Type(QStringLiteral("Key106"), pPopup);
        f.OkButton(pPopup)->click();
        QVERIFY(!pPopup->isVisible());
        QVERIFY(!f.window->isVisible());
        // Success in the pop-up hides both windows and makes the owner emit its signal once. The
        // single stored entry below shows that the owner does not store the key again.
        QCOMPARE(spyCorrect.count(), 1);
        QCOMPARE(f.camera.lstStored, QStringList{QStringLiteral("Key106")});

        // Shown again, a second press reuses the copy and refills its field.
        f.window->show();
        f.KeyButton()->click();
        // The same pointer comes back, so a press must not create a second copy; only the field is
        // filled afresh from the camera.
        QCOMPARE(Fixture::Popups(), QList<CStreamKeyConfigWindow*>{pPopup});
        QVERIFY(pPopup->isVisible());
        QCOMPARE(f.KeyField(pPopup)->text(), QStringLiteral("Key106"));
        pPopup->hide();
    }

    void popupDiesWithItsOwner()
    {
        {
            // The pop-up has no parent, so Qt does not delete it along with the pane; its owner
            // has to. The list is read right after the block with no event loop in between, so a
            // deferred deletion would come too late.
            Fixture f(QSize(200, 100));
            f.KeyButton()->click();
            QCOMPARE(Fixture::Popups().size(), 1);
        }
        QVERIFY(Fixture::Popups().isEmpty());
    }

    void popupPlacement_data()
    {
        QTest::addColumn<QPoint>("ptPane");
        QTest::addColumn<bool>("bLeft");
        QTest::addColumn<bool>("bRaised");

        // The window is 800x600 and the pop-up 280x160. A pane at x 10 ends at 210 and leaves
        // ample room on the right.
        QTest::newRow("room right and below") << QPoint(10, 10) << false << false;
        // This pane begins at x 590, so 280 more pixels beyond its button would pass 800. In the
        // same way 490 + 160 = 650 passes the lower edge at 600.
        QTest::newRow("near the right edge") << QPoint(590, 10) << true << false;
        QTest::newRow("near the bottom edge") << QPoint(10, 490) << false << true;
        QTest::newRow("near both") << QPoint(590, 490) << true << true;
    }

    void popupPlacement()
    {
        QFETCH(QPoint, ptPane);
        QFETCH(bool, bLeft);
        QFETCH(bool, bRaised);

        Fixture f(QSize(200, 100), ptPane);
        f.KeyButton()->click();
        // value(0) gives null for an empty list, so a pop-up that never opened fails the check
        // below instead of crashing the test.
        CStreamKeyConfigWindow* pPopup = Fixture::Popups().value(0);
        QVERIFY(pPopup);
        // Mapped to the screen, because the pop-up has no parent and its geometry is therefore in
        // screen coordinates.
        const QRect rcButton(f.KeyButton()->mapToGlobal(QPoint(0, 0)), f.KeyButton()->size());
        const QRect rcPopup = pPopup->geometry();
        if (bLeft) {
            QVERIFY2(rcPopup.right() < rcButton.left(), "left of the button");
        } else {
            // right() is the last column inside the button, so adding 6 leaves five free pixels
            // between the two.
            QCOMPARE(rcPopup.left(), rcButton.right() + 6);
        }
        if (bRaised) {
            // A raised pop-up lines up its lower edge with the button's, where it otherwise shares
            // the upper edge.
            QCOMPARE(rcPopup.bottom(), rcButton.bottom());
        } else {
            QCOMPARE(rcPopup.top(), rcButton.top());
        }
        pPopup->hide();
    }

    // The host's camera on a cloud device is a cloud camera; others are not.
    void hostCloudCamera()
    {
        // The host returns a plain ICamera; the cast finds the cloud interface only on cameras
        // that have it and gives null for the others.
        QVERIFY(!dynamic_cast<vantreldesk::ITelunoCamera*>(Host()->GetICameraByID(101)));
        auto* pCamera = dynamic_cast<vantreldesk::ITelunoCamera*>(Host()->GetICameraByID(106));
        QVERIFY(pCamera);
        vantreldesk::ICamera* pICamera = Host()->GetICameraByID(106);
        QVERIFY(pCamera->GetStreamKey().empty());

        // The hyphen is no obstacle here: the character rule belongs to the prompt, and the camera
        // only compares keys.
        QVERIFY(!pCamera->CheckStreamKey("Wrong-Key"));
        QVERIFY(pCamera->CheckStreamKey("CloudKey106"));
        // Both attempts are recorded, the refused one too, and the last entry holds the accepted
        // result.
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("ITelunoCamera::CheckStreamKey")), 2);
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("ITelunoCamera::CheckStreamKey")).vResult, QVariant(true));

        pCamera->SetStreamKey("CloudKey106", true);
        QCOMPARE(pCamera->GetStreamKey(), std::string("CloudKey106"));
        // One stored key must be seen alike through the cloud interface, the camera interface and
        // the camera's data structure.
        QCOMPARE(pICamera->GetStreamKey(), std::string("CloudKey106"));
        QCOMPARE(pICamera->GetCameraStruct().strStreamKey, std::string("CloudKey106"));
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last(QStringLiteral("ITelunoCamera::SetStreamKey"));
        QCOMPARE(entry.mapArgs.value("cameraId").toInt(), 106);
        QCOMPARE(entry.mapArgs.value("persist").toBool(), true);

        // A site loaded again starts from its own stored key.
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        // The pointer from before the reload is used again, so loading must keep the camera object
        // and reset only its key.
        QVERIFY(pCamera->GetStreamKey().empty());
    }

    // Through the prompt, camera 106 takes the key its device expects; neither
    // a refused nor the accepted key reaches the journal or a log line.
    void siteKeyThroughThePrompt()
    {
        const QString strSiteKey = QStringLiteral("CloudKey106");
        QStringList lstLog;
        // Installed before the prompt exists, so its whole life is captured. The sink refers to
        // lstLog and must be taken out before that list goes away.
        Corvane::details::CLog::SetCaptureSink(
            [&lstLog](const Corvane::LogLine& line) { lstLog << QString::fromStdString(line.strMessage); });
        {
            Fixture f;
            QSignalSpy spyCorrect(f.window, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
            // Replaces the fake camera of the fixture, so from here on the keys go to the
            // simulated site.
            f.window->SetCamera(dynamic_cast<vantreldesk::ITelunoCamera*>(Host()->GetICameraByID(106)));
            QCOMPARE(f.KeyField()->text(), QString());
            // Made of letters and digits only, so it passes the character rule and really reaches
            // the camera. A forbidden character would stop it early and leave nothing to look for.
            f.Type(QStringLiteral("Secret7Refused"));
            f.OkButton()->click();
            QVERIFY(f.window->isVisible());
            f.Type(strSiteKey);
            f.OkButton()->click();
            QVERIFY(!f.window->isVisible());
            QCOMPARE(spyCorrect.count(), 1);
            QCOMPARE(Host()->GetICameraByID(106)->GetStreamKey(), strSiteKey.toStdString());
        }
        // Done after the inner block, so that lines logged while the prompt is destroyed are
        // searched as well.
        Corvane::details::CLog::SetCaptureSink(nullptr);
        // The counts below are read after this second InitTestCase, so it must leave the journal's
        // entries in place.
        m_host.InitTestCase();

        // Two checks and one store prove that both keys went through the recorded calls; without
        // them the search below could pass on an empty journal.
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("ITelunoCamera::CheckStreamKey")), 2);
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("ITelunoCamera::SetStreamKey")), 1);
        for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
            // Call name, result and argument values are joined into one text, so a key is found in
            // whichever of them it turns up.
            QString strEntry = entry.strCall + entry.vResult.toString();
            for (auto it = entry.mapArgs.cbegin(); it != entry.mapArgs.cend(); ++it) strEntry += it.value().toString();
            QVERIFY2(!strEntry.contains(QStringLiteral("Secret7")) && !strEntry.contains(strSiteKey), qPrintable(entry.strCall));
        }
        for (const QString& strLine : lstLog) {
            QVERIFY2(!strLine.contains(QStringLiteral("Secret7")) && !strLine.contains(strSiteKey), qPrintable(strLine));
        }
    }
};

// Runs init and cleanup around each test and each data row, so every okButton row starts from a
// freshly loaded site.
QTEST_MAIN(tst_StreamKeyConfigWindow)
#include "tst_StreamKeyConfigWindow.moc"

// The card log's video and its pop-out: the video tab plays the swipe's
// camera in its own playback window and in the details window's; a row
// without linked video or with a camera that cannot play leaves the video as
// it is (with a notice for the latter); a double click opens the "Video"
// dialog; the views pop out into the details window and back; an invalid
// current row while they are out clears the details window; destroying the
// card log while it plays and searches leaves nothing running.
#include <QtTest>

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "CardLogFixture.h"
#include "PlaybackWndFixture.h"
#include "ui/StreamPlayWindow.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"
#include "ui/card-monitor/MonitorDetails.h"
#include "ui/card-monitor/PlayVideoDlg.h"

using namespace CardLogFixture;
using StatusMonitorPlugin::CCreditCardRecordsPlaybackWnd;
using StatusMonitorPlugin::CMonitorDetails;
using StatusMonitorPlugin::CPlayVideoDlg;

namespace {

const QString kSearchCall = QStringLiteral("CSearchFileCamera::SearchRecordFiles");
const QString kStartCall = QStringLiteral("CBasePlayback::StartSequencePlayback");
const QString kStopCall = QStringLiteral("CBasePlayback::StopPlayback");
const QString kNoticeCall = QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom");

// Readers of the default site and their linked cameras.
const QString kEntranceReader = QStringLiteral("MB-RDR-01");   // camera 101
const QString kLobbyReader = QStringLiteral("MB-RDR-02");      // camera 102
const QString kStairwellReader = QStringLiteral("MB-RDR-04");  // no camera
const int kEntranceCamera = 101;
const int kLobbyCamera = 102;

// The tabs of the card log and of the details window.
const int kHolderTab = 0;
const int kPictureTab = 1;
const int kVideoTab = 2;

// A record-file search the device holds this long is still running when the
// card log is destroyed right after starting it; one that the destruction did
// not end would report back within the margin after it.
const int kSlowSearchMs = 1000;
const int kLateReportMarginMs = 300;

QTabWidget* Tabs(QWidget& owner)
{
    return TestSupport::Child<QTabWidget>(owner, "m_pCreditCardRecordTabWidget");
}

// The page of the video tab's stack: 0 the video link, 1 the playback.
int VideoPage(QWidget& owner)
{
    const QTabWidget* pTabs = Tabs(owner);
    const auto* pStack = pTabs ? pTabs->findChild<QStackedWidget*>(QStringLiteral("m_pVideoStackedWidget")) : nullptr;
    return pStack ? pStack->currentIndex() : -1;
}

bool Plays(const CCreditCardRecordsPlaybackWnd* pWnd)
{
    return pWnd && pWnd->GetPlayWindow()->IsInstantPlaybacking();
}

// The card log's pop-up button: its one direct child button.
QAbstractButton* PopupButton(CRealCardLogMonitorWidget& log)
{
    return log.findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
}

// The placeholder text a picture panel shows; empty while it shows a picture.
QString PanelText(const StatusMonitorPlugin::CPicturePreviewDlg* pPanel)
{
    const QLabel* pText = TestSupport::Label(*pPanel, "m_pLabelText");
    return pText->isHidden() ? QString() : pText->text();
}

Qt::CheckState AutoSelectTick(QWidget& owner)
{
    return TestSupport::Child<QCheckBox>(owner, "m_pChkAutoSelect")->checkState();
}

// The record searches of a camera since the journal was cleared, each as
// "from..to" in seconds relative to the swipe.
QStringList Searches(int nCameraId, qint64 tSwipe)
{
    QStringList lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kSearchCall)) {
        if (entry.mapArgs.value("cameraId").toInt() == nCameraId) {
            lst << QStringLiteral("%1..%2")
                       .arg(entry.mapArgs.value("from").toLongLong() - tSwipe)
                       .arg(entry.mapArgs.value("to").toLongLong() - tSwipe);
        }
    }
    return lst;
}

// The seconds, relative to the swipe, that the playbacks of a camera started from.
QList<qint64> Starts(int nCameraId, qint64 tSwipe)
{
    QList<qint64> lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kStartCall)) {
        if (entry.mapArgs.value("cameraId").toInt() == nCameraId && entry.vResult.toBool()) {
            lst << entry.mapArgs.value("start").toLongLong() - tSwipe;
        }
    }
    return lst;
}

} // namespace

class TestCardLogVideo : public QObject
{
    Q_OBJECT
private:
    CFixture m_fixture;
    std::unique_ptr<CRealCardLogMonitorWidget> m_pLog;

    // A shown card log with these swipes, oldest first: the newest is row 0
    // of the table. The cards are Alice's, Bram's, ... in swipe order.
    CRealCardLogMonitorWidget& MakeLog(const QList<QPair<QString, qint64>>& lstSwipes)
    {
        m_pLog.reset(new CRealCardLogMonitorWidget);
        m_pLog->resize(1375, 431);
        m_pLog->show();
        const QString lstCards[] = {QStringLiteral("10000001"), QStringLiteral("10000002")};
        int nCard = 0;
        for (const auto& swipe : lstSwipes) {
            m_fixture.m_emitter.Swipe(Swipe(swipe.first, lstCards[nCard++ % 2], false, swipe.second));
        }
        Settle();
        return *m_pLog;
    }

    // Makes that table row current and lets the card log refresh.
    void SelectRow(int nRow)
    {
        m_pLog->GetTable()->setCurrentIndex(m_pLog->GetProxyModel()->index(nRow, 0));
        Settle();
    }

    // Selects the row on the video tab and waits until both the card log's
    // and the details window's video play it.
    bool PlayRow(int nRow)
    {
        SelectRow(nRow);
        Tabs(*m_pLog)->setCurrentIndex(kVideoTab);
        Settle();
        return PlaybackWndFixture::WaitForPlayback(m_pLog->GetPlaybackWnd()->GetPlayWindow())
            && PlaybackWndFixture::WaitForPlayback(m_pLog->GetMonitorDetails()->GetPlaybackWnd()->GetPlayWindow());
    }

private slots:
    void initTestCase() { m_fixture.InitTestCase(); }
    void cleanupTestCase() { m_fixture.CleanupTestCase(); }
    void init() { m_fixture.Init(); }
    void cleanup()
    {
        m_pLog.reset();
        QVERIFY(PlaybackWndFixture::LibraryObjectsReleased());
        m_fixture.Cleanup();
    }

    // The video tab plays the swipe's camera in both windows, the details
    // window hidden: each searches from 45 s before to 15 s after the swipe
    // and plays from 45 s before it. A row without linked video changes
    // nothing.
    void videoTabPlaysTheSwipe()
    {
        const qint64 tSwipe = PlaybackWndFixture::SwipeTime();
        CRealCardLogMonitorWidget& log = MakeLog({{kStairwellReader, tSwipe - 5}, {kEntranceReader, tSwipe}});
        CMonitorDetails* pDetails = log.GetMonitorDetails();
        QCOMPARE(VideoPage(log), 0);
        QCOMPARE(pDetails->GetVideoStackedIndex(), 0);
        StandIn::Journal::Instance().Clear();
        QVERIFY(PlayRow(0));
        QVERIFY(pDetails->isHidden());
        QCOMPARE(Searches(kEntranceCamera, tSwipe), QStringList({"-45..15", "-45..15"}));
        QCOMPARE(Starts(kEntranceCamera, tSwipe), QList<qint64>({-45, -45}));
        QCOMPARE(VideoPage(log), 1);
        QCOMPARE(pDetails->GetVideoStackedIndex(), 1);
        // The details window follows the card log's tab.
        QCOMPARE(pDetails->GetCurrentTab(), kVideoTab);

        StandIn::Journal::Instance().Clear();
        SelectRow(1);
        QCOMPARE(CurrentCard(log), QStringLiteral("10000001"));
        QVERIFY(Plays(log.GetPlaybackWnd()));
        QVERIFY(Plays(pDetails->GetPlaybackWnd()));
        QCOMPARE(StandIn::Journal::Instance().Count(kSearchCall), 0);
        QCOMPARE(StandIn::Journal::Instance().Count(kStopCall), 0);
        QCOMPARE(StandIn::Journal::Instance().Count(kNoticeCall), 0);
        QCOMPARE(VideoPage(log), 1);
    }

    // A row whose camera went offline after the swipe, or that the host no
    // longer knows: the notice in the information area with the card log as
    // parent and the three flags false; the video that plays goes on.
    void cameraThatCannotPlay_data()
    {
        QTest::addColumn<bool>("bRemoved");
        QTest::addColumn<QString>("strNotice");
        QTest::newRow("offline") << false << QStringLiteral("Camera is offline.");
        QTest::newRow("unknown to the host") << true << QStringLiteral("Camera is disabled or unavailable.");
    }
    void cameraThatCannotPlay()
    {
        QFETCH(bool, bRemoved);
        QFETCH(QString, strNotice);
        const qint64 tSwipe = PlaybackWndFixture::SwipeTime();
        CRealCardLogMonitorWidget& log = MakeLog({{kEntranceReader, tSwipe - 5}, {kLobbyReader, tSwipe}});
        QVERIFY(PlayRow(0));
        if (bRemoved) {
            sim::SiteData site = sim::CSite::Instance().Data();
            for (int i = 0; i < site.lstCameras.size(); ++i) {
                if (site.lstCameras.at(i).nId == kEntranceCamera) {
                    site.lstCameras.removeAt(i);
                    break;
                }
            }
            sim::CSite::Instance().Load(site);
        } else {
            StandIn::Script::Instance().SetAnswer(QStringLiteral("ICamera::IsOnline"), false);
        }
        StandIn::Journal::Instance().Clear();

        SelectRow(1);

        const QList<StandIn::JournalEntry> lstNotices = StandIn::Journal::Instance().Entries(kNoticeCall);
        QCOMPARE(lstNotices.size(), 1);
        const QVariantMap mapArgs = lstNotices.first().mapArgs;
        QCOMPARE(mapArgs.value("text").toString(), strNotice);
        QCOMPARE(mapArgs.value("parent").toString(), QStringLiteral("StatusMonitorPlugin::CRealCardLogMonitorWidget"));
        for (const char* szFlag : {"flag1", "flag2", "flag3"}) {
            QVERIFY2(mapArgs.contains(szFlag), szFlag);
            QVERIFY2(!mapArgs.value(szFlag).toBool(), szFlag);
        }
        QCOMPARE(StandIn::Journal::Instance().Count(kSearchCall), 0);
        QCOMPARE(StandIn::Journal::Instance().Count(kStopCall), 0);
        QVERIFY(Plays(log.GetPlaybackWnd()));
        QVERIFY(Plays(log.GetMonitorDetails()->GetPlaybackWnd()));
        QCOMPARE(VideoPage(log), 1);
    }

    // A double click on the playing video shows the "Video" dialog modal,
    // without running it (the click returns with the dialog on screen), on
    // the same camera and span. Its close button stops its playback before it
    // closes; reopened from another row, it plays that row.
    void doubleClickShowsTheVideoDialog()
    {
        const qint64 tSwipe = PlaybackWndFixture::SwipeTime();
        CRealCardLogMonitorWidget& log = MakeLog({{kLobbyReader, tSwipe - 30}, {kEntranceReader, tSwipe}});
        CPlayVideoDlg* pDialog = log.GetVideoDialog();
        QVERIFY(pDialog);
        QVERIFY(pDialog->isHidden());
        // Nothing plays yet: a double click opens nothing.
        PlaybackWndFixture::DoubleClick(log.GetPlaybackWnd()->GetPlayWindow());
        QVERIFY(pDialog->isHidden());
        QVERIFY(PlayRow(0));
        StandIn::Journal::Instance().Clear();

        PlaybackWndFixture::DoubleClick(log.GetPlaybackWnd()->GetPlayWindow());

        QVERIFY(pDialog->isVisible());
        QVERIFY(pDialog->isModal());
        CCreditCardRecordsPlaybackWnd* pDialogPlayback = pDialog->GetPlaybackWnd();
        QVERIFY(PlaybackWndFixture::WaitForPlayback(pDialogPlayback->GetPlayWindow()));
        QCOMPARE(Searches(kEntranceCamera, tSwipe), QStringList({"-45..15"}));
        QCOMPARE(Starts(kEntranceCamera, tSwipe), QList<qint64>({-45}));
        QVERIFY(Plays(log.GetPlaybackWnd()));
        QCOMPARE(Replix::CBasePlayback::RunningPlaybackCount(), 3);

        pDialog->GetCloseBtn()->click();
        QVERIFY(pDialog->isHidden());
        QVERIFY(!Plays(pDialogPlayback));
        QTRY_COMPARE(Replix::CBasePlayback::RunningPlaybackCount(), 2);

        QVERIFY(PlayRow(1));
        StandIn::Journal::Instance().Clear();
        PlaybackWndFixture::DoubleClick(log.GetPlaybackWnd()->GetPlayWindow());
        QVERIFY(pDialog->isVisible());
        QVERIFY(PlaybackWndFixture::WaitForPlayback(pDialogPlayback->GetPlayWindow()));
        QCOMPARE(Searches(kLobbyCamera, tSwipe - 30), QStringList({"-45..15"}));
        QCOMPARE(Searches(kEntranceCamera, tSwipe), QStringList());
        QCOMPARE(pDialogPlayback->GetCameraId(), unsigned(kLobbyCamera));
        pDialog->OnClose();
    }

    // Pop-out: the details window shows the current row's holder with the
    // automatic selection's tick, the card log's tab widget and pop-up
    // button hide, its own playback stops while the details window's plays
    // on. A tab chosen in the details window is the card log's after
    // pack-up, and its view is refreshed then.
    void popOutAndPackUp()
    {
        const qint64 tSwipe = PlaybackWndFixture::SwipeTime();
        CRealCardLogMonitorWidget& log = MakeLog({{kEntranceReader, tSwipe}});
        QVERIFY(PlayRow(0));
        log.OnAutoSelect(true);
        CMonitorDetails* pDetails = log.GetMonitorDetails();
        QTabWidget* pLogTabs = Tabs(log);
        QAbstractButton* pPopup = PopupButton(log);
        QVERIFY(pPopup);
        QVERIFY(!log.IsPoppedOut());

        pPopup->click();

        QVERIFY(log.IsPoppedOut());
        QVERIFY(pDetails->isVisible());
        QVERIFY(pLogTabs->isHidden());
        QVERIFY(pPopup->isHidden());
        QVERIFY(!Plays(log.GetPlaybackWnd()));
        QVERIFY(Plays(pDetails->GetPlaybackWnd()));
        QCOMPARE(pLogTabs->currentIndex(), kHolderTab);
        // Popped out from the video tab, the details window opens on the
        // holder tab as well, not on a video later rows would not refresh.
        QCOMPARE(pDetails->GetCurrentTab(), kHolderTab);
        QCOMPARE(TestSupport::Text(*pDetails, "m_pNameEdit"), QStringLiteral("Alice Moreau"));
        QCOMPARE(AutoSelectTick(*pDetails), Qt::Checked);

        // The picture tab chosen in the details window: both picture views
        // load the picture, and the hidden tab widget follows without a
        // refresh of its own.
        StandIn::Journal::Instance().Clear();
        pDetails->SetCurrentTab(kPictureTab);
        QCOMPARE(pLogTabs->currentIndex(), kPictureTab);
        QCOMPARE(Downloads(kPreviewBuffer), kViewsPerPicture);
        // The details window's tick switches the automatic selection.
        TestSupport::Child<QAbstractButton>(*pDetails, "m_pChkAutoSelect")->click();
        QVERIFY(!log.IsAutoSelect());

        StandIn::Journal::Instance().Clear();
        TestSupport::Child<QAbstractButton>(*pDetails, "m_pBtnPackup")->click();

        QVERIFY(!log.IsPoppedOut());
        QVERIFY(pDetails->isHidden());
        QVERIFY(pLogTabs->isVisible());
        QVERIFY(pPopup->isVisible());
        QCOMPARE(pLogTabs->currentIndex(), kPictureTab);
        QCOMPARE(pDetails->GetCurrentTab(), kPictureTab);
        QCOMPARE(Downloads(kPreviewBuffer), kViewsPerPicture);
        QCOMPARE(PictureText(log), QString());
        QCOMPARE(AutoSelectTick(*log.GetHolderPanel()), Qt::Unchecked);
        // Hidden, not stopped.
        QVERIFY(Plays(pDetails->GetPlaybackWnd()));

        // Embedded again: the card log's tab change reaches the details window.
        pLogTabs->setCurrentIndex(kHolderTab);
        QCOMPARE(pDetails->GetCurrentTab(), kHolderTab);
    }

    // While the views are out, a current row that goes away clears the
    // details window's holder and picture and stops its video; the card
    // log's own panels keep what they show.
    void invalidRowWhilePoppedOut()
    {
        const qint64 tSwipe = PlaybackWndFixture::SwipeTime();
        CRealCardLogMonitorWidget& log = MakeLog({{kEntranceReader, tSwipe}});
        QVERIFY(PlayRow(0));
        log.OnPopupDetails();
        Settle();
        CMonitorDetails* pDetails = log.GetMonitorDetails();
        pDetails->SetCurrentTab(kPictureTab);
        QCOMPARE(TestSupport::Text(*pDetails, "m_pNameEdit"), QStringLiteral("Alice Moreau"));
        QCOMPARE(PanelText(pDetails->GetPicturePanel()), QString());
        QVERIFY(Plays(pDetails->GetPlaybackWnd()));
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));

        log.SetDeviceGUIDs({});
        log.OnFilterRecordByDeviceGUIDS();
        QVERIFY(!log.GetTable()->currentIndex().isValid());
        Settle();

        QCOMPARE(TestSupport::Text(*pDetails, "m_pNameEdit"), QString());
        QCOMPARE(PanelText(pDetails->GetPicturePanel()),
                 QStringLiteral("Disconnectd Camera."));
        QVERIFY(!Plays(pDetails->GetPlaybackWnd()));
        QCOMPARE(pDetails->GetVideoStackedIndex(), 1);
        QCOMPARE(HolderName(log), QStringLiteral("Alice Moreau"));
        QCOMPARE(PictureText(log), QString());
    }

    // The card log destroyed while its three windows play (frames drawn) and
    // two of them search again (a slow device): nothing reaches the host's
    // cameras or an observer afterwards, not even once the slow searches would
    // have come back; no playback or preview runs and every host object went
    // back.
    void destroyedWhilePlayingAndSearching()
    {
        const qint64 tSwipe = PlaybackWndFixture::SwipeTime();
        MakeLog({{kLobbyReader, tSwipe - 30}, {kEntranceReader, tSwipe}});
        QVERIFY(PlayRow(0));
        PlaybackWndFixture::DoubleClick(m_pLog->GetPlaybackWnd()->GetPlayWindow());
        QVERIFY(m_pLog->GetVideoDialog()->isVisible());
        QVERIFY(PlaybackWndFixture::WaitForFrames(m_pLog->GetPlaybackWnd()->GetPlayWindow()));
        QVERIFY(PlaybackWndFixture::WaitForFrames(m_pLog->GetMonitorDetails()->GetPlaybackWnd()->GetPlayWindow()));
        QVERIFY(PlaybackWndFixture::WaitForFrames(m_pLog->GetVideoDialog()->GetPlaybackWnd()->GetPlayWindow()));

        PlaybackWndFixture::ScriptSlowSearch(kSlowSearchMs);
        StandIn::Journal::Instance().Clear();
        SelectRow(1);
        QTRY_COMPARE(Searches(kLobbyCamera, tSwipe - 30).size(), 2);

        m_pLog.reset();
        PlaybackWndFixture::CInFlightCheck check;
        QVERIFY(PlaybackWndFixture::LibraryObjectsReleased());
        // Nothing can be waited for here: the point is that nothing comes.
        QTest::qWait(kSlowSearchMs + kLateReportMarginMs);
        QCOMPARE(check.LateCalls(), QStringList());
    }
};

QTEST_MAIN(TestCardLogVideo)
#include "tst_CardLogVideo.moc"

// The "Video" dialog: its form, the playback it hands to its window, the
// close button that stops the playback before the dialog closes, and its
// destruction with library work in flight.
#include <memory>

#include <QGridLayout>
#include <QPushButton>
#include <QtTest>

#include <SimHost.h>

#include "PlaybackWndFixture.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"
#include "ui/card-monitor/PlayVideoDlg.h"

using namespace PlaybackWndFixture;
using StatusMonitorPlugin::CCreditCardRecordsPlaybackWnd;
using StatusMonitorPlugin::CPlayVideoDlg;

namespace {

int Calls(const QString& strCall)
{
    return StandIn::Journal::Instance().Count(strCall);
}

} // namespace

class TestPlayVideoDlg : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    std::unique_ptr<CPlayVideoDlg> m_pDlg;
    time_t m_tmSwipe = 0;

    CCreditCardRecordsPlaybackWnd* Wnd() const { return m_pDlg->GetPlaybackWnd(); }
    CStreamPlayWindow* Pane() const { return Wnd()->GetPlayWindow(); }

    // Shows the dialog modal, as the card log does, on a swipe of the camera.
    bool OpenOn(unsigned int uCamera, time_t tmSwipe)
    {
        m_pDlg->StartPlayBack(Camera(uCamera), tmSwipe - kSecondsAround, tmSwipe + kSecondsAround);
        m_pDlg->setModal(true);
        m_pDlg->show();
        return WaitForPlayback(Pane());
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        m_tmSwipe = SwipeTime();
        m_pDlg.reset(new CPlayVideoDlg());
    }
    void cleanup()
    {
        m_pDlg.reset();
        QVERIFY(LibraryObjectsReleased());
        m_host.Cleanup();
    }

    void buildsTheForm()
    {
        QCOMPARE(m_pDlg->windowTitle(), QStringLiteral("Video"));
        QCOMPARE(m_pDlg->minimumSize(), QSize(800, 700));
        QCOMPARE(m_pDlg->maximumSize(), QSize(800, 700));
        QVERIFY(m_pDlg->GetCloseBtn()->isVisibleTo(m_pDlg.get()));
        QWidget* pForm = m_pDlg->GetSetUpUiWidget();
        auto* pGrid = qobject_cast<QGridLayout*>(pForm->layout());
        QVERIFY(pGrid);
        QCOMPARE(pGrid->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(pGrid->spacing(), 6);
        QCOMPARE(pGrid->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(pGrid->itemAtPosition(0, 0)->widget(), static_cast<QWidget*>(Wnd()));
        QCOMPARE(Wnd()->objectName(), QStringLiteral("m_pWidgetPlayVideo"));
        QCOMPARE(Wnd()->parentWidget(), pForm);
        QVERIFY(Wnd()->IsDoubleClickDisabled());
    }

    // The dialog plays the span the card log hands over: T-15..T+15, which
    // the pane searches and plays from T-45.
    void playsTheSwipesSpan()
    {
        StandIn::Journal::Instance().Clear();
        QVERIFY(OpenOn(kLobby, m_tmSwipe));
        const PlayedSpan span = LastPlayedSpan();
        QCOMPARE(span.uCameraId, kLobby);
        QCOMPARE(span.nFrom, qint64(m_tmSwipe - 45));
        QCOMPARE(span.nTo, qint64(m_tmSwipe + 15));
        QCOMPARE(span.nStart, qint64(m_tmSwipe - 45));
    }

    // A null camera leaves the window as it was: idle stays idle, a playing
    // window goes on playing what it played.
    void aNullCameraLeavesTheWindowAsItWas()
    {
        StandIn::Journal::Instance().Clear();
        m_pDlg->StartPlayBack(nullptr, m_tmSwipe - 15, m_tmSwipe + 15);
        QCOMPARE(Wnd()->GetStartTime(), time_t(0));
        QCOMPARE(Wnd()->GetCameraId(), StatusMonitorPlugin::kNoCameraId);
        QVERIFY(!Pane()->IsInstantPlaybacking());

        QVERIFY(OpenOn(kDock, m_tmSwipe));
        StandIn::Journal::Instance().Clear();
        m_pDlg->StartPlayBack(nullptr, m_tmSwipe + 500, m_tmSwipe + 530);
        QTest::qWait(100);
        QVERIFY(Pane()->IsInstantPlaybacking());
        QCOMPARE(Wnd()->GetCamera(), Camera(kDock));
        QCOMPARE(Wnd()->GetStartTime(), m_tmSwipe - 15);
        QCOMPARE(Calls(QStringLiteral("CSearchFileCamera::SearchRecordFiles")), 0);
        QCOMPARE(Calls(QStringLiteral("CBasePlayback::StopPlayback")), 0);
    }

    // The card log opens this dialog on a double click: the dialog's own
    // video reports none, and its pane still gets the click.
    void aDoubleClickOnTheVideoEmitsNothing()
    {
        QVERIFY(OpenOn(kEntrance, m_tmSwipe));
        QSignalSpy spyReport(Wnd(), &CCreditCardRecordsPlaybackWnd::SignalDoubleClicked);
        QSignalSpy spyPane(Pane(), &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick);
        DoubleClick(Pane());
        QCOMPARE(spyPane.count(), 1);
        QCOMPARE(spyReport.count(), 0);
    }

    // The close button stops the playback and then closes the dialog (one
    // close, nothing else of the dialog runs on it); opened again with
    // another record, it plays that record.
    void closeStopsThenClosesAndReopens()
    {
        QVERIFY(OpenOn(kEntrance, m_tmSwipe));
        int nCloses = 0;
        bool bPlayingAtClose = false;
        connect(m_pDlg.get(), &QDialog::finished, this, [&] {
            ++nCloses;
            bPlayingAtClose = Pane()->IsInstantPlaybacking() || Pane()->IsPreviewing();
        });
        StandIn::Journal::Instance().Clear();
        QTest::mouseClick(m_pDlg->GetCloseBtn(), Qt::LeftButton);
        QCOMPARE(nCloses, 1);
        QVERIFY(!bPlayingAtClose);
        QVERIFY(!m_pDlg->isVisible());
        QVERIFY(LibraryObjectsReleased());
        QCOMPARE(Calls(QStringLiteral("CBasePlayback::StopPlayback")), 1);

        const time_t tmOther = m_tmSwipe + 600;
        QVERIFY(OpenOn(kServerRoom, tmOther));
        QCOMPARE(SearchedCameras(), (QList<unsigned int>{kServerRoom}));
        const PlayedSpan span = LastPlayedSpan();
        QCOMPARE(span.nFrom, qint64(tmOther - 45));
        QCOMPARE(span.nTo, qint64(tmOther + 15));
    }

    // Destroyed while the search is held up or while frames are drawn:
    // nothing reaches a camera, the plugins or the library afterwards, and
    // every playback and preview ends.
    void destroyedWithWorkInFlight_data()
    {
        QTest::addColumn<bool>("bSlowSearch");
        QTest::newRow("slow search") << true;
        QTest::newRow("frames drawn") << false;
    }
    void destroyedWithWorkInFlight()
    {
        QFETCH(bool, bSlowSearch);
        if (bSlowSearch) {
            ScriptSlowSearch(500);
            m_pDlg->StartPlayBack(Camera(kEntrance), m_tmSwipe - 15, m_tmSwipe + 15);
            m_pDlg->setModal(true);
            m_pDlg->show();
            QTRY_COMPARE(Calls(QStringLiteral("SearchStateChanged")), 1);
        } else {
            QVERIFY(OpenOn(kEntrance, m_tmSwipe));
            QVERIFY(WaitForFrames(Pane(), 3));
        }
        m_pDlg.reset();
        CInFlightCheck check;
        QVERIFY(LibraryObjectsReleased());
        QTest::qWait(bSlowSearch ? 700 : 200);
        QCOMPARE(check.LateCalls(), QStringList());
    }
};

QTEST_MAIN(TestPlayVideoDlg)
#include "tst_PlayVideoDlg.moc"

// The card-record playback window: the span its pane searches and plays for
// a swipe, the change of camera, a null camera, the host's removal of camera
// rows, the double click and the window's destruction with library work in
// flight.
#include <memory>

#include <QGridLayout>
#include <QtTest>

#include <SimHost.h>

#include "PlaybackWndFixture.h"
#include "ui/card-monitor/CreditCardRecordsLiveViewPlugin.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackBasePlugin.h"
#include "ui/card-monitor/CreditCardRecordsPlaybackWnd.h"

using namespace PlaybackWndFixture;
using StatusMonitorPlugin::CCreditCardRecordsPlaybackWnd;

namespace {

const QString kModelCall = QStringLiteral("CPublicClientController::GetEncodeGroupMgrModel");
const QString kStopPlaybackCall = QStringLiteral("CBasePlayback::StopPlayback");
const QString kStopPreviewCall = QStringLiteral("CBasePreview::StopPreview");

int Calls(const QString& strCall)
{
    return StandIn::Journal::Instance().Count(strCall);
}

// The running number of the first entry of a call after nAfter; -1 when none.
qint64 FirstSeq(const QString& strCall, qint64 nAfter = 0)
{
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(strCall)) {
        if (entry.nSeq > nAfter) {
            return entry.nSeq;
        }
    }
    return -1;
}

qint64 LastSeq()
{
    const QList<StandIn::JournalEntry> lstEntries = StandIn::Journal::Instance().Entries();
    return lstEntries.isEmpty() ? 0 : lstEntries.constLast().nSeq;
}

} // namespace

class TestCreditCardRecordsPlaybackWnd : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    std::unique_ptr<CCreditCardRecordsPlaybackWnd> m_pWnd;
    time_t m_tmSwipe = 0;

    CStreamPlayWindow* Pane() const { return m_pWnd->GetPlayWindow(); }

    // Plays a camera for the swipe and waits until the pane plays it.
    bool PlaySwipe(unsigned int uCamera)
    {
        m_pWnd->StartPlayBack(Camera(uCamera), m_tmSwipe - kSecondsAround, m_tmSwipe + kSecondsAround);
        return WaitForPlayback(Pane());
    }

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        m_tmSwipe = SwipeTime();
        m_pWnd.reset(new CCreditCardRecordsPlaybackWnd());
        m_pWnd->resize(402, 302);
        m_pWnd->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWnd.get()));
    }
    void cleanup()
    {
        m_pWnd.reset();
        QVERIFY(LibraryObjectsReleased());
        m_host.Cleanup();
    }

    // A new window holds one pane, filling it, built for instant playback;
    // nothing is kept and the plugin's times are 0.
    void construction()
    {
        QVERIFY(Pane());
        QCOMPARE(Pane()->parentWidget(), static_cast<QWidget*>(m_pWnd.get()));
        auto* pLayout = qobject_cast<QGridLayout*>(m_pWnd->layout());
        QVERIFY(pLayout);
        QCOMPARE(pLayout->count(), 1);
        QCOMPARE(pLayout->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(Pane()->geometry(), m_pWnd->rect());
        QVERIFY(PlaybackController(Pane()));
        QVERIFY(!m_pWnd->GetCamera());
        QCOMPARE(m_pWnd->GetCameraId(), StatusMonitorPlugin::kNoCameraId);
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetStartTime(), time_t(0));
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetEndTime(), time_t(0));
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetPlayTime(), time_t(0));
    }

    // The camera plugin answers through the host's camera model.
    void liveViewPluginResolvesThroughTheModel_data()
    {
        QTest::addColumn<uint>("uCamera");
        QTest::addColumn<bool>("bNoModel");
        QTest::addColumn<bool>("bFound");
        QTest::newRow("site camera") << 102u << false << true;
        QTest::newRow("unknown camera") << 999u << false << false;
        QTest::newRow("none") << 0xFFFFFFFFu << false << false;
        QTest::newRow("no model") << 102u << true << false;
    }
    void liveViewPluginResolvesThroughTheModel()
    {
        QFETCH(uint, uCamera);
        QFETCH(bool, bNoModel);
        QFETCH(bool, bFound);
        if (bNoModel) {
            StandIn::Script::Instance().SetAnswer(kModelCall, false);
        }
        StandIn::Journal::Instance().Clear();
        vantreldesk::ICamera* pCamera = m_pWnd->GetLiveViewPlugin()->GetCameraByID(uCamera);
        QCOMPARE(pCamera, bFound ? Camera(uCamera) : nullptr);
        QCOMPARE(Calls(kModelCall), 1);
        QCOMPARE(Calls(QStringLiteral("CLogicModel::FindCameraByCameraID")), bNoModel ? 0 : 1);
    }

    // A swipe at T: the card log's span T-15..T+15 becomes the search
    // T-45..T+15, played from T-45, of the given camera.
    void swipeSpanIsSearchedAndPlayedFromTheLookBack()
    {
        StandIn::Journal::Instance().Clear();
        QVERIFY(PlaySwipe(kEntrance));
        const PlayedSpan span = LastPlayedSpan();
        QCOMPARE(span.uCameraId, kEntrance);
        QCOMPARE(span.nFrom, qint64(m_tmSwipe - 45));
        QCOMPARE(span.nTo, qint64(m_tmSwipe + 15));
        QCOMPARE(span.nStart, qint64(m_tmSwipe - 45));
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetStartTime(), m_tmSwipe - 15);
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetEndTime(), m_tmSwipe + 15);
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetPlayTime(), m_tmSwipe - 15);
        QCOMPARE(m_pWnd->GetCamera(), Camera(kEntrance));
        QCOMPARE(m_pWnd->GetCameraId(), kEntrance);
        QCOMPARE(m_pWnd->GetStartTime(), m_tmSwipe - 15);
        QCOMPARE(m_pWnd->GetEndTime(), m_tmSwipe + 15);
    }

    // Another camera: the first playback is stopped before the second
    // search starts; however often StartPlayBack ran, a row removal reaches
    // the window once (each reach asks the host for its model once).
    void anotherCameraStopsTheFirstAndStaysConnectedOnce()
    {
        QVERIFY(PlaySwipe(kEntrance));
        StandIn::Journal::Instance().Clear();
        QVERIFY(PlaySwipe(kLobby));
        const qint64 nStop = FirstSeq(kStopPlaybackCall);
        const qint64 nSearch = FirstSeq(QStringLiteral("CSearchFileCamera::SearchRecordFiles"));
        QVERIFY(nStop > 0);
        QVERIFY(nSearch > nStop);
        QCOMPARE(SearchedCameras(), QList<unsigned int>({kLobby}));
        QCOMPARE(LastPlayedSpan().nFrom, qint64(m_tmSwipe - 45));
        QCOMPARE(m_pWnd->GetCameraId(), kLobby);

        m_pWnd->StartPlayBack(nullptr, m_tmSwipe - 15, m_tmSwipe + 15);   // a third call
        CLogicModel* pModel = HostModel();
        StandIn::Journal::Instance().Clear();
        QVERIFY(pModel->RemoveCameraRows(3, 4));   // the dock and thermal cameras
        QCOMPARE(Calls(kModelCall), 1);
        QVERIFY(Pane()->IsInstantPlaybacking());
    }

    // The camera the pane shows live goes on to playback without a stop
    // first; another camera's live view is stopped.
    void liveViewOfTheSameCameraIsNotStopped_data()
    {
        QTest::addColumn<uint>("uLive");
        QTest::addColumn<bool>("bStopped");
        QTest::newRow("same camera") << kEntrance << false;
        QTest::newRow("other camera") << kLobby << true;
    }
    void liveViewOfTheSameCameraIsNotStopped()
    {
        QFETCH(uint, uLive);
        QFETCH(bool, bStopped);
        QSignalSpy spyLive(Pane(), &CStreamPlayWindow::SignalUpdateLiveViewState);
        QVERIFY(Pane()->StartPreview(uLive, 100));
        QTRY_VERIFY_WITH_TIMEOUT(Pane()->IsPreviewing() && spyLive.count() > 0, 10000);
        StandIn::Journal::Instance().Clear();
        m_pWnd->StartPlayBack(Camera(kEntrance), m_tmSwipe - 15, m_tmSwipe + 15);
        const qint64 nSearch = FirstSeq(QStringLiteral("CSearchFileCamera::SearchRecordFiles"));
        QVERIFY(nSearch > 0);
        const qint64 nStop = FirstSeq(kStopPreviewCall);
        QCOMPARE(nStop > 0 && nStop < nSearch, bStopped);
        QCOMPARE(LastPlayedSpan().uCameraId, kEntrance);
        QVERIFY(WaitForPlayback(Pane()));
    }

    // A null camera updates the span and the plugin's times; the pane goes
    // on with what it plays and nothing new is searched.
    void nullCameraUpdatesTheSpanOnly()
    {
        QVERIFY(PlaySwipe(kEntrance));
        StandIn::Journal::Instance().Clear();
        m_pWnd->StartPlayBack(nullptr, m_tmSwipe + 100, m_tmSwipe + 130);
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetStartTime(), m_tmSwipe + 100);
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetEndTime(), m_tmSwipe + 130);
        QCOMPARE(m_pWnd->GetPlaybackPlugin()->GetPlayTime(), m_tmSwipe + 100);
        QCOMPARE(m_pWnd->GetStartTime(), m_tmSwipe + 100);
        QVERIFY(!m_pWnd->GetCamera());
        QCOMPARE(m_pWnd->GetCameraId(), kEntrance);
        QTest::qWait(200);
        QVERIFY(Pane()->IsInstantPlaybacking());
        QCOMPARE(Calls(kStopPlaybackCall), 0);
        QCOMPARE(Calls(QStringLiteral("CSearchFileCamera::SearchRecordFiles")), 0);
    }

    // The host removes a range of camera rows: when any row of the range
    // holds the played camera, the pane stops, the window forgets the
    // camera and its id, and a double click hands nothing on; a range
    // without it changes nothing.
    void removedRangeWithThePlayedCamera_data()
    {
        QTest::addColumn<uint>("uCamera");
        QTest::addColumn<int>("iFirst");
        QTest::addColumn<int>("iLast");
        QTest::addColumn<bool>("bStops");
        QTest::newRow("first row") << kEntrance << 0 << 1 << true;
        QTest::newRow("second row") << kLobby << 0 << 2 << true;
        QTest::newRow("last row") << kServerRoom << 1 << 2 << true;
        QTest::newRow("one row") << kDock << 3 << 3 << true;
        QTest::newRow("not in the range") << kEntrance << 1 << 3 << false;
    }
    void removedRangeWithThePlayedCamera()
    {
        QFETCH(uint, uCamera);
        QFETCH(int, iFirst);
        QFETCH(int, iLast);
        QFETCH(bool, bStops);
        QVERIFY(PlaySwipe(uCamera));
        QSignalSpy spyRemoved(HostModel(), &QAbstractItemModel::rowsAboutToBeRemoved);
        // What a receiver of the signal would do with the camera: use it.
        QList<int> lstHandedOn;
        QObject receiver;
        connect(m_pWnd.get(), &CCreditCardRecordsPlaybackWnd::SignalDoubleClicked, &receiver,
                [&lstHandedOn](vantreldesk::ICamera* pCamera, time_t, time_t) {
                    lstHandedOn << (pCamera ? pCamera->GetCameraID() : -1);
                });

        QVERIFY(HostModel()->RemoveCameraRows(iFirst, iLast));
        QCOMPARE(spyRemoved.count(), 1);
        QCOMPARE(spyRemoved.first().at(1).toInt(), iFirst);
        QCOMPARE(spyRemoved.first().at(2).toInt(), iLast);
        QCOMPARE(Pane()->IsInstantPlaybacking(), !bStops);
        QCOMPARE(m_pWnd->GetCameraId(), bStops ? StatusMonitorPlugin::kNoCameraId : uCamera);
        QCOMPARE(m_pWnd->GetCamera() == nullptr, bStops);

        DoubleClick(Pane());
        QCOMPARE(lstHandedOn, bStops ? QList<int>() : QList<int>({int(uCamera)}));
        if (bStops) {
            QVERIFY(LibraryObjectsReleased());
            // The host builds a fresh object for a later look-up.
            vantreldesk::ICamera* pFresh = Host()->GetICameraByID(uCamera);
            QVERIFY(pFresh);
            QCOMPARE(pFresh->GetCameraID(), int(uCamera));
        }
    }

    // A removed row whose camera id is missing or stands for none is no
    // match: the pane plays on.
    void removedRowWithoutCameraId_data()
    {
        QTest::addColumn<QVariant>("vCameraId");
        QTest::newRow("no id") << QVariant();
        QTest::newRow("none") << QVariant(0xFFFFFFFFu);
    }
    void removedRowWithoutCameraId()
    {
        QFETCH(QVariant, vCameraId);
        QVERIFY(PlaySwipe(kEntrance));
        HostModel()->item(0)->setData(vCameraId, CLogicModel::CameraIdRole);
        QVERIFY(HostModel()->RemoveCameraRows(0, 0));
        QVERIFY(Pane()->IsInstantPlaybacking());
        QCOMPARE(m_pWnd->GetCameraId(), kEntrance);
        QCOMPARE(m_pWnd->GetCamera(), Camera(kEntrance));
    }

    // Once the played camera's row is gone, a later removal of a row with
    // the same id has no effect; a new StartPlayBack plays again.
    void removalAfterTheCameraWasForgotten()
    {
        QVERIFY(PlaySwipe(kEntrance));
        QVERIFY(HostModel()->RemoveCameraRows(0, 0));
        QCOMPARE(m_pWnd->GetCameraId(), StatusMonitorPlugin::kNoCameraId);
        QStandardItem* pItem = new QStandardItem(QStringLiteral("Entrance again"));
        pItem->setData(int(kEntrance), CLogicModel::CameraIdRole);
        HostModel()->appendRow(pItem);
        StandIn::Journal::Instance().Clear();
        QVERIFY(HostModel()->RemoveCameraRows(HostModel()->rowCount() - 1, HostModel()->rowCount() - 1));
        QCOMPARE(Calls(kStopPreviewCall) + Calls(kStopPlaybackCall), 0);
        QVERIFY(PlaySwipe(kLobby));
        QCOMPARE(m_pWnd->GetCameraId(), kLobby);
    }

    // The double click reaches the pane in every case; it is reported with
    // the kept camera and span only while the pane plays and the report is
    // not turned off.
    void doubleClick_data()
    {
        QTest::addColumn<bool>("bPlay");
        QTest::addColumn<bool>("bDisabled");
        QTest::addColumn<bool>("bReported");
        QTest::newRow("idle") << false << false << false;
        QTest::newRow("playing") << true << false << true;
        QTest::newRow("playing, disabled") << true << true << false;
    }
    void doubleClick()
    {
        QFETCH(bool, bPlay);
        QFETCH(bool, bDisabled);
        QFETCH(bool, bReported);
        if (bPlay) {
            QVERIFY(PlaySwipe(kLobby));
        }
        m_pWnd->SetDoubleClickDisabled(bDisabled);
        QCOMPARE(m_pWnd->IsDoubleClickDisabled(), bDisabled);
        struct Report
        {
            vantreldesk::ICamera* pCamera;
            time_t tmStart;
            time_t tmEnd;
        };
        QList<Report> lstReports;
        QObject receiver;
        connect(m_pWnd.get(), &CCreditCardRecordsPlaybackWnd::SignalDoubleClicked, &receiver,
                [&lstReports](vantreldesk::ICamera* pCamera, time_t tmStart, time_t tmEnd) {
                    lstReports.append({pCamera, tmStart, tmEnd});
                });
        QSignalSpy spyPane(Pane(), &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick);
        DoubleClick(Pane());
        QCOMPARE(spyPane.count(), 1);
        QCOMPARE(lstReports.size(), bReported ? 1 : 0);
        if (bReported) {
            QCOMPARE(lstReports.first().pCamera, Camera(kLobby));
            QCOMPARE(lstReports.first().tmStart, m_tmSwipe - 15);
            QCOMPARE(lstReports.first().tmEnd, m_tmSwipe + 15);
        }
    }

    // StopPlayBack and the pane's close button stop the pane and keep the
    // camera, span and id; on an idle window nothing is stopped.
    void stopKeepsTheCameraAndSpan_data()
    {
        QTest::addColumn<bool>("bByCloseButton");
        QTest::newRow("StopPlayBack") << false;
        QTest::newRow("close button") << true;
    }
    void stopKeepsTheCameraAndSpan()
    {
        QFETCH(bool, bByCloseButton);
        StandIn::Journal::Instance().Clear();
        m_pWnd->StopPlayBack();
        QCOMPARE(Calls(kStopPreviewCall) + Calls(kStopPlaybackCall) +
                     Calls(QStringLiteral("CPublicClientController::WriteLiveViewLog")),
                 0);

        QVERIFY(PlaySwipe(kDock));
        if (bByCloseButton) {
            emit Pane()->SignalPlayClosedByBtn();
        } else {
            m_pWnd->StopPlayBack();
        }
        QVERIFY(!Pane()->IsInstantPlaybacking());
        QVERIFY(!Pane()->IsPreviewing());
        QCOMPARE(m_pWnd->GetCamera(), Camera(kDock));
        QCOMPARE(m_pWnd->GetCameraId(), kDock);
        QCOMPARE(m_pWnd->GetStartTime(), m_tmSwipe - 15);
    }

    // Destroyed while the search is held up or while frames are drawn:
    // nothing reaches a camera, the plugins or the window afterwards, every
    // playback and preview ends.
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
            m_pWnd->StartPlayBack(Camera(kEntrance), m_tmSwipe - 15, m_tmSwipe + 15);
            QTRY_COMPARE(Calls(QStringLiteral("SearchStateChanged")), 1);   // started, result held
        } else {
            QVERIFY(PlaySwipe(kEntrance));
            QVERIFY(WaitForFrames(Pane(), 3));
        }
        m_pWnd.reset();
        CInFlightCheck check;
        QVERIFY(LibraryObjectsReleased());
        QTest::qWait(bSlowSearch ? 700 : 200);
        QCOMPARE(check.LateCalls(), QStringList());
    }
};

QTEST_MAIN(TestCreditCardRecordsPlaybackWnd)
#include "tst_CreditCardRecordsPlaybackWnd.moc"

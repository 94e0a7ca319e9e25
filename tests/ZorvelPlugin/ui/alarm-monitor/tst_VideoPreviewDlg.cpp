// The alarm page's live preview dialog: the live view it starts and stops,
// the host's removal of camera rows, the bare pane, and its destruction while
// the library's worker delivers frames and notifications.
#include <memory>

#include <QDrag>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <Livora/BasePreview.h>
#include <Livora/PreviewICamera.h>
#include <SimHost.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/LogicModel.h>

#include "../../../VantrelPlayWindow/ui/PaneFixture.h"
#include "controller/LiveView/LiveViewController.h"
#include "ui/alarm-monitor/VideoLiveViewPlugin.h"
#include "ui/alarm-monitor/VideoPreviewDlg.h"

using StatusMonitorPlugin::CVideoPreviewDlg;
using namespace PaneTest;

namespace {

const unsigned int kEntrance = 101;   // row 0 of the host's camera model
const unsigned int kServerRoom = 103; // row 2
const unsigned int kNoCamera = 0xFFFFFFFFu;

const char kFindCamera[] = "CLogicModel::FindCameraByCameraID";
const char kGroupModel[] = "CPublicClientController::GetEncodeGroupMgrModel";

CLogicModel* GroupModel()
{
    return Host()->GetEncodeGroupMgrModel();
}

// Waits until the dialog's pane has shown the start of its live view (the
// library's first notification, from its worker).
bool WaitForLiveStart(CVideoPreviewDlg& dlg)
{
    CLiveViewController* pController = dlg.GetPlayWindow()->findChild<CLiveViewController*>();
    return pController && QTest::qWaitFor([&dlg] { return dlg.IsPreviewing(); }, 5000) &&
           QTest::qWaitFor([pController] { return pController->GetPreview()->GetFrameCounters().nPainted > 0; },
                           8000);
}

} // namespace

class TestVideoPreviewDlg : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup()
    {
        QTRY_COMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        m_host.Cleanup();
    }

    void buildsTheDialogAndStartsTheLiveView()
    {
        CVideoPreviewDlg dlg(kEntrance);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Preview Video"));
        QCOMPARE(dlg.size(), QSize(355, 300));
        QVERIFY(dlg.GetCloseBtn()->isVisibleTo(&dlg));
        QCOMPARE(dlg.GetSetUpUiWidget()->objectName(), QStringLiteral("m_pPlayFrame"));
        QCOMPARE(dlg.GetPlayWindow()->parentWidget(), dlg.GetSetUpUiWidget());
        QCOMPARE(dlg.GetCameraId(), kEntrance);
        QVERIFY(WaitForLiveStart(dlg));
        QCOMPARE(dlg.GetPlayWindow()->GetPreviewCamera()->GetCameraID(), int(kEntrance));
        QVERIFY(!dlg.GetPlayWindow()->IsInstantPlaybacking());
    }

    // A camera the host does not know leaves the pane black, without a message.
    void anUnknownCameraStartsNothing()
    {
        CVideoPreviewDlg dlg(999);
        QVERIFY(!dlg.IsPreviewing());
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        QVERIFY(RightBottomNotices().isEmpty());
        QVERIFY(!dlg.StartPreview(998));
        QCOMPARE(dlg.GetCameraId(), 999u);
        // A later camera that the host knows is kept.
        QVERIFY(dlg.StartPreview(kServerRoom));
        QCOMPARE(dlg.GetCameraId(), kServerRoom);
    }

    void closeStopsTheLiveViewOnce_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("close()") << false;
        QTest::newRow("the title bar's close button") << true;
    }
    void closeStopsTheLiveViewOnce()
    {
        QFETCH(bool, byButton);
        CVideoPreviewDlg dlg(kEntrance);
        dlg.show();
        QVERIFY(WaitForLiveStart(dlg));
        StandIn::Journal::Instance().Clear();

        if (byButton) {
            QTest::mouseClick(dlg.GetCloseBtn(), Qt::LeftButton);
        } else {
            QVERIFY(dlg.close());
        }
        QVERIFY(!dlg.isVisible());
        QVERIFY(!dlg.IsPreviewing());
        QCOMPARE(dlg.GetCameraId(), kNoCamera);
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
        const int nStops = Calls("CBasePreview::StopPreview");
        QCOMPARE(nStops, 1);

        // A second close, and a stop without a camera, do nothing more.
        dlg.close();
        dlg.StopPreview();
        QCOMPARE(Calls("CBasePreview::StopPreview"), nStops);
        QCOMPARE(dlg.GetCameraId(), kNoCamera);
    }

    // The host removes whole ranges of camera rows at once: the previewed
    // camera in any row of the range closes the dialog.
    void rowRemoval_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("closes");
        QTest::newRow("its own row") << 2 << 2 << true;
        QTest::newRow("first row of a range") << 2 << 4 << true;
        QTest::newRow("a later row of a range") << 0 << 3 << true;
        QTest::newRow("last row of a range") << 1 << 2 << true;
        QTest::newRow("a range before it") << 0 << 1 << false;
        QTest::newRow("a range after it") << 3 << 5 << false;
    }
    void rowRemoval()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, closes);
        CVideoPreviewDlg dlg(kServerRoom);
        dlg.show();
        QVERIFY(WaitForLiveStart(dlg));
        QCOMPARE(GroupModel()->index(2, 0).data(CLogicModel::CameraIdRole).toUInt(), kServerRoom);
        QSignalSpy spyRemoved(GroupModel(), &QAbstractItemModel::rowsAboutToBeRemoved);

        QVERIFY(GroupModel()->RemoveCameraRows(first, last));
        QCOMPARE(spyRemoved.count(), 1);

        QCOMPARE(dlg.isVisible(), !closes);
        QCOMPARE(dlg.IsPreviewing(), !closes);
        QCOMPARE(dlg.GetCameraId(), closes ? kNoCamera : kServerRoom);
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), closes ? 0 : 1);
    }

    // Run modal as the alarm page runs it: the removal ends exec().
    void rowRemovalEndsTheModalRun()
    {
        CVideoPreviewDlg dlg(kEntrance);
        QTimer::singleShot(0, [&dlg] {
            if (WaitForLiveStart(dlg)) {
                GroupModel()->RemoveCameraRows(0, 2);
            }
        });
        QTimer::singleShot(20000, &dlg, &QDialog::accept);   // a safety net only
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QCOMPARE(dlg.GetCameraId(), kNoCamera);
    }

    // Rows without a camera id change nothing; a removal after the camera was
    // forgotten (closed) does nothing either.
    void rowsWithoutTheCameraChangeNothing()
    {
        GroupModel()->insertRow(0, new QStandardItem(QStringLiteral("folder")));
        GroupModel()->item(0)->setData(kNoCamera, CLogicModel::CameraIdRole);
        GroupModel()->insertRow(0, new QStandardItem(QStringLiteral("no id")));
        CVideoPreviewDlg dlg(kEntrance);
        dlg.show();
        QVERIFY(WaitForLiveStart(dlg));
        QVERIFY(GroupModel()->removeRows(0, 2));
        QVERIFY(dlg.isVisible());
        QVERIFY(dlg.IsPreviewing());

        dlg.close();
        StandIn::Journal::Instance().Clear();
        QVERIFY(GroupModel()->RemoveCameraRows(0, 0));
        QCOMPARE(Calls("CBasePreview::StopPreview"), 0);
    }

    // Without the host's model the pane gets no camera and nothing watches rows.
    void withoutTheHostModel()
    {
        StandIn::Script::Instance().SetAnswer(QString::fromLatin1(kGroupModel), false);
        CVideoPreviewDlg dlg(kEntrance);
        QVERIFY(!dlg.IsPreviewing());
        QCOMPARE(dlg.GetLiveViewPlugin()->GetCameraByID(kEntrance), nullptr);
        StandIn::Script::Instance().Clear();
        QVERIFY(dlg.GetLiveViewPlugin()->GetCameraByID(kEntrance) != nullptr);
        QCOMPARE(dlg.GetLiveViewPlugin()->GetCameraByID(777), nullptr);
    }

    // The pane shows video only: no menu, no close button, no selection
    // frame, no drag.
    void thePaneIsBare()
    {
        CVideoPreviewDlg dlg(kEntrance);
        dlg.show();
        QVERIFY(WaitForLiveStart(dlg));
        CStreamPlayWindow* pPane = dlg.GetPlayWindow();
        // The playback menu is always there, empty; the live-view menu is not built.
        for (QMenu* pMenu : pPane->findChildren<QMenu*>()) {
            QVERIFY2(pMenu->actions().isEmpty(), qPrintable(pMenu->metaObject()->className()));
        }
        bool bPopup = false;
        QTimer::singleShot(0, [&bPopup] {
            if (QWidget* pPopup = QApplication::activePopupWidget()) {
                bPopup = true;
                pPopup->close();
            }
        });
        pPane->OnShowMenu(QPoint(50, 50));
        QCoreApplication::processEvents();
        QVERIFY(!bPopup);

        pPane->ShowCloseButton(true);
        QVERIFY(Child<QPushButton>(pPane, "m_pCloseBtn")->isHidden());

        pPane->SetSelected(true);
        QCOMPARE(pPane->objectName(), QStringLiteral("m_pStreamPlayWindow_NotSelected"));

        // A drag would block in its own loop: the timer ends one that started.
        QTimer::singleShot(500, [] { QDrag::cancel(); });
        const QPoint ptPress(60, 60);
        QTest::mousePress(pPane, Qt::LeftButton, Qt::NoModifier, ptPress);
        QMouseEvent move(QEvent::MouseMove, ptPress + QPoint(40, 30), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pPane, &move);
        QTest::mouseRelease(pPane, Qt::LeftButton, Qt::NoModifier, ptPress + QPoint(40, 30));
        QVERIFY(pPane->findChildren<QDrag*>().isEmpty());
    }

    // Destroyed while the worker draws frames and reports states: the
    // preview ends with the dialog and the pane asks the plugin nothing
    // afterwards.
    void destroyedWhileTheLiveViewRuns()
    {
        QPointer<CVideoPreviewDlg> pDlg = new CVideoPreviewDlg(kEntrance);
        pDlg->show();
        QVERIFY(WaitForLiveStart(*pDlg));
        for (int i = 0; i < 5; ++i) {
            Livora::CBasePreview::InjectNotification(kEntrance, 7, 1, 7);
            Livora::CBasePreview::InjectNotification(kEntrance, 6, 0, 0);
        }
        delete pDlg.data();
        QVERIFY(pDlg.isNull());
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);

        StandIn::Journal::Instance().Clear();
        QTest::qWait(300);
        QCOMPARE(Calls(kFindCamera), 0);
        QCOMPARE(Calls(kGroupModel), 0);
        QVERIFY(StandIn::Journal::Instance().Entries(QStringLiteral("PreviewStateChanged")).isEmpty());
    }
};

QTEST_MAIN(TestVideoPreviewDlg)
#include "tst_VideoPreviewDlg.moc"

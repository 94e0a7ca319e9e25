// The live window's "PTZ" button as an operator uses it: it opens the
// selected pane's PTZ dialog beside the window, bound to the camera the pane
// shows; a held direction turns the simulated dome (and so the picture)
// until it is let go; with the PTZ right refused nothing reaches the camera.
// The domes move by a manual clock here, so a held second is one second of
// motion, however slowly the test runs.
#include <algorithm>

#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <Livora/BasePreview.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/ptz/PtzClock.h>
#include <sim/ptz/SimPtzDomes.h>
#include <vantreldesk/ICamera.h>

#include "LiveWindow.h"
#include "controller/LiveViewEvent.h"
#include "ui/PTZ/PTZControl.h"
#include "ui/PTZ/PTZControlDialog.h"
#include "ui/PTZ/PTZControlWnd.h"
#include "ui/PTZ/PTZControlWndRegistry.h"
#include "ui/StreamPlayWindow.h"

namespace {

const QString kControl = QStringLiteral("Livora::CPTZCtrlStream::Control");
const QString kRight = QStringLiteral("CPublicClientController::CheckCameraOperRight");

// The entries of the PTZ library's calls, oldest first.
QList<StandIn::JournalEntry> PtzCalls()
{
    QList<StandIn::JournalEntry> lst;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries()) {
        if (entry.strCall.startsWith(QLatin1String("Livora::CPTZCtrlStream::"))) {
            lst.append(entry);
        }
    }
    return lst;
}

bool HasControl(unsigned int uCommand, bool bStop)
{
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kControl)) {
        if (entry.mapArgs.value(QStringLiteral("command")).toUInt() == uCommand
            && entry.mapArgs.value(QStringLiteral("stop")).toBool() == bStop) {
            return true;
        }
    }
    return false;
}

double Pan(int nCameraId)
{
    sim::ptz::DomePosition pos;
    return sim::ptz::CSimPtzDomes::Instance().Position(nCameraId, &pos) ? pos.dPan : -99.0;
}

// The id of the camera a dialog's panel is bound to; -1 for none.
int BoundCamera(CPTZControlDialog* pDialog)
{
    vantreldesk::ICamera* pCamera = pDialog->GetPTZControlWnd()->GetPTZControl()->GetCamera();
    return pCamera ? pCamera->GetCameraID() : -1;
}

} // namespace

class tst_LiveWindowPtz : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;

    static void StartShown(CLiveWindow& window)
    {
        window.resize(CLiveWindow::DefaultSize(window.CameraIds().size()));
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.Start();
        for (CStreamPlayWindow* pPane : window.Panes()) {
            QVERIFY(pPane->IsPreviewing());
        }
    }

private slots:
    void initTestCase()
    {
        InitHostResources();
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
    }

    void init()
    {
        // A fresh site: the domes where the site puts them.
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        sim::ptz::CPtzClock::SetManual(true);
    }

    void cleanup()
    {
        sim::ptz::CPtzClock::SetManual(false);
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
    }

    // One dialog per pane, the selected pane's, beside the window; a second
    // click shows the same one.
    void buttonOpensTheSelectedPanesDialog()
    {
        CLiveWindow window({102, 101});
        StartShown(window);
        CStreamPlayWindow* pEntrance = window.Panes().at(1);
        QTest::mouseClick(pEntrance, Qt::LeftButton, Qt::NoModifier, pEntrance->rect().center());
        QVERIFY(pEntrance->IsSelected());

        window.PtzButton()->click();
        CPTZControlDialog* pDialog = window.PtzDialog(1);
        QVERIFY(pDialog);
        QVERIFY(!window.PtzDialog(0));
        QVERIFY(pDialog->isVisible());
        QCOMPARE(pDialog->size(), QSize(CPTZControlDialog::kWidth, CPTZControlDialog::kHeight));
        QVERIFY2(pDialog->x() > window.frameGeometry().right(), "the dialog is beside the window, not over it");
        QCOMPARE(BoundCamera(pDialog), 101);
        QVERIFY(CPTZControlWndRegistry::Instance().IsRegistered(pDialog->GetPTZControlWnd()));

        window.PtzButton()->click();
        QCOMPARE(window.PtzDialog(1), pDialog);
        QCOMPARE(window.findChildren<CPTZControlDialog*>().size(), 1);
    }

    // "Right" held down: the start goes to the Entrance Camera's dome, its
    // view pans until the button is let go, then the stop. Refused: no PTZ
    // call at all and the dome stays where it was.
    void holdingRightPansTheDome_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("right granted") << true;
        QTest::newRow("right refused") << false;
    }

    void holdingRightPansTheDome()
    {
        QFETCH(bool, allowed);
        CLiveWindow window({101});
        StartShown(window);
        window.PtzButton()->click();
        CPTZControlDialog* pDialog = window.PtzDialog(0);
        QVERIFY(pDialog);
        QTRY_VERIFY(pDialog->GetPTZControlWnd()->isEnabled());
        QPushButton* pRight = pDialog->findChild<QPushButton*>(QStringLiteral("m_pBtnRight"));
        QVERIFY(pRight);
        QVERIFY(pRight->isEnabled());
        if (!allowed) {
            StandIn::Script::Instance().SetAnswer(kRight, false);
        }
        const double dBefore = Pan(101);
        QVERIFY(dBefore > -2.0);
        StandIn::Journal::Instance().Clear();

        QTest::mousePress(pRight, Qt::LeftButton);
        if (allowed) {
            QTRY_VERIFY(HasControl(24, false));
        } else {
            QCoreApplication::processEvents();
        }
        // A second held down.
        sim::ptz::CPtzClock::Advance(1000);
        const double dHeld = Pan(101);
        QTest::mouseRelease(pRight, Qt::LeftButton);
        QCOMPARE(StandIn::Journal::Instance().Count(kRight), 1);
        if (allowed) {
            QVERIFY2(dHeld > dBefore, qPrintable(QStringLiteral("%1 -> %2").arg(dBefore).arg(dHeld)));
            QTRY_VERIFY(HasControl(24, true));
            // Let go: the dome stays.
            sim::ptz::CPtzClock::Advance(1000);
            QCOMPARE(Pan(101), dHeld);
            // The operation log's PTZ entry names the camera.
            bool bLogged = false;
            for (const StandIn::JournalEntry& entry :
                 StandIn::Journal::Instance().Entries(QStringLiteral("CPublicClientController::WriteLiveViewLog"))) {
                bLogged = bLogged
                    || (entry.mapArgs.value(QStringLiteral("logType")).toInt() == 300
                        && entry.mapArgs.value(QStringLiteral("cameraId")).toInt() == 101);
            }
            QVERIFY(bLogged);
        } else {
            QVERIFY2(PtzCalls().isEmpty(), qPrintable(PtzCalls().value(0).strCall));
            QCOMPARE(dHeld, dBefore);
        }
    }

    // A new camera in the pane rebinds its shown dialog; the close button
    // unbinds and hides it, the button binds it again.
    void followsThePanesCamera()
    {
        CLiveWindow window({101});
        StartShown(window);
        window.PtzButton()->click();
        CPTZControlDialog* pDialog = window.PtzDialog(0);
        QVERIFY(pDialog);
        QCOMPARE(BoundCamera(pDialog), 101);

        CStreamPlayWindow* pPane = window.Panes().constFirst();
        QVERIFY(pPane->StartPreview(104, CLiveWindow::kStreamType));
        QTRY_COMPARE(BoundCamera(pDialog), 104);

        pDialog->GetCloseBtn()->click();
        QVERIFY(!pDialog->isVisible());
        QCOMPARE(BoundCamera(pDialog), -1);
        QVERIFY(!CPTZControlWndRegistry::Instance().IsRegistered(pDialog->GetPTZControlWnd()));

        // Hidden, it follows nothing.
        QSignalSpy started(pPane, &CStreamPlayWindow::SignalUpdateLiveViewState);
        QVERIFY(pPane->StartPreview(101, CLiveWindow::kStreamType));
        QTRY_VERIFY(std::any_of(started.cbegin(), started.cend(), [](const QList<QVariant>& args) {
            return args.at(0).value<VantrelPlayWindow::CLiveViewEvent>().GetEventCode()
                == VantrelPlayWindow::CLiveViewEvent::PreviewStarted;
        }));
        QCOMPARE(BoundCamera(pDialog), -1);

        window.PtzButton()->click();
        QVERIFY(pDialog->isVisible());
        QCOMPARE(BoundCamera(pDialog), 101);
        QVERIFY(pDialog->GetPTZControlWnd()->findChild<QWidget*>(QStringLiteral("m_pContentFrame"))->isEnabled());
    }

    // --ptz: the pane showing the camera; none shows it: no dialog.
    void opensForACamera()
    {
        CLiveWindow window({102, 104});
        StartShown(window);
        QVERIFY(!window.OpenPtzDialogFor(101));
        CPTZControlDialog* pDialog = window.OpenPtzDialogFor(104);
        QVERIFY(pDialog);
        QCOMPARE(window.PtzDialog(1), pDialog);
        QCOMPARE(BoundCamera(pDialog), 104);
        // The window's end takes the dialogs first, out of the registry.
        window.Stop();
        QVERIFY(!window.PtzDialog(1));
        QVERIFY(window.findChildren<CPTZControlDialog*>().isEmpty());
    }
};

QTEST_MAIN(tst_LiveWindowPtz)
#include "tst_LiveWindowPtz.moc"

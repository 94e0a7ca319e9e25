// The demo host's playback window and the step runner's target on a pane:
// the panes are built for instant playback and keep their cameras (they do
// not play recorded video yet); presses and the custom-name dialog reach the
// pane as an operator's would.
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <Livora/BasePreview.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>

#include "LiveWindow.h"
#include "PaneStepTarget.h"
#include "PlaybackWindow.h"
#include "ui/CustomCaptureDialog.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/StreamPlayWindow.h"

namespace {

QList<int> LiveViewLogTypes()
{
    QList<int> lst;
    for (const StandIn::JournalEntry& entry :
         StandIn::Journal::Instance().Entries(QStringLiteral("CPublicClientController::WriteLiveViewLog"))) {
        lst.append(entry.mapArgs.value(QStringLiteral("logType")).toInt());
    }
    return lst;
}

} // namespace

class tst_PlaybackWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        InitHostResources();
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }
    void cleanup() { QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0); }

    void panesAreBuiltForPlaybackAndKeepTheirCameras()
    {
        PlaybackRequest swipe;
        swipe.uCameraId = 102;
        swipe.dtSwipe = QDateTime::currentDateTime().addSecs(-3600);
        PlaybackRequest own;
        own.uCameraId = 101;
        CPlaybackWindow window({own, swipe});
        window.show();
        QCOMPARE(window.Panes().size(), 2);
        for (CStreamPlayWindow* pPane : window.Panes()) {
            CLiveViewMenuMgr* pMenu = pPane->findChild<CLiveViewMenuMgr*>();
            QVERIFY(pMenu && pMenu->GetAction(CLiveViewMenuMgr::ActionPlayback));
        }
        window.Start();
        QVERIFY(window.Panes().at(0)->IsSelected());
        QVERIFY(window.PlayingPanes().isEmpty());
        QVERIFY(!window.Panes().at(0)->IsPreviewing());
        QVERIFY(LiveViewLogTypes().isEmpty());

        // Stopping a pane that kept a camera shows that camera live a moment.
        window.Stop();
        QCOMPARE(LiveViewLogTypes(), QList<int>({200, 201, 200, 201}));
        QVERIFY(window.Panes().isEmpty());
        window.Stop();
        QCOMPARE(LiveViewLogTypes().size(), 4);
    }

    void pressReachesThePane()
    {
        PlaybackRequest request;
        request.uCameraId = 101;
        CPlaybackWindow window({request, request});
        window.resize(CLiveWindow::DefaultSize(2));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Start();
        CStreamPlayWindow* pSecond = window.Panes().at(1);
        CPaneStepTarget target(pSecond, QStringLiteral("pane 2"));
        QVERIFY(!pSecond->IsSelected());
        QVERIFY(target.PressAt(QPoint(20, 20)));
        QVERIFY(pSecond->IsSelected());
        QVERIFY(!window.Panes().at(0)->IsSelected());
        QVERIFY(!target.PressAt(QPoint(pSecond->width() + 5, 5)));
        // No playback menu on the panes yet.
        QVERIFY(!target.ChooseMenuItem(3));
        QVERIFY(!target.PlayFromPosition(QDateTime::currentDateTime()));
        QVERIFY(!target.ConvertPlay(1, 2, 3));
        window.Stop();
    }

    // The custom-name dialog the pane opened: a refused name leaves it open
    // and the file as it was; a good one renames the snapshot; cancel closes.
    void customNameDialog()
    {
        QTemporaryDir folder;
        const QString strPath = folder.filePath(QStringLiteral("cam101_20260310120000000.jpg"));
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QVERIFY(image.save(strPath));

        QWidget pane;
        CStreamPlayWindow* pPane = new CStreamPlayWindow({3}, {}, nullptr, nullptr, &pane);
        CPaneStepTarget target(pPane, QStringLiteral("pane"));
        QVERIFY(!target.AcceptCustomName(QStringLiteral("x")));
        QVERIFY(!target.CancelDialog());

        VantrelPlayWindow::CCustomCaptureDialog dialog(pPane);
        dialog.SetPicture(strPath, QStringLiteral("cam101_20260310120000000.jpg"));
        dialog.show();
        QVERIFY(!target.AcceptCustomName(QStringLiteral("a/b")));
        QVERIFY(dialog.isVisible());
        QVERIFY(QFile::exists(strPath));

        QVERIFY(target.AcceptCustomName(QStringLiteral("door")));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetFilePath(), folder.filePath(QStringLiteral("door.jpg")));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("door.jpg"))));

        QDialog other(pPane);
        other.show();
        QVERIFY(target.CancelDialog());
        QVERIFY(!other.isVisible());
        QCOMPARE(other.result(), int(QDialog::Rejected));
        pPane->UnbindPlugins();
    }
};

QTEST_MAIN(tst_PlaybackWindow)
#include "tst_PlaybackWindow.moc"

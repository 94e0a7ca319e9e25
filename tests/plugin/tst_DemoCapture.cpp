// The demo as an operator uses it: the plug-in file loaded by the demo host
// on the default site, a tile of the Main Building Controller selected and
// Capture pressed. The picture lands in a dated folder under the demo's own
// capture folder ("captures/" beside the executable) and the preview shows it.
#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <Corvane/FileUtil.h>
#include <ModalAnswer.h>
#include <StandIn/Journal.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>

#include "DemoHost.h"
#include "HostResources.h"
#include "TestEnv.h"

// The one test runs the host inside the test process, so the journal singleton can be read
// directly instead of through a file.
class tst_DemoCapture : public QObject
{
    Q_OBJECT

private slots:
    void captureFromATile()
    {
        InitHostResources();
        QTemporaryDir exeDir;
        // Set before the host loads, so that the "captures" folder expected further down lies
        // inside the temporary directory.
        Corvane::FileUtil::SetCurExeDirForTesting(exeDir.path().toStdString());
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        // The journal is shared by the whole process; emptied here, Last() below can find just the
        // calls of this run.
        StandIn::Journal::Instance().Clear();

        CDemoHost host;
        QString strError;
        QVERIFY2(host.Load(TestEnv::PluginPath(), &strError), qPrintable(strError));
        QVERIFY2(host.Start(&strError), qPrintable(strError));
        QWidget* pPage = host.GetPageWidget();
        pPage->resize(1200, 800);
        pPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(pPage));

        // The tile whose name label carries the door's name (shown cut to the
        // tile's width, whole in the tool tip).
        QWidget* pTile = nullptr;
        for (QWidget* p : pPage->findChildren<QWidget*>()) {
            // The class is compared by name because the test does not include the plug-in's
            // headers.
            if (QLatin1String(p->metaObject()->className()) != QLatin1String("StatusMonitorPlugin::CDoorWidget")) continue;
            for (QLabel* pLabel : p->findChildren<QLabel*>()) {
                if (pLabel->toolTip() == QLatin1String("Main Entrance")) pTile = p;
            }
        }
        QVERIFY(pTile);
        // The point is in the tile's own coordinates, near its top left corner; without it
        // mouseClick would hit the centre.
        QTest::mouseClick(pTile, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        auto* pCapture = pPage->findChild<QAbstractButton*>(QStringLiteral("m_pBtnCapture"));
        QVERIFY(pCapture);
        QTRY_VERIFY(pCapture->isVisible() && pCapture->isEnabled());

        QImage shown;
        // Has to exist before the click: the lambda receives the dialog the click opens and copies
        // the preview out of it into shown.
        const TestSupport::CModalAnswer answer(
            [&shown](QDialog* pDialog) {
                if (QLabel* pLabel = pDialog->findChild<QLabel*>(QStringLiteral("m_pLabelPixmapPreview"))) {
                    shown = pLabel->pixmap(Qt::ReturnByValue).toImage();
                }
                // With the variable set, the dialog is also saved as a picture under that path.
                if (!qEnvironmentVariableIsEmpty("ZORVEL_CAPTURE_SHOT")) {
                    pDialog->grab().save(QString::fromLocal8Bit(qgetenv("ZORVEL_CAPTURE_SHOT")));
                }
            },
            10000);
        pCapture->click();

        QCOMPARE(answer.DialogClass(), QStringLiteral("StatusMonitorPlugin::CDlgPreviewPicture"));
        const StandIn::JournalEntry capture = StandIn::Journal::Instance().Last(QStringLiteral("Gatrix_DoCapture"));
        QCOMPARE(capture.vResult.toInt(), 0);
        const QString strPath = capture.mapArgs.value("path").toString();
        const QString strFolder = QDir(exeDir.path()).filePath(QStringLiteral("captures"));
        // The added slash keeps a sibling such as "captures2" from passing.
        QVERIFY2(strPath.startsWith(strFolder + QLatin1Char('/')), qPrintable(strPath));
        const QFileInfo info(strPath);
        QVERIFY(info.fileName().startsWith(QLatin1String("MB1_Main Entrance_")));
        QCOMPARE(info.dir().dirName().size(), 8);
        // The prefix has 18 characters, so the 8 characters from position 18 of the file name must
        // equal the folder's name.
        QCOMPARE(info.dir().dirName(), info.fileName().mid(QStringLiteral("MB1_Main Entrance_").size(), 8));
        const QImage picture(strPath);
        QVERIFY(!picture.isNull());
        // The label has to hold the picture in its full size; one scaled to fit the dialog would
        // fail.
        QCOMPARE(shown.size(), picture.size());
        const StandIn::JournalEntry log =
            StandIn::Journal::Instance().Last(QStringLiteral("CPublicClientController::WriteAccessControllerOperateLog"));
        QCOMPARE(log.mapArgs.value("logType").toInt(), 4004);
        // The operation log must name the very file the capture call was given.
        QCOMPARE(log.mapArgs.value("picturePath").toString(), strPath);

        pPage->hide();
        host.Shutdown();
        Corvane::FileUtil::SetCurExeDirForTesting(std::string());
    }
};

// Widgets are created in this process, so it needs the QApplication that QTEST_MAIN sets up.
QTEST_MAIN(tst_DemoCapture)
#include "tst_DemoCapture.moc"

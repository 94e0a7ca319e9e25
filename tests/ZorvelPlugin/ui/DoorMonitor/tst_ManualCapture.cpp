// The Capture button and the preview's "Capture Again" and "Open Door": the
// notices, the 4004 log entries with the linked camera, the refusals of a
// wrong selection and of a full disk, and the preview refreshed with each
// new capture.
#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <ModalAnswer.h>
#include <PageHelpers.h>
#include <SitePictures.h>
#include <ViewBroker/InformationMgr.h>

#include "CaptureFixture.h"
#include "ui/Public/DlgPreviewPicture.h"

using StatusMonitorPlugin::CDoorStatusMonitorWidget;

namespace {

StandIn::JournalEntry Last(const char* szCall)
{
    return StandIn::Journal::Instance().Last(QLatin1String(szCall));
}

// The picture the preview shows.
QImage Shown(const QDialog* pDialog)
{
    return TestSupport::Shown(*pDialog, "m_pLabelPixmapPreview");
}

} // namespace

class tst_ManualCapture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void cleanup() { m_host.Cleanup(); }   // every door and device went back

    void captureResult_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QVariantMap>("script");     // call -> answer, for one call each
        QTest::addColumn<QString>("noticeCall");
        QTest::addColumn<QString>("noticeText");     // contained in the notice
        QTest::addColumn<int>("captures");           // Gatrix_DoCapture calls
        QTest::addColumn<QString>("logText");        // "" = no log entry
        QTest::addColumn<uint>("cameraId");
        QTest::addColumn<bool>("preview");

        const QString strSent = QStringLiteral("Operation command sent");
        const QString strFailed = QStringLiteral("Sending operation command failed");
        QTest::newRow("success, linked camera") << QList<int>{1} << QVariantMap()
            << "CInformationMgr::ShowSnapshotAtScreenRightBottom" << "MB1_Main Entrance_20240305143007.jpg"
            << 1 << strSent << 101u << true;
        QTest::newRow("success, controller without channels") << QList<int>{2}
            << QVariantMap{{"IAbstractMorvDeviceManager::GetDeviceChannels", false}}
            << "CInformationMgr::ShowSnapshotAtScreenRightBottom" << "MB2_Lobby_20240305143007.jpg"
            << 1 << strSent << 0xFFFFFFFFu << true;
        QTest::newRow("success, no camera model") << QList<int>{1}
            << QVariantMap{{"CPublicClientController::GetEncodeGroupMgrModel", false}}
            << "CInformationMgr::ShowSnapshotAtScreenRightBottom" << "MB1_Main Entrance" << 1 << strSent
            << 0xFFFFFFFFu << true;
        QTest::newRow("device refuses") << QList<int>{1} << QVariantMap{{"Gatrix_DoCapture", 7}}
            << "CInformationMgr::ShowLastErrorInfo" << "Main Entrance Sending operation command failed Gatrix error 7"
            << 1 << strFailed << 0xFFFFFFFFu << false;
        QTest::newRow("controller cannot capture") << QList<int>{5} << QVariantMap()
            << "CInformationMgr::ShowLastErrorInfo" << "Dock Gate Sending operation command failed Gatrix error 23"
            << 1 << strFailed << 0xFFFFFFFFu << false;
        QTest::newRow("disk full") << QList<int>{1} << QVariantMap{{"CSystemStatusMonitor::IsSnapshotSpaceEnough", false}}
            << "CInformationMgr::ShowInfoAtRightBottomANDAddEvent" << "The disk free space is not enough."
            << 0 << "" << 0u << false;
        QTest::newRow("no tile") << QList<int>{} << QVariantMap()
            << "CInformationMgr::ShowInformationAtScreenRightBottom" << "Please select a device."
            << 0 << "" << 0u << false;
        QTest::newRow("two tiles") << QList<int>{1, 2} << QVariantMap()
            << "CInformationMgr::ShowInformationAtScreenRightBottom" << "Please select a device."
            << 0 << "" << 0u << false;
        QTest::newRow("without the right") << QList<int>{1}
            << QVariantMap{{"CPublicClientController::CheckAcsOperRight", false}}
            << "" << "" << 0 << "" << 0u << false;
    }

    void captureResult()
    {
        QFETCH(QList<int>, selection);
        QFETCH(QVariantMap, script);
        QFETCH(QString, noticeCall);
        QFETCH(QString, noticeText);
        QFETCH(int, captures);
        QFETCH(QString, logText);
        QFETCH(uint, cameraId);
        QFETCH(bool, preview);

        QTemporaryDir root;
        m_host.Setup(root.filePath(QStringLiteral("cap/")));
        for (auto it = script.cbegin(); it != script.cend(); ++it) {
            StandIn::Script::Instance().SetAnswer(it.key(), it.value(), 1);
        }
        {
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, selection);
            StandIn::Journal::Instance().Clear();
            bool bButtonsShown = false;
            TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
                auto* pCapture = pDialog->findChild<QAbstractButton*>(QStringLiteral("m_pBtnCapture"));
                auto* pOpen = pDialog->findChild<QAbstractButton*>(QStringLiteral("m_pBtnOpenDoor"));
                bButtonsShown = pCapture && pOpen && pCapture->isVisible() && pOpen->isVisible();
            }, preview ? 5000 : 200);
            page.OnBtnCaptureClicked();
            if (!preview) QTest::qWait(250);   // long enough for a wrongly opened dialog to be found

            QCOMPARE(m_host.Calls(CaptureTest::kCapture), captures);
            QCOMPARE(answer.Shown(), preview ? 1 : 0);
            if (preview) {
                QCOMPARE(answer.DialogClass(), QStringLiteral("StatusMonitorPlugin::CDlgPreviewPicture"));
                QVERIFY(bButtonsShown);
            }
            if (noticeCall.isEmpty()) {
                for (const char* sz : {"CInformationMgr::ShowInformationAtScreenRightBottom", "CInformationMgr::ShowLastErrorInfo",
                                       "CInformationMgr::ShowInfoAtRightBottomANDAddEvent",
                                       "CInformationMgr::ShowSnapshotAtScreenRightBottom"}) {
                    QCOMPARE(m_host.Calls(sz), 0);
                }
            } else {
                const StandIn::JournalEntry notice = Last(noticeCall.toLatin1().constData());
                QVERIFY2(notice.mapArgs.value("text").toString().contains(noticeText),
                         qPrintable(notice.mapArgs.value("text").toString()));
                QCOMPARE(notice.mapArgs.value("parent").toString(), QStringLiteral("StatusMonitorPlugin::CDoorStatusMonitorWidget"));
                if (noticeCall.endsWith(QLatin1String("ShowInformationAtScreenRightBottom"))) {
                    QCOMPARE(notice.mapArgs.value("flag1").toBool() || notice.mapArgs.value("flag2").toBool()
                                 || notice.mapArgs.value("flag3").toBool(), false);
                }
            }
            if (logText.isEmpty()) {
                QCOMPARE(m_host.Calls(CaptureTest::kLog), 0);
            } else {
                QCOMPARE(m_host.Calls(CaptureTest::kLog), 1);
                const StandIn::JournalEntry log = Last(CaptureTest::kLog);
                const StandIn::JournalEntry capture = Last(CaptureTest::kCapture);
                QCOMPARE(log.mapArgs.value("logType").toInt(), 4004);
                QCOMPARE(log.mapArgs.value("elementType").toInt(), 51);
                QCOMPARE(log.mapArgs.value("text").toString(), logText);
                QCOMPARE(log.mapArgs.value("cameraId").toUInt(), cameraId);
                const bool bOk = logText == QLatin1String("Operation command sent");
                QCOMPARE(log.mapArgs.value("deviceName").toString(),
                         selection.first() == 5 ? QStringLiteral("Warehouse Controller") : QStringLiteral("Main Building Controller"));
                QCOMPARE(log.mapArgs.value("picturePath").toString(), bOk ? capture.mapArgs.value("path").toString() : QString());
                QCOMPARE(capture.mapArgs.value("value").toInt(), 1);
                QCOMPARE(QFileInfo::exists(capture.mapArgs.value("path").toString()), bOk);
            }
        }
        QCOMPARE(m_host.Imbalance(), QString());
    }

    void captureParametersComeFromTheController()
    {
        QTemporaryDir root;
        m_host.Setup(root.filePath(QStringLiteral("cap/")));
        {
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, {1});
            StandIn::Script::Instance().SetAnswer("IAbstractMorvDevice::GetManualCaptureParam", QVariantList{9, 2}, 1);
            QString strPath;
            QVERIFY(page.CapturePicture(CaptureTest::Tile(page, 1), strPath));
            const StandIn::JournalEntry capture = Last(CaptureTest::kCapture);
            QCOMPARE(capture.mapArgs.value("device").toString(), QLatin1String(DoorTest::kMainController));
            QCOMPARE(capture.mapArgs.value("picSize").toInt(), 9);
            QCOMPARE(capture.mapArgs.value("picQuality").toInt(), 2);
            // The settings' own folder is not where pictures go.
            QVERIFY(!strPath.contains(QLatin1String("c:\\capture")));
        }
    }

    // The buttons' refresh remembers the last controller it could look up;
    // the capture must use the tile's own controller all the same.
    void captureUsesTheTilesOwnController_data()
    {
        QTest::addColumn<int>("failedLookups");   // AcquireDevice answers false this often after tile 1
        QTest::addColumn<int>("captures");
        QTest::newRow("lookup failed at the refresh only") << 1 << 1;
        QTest::newRow("lookup fails at the capture too") << -1 << 0;
    }

    void captureUsesTheTilesOwnController()
    {
        QFETCH(int, failedLookups);
        QFETCH(int, captures);
        QTemporaryDir root;
        m_host.Setup(root.filePath(QStringLiteral("cap/")));
        {
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, {1});
            QCOMPARE(page.GetCurrentDeviceGUID(), std::string(DoorTest::kMainController));
            StandIn::Script::Instance().SetAnswer("IAbstractMorvDeviceManager::AcquireDevice", false, failedLookups);
            CaptureTest::Select(page, {9});
            StandIn::Journal::Instance().Clear();
            QString strPath;
            QCOMPARE(page.CapturePicture(CaptureTest::Tile(page, 9), strPath), false);   // no manualSnapshot
            StandIn::Script::Instance().Clear();

            for (const StandIn::JournalEntry& e :
                 StandIn::Journal::Instance().Entries(QStringLiteral("IAbstractMorvDevice::GetManualCaptureParam"))) {
                QCOMPARE(e.mapArgs.value("guid").toString(), QLatin1String(DoorTest::kElevatorController));
            }
            QCOMPARE(m_host.Calls(CaptureTest::kCapture), captures);
            if (captures > 0) {
                QCOMPARE(Last(CaptureTest::kCapture).mapArgs.value("device").toString(),
                         QLatin1String(DoorTest::kElevatorController));
            } else {
                // A clean failure: nothing tried, the notice and the failed entry.
                QVERIFY(strPath.isEmpty());
                QCOMPARE(m_host.Calls("IAbstractMorvDevice::GetManualCaptureParam"), 0);
                QCOMPARE(Last("CInformationMgr::ShowLastErrorInfo").mapArgs.value("text").toString(),
                         QStringLiteral("Floor 1 Sending operation command failed The door's controller is not available."));
            }
            const StandIn::JournalEntry log = Last(CaptureTest::kLog);
            QCOMPARE(log.mapArgs.value("logType").toInt(), 4004);
            QCOMPARE(log.mapArgs.value("text").toString(), QStringLiteral("Sending operation command failed"));
            QCOMPARE(log.mapArgs.value("deviceName").toString(),
                     captures > 0 ? QStringLiteral("Elevator Controller") : QString());
        }
        QCOMPARE(m_host.Imbalance(), QString());
    }

    void captureAgainAndOpenDoorFromThePreview()
    {
        QTemporaryDir root;
        m_host.Setup(root.filePath(QStringLiteral("cap/")));
        const QImage failed = TestSupport::Placeholder("GetPicFailed.png");
        QVERIFY(!failed.isNull());
        {
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, {1});
            QImage first, again, afterFailure;
            QStringList lstPaths;
            TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
                first = Shown(pDialog);
                auto* pCapture = pDialog->findChild<QAbstractButton*>(QStringLiteral("m_pBtnCapture"));
                auto* pOpen = pDialog->findChild<QAbstractButton*>(QStringLiteral("m_pBtnOpenDoor"));
                CaptureTest::CCaptureHost::SetClock(CaptureTest::FixedTime(1));
                pCapture->click();
                again = Shown(pDialog);
                StandIn::Script::Instance().SetAnswer("Gatrix_DoCapture", 7, 1);
                CaptureTest::CCaptureHost::SetClock(CaptureTest::FixedTime(2));
                pCapture->click();
                afterFailure = Shown(pDialog);
                for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries(QLatin1String(CaptureTest::kCapture))) {
                    lstPaths << QFileInfo(e.mapArgs.value("path").toString()).fileName();
                }
                pOpen->click();
            });
            page.OnBtnCaptureClicked();
            QCOMPARE(answer.Shown(), 1);
            QCOMPARE(lstPaths, (QStringList{"MB1_Main Entrance_20240305143007.jpg", "MB1_Main Entrance_20240305143008.jpg",
                                            "MB1_Main Entrance_20240305143009.jpg"}));
            QVERIFY(!first.isNull());
            QVERIFY(!again.isNull());
            QCOMPARE(afterFailure, failed);
            // Three captures, three 4004 entries, then the open command for the selected door.
            QList<int> lstTypes;
            for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries(QLatin1String(CaptureTest::kLog))) {
                lstTypes << e.mapArgs.value("logType").toInt();
            }
            QCOMPARE(lstTypes, (QList<int>{4004, 4004, 4004, 4000}));
            const StandIn::JournalEntry control = Last("Gatrix_DoControl");
            QCOMPARE(control.mapArgs.value("doorNo").toInt(), 1);
            QCOMPARE(control.mapArgs.value("command").toInt(), 2);
        }
    }

    void captureAgainWithWrongSelectionStillAnswersThePreview()
    {
        QTemporaryDir root;
        m_host.Setup(root.filePath(QStringLiteral("cap/")));
        {
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, {1, 2});
            QSignalSpy spy(&page, &CDoorStatusMonitorWidget::SignalReCaptureResult);
            page.OnReCaptureClicked();
            QCOMPARE(spy.count(), 0);
            QCOMPARE(Last("CInformationMgr::ShowInformationAtScreenRightBottom").mapArgs.value("text").toString(),
                     QStringLiteral("Please select a device."));
            CaptureTest::Select(page, {1});
            StandIn::Script::Instance().SetAnswer("Gatrix_DoCapture", 7, 1);
            page.OnReCaptureClicked();
            QCOMPARE(spy.count(), 1);
            // The tried path goes to the preview, which finds no picture there.
            const QString strTried = spy.at(0).at(0).toString();
            QVERIFY(strTried.endsWith(QLatin1String("MB1_Main Entrance_20240305143007.jpg")));
            QVERIFY(!QFileInfo::exists(strTried));
        }
    }

private:
    CaptureTest::CCaptureHost m_host;
};

QTEST_MAIN(tst_ManualCapture)
#include "tst_ManualCapture.moc"

// The live-view controller's captures on a running preview of the simulated
// site: snapshots with their notice and log, the custom name, e-mail and
// print, the start of a recording and the opening of the sound with their
// refusals, and voice talk of both kinds. A marking translator runs in every
// test, so each text shows the context it was translated in.
#include <memory>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <MarkingTranslator.h>
#include <ModalAnswer.h>
#include <SimHost.h>

#include <Livora/PreviewICamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <ViewBroker/SystemStatusMonitor.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveViewController.h"
#include "ui/CustomCaptureDialog.h"
#include "ui/LiveViewControllerPlugin.h"

#include "LiveViewFixture.h"

namespace {

const unsigned int kEntrance = 101;   // "Entrance Camera"
const int kPaneStreamType = 100;
// Upper limit for the wait on the first painted frame; the wait ends as soon as a frame is there,
// so a larger value costs time only on failure.
const int kPatienceMs = 10000;
// 5 * 1024 * 1024 bytes. The limit itself still passes, and one byte more is refused.
const qint64 kEmailLimit = 5242880;

// The marks of the two translation contexts of the controller's texts.
QString Q(const QString& strText)
{
    return QStringLiteral("[Q]") + strText;
}
// A translation is looked up by context and text together, so the expected mark pins the class
// whose tr() is used: "Snapshot failed." must come from CLiveViewController, "start recording
// failed." from QObject. Moving a text to the other context breaks the comparison even if the
// wording stays.
QString C(const QString& strText)
{
    return QStringLiteral("[C]") + strText;
}

using LiveViewTest::Host;

// A shown pane with its video widget and controller, previewing a camera.
struct CPane : LiveViewTest::CShownPane
{
    // The preview runs and has shown a frame.
    bool Preview(unsigned int nCamera = kEntrance)
    {
        if (!pController->StartPreview(nCamera, kPaneStreamType)) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        // qWait keeps the event loop running between looks at the counter, so painting can go on;
        // a plain sleep would block this thread and the widget with it. A start that is refused
        // returns above without waiting.
        while (pController->GetPreview()->GetFrameCounters().nPainted == 0 && timer.elapsed() < kPatienceMs) {
            QTest::qWait(10);
        }
        return pController->GetPreview()->GetFrameCounters().nPainted > 0;
    }
};

QList<StandIn::JournalEntry> Entries(const char* szCall)
{
    return StandIn::Journal::Instance().Entries(QLatin1String(szCall));
}

int Calls(const char* szCall)
{
    return StandIn::Journal::Instance().Count(QLatin1String(szCall));
}

// The snapshot log entries as "type:camera:path".
QStringList SnapshotLog()
{
    // Comparing the whole list with a single expected string checks the number of entries as well
    // as their content. A snapshot of the entrance camera gives "204:101:" followed by the
    // picture's path.
    QStringList lst;
    for (const StandIn::JournalEntry& entry : Entries("CPublicClientController::WriteSnapshotLog")) {
        lst << QStringLiteral("%1:%2:%3")
                   .arg(entry.mapArgs.value("logType").toInt())
                   .arg(entry.mapArgs.value("cameraId").toInt())
                   .arg(entry.mapArgs.value("picturePath").toString());
    }
    return lst;
}

QStringList SnapshotNotices()
{
    QStringList lst;
    for (const StandIn::JournalEntry& entry : Entries("CInformationMgr::ShowSnapshotAtScreenRightBottom")) {
        lst << entry.mapArgs.value("path").toString();
    }
    return lst;
}

// szArg picks one argument of the most recent error notice: "operation" for the translated
// headline, "name" for the camera, "errorInfo" for the reason.
QString LastError(const char* szArg)
{
    return StandIn::Journal::Instance().Last("CInformationMgr::ShowLastErrorInfo").mapArgs.value(szArg).toString();
}

// Asked of the preview, not of the journal, so the tests can check notice and log against an
// independent source. The pane must have a preview, as the pointer is used unchecked.
QString LastSnapshotPath(const CPane& pane)
{
    return QString::fromStdString(pane.pController->GetPreview()->GetLastSnapshotPath());
}

// A file of exactly nBytes bytes.
bool MakeFile(const QString& strPath, qint64 nBytes)
{
    QFile file(strPath);
    // resize() sets the length without writing a picture; the size test looks at the byte count,
    // so the content does not matter. The file closes when the object goes out of scope.
    return file.open(QIODevice::WriteOnly) && file.resize(nBytes);
}

} // namespace

class TestLiveViewCaptures : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    // Maps each translation context to the mark put before its texts; Q() and C() above must use
    // the same two marks.
    TestSupport::CMarkingTranslator m_translator{{{"QObject", "[Q]"}, {"CLiveViewController", "[C]"}}};
    std::unique_ptr<QTemporaryDir> m_pCaptures;

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        QVERIFY(m_translator.Install());
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        // Every test and data row gets a new, empty folder, and replacing the old QTemporaryDir
        // deletes the previous one. Files such as gate.jpg therefore cannot be left over from an
        // earlier row.
        m_pCaptures.reset(new QTemporaryDir);
        const QString strFolder = m_pCaptures->path();
        // The folder is entered into the site's data before Init starts the site, so the previews
        // save into it from the beginning. It is captured by value, since the lambda may be kept
        // beyond this statement.
        m_host.EditSite([strFolder](sim::SiteData& site) { site.strCaptureFolder = strFolder; });
        m_host.Init();
        Host()->SetEmailConfigured(true);
    }
    void cleanup()
    {
        // A failed check returns from the test at once, perhaps before the test has taken back its
        // own settings. Low disk space and unconfigured e-mail are undone here, so one failure
        // does not spread to the tests after it.
        CObjectSingleton<CSystemStatusMonitor>::Instance()->SetSnapshotSpaceShort(false);
        Host()->SetEmailConfigured(true);
        m_host.Cleanup();
        // The panes are locals of the tests and are gone by now. A preview still counted here was
        // not stopped by its pane, and the test that left it is the one that fails.
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
    }

    void snapshotTellsAndLogs()
    {
        CPane pane;
        // Without a preview there is no picture to take, and a null preview handed in directly is
        // refused in the same way.
        QVERIFY(!pane.pController->SnapshotPreviewCamera());   // no preview
        QVERIFY(!pane.pController->Snapshot(nullptr));
        QVERIFY(pane.Preview());
        // Starting the preview makes journal entries of its own; clearing them leaves just what
        // the snapshot causes.
        StandIn::Journal::Instance().Clear();

        QVERIFY(pane.pController->SnapshotPreviewCamera());
        const QString strPath = LastSnapshotPath(pane);
        QVERIFY2(strPath.startsWith(m_pCaptures->path() + "/snapshot/cam101_"), qPrintable(strPath));
        QVERIFY(QFile::exists(strPath));
        QCOMPARE(SnapshotNotices(), QStringList{strPath});
        QCOMPARE(SnapshotLog(), QStringList{"204:101:" + strPath});
        QCOMPARE(Entries("CInformationMgr::ShowSnapshotAtScreenRightBottom").first().mapArgs.value("parent").toString(),
                 QStringLiteral("QWidget"));
    }

    void snapshotRefusals_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::newRow("right 3 missing") << "right";
        QTest::newRow("disk space low") << "space";
        QTest::newRow("library refuses") << "library";
    }

    // Each refusal ends the snapshot before its notice and log, for every
    // way a snapshot is asked for.
    void snapshotRefusals()
    {
        QFETCH(QString, refusal);
        CPane pane;
        QVERIFY(pane.Preview());
        const QDir dirSnapshots(m_pCaptures->path() + "/snapshot");
        // The four ways share one pane and one preview, so each refusal must also leave the
        // controller able to serve the next request.
        for (int nWay = 0; nWay < 4; ++nWay) {
            StandIn::Journal::Instance().Clear();
            if (refusal == "right") {
                // The scripted answer lasts for one call and is set again on every pass. The disk
                // flag below stays until it is cleared, which happens after the switch.
                StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckCameraOperRight", false, 1);
            } else if (refusal == "space") {
                CObjectSingleton<CSystemStatusMonitor>::Instance()->SetSnapshotSpaceShort(true);
            } else {
                StandIn::Script::Instance().SetAnswer("CBasePreview::Snapshot", QStringLiteral("Encoder busy"), 1);
            }
            switch (nWay) {
            case 0: QVERIFY(!pane.pController->SnapshotPreviewCamera()); break;
            case 1: QVERIFY(!pane.pController->CustomSnapshot()); break;
            case 2: QVERIFY(!pane.pController->PrintSnapshot()); break;
            // EmailSnapshot is called without a result to check, so its refusal shows only in the
            // journal comparisons that follow.
            default: pane.pController->EmailSnapshot(); break;
            }
            CObjectSingleton<CSystemStatusMonitor>::Instance()->SetSnapshotSpaceShort(false);

            QCOMPARE(SnapshotLog(), QStringList());
            QCOMPARE(SnapshotNotices(), QStringList());
            QCOMPARE(Calls("VantrelGUIToolkit::CPrintCaptureDialog::exec") + Calls("CSendEmailDlg::exec"), 0);
            // A refused snapshot must leave no file behind either, not even a partly written one.
            QCOMPARE(dirSnapshots.entryList(QDir::Files), QStringList());
            if (refusal == "right") {
                // The right is checked before the library is asked: no snapshot call is made at
                // all. The same holds for the disk space below, while a library refusal
                // necessarily comes after the call.
                QCOMPARE(Calls("CBasePreview::Snapshot"), 0);
                QCOMPARE(StandIn::Journal::Instance().Last("CPublicClientController::CheckCameraOperRight")
                             .mapArgs.value("right").toInt(),
                         3);
            } else if (refusal == "space") {
                QCOMPARE(Calls("CBasePreview::Snapshot"), 0);
                QCOMPARE(StandIn::Journal::Instance().Last("CInformationMgr::ShowInfoAtRightBottomANDAddEvent")
                             .mapArgs.value("text").toString(),
                         Q("The disk free space is not enough."));
            } else {
                // This refusal is told as an error with the camera's name and the library's own
                // text, whereas low disk space gives a plain information notice.
                QCOMPARE(LastError("operation"), C("Snapshot failed."));
                QCOMPARE(LastError("name"), QStringLiteral("Entrance Camera"));
                QVERIFY2(LastError("errorInfo").contains("Encoder busy"), qPrintable(LastError("errorInfo")));
            }
        }
    }

    void customSnapshot_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted with a new name") << true;
        QTest::newRow("cancelled") << false;
    }

    void customSnapshot()
    {
        QFETCH(bool, accept);
        CPane pane;
        QVERIFY(pane.Preview());
        QString strTitle;
        QString strParent;
        QString strProposed;
        QString strAutoPath;
        // CustomSnapshot blocks while its dialog is open, so the answer has to be set up
        // beforehand and runs from within that call. A failed QVERIFY in here leaves only the
        // lambda; the comparisons after the call still run.
        TestSupport::CModalAnswer answer([&](QDialog* pDialog) {
            auto* pCapture = qobject_cast<VantrelPlayWindow::CCustomCaptureDialog*>(pDialog);
            QVERIFY(pCapture);
            strTitle = pCapture->windowTitle();
            strParent = pCapture->parentWidget() ? pCapture->parentWidget()->objectName() : QString();
            // Read before the answer is given, because accepting renames the file and this
            // automatic path is then no longer known to the preview.
            strAutoPath = pCapture->GetFilePath();
            auto* pEdit = pCapture->findChild<QLineEdit*>(QStringLiteral("m_pEditName"));
            QVERIFY(pEdit);
            strProposed = pEdit->text();
            QVERIFY(pEdit->validator());
            if (accept) {
                // setText() does not consult the validator, so this text reaches the OK handler as
                // it is and shows that the handler checks the name itself. A path that climbs out
                // of the snapshot folder must not close the dialog.
                pEdit->setText(QStringLiteral("../x"));   // refused: the dialog stays
                pCapture->OnOKBtnClicked();
                QVERIFY(pCapture->isVisible());
                // Typed without an extension; the file is expected as gate.jpg in the same
                // snapshot folder.
                pEdit->setText(QStringLiteral("gate"));
                pCapture->OnOKBtnClicked();
            } else {
                pCapture->OnCancelBtnClicked();
            }
        });
        StandIn::Journal::Instance().Clear();
        QCOMPARE(pane.pController->CustomSnapshot(), accept);
        QCOMPARE(answer.Shown(), 1);
        QCOMPARE(strTitle, C("Custom Snapshot"));
        QCOMPARE(strParent, QStringLiteral("video"));
        QVERIFY2(strAutoPath.startsWith(m_pCaptures->path() + "/snapshot/cam101_"), qPrintable(strAutoPath));
        QCOMPARE(strProposed, QFileInfo(strAutoPath).fileName());
        // The automatic file is gone either way: accepting renames it, and cancelling removes it,
        // so a cancelled snapshot leaves no picture.
        QVERIFY(!QFile::exists(strAutoPath));

        if (accept) {
            const QString strNewPath = m_pCaptures->path() + "/snapshot/gate.jpg";
            QVERIFY(QFile::exists(strNewPath));
            // The preview's last path follows the renaming. Notice and log name the new file too,
            // and there is one of each, so neither was made under the automatic name beforehand.
            QCOMPARE(LastSnapshotPath(pane), strNewPath);
            QCOMPARE(SnapshotNotices(), QStringList{strNewPath});
            QCOMPARE(SnapshotLog(), QStringList{"204:101:" + strNewPath});
        } else {
            QCOMPARE(SnapshotNotices(), QStringList());
            QCOMPARE(SnapshotLog(), QStringList());
        }
    }

    void customSnapshotPaneClosed_data()
    {
        QTest::addColumn<bool>("controllerToo");
        QTest::newRow("video widget closed") << false;
        QTest::newRow("pane closed, controller and video widget") << true;
    }

    // The pane closes while the name is asked: the dialog goes with its
    // parent, and the snapshot ends untold and unlogged.
    void customSnapshotPaneClosed()
    {
        QFETCH(bool, controllerToo);
        CPane pane;
        QVERIFY(pane.Preview());
        // Kept as a raw pointer because the timer may reset pane.pController while CustomSnapshot
        // is still running on that object. The method must therefore touch no member after its
        // dialog returns unless it knows that the controller still exists.
        CLiveViewController* pController = pane.pController.get();
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&]() {
            // The timer fires inside the dialog's own event loop. Until the naming dialog is the
            // active modal widget there is nothing to close, and the timer tries again 10 ms
            // later.
            if (!qobject_cast<VantrelPlayWindow::CCustomCaptureDialog*>(QApplication::activeModalWidget())) {
                return;
            }
            // Stopped before the deletions, so that no further tick can delete the widget a second
            // time.
            closer.stop();
            if (controllerToo) {
                pane.pController.reset();
            }
            // The naming dialog is a child of the video widget and is destroyed along with it,
            // which ends the blocking call without an answer.
            delete pane.pVideo;
            pane.pVideo = nullptr;
        });
        closer.start(10);
        StandIn::Journal::Instance().Clear();
        QVERIFY(!pController->CustomSnapshot());
        // A stopped timer proves that the dialog did appear and the closing ran. Without this
        // check a snapshot refused early would also return false and pass.
        QVERIFY(!closer.isActive());
        QCOMPARE(SnapshotNotices(), QStringList());
        QCOMPARE(SnapshotLog(), QStringList());
    }

    void emailSnapshot_data()
    {
        QTest::addColumn<qint64>("pictureBytes");   // the picture record's file; 0: the snapshot itself
        QTest::addColumn<bool>("configured");
        // -1 means that the question about configuring e-mail must not appear, and no answer is
        // scripted for it; 0 and 1 are the answers given when it does appear.
        QTest::addColumn<int>("configureAnswer");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("sent");
        QTest::newRow("configured") << qint64(0) << true << -1 << true << true;
        QTest::newRow("picture of exactly 5 MB") << kEmailLimit << true << -1 << true << true;
        QTest::newRow("one byte more") << kEmailLimit + 1 << true << -1 << true << false;
        // Answer 1 opens the configuration window and the mail dialog still follows; answer 0 ends
        // there without a mail.
        QTest::newRow("unconfigured, answered 1") << qint64(0) << false << 1 << true << true;
        QTest::newRow("unconfigured, answered 0") << qint64(0) << false << 0 << true << false;
        QTest::newRow("right 200 refused") << qint64(0) << true << -1 << false << false;
    }

    void emailSnapshot()
    {
        QFETCH(qint64, pictureBytes);
        QFETCH(bool, configured);
        QFETCH(int, configureAnswer);
        QFETCH(bool, right);
        QFETCH(bool, sent);
        CPane pane;
        QVERIFY(pane.Preview());
        Host()->SetEmailConfigured(configured);
        if (pictureBytes > 0) {
            const QString strPicture = m_pCaptures->path() + "/picture.jpg";
            QVERIFY(MakeFile(strPicture, pictureBytes));
            // The look-up of the picture record is made to return the prepared file. The size
            // limit is thus tested on the record's file, while the mail is still expected to
            // attach the snapshot's own path.
            StandIn::Script::Instance().SetAnswer("CPublicClientController::FindPictureFileByPath", strPicture, 1);
        }
        if (configureAnswer >= 0) {
            StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo", configureAnswer, 1);
        }
        // Scripted in both directions, so the rows do not depend on the rights the simulated user
        // happens to have. The mail dialog is scripted as well, so that it answers at once.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckOtherOperRight", right, 1);
        StandIn::Script::Instance().SetAnswer("CSendEmailDlg::exec", 1, 1);
        StandIn::Journal::Instance().Clear();

        pane.pController->EmailSnapshot();

        // A fresh snapshot, told and logged, whatever follows.
        const QString strPath = LastSnapshotPath(pane);
        QCOMPARE(SnapshotLog(), QStringList{"204:101:" + strPath});
        // Right 200 is asked once, and the refused row still finds the log entry checked above:
        // the right guards the mailing, not the snapshot.
        QCOMPARE(Entries("CPublicClientController::CheckOtherOperRight").size(), 1);
        QCOMPARE(Entries("CPublicClientController::CheckOtherOperRight").first().mapArgs.value("right").toInt(), 200);

        const QList<StandIn::JournalEntry> lstSizeNotices = Entries("CInformationMgr::ShowInformationAtScreenRightBottom");
        // Of the rows only the one with 5242881 bytes expects the size notice; at 5242880 there is
        // none and the mail goes out.
        QCOMPARE(lstSizeNotices.size(), pictureBytes > kEmailLimit ? 1 : 0);
        if (!lstSizeNotices.isEmpty()) {
            QCOMPARE(lstSizeNotices.first().mapArgs.value("text").toString(),
                     C("The size of file(s) should be less than 5M."));
        }
        const QList<StandIn::JournalEntry> lstQuestions = Entries("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo");
        QCOMPARE(lstQuestions.size(), configureAnswer >= 0 ? 1 : 0);
        if (!lstQuestions.isEmpty()) {
            QCOMPARE(lstQuestions.first().mapArgs.value("title").toString(), C("Information"));
            QCOMPARE(lstQuestions.first().mapArgs.value("text").toString(), C("Do you want to configure email?"));
        }
        QCOMPARE(Calls("CPublicClientController::ShowEMailConfigWindow"), configureAnswer == 1 ? 1 : 0);

        const QList<StandIn::JournalEntry> lstSent = Entries("CSendEmailDlg::exec");
        QCOMPARE(lstSent.size(), sent ? 1 : 0);
        if (sent) {
            const QVariantMap& args = lstSent.first().mapArgs;
            QCOMPARE(args.value("pictures").toStringList(), QStringList{strPath});
            QCOMPARE(args.value("subject").toString(), C("Email Snapshot"));
            // The time in the mail must be the one used to look up the picture record, in seconds
            // since the epoch, shown in local time. Taking it from the journal avoids comparing
            // with a clock that has moved on.
            const QString strTime = QDateTime::fromSecsSinceEpoch(
                StandIn::Journal::Instance().Last("CPublicClientController::FindPictureFileByPath").mapArgs.value("time").toLongLong())
                                        .toString("yyyy-MM-dd hh:mm:ss");
            // Only the two labels pass through translation; the camera's name and the time are
            // appended unmarked, giving "[C]Camera Name: Entrance Camera" on the first line and
            // the creation time on the second.
            QCOMPARE(args.value("body").toString(),
                     C("Camera Name:") + " Entrance Camera\n" + C("Create Time:") + " " + strTime);
            QCOMPARE(args.value("parent").toString(), QStringLiteral("QWidget"));
        }
    }

    void printSnapshot()
    {
        CPane pane;
        QVERIFY(pane.Preview());
        // Scripted as 0, so that the true result below cannot come from an accepted dialog.
        StandIn::Script::Instance().SetAnswer("VantrelGUIToolkit::CPrintCaptureDialog::exec", 0, 1);
        StandIn::Journal::Instance().Clear();
        QVERIFY(pane.pController->PrintSnapshot());   // true whatever the dialog answers

        const QString strPath = LastSnapshotPath(pane);
        QCOMPARE(SnapshotLog(), QStringList{"204:101:" + strPath});
        const QVariantMap args = StandIn::Journal::Instance().Last("VantrelGUIToolkit::CPrintCaptureDialog::exec").mapArgs;
        QCOMPARE(args.value("name").toString(), QStringLiteral("Entrance Camera"));
        QCOMPARE(args.value("path").toString(), strPath);
        const qint64 tPicture =
            StandIn::Journal::Instance().Last("CPublicClientController::FindPictureFileByPath").mapArgs.value("time").toLongLong();
        // Checked first, since a missing time would read as 0 and could still format to a matching
        // date.
        QVERIFY(tPicture > 0);
        QCOMPARE(args.value("time").toString(), QDateTime::fromSecsSinceEpoch(tPicture).toString("yyyy-MM-dd hh:mm:ss"));
    }

    void startRecording()
    {
        CPane pane;
        QVERIFY(!pane.pController->StartRecording());   // no preview
        QVERIFY(pane.Preview());

        StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckCameraOperRight", false, 1);
        QVERIFY(!pane.pController->StartRecording());
        QCOMPARE(StandIn::Journal::Instance().Last("CPublicClientController::CheckCameraOperRight").mapArgs.value("right").toInt(), 4);
        // Without right 4 the preview is never asked to record.
        QCOMPARE(Calls("CBasePreview::StartRecord"), 0);

        // A refusal is told with the text of the host's last error pair.
        Host()->SetLastLibraryError("Replix", 5, "an older failure");
        // The older failure planted just above would be shown if the controller reported a stale
        // error. The notice must carry this new text instead.
        StandIn::Script::Instance().SetAnswer("CBasePreview::StartRecord", QStringLiteral("Record volume locked"), 1);
        QVERIFY(!pane.pController->StartRecording());
        QCOMPARE(LastError("operation"), Q("start recording failed."));
        QCOMPARE(LastError("name"), QStringLiteral("Entrance Camera"));
        QVERIFY2(LastError("errorInfo").contains("Record volume locked"), qPrintable(LastError("errorInfo")));
        const StandIn::JournalEntry byCode = StandIn::Journal::Instance().Last("CPublicClientController::GetErrorInfoByCode");
        int nModule = 0;
        int nCode = 0;
        // Fills both variables by reference with the host's current pair; the text must have been
        // looked up with exactly these two numbers.
        Host()->GetErrorCode(nModule, nCode);
        QCOMPARE(byCode.mapArgs.value("errorModule").toInt(), nModule);
        QCOMPARE(byCode.mapArgs.value("errorCode").toInt(), nCode);
        QVERIFY(!pane.pController->IsRecording());
        // A refused start leaves the record type at StopRecord, so the state never claims a
        // recording that did not begin.
        QCOMPARE(pane.pController->GetRecordType(), int(CLiveViewController::StopRecord));

        // The one-call refusals above are used up, so this start goes through to the simulated
        // library.
        QVERIFY(pane.pController->StartRecording());
        QVERIFY(pane.pController->IsRecording());
        QCOMPARE(pane.pController->GetRecordType(), int(CLiveViewController::ManualRecord));
        StandIn::Journal::Instance().Clear();
        // Starting twice succeeds without a second library call, which would otherwise begin
        // another recording over the running one.
        QVERIFY(pane.pController->StartRecording());   // recording already: nothing new
        QCOMPARE(Calls("CBasePreview::StartRecord"), 0);
        pane.pController->StopRecording();
        QVERIFY(!pane.pController->IsRecording());
    }

    void openSound()
    {
        CPane pane;
        QVERIFY(!pane.pController->OpenSound());   // no preview
        QVERIFY(pane.Preview());
        StandIn::Script::Instance().SetAnswer("CBasePreview::OpenSound", QStringLiteral("No audio channel"), 1);
        QVERIFY(!pane.pController->OpenSound());
        QCOMPARE(LastError("operation"), Q("Open sound failed."));
        QCOMPARE(LastError("name"), QStringLiteral("Entrance Camera"));
        QVERIFY(LastError("errorInfo").contains("No audio channel"));

        // The scripted refusal is spent and the sound opens, which also shows that the failed
        // attempt was not remembered as open.
        QVERIFY(pane.pController->OpenSound());
        StandIn::Journal::Instance().Clear();
        QVERIFY(pane.pController->OpenSound());   // open already
        QCOMPARE(Calls("CBasePreview::OpenSound"), 0);
    }

    // An IP talk asked for while a camera talk runs stops the camera talk,
    // then starts; asked again it stops.
    void voiceTalkKinds()
    {
        CPane pane;
        QVERIFY(!pane.pController->ToggleVoiceTalk(true));   // no preview
        QVERIFY(pane.Preview());
        vantreldesk::ICamera* pCamera = Host()->GetICameraByID(kEntrance);
        // Taken before any talk starts, to be compared with the session that the start of the talk
        // passes on.
        const std::string strSession = pane.pController->GetTalkSession();
        QVERIFY(!strSession.empty());

        pane.pController->SetVoiceChannel(2);
        // The argument chooses the kind: true is the talk with the camera's device, false the IP
        // talk. IsCameraVoiceTalk takes the same flag, so both kinds can be told apart.
        QVERIFY(pane.pController->ToggleVoiceTalk(true));
        QVERIFY(Host()->IsCameraVoiceTalk(pCamera, true));
        QVERIFY(CLiveViewController::IsVoiceTalk());
        StandIn::Journal::Instance().Clear();

        QVERIFY(pane.pController->ToggleVoiceTalk(false));
        QCOMPARE(Calls("CPublicClientController::StopVoiceTalk"), 1);
        const QList<StandIn::JournalEntry> lstStarts = Entries("CPublicClientController::StartVoiceTalk");
        QCOMPARE(lstStarts.size(), 1);
        QCOMPARE(lstStarts.first().mapArgs.value("deviceTalk").toBool(), false);
        QCOMPARE(lstStarts.first().mapArgs.value("session").toString(), QString::fromStdString(strSession));
        // The counts alone would not show the order; the sequence numbers prove that the camera
        // talk was stopped before the IP talk began.
        QVERIFY(Entries("CPublicClientController::StopVoiceTalk").first().nSeq < lstStarts.first().nSeq);
        QVERIFY(Host()->IsCameraVoiceTalk(pCamera, false));
        QVERIFY(!Host()->IsCameraVoiceTalk(pCamera, true));

        StandIn::Journal::Instance().Clear();
        QVERIFY(pane.pController->ToggleVoiceTalk(false));
        // Asking again for the kind that is running is a stop and nothing more: one stop, no new
        // start, and no talk of either kind afterwards.
        QCOMPARE(Calls("CPublicClientController::StopVoiceTalk"), 1);
        QCOMPARE(Calls("CPublicClientController::StartVoiceTalk"), 0);
        QVERIFY(!Host()->IsCameraVoiceTalk(pCamera, false));
        QVERIFY(!CLiveViewController::IsVoiceTalk());

        // Without right 10 nothing starts.
        StandIn::Script::Instance().SetAnswer("CPublicClientController::CheckCameraOperRight", false, 1);
        QVERIFY(!pane.pController->ToggleVoiceTalk(true));
        QCOMPARE(StandIn::Journal::Instance().Last("CPublicClientController::CheckCameraOperRight").mapArgs.value("right").toInt(), 10);
        // The journal was last cleared before the second IP request, so this zero covers both that
        // stop and the refused start.
        QCOMPARE(Calls("CPublicClientController::StartVoiceTalk"), 0);
    }
};

// As the class with Q_OBJECT is defined in this .cpp file, the generated moc source must be
// included after it, or the link fails for want of the meta-object.
QTEST_MAIN(TestLiveViewCaptures)
#include "tst_LiveViewCaptures.moc"

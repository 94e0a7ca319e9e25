// The toolkit's modal dialogs: a scripted next answer runs them without
// showing anything (and is taken once), the tag dialog reports a confirmed
// name with its time, the question box answers 1 or 0, and the print dialog
// builds its page from the picture it was given.
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/PrintCaptureDialog.h>
#include <VantrelGUIToolkit/TagEditDialog.h>
#include <VantrelGUIToolkit/WarningDlg.h>
#include <VantrelGUIToolkit/WarningExDlg.h>

using namespace VantrelGUIToolkit;

namespace {
// The dialog's exec looks up its scripted answer and writes its journal entry under this same
// name, so one string serves both to set the answer and to read the record back.
const QString kTagExec = QStringLiteral("VantrelGUIToolkit::CTagEditDialog::exec");
}

// Scripted tests put an answer in the script, run the dialog and compare the return value, the
// signal and the journal entry; the others work the real widgets. A slot ending in _data supplies
// the rows for the slot of the same name without that ending.
class tst_ToolkitDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Script and journal are shared by the whole process, so a leftover answer or entry would
    // reach the next test. QTest calls this before each test function and each data row.
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void tagDialogScripted_data()
    {
        // The answer is a QVariant because its type counts: a string stands for a typed name, a
        // number for confirm (1) or cancel (0) with the shown name left as it is.
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("savedName"); // empty: nothing saved
        QTest::newRow("typed name") << QVariant(QStringLiteral("Gate")) << QStringLiteral("old") << 1 << QStringLiteral("Gate");
        QTest::newRow("confirm shown") << QVariant(1) << QStringLiteral("old") << 1 << QStringLiteral("old");
        QTest::newRow("cancel") << QVariant(0) << QStringLiteral("old") << 0 << QString();
        // Two spaces count as no name, so exec gives 0 and saves nothing although the operator did
        // not cancel.
        QTest::newRow("blank typed") << QVariant(QStringLiteral("  ")) << QStringLiteral("old") << 0 << QString();
        QTest::newRow("confirm blank") << QVariant(1) << QString() << 0 << QString();
    }

    void tagDialogScripted()
    {
        QFETCH(QVariant, answer);
        QFETCH(QString, shownName);
        QFETCH(int, result);
        QFETCH(QString, savedName);
        QWidget parent;
        CTagEditDialog dlg(&parent);
        dlg.SetTitle(QStringLiteral("Add Custom Tag"));
        dlg.SetTagTime(QStringLiteral("2026-12-27 10:00:05"));
        dlg.SetInputText(shownName);
        // The signal is sent while exec runs, so the spy has to be connected before it.
        QSignalSpy spy(&dlg, &CTagEditDialog::SignalSaveInput);
        // The final 1 limits the answer to one call; the HasAnswer check at the end relies on
        // that.
        StandIn::Script::Instance().SetAnswer(kTagExec, answer, 1);

        QCOMPARE(dlg.exec(), result);
        QVERIFY(!dlg.isVisible());
        // An empty savedName means no signal is expected, and then there is no spy.at(0) to look
        // into, hence the condition below.
        QCOMPARE(spy.count(), savedName.isEmpty() ? 0 : 1);
        if (!savedName.isEmpty()) {
            QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("2026-12-27 10:00:05"));
            QCOMPARE(spy.at(0).at(1).toString(), savedName);
        }
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(kTagExec);
        QCOMPARE(e.mapArgs.value("title").toString(), QStringLiteral("Add Custom Tag"));
        // The journal holds the parent's class name, not its object name.
        QCOMPARE(e.mapArgs.value("parent").toString(), QStringLiteral("QWidget"));
        QCOMPARE(e.vResult.toInt(), result);
        QVERIFY(!StandIn::Script::Instance().HasAnswer(kTagExec));
    }

    // The operator's road: confirm stays off for a blank name; typing a
    // name and pressing confirm saves it once.
    void tagDialogConfirmButton()
    {
        CTagEditDialog dlg;
        dlg.SetTagTime(QStringLiteral("t"));
        QSignalSpy spy(&dlg, &CTagEditDialog::SignalSaveInput);
        // With show() instead of exec() no modal loop blocks the test, which can then send keys
        // and clicks itself and read the outcome from result().
        dlg.show();
        QVERIFY(!dlg.GetConfirmBtn()->isEnabled());
        QTest::keyClicks(dlg.GetNameEdit(), QStringLiteral("Door"));
        QVERIFY(dlg.GetConfirmBtn()->isEnabled());
        // A disabled button ignores clicks, so this step works only because the typed name has
        // enabled it.
        QTest::mouseClick(dlg.GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("Door"));
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void questionBox_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << 1;
        QTest::newRow("no") << 0;
    }

    void questionBox()
    {
        QFETCH(int, answer);
        // CheckMessageInfo is static, so its script and journal name is the function's own and not
        // an exec.
        const QString kCall = QStringLiteral("VantrelGUIToolkit::CWarningDlg::CheckMessageInfo");
        StandIn::Script::Instance().SetAnswer(kCall, answer, 1);
        QWidget parent;
        QCOMPARE(CWarningDlg::CheckMessageInfo(QStringLiteral("Information"), QStringLiteral("Go on?"), &parent, QPixmap()),
                 answer);
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(kCall);
        QCOMPARE(e.mapArgs.value("title").toString(), QStringLiteral("Information"));
        QCOMPARE(e.mapArgs.value("text").toString(), QStringLiteral("Go on?"));
        QCOMPARE(e.vResult.toInt(), answer);
    }

    // Without a script the box is shown; the operator's confirm answers 1,
    // closing it otherwise 0.
    void questionBoxShown()
    {
        for (const bool bConfirm : {true, false}) {
            // CheckMessageInfo blocks until the box closes, so the operator's part is queued
            // beforehand; the zero timer fires inside the box's own event loop.
            QTimer::singleShot(0, [bConfirm] {
                // The caller is never handed the box, so it is found as the active modal widget.
                auto* pDlg = qobject_cast<CWarningDlg*>(QApplication::activeModalWidget());
                QVERIFY(pDlg);
                QCOMPARE(pDlg->GetText(), QStringLiteral("Delete?"));
                if (bConfirm) pDlg->GetConfirmBtn()->click(); else pDlg->reject();
            });
            QCOMPARE(CWarningDlg::CheckMessageInfo(QStringLiteral("Information"), QStringLiteral("Delete?"), nullptr),
                     bConfirm ? 1 : 0);
        }
    }

    void noticeOnlyWarning()
    {
        CWarningExDlg dlgNotice(nullptr, true, QPixmap());
        // isVisibleTo tells whether the button would show if the dialog did. Plain isVisible would
        // be false for both dialogs here, as neither is on screen.
        QVERIFY(!dlgNotice.GetConfirmBtn()->isVisibleTo(&dlgNotice));
        QVERIFY(!dlgNotice.GetText().isEmpty());
        StandIn::Script::Instance().SetAnswer(QStringLiteral("VantrelGUIToolkit::CWarningExDlg::exec"), 0, 1);
        QCOMPARE(dlgNotice.exec(), 0);
        QVERIFY(StandIn::Journal::Instance().Last(QStringLiteral("VantrelGUIToolkit::CWarningExDlg::exec"))
                    .mapArgs.value("noticeOnly").toBool());

        CWarningExDlg dlgQuestion(nullptr, false);
        QVERIFY(dlgQuestion.GetConfirmBtn()->isVisibleTo(&dlgQuestion));
    }

    void printPage_data()
    {
        QTest::addColumn<bool>("withPicture");
        QTest::newRow("picture") << true;
        QTest::newRow("missing picture") << false;
    }

    void printPage()
    {
        QFETCH(bool, withPicture);
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("snap.png"));
        // Without the picture the path still points into the temporary directory, but at a file
        // that was never written.
        if (withPicture) {
            QImage img(320, 240, QImage::Format_RGB32);
            // One solid colour survives scaling unchanged, so a single pixel can be compared
            // exactly.
            img.fill(QColor(0, 0, 255));
            QVERIFY(img.save(strPath));
        }
        CPrintCaptureDialog dlg;
        dlg.SetName(QStringLiteral("Camera 101"));
        dlg.SetTime(QStringLiteral("2026-12-27 10:00:05"));
        // Name, time and path are set before LoadPrint, which builds the page from them.
        dlg.SetPixmapPath(strPath);
        QCOMPARE(dlg.LoadPrint(), withPicture);
        const QImage page = dlg.GetPrintPage();
        // A missing picture makes LoadPrint answer false, yet there is still a page.
        QVERIFY(!page.isNull());
        // The picture is scaled into the page below the two texts.
        const QColor cCentre = page.pixelColor(page.width() / 2, page.height() / 3);
        QCOMPARE(cCentre == QColor(0, 0, 255), withPicture);

        StandIn::Script::Instance().SetAnswer(QStringLiteral("VantrelGUIToolkit::CPrintCaptureDialog::exec"), 1, 1);
        QCOMPARE(dlg.exec(), 1);
        // Print has a journal name apart from exec; it is written once exec ends with 1, and
        // printCancelled shows that it is absent after 0.
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(QStringLiteral("VantrelGUIToolkit::CPrintCaptureDialog::Print"));
        QCOMPARE(e.mapArgs.value("name").toString(), QStringLiteral("Camera 101"));
        QCOMPARE(e.mapArgs.value("path").toString(), strPath);
    }

    void printCancelled()
    {
        CPrintCaptureDialog dlg;
        dlg.LoadPrint();
        StandIn::Script::Instance().SetAnswer(QStringLiteral("VantrelGUIToolkit::CPrintCaptureDialog::exec"), 0, 1);
        QCOMPARE(dlg.exec(), 0);
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("VantrelGUIToolkit::CPrintCaptureDialog::Print")), 0);
    }
};

QTEST_MAIN(tst_ToolkitDialogs)
#include "tst_ToolkitDialogs.moc"

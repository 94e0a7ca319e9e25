// The toolkit's dialog frames: content, title, close button and the bottom
// bar's buttons, including a confirm button routed to another slot.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

using VantrelGUIToolkit::CBaseDialog;
using VantrelGUIToolkit::CBaseDialogWithBottom;

// Drives the two dialog frames with real mouse clicks and checks what a caller can see: title,
// visibility, signals and the dialog result. Each test builds its own dialog, so no state passes
// from one test to the next. CConfirmReceiver is the other object that a confirm click can be
// routed to, and its counter shows whether the slot ran and how often.
class CConfirmReceiver : public QObject
{
    Q_OBJECT
public:
    int m_nCalls = 0;
public slots:
    void OnConfirm() { ++m_nCalls; }
};

class tst_BaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void frame();
    void bottomBar();
    void reConnectReplacesTheDefaultAccept_data();
    void reConnectReplacesTheDefaultAccept();
};

void tst_BaseDialog::frame()
{
    CBaseDialog dlg;
    dlg.SetTitle("Video");
    QCOMPARE(dlg.windowTitle(), QString("Video"));
    QVERIFY(dlg.findChild<QLabel*>("m_pLabelTitle"));
    QCOMPARE(dlg.findChild<QLabel*>("m_pLabelTitle")->text(), QString("Video"));

    // The label is created without a parent; once handed over it must sit somewhere below the
    // set-up widget, which the ancestor check proves.
    QLabel* pContent = new QLabel("content");
    dlg.SetContentWnd(pContent);
    QVERIFY(dlg.GetSetUpUiWidget()->isAncestorOf(pContent));

    // A child of a hidden window reports itself invisible, so the dialog is shown first; otherwise
    // the close button check would pass for the wrong reason.
    dlg.show();
    QVERIFY(!dlg.GetCloseBtn()->isVisible());
    dlg.SetCloseBtnVisible(true);
    QVERIFY(dlg.GetCloseBtn()->isVisible());

    QSignalSpy spySize(&dlg, &CBaseDialog::SignalWndSizeStatusChanged);
    dlg.setWindowState(Qt::WindowMaximized);
    // The state change may arrive later through the event loop, so the count is polled; exactly
    // one signal is expected.
    QTRY_COMPARE(spySize.count(), 1);

    QSignalSpy spyRejected(&dlg, &QDialog::rejected);
    QTest::mouseClick(dlg.GetCloseBtn(), Qt::LeftButton);
    QCOMPARE(spyRejected.count(), 1);
}

void tst_BaseDialog::bottomBar()
{
    CBaseDialogWithBottom dlg;
    dlg.show();
    QPushButton* pCancel = dlg.findChild<QPushButton*>("m_pBtnCancel");
    QVERIFY(pCancel);
    dlg.SetCancelBtnText("Close");
    QCOMPARE(pCancel->text(), QString("Close"));
    dlg.SetConfirmBtnVisible(false);
    QVERIFY(!dlg.GetConfirmBtn()->isVisible());
    dlg.SetConfirmBtnVisible(true);

    QTest::mouseClick(dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Accepting has hidden the dialog, so it is shown again before Cancel is clicked.
    dlg.show();
    QTest::mouseClick(pCancel, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

void tst_BaseDialog::reConnectReplacesTheDefaultAccept_data()
{
    QTest::addColumn<bool>("typed");
    QTest::newRow("member function") << true;
    // The form that takes the slot as a signature string stays for callers that only have the string.
    QTest::newRow("slot string") << false;
}

void tst_BaseDialog::reConnectReplacesTheDefaultAccept()
{
    QFETCH(bool, typed);
    CBaseDialogWithBottom dlg;
    CConfirmReceiver receiver;
    if (typed) {
        dlg.ReConnect(&receiver, &CConfirmReceiver::OnConfirm);
    } else {
        // The string is looked up by name at run time, which is why OnConfirm has to be a declared
        // slot of a Q_OBJECT class.
        dlg.ReConnect(&receiver, SLOT(OnConfirm()));
    }
    dlg.show();
    QSignalSpy spyAccepted(&dlg, &QDialog::accepted);
    QTest::mouseClick(dlg.GetConfirmBtn(), Qt::LeftButton);
    // One call together with no accepted signal shows that the new slot replaces the default
    // accept instead of running beside it, so the dialog stays open.
    QCOMPARE(receiver.m_nCalls, 1);
    QCOMPARE(spyAccepted.count(), 0);
    QVERIFY(dlg.isVisible());
}

QTEST_MAIN(tst_BaseDialog)
#include "tst_BaseDialog.moc"

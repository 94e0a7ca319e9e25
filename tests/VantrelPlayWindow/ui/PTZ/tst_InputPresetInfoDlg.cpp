// The preset-name dialog: which row each mode shows, the 256 preset items,
// the confirmation (button and keys) with the trimmed name, the chosen
// item's data and the field's position, the empty-name refusal, the name
// field's byte limit.
#include "ui/PTZ/InputPresetInfoDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/ToolTip.h>

namespace {

// Test fixture that shows the dialog as soon as it is built. The showing matters because
// isVisible() on a child widget answers false while its window is hidden, so the row checks would
// fail in both modes.
struct Dialog
{
    explicit Dialog(bool bShowPreset) : dlg(nullptr, bShowPreset), spy(&dlg, &CInputPresetInfoDlg::ClickedOKSig)
    {
        dlg.show();
    }
    QLineEdit* Edit() const { return dlg.findChild<QLineEdit*>(QStringLiteral("m_pEditName")); }
    QComboBox* Combo() const { return dlg.findChild<QComboBox*>(QStringLiteral("m_pPresetComboBox")); }
    QWidget* Child(const char* szName) const { return dlg.findChild<QWidget*>(QLatin1String(szName)); }

    // The dialog must be declared before the spy. Members are built in declaration order, and the
    // spy connects to the dialog in its constructor.
    CInputPresetInfoDlg dlg;
    QSignalSpy spy;
};

} // namespace

class tst_InputPresetInfoDlg : public QObject
{
    Q_OBJECT

private slots:
    // The toolkit keeps the last tool tip in static state, and Clear() runs before every test
    // function and data row. Without it, a tip left by an emptyNameRefused row could fail a later
    // check that no tip was shown.
    void init() { VantrelGUIToolkit::CToolTip::Clear(); }

    void rowsByMode_data();
    void rowsByMode();
    void presetItems();
    void confirmKeys_data();
    void confirmKeys();
    void confirmButtonEmitsAndStaysOpen();
    void emptyNameRefused_data();
    void emptyNameRefused();
    void presetModeTakesNoName();
    void nameValidator();
};

void tst_InputPresetInfoDlg::rowsByMode_data()
{
    QTest::addColumn<bool>("bShowPreset");
    QTest::newRow("name") << false;
    QTest::newRow("preset") << true;
}

void tst_InputPresetInfoDlg::rowsByMode()
{
    QFETCH(bool, bShowPreset);
    Dialog d(bShowPreset);
    QCOMPARE(d.Child("labelName")->isVisible(), !bShowPreset);
    QCOMPARE(d.Child("m_pEditName")->isVisible(), !bShowPreset);
    QCOMPARE(d.Child("m_pPresetlabel")->isVisible(), bShowPreset);
    QCOMPARE(d.Child("m_pPresetComboBox")->isVisible(), bShowPreset);
    QCOMPARE(d.dlg.size(), QSize(324, 160));
    QVERIFY(d.dlg.GetCloseBtn()->isVisible());
    auto* pLabel = d.dlg.findChild<QLabel*>(QStringLiteral("labelName"));
    QCOMPARE(pLabel->minimumWidth(), 90);
    QCOMPARE(pLabel->maximumWidth(), 90);
    QCOMPARE(pLabel->buddy(), d.Child("m_pEditName"));
}

void tst_InputPresetInfoDlg::presetItems()
{
    Dialog d(true);
    QComboBox* pCombo = d.Combo();
    QCOMPARE(pCombo->count(), 256);
    // Item data counts from 0 while the text counts from 1 and is padded to two digits, so index 8
    // reads "Preset 09" and index 99 reads "Preset 100".
    for (int i = 0; i < pCombo->count(); ++i) {
        QCOMPARE(pCombo->itemData(i, Qt::UserRole), QVariant(i));
    }
    QCOMPARE(pCombo->itemText(0), QStringLiteral("Preset 01"));
    QCOMPARE(pCombo->itemText(8), QStringLiteral("Preset 09"));
    QCOMPARE(pCombo->itemText(99), QStringLiteral("Preset 100"));
    QCOMPARE(pCombo->itemText(255), QStringLiteral("Preset 256"));
}

void tst_InputPresetInfoDlg::confirmKeys_data()
{
    QTest::addColumn<int>("nKey");
    QTest::addColumn<bool>("bConfirms");
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Select") << int(Qt::Key_Select) << true;
    // Space is the counter-example: sent the same way as the other keys, it must leave the spy
    // empty.
    QTest::newRow("Space") << int(Qt::Key_Space) << false;
}

void tst_InputPresetInfoDlg::confirmKeys()
{
    QFETCH(int, nKey);
    QFETCH(bool, bConfirms);
    Dialog d(false);
    d.dlg.SetNameText(QStringLiteral("  Gate  "));
    // The event goes to the dialog itself and not to the focused field, so the dialog's own key
    // handling is what is tested. sendEvent() delivers before it returns, so the spy can be read
    // at once.
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier);
    QApplication::sendEvent(&d.dlg, &press);
    QCOMPARE(d.spy.count(), bConfirms ? 1 : 0);
    if (bConfirms) {
        QCOMPARE(d.spy.at(0).at(0).toString(), QStringLiteral("Gate"));
    }
    QVERIFY(d.dlg.isVisible());
}

void tst_InputPresetInfoDlg::confirmButtonEmitsAndStaysOpen()
{
    Dialog d(false);
    d.dlg.SetNameText(QStringLiteral("Dock  "));
    QCOMPARE(d.dlg.GetNameText(), QStringLiteral("Dock"));
    d.dlg.GetConfirmBtn()->click();
    QCOMPARE(d.spy.count(), 1);
    QCOMPARE(d.spy.at(0).at(0).toString(), QStringLiteral("Dock"));
    QCOMPARE(d.spy.at(0).at(1).toInt(), 0);
    // The third argument is the top left corner of the name field in screen coordinates, the same
    // point at which the empty-name tip appears.
    QCOMPARE(d.spy.at(0).at(2).toPoint(), d.Edit()->mapToGlobal(QPoint(0, 0)));
    QVERIFY(d.dlg.isVisible());
    // A result still at 0, together with the visible window, shows that confirming did not run
    // accept(), which would set 1 and hide the dialog.
    QCOMPARE(d.dlg.result(), 0);
    QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
}

void tst_InputPresetInfoDlg::emptyNameRefused_data()
{
    QTest::addColumn<QString>("strName");
    QTest::newRow("empty") << QString();
    // Three blanks are not an empty string as typed, but trimming leaves nothing, so this row must
    // be refused like the first.
    QTest::newRow("blanks only") << QStringLiteral("   ");
}

void tst_InputPresetInfoDlg::emptyNameRefused()
{
    QFETCH(QString, strName);
    Dialog d(false);
    d.dlg.SetNameText(strName);
    QTest::keyClick(&d.dlg, Qt::Key_Return);
    QCOMPARE(d.spy.count(), 0);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), QStringLiteral("Name cannot be empty."));
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastPos(), d.Edit()->mapToGlobal(QPoint(0, 0)));
    QVERIFY(d.dlg.isVisible());
}

void tst_InputPresetInfoDlg::presetModeTakesNoName()
{
    Dialog d(true);
    // Index 41 carries the item data 41, and the signal must hand on that zero-based value. The
    // name stays empty here, yet no refusal tip may appear, because the empty-name rule holds only
    // in name mode.
    d.Combo()->setCurrentIndex(41);
    d.dlg.GetConfirmBtn()->click();
    QCOMPARE(d.spy.count(), 1);
    QCOMPARE(d.spy.at(0).at(0).toString(), QString());
    QCOMPARE(d.spy.at(0).at(1).toInt(), 41);
    QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
}

void tst_InputPresetInfoDlg::nameValidator()
{
    Dialog d(false);
    auto* pValidator = qobject_cast<const VantrelGUIToolkit::CRegExpValidator*>(d.Edit()->validator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->GetMaxBytes(), 64);
    d.dlg.SetNameValidator(32);
    // The validator is fetched again because SetNameValidator() may have installed a new object,
    // which would leave the earlier pointer stale.
    pValidator = qobject_cast<const VantrelGUIToolkit::CRegExpValidator*>(d.Edit()->validator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->GetMaxBytes(), 32);
    // The limit is in bytes, and each x takes one, so of the 40 typed characters the first 32 are
    // kept and the other 8 are refused.
    QTest::keyClicks(d.Edit(), QString(40, QLatin1Char('x')));
    QCOMPARE(d.Edit()->text().size(), 32);
}

QTEST_MAIN(tst_InputPresetInfoDlg)
#include "tst_InputPresetInfoDlg.moc"

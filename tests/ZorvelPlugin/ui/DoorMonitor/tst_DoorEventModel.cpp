// The door event table model and the confirmation dialog.
#include "ui/DoorMonitor/ModifyConfirmDlg.h"
#include "ui/DoorMonitor/Model/EventInfoModel.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <HostResources.h>
#include <MarkingTranslator.h>
#include <ModalAnswer.h>

using namespace StatusMonitorPlugin;

namespace {

// Builds a complete event in which just the picture path varies. The picture text is filled in
// even when the path is empty, so the test without a picture shows that the path decides whether
// the capture cell gets any data.
DoorOperationStruct MakeEvent(const QString& strPicturePath)
{
    DoorOperationStruct event;
    event.iSerialNo = 42;
    // Month, day, hour, minute and second have one digit each, so the expected "2024-03-05
    // 07:08:09" also proves the padding with zeros.
    event.dtTime = QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9));
    event.strDoorGroupName = "Building A";
    event.strDoorName = "Main Entrance";
    event.iOperation = 2;
    event.strResult = "Operation command sent";
    event.uReserved = 0xDEADBEEF;
    event.strPictureText = "Main Entrance_20240305070809.jpg";
    event.strPicturePath = strPicturePath;
    return event;
}

} // namespace

// The model tests fill a CEventInfoModel through AddEvent and read it back through the item roles
// a view would use. The dialog tests need no model and check the form and the result of exec().
class tst_DoorEventModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void headers();
    void operationNames_data();
    void operationNames();
    void columnToNumber_data();
    void columnToNumber();
    void rowWithPicture();
    void rowWithoutPicture();
    void textsAreTranslatedInTheModelsContext();

    void confirmDialogForm();
    void confirmDialogResult_data();
    void confirmDialogResult();
};

void tst_DoorEventModel::initTestCase()
{
    InitHostResources();
}

void tst_DoorEventModel::headers()
{
    CEventInfoModel model(nullptr);
    QStringList headers;
    // The list is built from the model's own column count, so a column added, dropped or moved
    // makes the comparison fail.
    for (int c = 0; c < model.columnCount(); ++c) {
        headers << model.headerData(c, Qt::Horizontal).toString();
    }
    QCOMPARE(headers, QStringList({"Serial No.", "Event Time", "Door Group", "Door", "Operation", "Operation result",
                                   "Capture"}));
    QCOMPARE(model.rowCount(), 0);
}

void tst_DoorEventModel::operationNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // The position in the array is the operation code. "Open Door" stands at both 0 and 5, so a
    // name cannot be turned back into a code. These codes are not the command numbers of the
    // command sender, where 2 opens a door; here 2 is "Door Remain Open".
    const char* const names[] = {"Open Door", "Close Door", "Door Remain Open", "Door Remain Close", "Capture",
                                 "Open Door", "Controlled", "Freedom", "Disable", "Visiter Call", "Houser Call"};
    for (int i = 0; i < 11; ++i) {
        QTest::addRow("code %d", i) << i << names[i];
    }
    // One code past each end of the table: both give an empty name and must not read outside it.
    QTest::newRow("code 11") << 11 << "";
    QTest::newRow("code -1") << -1 << "";
}

void tst_DoorEventModel::operationNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(CEventInfoModel::OperationName(code), name);

    CEventInfoModel model(nullptr);
    // The same code goes through a row as well, so the static function and the text in column 4
    // cannot drift apart.
    DoorOperationStruct event = MakeEvent(QString());
    event.iOperation = code;
    model.AddEvent(event);
    QCOMPARE(model.index(0, 4).data().toString(), name);
}

void tst_DoorEventModel::columnToNumber_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("number");
    // Up to column 4 the number is the column plus one, so 0 gives 1 and 4 gives 5. The rows then
    // test the first column past that limit, the last column and a negative one, which all give
    // -1.
    QTest::newRow("0") << 0 << 1;
    QTest::newRow("4") << 4 << 5;
    QTest::newRow("5") << 5 << -1;
    QTest::newRow("6") << 6 << -1;
    QTest::newRow("-1") << -1 << -1;
}

void tst_DoorEventModel::columnToNumber()
{
    QFETCH(int, column);
    // QTEST fetches the expected value from the named data column itself, which is why "number"
    // has no QFETCH.
    QTEST(CEventInfoModel::ColumnToNumber(column), "number");
}

void tst_DoorEventModel::rowWithPicture()
{
    CEventInfoModel model(nullptr);
    model.AddEvent(MakeEvent("/captures/20240305/Main Entrance_20240305070809.jpg"));
    DoorOperationStruct second = MakeEvent(QString());
    // Only the serial number needs to differ for the last check to tell the two rows apart.
    second.iSerialNo = 43;
    model.AddEvent(second);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 7);

    QCOMPARE(model.index(0, 0).data().toString(), QString("42"));
    // The serial number is also available under a role of its own, next to the display text.
    QCOMPARE(model.index(0, 0).data(Qt::UserRole + 2), QVariant(42));
    QCOMPARE(model.index(0, 1).data().toString(), QString("2024-03-05 07:08:09"));
    QCOMPARE(model.index(0, 2).data().toString(), QString("Building A"));
    QCOMPARE(model.index(0, 3).data().toString(), QString("Main Entrance"));
    QCOMPARE(model.index(0, 4).data().toString(), QString("Door Remain Open"));
    QCOMPARE(model.index(0, 5).data().toString(), QString("Operation command sent"));

    const QModelIndex capture = model.index(0, 6);
    // The capture cell shows an icon and no text. File name and path travel in the roles UserRole
    // + 3 and UserRole + 1, so a reader of the display role gets nothing.
    QCOMPARE(capture.data().toString(), QString());
    QCOMPARE(capture.data(Qt::UserRole + 3).toString(), QString("Main Entrance_20240305070809.jpg"));
    QCOMPARE(capture.data(Qt::UserRole + 1).toString(), QString("/captures/20240305/Main Entrance_20240305070809.jpg"));
    const QIcon icon = capture.data(Qt::DecorationRole).value<QIcon>();
    // An icon whose image could not be loaded gives a null pixmap, so this also proves that the
    // picture behind the icon was found.
    QVERIFY(!icon.pixmap(16, 16).isNull());

    // Rows are appended in call order.
    QCOMPARE(model.index(1, 0).data().toString(), QString("43"));
}

void tst_DoorEventModel::rowWithoutPicture()
{
    CEventInfoModel model(nullptr);
    model.AddEvent(MakeEvent(QString()));
    const QModelIndex capture = model.index(0, 6);
    QVERIFY(capture.isValid());
    QVERIFY(capture.data().toString().isEmpty());
    // Without a path the roles must be unset, not merely empty: an invalid variant is what tells a
    // view to draw no icon.
    QVERIFY(!capture.data(Qt::DecorationRole).isValid());
    QVERIFY(!capture.data(Qt::UserRole + 1).isValid());
    QVERIFY(!capture.data(Qt::UserRole + 3).isValid());
}

void tst_DoorEventModel::textsAreTranslatedInTheModelsContext()
{
    // The translator is built for one context name. Texts looked up under another context, for
    // example that of a derived class, would come back unmarked.
    TestSupport::CMarkingTranslator translator("StatusMonitorPlugin::CEventInfoModel");
    QVERIFY(translator.Install());
    CEventInfoModel model(nullptr);
    const QString header = model.headerData(0, Qt::Horizontal).toString();
    const QString name = CEventInfoModel::OperationName(9);
    // Both texts are read while the translator is installed and compared after its removal,
    // because a failed comparison would leave the slot early.
    QVERIFY(translator.Remove());
    QCOMPARE(header, TestSupport::CMarkingTranslator::Marked("Serial No."));
    QCOMPARE(name, TestSupport::CMarkingTranslator::Marked("Visiter Call"));
}

void tst_DoorEventModel::confirmDialogForm()
{
    CModifyConfirmDlg dlg(nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Confirm"));
    QCOMPARE(dlg.size(), QSize(400, 300));
    // Minimum and maximum equal the size, so the user cannot resize the dialog.
    QCOMPARE(dlg.minimumSize(), QSize(400, 300));
    QCOMPARE(dlg.maximumSize(), QSize(400, 300));
    QLabel* pLabel = dlg.findChild<QLabel*>("label");
    QVERIFY(pLabel);
    QCOMPARE(pLabel->text(), QString("Save new settings?"));
    QVERIFY(dlg.GetSetUpUiWidget()->isAncestorOf(pLabel));
    // isVisible() is false for a child as long as its window is hidden, so the dialog has to be
    // shown before the buttons are checked.
    dlg.show();
    QVERIFY(dlg.GetCloseBtn()->isVisible());
    QVERIFY(dlg.GetConfirmBtn()->isVisible());
}

void tst_DoorEventModel::confirmDialogResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    // The buttons are found by object name, so renaming one in the dialog breaks its row. Closing
    // by the title button must count as a refusal, just like cancel.
    QTest::newRow("confirm") << "m_pBtnConfirm" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "m_pBtnCancel" << int(QDialog::Rejected);
    QTest::newRow("close") << "m_pBtnClose" << int(QDialog::Rejected);
}

void tst_DoorEventModel::confirmDialogResult()
{
    QFETCH(QString, button);
    CModifyConfirmDlg dlg(nullptr);
    QPushButton* pButton = dlg.findChild<QPushButton*>(button);
    QVERIFY(pButton);
    // exec() does not return until the dialog ends, so the click has to be arranged beforehand.
    // The object must stay alive until exec() is back.
    TestSupport::CModalAnswer answer([pButton](QDialog*) { QTest::mouseClick(pButton, Qt::LeftButton); });
    QTEST(dlg.exec(), "result");
    // Confirms that the dialog answered was the one under test and not some other modal window.
    QCOMPARE(answer.DialogClass(), QStringLiteral("StatusMonitorPlugin::CModifyConfirmDlg"));
}

// Icons and the dialog need a GUI application, so the guiless macro would not do here.
QTEST_MAIN(tst_DoorEventModel)
#include "tst_DoorEventModel.moc"

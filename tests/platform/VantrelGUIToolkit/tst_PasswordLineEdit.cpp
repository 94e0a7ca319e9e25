// The toolkit's password field: typed text is kept but shown masked, and it
// does not leave the field through the clipboard.
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <VantrelGUIToolkit/PasswordLineEdit.h>

class TestPasswordLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void echoesAsAPassword()
    {
        VantrelGUIToolkit::CPasswordLineEdit edit;
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QTest::keyClicks(&edit, QStringLiteral("k3y-SECRET"));
        QCOMPARE(edit.text(), QStringLiteral("k3y-SECRET"));
        QCOMPARE(edit.echoMode(), QLineEdit::Password);
        QVERIFY(!edit.displayText().contains(QLatin1String("SECRET")));
        QCOMPARE(edit.displayText().size(), edit.text().size());
    }

    void textStaysInTheField()
    {
        VantrelGUIToolkit::CPasswordLineEdit edit;
        edit.setText(QStringLiteral("k3y-SECRET"));
        QApplication::clipboard()->setText(QStringLiteral("before"));
        edit.selectAll();
        edit.copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        edit.cut();   // removes the selection without handing it out
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!edit.dragEnabled());
    }
};

QTEST_MAIN(TestPasswordLineEdit)
#include "tst_PasswordLineEdit.moc"

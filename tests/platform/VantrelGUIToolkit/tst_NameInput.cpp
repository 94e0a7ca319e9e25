// The toolkit's name input: the validator's byte limit in the local code
// page (and its pattern), the line edit that tells a refused keystroke, and
// the tool tip that records what it showed.
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <VantrelGUIToolkit/ValidateLineEdit.h>

using VantrelGUIToolkit::CRegExpValidator;

// The validator is tested on its own first, then inside the line edit, where a refused key must
// leave the text unchanged, raise the signal and, if one is set, show the tip.
class tst_NameInput : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and every data row, so the codec byteLimit()
    // installs for one row does not carry over to the next.
    void cleanup() { VantrelGUIToolkit::SetLocalCodec(nullptr); }

    void byteLimit_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("strText");
        QTest::addColumn<int>("nState");
        // One QChar that takes 3 bytes in UTF-8 and 2 in GB18030, so the same limit of 64 falls at
        // different lengths: 21 * 3 = 63 passes and 22 * 3 = 66 fails, while 32 * 2 = 64 meets the
        // limit exactly and must still pass.
        const QString zh = QString::fromUtf8("\xE4\xB8\xAD");
        QTest::newRow("empty") << QByteArray("UTF-8") << QString() << int(QValidator::Acceptable);
        QTest::newRow("64 ascii") << QByteArray("UTF-8") << QString(64, 'a') << int(QValidator::Acceptable);
        QTest::newRow("65 ascii") << QByteArray("UTF-8") << QString(65, 'a') << int(QValidator::Invalid);
        QTest::newRow("21 chars, 63 utf-8 bytes") << QByteArray("UTF-8") << QString(21, zh.at(0))
                                                  << int(QValidator::Acceptable);
        QTest::newRow("22 chars, 66 utf-8 bytes") << QByteArray("UTF-8") << QString(22, zh.at(0))
                                                  << int(QValidator::Invalid);
        QTest::newRow("32 chars, 64 gb18030 bytes") << QByteArray("GB18030") << QString(32, zh.at(0))
                                                    << int(QValidator::Acceptable);
        QTest::newRow("33 chars, 66 gb18030 bytes") << QByteArray("GB18030") << QString(33, zh.at(0))
                                                    << int(QValidator::Invalid);
    }

    void byteLimit()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, strText);
        QFETCH(int, nState);
        VantrelGUIToolkit::SetLocalCodec(QTextCodec::codecForName(codec));
        CRegExpValidator validator(64, nullptr);
        // validate() takes the text and the cursor position by non-const reference, so both have
        // to be variables.
        int nPos = strText.size();
        QCOMPARE(int(validator.validate(strText, nPos)), nState);
        QCOMPARE(validator.GetMaxBytes(), 64);
    }

    void patternAndLimit()
    {
        // Both rules apply at once: the pattern alone allows 2 to 4 digits, the limit of 3 bytes
        // cuts that to 2 or 3. "1" can still grow into a match and is Intermediate; "1x" cannot
        // and is Invalid.
        CRegExpValidator validator(QRegExp(QStringLiteral("[0-9]{2,4}")), 3, nullptr);
        QString str = QStringLiteral("12");
        int nPos = 2;
        QCOMPARE(validator.validate(str, nPos), QValidator::Acceptable);
        str = QStringLiteral("1");
        QCOMPARE(validator.validate(str, nPos), QValidator::Intermediate);
        str = QStringLiteral("1x");
        QCOMPARE(validator.validate(str, nPos), QValidator::Invalid);
        str = QStringLiteral("1234");   // the pattern would take it, the byte limit does not
        QCOMPARE(validator.validate(str, nPos), QValidator::Invalid);
    }

    void lineEditTellsARefusal()
    {
        VantrelGUIToolkit::CValidateLineEdit edit;
        edit.show();
        // The validator is a child of the edit and is deleted with it.
        edit.setValidator(new CRegExpValidator(4, &edit));
        edit.SetRefusalTip(QStringLiteral("At most 4 bytes."));
        QSignalSpy spy(&edit, &VantrelGUIToolkit::CValidateLineEdit::SignalInputRefused);
        VantrelGUIToolkit::CToolTip::Clear();
        // The keys arrive one at a time: "a" to "d" fill the 4 bytes, then "e" would make 5 and is
        // dropped, which gives exactly one refusal.
        QTest::keyClicks(&edit, QStringLiteral("abcde"));
        QCOMPARE(edit.text(), QStringLiteral("abcd"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), QStringLiteral("At most 4 bytes."));
        // The tip is anchored at the lower left corner of the field, in screen coordinates.
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastPos(), edit.mapToGlobal(QPoint(0, edit.height())));
        QVERIFY(edit.IsInputAcceptable());
        edit.setText(QStringLiteral("toolong"));   // set by the program: not validated
        QVERIFY(!edit.IsInputAcceptable());

        // Without a tip a refusal only signals.
        edit.SetRefusalTip(QString());
        // The field is filled to its limit again, so that the next key is certain to be refused.
        edit.setText(QStringLiteral("abcd"));
        VantrelGUIToolkit::CToolTip::Clear();
        // The spy still holds the earlier refusal, so only the growth of its count is checked.
        const int nBefore = spy.count();
        QTest::keyClick(&edit, Qt::Key_X);
        QVERIFY(spy.count() > nBefore);
        QCOMPARE(edit.text(), QStringLiteral("abcd"));
        QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
    }

    void toolTip()
    {
        // The journal is one shared instance; clearing it makes sure the entry read below was
        // written by this test.
        StandIn::Journal::Instance().Clear();
        QWidget w;
        w.setObjectName(QStringLiteral("field"));
        VantrelGUIToolkit::CToolTip::ShowText(QPoint(10, 20), QStringLiteral("Invalid file name."), &w);
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), QStringLiteral("Invalid file name."));
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastPos(), QPoint(10, 20));
        const StandIn::JournalEntry e = StandIn::Journal::Instance().Last("CToolTip::ShowText");
        QCOMPARE(e.mapArgs.value("text").toString(), QStringLiteral("Invalid file name."));
        QCOMPARE(e.mapArgs.value("widget").toString(), QStringLiteral("field"));
        VantrelGUIToolkit::CToolTip::HideText();
        QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
    }
};

QTEST_MAIN(tst_NameInput)
#include "tst_NameInput.moc"

// The custom snapshot name: the name rules (trimmed, 64 bytes of the local
// code page, the extension, the cut that splits no character, plain names
// of the snapshot's folder only), the rename in place, cancel deleting the
// snapshot, the keys, the picture's size, the form and its texts.
#include "ui/CustomCaptureDialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <VantrelGUIToolkit/ValidateLineEdit.h>
#include <ViewBroker/PublicClientController.h>

#include "MarkingTranslator.h"

using VantrelPlayWindow::CCustomCaptureDialog;

namespace {

// 28 bytes and already ending in ".jpg", so with picture type 0 the name rules leave it as it is.
const QString kAutoName = QStringLiteral("cam101_20261227221500123.jpg");
// The limit is counted in bytes of the local code page: 22 characters of 3 bytes make 66 and are
// refused.
const QString kTooLong = QStringLiteral("Input cannot exceed 64 characters.");
const QString kEmpty = QStringLiteral("Input cannot be empty.");
const QString kExists = QStringLiteral("The file already exists. Please modify your name!");
const QString kInvalid = QStringLiteral("Invalid file name.");

// One object for the whole process, so a picture type set through it lasts beyond the test that
// set it; init() and cleanup() put it back to 0.
CPublicClientController* Host()
{
    return CObjectSingleton<CPublicClientController>::Instance();
}

// A snapshot folder with the snapshot under its automatic name, and the
// dialog set up as its callers do.
struct Fixture
{
    // Each test gets its own folder, snapshot and open dialog. The size matters only to the
    // picture test.
    explicit Fixture(const QSize& size = QSize(64, 48))
    {
        strFolder = dir.path() + QLatin1Char('/');
        strPath = strFolder + kAutoName;
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.save(strPath, "JPG");
        // Read back after saving, since JPEG is lossy: the tests compare the bytes on disk, not
        // the image.
        baContent = ReadAll(strPath);
        dlg.SetTitle(QStringLiteral("Custom Snap Name"));
        dlg.SetText(kAutoName);
        // The dialog is the validator's parent and deletes it.
        dlg.SetValidator(new VantrelGUIToolkit::CRegExpValidator(64, &dlg));
        // From here on GetFilePath() gives this path, until a rename goes through or another
        // picture is set.
        dlg.SetPicture(strPath, kAutoName);
        // Shown because the tests check that the dialog closes or stays open, and click its
        // buttons.
        dlg.show();
    }

    // A file that can't be opened reads as empty, so a missing snapshot fails the comparison with
    // baContent.
    static QByteArray ReadAll(const QString& strPath)
    {
        QFile file(strPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QLineEdit* Edit() const { return dlg.findChild<QLineEdit*>(QStringLiteral("m_pEditName")); }
    QLabel* Picture() const { return dlg.findChild<QLabel*>(QStringLiteral("m_pLabelPic")); }
    QPushButton* Cancel() const { return dlg.findChild<QPushButton*>(QStringLiteral("m_pBtnCancel")); }
    // The files of the folder, by name.
    QStringList Files() const { return QDir(strFolder).entryList(QDir::Files, QDir::Name); }

    // Declared first and so destroyed last: the dialog is gone before the folder is removed with
    // all its files.
    QTemporaryDir dir;
    QString strFolder;
    // The path under the automatic name; it does not follow a rename, the dialog's GetFilePath()
    // does.
    QString strPath;
    QByteArray baContent;
    CCustomCaptureDialog dlg;
};

} // namespace

class tst_CustomCaptureDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each of its data rows.
    void init()
    {
        Host()->SetSnapshotPicType(0);
        VantrelGUIToolkit::SetLocalCodec(nullptr);
        // The last tool tip is shared by all dialogs; cleared, a text found later comes from the
        // current test.
        VantrelGUIToolkit::CToolTip::Clear();
    }
    void cleanup()
    {
        // cleanup() also runs after a failed check, so a row's codec doesn't reach the next one.
        VantrelGUIToolkit::SetLocalCodec(nullptr);
        Host()->SetSnapshotPicType(0);
    }

    void names_data();
    void names();
    void unchangedNameKeepsTheFile();
    void renameOntoAnExistingFileIsRefused();
    void cancelAndExitDeleteTheSnapshot_data();
    void cancelAndExitDeleteTheSnapshot();
    void closeButtonKeepsTheSnapshot();
    void returnKeyActsAsOk();
    void pictureSize_data();
    void pictureSize();
    void form();
    void texts();
};

// Each row: the local code page, the host's picture type, what the operator
// typed; then either the name the file ends with (accepted) or the tool tip
// (refused: the file untouched, the dialog open).
void tst_CustomCaptureDialog::names_data()
{
    // The codec goes by name, because the codec object is looked up only when the row runs.
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<int>("nPicType");
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strExpectedName");
    QTest::addColumn<QString>("strExpectedTip");

    // The lengths sit around byte 60, which is the limit of 64 less the 4 bytes of ".jpg" or
    // ".bmp".
    const QString a59(59, QLatin1Char('a'));
    const QString a58(58, QLatin1Char('a'));
    const QString e = QString::fromUtf8("\xC3\xA9");               // 2 bytes in UTF-8
    const QString zh = QString::fromUtf8("\xE4\xB8\xAD");          // 3 bytes in UTF-8, 2 in GB18030
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");   // 4 bytes in both, a surrogate pair

    QTest::newRow("plain name gets the extension") << QByteArray("UTF-8") << 0 << "abc" << "abc.jpg" << QString();
    // ".JPG" does not count as the extension, so ".jpg" is added after it.
    QTest::newRow("extension is case-sensitive") << QByteArray("UTF-8") << 0 << "abc.JPG" << "abc.JPG.jpg" << QString();
    // Type 1 asks for ".bmp"; a typed ".jpg" is then just part of the name.
    QTest::newRow("bitmap setting") << QByteArray("UTF-8") << 1 << "abc.jpg" << "abc.jpg.bmp" << QString();
    QTest::newRow("blanks trimmed") << QByteArray("UTF-8") << 0 << "  abc \t" << "abc.jpg" << QString();
    QTest::newRow("only blanks") << QByteArray("UTF-8") << 0 << "   " << QString() << kEmpty;
    QTest::newRow("empty") << QByteArray("UTF-8") << 0 << "" << QString() << kEmpty;
    // 62 bytes pass the limit, but with the extension they would be 66, so the name is cut to 60
    // first.
    QTest::newRow("62 bytes cut to 60 + ext") << QByteArray("UTF-8") << 0 << QString(62, 'b')
                                              << QString(60, 'b') + ".jpg" << QString();
    // 60 + 4 is exactly 64: nothing is cut.
    QTest::newRow("60 bytes + ext") << QByteArray("UTF-8") << 0 << QString(60, 'b') << QString(60, 'b') + ".jpg"
                                    << QString();
    // The limit applies to the typed name before any cut: 65 bytes are refused, not shortened.
    QTest::newRow("65 bytes refused") << QByteArray("UTF-8") << 0 << QString(65, 'b') << QString() << kTooLong;
    // A name that has its extension needs no room for it, so the cut to 60 must not be made here;
    // it would take off ".jpg".
    QTest::newRow("64 bytes with ext stay whole") << QByteArray("UTF-8") << 0 << QString(60, 'c') + ".jpg"
                                                  << QString(60, 'c') + ".jpg" << QString();
    // 61 bytes are over the cut but under the limit, so a cut made by length alone would leave
    // ".jp".
    QTest::newRow("61 bytes with ext stay whole") << QByteArray("UTF-8") << 0 << QString(57, 'c') + ".jpg"
                                                  << QString(57, 'c') + ".jpg" << QString();
    // 68 characters as typed, 64 once trimmed: counted before trimming, the name would be refused.
    QTest::newRow("trimmed before the byte count") << QByteArray("UTF-8") << 0 << "  " + QString(64, 'd') + "  "
                                                   << QString(60, 'd') + ".jpg" << QString();

    // Multibyte characters at the cut: the cut keeps whole characters only.
    QTest::newRow("utf-8 2-byte char over byte 60") << QByteArray("UTF-8") << 0 << a59 + e << a59 + ".jpg" << QString();
    // 59 + 3 is 62 bytes. The last character covers bytes 60 to 62, so it goes as a whole and 59
    // letters stay.
    QTest::newRow("utf-8 3-byte char over byte 60") << QByteArray("UTF-8") << 0 << a59 + zh << a59 + ".jpg" << QString();
    // 21 characters are 63 bytes and pass; 60 bytes hold exactly 20 of them, so a character that
    // ends on the cut stays.
    QTest::newRow("utf-8 3-byte chars ending at 60") << QByteArray("UTF-8") << 0 << QString(21, zh.at(0))
                                                     << QString(20, zh.at(0)) + ".jpg" << QString();
    // 58 + 4 is 62 bytes. Both halves of the pair have to go: one left alone is no valid
    // character.
    QTest::newRow("utf-8 surrogate pair over byte 60") << QByteArray("UTF-8") << 0 << a58 + smile << a58 + ".jpg"
                                                       << QString();
    // 22 characters are 66 bytes.
    QTest::newRow("utf-8 counts bytes, not characters") << QByteArray("UTF-8") << 0 << QString(22, zh.at(0))
                                                        << QString() << kTooLong;
    // The same text as in the UTF-8 row, but 59 + 2 is 61 bytes here; the cut still falls inside
    // the last character.
    QTest::newRow("gb18030 2-byte char over byte 60") << QByteArray("GB18030") << 0 << a59 + zh << a59 + ".jpg"
                                                      << QString();
    QTest::newRow("gb18030 4-byte char over byte 60") << QByteArray("GB18030") << 0 << a58 + smile << a58 + ".jpg"
                                                      << QString();
    // 32 characters of 2 bytes just reach 64, and the cut at 60 keeps 30. In UTF-8 the same name
    // would be 96 bytes and refused.
    QTest::newRow("gb18030 32 chars are 64 bytes") << QByteArray("GB18030") << 0 << QString(32, zh.at(0))
                                                   << QString(30, zh.at(0)) + ".jpg" << QString();
    QTest::newRow("gb18030 33 chars refused") << QByteArray("GB18030") << 0 << QString(33, zh.at(0)) << QString()
                                              << kTooLong;

    // Only a plain file name of the snapshot's folder.
    QTest::newRow("parent path") << QByteArray("UTF-8") << 0 << "../x" << QString() << kInvalid;
    // As plain text ".." would become "...jpg", a usable name; it is the typed name that is
    // judged.
    QTest::newRow("parent") << QByteArray("UTF-8") << 0 << ".." << QString() << kInvalid;
    QTest::newRow("current") << QByteArray("UTF-8") << 0 << "." << QString() << kInvalid;
    QTest::newRow("slash") << QByteArray("UTF-8") << 0 << "a/b" << QString() << kInvalid;
    // Backslash and colon are refused wherever the test runs, also where the file system would
    // take them.
    QTest::newRow("backslash") << QByteArray("UTF-8") << 0 << "a\\b" << QString() << kInvalid;
    QTest::newRow("colon") << QByteArray("UTF-8") << 0 << "c:x" << QString() << kInvalid;
    // Read as a C string the name would end at the NUL, so the file would be called "x" and not
    // what was typed.
    QTest::newRow("nul") << QByteArray("UTF-8") << 0 << QStringLiteral("x") + QChar(0) + QStringLiteral("y") << QString() << kInvalid;
    QTest::newRow("absolute") << QByteArray("UTF-8") << 0 << "/tmp/x.jpg" << QString() << kInvalid;
    // Two dots are refused as the whole name, not as a part of one.
    QTest::newRow("dots inside a name are fine") << QByteArray("UTF-8") << 0 << "a..b" << "a..b.jpg" << QString();
}

void tst_CustomCaptureDialog::names()
{
    QFETCH(QByteArray, codec);
    QFETCH(int, nPicType);
    QFETCH(QString, strTyped);
    QFETCH(QString, strExpectedName);
    QFETCH(QString, strExpectedTip);
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    // codecForName() gives null for a codec this Qt doesn't have.
    QVERIFY(pCodec);
    // Codec and picture type are set before the dialog is built, so they hold for its whole life.
    VantrelGUIToolkit::SetLocalCodec(pCodec);
    Host()->SetSnapshotPicType(nPicType);

    Fixture f;
    // QLineEdit does not validate text given to setText(), so names too long for the validator
    // still reach the dialog's own check.
    f.Edit()->setText(strTyped);
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);

    if (strExpectedTip.isEmpty()) {
        QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
        QVERIFY(!f.dlg.isVisible());
        QCOMPARE(f.dlg.GetFilePath(), f.strFolder + strExpectedName);
        // Exactly one file, under the new name: the snapshot was moved, not copied.
        QCOMPARE(f.Files(), QStringList{strExpectedName});
        QCOMPARE(Fixture::ReadAll(f.dlg.GetFilePath()), f.baContent);
        QVERIFY(VantrelGUIToolkit::CToolTip::LastText().isEmpty());
    } else {
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), strExpectedTip);
        // The tip belongs at the top left corner of the name field, in screen coordinates.
        QCOMPARE(VantrelGUIToolkit::CToolTip::LastPos(), f.Edit()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(f.dlg.isVisible());
        // Rejected is also the result of a dialog that has not finished; together with the dialog
        // being visible it means that nothing was decided.
        QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
        QCOMPARE(f.dlg.GetFilePath(), f.strPath);
        QCOMPARE(f.Files(), QStringList{kAutoName});
        QCOMPARE(Fixture::ReadAll(f.strPath), f.baContent);
    }
}

void tst_CustomCaptureDialog::unchangedNameKeepsTheFile()
{
    Fixture f;
    // Taken before the click: the same time afterwards shows that the file was not written again.
    const QDateTime tModified = QFileInfo(f.strPath).lastModified();
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.dlg.GetFilePath(), f.strPath);
    QCOMPARE(f.Files(), QStringList{kAutoName});
    QCOMPARE(QFileInfo(f.strPath).lastModified(), tModified);
}

void tst_CustomCaptureDialog::renameOntoAnExistingFileIsRefused()
{
    Fixture f;
    QFile taken(f.strFolder + QStringLiteral("taken.jpg"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("other picture");
    // Closed so that its content is on disk before the dialog looks at the folder.
    taken.close();

    // Typed without the extension: the clash is with the finished name, "taken.jpg".
    f.Edit()->setText(QStringLiteral("taken"));
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), kExists);
    QVERIFY(f.dlg.isVisible());
    QCOMPARE(f.dlg.GetFilePath(), f.strPath);
    QCOMPARE(Fixture::ReadAll(f.strPath), f.baContent);
    // The file in the way has to keep its content, not just its name.
    QCOMPARE(Fixture::ReadAll(taken.fileName()), QByteArray("other picture"));

    // The operator picks another name: now it goes through.
    f.Edit()->setText(QStringLiteral("free"));
    // A refusal leaves the dialog usable, so the same one takes the second try.
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.dlg.GetFilePath(), f.strFolder + QStringLiteral("free.jpg"));
}

void tst_CustomCaptureDialog::cancelAndExitDeleteTheSnapshot_data()
{
    QTest::addColumn<bool>("bExitKey");
    QTest::newRow("cancel button") << false;
    QTest::newRow("exit key") << true;
}

void tst_CustomCaptureDialog::cancelAndExitDeleteTheSnapshot()
{
    QFETCH(bool, bExitKey);
    Fixture f;
    // A name typed but not confirmed must not count: the file to delete is still the one under the
    // automatic name.
    f.Edit()->setText(QStringLiteral("renamed"));
    if (bExitKey) {
        // The Exit key has no text: sent as the event a keypad gives.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Exit, Qt::NoModifier);
        // sendEvent() returns after the event is handled, so the checks below see its outcome.
        QApplication::sendEvent(&f.dlg, &press);
    } else {
        QTest::mouseClick(f.Cancel(), Qt::LeftButton);
    }
    QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
    QVERIFY(!f.dlg.isVisible());
    QVERIFY(f.Files().isEmpty());
}

void tst_CustomCaptureDialog::closeButtonKeepsTheSnapshot()
{
    Fixture f;
    QVERIFY(f.dlg.GetCloseBtn()->isVisible());
    QTest::mouseClick(f.dlg.GetCloseBtn(), Qt::LeftButton);
    QCOMPARE(f.dlg.result(), int(QDialog::Rejected));
    // The result is the same as for Cancel, but the file stays; the result alone does not tell a
    // caller which of the two happened.
    QCOMPARE(f.Files(), QStringList{kAutoName});
}

void tst_CustomCaptureDialog::returnKeyActsAsOk()
{
    Fixture f;
    f.Edit()->setText(QStringLiteral("by key"));
    f.Edit()->setFocus();
    // The key goes to the name field, where the operator's focus is, and must end in the same
    // rename as the OK button.
    QTest::keyClick(f.Edit(), Qt::Key_Return);
    QCOMPARE(f.dlg.result(), int(QDialog::Accepted));
    QCOMPARE(f.Files(), QStringList{QStringLiteral("by key.jpg")});
}

void tst_CustomCaptureDialog::pictureSize_data()
{
    QTest::addColumn<QSize>("sizePicture");
    QTest::addColumn<QSize>("sizeShown");
    // The sides are limited to 380 and 260 each, without keeping the proportions: 1920 x 1080
    // becomes 380 x 260.
    QTest::newRow("large picture is fitted") << QSize(1920, 1080) << QSize(380, 260);
    QTest::newRow("small picture keeps its size") << QSize(320, 240) << QSize(320, 240);
    // The width of 200 is below its limit and stays, the height of 600 drops to 260; a
    // proportional fit would have narrowed the picture too.
    QTest::newRow("each side clamped by itself") << QSize(200, 600) << QSize(200, 260);
}

void tst_CustomCaptureDialog::pictureSize()
{
    QFETCH(QSize, sizePicture);
    QFETCH(QSize, sizeShown);
    Fixture f(sizePicture);
    QVERIFY(f.Picture()->pixmap());
    QCOMPARE(f.Picture()->pixmap()->size(), sizeShown);
    // The label has one size for all rows: the picture never changes the layout.
    QCOMPARE(f.Picture()->size(), QSize(382, 260));

    // A file that is no picture leaves the area empty.
    const QString strBroken = f.strFolder + QStringLiteral("broken.jpg");
    QFile broken(strBroken);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    f.dlg.SetPicture(strBroken, QStringLiteral("broken.jpg"));
    // Either no pixmap at all or a null one counts as empty; the earlier picture must not stay.
    QVERIFY(!f.Picture()->pixmap() || f.Picture()->pixmap()->isNull());
    // The path is taken over even when the file can't be shown.
    QCOMPARE(f.dlg.GetFilePath(), strBroken);
}

void tst_CustomCaptureDialog::form()
{
    Fixture f;
    QCOMPARE(f.dlg.size(), QSize(491, 430));
    QWidget* pContent = f.dlg.GetSetUpUiWidget();
    // Edit() finds the field as a plain QLineEdit; the cast proves the toolkit's own class.
    QVERIFY(qobject_cast<VantrelGUIToolkit::CValidateLineEdit*>(f.Edit()));
    QCOMPARE(f.Edit()->size(), QSize(379, 28));
    // focusWidget() names the child that has the focus within the dialog, so the check does not
    // need the window to be active.
    QCOMPARE(f.dlg.focusWidget(), static_cast<QWidget*>(f.Edit()));
    QVERIFY(f.Edit()->validator());
    for (const char* szName : {"layoutWidget", "labelName", "label", "frame"}) {
        // The message names the widget that is missing.
        QVERIFY2(pContent->findChild<QWidget*>(szName), szName);
    }
    QCOMPARE(pContent->findChild<QWidget*>("layoutWidget")->geometry(), QRect(30, 30, 411, 331));
    QCOMPARE(f.Picture()->alignment(), Qt::AlignCenter);
    // With the Ignored policy the layout pays no heed to the width of the picture in the label.
    QCOMPARE(f.Picture()->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);

    f.Edit()->setText(QStringLiteral("  spaced  "));
    QCOMPARE(f.dlg.GetText(), QStringLiteral("spaced"));
    f.dlg.SetLabelText(QStringLiteral("File:"));
    QCOMPARE(pContent->findChild<QLabel*>("labelName")->text(), QStringLiteral("File:"));

    // A null validator leaves the one set before.
    const QValidator* pBefore = f.Edit()->validator();
    f.dlg.SetValidator(nullptr);
    QCOMPARE(f.Edit()->validator(), pBefore);
}

void tst_CustomCaptureDialog::texts()
{
    // Two contexts with different marks, so each text also shows the context it was looked up in:
    // the labels in one, the tool tips in the other.
    TestSupport::CMarkingTranslator translator(
        {{"CCustomCaptureDialog", "[form]"}, {"VantrelPlayWindow::CCustomCaptureDialog", "[dlg]"}});
    // Installed before the dialog is built, because the labels get their texts then.
    QVERIFY(translator.Install());
    Fixture f;
    QCOMPARE(f.dlg.GetSetUpUiWidget()->findChild<QLabel*>("labelName")->text(), QStringLiteral("[form]Name:"));
    QCOMPARE(f.dlg.GetSetUpUiWidget()->findChild<QLabel*>("label")->text(), QStringLiteral("[form]Image:"));

    // A refused name leaves the dialog open, so one dialog serves all four tips in turn.
    f.Edit()->setText(QString());
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), "[dlg]" + kEmpty);
    f.Edit()->setText(QString(65, 'x'));
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), "[dlg]" + kTooLong);
    f.Edit()->setText(QStringLiteral("a/b"));
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), "[dlg]" + kInvalid);
    QFile taken(f.strFolder + QStringLiteral("taken.jpg"));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    // Left empty: only the existence of the file matters for this tip.
    taken.close();
    f.Edit()->setText(QStringLiteral("taken"));
    QTest::mouseClick(f.dlg.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), "[dlg]" + kExists);
}

QTEST_MAIN(tst_CustomCaptureDialog)
#include "tst_CustomCaptureDialog.moc"

// The Convert Play submenu: the built-in lists, the codes that the button
// sends for a choice, and a camera's own list replacing the built-in one
// (unknown codes dropped, the camera's order kept, the free bit-rate field).
#include "ui/ConvertPlaybackMenuWidget.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

#include <VantrelGUIToolkit/TextCodec.h>

using Featurix::VideoResolutionEntryOfPlayConvert;
using VantrelPlayWindow::CConvertPlaybackMenuWidget;

namespace {

// Display order, not code order: the position says nothing about the code sent. "VGA" stands at
// position 5 and sends 16, "HD1080i" at 11 sends 27, and "2448*2048" at 15 sends 31.
const QStringList kResolutions = {"DCIF",   "CIF",    "QCIF",   "4CIF",    "CIF2",      "VGA",      "UXGA",      "SVGA",
                                  "HD720p", "XVGA",   "HD900p", "HD1080i", "2560*1920", "1600*304", "2048*1536", "2448*2048"};
// The tests expect the code to be the position plus one: "16" sends 1, "1024" at position 18 sends
// 19, and "16384" at position 26 sends 27. Code 28 is thus the first one past the list.
const QStringList kBitRates = {"16",  "32",  "48",  "64",  "80",   "96",   "128",  "160",  "192",
                               "224", "256", "320", "384", "448",  "512",  "640",  "768",  "896",
                               "1024", "1280", "1536", "1792", "2048", "3072", "4096", "8192", "16384"};
// The position matches the code at the start ("1" is 5) but not later on: "15" at position 12
// sends 14, "18" at 14 sends 15, and "22" at 16 sends 16.
const QStringList kFrameRates = {"Full Frame", "1/16", "1/8", "1/4", "1/2", "1",  "2",  "4",  "6",
                                 "8",          "10",   "12",  "15",  "16",  "18", "20", "22"};

// The child controls of one widget, found by object name. The pointers belong to the widget and
// are good only while it lives.
struct Form
{
    // findChild() gives null for a name it doesn't find, so these strings have to follow any
    // renaming in the widget.
    explicit Form(CConvertPlaybackMenuWidget& widget)
        : pResolution(widget.findChild<QComboBox*>("m_pComboResolution")),
          pBitRate(widget.findChild<QComboBox*>("m_pComboVideoBitrate")),
          pFrameRate(widget.findChild<QComboBox*>("m_pComboFrameRate")),
          pEditBitRate(widget.findChild<QLineEdit*>("m_pEditBitrate")),
          pButton(widget.findChild<QPushButton*>("VantrelGUIToolkit__CPushButton"))
    {
    }
    QComboBox* pResolution;
    QComboBox* pBitRate;
    QComboBox* pFrameRate;
    QLineEdit* pEditBitRate;
    QPushButton* pButton;
};

// Keeps the row order, so a comparison with the result checks the order of the entries as well as
// their texts.
QStringList Items(const QComboBox* pCombo)
{
    QStringList lst;
    for (int i = 0; i < pCombo->count(); ++i) {
        lst.append(pCombo->itemText(i));
    }
    return lst;
}

// The codes the button sends.
QList<int> Press(CConvertPlaybackMenuWidget& widget)
{
    // The spy records only what is emitted after it is built, so it comes before the click.
    QSignalSpy spy(&widget, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback);
    Form(widget).pButton->click();
    // No emission, or more than one, gives an empty list, which fails a comparison with any three
    // codes.
    if (spy.count() != 1) {
        return {};
    }
    // The order is resolution, bit rate, frame rate.
    return {spy.first().at(0).toInt(), spy.first().at(1).toInt(), spy.first().at(2).toInt()};
}

// Frame rates come before bit rates here, the reverse of the order in the signal; both are vectors
// of int, so the compiler accepts them swapped. Fields not set here, such as the bit-rate limits,
// keep the entry's own initial values.
VideoResolutionEntryOfPlayConvert Resolution(int nIndex, const char* szName, std::vector<int> vecFrameRate,
                                             std::vector<int> vecBitRate)
{
    VideoResolutionEntryOfPlayConvert entry;
    entry.nIndex = nIndex;
    entry.strName = szName;
    entry.vecFrameRate = std::move(vecFrameRate);
    entry.vecBitRate = std::move(vecBitRate);
    return entry;
}

} // namespace

class tst_ConvertPlaybackMenuWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void choice_data();
    void choice();
    void cameraList();
    void freeBitRate();
    void emptyCameraList();
    void nameInLocalCodePage();
};

void tst_ConvertPlaybackMenuWidget::defaults()
{
    CConvertPlaybackMenuWidget widget(nullptr);
    const Form form(widget);
    QCOMPARE(Items(form.pResolution), kResolutions);
    QCOMPARE(Items(form.pBitRate), kBitRates);
    QCOMPARE(Items(form.pFrameRate), kFrameRates);
    QCOMPARE(form.pResolution->currentText(), QStringLiteral("DCIF"));
    QCOMPARE(form.pBitRate->currentText(), QStringLiteral("16"));
    QCOMPARE(form.pFrameRate->currentText(), QStringLiteral("Full Frame"));
    // isHidden() instead of isVisible(): the widget itself is not shown, so isVisible() would be
    // false for both controls and could not tell them apart.
    QVERIFY(form.pEditBitRate->isHidden());
    QVERIFY(!form.pBitRate->isHidden());
    // "DCIF" is code 0, "16" is code 1 and "Full Frame" is code 0.
    QCOMPARE(Press(widget), (QList<int>{0, 1, 0}));
}

void tst_ConvertPlaybackMenuWidget::choice_data()
{
    // QFETCH in choice() finds the columns by these names and types.
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("bitRate");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<QList<int>>("codes");

    QTest::newRow("CIF, 16, 15") << "CIF" << "16" << "15" << QList<int>{1, 1, 14};
    // "18" stands at position 14 but must send 15, so this row fails if the position is sent in
    // place of the code.
    QTest::newRow("18 between 16 and 20") << "HD1080i" << "1024" << "18" << QList<int>{27, 19, 15};
    QTest::newRow("last of each") << "2448*2048" << "16384" << "22" << QList<int>{31, 27, 16};
    QTest::newRow("full frame") << "VGA" << "8192" << "Full Frame" << QList<int>{16, 26, 0};
}

void tst_ConvertPlaybackMenuWidget::choice()
{
    QFETCH(QString, resolution);
    QFETCH(QString, bitRate);
    QFETCH(QString, frameRate);
    QFETCH(QList<int>, codes);
    CConvertPlaybackMenuWidget widget(nullptr);
    const Form form(widget);
    // A new resolution refills the two other lists.
    form.pBitRate->setCurrentIndex(5);
    // The refill hangs on a change of the current item. "DCIF" is current at first, so a data row
    // for it would change nothing and leave the bit rate at index 5.
    form.pResolution->setCurrentText(resolution);
    QCOMPARE(form.pBitRate->currentIndex(), 0);
    QCOMPARE(Items(form.pFrameRate), kFrameRates);
    // Both are set after the resolution, because its refill puts the bit rate back to the first
    // entry.
    form.pBitRate->setCurrentText(bitRate);
    form.pFrameRate->setCurrentText(frameRate);
    QCOMPARE(Press(widget), codes);
}

void tst_ConvertPlaybackMenuWidget::cameraList()
{
    CConvertPlaybackMenuWidget widget(nullptr);
    const Form form(widget);
    // Codes 28 (bit rate) and 17 (frame rate) have no name.
    widget.SetConvertPlayResolutions({Resolution(19, "1280*720", {14, 17, 0, 5}, {23, 28, 1}),
                                      Resolution(3, "704*576", {2}, {7})});
    // The names come from the records, not from the built-in list, and both built-in neighbours
    // and order are gone.
    QCOMPARE(Items(form.pResolution), (QStringList{"1280*720", "704*576"}));
    // From {23, 28, 1}: 23 is "2048", 28 is dropped and 1 is "16", in that order and not sorted.
    QCOMPARE(Items(form.pBitRate), (QStringList{"2048", "16"}));
    QCOMPARE(Items(form.pFrameRate), (QStringList{"15", "Full Frame", "1"}));
    // The first entry of each list is current after the call, so the codes are 19, 23 and 14.
    QCOMPARE(Press(widget), (QList<int>{19, 23, 14}));

    // Each record carries its own two lists: the second one leaves code 7 ("128") and code 2
    // ("1/8").
    form.pResolution->setCurrentIndex(1);
    QCOMPARE(Items(form.pBitRate), QStringList{"128"});
    QCOMPARE(Items(form.pFrameRate), QStringList{"1/8"});
    QCOMPARE(Press(widget), (QList<int>{3, 7, 2}));
    QVERIFY(form.pEditBitRate->isHidden());
}

void tst_ConvertPlaybackMenuWidget::freeBitRate()
{
    CConvertPlaybackMenuWidget widget(nullptr);
    const Form form(widget);
    VideoResolutionEntryOfPlayConvert free = Resolution(1, "CIF", {0}, {});
    // With this flag off the three numbers below feed the edit field: the default becomes its
    // text, the minimum and maximum the range of its validator.
    free.bBitRateList = false;
    free.nMinBitRate = 32;
    free.nMaxBitRate = 2048;
    free.nDefaultBitRate = 512;
    widget.SetConvertPlayResolutions({free});
    QVERIFY(!form.pEditBitRate->isHidden());
    QVERIFY(form.pBitRate->isHidden());
    QCOMPARE(form.pEditBitRate->text(), QStringLiteral("512"));
    // A validator of another class gives null here, so the check below also covers its type.
    const auto* pValidator = qobject_cast<const QIntValidator*>(form.pEditBitRate->validator());
    QVERIFY(pValidator);
    QCOMPARE(pValidator->bottom(), 32);
    QCOMPARE(pValidator->top(), 2048);
    QCOMPARE(form.pBitRate->count(), 0);
    // Only the bit-rate list is read, and it is empty.
    QCOMPARE(Press(widget), (QList<int>{1, 0, 0}));

    // The last record decides which of the two controls shows.
    widget.SetConvertPlayResolutions({free, Resolution(3, "4CIF", {0}, {1})});
    QVERIFY(form.pEditBitRate->isHidden());
    QVERIFY(!form.pBitRate->isHidden());
    widget.SetConvertPlayResolutions({Resolution(3, "4CIF", {0}, {1}), free});
    QVERIFY(!form.pEditBitRate->isHidden());
    QVERIFY(form.pBitRate->isHidden());
}

void tst_ConvertPlaybackMenuWidget::emptyCameraList()
{
    CConvertPlaybackMenuWidget widget(nullptr);
    const Form form(widget);
    // Both lists leave their first entry, so that a refill, which would go back to it, shows in
    // the codes below.
    form.pBitRate->setCurrentIndex(1);
    form.pFrameRate->setCurrentIndex(3);
    widget.SetConvertPlayResolutions({});
    QCOMPARE(form.pResolution->count(), 0);
    QCOMPARE(Items(form.pBitRate), kBitRates);
    QCOMPARE(Items(form.pFrameRate), kFrameRates);
    // With no resolution to choose the first code is 0. The other two choices outlive the call:
    // index 1 is "32", code 2, and index 3 is "1/4", code 3.
    QCOMPARE(Press(widget), (QList<int>{0, 2, 3}));
}

void tst_ConvertPlaybackMenuWidget::nameInLocalCodePage()
{
    VantrelGUIToolkit::SetLocalCodec(QTextCodec::codecForName("ISO-8859-1"));
    CConvertPlaybackMenuWidget widget(nullptr);
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // split the "C" of "CIF" would become part of it.
    widget.SetConvertPlayResolutions({Resolution(1, "\xB5" "CIF", {0}, {1})});
    // Reset before the comparison, since a failing QCOMPARE leaves the function at once and the
    // codec would stay set. It also shows that the name is converted during the call above, not
    // when it is read.
    VantrelGUIToolkit::SetLocalCodec(nullptr);
    // Byte B5 in ISO-8859-1 is U+00B5, which UTF-8 writes as C2 B5.
    QCOMPARE(Form(widget).pResolution->itemText(0), QString::fromUtf8("\xC2\xB5" "CIF"));
}

QTEST_MAIN(tst_ConvertPlaybackMenuWidget)
#include "tst_ConvertPlaybackMenuWidget.moc"

// The capture preview dialog: what it shows, its buttons and its refresh.
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <HostResources.h>
#include <PageHelpers.h>
#include <VantrelGUIToolkit/PushButton.h>
#include <VantrelGUIToolkit/ToolPushButton.h>

#include "ui/Public/DlgPreviewPicture.h"

using StatusMonitorPlugin::CDlgPreviewPicture;

namespace {

// Checks the picture preview dialog from the outside: it finds the label and buttons by object
// name, compares the displayed picture with an expected image and counts the emitted signals. The
// refresh test writes a file of each kind into a temporary folder, hands its path to the dialog
// and expects either that picture or the failure picture named here. The host resources have to be
// loaded first, because the failure picture comes from them.
const char* const kFailedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/GetPicFailed.png";

// Reads the picture back from the preview label, so the tests compare what the dialog holds and
// not what was passed in.
QImage Shown(CDlgPreviewPicture& dlg)
{
    return TestSupport::Shown(dlg, "m_pLabelPixmapPreview");
}

// A new QPixmap has undefined content until it is filled, so the fill is needed for a repeatable
// comparison.
QPixmap Tile(const QColor& colour, const QSize& size = QSize(64, 48))
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class TestDlgPreviewPicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        InitHostResources();
        // Without this check a missing resource would make the expected failure picture a null
        // image, and the failing rows of refreshCapture could no longer tell the failure picture
        // from an empty label.
        QVERIFY(!QPixmap(kFailedPicture).isNull());
    }

    void construction()
    {
        const QPixmap pixmap = Tile(Qt::red);
        CDlgPreviewPicture dlg(pixmap, nullptr);
        QCOMPARE(dlg.size(), QSize(800, 700));
        QCOMPARE(dlg.minimumSize(), QSize(800, 700));
        QCOMPARE(dlg.maximumSize(), QSize(800, 700));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Picture preview"));
        // The dialog isn't shown in this test, so isVisible() would be false for each child;
        // isHidden() tells whether a widget was hidden explicitly.
        QVERIFY(!dlg.GetCloseBtn()->isHidden());
        QCOMPARE(Shown(dlg), pixmap.toImage());
        QLabel* pLabel = dlg.findChild<QLabel*>("m_pLabelPixmapPreview");
        QVERIFY(pLabel->hasScaledContents());
        QCOMPARE(pLabel->alignment(), Qt::AlignCenter);

        auto* pCapture = dlg.findChild<VantrelGUIToolkit::CToolPushButton*>("m_pBtnCapture");
        auto* pOpen = dlg.findChild<VantrelGUIToolkit::CPushButton*>("m_pBtnOpenDoor");
        QVERIFY(pCapture && pOpen);
        QCOMPARE(pCapture->text(), QStringLiteral("Capture Again"));
        QCOMPARE(pCapture->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        QVERIFY(!pCapture->icon().isNull());
        QCOMPARE(pCapture->minimumSize(), QSize(110, 24));
        QCOMPARE(pOpen->text(), QStringLiteral("Open Door"));
        QCOMPARE(pOpen->minimumSize(), QSize(90, 30));
        QCOMPARE(pOpen->maximumHeight(), 30);
        QVERIFY(pCapture->isHidden());
        QVERIFY(pOpen->isHidden());
    }

    void buttons()
    {
        CDlgPreviewPicture dlg(Tile(Qt::blue), nullptr);
        QSignalSpy spyCapture(&dlg, &CDlgPreviewPicture::SignalCapture);
        QSignalSpy spyOpen(&dlg, &CDlgPreviewPicture::SignalOpenDoor);
        dlg.show();
        // The visibility checks and clicks below need a window that is really on screen, as a
        // child counts as visible only when its parents are.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Hidden buttons: showing the dialog emits nothing, and nothing can be pressed.
        auto* pCapture = dlg.findChild<QToolButton*>("m_pBtnCapture");
        auto* pOpen = dlg.findChild<QPushButton*>("m_pBtnOpenDoor");
        QVERIFY(!pCapture->isVisible());
        QVERIFY(!pOpen->isVisible());
        QCOMPARE(spyCapture.count() + spyOpen.count(), 0);

        dlg.SetCaptureBtnVisible(true);
        dlg.SetOpenDoorBtnVisible(true);
        QVERIFY(pCapture->isVisible() && pOpen->isVisible());
        // Each click checks both spies, so crossed connections between the two buttons would be
        // noticed.
        QTest::mouseClick(pCapture, Qt::LeftButton);
        QCOMPARE(spyCapture.count(), 1);
        QCOMPARE(spyOpen.count(), 0);
        QTest::mouseClick(pOpen, Qt::LeftButton);
        QCOMPARE(spyOpen.count(), 1);
        QCOMPARE(spyCapture.count(), 1);
        dlg.SetOpenDoorBtnVisible(false);
        QVERIFY(!pOpen->isVisible());
    }

    void refreshCapture_data()
    {
        QTest::addColumn<QString>("strKind");
        QTest::addColumn<bool>("bShowsFile");
        QTest::newRow("empty path") << "empty" << false;
        QTest::newRow("missing file") << "missing" << false;
        QTest::newRow("not a picture") << "text" << false;
        QTest::newRow("truncated jpeg") << "truncated" << false;
        QTest::newRow("picture file") << "picture" << true;
    }

    void refreshCapture()
    {
        QFETCH(QString, strKind);
        QFETCH(bool, bShowsFile);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Stays empty for the "empty" kind, which has no branch below.
        QString strPath;
        QImage picture(320, 240, QImage::Format_RGB32);
        picture.fill(QColor(10, 200, 30));
        if (strKind == "missing") {
            strPath = dir.filePath("nothing.jpg");
        } else if (strKind == "text") {
            strPath = dir.filePath("note.jpg");
            // The file object ends with its branch, which flushes and closes the file before the
            // dialog reads it.
            QFile f(strPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("not a picture at all");
        } else if (strKind == "truncated") {
            strPath = dir.filePath("cut.jpg");
            QByteArray bytes;
            QBuffer buf(&bytes);
            buf.open(QIODevice::WriteOnly);
            picture.save(&buf, "JPG");
            QFile f(strPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Twenty bytes keep the start of a JPEG header but no image data, so the file looks
            // like a JPEG yet can't be decoded.
            f.write(bytes.left(20));
        } else if (strKind == "picture") {
            strPath = dir.filePath("capture.png");
            QVERIFY(picture.save(strPath));
        }

        // The dialog starts with another picture, so a refresh must replace it.
        CDlgPreviewPicture dlg(Tile(Qt::magenta), nullptr);
        dlg.OnRefreshCapture(strPath);
        // The expected picture is loaded from the same file through QPixmap, so both sides go
        // through the same decoding and pixel format conversion.
        const QImage expected = bShowsFile ? QPixmap(strPath).toImage() : QPixmap(kFailedPicture).toImage();
        QCOMPARE(Shown(dlg), expected);
        // A good refresh after a failed one shows the new picture (no state is kept).
        if (!bShowsFile) {
            const QString strGood = dir.filePath("good.png");
            QVERIFY(picture.save(strGood));
            dlg.OnRefreshCapture(strGood);
            QCOMPARE(Shown(dlg), QPixmap(strGood).toImage());
        }
    }
};

QTEST_MAIN(TestDlgPreviewPicture)
#include "tst_DlgPreviewPicture.moc"

// The captured-picture panel: downloads through the device SDK with the
// controller's login id, its placeholders, the double click, the layout.
#include <QtTest>

#include <QLabel>
#include <QVBoxLayout>

#include <SimHost.h>
#include <SitePictures.h>

#include "ui/Public/PicturePreviewDlg.h"

using StatusMonitorPlugin::CPicturePreviewDlg;
using StatusMonitorPlugin::CPluginContext;

namespace {

using TestSupport::Capture;
using TestSupport::CaptureImage;
using TestSupport::kMainGuid;
using TestSupport::kSwipeTime;
const QString kPersonel = TestSupport::kPersonelImages;

QLabel* PictureLabel(CPicturePreviewDlg& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("m_pLabelPixmapPreview"));
}

QLabel* TextLabel(CPicturePreviewDlg& panel)
{
    return panel.findChild<QLabel*>(QStringLiteral("m_pLabelText"));
}

QImage Shown(CPicturePreviewDlg& panel)
{
    return PictureLabel(panel)->pixmap(Qt::ReturnByValue).toImage();
}

// The panel shows a placeholder: its pixmap at 107x85 and its text.
void VerifyPlaceholder(CPicturePreviewDlg& panel, const QString& strFile, const QString& strText)
{
    QCOMPARE(PictureLabel(panel)->size(), QSize(107, 85));
    QCOMPARE(Shown(panel), QPixmap(kPersonel + strFile).toImage());
    QVERIFY(!TextLabel(panel)->isHidden());
    QCOMPARE(TextLabel(panel)->text(), strText);
}

// A PNG header that claims a picture of w x h pixels and carries no pixels:
// a few bytes that would make a decoder allocate gigabytes.
QByteArray PictureClaiming(quint32 nWidth, quint32 nHeight)
{
    auto crc32 = [](const QByteArray& data) {
        quint32 crc = 0xFFFFFFFFu;
        for (char c : data) {
            crc ^= static_cast<quint8>(c);
            for (int k = 0; k < 8; ++k) {
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
            }
        }
        return crc ^ 0xFFFFFFFFu;
    };
    auto be32 = [](quint32 n) {
        QByteArray b(4, '\0');
        b[0] = static_cast<char>(n >> 24); b[1] = static_cast<char>(n >> 16);
        b[2] = static_cast<char>(n >> 8); b[3] = static_cast<char>(n);
        return b;
    };
    auto chunk = [&](const QByteArray& tag, const QByteArray& body) {
        return be32(static_cast<quint32>(body.size())) + tag + body + be32(crc32(tag + body));
    };
    const QByteArray ihdr = be32(nWidth) + be32(nHeight) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray idat = qCompress(QByteArray(16, '\0')).mid(4); // a zlib stream, far too short
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", QByteArray());
}

} // namespace

class TestPicturePreviewDlg : public QObject
{
    Q_OBJECT
private:
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(TestSupport::CSimHost::DeviceManager); }
    // Every device object the panel took went back to the manager.
    void cleanup() { m_host.Cleanup(); }

    void startsDisconnected()
    {
        CPicturePreviewDlg panel;
        QCOMPARE(panel.objectName(), QStringLiteral("CPicturePreviewDlg"));
        VerifyPlaceholder(panel, "DisconnectedPicture.png", "Disconnectd Camera.");
        QSignalSpy spy(&panel, &CPicturePreviewDlg::SignalPictureDoubleClicked);
        QTest::mouseDClick(PictureLabel(panel), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QVERIFY(spy.at(0).at(0).value<QPixmap>().isNull());
    }

    void download()
    {
        // The login id comes from the host's device record of the controller.
        sim::SiteData site = sim::CSiteLoader::DefaultSite();
        site.lstControllers[0].nLoginId = 42;
        sim::CSite::Instance().Load(site);

        CPicturePreviewDlg panel;
        panel.SetPictureInfo(kMainGuid, Capture(5));
        QVERIFY(panel.ShowPicture());
        QVERIFY(TextLabel(panel)->isHidden());

        const StandIn::JournalEntry call = StandIn::Journal::Instance().Last("WKL_GetPicture_V30");
        QCOMPARE(call.mapArgs.value("loginId").toInt(), 42);
        QCOMPARE(call.mapArgs.value("pictureName").toString(), Capture(5));
        QCOMPARE(call.mapArgs.value("bufferSize").toUInt(), 3145728u);

        QSignalSpy spy(&panel, &CPicturePreviewDlg::SignalPictureDoubleClicked);
        panel.OnPictureDoubleClicked();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QPixmap>().toImage(), QPixmap::fromImage(CaptureImage(5)).toImage());
        // Nothing was written next to the program on the way.
        QVERIFY(!QDir(QCoreApplication::applicationDirPath()).exists("tempSnapshot"));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("strGuid");
        QTest::addColumn<QString>("strUrl");
        QTest::addColumn<QVariant>("vScript");   // answer of WKL_GetPicture_V30, invalid for none
        QTest::addColumn<bool>("bAsksDevice");   // the device manager is asked
        QTest::addColumn<bool>("bDownloads");    // the SDK is called
        QTest::addColumn<QString>("strLogged");  // an error line that must be logged ("" for none)

        QTest::newRow("empty url") << kMainGuid << QString() << QVariant() << false << false << QString();
        QTest::newRow("empty guid") << QString() << Capture(1) << QVariant() << false << false << QString();
        QTest::newRow("unknown device") << QStringLiteral("NO-SUCH-DEVICE") << Capture(1) << QVariant()
            << true << false << QString();
        QTest::newRow("device refuses") << kMainGuid << Capture(1)
            << QVariant(QVariantMap{{"result", false}, {"error", 3}}) << true << true << QString();
        QTest::newRow("picture of another controller") << kMainGuid
            << sim::CPictureAddress::Capture("WH-RDR-01", 1, kSwipeTime) << QVariant() << true << true << QString();
        QTest::newRow("length beyond the buffer") << kMainGuid << Capture(1)
            << QVariant(QVariantMap{{"result", true}, {"length", 3145729}}) << true << true
            << QStringLiteral("exceeds the buffer");
        QTest::newRow("not a picture") << kMainGuid << Capture(1) << QVariant(QByteArray("no jpeg here"))
            << true << true << QString();
        QTest::newRow("empty answer") << kMainGuid << Capture(1) << QVariant(QByteArray()) << true << true << QString();
        QTest::newRow("picture claiming 40000 x 40000") << kMainGuid << Capture(1)
            << QVariant(PictureClaiming(40000, 40000)) << true << true
            << QStringLiteral("larger than the decoder accepts");
        // A joined address names two pictures, not one: the card log splits it first.
        QTest::newRow("joined address") << kMainGuid
            << sim::CPictureAddress::ForSwipe("MB-RDR-01", 1, kSwipeTime, "10000001", true)
            << QVariant() << true << true << QString();
    }

    void failures()
    {
        QFETCH(QString, strGuid);
        QFETCH(QString, strUrl);
        QFETCH(QVariant, vScript);
        QFETCH(bool, bAsksDevice);
        QFETCH(bool, bDownloads);
        QFETCH(QString, strLogged);

        CPicturePreviewDlg panel;
        // A good picture first: a failure must not leave it on show.
        panel.SetPictureInfo(kMainGuid, Capture(9));
        QVERIFY(panel.ShowPicture());
        StandIn::Journal::Instance().Clear();

        if (vScript.isValid()) {
            StandIn::Script::Instance().SetAnswer("WKL_GetPicture_V30", vScript, 1);
        }
        panel.SetPictureInfo(strGuid, strUrl);
        QVERIFY(!panel.ShowPicture());
        VerifyPlaceholder(panel, "GetPicFailed.png", "The picture preview is not exists.");
        QCOMPARE(StandIn::Journal::Instance().Count("IAbstractMorvDeviceManager::AcquireDevice") > 0, bAsksDevice);
        QCOMPARE(StandIn::Journal::Instance().Count("WKL_GetPicture_V30") > 0, bDownloads);
        if (strLogged.isEmpty()) {
            QVERIFY2(m_host.Errors().isEmpty(), qPrintable(m_host.Errors().join('\n')));
        } else {
            QCOMPARE(m_host.Errors().size(), 1);
            QVERIFY(m_host.Errors().first().contains(strLogged));
        }
        // The failed row passes on no picture: not the one shown before it.
        QSignalSpy spy(&panel, &CPicturePreviewDlg::SignalPictureDoubleClicked);
        panel.OnPictureDoubleClicked();
        QVERIFY(spy.at(0).at(0).value<QPixmap>().isNull());
    }

    void joinedAddressParts()
    {
        // The first part of a swipe's joined address is the captured picture.
        const QString strJoined = sim::CPictureAddress::ForSwipe("MB-RDR-01", 4, kSwipeTime, "10000001", true);
        CPicturePreviewDlg panel;
        panel.SetPictureInfo(kMainGuid, strJoined.split(QStringLiteral("##")).at(0));
        QVERIFY(panel.ShowPicture());
        QSignalSpy spy(&panel, &CPicturePreviewDlg::SignalPictureDoubleClicked);
        panel.OnPictureDoubleClicked();
        QCOMPARE(spy.at(0).at(0).value<QPixmap>().size(), QSize(640, 480));
    }

    void clearAfterPicture()
    {
        CPicturePreviewDlg panel;
        panel.SetPictureInfo(kMainGuid, Capture(2));
        QVERIFY(panel.ShowPicture());
        panel.Clear();
        VerifyPlaceholder(panel, "DisconnectedPicture.png", "Disconnectd Camera.");
        // The stored address stays: showing again downloads the same picture.
        QVERIFY(panel.ShowPicture());
        QCOMPARE(StandIn::Journal::Instance().Count("WKL_GetPicture_V30"), 2);
    }

    void layoutFollowsThePanel()
    {
        QWidget window;
        QVBoxLayout* pLayout = new QVBoxLayout(&window);
        pLayout->setContentsMargins(0, 0, 0, 0);
        CPicturePreviewDlg* pPanel = new CPicturePreviewDlg(&window);
        pLayout->addWidget(pPanel);
        window.resize(480, 360);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        pPanel->SetPictureInfo(kMainGuid, Capture(3));
        QVERIFY(pPanel->ShowPicture());
        QCoreApplication::processEvents();
        // The picture fills the panel (less the spacing around it), keeps its
        // 4:3 shape, and does not make the window grow.
        QCOMPARE(window.size(), QSize(480, 360));
        QCOMPARE(PictureLabel(*pPanel)->size(), QSize(480, 360 - 32));
        QCOMPARE(Shown(*pPanel).size(), QSize(437, 328));
        QVERIFY(pPanel->geometry().contains(PictureLabel(*pPanel)->geometry().translated(pPanel->pos())));

        // Smaller and larger windows rescale the picture.
        window.resize(320, 240);
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), QSize(320, 240));
        QCOMPARE(Shown(*pPanel).size(), QSize(277, 208));
        window.resize(800, 632);
        QCoreApplication::processEvents();
        QCOMPARE(Shown(*pPanel).size(), QSize(800, 600));

        // A placeholder keeps its size whatever the window does.
        pPanel->Clear();
        window.resize(500, 400);
        QCoreApplication::processEvents();
        QCOMPARE(PictureLabel(*pPanel)->size(), QSize(107, 85));
    }
};

QTEST_MAIN(TestPicturePreviewDlg)
#include "tst_PicturePreviewDlg.moc"

// The simulated cameras' frames: a frame is a function of camera, time, view
// and door state only; the linked door opened by a door command shows open;
// the code strip reads back, also from a scaled frame.
#include <QtTest>

#include <Gatrix/Gatrix.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/FrameRenderer.h>

using sim::video::CFrameRenderer;
using sim::video::PtzView;

namespace {

// Renders pictures at fixed times and compares them pixel for pixel, then reads the camera number
// and the seconds back from the strip drawn into them. Door state is not an argument of Render but
// comes from the shared CSite, which the Gatrix control calls change as well. init therefore
// reloads the default site before every test and data row, and the tests may alter it freely.
constexpr qint64 kSomeUtcMs = 1798000000123LL;   // 2026-12-23 04:26:40.123 UTC
const QSize kPictureSize(704, 576);

sim::SiteCamera Camera(int nId)
{
    sim::SiteCamera camera;
    sim::CSite::Instance().FindCamera(nId, &camera);
    return camera;
}

// Inside the door frame, where the leaf is when shut and the dark opening when open.
QColor DoorPixel(const QImage& frame)
{
    // The point is given in thousandths of the frame, so it moves with the size. For 704 x 576 it
    // is 704 * 850 / 1000 = 598 across and 576 * 450 / 1000 = 259 down.
    return frame.pixelColor(frame.width() * 850 / 1000, frame.height() * 450 / 1000);
}

} // namespace

class tst_FrameRenderer : public QObject
{
    Q_OBJECT

private slots:
    void init() { sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite()); }

    void frameDependsOnlyOnItsInputs_data()
    {
        QTest::addColumn<int>("camera");
        QTest::addColumn<qint64>("utcMs");
        QTest::addColumn<QSize>("size");
        QTest::addRow("camera with a door") << 101 << kSomeUtcMs << kPictureSize;
        QTest::addRow("camera without a door, small") << 103 << kSomeUtcMs + 40 << QSize(176, 144);
        QTest::addRow("camera the site lacks") << 999 << kSomeUtcMs << kPictureSize;
    }

    // Equal inputs must give equal pictures, and each changed input a different one. The step of
    // 200 ms stays within the same second (123 + 200 = 323 ms), so the strip's seconds cannot be
    // what differs; the picture itself has to move.
    void frameDependsOnlyOnItsInputs()
    {
        QFETCH(int, camera);
        QFETCH(qint64, utcMs);
        QFETCH(QSize, size);
        const QImage frame = CFrameRenderer::Render(camera, utcMs, size);
        QCOMPARE(frame.size(), size);
        QCOMPARE(CFrameRenderer::Render(camera, utcMs, size), frame);
        if (camera == 999) {
            return;   // a grey field, the same at every time but for its strip
        }
        // Time moves the object within a second too, and another camera looks different.
        QVERIFY(CFrameRenderer::Render(camera, utcMs + 200, size) != frame);
        QVERIFY(CFrameRenderer::Render(camera + 1, utcMs, size) != frame);
        PtzView view;
        view.dZoom = 2.0;
        QVERIFY(CFrameRenderer::Render(camera, utcMs, size, view) != frame);
        // Leaving the view out must mean the same as passing a default one.
        QCOMPARE(CFrameRenderer::Render(camera, utcMs, size, PtzView()), frame);
    }

    // All renders use the same camera and time, so the door is the only thing that can change
    // between them. Closing it must bring back exactly the first picture.
    void doorOpenedByCommandShowsOpen()
    {
        const sim::SiteCamera camera = Camera(101);
        sim::SiteDoor door;
        QVERIFY(sim::CSite::Instance().FindDoor(camera.nLinkedDoorId, &door));
        QVERIFY(sim::CSite::Instance().SetDoorState(door.nId, 0, 4));   // shut to begin with
        const QImage shut = CFrameRenderer::Render(101, kSomeUtcMs, kPictureSize);

        // Zeroing the structure first leaves no stray values in its fields, and qstrncpy ends the
        // id with a null even if it had to cut it.
        struGatrixDevTarget target = {};
        qstrncpy(target.szDevID, door.strControllerGuid.toLatin1().constData(), sizeof(target.szDevID));
        QCOMPARE(Gatrix_DoControl(target, door.nNumber, struGatrixControlInfo{1, 2}), int(GATRIX_OK));   // open
        const QImage open = CFrameRenderer::Render(101, kSomeUtcMs, kPictureSize);
        QVERIFY(open != shut);
        QCOMPARE(DoorPixel(shut), QColor(150, 100, 50));   // the leaf
        QCOMPARE(DoorPixel(open), QColor(20, 20, 20));     // the opening

        QCOMPARE(Gatrix_DoControl(target, door.nNumber, struGatrixControlInfo{1, 1}), int(GATRIX_OK));   // close
        QCOMPARE(CFrameRenderer::Render(101, kSomeUtcMs, kPictureSize), shut);

        // A camera without a linked door draws none.
        sim::SiteData site = sim::CSite::Instance().Data();
        // The change is made on a copy of the site data and takes effect only with the Load that
        // follows.
        site.lstCameras.first().nLinkedDoorId = -1;
        sim::CSite::Instance().Load(site);
        const QColor colorNoDoor = DoorPixel(CFrameRenderer::Render(site.lstCameras.first().nId, kSomeUtcMs, kPictureSize));
        QVERIFY(colorNoDoor != QColor(150, 100, 50) && colorNoDoor != QColor(20, 20, 20));
    }

    void stripDecodes_data()
    {
        QTest::addColumn<int>("camera");
        QTest::addColumn<qint64>("utcMs");
        QTest::addColumn<QSize>("scaledTo");
        QTest::addColumn<bool>("smooth");
        QTest::addRow("as rendered") << 101 << kSomeUtcMs << kPictureSize << true;
        QTest::addRow("half size") << 102 << kSomeUtcMs << QSize(352, 288) << true;
        QTest::addRow("a pane of sixteen") << 104 << kSomeUtcMs << QSize(318, 178) << true;
        QTest::addRow("two pixels a cell") << 103 << kSomeUtcMs << QSize(192, 144) << true;
        QTest::addRow("two pixels a cell, nearest") << 103 << kSomeUtcMs << QSize(192, 144) << false;
        QTest::addRow("full screen") << 101 << kSomeUtcMs << QSize(1920, 1080) << true;
        // The largest values that fit: 0xFFFF fills the 16-bit camera number, and 0xFFFFFFFF *
        // 1000 ms gives seconds that fill all 32 bits.
        QTest::addRow("all bits set") << 0xFFFF << 0xFFFFFFFFLL * 1000 << QSize(352, 288) << true;
        // 999 ms is still second 0, so camera and seconds are both zero, which must decode as a
        // valid code and not as a missing strip.
        QTest::addRow("no bits set") << 0 << qint64(999) << kPictureSize << true;
    }

    void stripDecodes()
    {
        QFETCH(int, camera);
        QFETCH(qint64, utcMs);
        QFETCH(QSize, scaledTo);
        QFETCH(bool, smooth);
        // The frame is always drawn at full size and scaled afterwards, as a view showing it would
        // do. The aspect ratio is ignored, so the strip may be squeezed differently in width and
        // height.
        const QImage frame = CFrameRenderer::Render(camera, utcMs, kPictureSize)
                                 .scaled(scaledTo, Qt::IgnoreAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        quint16 nCamera = 0;
        quint32 nSeconds = 0;
        QVERIFY(CFrameRenderer::DecodeStrip(frame, &nCamera, &nSeconds));
        QCOMPARE(int(nCamera), camera);
        // The strip holds whole seconds: 1798000000123 ms reads back as 1798000000.
        QCOMPARE(qint64(nSeconds), utcMs / 1000);
    }

    void noStripNoCode_data()
    {
        QTest::addColumn<QImage>("image");
        const QImage frame = CFrameRenderer::Render(101, kSomeUtcMs, kPictureSize);
        QImage plain(kPictureSize, QImage::Format_RGB32);
        plain.fill(QColor(120, 60, 140));
        QTest::addRow("null image") << QImage();
        QTest::addRow("too small") << frame.scaled(64, 52);
        QTest::addRow("a plain picture") << plain;
        // Cutting off the top 100 rows removes the strip, which lies at the upper edge.
        QTest::addRow("strip cropped away") << frame.copy(0, 100, 704, 476);
        // The top left quarter enlarged to full size: the picture has the usual dimensions and
        // starts with strip cells, but they are twice as large and the right half is gone.
        QTest::addRow("zoomed into the strip") << frame.copy(0, 0, 352, 288).scaled(kPictureSize);
    }

    void noStripNoCode()
    {
        QFETCH(QImage, image);
        // Both outputs start at 7 so that the checks below can show that a failed decode leaves
        // them untouched.
        quint16 nCamera = 7;
        quint32 nSeconds = 7;
        QVERIFY(!CFrameRenderer::DecodeStrip(image, &nCamera, &nSeconds));
        QCOMPARE(int(nCamera), 7);
        QCOMPARE(nSeconds, 7u);
    }
};

QTEST_MAIN(tst_FrameRenderer)
#include "tst_FrameRenderer.moc"

// Snapshots: JPEG or BMP by the file's suffix, in a folder made on the way;
// the snapshot path of a camera and time; refusals told as text with no
// file left behind.
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <sim/video/SnapshotWriter.h>

using sim::video::CSnapshotWriter;

namespace {

// A flat colour with a white line across the left half of row 10. The line makes the picture
// uneven, so a flipped or shifted BMP would fail the exact comparison.
QImage Picture()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(20, 120, 200));
    for (int x = 0; x < 32; ++x) {
        image.setPixelColor(x, 10, Qt::white);
    }
    return image;
}

} // namespace

class tst_SnapshotWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesBySuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        // BMP keeps every pixel and can be compared whole; JPEG is lossy, so only its size and one
        // colour are checked.
        QTest::addColumn<bool>("exact");
        QTest::addRow("jpg") << "snapshot/cam101_1.jpg" << QByteArray("jpeg") << false;
        QTest::addRow("JPEG upper case") << "a/b/c.JPEG" << QByteArray("jpeg") << false;
        QTest::addRow("bmp") << "snapshot/cam101_1.bmp" << QByteArray("bmp") << true;
    }

    void writesBySuffix()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, exact);
        QTemporaryDir dir;
        const QString strPath = dir.filePath(name);
        QString strError;
        QVERIFY2(CSnapshotWriter::Save(Picture(), strPath, &strError), qPrintable(strError));
        QImageReader reader(strPath);
        // Without this the reader would go by the suffix first, and a file with the wrong contents
        // could pass.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), format);   // what the bytes are, not the name
        const QImage read = reader.read();
        QCOMPARE(read.size(), Picture().size());
        if (exact) {
            // QImage equality also depends on the pixel format, and the reader may choose another
            // one than Picture() uses.
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), Picture());
        } else {
            // Pixel (40, 30) is well away from the white line, so JPEG blurring around the line
            // cannot reach it. A deviation below 8 per channel is allowed.
            const QColor c = read.pixelColor(40, 30);
            QVERIFY(qAbs(c.blue() - 200) < 8 && qAbs(c.red() - 20) < 8);
        }
    }

    void refusalsAreTold_data()
    {
        QTest::addColumn<QString>("name");   // "@" is a plain file in the test's folder
        QTest::addColumn<bool>("nullImage");
        QTest::addRow("no picture") << "x.jpg" << true;
        QTest::addRow("other suffix") << "x.png" << false;
        QTest::addRow("no suffix") << "x" << false;
        // The path becomes plain/x.jpg, and no folder can be made where a file already has that
        // name.
        QTest::addRow("folder is a file") << "@/x.jpg" << false;
    }

    void refusalsAreTold()
    {
        QFETCH(QString, name);
        QFETCH(bool, nullImage);
        QTemporaryDir dir;
        // Created for every row, though only the "@" row uses it.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const QString strPath = dir.filePath(QString(name).replace('@', QStringLiteral("plain")));
        QString strError;
        QVERIFY(!CSnapshotWriter::Save(nullImage ? QImage() : Picture(), strPath, &strError));
        QVERIFY(!strError.isEmpty());
        QVERIFY(!QFileInfo::exists(strPath));
    }

    void snapshotPath_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("picType");
        QTest::addColumn<QString>("expected");
        QTest::addRow("jpeg") << "/c" << 0 << "/c/snapshot/cam105_20261223042640007.jpg";
        QTest::addRow("bitmap") << "/c" << 1 << "/c/snapshot/cam105_20261223042640007.bmp";
        // Covers two things at once: a type other than 1 gives .jpg, and a folder ending in a
        // slash does not get a second one.
        QTest::addRow("other type is jpeg") << "/c/" << 2 << "/c/snapshot/cam105_20261223042640007.jpg";
    }

    void snapshotPath()
    {
        QFETCH(QString, folder);
        QFETCH(int, picType);
        QFETCH(QString, expected);
        // The time is given in UTC so the expected name does not depend on the machine's time
        // zone. It lies 16000 seconds past midnight, giving 042640, and the 7 milliseconds are
        // padded to 007.
        const QDateTime t = QDateTime::fromMSecsSinceEpoch(1798000000007LL, Qt::UTC);
        QCOMPARE(CSnapshotWriter::SnapshotPath(folder, 105, t, picType), expected);
    }
};

QTEST_MAIN(tst_SnapshotWriter)
#include "tst_SnapshotWriter.moc"

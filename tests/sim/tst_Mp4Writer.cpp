// Clips written by the MP4 writer open as a player opens them: MPEG-4 video
// in .mp4 at the given size (odd sizes rounded up to even) and rate, every
// frame in order, frames / fps long, with the given creation time; failures
// come back as text, and frames handed in while the clip closes are either
// in the file or counted out, never half there.
#include <atomic>
#include <thread>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/Mp4Probe.h>
#include <sim/video/Mp4Writer.h>

using sim::video::CFrameRenderer;
using sim::video::CMp4Probe;
using sim::video::CMp4Writer;
using sim::video::Mp4Info;

namespace {

// The frames are rendered for this camera, and SecondShown accepts a picture only when its strip
// names the same one.
constexpr int kCamera = 101;
constexpr qint64 kFirstSecond = 1798000000;   // 2026-12-23 04:26:40 UTC
// Whole seconds in UTC, so that it can equal what the probe reads back. Tests that check dropped
// milliseconds add them on top.
const QDateTime kCreation = QDateTime::fromSecsSinceEpoch(kFirstSecond, Qt::UTC);

const QColor kPatchColour(220, 60, 20);   // red, green and blue apart: a swap shows

// Frame i shows second kFirstSecond + i in its code strip, and a patch of
// kPatchColour in its bottom left quarter.
QImage FrameOfSecond(int i, QSize size, QImage::Format format)
{
    // Render takes milliseconds. kFirstSecond is 64-bit, so the sum and the product are too:
    // second 1798000000 becomes 1798000000000, which an int would not hold.
    QImage frame = CFrameRenderer::Render(kCamera, (kFirstSecond + i) * 1000, size);
    // The painter is a temporary that ends with this statement, so the patch is finished before
    // the image is converted and returned. At 704 x 576 the patch covers x 0 to 175 and y 432 to
    // 575.
    QPainter(&frame).fillRect(0, size.height() * 3 / 4, size.width() / 4, size.height() / 4, kPatchColour);
    return frame.convertToFormat(format);
}

// Reads back the second that FrameOfSecond put in the strip. An unreadable strip or another camera
// gives 0, which no expected second equals, so a caller's comparison fails without a separate
// check.
quint32 SecondShown(const QImage& frame)
{
    quint16 nCamera = 0;
    quint32 nSeconds = 0;
    if (!CFrameRenderer::DecodeStrip(frame, &nCamera, &nSeconds) || nCamera != kCamera) {
        return 0;
    }
    return nSeconds;
}

} // namespace

// Most tests take the same path: FrameOfSecond makes recognisable pictures, CMp4Writer takes them
// between Open and Close, and CMp4Probe reads the closed file back. Each test that writes files
// has its own temporary folder and writer; only the site is shared.
class tst_Mp4Writer : public QObject
{
    Q_OBJECT

private slots:
    // No test here changes the site, so loading it once is enough.
    void initTestCase() { sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite()); }

    void clipOpensAsWritten_data()
    {
        // clipSize is what Open is asked for, frameSize is the size of the images handed in, and
        // writtenSize is what the file must have. The image format travels as an int and is cast
        // back where the frames are made.
        QTest::addColumn<QSize>("clipSize");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<int>("fps");
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("writtenSize");
        QTest::addRow("camera size and rate") << QSize(704, 576) << QSize(704, 576) << 25 << 8
                                              << int(QImage::Format_RGB32) << QSize(704, 576);
        // 351 x 287 becomes 352 x 288, and the 704 x 576 frames have to shrink to half to fit.
        // Five frames at 12 a second also give a length that is no whole number of milliseconds.
        QTest::addRow("odd size rounded up, frames scaled, other format")
            << QSize(351, 287) << QSize(704, 576) << 12 << 5 << int(QImage::Format_RGB888) << QSize(352, 288);
        QTest::addRow("one frame a second, premultiplied frames")
            << QSize(176, 144) << QSize(176, 144) << 1 << 3 << int(QImage::Format_ARGB32_Premultiplied)
            << QSize(176, 144);
    }

    void clipOpensAsWritten()
    {
        QFETCH(QSize, clipSize);
        QFETCH(QSize, frameSize);
        QFETCH(int, fps);
        QFETCH(int, frames);
        QFETCH(int, format);
        QFETCH(QSize, writtenSize);
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("clip/cam101_a.mp4"));   // the folder is made

        CMp4Writer writer;
        QString strError;
        // The extra 250 ms must not reach the file: the creation time is later compared with plain
        // kCreation.
        QVERIFY2(writer.Open(strPath, clipSize, fps, kCreation.addMSecs(250), &strError), qPrintable(strError));
        QCOMPARE(writer.FrameSize(), writtenSize);
        for (int i = 0; i < frames; ++i) {
            writer.AddFrame(FrameOfSecond(i, frameSize, QImage::Format(format)));
        }
        // The clip must be closed before it is probed. The count of added frames stays readable
        // after that.
        QVERIFY2(writer.Close(&strError), qPrintable(strError));
        QCOMPARE(writer.FramesAdded(), frames);

        Mp4Info info;
        QVERIFY2(CMp4Probe::Probe(strPath, &info, &strError), qPrintable(strError));
        QVERIFY2(info.strFormat.contains(QLatin1String("mp4")), qPrintable(info.strFormat));
        QCOMPARE(info.strCodec, QStringLiteral("mpeg4"));
        QCOMPARE(info.size, writtenSize);
        QCOMPARE(info.nFrames, qint64(frames));
        QCOMPARE(info.dFps, double(fps));
        // Rounded to the nearest millisecond, not cut off: 5 frames at 12 a second last 416.67 ms
        // and must read as 417. The stream and the file as a whole must both report this length.
        const qint64 nDurationMs = qRound64(frames * 1000.0 / fps);
        QCOMPARE(info.nDurationMs, nDurationMs);
        QCOMPARE(info.nFileDurationMs, nDurationMs);
        QCOMPARE(info.creationTime, kCreation);   // the file keeps whole seconds

        // The pictures survive encoding, in the order they came.
        for (int i : {0, frames - 1}) {
            // Frames are addressed from 0. The first and the last are enough to show a shift or a
            // lost frame: with 8 frames, the last must show kFirstSecond + 7.
            const QImage decoded = CMp4Probe::Frame(strPath, i, &strError);
            QVERIFY2(!decoded.isNull(), qPrintable(strError));
            QCOMPARE(decoded.size(), writtenSize);
            QCOMPARE(SecondShown(decoded), quint32(kFirstSecond + i));
            // Colours too: no channel swapped.
            const QColor actual = decoded.pixelColor(writtenSize.width() / 8, writtenSize.height() * 7 / 8);
            // The sampled point is the middle of the patch, (88, 504) at 704 x 576, away from
            // edges that scaling and encoding blur. Lossy coding may move a channel a little,
            // hence the margin of 12. The closest two channels, green and blue, are 40 apart, so a
            // swap still fails.
            QVERIFY2(qAbs(actual.red() - kPatchColour.red()) < 12 && qAbs(actual.green() - kPatchColour.green()) < 12
                         && qAbs(actual.blue() - kPatchColour.blue()) < 12,
                     qPrintable(actual.name()));
        }
        // Index frames is one past the last picture: it must give a null image and a reason, not
        // the last frame again.
        QVERIFY(CMp4Probe::Frame(strPath, frames, &strError).isNull());
        QVERIFY(!strError.isEmpty());
    }

    // What an independent reader of the file says, when the machine has one.
    void ffprobeAgrees()
    {
        const QString strProbe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
        if (strProbe.isEmpty()) {
            QSKIP("ffprobe is not installed");
        }
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("c.mp4"));
        CMp4Writer writer;
        QVERIFY(writer.Open(strPath, QSize(320, 240), 25, kCreation, nullptr));
        for (int i = 0; i < 10; ++i) {
            writer.AddFrame(FrameOfSecond(i, QSize(320, 240), QImage::Format_RGB32));
        }
        QVERIFY(writer.Close(nullptr));

        QProcess probe;
        // With -count_frames ffprobe reads the stream through and reports the frames it found as
        // nb_read_frames, so the check does not rest on a count stored in the file.
        probe.start(strProbe, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                               QStringLiteral("-select_streams"), QStringLiteral("v:0"),
                               QStringLiteral("-show_entries"),
                               QStringLiteral("stream=codec_name,width,height,nb_read_frames:format=duration:format_tags=creation_time"),
                               QStringLiteral("-of"), QStringLiteral("json"), strPath});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QJsonObject root = QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
        const QJsonObject stream = root.value(QLatin1String("streams")).toArray().at(0).toObject();
        const QJsonObject format = root.value(QLatin1String("format")).toObject();
        QCOMPARE(stream.value(QLatin1String("codec_name")).toString(), QStringLiteral("mpeg4"));
        QCOMPARE(stream.value(QLatin1String("width")).toInt(), 320);
        QCOMPARE(stream.value(QLatin1String("height")).toInt(), 240);
        // ffprobe's JSON gives this count and the duration as strings, but width and height as
        // numbers, hence the different conversions.
        QCOMPARE(stream.value(QLatin1String("nb_read_frames")).toString(), QStringLiteral("10"));
        // 10 frames at 25 a second.
        QCOMPARE(format.value(QLatin1String("duration")).toString().toDouble(), 0.4);
        const QString strCreation = format.value(QLatin1String("tags")).toObject()
                                        .value(QLatin1String("creation_time")).toString();
        // Only the start is compared, because a fraction and a zone mark may follow the seconds.
        QVERIFY2(strCreation.startsWith(QLatin1String("2026-12-23T04:26:40")), qPrintable(strCreation));
    }

    void refusalsAreTold_data()
    {
        QTest::addColumn<QString>("name");   // under the test's folder; "@" stands for a plain file there
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("fps");
        // Becomes plain/x.mp4, where plain is an existing file, so the clip's folder cannot be
        // made.
        QTest::addRow("folder is a file") << QStringLiteral("@/x.mp4") << QSize(176, 144) << 25;
        QTest::addRow("no name") << QString() << QSize(176, 144) << 25;
        QTest::addRow("empty size") << QStringLiteral("x.mp4") << QSize(0, 144) << 25;
        // 8191 is odd, so rounding up to even would make it 8192.
        QTest::addRow("too wide") << QStringLiteral("x.mp4") << QSize(8191, 144) << 25;
        QTest::addRow("no frame rate") << QStringLiteral("x.mp4") << QSize(176, 144) << 0;
        QTest::addRow("negative frame rate") << QStringLiteral("x.mp4") << QSize(176, 144) << -25;
    }

    void refusalsAreTold()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, fps);
        QTemporaryDir dir;
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // An empty name stays an empty path; dir.filePath would turn it into the folder itself.
        // The replacement works on a copy because replace changes the string it is called on.
        const QString strPath = name.isEmpty() ? QString() : dir.filePath(QString(name).replace('@', QStringLiteral("plain")));

        CMp4Writer writer;
        QString strError;
        QVERIFY(!writer.Open(strPath, size, fps, kCreation, &strError));
        QVERIFY(!strError.isEmpty());
        QVERIFY(!writer.IsOpen());
        writer.AddFrame(FrameOfSecond(0, QSize(176, 144), QImage::Format_RGB32));   // ignored
        QCOMPARE(writer.FramesAdded(), 0);
        // Closing a writer that never opened is a failure too, not a silent success.
        QVERIFY(!writer.Close(&strError));
        if (!strPath.isEmpty()) {
            // A refused Open leaves no file behind.
            QVERIFY(!QFileInfo::exists(strPath));
        }
        // The same writer still writes a clip afterwards.
        const QString strGood = dir.filePath(QStringLiteral("good.mp4"));
        QVERIFY2(writer.Open(strGood, QSize(176, 144), 25, kCreation, &strError), qPrintable(strError));
        QString strAgain;
        // The second Open must fail without disturbing the clip in progress: the frame added next
        // still ends up in the file as its only one.
        QVERIFY(!writer.Open(strGood, QSize(176, 144), 25, kCreation, &strAgain));   // already open
        QVERIFY(!strAgain.isEmpty());
        writer.AddFrame(FrameOfSecond(0, QSize(176, 144), QImage::Format_RGB32));
        QVERIFY2(writer.Close(&strError), qPrintable(strError));
        Mp4Info info;
        QVERIFY(CMp4Probe::Probe(strGood, &info, nullptr));
        QCOMPARE(info.nFrames, qint64(1));
    }

    // A producer thread keeps adding frames while the owner closes: every
    // frame that was taken is in the file, and the file is whole.
    void closeWhileFramesArrive()
    {
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("race.mp4"));
        const QImage frame = FrameOfSecond(0, QSize(176, 144), QImage::Format_RGB32);
        CMp4Writer writer;
        QVERIFY(writer.Open(strPath, QSize(176, 144), 25, kCreation, nullptr));
        std::atomic<bool> bStop{false};
        // The thread uses the frame, the writer and the flag by reference, so it must be joined
        // before they go out of scope.
        std::thread producer([&] {
            while (!bStop) {
                writer.AddFrame(frame);
                std::this_thread::yield();
            }
        });
        // Waits until frames are really flowing, so that Close meets a busy producer.
        QTRY_VERIFY(writer.FramesAdded() >= 20);
        QString strError;
        // The result is kept and checked only after the join, because a failing QVERIFY2 returns
        // at once and destroying a joinable std::thread ends the program. The producer is stopped
        // after Close, so it goes on offering frames while the clip closes.
        const bool bClosed = writer.Close(&strError);
        bStop = true;
        producer.join();
        QVERIFY2(bClosed, qPrintable(strError));
        // Read after the join, when no thread can change it any more. Frames offered too late must
        // not be counted, or this would exceed what the file holds.
        const int nAdded = writer.FramesAdded();
        Mp4Info info;
        QVERIFY(CMp4Probe::Probe(strPath, &info, nullptr));
        QCOMPARE(info.nFrames, qint64(nAdded));
        // Each frame lasts exactly 40 ms at this rate, so the division leaves no remainder.
        QCOMPARE(info.nDurationMs, qint64(nAdded) * 1000 / 25);
    }

    void clipBase()
    {
        // The 999 ms must be dropped, not rounded up: the name says 04:26:40, and 61 seconds later
        // 04:27:41. The folder's trailing slash must not be doubled, and the base carries no
        // extension.
        const QDateTime first = QDateTime::fromMSecsSinceEpoch(kFirstSecond * 1000 + 999, Qt::UTC);
        QCOMPARE(CMp4Writer::ClipBase(QStringLiteral("/c/"), 101, first, first.addSecs(61)),
                 QStringLiteral("/c/clip/cam101_20261223042640_20261223042741"));
    }

    // Frames handed in far faster than they are encoded (more than the
    // queue holds) wait for room: none is lost.
    void fastProducerLosesNoFrame()
    {
        QTemporaryDir dir;
        const QString strPath = dir.filePath(QStringLiteral("fast.mp4"));
        const QSize size(1920, 1080);   // 8 MB a frame: 64 MB hold 8
        const QImage frame = FrameOfSecond(0, size, QImage::Format_RGB32);
        CMp4Writer writer;
        QVERIFY(writer.Open(strPath, size, 25, kCreation, nullptr));
        // 40 frames come to about 330 MB, some five times what the queue holds, so AddFrame has to
        // wait for the encoder many times over.
        for (int i = 0; i < 40; ++i) {
            writer.AddFrame(frame);
        }
        QString strError;
        // Frames still queued at this point must be written before Close returns, or the count
        // below falls short of 40.
        QVERIFY2(writer.Close(&strError), qPrintable(strError));
        Mp4Info info;
        QVERIFY(CMp4Probe::Probe(strPath, &info, nullptr));
        QCOMPARE(info.nFrames, qint64(40));
    }

    void probeRefusesWhatIsNoClip()
    {
        QTemporaryDir dir;
        QFile text(dir.filePath(QStringLiteral("notes.mp4")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a clip at all");
        text.close();
        // One file exists but holds plain text under a clip's name, the other does not exist. Both
        // must fail with a reason, whether the whole clip or a single frame is asked for.
        for (const QString& strPath : {text.fileName(), dir.filePath(QStringLiteral("missing.mp4"))}) {
            Mp4Info info;
            QString strError;
            QVERIFY(!CMp4Probe::Probe(strPath, &info, &strError));
            QVERIFY(!strError.isEmpty());
            QVERIFY(CMp4Probe::Frame(strPath, 0, &strError).isNull());
        }
    }
};

QTEST_MAIN(tst_Mp4Writer)
#include "tst_Mp4Writer.moc"

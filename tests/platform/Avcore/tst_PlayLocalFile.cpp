// The local player on real clip files written by the simulated recorder:
// the span it reads from the file, the first-frame picture it writes, and
// how each failure reaches the base library's last error and the journal.
#include <QtTest>

#include <QImageReader>
#include <QTemporaryDir>
#include <QTextCodec>

#include <Avcore/PlayLocalFile.h>
#include <Corvane/Error.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <sim/video/Mp4Writer.h>

using Avcore::CPlayLocalFile;

namespace {

// Clips are written at this size and snapshots are expected back at it. The colour check samples
// the middle pixel, (160, 120).
const QSize kSize(320, 240);
// Given in UTC and in whole seconds, so the epoch values compared against it do not depend on the
// time zone of the machine.
const QDateTime kCreated(QDate(2026, 12, 27), QTime(10, 0, 0), Qt::UTC);

// A clip whose first frame is red and all later ones blue, so a picture of
// any other frame than the first shows.
bool WriteClip(const QString& strPath, int nFrames, int nFps, const QDateTime& created = kCreated)
{
    // The length of the clip is nFrames / nFps: 40 frames at 10 a second make 4 s. An invalid
    // created value leaves the clip without a creation time. strError is read only after Open or
    // Close has reported failure.
    sim::video::CMp4Writer writer;
    QString strError;
    if (!writer.Open(strPath, kSize, nFps, created, &strError)) {
        qWarning() << strError;
        return false;
    }
    for (int i = 0; i < nFrames; ++i) {
        QImage frame(kSize, QImage::Format_RGB32);
        frame.fill(i == 0 ? Qt::red : Qt::blue);
        writer.AddFrame(frame);
    }
    // The result of Close counts as much as that of Open: a clip that could not be finished
    // returns false, so the caller's QVERIFY stops there instead of testing the player on a
    // partial file.
    if (!writer.Close(&strError)) {
        qWarning() << strError;
        return false;
    }
    return true;
}

// A short silent sound file: a container libavformat opens, without video.
QByteArray WaveFile()
{
    const quint32 nData = 8000;   // half a second of 8 kHz 16-bit mono
    QByteArray ba;
    QDataStream out(&ba, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, while the numbers in a RIFF file are
    // little-endian.
    out.setByteOrder(QDataStream::LittleEndian);
    // The four-letter tags go out raw, because operator<< on a C string would put a length before
    // the text and a null after it.
    out.writeRawData("RIFF", 4);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 8 + 16 for the fmt chunk and 8 for
    // the data chunk's header make 36. With 8000 bytes of samples the field holds 8036.
    out << quint32(36 + nData);
    out.writeRawData("WAVEfmt ", 8);
    // In order: chunk length 16, format 1 (PCM), one channel, 8000 samples a second, 16000 bytes a
    // second (8000 * 2), 2 bytes per sample frame, 16 bits per sample. The derived values must
    // change together with the rate or the sample width.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << nData;
    // The samples are appended to the array directly, and the stream's position stays behind the
    // 44 header bytes. A later write through out would land on the samples, so this has to come
    // last.
    ba.append(QByteArray(int(nData), '\0'));
    return ba;
}

// Turns a path into the byte string the player takes. The conversion happens at the time of the
// call, so a test that switches the codec must do so before calling this.
std::string Local(const QString& strPath)
{
    return VantrelGUIToolkit::ConvertFromUnicode(strPath).toStdString();
}

// Checks the module before the code, since a code has its meaning only within its module. A
// failing QCOMPARE returns from this helper alone: the test is marked failed, but the calling
// function runs on.
void VerifyLastError(int nCode)
{
    QCOMPARE(Corvane::Error::GetLastErrorModule(), CPlayLocalFile::kErrorModule);
    QCOMPARE(Corvane::Error::GetLastError(), nCode);
}

} // namespace

// Each test makes its own player on the stack and compares three views of a call: its return
// value, the last error and the journal entry. The script, the journal, the last error and the
// local codec are shared by the whole process, so init and cleanup reset them around every data
// row. The folder and the clip in it last for the whole run; a test that needs to damage or rename
// the clip works on a copy.
class TestPlayLocalFile : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows and deleted with the test object. Files from earlier rows are still
    // there, so a check that a file does not exist needs a name no other test writes.
    QTemporaryDir m_dir;
    QString m_strClip;   // 4 s at 10 frames a second

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the test functions, so none of them runs
        // without the folder or the clip.
        QVERIFY(m_dir.isValid());
        m_strClip = m_dir.filePath(QStringLiteral("cam101_0001.mp4"));
        QVERIFY(WriteClip(m_strClip, 40, 10));
    }

    // Runs before every data row, not just once per test function, so journal counts start at zero
    // and a scripted answer left unused cannot reach the next row.
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        // Clears the module as well as the code, so an error left by an earlier row cannot satisfy
        // VerifyLastError.
        Corvane::Error::SetLastError(0, 0);
    }

    // Runs after a failed or skipped test too, so the codec set in localCodePage does not stay in
    // force when a check there returns early.
    void cleanup()
    {
        VantrelGUIToolkit::SetLocalCodec(nullptr);
    }

    // Begin is the creation time, end the begin plus the duration in whole
    // seconds (rounded); without a creation time the file's modification
    // time is taken as its end.
    void span_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<qint64>("seconds");
        QTest::newRow("4.0 s") << 40 << true << qint64(4);
        // 44 and 46 frames lie on either side of the half second: cutting off the fraction would
        // fail the 4.6 s row, rounding up would fail this one.
        QTest::newRow("4.4 s rounds down") << 44 << true << qint64(4);
        QTest::newRow("4.6 s rounds up") << 46 << true << qint64(5);
        QTest::newRow("no creation time") << 40 << false << qint64(4);
    }

    void span()
    {
        QFETCH(int, frames);
        QFETCH(bool, tagged);
        QFETCH(qint64, seconds);
        // The flag becomes 1 or 0 in the name, which keeps the two 40-frame rows apart:
        // span_40_1.mp4 and span_40_0.mp4.
        const QString strPath = m_dir.filePath(QStringLiteral("span_%1_%2.mp4").arg(frames).arg(tagged));
        QVERIFY(WriteClip(strPath, frames, 10, tagged ? kCreated : QDateTime()));
        // A day later than kCreated, so a begin derived from the wrong source cannot match by
        // chance.
        const QDateTime modified(QDate(2026, 12, 28), QTime(8, 30, 0), Qt::UTC);
        if (!tagged) {
            QFile file(strPath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Set after the clip is written, as writing would move the time again. setFileTime
            // needs the file open, hence the open call before it.
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        CPlayLocalFile player;
        QVERIFY(player.StartPlay(Local(strPath), 0, std::string()));
        QVERIFY(player.IsPlaying());
        // Without a creation time the span is counted back from the end: modified at 08:30:00 with
        // a length of 4 s, it begins at 08:29:56.
        const qint64 nBegin = tagged ? kCreated.toSecsSinceEpoch() : modified.toSecsSinceEpoch() - seconds;
        QCOMPARE(qint64(player.GetBegTime()), nBegin);
        QCOMPARE(qint64(player.GetEndTime()), nBegin + seconds);
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last(QStringLiteral("CPlayLocalFile::StartPlay"));
        QCOMPARE(entry.strLibrary, QStringLiteral("Avcore"));
        QCOMPARE(entry.vResult, QVariant(true));
        QCOMPARE(entry.mapArgs.value("path").toString(), strPath);
        QCOMPARE(entry.mapArgs.value("begin").toLongLong(), nBegin);
        QCOMPARE(entry.mapArgs.value("end").toLongLong(), nBegin + seconds);
        // The journalled duration is not rounded to seconds. At 10 frames a second a frame lasts
        // 100 ms, so 46 frames should give about 4600 ms even though the span says 5 s; the
        // tolerance is half a frame.
        QVERIFY(qAbs(entry.mapArgs.value("durationMs").toLongLong() - frames * 100) <= 50);

        player.StopPlay();
        QVERIFY(!player.IsPlaying());
        QCOMPARE(qint64(player.GetBegTime()), qint64(0));
        QCOMPARE(qint64(player.GetEndTime()), qint64(0));
    }

    // The picture is the first frame at the video's size, in the asked
    // format whatever the suffix; a second picture of the same player is
    // still the first frame; an existing file is replaced.
    void snapshot_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("jpeg") << int(CPlayLocalFile::kSnapshotJpeg) << "cam101_0001.jpg" << QByteArray("jpeg");
        QTest::newRow("bmp") << int(CPlayLocalFile::kSnapshotBmp) << "cam101_0001.bmp" << QByteArray("bmp");
        QTest::newRow("jpeg, other suffix") << int(CPlayLocalFile::kSnapshotJpeg) << "thumb.png" << QByteArray("jpeg");
    }

    void snapshot()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        const QString strPicture = m_dir.filePath(name);
        {
            // Three bytes that no image reader accepts: if the player left the old file in place,
            // the format check below would fail. The enclosing block closes the file before the
            // player writes to it.
            QFile old(strPicture);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        CPlayLocalFile player;
        QVERIFY(player.StartPlay(Local(m_strClip), 0, std::string()));
        // The second round would show blue if taking a picture moved the player on to a later
        // frame.
        for (int nTimes = 0; nTimes < 2; ++nTimes) {
            QVERIFY(player.SnapshotByCBFunc(Local(strPicture), type));
            QImageReader reader(strPicture);
            // Makes the reader go by the bytes and ignore the suffix, which the row with JPEG data
            // in thumb.png depends on.
            reader.setDecideFormatFromContent(true);
            QCOMPARE(reader.format(), format);
            const QImage image = reader.read();
            QCOMPARE(image.size(), kSize);
            const QColor center = image.pixelColor(kSize.width() / 2, kSize.height() / 2);
            // Limits instead of an exact colour, because video and JPEG compression both shift it.
            // A blue frame misses both limits.
            QVERIFY2(center.red() > 200 && center.blue() < 60, qPrintable(center.name()));
        }
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last(QStringLiteral("CPlayLocalFile::SnapshotByCBFunc"));
        QCOMPARE(entry.vResult, QVariant(true));
        QCOMPARE(entry.mapArgs.value("path").toString(), m_strClip);
        QCOMPARE(entry.mapArgs.value("picturePath").toString(), strPicture);
        QCOMPARE(entry.mapArgs.value("width").toInt(), kSize.width());
        QCOMPARE(entry.mapArgs.value("height").toInt(), kSize.height());
    }

    // Paths arrive in the local code page: a non-UTF-8 one reaches the file.
    void localCodePage()
    {
        QTextCodec* pGbk = QTextCodec::codecForName("GBK");
        // Qt can be built without this codec, in which case the test has nothing to check.
        if (!pGbk) QSKIP("no GBK codec");
        const QString strPath = m_dir.filePath(QString::fromUtf8("录像_0001.mp4"));
        QVERIFY(QFile::copy(m_strClip, strPath));
        // Has to come before the calls of Local below, which convert with the codec in force at
        // that moment. The copy above uses the Unicode name and is not affected.
        VantrelGUIToolkit::SetLocalCodec(pGbk);
        const QString strPicture = m_dir.filePath(QString::fromUtf8("录像_0001.jpg"));
        CPlayLocalFile player;
        QVERIFY(player.StartPlay(Local(strPath), 0, std::string()));
        QVERIFY(player.SnapshotByCBFunc(Local(strPicture), CPlayLocalFile::kSnapshotJpeg));
        QVERIFY(QFileInfo::exists(strPicture));
    }

    // Each refusal of StartPlay: false, the error for the caller's thread,
    // no span, and no picture from the player afterwards.
    void startFails_data()
    {
        QTest::addColumn<QString>("file");      // written into the folder as "file" unless empty
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qulonglong>("window");
        // An invalid QVariant means that nothing is scripted and the player answers by itself.
        QTest::addColumn<QVariant>("scripted");
        QTest::addColumn<int>("code");
        QTest::newRow("missing file") << "missing.mp4" << QByteArray() << qulonglong(0) << QVariant() << int(CPlayLocalFile::kErrorOpenFile);
        QTest::newRow("empty path") << "" << QByteArray() << qulonglong(0) << QVariant() << int(CPlayLocalFile::kErrorOpenFile);
        QTest::newRow("garbage") << "garbage.mp4" << QByteArray(4096, 'x') << qulonglong(0) << QVariant() << int(CPlayLocalFile::kErrorOpenFile);
        QTest::newRow("sound only") << "sound.wav" << WaveFile() << qulonglong(0) << QVariant() << int(CPlayLocalFile::kErrorNoVideo);
        // The file is the good clip, so the window handle is the one thing left to refuse.
        QTest::newRow("window") << "clip" << QByteArray() << qulonglong(0x1234) << QVariant() << int(CPlayLocalFile::kErrorNotSupported);
        QTest::newRow("scripted false") << "clip" << QByteArray() << qulonglong(0) << QVariant(false) << int(CPlayLocalFile::kErrorRefused);
        QTest::newRow("scripted text") << "clip" << QByteArray() << qulonglong(0) << QVariant(QStringLiteral("disk gone")) << int(CPlayLocalFile::kErrorRefused);
    }

    void startFails()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(qulonglong, window);
        QFETCH(QVariant, scripted);
        QFETCH(int, code);
        // The name clip stands for the shared recording. An empty name stays an empty path; joined
        // to the folder it would name the folder instead.
        QString strPath = file == QLatin1String("clip") ? m_strClip : file.isEmpty() ? QString() : m_dir.filePath(file);
        if (!bytes.isEmpty()) {
            QFile f(strPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        if (scripted.isValid()) {
            StandIn::Script::Instance().SetAnswer(QStringLiteral("CPlayLocalFile::StartPlay"), scripted, 1);
        }
        CPlayLocalFile player;
        QVERIFY(!player.StartPlay(Local(strPath), WId(window), std::string()));
        // Checked before the snapshot attempt below, which replaces the last error with its own.
        VerifyLastError(code);
        QVERIFY(!player.IsPlaying());
        QCOMPARE(qint64(player.GetBegTime()), qint64(0));
        QCOMPARE(qint64(player.GetEndTime()), qint64(0));
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last(QStringLiteral("CPlayLocalFile::StartPlay"));
        QCOMPARE(entry.vResult, QVariant(false));
        QCOMPARE(entry.mapArgs.value("errorCode").toInt(), code);
        if (scripted.type() == QVariant::String) {
            QCOMPARE(entry.mapArgs.value("reason"), scripted);
        }

        // No other test writes this name, so its absence shows that the refused snapshot created
        // nothing.
        const QString strPicture = m_dir.filePath(QStringLiteral("never.jpg"));
        QVERIFY(!player.SnapshotByCBFunc(Local(strPicture), CPlayLocalFile::kSnapshotJpeg));
        VerifyLastError(CPlayLocalFile::kErrorNotPlaying);
        QVERIFY(!QFileInfo::exists(strPicture));
        player.StopPlay();   // stopping what never started is harmless
    }

    // A second StartPlay keeps the first file; a stopped player takes a new one.
    void startWhilePlaying()
    {
        CPlayLocalFile player;
        QVERIFY(player.StartPlay(Local(m_strClip), 0, std::string()));
        const time_t tBegin = player.GetBegTime();
        // The file named here does not exist, yet the expected error is kErrorAlreadyPlaying and
        // not kErrorOpenFile: the playing state is tested before the path is looked at.
        QVERIFY(!player.StartPlay(Local(m_dir.filePath(QStringLiteral("other.mp4"))), 0, std::string()));
        VerifyLastError(CPlayLocalFile::kErrorAlreadyPlaying);
        QVERIFY(player.IsPlaying());
        QCOMPARE(player.GetBegTime(), tBegin);
        player.StopPlay();
        player.StopPlay();
        // Two stops but one entry: stopping an idle player is not journalled.
        QCOMPARE(StandIn::Journal::Instance().Count(QStringLiteral("CPlayLocalFile::StopPlay")), 1);
        QVERIFY(player.StartPlay(Local(m_strClip), 0, std::string("s3cr3tKey")));
        // Whether a key came is journalled, never the key.
        const StandIn::JournalEntry entry = StandIn::Journal::Instance().Last(QStringLiteral("CPlayLocalFile::StartPlay"));
        QCOMPARE(entry.mapArgs.value("keyGiven"), QVariant(true));
        for (const QVariant& v : entry.mapArgs) {
            QVERIFY(!v.toString().contains(QLatin1String("s3cr3t")));
        }
    }

    // Each refusal of a picture: false, the error, and an earlier file at
    // the path kept as it was.
    void snapshotFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("scripted");
        QTest::addColumn<int>("code");
        QTest::newRow("type 2") << "t2.jpg" << 2 << false << int(CPlayLocalFile::kErrorSnapshotType);
        QTest::newRow("type -1") << "tm1.jpg" << -1 << false << int(CPlayLocalFile::kErrorSnapshotType);
        // The folder is not created anywhere, so the picture cannot be opened for writing. This
        // row and the next pass type 0 and expect a write error, so 0 has to be an accepted type.
        QTest::newRow("no folder") << "nofolder/x.jpg" << 0 << false << int(CPlayLocalFile::kErrorFileWrite);
        QTest::newRow("path is a folder") << "afolder" << 0 << false << int(CPlayLocalFile::kErrorFileWrite);
        QTest::newRow("scripted") << "scripted.jpg" << 0 << true << int(CPlayLocalFile::kErrorRefused);
    }

    void snapshotFails()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(bool, scripted);
        QFETCH(int, code);
        const QString strPicture = m_dir.filePath(name);
        const bool bFolder = name == QLatin1String("afolder");
        // Prepares what the path holds beforehand: a folder, an old file, or nothing when the name
        // contains a slash. The checks after the call branch the same way and must be kept in
        // step.
        if (bFolder) {
            QVERIFY(QDir(m_dir.path()).mkpath(name));
        } else if (!name.contains(QLatin1Char('/'))) {
            QFile old(strPicture);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        if (scripted) {
            // The 1 limits the scripted refusal to a single call; the snapshot at the end of this
            // test must succeed again.
            StandIn::Script::Instance().SetAnswer(QStringLiteral("CPlayLocalFile::SnapshotByCBFunc"), false, 1);
        }
        CPlayLocalFile player;
        QVERIFY(player.StartPlay(Local(m_strClip), 0, std::string()));
        QVERIFY(!player.SnapshotByCBFunc(Local(strPicture), type));
        VerifyLastError(code);
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("CPlayLocalFile::SnapshotByCBFunc")).mapArgs.value("errorCode").toInt(),
                 code);
        if (bFolder) {
            QVERIFY(QFileInfo(strPicture).isDir());
        } else if (!name.contains(QLatin1Char('/'))) {
            QFile old(strPicture);
            QVERIFY(old.open(QIODevice::ReadOnly));
            // Comparing the content, not just the existence, catches a player that empties the
            // file before it finds out that it must refuse.
            QCOMPARE(old.readAll(), QByteArray("old"));
        } else {
            QVERIFY(!QFileInfo::exists(strPicture));
        }
        // The player goes on: the next picture is taken.
        QVERIFY(player.SnapshotByCBFunc(Local(m_dir.filePath(QStringLiteral("after.jpg"))), CPlayLocalFile::kSnapshotJpeg));
    }

    // A video file whose frames are not a picture: the span is there, the
    // picture fails with kErrorNoFrame.
    void undecodableVideo()
    {
        // The clip's header with its frame data overwritten: the file
        // opens as before, the decoder finds nothing it can show.
        const QString strPath = m_dir.filePath(QStringLiteral("broken_0001.mp4"));
        // Works on a copy, since the other tests still need the shared clip intact.
        QVERIFY(QFile::copy(m_strClip, strPath));
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray baData = file.readAll();
        // Finds the type tag of the box holding the frame data. Its payload starts 4 bytes further
        // on, right after the tag.
        const int nMdat = baData.indexOf("mdat");
        QVERIFY(nMdat > 0);
        const int nMoov = baData.indexOf("moov");
        // A box's 4-byte size stands before its tag, so when moov follows, the zeros must stop 4
        // bytes short of that tag. With mdat at 40 and moov at 9000, bytes 44 to 8995 are cleared.
        // If moov comes first, the payload is taken to run to the end of the file.
        const int nEnd = nMoov > nMdat ? nMoov - 4 : baData.size();
        for (int i = nMdat + 4; i < nEnd; ++i) baData[i] = 0;
        // readAll left the position at the end, where the write would append a second copy.
        // Rewriting the same number of bytes from the start keeps the offsets in the header valid.
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(baData), qint64(baData.size()));
        // Flushes the buffered bytes to disk before the player opens the file.
        file.close();

        CPlayLocalFile player;
        QVERIFY(player.StartPlay(Local(strPath), 0, std::string()));
        // The begin still comes from the header, which was not touched; only decoding is meant to
        // fail.
        QCOMPARE(qint64(player.GetBegTime()), kCreated.toSecsSinceEpoch());
        const QString strPicture = m_dir.filePath(QStringLiteral("broken_0001.jpg"));
        QVERIFY(!player.SnapshotByCBFunc(Local(strPicture), CPlayLocalFile::kSnapshotJpeg));
        VerifyLastError(CPlayLocalFile::kErrorNoFrame);
        QVERIFY(!QFileInfo::exists(strPicture));
    }
};

QTEST_MAIN(TestPlayLocalFile)
#include "tst_PlayLocalFile.moc"

// A finished record file on disk: renamed after the span it holds, given its
// thumbnail, logged twice and announced; a name already taken, a file the
// player cannot open, a thumbnail or a rename that fails, names without "_"
// or ".", and log lines that keep a path verbatim. Last, a live recording
// end to end, the file read back with ffprobe.
#include <functional>
#include <memory>
#include <mutex>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <SimHost.h>

#include <Corvane/Log.h>
#include <Corvane/TimeUtil.h>
#include <Livora/PreviewICamera.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/video/FrameRenderer.h>
#include <sim/video/Mp4Probe.h>
#include <sim/video/Mp4Writer.h>

#include "controller/LiveView/LiveViewController.h"
#include "ui/LiveViewControllerPlugin.h"

#include "LiveViewFixture.h"

namespace {

const unsigned int kEntrance = 101;
// An id the host has no camera for; see unknownCamera().
const unsigned int kUnknownCamera = 999;
const int kPaneStreamType = 100;
const int kPatienceMs = 10000;

// The clip the tests finish: 2 s at 25 frames a second, made at this time.
const qint64 kClipBegin = 1773144000;   // 2026-03-10 12:00:00 UTC
// With the frame rate below this makes 50 frames, and the end time expected in names and logs is
// kClipBegin + 2.
const int kClipSeconds = 2;
const int kClipFps = 25;
const QSize kClipSize(160, 120);

// Adds a shortcut to the shown pane. The inherited constructors matter: unknownCamera() uses one
// to make a pane without the plugin.
struct CPane : LiveViewTest::CShownPane
{
    using LiveViewTest::CShownPane::CShownPane;

    // Hands the event straight to the finishing step, past OnUpdateLiveViewState().
    // renamedLoggedAndAnnounced() goes through that handler once, which covers the way the other
    // tests skip.
    void Finish(const QString& strPath, unsigned int nCamera = kEntrance)
    {
        pController->SetRecordFinishFileState(
            CLiveViewEvent(CLiveViewEvent::RecordFileFinished, nCamera, strPath.toStdString(), 0, 0));
    }
};

// The short date-time texts of the clip's begin and end.
QString Span()
{
    // Both times go through the project's own conversion, so the expected names hold in whatever
    // time zone the tests run. The text begins with "_" and has none at its end, which lets it be
    // set before "_0001" or before the suffix alike.
    return QStringLiteral("_%1_%2")
        .arg(QString::fromStdString(Corvane::TimeUtil::TimeT2StrShortDatetime(kClipBegin)),
             QString::fromStdString(Corvane::TimeUtil::TimeT2StrShortDatetime(kClipBegin + kClipSeconds)));
}

// A real MP4 clip of the fixed span at strPath (its folder is made),
// whatever the name's suffix.
bool MakeClip(const QString& strPath)
{
    QDir().mkpath(QFileInfo(strPath).path());
    // The writer is given a name ending in .mp4 even if the wanted one has no suffix. The clip is
    // renamed, not copied, so the folder holds a single file afterwards; tests that compare the
    // whole folder listing rely on that.
    const QString strWritten = strPath + QStringLiteral(".written.mp4");
    sim::video::CMp4Writer writer;
    QString strError;
    if (!writer.Open(strWritten, kClipSize, kClipFps, QDateTime::fromSecsSinceEpoch(kClipBegin, Qt::UTC), &strError)) {
        qWarning() << strError;
        return false;
    }
    for (int nFrame = 0; nFrame < kClipSeconds * kClipFps; ++nFrame) {
        QImage frame(kClipSize, QImage::Format_RGB32);
        // The hue moves by 7 degrees a frame, from 0 in the first to 343 in the fiftieth, so no
        // two frames have the same hue.
        frame.fill(QColor::fromHsv((nFrame * 7) % 360, 200, 200));
        writer.AddFrame(frame);
    }
    // The rename waits for a successful Close(), so an unfinished clip does not appear under the
    // wanted name. QFile::rename does not overwrite: if strPath exists already, the result is
    // false.
    return writer.Close(&strError) && QFile::rename(strWritten, strPath);
}

QByteArray Contents(const QString& strPath)
{
    // A file that cannot be opened gives the same empty array as an empty file. The tests
    // therefore compare with contents that are not empty.
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<StandIn::JournalEntry> VideoLog()
{
    // The entries come in the order of the calls; the tests rely on it when they take index 0 for
    // the record start (205) and index 1 for the finish (206).
    return StandIn::Journal::Instance().Entries(QStringLiteral("CPublicClientController::WriteVideoLog"));
}

QList<StandIn::JournalEntry> FinishNotices()
{
    return StandIn::Journal::Instance().Entries(QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom"));
}

// What ffprobe reads of a file's video stream and container; empty when it
// cannot run or read the file.
QJsonObject FfProbe(const QString& strPath)
{
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {"-v", "error", "-select_streams", "v:0", "-show_entries",
                 "stream=codec_name,width,height,r_frame_rate:format=duration", "-of", "json", strPath});
    // waitForFinished() also returns false if the program could not be started, so a missing tool,
    // a timeout of 30 seconds and a file ffprobe rejects all end in the same empty object.
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
        return QJsonObject();
    }
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

// The mean difference of two pictures' channels (0 to 255); 255 when their sizes differ.
double MeanDifference(const QImage& a, const QImage& b)
{
    // The null check on one picture is enough, since at this point both have the same size. 255 is
    // the largest difference possible, so a mismatch in size fails whatever limit a caller sets.
    if (a.size() != b.size() || a.isNull()) {
        return 255.0;
    }
    // Both pictures are brought to 32-bit pixels, because the loop reads the scan lines as QRgb
    // values.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double dSum = 0.0;
    for (int nY = 0; nY < x.height(); ++nY) {
        const QRgb* pX = reinterpret_cast<const QRgb*>(x.constScanLine(nY));
        const QRgb* pY = reinterpret_cast<const QRgb*>(y.constScanLine(nY));
        for (int nX = 0; nX < x.width(); ++nX) {
            dSum += qAbs(qRed(pX[nX]) - qRed(pY[nX])) + qAbs(qGreen(pX[nX]) - qGreen(pY[nX]))
                    + qAbs(qBlue(pX[nX]) - qBlue(pY[nX]));
        }
    }
    // Three channels a pixel are averaged: if all three differ by 6 everywhere the result is 6, if
    // only red does it is 2.
    return dSum / (3.0 * x.width() * x.height());
}

} // namespace

// Lets the controller finish real clips in a temporary folder and checks four traces: the files on
// disk, the video log, the notice with the signal, and the captured log lines. The folder and the
// list of lines are renewed before each test, while the log sink is installed once for the whole
// run.
class TestLiveViewRecordFinish : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;
    // Replacing the pointer in init() deletes the previous test's folder with its contents, so
    // names taken in one test are free again in the next.
    std::unique_ptr<QTemporaryDir> m_pCaptures;
    // Guards m_lstLines, which the sink fills on whichever thread writes a log line.
    std::mutex m_mutexLines;
    QList<Corvane::LogLine> m_lstLines;

    // Where the controller's files are expected: below the capture folder that init() puts into
    // the site. The name may contain a subfolder, and an empty name gives the folder itself.
    QString Record(const QString& strName) const { return m_pCaptures->path() + "/record/" + strName; }

    // Returns a copy made under the lock, so callers can go through it while other threads go on
    // logging.
    QList<Corvane::LogLine> Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutexLines);
        return m_lstLines;
    }
    // Gives the messages of exactly this level, not of that level and above. The tests use 3 for
    // reported failures and 0 for debug lines.
    QStringList Messages(int nLevel)
    {
        QStringList lst;
        for (const Corvane::LogLine& line : Lines()) {
            if (line.nLevel == nLevel) {
                lst << QString::fromStdString(line.strMessage);
            }
        }
        return lst;
    }

    // Nothing of a finished file: no video log, no notice, no signal.
    static void VerifyNothingAnnounced(const QSignalSpy& spyFinished)
    {
        // A failing QCOMPARE leaves only this helper, not the test that called it; the failure is
        // recorded all the same. The callers therefore have it as their last step.
        QCOMPARE(VideoLog().size(), 0);
        QCOMPARE(FinishNotices().size(), 0);
        QCOMPARE(spyFinished.count(), 0);
    }

private slots:
    void initTestCase()
    {
        m_host.InitTestCase();
        // Every line, debug ones too, with its level and location.
        Corvane::details::CLog::SetCaptureSink([this](const Corvane::LogLine& line) {
            // The lock is held just for the append, so a logging thread does not wait for a test
            // that is reading.
            std::lock_guard<std::mutex> lock(m_mutexLines);
            m_lstLines << line;
        });
    }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_pCaptures.reset(new QTemporaryDir);
        const QString strFolder = m_pCaptures->path();
        // Comes before Init(), so that the host starts with the new folder. The path is captured
        // by value because the edit may be used after this function has returned.
        m_host.EditSite([strFolder](sim::SiteData& site) { site.strCaptureFolder = strFolder; });
        m_host.Init();
        // The lines are cleared after Init(), so what the host logs while starting does not count
        // as a message of the test.
        std::lock_guard<std::mutex> lock(m_mutexLines);
        m_lstLines.clear();
    }
    void cleanup()
    {
        m_host.Cleanup();
        // Checked after each test, so a preview left running is blamed on the test that started
        // it.
        QCOMPARE(Livora::CBasePreview::RunningPreviewCount(), 0);
    }

    // cam101_0001.mp4 from B to E: cam101_B_E_0001.mp4 with cam101_B_E_0001.jpg,
    // 205 with the record start, 206 now, the notice and the signal; the
    // next file's 205 starts where this one's 206 was.
    void renamedLoggedAndAnnounced()
    {
        // Follows one recording over two files. The controller has to remember when the recording
        // started for the first file's 205, then replace that time with the first file's finish
        // for the second.
        CPane pane;
        QSignalSpy spyFinished(pane.pController.get(), &CLiveViewController::SignalRecordFinishFileState);
        // The controller reads the clock itself, so its exact value cannot be known. The readings
        // before and after the call bracket it, and the logged start has to lie between them, both
        // ends included.
        const time_t tBeforeStart = time(nullptr);
        pane.pController->OnUpdateLiveViewState(CLiveViewEvent(CLiveViewEvent::RecordStarted, kEntrance, "", 0, 0));
        const time_t tAfterStart = time(nullptr);
        QVERIFY(MakeClip(Record("cam101_0001.mp4")));
        // Kept to show that finishing moves the file and does not rewrite it: the renamed video
        // must have the same bytes.
        const QByteArray baClip = Contents(Record("cam101_0001.mp4"));

        // Code 4 reaches the finish through the controller's handler.
        const time_t tBeforeFinish = time(nullptr);
        pane.pController->OnUpdateLiveViewState(CLiveViewEvent(
            CLiveViewEvent::RecordFileFinished, kEntrance, Record("cam101_0001.mp4").toStdString(), 0, 0));
        const time_t tAfterFinish = time(nullptr);

        const QString strVideo = Record("cam101" + Span() + "_0001.mp4");
        const QString strThumbnail = Record("cam101" + Span() + "_0001.jpg");
        QVERIFY(!QFile::exists(Record("cam101_0001.mp4")));
        QCOMPARE(Contents(strVideo), baClip);
        // Loading the picture proves more than its existence: a broken or missing file would have
        // an empty size.
        QCOMPARE(QImage(strThumbnail).size(), kClipSize);

        const QList<StandIn::JournalEntry> lstLog = VideoLog();
        QCOMPARE(lstLog.size(), 2);
        QCOMPARE(lstLog[0].mapArgs.value("logType").toInt(), 205);
        QCOMPARE(lstLog[1].mapArgs.value("logType").toInt(), 206);
        const qint64 tStartLogged = lstLog[0].mapArgs.value("time").toLongLong();
        QVERIFY(tStartLogged >= tBeforeStart && tStartLogged <= tAfterStart);
        const qint64 tFinishLogged = lstLog[1].mapArgs.value("time").toLongLong();
        QVERIFY(tFinishLogged >= tBeforeFinish && tFinishLogged <= tAfterFinish);
        // The two records differ in type and time only. Both carry the new name and the thumbnail,
        // not the name the recorder used, and the span comes from the clip itself, not from the
        // clock.
        for (const StandIn::JournalEntry& entry : lstLog) {
            QCOMPARE(entry.mapArgs.value("cameraId").toInt(), int(kEntrance));
            QCOMPARE(entry.mapArgs.value("filePath").toString(), strVideo);
            QCOMPARE(entry.mapArgs.value("picturePath").toString(), strThumbnail);
            QCOMPARE(entry.mapArgs.value("fileBegin").toLongLong(), kClipBegin);
            QCOMPARE(entry.mapArgs.value("fileEnd").toLongLong(), kClipBegin + kClipSeconds);
        }
        const QList<StandIn::JournalEntry> lstNotices = FinishNotices();
        QCOMPARE(lstNotices.size(), 1);
        QCOMPARE(lstNotices[0].mapArgs.value("text").toString(), strVideo);
        QCOMPARE(lstNotices[0].mapArgs.value("flag1").toBool(), true);
        QCOMPARE(lstNotices[0].mapArgs.value("flag2").toBool(), false);
        QCOMPARE(lstNotices[0].mapArgs.value("flag3").toBool(), false);
        QCOMPARE(spyFinished.count(), 1);

        // The recording went on into the next file.
        StandIn::Journal::Instance().Clear();
        QVERIFY(MakeClip(Record("cam101_0002.mp4")));
        pane.Finish(Record("cam101_0002.mp4"));
        QCOMPARE(VideoLog().size(), 2);
        // No second RecordStarted was sent. The new file's start is the moment the previous one
        // finished, so the log shows no gap between the two files.
        QCOMPARE(VideoLog()[0].mapArgs.value("time").toLongLong(), tFinishLogged);
        QCOMPARE(Messages(3), QStringList());
    }

    // Video and thumbnail share one base name, so a candidate is rejected if either of its two
    // names is taken. In the third row the plain name is out, "-2" is out because of its .jpg
    // alone, and "-3" is the first with both free.
    void takenNamesAreKept_data()
    {
        QTest::addColumn<QStringList>("taken");     // names there before, relative to record/
        QTest::addColumn<QString>("expected");      // the name the file then takes, without suffix
        const QString strBase = "cam101" + Span() + "_0001";
        QTest::newRow("video name taken") << QStringList{strBase + ".mp4"} << strBase + "-2";
        QTest::newRow("thumbnail name taken") << QStringList{strBase + ".jpg"} << strBase + "-2";
        QTest::newRow("both, and -2 too")
            << QStringList{strBase + ".mp4", strBase + ".jpg", strBase + "-2.jpg"} << strBase + "-3";
        // The trailing slash tells the test below to make a folder. A folder blocks the name just
        // as a file does.
        QTest::newRow("a folder of that name") << QStringList{strBase + ".mp4/"} << strBase + "-2";
    }

    void takenNamesAreKept()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        CPane pane;
        QVERIFY(MakeClip(Record("cam101_0001.mp4")));
        for (const QString& strName : taken) {
            if (strName.endsWith('/')) {
                QVERIFY(QDir().mkpath(Record(strName)));
                continue;
            }
            QFile file(Record(strName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Each earlier file contains its own name, so an overwritten or exchanged file is
            // noticed when the contents are compared after the finish.
            file.write("earlier " + strName.toUtf8());
        }
        pane.Finish(Record("cam101_0001.mp4"));

        for (const QString& strName : taken) {
            if (!strName.endsWith('/')) {
                QCOMPARE(Contents(Record(strName)), "earlier " + strName.toUtf8());
            }
        }
        QVERIFY(QFile::exists(Record(expected + ".mp4")));
        QCOMPARE(QImage(Record(expected + ".jpg")).size(), kClipSize);
        QCOMPARE(VideoLog().size(), 2);
        QCOMPARE(VideoLog()[0].mapArgs.value("filePath").toString(), Record(expected + ".mp4"));
        // The log has to carry the numbered names too, otherwise its entry would lead to the
        // earlier file.
        QCOMPARE(VideoLog()[0].mapArgs.value("picturePath").toString(), Record(expected + ".jpg"));
    }

    // The span goes before the last "_" of the file name; without one it goes before the ".", and
    // without either at the end. So cam0001.mp4 becomes cam0001_B_E.mp4 and cam_0001 becomes
    // cam_B_E_0001. The thumbnail replaces the suffix with .jpg, or appends it if there is none.
    void namesWithoutUnderscoreOrDot_data()
    {
        QTest::addColumn<QString>("name");          // relative to record/
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("thumbnail");
        QTest::newRow("no _") << "cam0001.mp4" << "cam0001" + Span() + ".mp4" << "cam0001" + Span() + ".jpg";
        QTest::newRow("no .") << "cam_0001" << "cam" + Span() + "_0001" << "cam" + Span() + "_0001.jpg";
        // The folder contains both characters, the name neither. A search over the whole path
        // would cut inside "day_1.x" and move the file elsewhere.
        QTest::newRow("neither, in a folder with both")
            << "day_1.x/clip" << "day_1.x/clip" + Span() << "day_1.x/clip" + Span() + ".jpg";
    }

    void namesWithoutUnderscoreOrDot()
    {
        QFETCH(QString, name);
        QFETCH(QString, video);
        QFETCH(QString, thumbnail);
        CPane pane;
        QVERIFY(MakeClip(Record(name)));
        pane.Finish(Record(name));
        QVERIFY(!QFile::exists(Record(name)));
        QVERIFY(QFile::exists(Record(video)));
        // The format is named outright, so the picture has to be a JPEG and not just any image
        // under a .jpg name.
        QCOMPARE(QImage(Record(thumbnail), "JPG").size(), kClipSize);
        QCOMPARE(VideoLog().size(), 2);
        // Looks at the second record, the 206; takenNamesAreKept() looks at the first.
        QCOMPARE(VideoLog()[1].mapArgs.value("filePath").toString(), Record(video));
        QCOMPARE(VideoLog()[1].mapArgs.value("picturePath").toString(), Record(thumbnail));
    }

    // The player cannot open the file: a log line with the path as it is
    // (a path that looks like a format too), nothing renamed, nothing logged.
    void unreadableFile_data()
    {
        // Two ways to the same failure: an existing, good clip whose opening is refused by the
        // script, and a path with no file behind it, which the player fails on without a script.
        // The second name holds %s, %n and %d, which would be garbled or worse if the message were
        // used as a format.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("refused by the player") << "cam101_0001.mp4" << true;
        QTest::newRow("missing, a format in its name") << "cam%s%n%d_0001.mp4" << false;
    }

    void unreadableFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        CPane pane;
        QSignalSpy spyFinished(pane.pController.get(), &CLiveViewController::SignalRecordFinishFileState);
        if (exists) {
            QVERIFY(MakeClip(Record(name)));
            StandIn::Script::Instance().SetAnswer("CPlayLocalFile::StartPlay", false, 1);
        }
        pane.Finish(Record(name));

        QCOMPARE(QFile::exists(Record(name)), exists);
        // The listing shows more than the file's survival: no thumbnail and no renamed copy was
        // left next to it.
        QCOMPARE(QDir(Record("")).entryList(QDir::Files), exists ? QStringList{name} : QStringList());
        // Compares the complete list, so exactly one line of level 3 may exist, and the path in it
        // must be unchanged to the character.
        QCOMPARE(Messages(3), QStringList{QStringLiteral("打开下载的文件失败：") + Record(name)});
        Corvane::LogLine line;
        // The loop keeps the last line of level 3; the comparison above has made sure that there
        // is just one.
        for (const Corvane::LogLine& each : Lines()) {
            if (each.nLevel == 3) {
                line = each;
            }
        }
        QCOMPARE(line.strAuthor, std::string("kf"));
        // Author and location are fixed texts of the log line, compared with their backslashes and
        // without a file suffix.
        QCOMPARE(line.strFile, std::string("..\\..\\..\\src\\VantrelPlayWindow\\controller\\LiveView\\LiveViewController"));
        VerifyNothingAnnounced(spyFinished);
    }

    void thumbnailFailureGoesOn()
    {
        CPane pane;
        QSignalSpy spyFinished(pane.pController.get(), &CLiveViewController::SignalRecordFinishFileState);
        // The "%s" in the name serves a second purpose: the failure line below must carry the path
        // unformatted.
        QVERIFY(MakeClip(Record("cam101%s_0001.mp4")));
        StandIn::Script::Instance().SetAnswer("CPlayLocalFile::SnapshotByCBFunc", false, 1);
        pane.Finish(Record("cam101%s_0001.mp4"));

        const QString strThumbnail = Record("cam101%s" + Span() + "_0001.jpg");
        QVERIFY(QFile::exists(Record("cam101%s" + Span() + "_0001.mp4")));
        QVERIFY(!QFile::exists(strThumbnail));
        // The line names the thumbnail that was to be made, not the video.
        QCOMPARE(Messages(3), QStringList{QStringLiteral("Failed to SnapshotByCBFunc, module: 3, code: 9, path: ")
                                          + strThumbnail});
        QCOMPARE(VideoLog().size(), 2);
        // The log still names the thumbnail although no such file exists, so a reader of the log
        // cannot take the path as proof of a picture. Renaming, both records and the signal are
        // unaffected by the failure.
        QCOMPARE(VideoLog()[0].mapArgs.value("picturePath").toString(), strThumbnail);
        QCOMPARE(spyFinished.count(), 1);
    }

    // The file keeps its name: its new thumbnail goes again, a debug line
    // tells why, and nothing is logged or announced.
    void renameFailure()
    {
        // The thumbnail is made before the rename, so a failed rename has something to undo. The
        // journal shows that the snapshot was taken, the folder listing that it is gone.
        CPane pane;
        QSignalSpy spyFinished(pane.pController.get(), &CLiveViewController::SignalRecordFinishFileState);
        QVERIFY(MakeClip(Record("cam101_0001.mp4")));
        StandIn::Script::Instance().SetAnswer("XRT_RenameFile", -1, 1);
        pane.Finish(Record("cam101_0001.mp4"));

        QCOMPARE(QDir(Record("")).entryList(QDir::Files), QStringList{"cam101_0001.mp4"});
        QCOMPARE(StandIn::Journal::Instance().Count("CPlayLocalFile::SnapshotByCBFunc"), 1);   // it was made
        // The failure is told in a single line of level 0 that contains the path; at level 3,
        // where the other failures appear, there must be nothing.
        QCOMPARE(Messages(3), QStringList());
        QCOMPARE(Messages(0).size(), 1);
        QVERIFY(Messages(0).first().contains(Record("cam101_0001.mp4")));
        VerifyNothingAnnounced(spyFinished);
    }

    void unknownCamera()
    {
        // Two reasons why the camera cannot be found: the id is unknown, or the pane has no plugin
        // to ask. Both panes get the same file, which works because neither may touch it.
        CPane pane;
        CPane noPlugin(false);
        QVERIFY(MakeClip(Record("cam101_0001.mp4")));
        pane.Finish(Record("cam101_0001.mp4"), kUnknownCamera);
        noPlugin.Finish(Record("cam101_0001.mp4"));
        QCOMPARE(QDir(Record("")).entryList(QDir::Files), QStringList{"cam101_0001.mp4"});
        // The player was not even started, so the camera is looked up before the file is opened.
        QCOMPARE(StandIn::Journal::Instance().Count("CPlayLocalFile::StartPlay"), 0);
        QCOMPARE(VideoLog().size(), 0);
    }

    // A live recording end to end: the library's file, finished, renamed and
    // read back by ffprobe as what was recorded.
    void recordedFile()
    {
        // ffprobe is an outside program that may be absent; the test is then reported as skipped,
        // not as failed.
        if (QStandardPaths::findExecutable("ffprobe").isEmpty()) {
            QSKIP("ffprobe is not installed");
        }
        CPane pane;
        QSignalSpy spyFinished(pane.pController.get(), &CLiveViewController::SignalRecordFinishFileState);
        QVERIFY(pane.pController->StartPreview(kEntrance, kPaneStreamType));
        // Waits for a painted frame, so that the recording starts on a running stream and the time
        // a connection needs does not shorten the file.
        QTRY_VERIFY_WITH_TIMEOUT(pane.pController->GetPreview()->GetFrameCounters().nPainted > 0, kPatienceMs);

        const qint64 tStart = QDateTime::currentSecsSinceEpoch();
        QElapsedTimer timer;
        timer.start();
        QVERIFY(pane.pController->StartRecording());
        QTest::qWait(2000);
        // The stop's own time (encoding what is queued) is not recorded.
        const qint64 nRecordedMs = timer.elapsed();
        const qint64 tStop = QDateTime::currentSecsSinceEpoch();
        pane.pController->StopRecording();
        QTRY_COMPARE_WITH_TIMEOUT(spyFinished.count(), 1, kPatienceMs);

        const QList<StandIn::JournalEntry> lstLog = VideoLog();
        QCOMPARE(lstLog.size(), 2);
        const QString strVideo = lstLog[0].mapArgs.value("filePath").toString();
        const qint64 tBegin = lstLog[0].mapArgs.value("fileBegin").toLongLong();
        const qint64 tEnd = lstLog[0].mapArgs.value("fileEnd").toLongLong();
        // One second either way is allowed, since the clock and the frame times are whole seconds
        // that can fall on different sides of a change.
        QVERIFY2(tBegin >= tStart - 1 && tBegin <= tStart + 1, qPrintable(QString::number(tBegin - tStart)));
        QVERIFY2(tEnd >= tStop - 1 && tEnd <= tStop + 1, qPrintable(QString::number(tEnd - tStop)));
        // The name is built from the begin and end in the log entry, so this also checks that the
        // name and the log tell the same span.
        const QString strName = QStringLiteral("cam101_%1_%2_0001.mp4")
                                    .arg(QString::fromStdString(Corvane::TimeUtil::TimeT2StrShortDatetime(tBegin)),
                                         QString::fromStdString(Corvane::TimeUtil::TimeT2StrShortDatetime(tEnd)));
        QCOMPARE(strVideo, Record(strName));
        QVERIFY(!QFile::exists(Record("cam101_0001.mp4")));

        sim::SiteCamera site;
        // Size and frame rate are taken from the simulated camera, so the checks below still hold
        // if the site's camera is given other values.
        QVERIFY(sim::CSite::Instance().FindCamera(kEntrance, &site));
        const QJsonObject probe = FfProbe(strVideo);
        QVERIFY2(!probe.isEmpty(), qPrintable(strVideo));
        const QJsonObject stream = probe.value("streams").toArray().first().toObject();
        QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("mpeg4"));
        QCOMPARE(stream.value("width").toInt(), site.nWidth);
        QCOMPARE(stream.value("height").toInt(), site.nHeight);
        // ffprobe writes the rate as a fraction, 25 frames a second as "25/1".
        QCOMPARE(stream.value("r_frame_rate").toString(), QStringLiteral("%1/1").arg(site.nFps));
        const double dDuration = probe.value("format").toObject().value("duration").toString().toDouble();
        // Half a second of difference is allowed: for 2000 ms measured, the file may last from 1.5
        // to 2.5 s.
        QVERIFY2(qAbs(dDuration * 1000.0 - nRecordedMs) <= 500.0,
                 qPrintable(QStringLiteral("%1 s for %2 ms").arg(dDuration).arg(nRecordedMs)));

        // The thumbnail is the file's first frame.
        const QString strThumbnail = lstLog[0].mapArgs.value("picturePath").toString();
        // replace() changes the string it is called on, hence the temporary copy of strName.
        QCOMPARE(strThumbnail, Record(QString(strName).replace(".mp4", ".jpg")));
        const QImage first = sim::video::CMp4Probe::Frame(strVideo, 0, nullptr);
        const QImage thumbnail(strThumbnail);
        QCOMPARE(thumbnail.size(), QSize(site.nWidth, site.nHeight));
        // The thumbnail is a JPEG and loses detail, so the pictures are compared by their mean
        // difference and not for equality. A different size would give 255 and fail here.
        QVERIFY2(MeanDifference(thumbnail, first) < 8.0, qPrintable(QString::number(MeanDifference(thumbnail, first))));
        // Its code strip tells the camera and the second of the first frame,
        // not of one a second later.
        quint16 nCamera = 0;
        quint32 nThumbnailSecond = 0;
        quint32 nFirstSecond = 0;
        quint32 nLaterSecond = 0;
        QVERIFY(sim::video::CFrameRenderer::DecodeStrip(thumbnail, &nCamera, &nThumbnailSecond));
        QCOMPARE(nCamera, quint16(kEntrance));
        QVERIFY(sim::video::CFrameRenderer::DecodeStrip(first, &nCamera, &nFirstSecond));
        // Frame number nFps is the one a second after frame 0. Its different second shows that the
        // strip really changes with time; without this check, the equality of the thumbnail with
        // the first frame would also hold for a strip that stands still.
        QVERIFY(sim::video::CFrameRenderer::DecodeStrip(sim::video::CMp4Probe::Frame(strVideo, site.nFps, nullptr),
                                                        &nCamera, &nLaterSecond));
        QCOMPARE(nThumbnailSecond, nFirstSecond);
        QVERIFY(nLaterSecond != nFirstSecond);
        pane.pController->StopPreview();
    }
};

QTEST_MAIN(TestLiveViewRecordFinish)
#include "tst_LiveViewRecordFinish.moc"

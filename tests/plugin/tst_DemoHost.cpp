// The demo host program run as a user runs it: headless screenshot, refusal
// of files that are not its plug-in, the journal of the start-up calls, a
// malformed site file, options answered without a display, and a clean end on
// SIGTERM/SIGINT.
#include <csignal>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "TestEnv.h"

namespace {

// What one finished or failed run leaves behind. The defaults describe a failure, so a program
// that could not be started does not pass the checks of bFinished and status.
struct RunResult
{
    bool bFinished = false;
    int nExitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString strStdErr;
    QString strStdOut;
};

// The environment of a machine without any display.
QProcessEnvironment WithoutDisplay()
{
    // Starts from the test's own environment, so that library paths and the like still reach the
    // program. QT_QPA_PLATFORM has to go as well: a test run with it set to offscreen would
    // otherwise hand the program a working platform.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* szName : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        env.remove(QLatin1String(szName));
    }
    return env;
}

QProcessEnvironment Offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Replaces an inherited value, so the run opens no window on the tester's screen.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// Gives the call names in journal order. A blank or half-written line parses to an empty object
// and is skipped, which lets endsCleanlyOnSignal read the file while the demo is still writing it.
QStringList CallsOf(const QByteArray& journal)
{
    QStringList lst;
    for (const QByteArray& line : journal.split('\n')) {
        const QJsonObject obj = QJsonDocument::fromJson(line).object();
        if (!obj.isEmpty()) {
            lst.append(obj.value("call").toString());
        }
    }
    return lst;
}

// Runs the demo to its end and blocks meanwhile, at most 10 seconds for the start and 60 for the
// run. The arguments must make the program end by themselves, through a screenshot, --quit-after
// or an error.
RunResult RunDemo(const QStringList& lstArgs, const QString& strWorkDir, const QProcessEnvironment& env = Offscreen())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(strWorkDir);
    process.start(TestEnv::BinDir() + QStringLiteral("/vantreldesk-demo"), lstArgs);
    RunResult r;
    if (!process.waitForStarted(10000)) {
        // The reason goes where the callers look for a message, so their QVERIFY2 prints it.
        r.strStdErr = process.errorString();
        return r;
    }
    r.bFinished = process.waitForFinished(60000);
    // A hung program is killed and waited for, so that it does not outlive the QProcess object.
    // bFinished stays false, but what it printed up to then is still collected.
    if (!r.bFinished) {
        process.kill();
        process.waitForFinished(5000);
    }
    r.nExitCode = process.exitCode();
    r.status = process.exitStatus();
    r.strStdErr = QString::fromLocal8Bit(process.readAllStandardError());
    r.strStdOut = QString::fromLocal8Bit(process.readAllStandardOutput());
    return r;
}

} // namespace

// Starts the built program as a child process and judges it from outside: by exit code, printed
// text, screenshot and the journal file. Each test works in its own temporary directory, so runs
// share no files.
class tst_DemoHost : public QObject
{
    Q_OBJECT

private slots:
    void screenshot()
    {
        QTemporaryDir dir;
        const QString strShot = dir.filePath(QStringLiteral("shot.png"));
        const RunResult r = RunDemo({"--screenshot", strShot, "--settle", "300"}, dir.path());
        QVERIFY2(r.bFinished, qPrintable(r.strStdErr));
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY2(r.nExitCode == 0, qPrintable(r.strStdErr));
        QImage image(strShot);
        QVERIFY(!image.isNull());
        // No argument sets a size, so this is the demo's own default.
        QCOMPARE(image.size(), QSize(1440, 900));
    }

    // --playback plays in the panes; the steps start once they play, each
    // one's outcome is printed, and the journal shows what reached the
    // playback library: a clip, a precise position, a converted start, the
    // tag search and a quick tag, a zoom region. The screenshot is of the
    // window.
    void playbackWindow()
    {
        QTemporaryDir dir;
        const QString strShot = dir.filePath(QStringLiteral("playback.png"));
        const QString strJournal = dir.filePath(QStringLiteral("journal.jsonl"));
        // Two hours back. The step text carries whole seconds, and toSecsSinceEpoch() below drops
        // the milliseconds too, so both name the same second.
        const QDateTime dtWhen = QDateTime::currentDateTime().addSecs(-7200);
        const QString strWhen = dtWhen.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
        // Steps are separated by semicolons and run in order; a number may take an argument after
        // "=". The waits add up to 2700 ms, against 9000 ms for --settle, which leaves time for
        // playback to begin and the steps to finish before the screenshot.
        const QString strSteps = QStringLiteral("wait=300;22;wait=1500;22;16=%1;wait=300;14=1/1/14;wait=300;11;"
                                                "9;drag=100,80,300,220;wait=300")
                                     .arg(strWhen);
        const RunResult r = RunDemo({"--playback", "101", "--playback-do", strSteps, "--screenshot", strShot,
                                     "--settle", "9000", "--journal", strJournal},
                                    dir.path());
        QVERIFY2(r.bFinished, qPrintable(r.strStdErr));
        QVERIFY2(r.nExitCode == 0, qPrintable(r.strStdErr));
        // A finished step is reported with the text it was given, argument included.
        for (const QString& strLine : {QStringLiteral("pane 1: 22 done"), QStringLiteral("pane 1: 16=%1 done").arg(strWhen),
                                       QStringLiteral("pane 1: 14=1/1/14 done"), QStringLiteral("pane 1: 11 done"),
                                       QStringLiteral("pane 1: 9 done"), QStringLiteral("pane 1: drag=100,80,300,220 done"),
                                       QStringLiteral("--playback-do: every step ran")}) {
            QVERIFY2(r.strStdOut.contains(strLine), qPrintable(strLine + QStringLiteral("\n") + r.strStdOut));
        }
        QVERIFY(!QImage(strShot).isNull());

        QFile file(strJournal);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Keyed by name, the map loses the order between different calls; the checks below ask
        // just whether a fitting call was made.
        QMultiMap<QString, QJsonObject> mapCalls;   // call -> args, with the result under "="
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QJsonObject obj = QJsonDocument::fromJson(line).object();
            QJsonObject args = obj.value("args").toObject();
            args.insert(QStringLiteral("="), obj.value("result"));
            mapCalls.insert(obj.value("call").toString(), args);
        }
        // True when at least one call of that name returned true. A call that was not made gives
        // false, and so does a result that is not a JSON boolean, such as a number.
        auto Succeeded = [&mapCalls](const char* szCall) {
            for (const QJsonObject& args : mapCalls.values(QLatin1String(szCall))) {
                if (args.value("=").toBool()) return true;
            }
            return false;
        };
        QVERIFY(Succeeded("CBasePlayback::StartClips"));
        QVERIFY(Succeeded("CBasePlayback::StopClips"));
        bool bPositioned = false;
        for (const QJsonObject& args : mapCalls.values("CBasePlayback::SetPlaybackTime")) {
            // Compared as 64-bit seconds. Other calls may set other positions, so one match is
            // enough.
            bPositioned |= args.value("time").toVariant().toLongLong() == dtWhen.toSecsSinceEpoch();
        }
        QVERIFY(bPositioned);
        bool bConverted = false;
        for (const QJsonObject& args : mapCalls.values("CBasePlayback::StartSequencePlayback")) {
            // CIF at about 15 frames a second
            bConverted |= args.value("secondFlag").toBool() && args.value("pictureWidth").toInt() == 352
                && qAbs(args.value("fps").toDouble() - 15.0) < 0.01;
        }
        QVERIFY(bConverted);
        QVERIFY(Succeeded("CSearchLabelFile::SearchLabelFiles"));
        // Comes first because first() below must not be used on an empty list.
        QVERIFY(!mapCalls.values("CSearchLabelFile::InsertLabelFile").isEmpty());
        // values() lists the latest insertion first, so this is the last tag written. The result
        // is read as 64 bits, since 4294967295, the value that must not come back, does not fit a
        // signed 32-bit int.
        QVERIFY(mapCalls.values("CSearchLabelFile::InsertLabelFile").first().value("=").toVariant().toLongLong()
                != 0xFFFFFFFFLL);
        bool bZoomed = false;
        for (const QJsonObject& args : mapCalls.values("CBasePlayback::SetDisplayRegion")) {
            // The drag begins at x = 100, so the region must start right of the picture's edge. A
            // region with left at 0 does not count as a zoom.
            bZoomed |= args.value("left").toDouble() > 0.0;
        }
        QVERIFY(bZoomed);
    }

    // For each row, the file to load and the texts that must all turn up in the error output.
    void refusesFile_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::newRow("missing file") << "/nonexistent/folder/libZorvelPlugin.so"
                                      << QStringList{"not found", "/nonexistent/folder/libZorvelPlugin.so"};
        // A real Qt plug-in, so the refusal has to come from its identifier; the message must show
        // the one found as well as the one wanted.
        QTest::newRow("other interface identifier") << TestEnv::PluginDir() + "/fakes/libWrongIIDPlugin.so"
                                                    << QStringList{"interface identifier", "org.example.SomeOtherHost/1.0", "ZorvelPlugin"};
        // The file exists and can be read but is no library.
        QTest::newRow("not a plug-in") << TestEnv::SourceDir() + "/sim/sites/default-site.json"
                                       << QStringList{"not a Qt plug-in", "default-site.json"};
        QTest::newRow("directory") << TestEnv::PluginDir() << QStringList{"is a directory, not a plug-in file"};
    }

    void refusesFile()
    {
        QFETCH(QString, plugin);
        QFETCH(QStringList, expectedTexts);
        QTemporaryDir dir;
        // With --quit-after 0 a file accepted by mistake ends the run at once with success, and
        // the exit code check fails instead of the 60 second wait.
        const RunResult r = RunDemo({"--plugin", plugin, "--quit-after", "0"}, dir.path());
        QVERIFY(r.bFinished);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY(r.nExitCode != 0);
        for (const QString& strText : expectedTexts) {
            QVERIFY2(r.strStdErr.contains(strText), qPrintable(r.strStdErr));
        }
    }

    void journalOfStartUpAndShutdown()
    {
        QTemporaryDir dir;
        const QString strJournal = dir.filePath(QStringLiteral("journal.jsonl"));
        const RunResult r = RunDemo({"--quit-after", "200", "--journal", strJournal}, dir.path());
        QVERIFY(r.bFinished);
        QVERIFY2(r.nExitCode == 0, qPrintable(r.strStdErr));

        QFile file(strJournal);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lstLines = file.readAll().split('\n');
        QStringList lstHostCalls;
        QList<QJsonObject> lstAll;
        for (const QByteArray& line : lstLines) {
            // The text after the last line break is empty and would not parse. Other lines are
            // held to strict JSON here, unlike in CallsOf.
            if (line.isEmpty()) {
                continue;
            }
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), line.constData());
            const QJsonObject obj = doc.object();
            lstAll.append(obj);
            // Calls recorded for other libraries are left out of the order check but stay in
            // lstAll for the search below.
            if (obj.value("library").toString() == QLatin1String("DemoHost")) {
                lstHostCalls.append(obj.value("call").toString());
            }
        }
        const QStringList lstExpected{"qt_plugin_instance", "SetGroupManager", "SetConfigManager", "SetDeviceManager",
                                      "CheckDB", "CreateAppUI", "GetAppUI", "GetMainWidget", "GetWidget", "CheckRight",
                                      "ReleaseAppUI", "ReleaseDBOperation", "DeletePlugin"};
        // Whole lists are compared, so a missing, extra, repeated or swapped host call fails.
        QCOMPARE(lstHostCalls, lstExpected);

        // The rights check reached the host's controller between the page's
        // widget and the end of CheckRight, with the module's arguments.
        int nWidget = -1, nRight = -1, nCheck = -1;
        for (int i = 0; i < lstAll.size(); ++i) {
            const QString strCall = lstAll.at(i).value("call").toString();
            if (strCall == QLatin1String("GetWidget")) nWidget = i;
            // CheckRight is recorded when it ends, after the calls made inside it, so the
            // controller's entry has the smaller index.
            if (strCall == QLatin1String("CheckRight")) nCheck = i;
            // The frame's own question (the door page also asks when it is built).
            if (strCall == QLatin1String("CPublicClientController::CheckAcsOperRight") && nRight < 0
                && lstAll.at(i).value("args").toObject().value("widget").toString()
                       == QLatin1String("StatusMonitorPlugin::CStatusMonitorFrame")) {
                nRight = i;
            }
        }
        // The chain also proves that the three were found: with nRight still -1, nWidget < nRight
        // is false, and with nCheck still -1, nRight < nCheck is false.
        QVERIFY(nWidget >= 0 && nWidget < nRight && nRight < nCheck);
        const QJsonObject args = lstAll.at(nRight).value("args").toObject();
        QCOMPARE(args.value("permissionType").toInt(), 412);
        QCOMPARE(args.value("value").toInt(), 8);
        QCOMPARE(args.value("showWay").toInt(), 0);
    }

    void malformedSite()
    {
        QTemporaryDir dir;
        const QString strSite = dir.filePath(QStringLiteral("broken-site.json"));
        QFile file(strSite);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Correct JSON with a number where a text belongs, so the complaint must come from the
        // check of the site's fields and name the place, controllers[0].
        file.write("{ \"controllers\": [ { \"guid\": 5 } ] }");
        // Writes the buffered text out before the demo reads the file.
        file.close();
        const RunResult r = RunDemo({"--site", strSite, "--quit-after", "0"}, dir.path());
        QVERIFY(r.bFinished);
        QCOMPARE(r.status, QProcess::NormalExit);
        QVERIFY(r.nExitCode != 0);
        QVERIFY2(r.strStdErr.contains(strSite), qPrintable(r.strStdErr));
        QVERIFY2(r.strStdErr.contains(QStringLiteral("controllers[0]: \"guid\" must be a text")), qPrintable(r.strStdErr));
    }

    void help()
    {
        QTemporaryDir dir;
        // Without a display, help must still succeed, and its text is expected on standard output,
        // not among the errors.
        const RunResult r = RunDemo({"--help"}, dir.path(), WithoutDisplay());
        QVERIFY(r.bFinished);
        QCOMPARE(r.status, QProcess::NormalExit);
        QCOMPARE(r.nExitCode, 0);
        for (const char* szOption : {"--site", "--plugin", "--screenshot", "--quit-after", "--journal", "--settle", "--live",
                                     "--playback", "--playback-do", "--help"}) {
            QVERIFY2(r.strStdOut.contains(QLatin1String(szOption)), szOption);
        }
    }

    // Wrong options and files are answered before any window is needed:
    // without a display the demo still exits with its message, never aborts.
    void answeredWithoutDisplay_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("expected");

        const QString strRange = QStringLiteral("takes a number of milliseconds from 0 to ");
        // Exit code 2 stands for a wrong command line, 1 for a file or display that fails although
        // the options are well formed. The expected text need be just a part of the output, so
        // most rows leave out the upper limit.
        QTest::newRow("settle negative") << QStringList{"--settle", "-1"} << 2 << "--settle " + strRange + "600000";
        QTest::newRow("settle not a number") << QStringList{"--settle", "abc"} << 2 << "--settle " + strRange;
        // An empty value after "=" is a value that is no number, unlike the "missing value" row,
        // where nothing follows the option.
        QTest::newRow("settle empty") << QStringList{"--settle="} << 2 << "--settle " + strRange;
        // One above the limit of 600000.
        QTest::newRow("settle too long") << QStringList{"--settle", "600001"} << 2 << "--settle " + strRange;
        QTest::newRow("settle fraction") << QStringList{"--settle", "2.5"} << 2 << "--settle " + strRange;
        QTest::newRow("quit-after negative") << QStringList{"--quit-after", "-5"} << 2 << "--quit-after " + strRange + "2147483647";
        // One more than 2147483647, the largest signed 32-bit number.
        QTest::newRow("quit-after beyond int") << QStringList{"--quit-after", "2147483648"} << 2 << "--quit-after " + strRange;
        QTest::newRow("unknown option") << QStringList{"--sight", "x.json"} << 2 << "Unknown option 'sight'";
        QTest::newRow("stray argument") << QStringList{"site.json"} << 2 << "unexpected argument \"site.json\"";
        QTest::newRow("missing value") << QStringList{"--journal"} << 2 << "Missing value after '--journal'";
        const QString strLive = QStringLiteral("--live takes 1 to 16 camera ids separated by commas, not ");
        QTest::newRow("live empty") << QStringList{"--live="} << 2 << strLive + "\"\"";
        QTest::newRow("live empty entry") << QStringList{"--live", "101,,102"} << 2 << strLive + "\"101,,102\"";
        QTest::newRow("live negative") << QStringList{"--live", "-101"} << 2 << strLive;
        // This is 2 to the power 32, which cut to 32 bits would become 0. It must be refused as a
        // bad id, not looked up as camera 0.
        QTest::newRow("live beyond 32 bits") << QStringList{"--live", "4294967296"} << 2 << strLive;
        // One id over the limit of 16; 101 to 104 are repeated because the default site has six
        // cameras.
        QTest::newRow("live seventeen panes") << QStringList{"--live", "101,102,103,104,101,102,103,104,101,102,103,104,101,102,103,104,101"}
                                              << 2 << strLive;
        QTest::newRow("live unknown camera") << QStringList{"--live", "101,999"} << 2
                                             << "--live: the site has no camera 999 (its cameras: 101, 102, 103, 104, 105, 106)";
        // The ids are checked against the site named later on the command line, not the default
        // one; small-site.json is valid but lists no cameras.
        QTest::newRow("live camera the site lacks") << QStringList{"--live", "101", "--site", "@small-site.json"} << 2
                                                    << "--live: the site has no camera 101 (its cameras: none)";
        const QString strPlayback = QStringLiteral("--playback takes 1 to 16 camera ids separated by commas, each "
                                                   "optionally followed by @yyyy-MM-ddThh:mm:ss, not ");
        // The time has the right shape, but February has no such day.
        QTest::newRow("playback bad time") << QStringList{"--playback", "101@2026-02-30T10:00:00"} << 2
                                           << strPlayback + "\"101@2026-02-30T10:00:00\"";
        QTest::newRow("playback time without id") << QStringList{"--playback", "@2026-03-10T10:00:00"} << 2 << strPlayback;
        // Camera 101 exists, so the message must name the second entry.
        QTest::newRow("playback unknown camera") << QStringList{"--playback", "101,998@2026-03-10T10:00:00"} << 2
                                                 << "--playback: the site has no camera 998";
        QTest::newRow("steps without playback") << QStringList{"--playback-do", "3"} << 2
                                                << "--playback-do needs --playback";
        // Steps are counted from 1: "3" is step 1 and "wait=x" step 2.
        QTest::newRow("bad step") << QStringList{"--playback", "101", "--playback-do", "3;wait=x"} << 2
                                  << "--playback-do: step 2 \"wait=x\": wait takes milliseconds";
        QTest::newRow("missing site file") << QStringList{"--site", "/nonexistent/site.json"} << 1 << "cannot read site file /nonexistent/site.json";
        QTest::newRow("site file with a wrong type") << QStringList{"--site", "@broken-site.json"} << 1
                                                     << "groups[0].doors[0]: must be a whole number, not the string \"1\"";
        QTest::newRow("plug-in directory") << QStringList{"--plugin", "@"} << 1 << "is a directory, not a plug-in file";
        // "@" becomes the run's folder, and a folder cannot be opened for writing.
        QTest::newRow("journal not writable") << QStringList{"--journal", "@", "--screenshot", "@shot.png"} << 1 << "cannot write journal";
        // Nothing is wrong with the options here, so the run gets as far as needing a display.
        QTest::newRow("no display") << QStringList{"--quit-after", "0"} << 1 << "no display";
    }

    void answeredWithoutDisplay()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile site(dir.filePath(QStringLiteral("broken-site.json")));
        QVERIFY(site.open(QIODevice::WriteOnly));
        // The door is listed as the text "1" where the group needs the number 1; the rest is well
        // formed.
        site.write(R"({"controllers":[{"guid":"C1","name":"C","doors":[{"id":1,"guid":"D1","number":1,"name":"D"}]}],)"
                   R"("groups":[{"id":1,"name":"G","doors":["1"]}]})");
        site.close();
        QFile smallSite(dir.filePath(QStringLiteral("small-site.json")));
        QVERIFY(smallSite.open(QIODevice::WriteOnly));
        // The same site with the door given as a number, so it loads.
        smallSite.write(R"({"controllers":[{"guid":"C1","name":"C","doors":[{"id":1,"guid":"D1","number":1,"name":"D"}]}],)"
                        R"("groups":[{"id":1,"name":"G","doors":[1]}]})");
        smallSite.close();
        // "@name" stands for a file in the run's folder, "@" for the folder itself.
        for (QString& strArg : args) {
            if (strArg.startsWith(QLatin1Char('@'))) {
                strArg = dir.filePath(strArg.mid(1));
            }
        }
        const RunResult r = RunDemo(args, dir.path(), WithoutDisplay());
        QVERIFY(r.bFinished);
        QCOMPARE(r.status, QProcess::NormalExit);
        // Checked before the exit code, so that a failing row prints what the demo said.
        QVERIFY2(r.strStdErr.contains(expected), qPrintable(r.strStdErr));
        QCOMPARE(r.nExitCode, exitCode);
    }

    // SIGTERM (how a run under a virtual X server ends) and Ctrl-C end the
    // demo as closing its window does: the plug-in is released and the
    // journal holds those calls.
    void endsCleanlyOnSignal_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void endsCleanlyOnSignal()
    {
        QFETCH(int, signalNumber);
        QTemporaryDir dir;
        const QString strJournal = dir.filePath(QStringLiteral("journal.jsonl"));
        // RunDemo would block until the end, but the signal has to be sent while the program runs.
        // Without --quit-after, nothing else is asked to end it.
        QProcess process;
        process.setProcessEnvironment(Offscreen());
        process.setWorkingDirectory(dir.path());
        process.start(TestEnv::BinDir() + QStringLiteral("/vantreldesk-demo"), {"--journal", strJournal});
        QVERIFY(process.waitForStarted(10000));

        // Running: the page has been shown and the journal says so.
        QFile file(strJournal);
        QElapsedTimer timer;
        timer.start();
        // CheckRight is the last start-up call, so the signal meets a demo that has a plug-in to
        // release. Until the journal file exists, open() fails and the empty text holds no calls.
        while (!CallsOf(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).contains("CheckRight")) {
            // The file has to be closed for the next round's open() to succeed.
            file.close();
            // Gives up after 30 seconds, or at once when the demo has ended by itself, and shows
            // its error output.
            QVERIFY2(timer.elapsed() < 30000 && process.state() == QProcess::Running,
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
            QTest::qWait(50);
        }
        // The loop ends with the file still open, and it is opened again below.
        file.close();
        // QProcess::terminate() would send SIGTERM in both rows, so kill() is called directly; 0
        // means the signal was sent.
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signalNumber), 0);
        QVERIFY(process.waitForFinished(30000));
        const QString strErr = QString::fromLocal8Bit(process.readAllStandardError());
        // A process that dies from the signal's default action is reported as CrashExit, so this
        // shows that the demo caught it and left by itself.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(strErr));

        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lstCalls = CallsOf(file.readAll());
        const int nRelease = lstCalls.indexOf("ReleaseAppUI");
        // CheckRight is known to be in the journal, so a missing ReleaseAppUI, with index -1,
        // fails here before mid() uses it.
        QVERIFY2(nRelease > lstCalls.indexOf("CheckRight"), qPrintable(lstCalls.join(' ')));
        // mid() runs to the end of the list, so these three calls must also be the journal's last.
        QCOMPARE(lstCalls.mid(nRelease), (QStringList{"ReleaseAppUI", "ReleaseDBOperation", "DeletePlugin"}));
    }
};

// The windows belong to the child process; this one just reads files and pictures, so a
// QCoreApplication is enough and the tests start without a display.
QTEST_GUILESS_MAIN(tst_DemoHost)
#include "tst_DemoHost.moc"

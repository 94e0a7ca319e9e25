// The demo host program run as a user runs it: headless screenshot, refusal
// of files that are not its plug-in, the journal of the start-up calls, and a
// malformed site file.
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "TestEnv.h"

namespace {

struct RunResult
{
    bool bFinished = false;
    int nExitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString strStdErr;
};

RunResult RunDemo(const QStringList& lstArgs, const QString& strWorkDir)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(strWorkDir);
    process.start(TestEnv::BinDir() + QStringLiteral("/vantreldesk-demo"), lstArgs);
    RunResult r;
    if (!process.waitForStarted(10000)) {
        r.strStdErr = process.errorString();
        return r;
    }
    r.bFinished = process.waitForFinished(60000);
    if (!r.bFinished) {
        process.kill();
        process.waitForFinished(5000);
    }
    r.nExitCode = process.exitCode();
    r.status = process.exitStatus();
    r.strStdErr = QString::fromLocal8Bit(process.readAllStandardError());
    return r;
}

} // namespace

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
        QCOMPARE(image.size(), QSize(1440, 900));
    }

    void refusesFile_data()
    {
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QStringList>("expectedTexts");
        QTest::newRow("missing file") << "/nonexistent/folder/libZorvelPlugin.so"
                                      << QStringList{"not found", "/nonexistent/folder/libZorvelPlugin.so"};
        QTest::newRow("other interface identifier") << TestEnv::PluginDir() + "/fakes/libWrongIIDPlugin.so"
                                                    << QStringList{"interface identifier", "org.example.SomeOtherHost/1.0", "ZorvelPlugin"};
        QTest::newRow("not a plug-in") << TestEnv::SourceDir() + "/sim/sites/default-site.json"
                                       << QStringList{"not a Qt plug-in", "default-site.json"};
    }

    void refusesFile()
    {
        QFETCH(QString, plugin);
        QFETCH(QStringList, expectedTexts);
        QTemporaryDir dir;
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
            if (line.isEmpty()) {
                continue;
            }
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
            QVERIFY2(error.error == QJsonParseError::NoError && doc.isObject(), line.constData());
            const QJsonObject obj = doc.object();
            lstAll.append(obj);
            if (obj.value("library").toString() == QLatin1String("DemoHost")) {
                lstHostCalls.append(obj.value("call").toString());
            }
        }
        const QStringList lstExpected{"qt_plugin_instance", "SetGroupManager", "SetConfigManager", "SetDeviceManager",
                                      "CheckDB", "CreateAppUI", "GetAppUI", "GetMainWidget", "GetWidget", "CheckRight",
                                      "ReleaseAppUI", "ReleaseDBOperation", "DeletePlugin"};
        QCOMPARE(lstHostCalls, lstExpected);

        // The rights check reached the host's controller between the page's
        // widget and the end of CheckRight, with the module's arguments.
        int nWidget = -1, nRight = -1, nCheck = -1;
        for (int i = 0; i < lstAll.size(); ++i) {
            const QString strCall = lstAll.at(i).value("call").toString();
            if (strCall == QLatin1String("GetWidget")) nWidget = i;
            if (strCall == QLatin1String("CheckRight")) nCheck = i;
            // The frame's own question (the door page also asks when it is built).
            if (strCall == QLatin1String("CPublicClientController::CheckAcsOperRight") && nRight < 0
                && lstAll.at(i).value("args").toObject().value("widget").toString()
                       == QLatin1String("StatusMonitorPlugin::CStatusMonitorFrame")) {
                nRight = i;
            }
        }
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
        file.write("{ \"controllers\": [ { \"guid\": 5 } ] }");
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
        QProcess process;
        process.setWorkingDirectory(dir.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(TestEnv::BinDir() + QStringLiteral("/vantreldesk-demo"), {"--help"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QString strOut = QString::fromLocal8Bit(process.readAllStandardOutput());
        for (const char* szOption : {"--site", "--plugin", "--screenshot", "--quit-after", "--journal", "--help"}) {
            QVERIFY2(strOut.contains(QLatin1String(szOption)), szOption);
        }
    }
};

QTEST_GUILESS_MAIN(tst_DemoHost)
#include "tst_DemoHost.moc"

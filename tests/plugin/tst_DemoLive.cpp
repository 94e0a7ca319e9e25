// The demo host's live window run as a user runs it: each pane shows the
// camera it was given (the code strip of the simulated picture names the
// camera), the journal holds each pane's start and stop of live view, and a
// signal ends the run with every pane stopped before the plug-in goes.
#include <csignal>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sim/video/FrameRenderer.h>

#include "TestEnv.h"

namespace {

QProcessEnvironment Offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QList<QJsonObject> ReadJournal(const QString& strPath)
{
    QList<QJsonObject> lst;
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        return lst;
    }
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject obj = QJsonDocument::fromJson(line).object();
        if (!obj.isEmpty()) {
            lst.append(obj);
        }
    }
    return lst;
}

QList<QJsonObject> CallsNamed(const QList<QJsonObject>& lstJournal, const QString& strCall)
{
    QList<QJsonObject> lst;
    for (const QJsonObject& obj : lstJournal) {
        if (obj.value("call").toString() == strCall) {
            lst.append(obj);
        }
    }
    return lst;
}

int IndexOf(const QList<QJsonObject>& lstJournal, const QString& strCall, int nFrom = 0)
{
    for (int i = nFrom; i < lstJournal.size(); ++i) {
        if (lstJournal.at(i).value("call").toString() == strCall) {
            return i;
        }
    }
    return -1;
}

// The log types of the live-view entries in the host's operation log.
QList<int> LiveViewLogTypes(const QList<QJsonObject>& lstJournal)
{
    QList<int> lst;
    for (const QJsonObject& obj : CallsNamed(lstJournal, QStringLiteral("CPublicClientController::WriteLiveViewLog"))) {
        lst.append(obj.value("args").toObject().value("logType").toInt());
    }
    return lst;
}

// The camera whose code strip the pane at grid cell nIndex shows. The live
// window lays out its panes in a grid with a margin and spacing of 2 pixels,
// each pane framed by 1 pixel; the picture fills the rest. The search over a
// few pixels either way keeps the test off the exact rounding of the layout.
int CameraShownAt(const QImage& shot, int nIndex, int nColumns, int nRows, int nStatusBar)
{
    const int nPaneWidth = (shot.width() - 4 - 2 * (nColumns - 1)) / nColumns;
    const int nPaneHeight = (shot.height() - nStatusBar - 4 - 2 * (nRows - 1)) / nRows;
    const int nLeft = 2 + (nIndex % nColumns) * (nPaneWidth + 2) + 1;
    const int nTop = 2 + (nIndex / nColumns) * (nPaneHeight + 2) + 1;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            quint16 uCamera = 0;
            quint32 uSeconds = 0;
            const QImage frame = shot.copy(nLeft + dx, nTop + dy, nPaneWidth - 2, nPaneHeight - 2);
            if (sim::video::CFrameRenderer::DecodeStrip(frame, &uCamera, &uSeconds)) {
                return uCamera;
            }
        }
    }
    return -1;
}

} // namespace

class tst_DemoLive : public QObject
{
    Q_OBJECT

private slots:
    void panesShowTheirCameras()
    {
        QTemporaryDir dir;
        const QString strShot = dir.filePath(QStringLiteral("live.png"));
        const QString strJournal = dir.filePath(QStringLiteral("journal.jsonl"));
        QProcess process;
        process.setProcessEnvironment(Offscreen());
        process.setWorkingDirectory(dir.path());
        process.start(TestEnv::BinDir() + QStringLiteral("/vantreldesk-demo"),
                      {"--live", "101,102", "--screenshot", strShot, "--settle", "1500", "--journal", strJournal});
        QVERIFY(process.waitForFinished(60000));
        const QString strErr = QString::fromLocal8Bit(process.readAllStandardError());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(strErr));

        const QImage shot(strShot);
        QVERIFY(!shot.isNull());
        // The status bar's height as the offscreen style draws it is found
        // from the picture: the search tolerates a few pixels.
        int nFound = 0;
        for (int nStatusBar : {22, 24, 26, 28, 20, 30}) {
            if (CameraShownAt(shot, 0, 2, 1, nStatusBar) == 101 && CameraShownAt(shot, 1, 2, 1, nStatusBar) == 102) {
                nFound = nStatusBar;
                break;
            }
        }
        QVERIFY2(nFound > 0, "the panes do not show cameras 101 and 102, left to right");

        // Each pane started its camera's preview into a window with the
        // stream type every client passes, logged the start, and at the end
        // the stop.
        const QList<QJsonObject> lstJournal = ReadJournal(strJournal);
        const QList<QJsonObject> lstStarts = CallsNamed(lstJournal, QStringLiteral("CBasePreview::StartPreview"));
        QCOMPARE(lstStarts.size(), 2);
        QList<int> lstStarted;
        for (const QJsonObject& start : lstStarts) {
            lstStarted.append(start.value("args").toObject().value("cameraId").toInt());
            QCOMPARE(start.value("args").toObject().value("streamType").toInt(), 100);
            QVERIFY(start.value("args").toObject().value("window").toVariant().toULongLong() != 0);
        }
        QCOMPARE(lstStarted, (QList<int>{101, 102}));
        QCOMPARE(LiveViewLogTypes(lstJournal), (QList<int>{200, 200, 201, 201}));

        // The stream's notifications came from the player's worker threads.
        const QList<QJsonObject> lstNotes = CallsNamed(lstJournal, QStringLiteral("PreviewStateChanged"));
        QVERIFY(!lstNotes.isEmpty());
        for (const QJsonObject& note : lstNotes) {
            QCOMPARE(note.value("guiThread").toBool(), false);
        }
    }

    // SIGTERM ends a live run as closing a window does: the panes stop (the
    // stop of live view reaches the log) before the plug-in is released.
    void signalStopsThePanesFirst()
    {
        QTemporaryDir dir;
        const QString strJournal = dir.filePath(QStringLiteral("journal.jsonl"));
        QProcess process;
        process.setProcessEnvironment(Offscreen());
        process.setWorkingDirectory(dir.path());
        process.start(TestEnv::BinDir() + QStringLiteral("/vantreldesk-demo"), {"--live", "103", "--journal", strJournal});
        QVERIFY(process.waitForStarted(10000));
        QElapsedTimer timer;
        timer.start();
        while (!LiveViewLogTypes(ReadJournal(strJournal)).contains(200)) {
            QVERIFY2(timer.elapsed() < 30000 && process.state() == QProcess::Running,
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
            QTest::qWait(50);
        }
        QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGTERM), 0);
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QVERIFY2(process.exitCode() == 0, qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));

        const QList<QJsonObject> lstJournal = ReadJournal(strJournal);
        QCOMPARE(LiveViewLogTypes(lstJournal), (QList<int>{200, 201}));
        int nStop = -1;
        for (int i = 0; i < lstJournal.size(); ++i) {
            if (lstJournal.at(i).value("call").toString() == QLatin1String("CPublicClientController::WriteLiveViewLog")
                && lstJournal.at(i).value("args").toObject().value("logType").toInt() == 201) {
                nStop = i;
            }
        }
        const int nRelease = IndexOf(lstJournal, QStringLiteral("ReleaseAppUI"));
        QVERIFY(nStop >= 0);
        QVERIFY2(nRelease > nStop, "the plug-in was released before the pane stopped");
    }
};

QTEST_GUILESS_MAIN(tst_DemoLive)
#include "tst_DemoLive.moc"

// vantreldesk-demo: a stand-in for the desktop client that loads the status
// monitor plug-in on the simulated site.
#include <cstdio>
#include <vector>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>

#include <StandIn/Journal.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/swipes/SwipeTimelinePlayer.h>
#include <vantreldesk/IAbstractWidget.h>

#include "DemoHost.h"
#include "DemoWindow.h"
#include "HostResources.h"

static bool WantsHeadless(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--screenshot") == 0 || QByteArray(argv[i]).startsWith("--screenshot=")) {
            return true;
        }
    }
    return false;
}

int main(int argc, char** argv)
{
    if (WantsHeadless(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt's own argument handling takes "-plugin"/"--plugin" for itself, so
    // the application object is given every argument except that option.
    QStringList lstArgs;
    for (int i = 0; i < argc; ++i) {
        lstArgs << QString::fromLocal8Bit(argv[i]);
    }
    std::vector<char*> vecQtArgs;
    for (int i = 0; i < argc; ++i) {
        if (i > 0 && (qstrcmp(argv[i], "--plugin") == 0 || qstrcmp(argv[i], "-plugin") == 0)) {
            ++i;
            continue;
        }
        if (i > 0 && QByteArray(argv[i]).startsWith("--plugin=")) {
            continue;
        }
        vecQtArgs.push_back(argv[i]);
    }
    int nQtArgc = static_cast<int>(vecQtArgs.size());
    vecQtArgs.push_back(nullptr);
    QApplication app(nQtArgc, vecQtArgs.data());
    QApplication::setApplicationName(QStringLiteral("vantreldesk-demo"));
    InitHostResources();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Demo host: loads the status monitor plug-in on the simulated site."));
    parser.addHelpOption();
    QCommandLineOption optSite(QStringLiteral("site"), QStringLiteral("Site file (JSON) to simulate instead of the embedded site."), QStringLiteral("FILE"));
    QCommandLineOption optPlugin(QStringLiteral("plugin"), QStringLiteral("Plug-in file to load."), QStringLiteral("PATH"), QStringLiteral(ZORVEL_DEFAULT_PLUGIN));
    QCommandLineOption optShot(QStringLiteral("screenshot"), QStringLiteral("Render headless, write the window to FILE (PNG) once the page has settled, and exit."), QStringLiteral("FILE"));
    QCommandLineOption optQuit(QStringLiteral("quit-after"), QStringLiteral("Quit after MS milliseconds."), QStringLiteral("MS"));
    QCommandLineOption optJournal(QStringLiteral("journal"), QStringLiteral("Write the stand-ins' journal to FILE at exit (one JSON object a line)."), QStringLiteral("FILE"));
    QCommandLineOption optSettle(QStringLiteral("settle"), QStringLiteral("With --screenshot: milliseconds to let the page settle first (default 2500)."), QStringLiteral("MS"), QStringLiteral("2500"));
    parser.addOption(optSite);
    parser.addOption(optPlugin);
    parser.addOption(optShot);
    parser.addOption(optQuit);
    parser.addOption(optJournal);
    parser.addOption(optSettle);
    parser.process(lstArgs);

    if (parser.isSet(optSite)) {
        sim::SiteData data;
        QString strError;
        if (!sim::CSiteLoader::LoadFromFile(parser.value(optSite), &data, &strError)) {
            std::fprintf(stderr, "vantreldesk-demo: %s\n", qPrintable(strError));
            return 2;
        }
        sim::CSite::Instance().Load(data);
    }

    int nQuitAfter = -1;
    if (parser.isSet(optQuit)) {
        bool bOk = false;
        nQuitAfter = parser.value(optQuit).toInt(&bOk);
        if (!bOk || nQuitAfter < 0) {
            std::fprintf(stderr, "vantreldesk-demo: --quit-after needs a number of milliseconds\n");
            return 2;
        }
    }
    int nSettle = parser.value(optSettle).toInt();

    CDemoHost host;
    QString strError;
    if (!host.Load(parser.value(optPlugin), &strError)) {
        std::fprintf(stderr, "vantreldesk-demo: %s\n", qPrintable(strError));
        return 1;
    }
    if (!host.Start(&strError)) {
        std::fprintf(stderr, "vantreldesk-demo: %s\n", qPrintable(strError));
        host.Shutdown();
        return 1;
    }
    if (!host.IsDatabaseChecked()) {
        std::fprintf(stderr, "vantreldesk-demo: warning: the plug-in's database check failed\n");
    }

    int nExit = 0;
    {
        CDemoWindow window(host.GetPageWidget(), QStringLiteral("VantrelDesk demo - %1").arg(host.GetPage()->GetTitle()));
        window.resize(1440, 900);
        window.show();

        // The site's controllers report their card swipes as the timeline says.
        sim::CSwipeTimelinePlayer swipes;
        swipes.Start();

        if (parser.isSet(optShot)) {
            const QString strShot = parser.value(optShot);
            QTimer::singleShot(nSettle, &window, [&window, strShot, &nExit]() {
                if (!window.grab().save(strShot, "PNG")) {
                    std::fprintf(stderr, "vantreldesk-demo: cannot write %s\n", qPrintable(strShot));
                    nExit = 1;
                }
                QApplication::quit();
            });
        }
        if (nQuitAfter >= 0) {
            QTimer::singleShot(nQuitAfter, &app, &QApplication::quit);
        }
        const int nRun = app.exec();
        if (nExit == 0) {
            nExit = nRun;
        }
        window.TakePage();
        host.Shutdown();
    }

    if (parser.isSet(optJournal)) {
        QString strJournalError;
        if (!StandIn::Journal::Instance().WriteJsonLines(parser.value(optJournal), &strJournalError)) {
            std::fprintf(stderr, "vantreldesk-demo: cannot write journal: %s\n", qPrintable(strJournalError));
            nExit = nExit ? nExit : 1;
        }
    }
    return nExit;
}

// Soak run of the demo host: the embedded site with a timeline that swipes
// cards at every reader many times a second (800 swipes a second by default),
// once without and once with --journal. Prints the demo's resident memory
// (VmRSS) every second; a long run must stay flat. With --quick each run takes
// a few seconds, without it a minute; --seconds N and --rate SWIPES_PER_S
// choose other figures. It asserts nothing about speed or size.
#include <cstdio>
#include <cstring>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <sim/SiteLoader.h>

namespace {

// The embedded site file with its timeline replaced: nRate swipes a second,
// spread over every reader and every card of the site.
bool WriteSoakSite(const QString& strPath, int nRate, QString* pError)
{
    QFile source(QStringLiteral(":/sim/default-site.json"));
    if (!source.open(QIODevice::ReadOnly)) {
        *pError = QStringLiteral("embedded site not found");
        return false;
    }
    QJsonObject site = QJsonDocument::fromJson(source.readAll()).object();
    // The readers and cards as the loader reads them from that file.
    const sim::SiteData defaults = sim::CSiteLoader::DefaultSite();
    QStringList lstReaders;
    for (const sim::SiteReader& reader : defaults.lstReaders) {
        lstReaders.append(reader.strGuid);
    }
    QStringList lstCards;
    for (const sim::SitePerson& person : defaults.lstPeople) {
        lstCards.append(person.strCardNo);
    }
    if (lstReaders.isEmpty() || lstCards.isEmpty()) {
        *pError = QStringLiteral("the embedded site has no readers or no people");
        return false;
    }
    // A timeline entry repeats at most every 100 ms: nRate / 10 entries,
    // their first swipes spread over the first 100 ms.
    const int nEntries = qMax(1, nRate / 10);
    QJsonArray timeline;
    for (int i = 0; i < nEntries; ++i) {
        QJsonObject entry;
        entry.insert("at", 500 + i * 100 / nEntries);
        entry.insert("every", 100);
        entry.insert("reader", lstReaders.at(i % lstReaders.size()));
        // Now and then a card the site does not know.
        entry.insert("card", i % 7 == 6 ? QStringLiteral("99990000") : lstCards.at(i % lstCards.size()));
        entry.insert("idCard", i % 5 == 0);
        timeline.append(entry);
    }
    site.insert("timeline", timeline);
    QFile out(strPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(site).toJson()) < 0) {
        *pError = out.errorString();
        return false;
    }
    return true;
}

double ResidentMb(qint64 nPid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(nPid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}

// One run of the demo; false when it could not run or did not end cleanly.
bool Soak(const QString& strDemo, const QString& strSite, const QString& strJournal, int nSeconds)
{
    QStringList lstArgs{"--site", strSite, "--quit-after", QString::number(nSeconds * 1000)};
    if (!strJournal.isEmpty()) {
        lstArgs << "--journal" << strJournal;
    }
    QProcess demo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    demo.setProcessEnvironment(env);
    demo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    demo.start(strDemo, lstArgs);
    if (!demo.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_DemoSoak: cannot start %s: %s\n", qPrintable(strDemo), qPrintable(demo.errorString()));
        return false;
    }
    std::printf("%s\n", strJournal.isEmpty() ? "without --journal" : "with --journal");
    std::printf("  %6s  %10s%s\n", "t (s)", "VmRSS (MB)", strJournal.isEmpty() ? "" : "  journal file (MB)");
    QElapsedTimer timer;
    timer.start();
    double dFirst = -1, dLast = -1;
    for (int nSecond = 1; demo.state() == QProcess::Running; ++nSecond) {
        while (timer.elapsed() < nSecond * 1000 && demo.state() == QProcess::Running) {
            demo.waitForFinished(50);
        }
        if (demo.state() != QProcess::Running) {
            break;
        }
        const double dMb = ResidentMb(demo.processId());
        // The first two seconds are start-up; growth is counted from then on.
        if (nSecond == 2) {
            dFirst = dMb;
        }
        dLast = dMb;
        if (strJournal.isEmpty()) {
            std::printf("  %6d  %10.1f\n", nSecond, dMb);
        } else {
            std::printf("  %6d  %10.1f  %18.1f\n", nSecond, dMb, QFileInfo(strJournal).size() / 1048576.0);
        }
        std::fflush(stdout);
    }
    demo.waitForFinished(60000);
    if (dFirst > 0 && dLast > 0) {
        std::printf("  VmRSS from second 2 to the end: %+.1f MB\n", dLast - dFirst);
    }
    if (demo.exitStatus() != QProcess::NormalExit || demo.exitCode() != 0) {
        std::fprintf(stderr, "bench_DemoSoak: the demo ended with exit code %d\n", demo.exitCode());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int nSeconds = 60;
    int nRate = 800;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--quick") == 0) {
            nSeconds = 5;
        } else if (qstrcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            nSeconds = qMax(3, atoi(argv[++i]));
        } else if (qstrcmp(argv[i], "--rate") == 0 && i + 1 < argc) {
            nRate = qMax(10, atoi(argv[++i]));
        }
    }
    const QString strDemo = QCoreApplication::applicationDirPath() + QStringLiteral("/vantreldesk-demo");
    if (!QFileInfo(strDemo).isExecutable()) {
        std::fprintf(stderr, "bench_DemoSoak: %s is not built\n", qPrintable(strDemo));
        return 1;
    }
    QTemporaryDir dir;
    const QString strSite = dir.filePath(QStringLiteral("soak-site.json"));
    QString strError;
    sim::SiteData site;
    if (!WriteSoakSite(strSite, nRate, &strError) || !sim::CSiteLoader::LoadFromFile(strSite, &site, &strError)) {
        std::fprintf(stderr, "bench_DemoSoak: %s\n", qPrintable(strError));
        return 1;
    }
    std::printf("demo soak: %d swipes a second for %d s a run\n", nRate, nSeconds);
    const bool bOk = Soak(strDemo, strSite, QString(), nSeconds)
        && Soak(strDemo, strSite, dir.filePath(QStringLiteral("journal.jsonl")), nSeconds);
    return bOk ? 0 : 1;
}

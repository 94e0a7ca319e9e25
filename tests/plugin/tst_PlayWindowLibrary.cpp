// The play-window library ships as its own file beside the plug-in file:
// loading the plug-in as the host does brings it in from that folder.
#include <link.h>

#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <QtTest>

#include "TestEnv.h"

namespace {

// The files of every shared object now loaded in the process.
QStringList LoadedObjects()
{
    QStringList lst;
    dl_iterate_phdr(
        [](struct dl_phdr_info* pInfo, size_t, void* pData) {
            if (pInfo->dlpi_name && *pInfo->dlpi_name) {
                static_cast<QStringList*>(pData)->append(QString::fromLocal8Bit(pInfo->dlpi_name));
            }
            return 0;
        },
        &lst);
    return lst;
}

QStringList PlayWindowLibraries()
{
    QStringList lst;
    for (const QString& strPath : LoadedObjects()) {
        if (QFileInfo(strPath).fileName() == QStringLiteral("libVantrelPlayWindow.so")) {
            lst.append(QFileInfo(strPath).canonicalFilePath());
        }
    }
    return lst;
}

} // namespace

class tst_PlayWindowLibrary : public QObject
{
    Q_OBJECT

private slots:
    void loadedBesideThePlugin()
    {
        QVERIFY(PlayWindowLibraries().isEmpty());
        QPluginLoader loader(TestEnv::PluginPath());
        QVERIFY2(loader.load(), qPrintable(loader.errorString()));
        const QString strExpected =
            QFileInfo(QDir(TestEnv::PluginDir()).filePath(QStringLiteral("libVantrelPlayWindow.so"))).canonicalFilePath();
        QVERIFY(!strExpected.isEmpty());
        QCOMPARE(PlayWindowLibraries(), QStringList{strExpected});
    }
};

QTEST_MAIN(tst_PlayWindowLibrary)
#include "tst_PlayWindowLibrary.moc"

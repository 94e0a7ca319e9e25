// The capture folder: the site's when it names one, else "captures" beside
// the executable; its snapshot/, clip/ and record/; a taken name gets the
// first free "-2", "-3", ... (a folder of that name counts as taken, and
// files written together are numbered together).
#include <QTemporaryDir>
#include <QtTest>

#include <Corvane/FileUtil.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/video/CaptureFolder.h>

using sim::video::CCaptureFolder;

// Checks the paths CCaptureFolder derives from the loaded site and the executable folder, and the
// free names it picks in a folder filled beforehand. Site and executable folder are process-wide
// settings, so cleanup resets both after every test and data row. The naming tests pass full paths
// and depend on neither.
class tst_CaptureFolder : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Corvane::FileUtil::SetCurExeDirForTesting(std::string());
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }

    void folderFromSiteOrBesideExecutable()
    {
        QTemporaryDir exeDir;
        Corvane::FileUtil::SetCurExeDirForTesting(exeDir.path().toStdString());
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        // Cleared so that the fallback is tested whatever folder the default site names.
        data.strCaptureFolder.clear();
        sim::CSite::Instance().Load(data);
        const QString strDefault = QDir(exeDir.path()).filePath(QStringLiteral("captures"));
        QCOMPARE(CCaptureFolder::Path(), strDefault);

        QTemporaryDir siteDir;
        // The path must come back tidied: "/a/../shots/" below the temporary folder becomes
        // "/shots", without the trailing slash. No folder "a" is ever made, so the tidying cannot
        // depend on its existence.
        data.strCaptureFolder = siteDir.path() + QStringLiteral("/a/../shots/");
        sim::CSite::Instance().Load(data);
        const QString strSite = siteDir.path() + QStringLiteral("/shots");
        QCOMPARE(CCaptureFolder::Path(), strSite);
        QCOMPARE(CCaptureFolder::SnapshotFolder(), strSite + QStringLiteral("/snapshot"));
        QCOMPARE(CCaptureFolder::ClipFolder(), strSite + QStringLiteral("/clip"));
        QCOMPARE(CCaptureFolder::RecordFolder(), strSite + QStringLiteral("/record"));
    }

    void takenNamesAreNumbered_data()
    {
        QTest::addColumn<QStringList>("taken");      // names in the folder; a trailing '/' makes a folder
        QTest::addColumn<QStringList>("suffixes");
        QTest::addColumn<QString>("expected");       // the base chosen
        const QStringList mp4{QStringLiteral(".mp4")};
        // A clip and its picture share one base name, so a base counts as free only if both
        // suffixes are.
        const QStringList clip{QStringLiteral(".mp4"), QStringLiteral(".jpg")};
        QTest::addRow("free") << QStringList() << mp4 << "c";
        QTest::addRow("taken once") << QStringList{"c.mp4"} << mp4 << "c-2";
        QTest::addRow("taken twice") << QStringList{"c.mp4", "c-2.mp4"} << mp4 << "c-3";
        // The search goes upward from the plain name and takes the first free one: "c" is taken
        // and "c-2" is free, so the existing "c-3" does not matter.
        QTest::addRow("a gap is used") << QStringList{"c.mp4", "c-3.mp4"} << mp4 << "c-2";
        QTest::addRow("a folder of the name") << QStringList{"c.mp4/"} << mp4 << "c-2";
        QTest::addRow("other suffix is no clash") << QStringList{"c.jpg"} << mp4 << "c";
        QTest::addRow("together: picture taken") << QStringList{"c.jpg"} << clip << "c-2";
        // "c" fails because of c.mp4 and "c-2" because of c-2.jpg, although neither has both
        // files; "c-3" is the first with both suffixes free.
        QTest::addRow("together: each taken once")
            << QStringList{"c.mp4", "c-2.jpg"} << clip << "c-3";
    }

    void takenNamesAreNumbered()
    {
        QFETCH(QStringList, taken);
        QFETCH(QStringList, suffixes);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        for (const QString& strName : taken) {
            if (strName.endsWith('/')) {
                QVERIFY(folder.mkpath(strName));
            } else {
                QFile file(folder.filePath(strName));
                // Opening for writing is enough to create an empty file, and the QFile closes it
                // at the end of the pass.
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
        }
        const QString strBase = folder.filePath(QStringLiteral("c"));
        QCOMPARE(CCaptureFolder::UniqueBase(strBase, suffixes), folder.filePath(expected));
        // UniquePath takes a single suffix, so only those rows can test it. It must choose the
        // same base and append the suffix, as in "c-2.mp4".
        if (suffixes.size() == 1) {
            QCOMPARE(CCaptureFolder::UniquePath(strBase, suffixes.first()), folder.filePath(expected) + suffixes.first());
        }
    }
};

QTEST_GUILESS_MAIN(tst_CaptureFolder)
#include "tst_CaptureFolder.moc"

// Where a manual capture is written: the dated folder under the host's
// capture folder, the file name from the door's label and name, folders
// made on the way, two captures of one day in one folder, hostile door
// names kept inside the folder, and paths too long for the device record
// refused whole.
#include <cstring>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include "CaptureFixture.h"
#include <Gatrix/Gatrix.h>

#include "ui/DoorMonitor/CapturePath.h"
#include "ui/DoorMonitor/DoorCapture.h"

using StatusMonitorPlugin::CCapturePath;
using StatusMonitorPlugin::CDoorStatusMonitorWidget;

namespace {

// Every file and folder under strRoot, relative to it, sorted.
QStringList Tree(const QString& strRoot)
{
    QStringList lst;
    // Hidden entries are listed too, so a file or folder whose name starts with a dot would also
    // show up in the comparison.
    QDirIterator it(strRoot, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        lst << QDir(strRoot).relativeFilePath(it.next());
    }
    // The iterator promises no order, and the tests compare whole lists.
    lst.sort();
    return lst;
}

} // namespace

// There is no init() here: the tests that need the host call Setup themselves, because the capture
// folder and the door names must be in the site before it is loaded. The path, folder and record
// tests work without a host.
class tst_CapturePath : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void cleanup() { m_host.Cleanup(); }   // every door and device went back

    void capturePath_data()
    {
        QTest::addColumn<QString>("folder");      // the host's capture folder, under the temporary root
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");    // the file under the root; "" = refused

        // Both parts come from the fixed clock, 5 March 2024 14:30:07. The expected file is
        // folder, day, then label_name_stamp.jpg.
        const QString strDay = QStringLiteral("20240305/");
        const QString strTime = QStringLiteral("_20240305143007.jpg");
        QTest::newRow("dated folder and file name") << "cap/" << "MB1" << "Main Entrance"
                                                    << "cap/" + strDay + "MB1_Main Entrance" + strTime;
        QTest::newRow("nested folders made") << "site/a/b/c/" << "MB1" << "Main Entrance"
                                             << "site/a/b/c/" + strDay + "MB1_Main Entrance" + strTime;
        QTest::newRow("folder without final separator") << "cap" << "MB1" << "Lobby"
                                                        << "cap/" + strDay + "MB1_Lobby" + strTime;
        // Each ".." and each "/" turns into one underscore, which makes four. With the one that
        // joins label and name there are five before "escape".
        QTest::newRow("climbing name") << "cap/" << "MB1" << "../../escape"
                                       << "cap/" + strDay + "MB1_____escape" + strTime;
        QTest::newRow("absolute name") << "cap/" << "/etc" << "/tmp/x"
                                       << "cap/" + strDay + "_etc__tmp_x" + strTime;
        // Each of the six characters between y and z becomes its own underscore, and so do the tab
        // and the line break at the end.
        QTest::newRow("backslashes and characters invalid in file names")
            << "cap/" << "A\\B" << "x:y*?<>|\"z\t\n" << "cap/" + strDay + "A_B_x_y______z__" + strTime;
        // Pairs of dots are replaced from the left: the label ".." gives "_", the name "..." gives
        // "_.", and the joining underscore between them makes "___.".
        QTest::newRow("dots only") << "cap/" << ".." << "..." << "cap/" + strDay + "___." + strTime;
        // The joining underscore stays even when there is no label.
        QTest::newRow("empty label") << "cap/" << "" << "Lobby" << "cap/" + strDay + "_Lobby" + strTime;
        QTest::newRow("name past the path field") << "cap/" << "MB1" << QString(300, QLatin1Char('x')) << "";
        // Fewer characters than the field, more bytes in the local code page.
        QTest::newRow("multi-byte name past the path field") << "cap/" << "MB1" << QString(120, QChar(0x00FC)) << "";
    }

    void capturePath()
    {
        QFETCH(QString, folder);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // Has to come before Setup, which applies the edit and then loads the site. The first
        // entry is the door that the test selects as door 1.
        m_host.EditSite([&](sim::SiteData& site) {
            site.lstDoors[0].strLabel = label;
            site.lstDoors[0].strName = name;
        });
        m_host.Setup(root.filePath(folder));
        {
            // The page lives in this inner scope so that it has given back its doors and observers
            // before the balance is checked at the end.
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, {1});
            QString strPath;
            const bool bOk = page.CapturePicture(CaptureTest::Tile(page, 1), strPath);
            if (expected.isEmpty()) {
                QVERIFY(!bOk);
                QVERIFY(strPath.isEmpty());
                // The length is checked before anything is done: no capture call is made and no
                // folder is left behind.
                QCOMPARE(m_host.Calls(CaptureTest::kCapture), 0);
                QCOMPARE(Tree(root.path()), QStringList());   // nothing made, nothing cut short
                QCOMPARE(StandIn::Journal::Instance().Last("CInformationMgr::ShowLastErrorInfo")
                             .mapArgs.value("operation").toString(), QStringLiteral("Sending operation command failed"));
                const StandIn::JournalEntry log = StandIn::Journal::Instance().Last(CaptureTest::kLog);
                QCOMPARE(log.mapArgs.value("logType").toInt(), 4004);
                QCOMPARE(log.mapArgs.value("text").toString(), QStringLiteral("Sending operation command failed"));
                // Read as unsigned because the value does not fit into a signed int.
                QCOMPARE(log.mapArgs.value("cameraId").toUInt(), 0xFFFFFFFFu);
            } else {
                QVERIFY(bOk);
                // The caller, the capture call and the disk must agree on one path. Loading the
                // picture below shows that a readable image was written there.
                QCOMPARE(strPath, root.filePath(expected));
                QCOMPARE(StandIn::Journal::Instance().Last(CaptureTest::kCapture).mapArgs.value("path").toString(), strPath);
                QVERIFY(!QImage(strPath).isNull());
                // The picture is the only file: no level was made beside the folder.
                QCOMPARE(Tree(root.path()).filter(QStringLiteral(".jpg")), QStringList{expected});
                QVERIFY(CCapturePath::LiesInside(root.filePath(folder), strPath));
            }
        }
        // An empty text means that what was taken from the host has been given back.
        QCOMPARE(m_host.Imbalance(), QString());
    }

    void pathFieldLimitInBytes()
    {
        // The longest path that fits the 256-byte field with its terminator, and one byte more.
        QTemporaryDir root;
        const QString strFolder = root.filePath(QStringLiteral("cap/"));
        // The path with an empty name, hence the two underscores in a row. Whatever it leaves of
        // 255 bytes is room for the name.
        const QString strFixed = strFolder + QStringLiteral("20240305/MB1__20240305143007.jpg");
        // Computed because the temporary folder's length varies. With a folder of 40 bytes the
        // fixed part is 40 + 32 = 72 bytes, which leaves 183 for the name.
        const int nRoom = 255 - strFixed.toUtf8().size();
        QVERIFY(nRoom > 0);
        QString strFolderOut, strPath;
        QCOMPARE(CCapturePath::Build(strFolder, QStringLiteral("MB1"), QString(nRoom, QLatin1Char('n')),
                                     CaptureTest::FixedTime(), &strFolderOut, &strPath), CCapturePath::Ok);
        QCOMPARE(strPath.toUtf8().size(), 255);
        QCOMPARE(CCapturePath::Build(strFolder, QStringLiteral("MB1"), QString(nRoom + 1, QLatin1Char('n')),
                                     CaptureTest::FixedTime(), &strFolderOut, &strPath), CCapturePath::PathTooLong);
        // The successful call before had filled both strings, so this shows that a refusal clears
        // them.
        QVERIFY(strPath.isEmpty() && strFolderOut.isEmpty());
    }

    void makeDirsRefusesLevelPastRuntimeLimit()
    {
        QTemporaryDir root;
        // One level of 300 bytes with another below it. The refusal leaves the root empty, so the
        // walk does not go on to "x".
        const QByteArray baLong = root.path().toUtf8() + '/' + QByteArray(300, 'd') + "/x/";
        QVERIFY(!CCapturePath::MakeDirs(baLong.constData()));
        QCOMPARE(Tree(root.path()), QStringList());
        // A backslash is an ordinary character for MakeDirs: the result is one folder named "a\b"
        // with "c" inside it, not three levels.
        const QByteArray baFine = root.path().toUtf8() + "/a\\b/c/";
        QVERIFY(CCapturePath::MakeDirs(baFine.constData()));
        QVERIFY(QFileInfo(root.path() + QStringLiteral("/a\\b/c")).isDir());
        // With an empty or null path there is nothing to make, and that counts as success.
        QVERIFY(CCapturePath::MakeDirs(""));
        QVERIFY(CCapturePath::MakeDirs(nullptr));
    }

    // The capture record checks its own bound, whatever built the path.
    void captureRecordKeepsItsBound_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("filled");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("255 bytes and the terminator") << 255 << true;
        QTest::newRow("256 bytes") << 256 << false;
        QTest::newRow("far too long") << 4096 << false;
    }

    void captureRecordKeepsItsBound()
    {
        QFETCH(int, length);
        QFETCH(bool, filled);
        StatusMonitorPlugin::ManualCaptureConfig config;
        config.nPicSize = 9;
        config.nPicQuality = 2;
        struGatrixCaptureInfo struCapture;
        // Fills the record with a nonzero pattern so that any byte FillRecord leaves unset shows
        // up in the comparisons below.
        std::memset(&struCapture, 0x5A, sizeof(struCapture));
        const QByteArray baPath(length, 'p');
        // 255 bytes and the terminator fill the field exactly; 256 would leave no room for the
        // terminator, so the path is refused and not shortened.
        QCOMPARE(StatusMonitorPlugin::CDoorCapture::FillRecord(config, baPath, struCapture), filled);
        // A refused path leaves the sizes at zero too, so no half-filled record remains.
        QCOMPARE(struCapture.nPicSize, filled ? 9 : 0);
        QCOMPARE(struCapture.nPicQuality, filled ? 2 : 0);
        // Compares the field to its last byte: the path followed by zeros, or nothing but zeros
        // after a refusal.
        QCOMPARE(QByteArray(struCapture.szPicPath, sizeof(struCapture.szPicPath)),
                 (filled ? baPath : QByteArray()) + QByteArray(int(sizeof(struCapture.szPicPath)) - (filled ? length : 0), '\0'));
    }

    void capturesOfOneDayShareTheirFolder()
    {
        QTemporaryDir root;
        m_host.Setup(root.filePath(QStringLiteral("cap/")));
        {
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, {1});
            QString strFirst, strSecond, strNextDay;
            QVERIFY(page.CapturePicture(CaptureTest::Tile(page, 1), strFirst));
            // One hour later, 15:30:07, is still the same day: the same folder is used again and
            // the time in the name keeps the two files apart.
            CaptureTest::CCaptureHost::SetClock(CaptureTest::FixedTime(3600));
            QVERIFY(page.CapturePicture(CaptureTest::Tile(page, 1), strSecond));
            // A full day later the time of day is the same again, so the date alone changes, in
            // the folder and in the file name.
            CaptureTest::CCaptureHost::SetClock(CaptureTest::FixedTime(24 * 3600));
            QVERIFY(page.CapturePicture(CaptureTest::Tile(page, 1), strNextDay));
            QCOMPARE(Tree(root.path()),
                     (QStringList{"cap", "cap/20240305", "cap/20240305/MB1_Main Entrance_20240305143007.jpg",
                                  "cap/20240305/MB1_Main Entrance_20240305153007.jpg", "cap/20240306",
                                  "cap/20240306/MB1_Main Entrance_20240306143007.jpg"}));
        }
    }

    void withoutConfigurationTheDateFolderIsRelative()
    {
        // No configuration manager: the host gives no folder, so the date
        // folder stands alone; the settings' default folder stays untouched.
        QTemporaryDir root;
        // The relative path is resolved against the working directory, so the test moves into the
        // temporary folder and remembers where it came from.
        const QString strOldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root.path()));
        m_host.Setup(QString(), false);
        {
            CDoorStatusMonitorWidget page;
            page.OnSelectTheFirstDoorGroup();
            CaptureTest::Select(page, {2});
            QString strPath;
            QVERIFY(page.CapturePicture(CaptureTest::Tile(page, 2), strPath));
            QCOMPARE(strPath, QStringLiteral("20240305/MB2_Lobby_20240305143007.jpg"));
        }
        // Goes back before the temporary folder is removed at the end of the function, so that the
        // process does not stay in a deleted directory.
        QDir::setCurrent(strOldCwd);
        QCOMPARE(Tree(root.path()), (QStringList{"20240305", "20240305/MB2_Lobby_20240305143007.jpg"}));
    }

    void liesInside_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("inside");
        QTest::newRow("file in folder") << "/c/cap/" << "/c/cap/d/f.jpg" << true;
        // "/c/cap" is the beginning of "/c/cap2" as text, so the comparison has to end at a folder
        // boundary.
        QTest::newRow("sibling with common prefix") << "/c/cap" << "/c/cap2/f.jpg" << false;
        // The first ".." leaves d and the second leaves cap, so the path ends at /c/x.jpg.
        QTest::newRow("climbs out") << "/c/cap/" << "/c/cap/d/../../x.jpg" << false;
        // Backslashes count as separators in this check, although MakeDirs takes them as part of a
        // name.
        QTest::newRow("backslash climbs out") << "/c/cap/" << "/c/cap/d\\..\\..\\x.jpg" << false;
        // A path must name something below the folder; the folder itself does not count.
        QTest::newRow("the folder itself") << "/c/cap/" << "/c/cap/" << false;
        // An empty folder stands for the place a relative path starts from: going down from there
        // is inside, while climbing above it or starting at the root is not.
        QTest::newRow("relative") << "" << "d/f.jpg" << true;
        QTest::newRow("relative climbing") << "" << "d/../../f.jpg" << false;
        QTest::newRow("absolute without folder") << "" << "/f.jpg" << false;
    }

    void liesInside()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(bool, inside);
        QCOMPARE(CCapturePath::LiesInside(folder, path), inside);
    }

private:
    CaptureTest::CCaptureHost m_host;
};

QTEST_MAIN(tst_CapturePath)
#include "tst_CapturePath.moc"

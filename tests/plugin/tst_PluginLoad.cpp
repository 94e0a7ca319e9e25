// The built plug-in file, loaded through QPluginLoader as the host loads it:
// its metadata, its one plug-in object, the database check and operations,
// and the frame's answers through the application UI.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QPixmap>
#include <QPluginLoader>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

#include <Corvane/FileUtil.h>
#include <Kelvault/SQLite3Conn.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <vantreldesk/IAbstractAppUI.h>
#include <vantreldesk/IAbstractDBOperation.h>
#include <vantreldesk/IAbstractWidget.h>
#include <vantreldesk/IClientAppPluginAPI.h>

#include "HostResources.h"
#include "TestEnv.h"

using vantreldesk::IClientAppPluginAPI;

namespace {

// Loads the plug-in once for the whole run and drives its object through IClientAppPluginAPI. The
// host's side is steered through two process-wide objects: Script sets what a host call answers,
// and Journal records which calls arrived and with what arguments. Where nothing is scripted, the
// host's real database code works on files in a temporary executable folder. The tests share
// m_pPlugin, and init clears journal, script, folder and database operation before each of them.
// An operation object is there only after CheckDB has passed, so the import and name tests run
// that check first.
const char* const kCheckCall = "CDBCheckImplHelper::CheckSingleDBExisted";
const char* const kImportCall = "CDBImportImplHelper::ImportSingleDB2x";

// Sorting by name in the query lets the caller compare with a fixed list, whatever order the
// tables were created in.
std::vector<std::string> TableNames(const QString& strPath)
{
    Kelvault::CSQLite3Conn conn;
    // The second argument is false here because the file must exist already; importDBFromOlderFile
    // passes true where it makes new files.
    conn.Open(strPath.toStdString(), false, "");
    Kelvault::CSQLite3Recordset rs;
    conn.Execute("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", rs);
    std::vector<std::string> vec;
    for (; !rs.IsEOF(); rs.Next()) {
        vec.push_back(rs.GetString(0));
    }
    return vec;
}

// The table name is joined into the statement because SQL cannot bind a name as a parameter, so
// pass only fixed names. COUNT(*) yields one row even for an empty table, which is why the value
// is read without asking IsEOF first.
int RowCount(const QString& strPath, const std::string& strTable)
{
    Kelvault::CSQLite3Conn conn;
    conn.Open(strPath.toStdString(), false, "");
    Kelvault::CSQLite3Recordset rs;
    conn.Execute("SELECT COUNT(*) FROM " + strTable, rs);
    return rs.GetInt(0);
}

} // namespace

class tst_PluginLoad : public QObject
{
    Q_OBJECT

private:
    QPluginLoader m_loader;
    IClientAppPluginAPI* m_pPlugin = nullptr;
    // Holds the current executable folder on disk. Replacing the pointer removes the previous
    // folder with its database, so a path taken from it is good only until the next init.
    std::unique_ptr<QTemporaryDir> m_pExeDir;

    // A fresh executable folder for the host's database check.
    QString UseFreshExeDir()
    {
        // The new folder is made before reset deletes the old one, so the two can never have the
        // same path.
        m_pExeDir.reset(new QTemporaryDir);
        Corvane::FileUtil::SetCurExeDirForTesting(m_pExeDir->path().toStdString());
        return m_pExeDir->path();
    }

private slots:
    // When a check fails here, QtTest skips the tests but still runs cleanupTestCase, with
    // m_pPlugin left null.
    void initTestCase()
    {
        InitHostResources();
        m_loader.setFileName(TestEnv::PluginPath());
        QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
        m_pPlugin = qobject_cast<IClientAppPluginAPI*>(m_loader.instance());
        QVERIFY(m_pPlugin);
    }

    // QtTest runs this before every test function and every data row. Releasing the operation
    // matters because importDB and others leave theirs behind, while checkDBScripted and
    // dbOperationLifecycle begin by demanding that there is none.
    void init()
    {
        StandIn::Journal::Instance().Clear();
        StandIn::Script::Instance().Clear();
        UseFreshExeDir();
        m_pPlugin->ReleaseDBOperation();
    }

    void cleanupTestCase()
    {
        // The pointer is null if loading failed in initTestCase.
        if (m_pPlugin) {
            m_pPlugin->ReleaseAppUI();
            m_pPlugin->ReleaseDBOperation();
        }
        Corvane::FileUtil::SetCurExeDirForTesting(std::string());
    }

    void metaData()
    {
        const QJsonObject meta = m_loader.metaData();
        QCOMPARE(meta.value("IID").toString(), QStringLiteral("ZorvelPlugin"));
        QCOMPARE(meta.value("className").toString(), QStringLiteral("CMonitorStatusPlugin"));
        // No metadata of the module's own (Qt leaves an empty MetaData out).
        QVERIFY(meta.value("MetaData").isUndefined() || meta.value("MetaData").isObject());
        // An undefined value converts to an empty object, so this one line covers both forms
        // allowed above.
        QVERIFY(meta.value("MetaData").toObject().isEmpty());
        // The default of true makes a missing "debug" key fail as well: the file must state that
        // it is a release build.
        QCOMPARE(meta.value("debug").toBool(true), false);
    }

    // The class name must lead to the QObject itself, while the interface's name and its IID must
    // both lead to the interface part, whose address may differ from the object's. The IID is the
    // string qobject_cast asks for, so a mismatch there would leave m_pPlugin null.
    void interfaceCasts()
    {
        QObject* pObject = m_loader.instance();
        QCOMPARE(pObject->qt_metacast("StatusMonitorPlugin::CMonitorStatusPlugin"), static_cast<void*>(pObject));
        void* pByName = pObject->qt_metacast("vantreldesk::IClientAppPluginAPI");
        void* pById = pObject->qt_metacast(VANTRELDESK_CLIENT_APP_PLUGIN_IID);
        QVERIFY(pByName);
        QCOMPARE(pByName, static_cast<void*>(m_pPlugin));
        QCOMPARE(pById, static_cast<void*>(m_pPlugin));
        QCOMPARE(QString::fromStdString(m_pPlugin->GetPluginName()), QStringLiteral("ZorvelPlugin"));
        // No signals, slots or properties of its own.
        const QMetaObject* pMeta = pObject->metaObject();
        // Both counts include inherited members, so equality with the superclass means that the
        // class adds none.
        QCOMPARE(pMeta->methodCount(), pMeta->superClass()->methodCount());
        QCOMPARE(pMeta->propertyCount(), pMeta->superClass()->propertyCount());
    }

    // Replaces the plug-in object; the later tests use the new one.
    void oneInstanceUntilDeleted()
    {
        QObject* pFirst = m_loader.instance();
        QCOMPARE(m_loader.instance(), pFirst);
        QCOMPARE(m_loader.instance(), pFirst);
        // The name marks the first object. Its successor may be allocated at the same address, so
        // comparing pointers would not prove that a new object was made.
        pFirst->setObjectName(QStringLiteral("first"));
        QPointer<QObject> guard(pFirst);

        // The host deletes the object through its interface.
        delete qobject_cast<IClientAppPluginAPI*>(pFirst);
        // The guard is cleared by the QObject destructor, so this shows that deleting through the
        // interface destroys the whole object.
        QVERIFY(guard.isNull());

        // QPluginLoader creates a new root object when the previous one has been destroyed,
        // without loading the file again.
        QObject* pSecond = m_loader.instance();
        QVERIFY(pSecond);
        QVERIFY(pSecond->objectName().isEmpty());
        QCOMPARE(m_loader.instance(), pSecond);
        QVERIFY(pSecond->parent() == nullptr);
        // The old value pointed into the deleted object. It must be replaced before this test
        // ends, because the next init calls through it.
        m_pPlugin = qobject_cast<IClientAppPluginAPI*>(pSecond);
        QVERIFY(m_pPlugin);
    }

    void checkDBScripted_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("check passes") << true;
        QTest::newRow("check fails") << false;
    }

    // An operation must exist exactly when the check passed. The journal then shows that the
    // answer came from one host call for the module's database, not from a result the plug-in made
    // up or kept.
    void checkDBScripted()
    {
        QFETCH(bool, answer);
        // The last argument limits the answer to one call; dbOperationLifecycle depends on that
        // when its second check passes unscripted.
        StandIn::Script::Instance().SetAnswer(kCheckCall, answer, 1);
        QVERIFY(m_pPlugin->GetDBOperation() == nullptr);
        QCOMPARE(m_pPlugin->CheckDB(), answer);
        QCOMPARE(m_pPlugin->GetDBOperation() != nullptr, answer);
        QCOMPARE(StandIn::Journal::Instance().Count(kCheckCall), 1);
        QCOMPARE(StandIn::Journal::Instance().Last(kCheckCall).mapArgs.value("db").toString(), QStringLiteral("Quellith"));
        m_pPlugin->ReleaseDBOperation();
        QVERIFY(m_pPlugin->GetDBOperation() == nullptr);
    }

    // Nothing is scripted, so the host's real check runs in an empty folder and has to create the
    // file, which has no extension, with both tables.
    void checkDBCreatesDatabase()
    {
        const QString strDir = m_pExeDir->path();
        QVERIFY(m_pPlugin->CheckDB());
        QVERIFY(m_pPlugin->GetDBOperation());
        const QString strDB = strDir + QStringLiteral("/Quellith");
        QVERIFY(QFile::exists(strDB));
        const std::vector<std::string> vecTables = TableNames(strDB);
        QCOMPARE(vecTables, (std::vector<std::string>{"EventSubcription", "ParamsConfig"}));

        // A second check on the existing file passes and keeps its rows.
        {
            // The block ends this connection's life before the second check opens the same file.
            Kelvault::CSQLite3Conn conn;
            conn.Open(strDB.toStdString(), false, "");
            conn.Execute("INSERT INTO ParamsConfig VALUES (?, ?, ?)", {1, "content", "guid"});
        }
        m_pPlugin->ReleaseDBOperation();
        QVERIFY(m_pPlugin->CheckDB());
        // One row left means that the second check did not create the table anew.
        QCOMPARE(RowCount(strDB, "ParamsConfig"), 1);
    }

    // The text file takes the database's name before any check has run in this folder, so CheckDB
    // meets it where it would otherwise create its own file. It must fail, leave no operation
    // behind and not overwrite the content.
    void checkDBRefusesForeignFile()
    {
        QFile file(m_pExeDir->path() + QStringLiteral("/Quellith"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is a text file, not a database\n");
        file.close();

        QVERIFY(!m_pPlugin->CheckDB());
        QVERIFY(m_pPlugin->GetDBOperation() == nullptr);
        // The host's operation read the check's error text.
        const QString strError = StandIn::Journal::Instance().Last("CDBCheckOperation::Exec").mapArgs.value("error").toString();
        QVERIFY2(strError.contains(QStringLiteral("not a SQLite database")), qPrintable(strError));
        // The file is left as it was.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("this is a text file, not a database\n"));
    }

    // A failed check must not block a later one: the first CheckDB gets the scripted false, the
    // second runs for real in the same folder and passes.
    void dbOperationLifecycle()
    {
        QVERIFY(m_pPlugin->GetDBOperation() == nullptr);
        StandIn::Script::Instance().SetAnswer(kCheckCall, false, 1);
        QVERIFY(!m_pPlugin->CheckDB());
        QVERIFY(m_pPlugin->GetDBOperation() == nullptr);
        QVERIFY(m_pPlugin->CheckDB());
        QVERIFY(m_pPlugin->GetDBOperation() != nullptr);
        m_pPlugin->ReleaseDBOperation();
        QVERIFY(m_pPlugin->GetDBOperation() == nullptr);
        m_pPlugin->ReleaseDBOperation(); // a second release is harmless
        QVERIFY(m_pPlugin->GetDBOperation() == nullptr);
    }

    // hostAnswer is what the scripted import returns, and expectCall says whether the plug-in
    // should pass the path on at all. The rows require the part after the last slash to be exactly
    // "Quellith", so "/data/old/Quellith/" is refused because nothing follows its slash. Refused
    // rows keep hostAnswer true, so their false can only come from the plug-in itself.
    void importDB_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hostAnswer");
        QTest::addColumn<bool>("expectCall");
        QTest::addColumn<bool>("expected");
        QTest::newRow("exact name") << "/data/old/Quellith" << true << true << true;
        QTest::newRow("exact name, host import fails") << "/data/old/Quellith" << false << true << false;
        QTest::newRow("bare name") << "Quellith" << true << true << true;
        QTest::newRow("lower case") << "/data/old/quellith" << true << false << false;
        QTest::newRow("upper case") << "/data/old/QUELLITH" << true << false << false;
        QTest::newRow("extension behind it") << "/data/old/Quellith.db" << true << false << false;
        QTest::newRow("trailing slash") << "/data/old/Quellith/" << true << false << false;
        QTest::newRow("other database") << "/data/old/Other" << true << false << false;
        QTest::newRow("empty") << "" << true << false << false;
    }

    void importDB()
    {
        QFETCH(QString, path);
        QFETCH(bool, hostAnswer);
        QFETCH(bool, expectCall);
        QFETCH(bool, expected);
        QVERIFY(m_pPlugin->CheckDB());
        vantreldesk::IAbstractDBOperation* pOp = m_pPlugin->GetDBOperation();
        QVERIFY(pOp);
        // With the answer scripted, the host does not need the file, so the paths in the table do
        // not have to exist.
        StandIn::Script::Instance().SetAnswer(kImportCall, hostAnswer);
        QCOMPARE(pOp->ImportDB(path), expected);
        QCOMPARE(StandIn::Journal::Instance().Count(kImportCall), expectCall ? 1 : 0);
        if (expectCall) {
            const StandIn::JournalEntry e = StandIn::Journal::Instance().Last(kImportCall);
            QCOMPARE(e.mapArgs.value("path").toString(), path);
            QCOMPARE(e.mapArgs.value("db").toString(), QStringLiteral("Quellith"));
        }
    }

    // The host's real import copies the rows of an older file of the module's
    // database; a file whose table does not fit leaves the current rows alone.
    void importDBFromOlderFile()
    {
        QVERIFY(m_pPlugin->CheckDB());
        const QString strDB = m_pExeDir->path() + QStringLiteral("/Quellith");
        QTemporaryDir oldDir;
        // The old file needs the same name as the current one, since ImportDB goes by the name;
        // hence a folder of its own.
        const QString strOld = oldDir.path() + QStringLiteral("/Quellith");
        {
            Kelvault::CSQLite3Conn conn;
            conn.Open(strOld.toStdString(), true, "");
            conn.Execute("CREATE TABLE ParamsConfig (ParamsType INTEGER, ParamsContent TEXT, DeviceGUID TEXT)");
            // The quotes inside the text would break an import that pasted values into its SQL
            // unescaped.
            conn.Execute("INSERT INTO ParamsConfig VALUES (?, ?, ?)", {2, "a 'quoted' text", "G1"});
            conn.Execute("INSERT INTO ParamsConfig VALUES (?, ?, ?)", {3, "b", "G2"});
        }
        QVERIFY(m_pPlugin->GetDBOperation()->ImportDB(strOld));
        // The current table was empty, so both rows come from the old file. That file has no
        // EventSubcription table, and the import succeeds all the same.
        QCOMPARE(RowCount(strDB, "ParamsConfig"), 2);
        QCOMPARE(StandIn::Journal::Instance().Count("CDBUpdate::ImportData"), 1);

        QTemporaryDir badDir;
        const QString strBad = badDir.path() + QStringLiteral("/Quellith");
        {
            Kelvault::CSQLite3Conn conn;
            conn.Open(strBad.toStdString(), true, "");
            conn.Execute("CREATE TABLE ParamsConfig (OnlyOne INTEGER)");
            conn.Execute("INSERT INTO ParamsConfig VALUES (7)");
        }
        // One column cannot fill a table of three, so the import fails. The count staying at 2
        // shows that nothing was added and that the current rows were not cleared beforehand.
        QVERIFY(!m_pPlugin->GetDBOperation()->ImportDB(strBad));
        QCOMPARE(RowCount(strDB, "ParamsConfig"), 2);
    }

    // GetDBNames replaces the content of the list instead of appending: three names go in and one
    // comes out, and an empty list ends up the same.
    void dbNames()
    {
        QVERIFY(m_pPlugin->CheckDB());
        std::vector<std::string> vecNames{"Other", "Quellith", "Third"};
        m_pPlugin->GetDBOperation()->GetDBNames(vecNames);
        QCOMPARE(vecNames, std::vector<std::string>{"Quellith"});
        std::vector<std::string> vecEmpty;
        m_pPlugin->GetDBOperation()->GetDBNames(vecEmpty);
        QCOMPARE(vecEmpty, std::vector<std::string>{"Quellith"});
    }

    void appUILifecycle()
    {
        QVERIFY(m_pPlugin->GetAppUI() == nullptr);
        m_pPlugin->CreateAppUI();
        vantreldesk::IAbstractAppUI* pAppUI = m_pPlugin->GetAppUI();
        QVERIFY(pAppUI);
        vantreldesk::IAbstractWidget* pPage = pAppUI->GetMainWidget();
        QVERIFY(pPage);
        // The guard outlives the frame, so it can tell below whether ReleaseAppUI really destroyed
        // it.
        QPointer<QWidget> frame(pPage->GetWidget());
        QVERIFY(frame);
        // Without a parent, no other widget deletes the frame; it lives until ReleaseAppUI.
        QVERIFY(frame->parent() == nullptr);
        QVERIFY(frame->inherits("StatusMonitorPlugin::CStatusMonitorFrame"));

        QVERIFY(pAppUI->GetSubWidget(QStringLiteral("any")) == nullptr);
        // QString tells null from empty: the name must be a set but empty string, whereas the
        // frame's help topic must be null.
        QVERIFY(!pAppUI->GetAppUIName().isNull());
        QVERIFY(pAppUI->GetAppUIName().isEmpty());
        QVERIFY(pAppUI->GetAppUIIcon().isNull());
        pAppUI->OnAppUIActivated();
        pAppUI->OnAppUIDeactivated();

        m_pPlugin->ReleaseAppUI();
        QVERIFY(m_pPlugin->GetAppUI() == nullptr);
        QVERIFY(frame.isNull());
        m_pPlugin->ReleaseAppUI();
        QVERIFY(m_pPlugin->GetAppUI() == nullptr);
    }

    void frameInterface()
    {
        m_pPlugin->CreateAppUI();
        vantreldesk::IAbstractWidget* pPage = m_pPlugin->GetAppUI()->GetMainWidget();
        QVERIFY(pPage);

        QCOMPARE(pPage->GetModuleID(), QStringLiteral("ZorvelPlugin"));
        QCOMPARE(pPage->GetTitle(), QStringLiteral("Status Monitor"));
        QCOMPARE(pPage->GetDescription(), QStringLiteral("Monitor the access door state, alarm and swing card record."));
        // Icons are compared as QImage because QPixmap has no comparison by content.
        const QImage controlPanel = pPage->GetControlPanelIcon().toImage();
        QCOMPARE(pPage->GetNavigateTitle(), QStringLiteral("Status Monitor"));
        const QImage navigate = pPage->GetNavigateIcon().toImage();
        QCOMPARE(pPage->GetMenuTitle(), QStringLiteral("Status Monitor"));
        const QImage menu = pPage->GetMenuIcon().toImage();
        QVERIFY(pPage->GetWidget());
        pPage->UpdateRight();
        QCOMPARE(pPage->IsShownInNavigation(), true);
        pPage->OnPageActivated();
        pPage->CheckRight();
        QCOMPARE(pPage->IsExclusivePage(), false);
        pPage->OnPageDeactivated();
        QVERIFY(pPage->GetHelpTopic().isNull());
        pPage->OnLanguageChanged();

        // Each icon is the host's own image under its path.
        QCOMPARE(controlPanel, QPixmap(":/VantrelDesk/ControlPanel/Images/ControlPanel/Zorvel.png").toImage());
        QCOMPARE(navigate, QPixmap(":/VantrelDesk/Navigate/Images/Public/Component/Navigate/Zorvel.png").toImage());
        QCOMPARE(menu, QPixmap(":/VantrelDesk/Menu/Images/System/Menu/Zorvel.png").toImage());
        // Two missing images would compare equal, so the comparisons above prove something only if
        // none of these is null.
        QVERIFY(!controlPanel.isNull() && !navigate.isNull() && !menu.isNull());
        QVERIFY(controlPanel != navigate && navigate != menu && controlPanel != menu);

        // Both rights operations asked the host.
        // (The door page asks once more for itself when it is built.)
        int nFrameAsks = 0;
        // The journal was cleared in init, so it holds this test's requests only. UpdateRight and
        // CheckRight account for one each; a total of two also means that building the frame asks
        // nothing under its own class name.
        for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries("CPublicClientController::CheckAcsOperRight")) {
            if (e.mapArgs.value("widget").toString() == QLatin1String("StatusMonitorPlugin::CStatusMonitorFrame")) {
                ++nFrameAsks;
            }
        }
        QCOMPARE(nFrameAsks, 2);
        m_pPlugin->ReleaseAppUI();
    }
};

// Widgets and pixmaps need a QApplication, which this macro creates. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_PluginLoad)
#include "tst_PluginLoad.moc"

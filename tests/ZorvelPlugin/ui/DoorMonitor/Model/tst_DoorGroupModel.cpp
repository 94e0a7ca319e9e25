// The door group model: rows from the host's groups, their notices (from a
// host thread too), and the page's "All" row that no group id matches.
#include <thread>

#include <QSignalSpy>
#include <QtTest>

#include <VantrelGUIToolkit/StandardItem.h>

#include "../DoorFixture.h"
#include "ui/DoorMonitor/Model/DoorGroupModel.h"

using StatusMonitorPlugin::CDoorGroupModel;

namespace {
// Takes the text of each top-level row from first to last, so comparing the result checks the row
// order as well as the names.
QStringList Names(const CDoorGroupModel& model)
{
    QStringList lst;
    for (int i = 0; i < model.rowCount(); ++i) lst << model.item(i)->text();
    return lst;
}

// Puts the extra row at index 0, which moves the group rows down by one. That is why
// allRowNeverMatches looks for its added group at item(1).
void InsertAll(CDoorGroupModel& model)
{
    auto* pAll = new VantrelGUIToolkit::CStandardItem(QStringLiteral("All"));
    pAll->setData(1, Qt::UserRole + 2);
    model.insertRow(0, pAll);
}
}

// Qt Test runs init() and cleanup() around each test function. The models are locals, so they are
// gone before cleanup() takes the host down.
class tst_DoorGroupModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }

    void loadsAndFollowsTheHost()
    {
        {
            // The inner scope destroys the model before the last count, which expects its observer
            // to be withdrawn: 1 while it lives, 0 after.
            CDoorGroupModel model;
            QCOMPARE(Names(model), QStringList({"Headquarters", "Warehouse", "Elevators"}));
            QCOMPARE(model.item(1)->data(CDoorGroupModel::kGroupIdRole).toInt(), 2);
            // Created after the first load, so it records just the notices that follow.
            QSignalSpy spy(&model, &CDoorGroupModel::SignalGroupMgrState);
            sim::SiteGroup group;
            group.nId = 7;
            group.strName = QStringLiteral("Annex");
            QVERIFY(m_host.Groups()->AddGroup(group));
            QCOMPARE(Names(model).last(), QStringLiteral("Annex"));
            QVERIFY(m_host.Groups()->RemoveGroup(2));
            QCOMPARE(Names(model), QStringList({"Headquarters", "Elevators", "Annex"}));
            m_host.Groups()->NotifyManager(1, 55);   // a group without a row
            m_host.Groups()->NotifyManager(2, 1);    // another kind
            QCOMPARE(Names(model).size(), 3);
            // Adding group 7, removing group 2 and the notice for 55 make three signals. The
            // notice of the other kind adds none, and the one for 55 is signalled although no row
            // matches it.
            QCOMPARE(spy.size(), 3);
            QCOMPARE(spy.at(2).at(0).toInt(), 55);
            QCOMPARE(spy.at(2).at(1).toBool(), false);
            QCOMPARE(m_host.Groups()->ManagerObserverCount(), 1);
        }
        QCOMPARE(m_host.Groups()->ManagerObserverCount(), 0);
    }

    void noticesFromAHostThreadChangeRowsOnTheModelsThread()
    {
        CDoorGroupModel model;
        sim::CCallbackDelivery::SetOnWorkerThread(true);
        sim::SiteGroup group;
        group.nId = 8;
        group.strName = QStringLiteral("Roof");
        QVERIFY(m_host.Groups()->AddGroup(group));
        QVERIFY(m_host.Groups()->RemoveGroup(1));
        sim::CCallbackDelivery::SetOnWorkerThread(false);
        QCOMPARE(model.rowCount(), 3);   // nothing changed on the host's thread
        // The macro keeps the event loop running while it retries, so work posted to this thread
        // can arrive. One group came and one went, so the names are compared and not just a count.
        QTRY_COMPARE(Names(model), QStringList({"Warehouse", "Elevators", "Roof"}));
    }

    void duplicateIdsAndMissingIds()
    {
        CDoorGroupModel model;
        InsertAll(model);
        QVERIFY(model.AddGroup(3));   // a second row of group 3
        // Renames at the site alone; the rows change with the RenameGroup call below, which
        // updates both rows of group 3.
        sim::CSite::Instance().RenameGroup(3, QStringLiteral("Lifts"));
        QVERIFY(model.RenameGroup(3));
        QCOMPARE(Names(model), QStringList({"All", "Headquarters", "Warehouse", "Lifts", "Lifts"}));
        // One call takes away one row: five rows become four, and one "Lifts" stays.
        QVERIFY(model.RemoveGroup(3));
        QCOMPARE(Names(model), QStringList({"All", "Headquarters", "Warehouse", "Lifts"}));
        QVERIFY(!model.RenameGroup(77));   // the host does not know it
    }

    void allRowNeverMatches()
    {
        // Without a group manager a rename reads an empty record and an id of 0 is possible.
        StatusMonitorPlugin::CPluginContext::Instance()->SetGroupManager(nullptr);
        // Built without a group manager, the model starts with no rows, so "All" is the whole
        // list.
        CDoorGroupModel model;
        InsertAll(model);
        QVERIFY(model.RenameGroup(0));
        QVERIFY(model.RemoveGroup(0));
        QCOMPARE(Names(model), QStringList({"All"}));
        QVERIFY(model.AddGroup(4));   // added with id -1 and no name
        QCOMPARE(model.item(1)->data(CDoorGroupModel::kGroupIdRole).toInt(), -1);
        // The added row has the id -1, and removing -1 takes that row and leaves "All" in place.
        QVERIFY(model.RemoveGroup(-1));
        QCOMPARE(Names(model), QStringList({"All"}));
    }

private:
    DoorTest::CDoorHost m_host;
};

QTEST_MAIN(tst_DoorGroupModel)
#include "tst_DoorGroupModel.moc"

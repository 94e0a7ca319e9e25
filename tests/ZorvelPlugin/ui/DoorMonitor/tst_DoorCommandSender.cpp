// One door command without a page: the arguments that reach
// Gatrix_DoControl, the operation-log entry (type by controller kind and
// command, names, text) and the result, for door and elevator controllers,
// a refused command, and controllers the host does not hand out.
#include <QtTest>

#include <vantreldesk/IDoor.h>

#include "DoorFixture.h"
#include "common/HostObjectHandle.h"
#include "ui/DoorMonitor/DoorCommandSender.h"

using StatusMonitorPlugin::CDoorCommandSender;

namespace {
// The journal finds entries by these exact strings, and kControl is also the key under which a
// scripted answer is set. A misspelt name would find no entries, which the null-door check could
// not tell from silence.
const char* const kLog = "CPublicClientController::WriteAccessControllerOperateLog";
const char* const kControl = "Gatrix_DoControl";
const QString kSent = QStringLiteral("Operation command sent");
const QString kFailed = QStringLiteral("Sending operation command failed");
const QString kMain = QStringLiteral("Main Building Controller");
const QString kElevator = QStringLiteral("Elevator Controller");
}

// Each data row performs one Send on a host set up anew, then reads the journal for the control
// call and the log entry. Both are checked because a refused command must still leave its log
// entry.
class tst_DoorCommandSender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    // QtTest runs init() and cleanup() around every data row, so each row starts from a host that
    // init() has set up again.
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }   // every door and device went back

    void send_data()
    {
        QTest::addColumn<int>("doorId");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("setup");      // "", "no device manager", "not handed out", "refused"
        QTest::addColumn<QString>("device");     // Gatrix_DoControl target
        QTest::addColumn<int>("doorNo");
        QTest::addColumn<int>("logType");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QString>("doorName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");

        const QString strMain = QLatin1String(DoorTest::kMainController);
        const QString strElevator = QLatin1String(DoorTest::kElevatorController);
        const QString strWarehouse = QLatin1String(DoorTest::kWarehouseController);
        // Door controller: open, close, remain open, remain closed, the calls.
        const int arrDoor[][2] = {{2, 4000}, {1, 4001}, {0, 4002}, {3, 4003}, {5, 4002}, {6, 4002}};
        // Each pair is a command and its expected log type. For a door controller the calls 5 and
        // 6 have no type of their own and share 4002 with command 0.
        for (const auto& r : arrDoor) {
            QTest::addRow("door controller, command %d", r[0]) << 2 << r[0] << "" << strMain << 2 << r[1] << kMain
                                                               << "Lobby" << kSent << 0;
        }
        // Only command 2 keeps the door controller's type 4000. The other five have elevator
        // types, so command 1 gives 4005 here and 4001 above.
        const int arrElevator[][2] = {{2, 4000}, {1, 4005}, {0, 4006}, {3, 4007}, {5, 4008}, {6, 4009}};
        for (const auto& r : arrElevator) {
            // Door 10 is door number 2 on its controller. As id and number differ, sending the id
            // in place of the number would fail the doorNo check.
            QTest::addRow("elevator controller, command %d", r[0]) << 10 << r[0] << "" << strElevator << 2 << r[1]
                                                                   << kElevator << "Floor 2" << kSent << 0;
        }
        // Code 4 is no command: the controller refuses it, logged as "other".
        QTest::newRow("elevator controller, unused code 4") << 10 << 4 << "" << strElevator << 2 << 4002 << kElevator
                                                            << "Floor 2" << kFailed << 17;
        // The scripted answer 7 must come back from Send unchanged and switch the text to the
        // failure one, while the log type stays that of the command, 4000.
        QTest::newRow("refused by the library") << 6 << 2 << "refused" << strWarehouse << 2 << 4000
                                                << "Warehouse Controller" << "Loading Bay" << kFailed << 7;
        // Still sent, logged as for a door controller with no device name.
        QTest::newRow("no device manager, elevator") << 10 << 0 << "no device manager" << strElevator << 2 << 4002
                                                     << "" << "Floor 2" << kSent << 0;
        // Command 5 would be logged as 4008 if the controller's kind were known. 4002 and the
        // empty device name show the fallback, yet the control call still names the elevator
        // controller.
        QTest::newRow("controller not handed out") << 9 << 5 << "not handed out" << strElevator << 1 << 4002
                                                   << "" << "Floor 1" << kSent << 0;
    }

    void send()
    {
        QFETCH(int, doorId);
        QFETCH(int, command);
        QFETCH(QString, setup);
        QFETCH(QString, device);
        QFETCH(int, doorNo);
        QFETCH(int, logType);
        QFETCH(QString, deviceName);
        QFETCH(QString, doorName);
        QFETCH(QString, text);
        QFETCH(int, result);
        // The host is set up a second time, now with the group manager alone. This has to come
        // before the door is acquired from m_host.Groups().
        if (setup == QLatin1String("no device manager")) {
            m_host.Init(DoorTest::CDoorHost::GroupManager);
        }
        if (setup == QLatin1String("not handed out")) {
            StandIn::Script::Instance().SetAnswer("IAbstractMorvDeviceManager::AcquireDevice", false, 1);
        } else if (setup == QLatin1String("refused")) {
            StandIn::Script::Instance().SetAnswer(kControl, 7, 1);
        }
        // The handle keeps the door until the slot ends, which is before cleanup() checks that
        // every door went back.
        StatusMonitorPlugin::GroupDoorHandle door =
            StatusMonitorPlugin::AcquireGroupDoor(m_host.Groups(), static_cast<unsigned int>(doorId));
        QVERIFY(door);
        // Drops what the setup and the acquisition recorded, so that the counts below cover Send
        // alone.
        StandIn::Journal::Instance().Clear();

        QCOMPARE(CDoorCommandSender::Send(door.get(), command), result);

        const QList<StandIn::JournalEntry> lstControl = StandIn::Journal::Instance().Entries(QLatin1String(kControl));
        // A failed QCOMPARE leaves the slot, so at(0) below is not reached with an empty list.
        QCOMPARE(lstControl.size(), 1);
        QCOMPARE(lstControl.at(0).mapArgs.value("device").toString(), device);
        QCOMPARE(lstControl.at(0).mapArgs.value("doorNo").toInt(), doorNo);
        QCOMPARE(lstControl.at(0).mapArgs.value("value").toInt(), 1);
        QCOMPARE(lstControl.at(0).mapArgs.value("command").toInt(), command);
        const QList<StandIn::JournalEntry> lstLog = StandIn::Journal::Instance().Entries(QLatin1String(kLog));
        QCOMPARE(lstLog.size(), 1);
        const QVariantMap mapLog = lstLog.at(0).mapArgs;
        QCOMPARE(mapLog.value("logType").toInt(), logType);
        QCOMPARE(mapLog.value("deviceName").toString(), deviceName);
        QCOMPARE(mapLog.value("doorName").toString(), doorName);
        QCOMPARE(mapLog.value("elementType").toInt(), 51);
        QCOMPARE(mapLog.value("text").toString(), text);
        QCOMPARE(mapLog.value("cameraId").toUInt(), 0xFFFFFFFFu);
        QCOMPARE(mapLog.value("picturePath").toString(), QString());
        // The kind is derived from the expected name: 1 for the elevator's name, otherwise 0. A
        // row with an empty name therefore asks as for a door controller, which is how Send must
        // have logged it.
        QCOMPARE(CDoorCommandSender::GetOperateLogType(command, deviceName == kElevator ? 1 : 0), logType);
    }

    void nullDoorSendsNothing()
    {
        // A null door gives -1, which differs from 0 for a sent command and from the refusal codes
        // 7 and 17, and it must leave neither a control call nor a log entry.
        QCOMPARE(CDoorCommandSender::Send(nullptr, 2), -1);
        QCOMPARE(m_host.Calls(kControl), 0);
        QCOMPARE(m_host.Calls(kLog), 0);
    }

    void kindWithoutEntriesGivesTheOtherType()
    {
        // Even command 2, which is 4000 for both kinds 0 and 1, falls back to 4002 when the kind
        // is neither.
        for (int nCommand : {0, 1, 2, 3, 5, 6}) {
            QCOMPARE(CDoorCommandSender::GetOperateLogType(nCommand, 2), 4002);
            QCOMPARE(CDoorCommandSender::GetOperateLogType(nCommand, -1), 4002);
        }
    }

private:
    DoorTest::CDoorHost m_host;
};

// No widget is created here, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_DoorCommandSender)
#include "tst_DoorCommandSender.moc"

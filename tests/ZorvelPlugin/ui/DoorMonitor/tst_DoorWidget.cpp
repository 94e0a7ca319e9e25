// The door tile: reading its door's entry of a door-status text, the
// picture it shows for a host event, its selection and its door.
#include <QLabel>
#include <QTextDocument>
#include <QtTest>

#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IDoor.h>

#include "DoorFixture.h"
#include "ui/DoorMonitor/DoorWidget.h"

using StatusMonitorPlugin::CDoorWidget;

namespace {
// What a tool tip shows: rich text when it looks like markup, else the text.
QString ShownToolTip(const QString& strTip)
{
    if (!Qt::mightBeRichText(strTip)) return strTip;
    QTextDocument doc;
    doc.setHtml(strTip);
    return doc.toPlainText();
}
}

class tst_DoorWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init() { m_host.Init(); }
    void cleanup() { m_host.Cleanup(); }   // every door went back; UTF-8 again

    // A door's name is the host's text: shown as its characters, in the
    // label and in the tool tip, in the host's local code page.
    void doorNameIsPlainText_data()
    {
        QTest::addColumn<QByteArray>("codec");   // "" = UTF-8
        QTest::addColumn<QString>("name");
        QTest::newRow("markup") << QByteArray() << "<b>x</b>";
        QTest::newRow("ampersand") << QByteArray() << "A & B";
        QTest::newRow("entity") << QByteArray() << "a &lt; b";
        QTest::newRow("plain") << QByteArray() << "Main Entrance";
        QTest::newRow("GB18030") << QByteArray("GB18030") << QString::fromUtf8("东门");
        QTest::newRow("GB18030 markup") << QByteArray("GB18030") << QString::fromUtf8("<i>门</i>");
    }

    void doorNameIsPlainText()
    {
        QFETCH(QByteArray, codec);
        QFETCH(QString, name);
        if (!codec.isEmpty()) {
            QVERIFY(m_host.SetLocalCodePage(codec.constData()));
        }
        sim::SiteData site = sim::CSite::Instance().Data();
        for (sim::SiteDoor& door : site.lstDoors) {
            if (door.nId == 1) door.strName = name;
        }
        sim::CSite::Instance().Load(site);
        CDoorWidget tile;
        tile.resize(400, 120);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        tile.SetDoor(m_host.Groups()->AcquireDoor(1));
        QLabel* pLabel = tile.findChild<QLabel*>(QStringLiteral("m_pLabelDoor"));
        QVERIFY(pLabel);
        QCOMPARE(pLabel->textFormat(), Qt::PlainText);
        QCOMPARE(pLabel->text(), name);
        QCOMPARE(ShownToolTip(pLabel->toolTip()), name);
    }

    void parseDoorStatus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("doorId");   // doors 1 to 3 have numbers 1 to 3
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lock");
        QTest::newRow("door 1") << "1,0|4,4" << 1 << 4 << 1;
        QTest::newRow("door 2") << "1,0|4,4" << 2 << 4 << 0;
        QTest::newRow("door 3 has no entry") << "1,0|4,4" << 3 << 4 << 0;
        QTest::newRow("door 2 remain closed") << "1,0|2,3" << 2 << 3 << 0;
        QTest::newRow("lists of different lengths") << "1,1|2" << 1 << 4 << 0;
        QTest::newRow("no separator") << "1,0" << 1 << 4 << 0;
        QTest::newRow("three halves") << "1|2|3" << 1 << 4 << 0;
        QTest::newRow("lock not a number") << "x,0|2,4" << 1 << 4 << 0;
        QTest::newRow("bad state keeps the lock") << "1,0|y,4" << 1 << 4 << 1;
        QTest::newRow("empty") << "" << 1 << 4 << 0;
        QTest::newRow("empty lists") << "|" << 1 << 4 << 0;
    }

    void parseDoorStatus()
    {
        QFETCH(QString, text);
        QFETCH(int, doorId);
        QFETCH(int, mode);
        QFETCH(int, lock);
        CDoorWidget tile;
        tile.SetDoor(m_host.Groups()->AcquireDoor(static_cast<unsigned int>(doorId)));
        int nMode = -1;
        int nLock = -1;
        tile.ParseDoorStatus(text, nMode, nLock);
        QCOMPARE(nMode, mode);
        QCOMPARE(nLock, lock);
    }

    void doorIcon_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("icon");
        QTest::newRow("1") << 1 << 1 << "door_closed.png";
        QTest::newRow("2") << 2 << 0 << "normally_open.png";
        QTest::newRow("3") << 3 << 1 << "normally_closed.png";
        QTest::newRow("4 unlocked") << 4 << 1 << "door_open.png";
        QTest::newRow("4 locked") << 4 << 0 << "door_closed.png";
        QTest::newRow("other") << 9 << 1 << "door_closed.png";
    }

    void doorIcon()
    {
        QFETCH(int, mode);
        QFETCH(int, lock);
        QFETCH(QString, icon);
        CDoorWidget tile;
        tile.SetDoorIcon(mode, lock);
        QCOMPARE(tile.GetDoorIconName(), icon);
    }

    // The door's state on the controller x the event's alarm type -> picture ("" unchanged).
    void eventReaction_data()
    {
        QTest::addColumn<int>("doorState");
        QTest::addColumn<int>("alarmType");
        QTest::addColumn<int>("objectType");
        QTest::addColumn<bool>("pulse");
        QTest::addColumn<bool>("ownDoor");
        QTest::addColumn<QString>("icon");
        QTest::newRow("mode 4, 201009") << 4 << 201009 << 14 << true << true << "";
        QTest::newRow("mode 4, 201000") << 4 << 201000 << 14 << true << true << "";
        QTest::newRow("mode 2, 201000") << 2 << 201000 << 14 << true << true << "normally_open.png";
        QTest::newRow("mode 3, 201016") << 3 << 201016 << 14 << true << true << "normally_open.png";
        QTest::newRow("mode 2, 201017") << 2 << 201017 << 14 << true << true << "normally_closed.png";
        QTest::newRow("mode 3, 201004") << 3 << 201004 << 14 << true << true << "normally_closed.png";
        QTest::newRow("mode 4, 201007") << 4 << 201007 << 14 << true << true << "door_closed.png";
        QTest::newRow("mode 4, 201066") << 4 << 201066 << 14 << true << true << "door_closed.png";
        QTest::newRow("mode 4, 201006") << 4 << 201006 << 14 << true << true << "door_open.png";
        QTest::newRow("mode 4, 202003") << 4 << 202003 << 14 << true << true << "door_open.png";
        QTest::newRow("mode 1, 201006") << 1 << 201006 << 14 << true << true << "";
        QTest::newRow("card reader event") << 4 << 201006 << 15 << true << true << "door_open.png";
        QTest::newRow("device event") << 4 << 201006 << 13 << true << true << "";
        QTest::newRow("not a pulse") << 4 << 201006 << 14 << false << true << "";
        QTest::newRow("another door") << 4 << 201006 << 14 << true << false << "";
    }

    void eventReaction()
    {
        QFETCH(int, doorState);
        QFETCH(int, alarmType);
        QFETCH(int, objectType);
        QFETCH(bool, pulse);
        QFETCH(bool, ownDoor);
        QFETCH(QString, icon);
        sim::CSite::Instance().SetDoorState(1, 0, doorState);
        CDoorWidget tile;
        tile.SetDoor(m_host.Groups()->AcquireDoor(1));
        QCOMPARE(tile.GetDoorIconName(), QString());

        ViewBroker::CClientAlarmEventPool event;
        event.SetObjectType(objectType);
        event.SetAlarmPulse(pulse);
        event.SetAlarmType(static_cast<vantreldesk::Alarm::AlarmType>(alarmType));
        event.SetAbstractDeviceGUID(DoorTest::kMainController);
        event.SetObjectGUID(ownDoor ? "MB-DOOR-01" : "MB-DOOR-02");
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);
        QCOMPARE(tile.GetDoorIconName(), icon);
        // Only events of this door make it ask its controller.
        const bool bAsked = (objectType == 14 || objectType == 15) && pulse && ownDoor;
        QCOMPARE(m_host.Calls("Gatrix_GetDevConfig"), bAsked ? 1 : 0);
    }

    void failedReadLeavesThePicture()
    {
        CDoorWidget tile;
        tile.SetDoor(m_host.Groups()->AcquireDoor(1));
        tile.SetDoorIcon(2, 0);
        StandIn::Script::Instance().SetAnswer("Gatrix_GetDevConfig", 7, 1);
        ViewBroker::CClientAlarmEventPool event;
        event.SetObjectType(14);
        event.SetAlarmPulse(true);
        event.SetAlarmType(static_cast<vantreldesk::Alarm::AlarmType>(201007));
        event.SetAbstractDeviceGUID(DoorTest::kMainController);
        event.SetObjectGUID("MB-DOOR-01");
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);
        QCOMPARE(tile.GetDoorIconName(), QStringLiteral("normally_open.png"));
    }

    void pressesWithAndWithoutToggleMode_data()
    {
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("selected");
        QTest::newRow("plain") << false << true;
        QTest::newRow("toggle") << true << false;
    }

    void pressesWithAndWithoutToggleMode()
    {
        QFETCH(bool, toggle);
        QFETCH(bool, selected);
        CDoorWidget tile;
        tile.SetToggleMode(toggle);
        QTest::mouseClick(&tile, Qt::LeftButton);
        QTest::mouseClick(&tile, Qt::LeftButton);
        QCOMPARE(tile.IsSelected(), selected);
        QTest::mouseClick(&tile, Qt::RightButton);
        QCOMPARE(tile.IsSelected(), selected);
    }

    void doorsAreHandedBackOnce()
    {
        {
            CDoorWidget tile;
            tile.SetDoor(m_host.Groups()->AcquireDoor(1));
            // The same door again (a second acquisition of the same object).
            tile.SetDoor(m_host.Groups()->AcquireDoor(1));
            QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 1);
            tile.SetDoor(m_host.Groups()->AcquireDoor(2));
            QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 1);
            QCOMPARE(tile.GetDoor()->GetDoorID(), 2);
            tile.SetDoor(nullptr);
            QCOMPARE(tile.GetDoor()->GetDoorID(), 2);
            tile.ClearDoor();
            QVERIFY(!tile.GetDoor());
            QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 0);
            tile.SetDoor(m_host.Groups()->AcquireDoor(3));
        }
        QCOMPARE(sim::CAcquireLedger::Instance().Outstanding("door"), 0);
        QCOMPARE(sim::CAcquireLedger::Instance().UnknownReleases(), 0);
    }

private:
    DoorTest::CDoorHost m_host;
};

QTEST_MAIN(tst_DoorWidget)
#include "tst_DoorWidget.moc"

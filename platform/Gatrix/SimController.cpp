/*
 * Plays the access controllers on top of the site's door data. A command is checked for
 * controller, door and code in that order, turned into a transition, written to the site at once
 * and reported later as an alarm event. The status reply reads the same door states that commands
 * write, so a query can show a new state before its event arrives. A capture draws a picture and
 * leaves the doors alone.
 */
#include "SimController.h"

#include <ctime>

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTimer>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/host/LocalText.h>

#include "Gatrix.h"

namespace GatrixSim {

namespace {
}

// Elevators share the lock and door states with doors but have their own alarm types: command 2
// gives lock 1 and door 4 for both, with alarm 201008 for an elevator and 201006 for a door. An
// unlisted code such as 4 comes back invalid.
DoorTransition CSimController::TransitionOf(bool bElevator, int nCommand)
{
    DoorTransition t;
    // Starts as a valid change, so the state cases set only their numbers and the remaining cases
    // take the flags back.
    t.bValid = true;
    t.bChangesState = true;
    switch (nCommand) {
    case 0: t.nLockState = 1; t.nDoorState = 2; t.nAlarmType = bElevator ? 201016 : 201000; break; // remain open / freedom
    case 1: t.nLockState = 0; t.nDoorState = 4; t.nAlarmType = bElevator ? 201011 : 201007; break; // close / controlled
    case 2: t.nLockState = 1; t.nDoorState = 4; t.nAlarmType = bElevator ? 201008 : 201006; break; // open
    case 3: t.nLockState = 0; t.nDoorState = 3; t.nAlarmType = bElevator ? 201017 : 201004; break; // remain closed / disable
    case 5:
    case 6: t.bChangesState = false; break;  // calls: accepted, the door keeps its state
    default: t.bValid = false; t.bChangesState = false; break;
    }
    return t;
}

int CSimController::EventDelayMs()
{
    return StandIn::Script::Instance().AnswerOr<int>(QStringLiteral("Gatrix.EventDelayMs"), 200);
}

// *pError is written only on failure, so the caller has to set it to success beforehand, and it
// must not be null.
bool CSimController::ApplyCommand(const QString& strControllerGuid, int nDoorNo, int nCommand, int* pError)
{
    sim::SiteController controller;
    if (!sim::CSite::Instance().FindController(strControllerGuid, &controller) || !controller.bOnline) {
        *pError = GATRIX_ERR_NO_DEVICE;
        return false;
    }
    sim::SiteDoor door;
    if (!sim::CSite::Instance().FindDoorByNumber(strControllerGuid, nDoorNo, &door)) {
        *pError = GATRIX_ERR_PARAMETER;
        return false;
    }
    const DoorTransition t = TransitionOf(controller.kind == sim::ControllerKind::Elevator, nCommand);
    if (!t.bValid) {
        *pError = GATRIX_ERR_PARAMETER;
        return false;
    }
    // Commands 5 and 6 end here, after the same checks as the others: they succeed without a site
    // change or an event.
    if (!t.bChangesState) {
        return true;
    }
    // The state is stored before the timer starts, so a receiver of the event finds the door
    // already changed, unless a later command has changed it again.
    sim::CSite::Instance().SetDoorState(door.nId, t.nLockState, t.nDoorState);

    // Serves as the timer's context and as the sender of the signal. Qt drops a pending timer call
    // when its context object is destroyed, so the lambda does not run with a dead pointer.
    CPublicClientController* pController = CObjectSingleton<CPublicClientController>::Instance();
    const QString strDoorGuid = door.strGuid;
    const QString strDoorName = door.strName;
    const QString strDeviceName = controller.strName;
    const int nAlarmType = t.nAlarmType;
    // The timer runs on the controller object's (the GUI) thread.
    QTimer::singleShot(EventDelayMs(), pController, [pController, strControllerGuid, strDoorGuid, strDoorName, strDeviceName, nAlarmType]() {
        ViewBroker::CClientAlarmEventPool event;
        event.SetAlarmID(CPublicClientController::NextAlarmId());
        event.SetAlarmType(static_cast<vantreldesk::Alarm::AlarmType>(nAlarmType));
        // The time is taken when the timer fires, so it lies after the command by the event delay.
        event.SetAlarmTime(std::time(nullptr));
        event.SetObjectType(vantreldesk::IAlarm::ObjectDoor);
        event.SetObjectGUID(strDoorGuid.toStdString());
        event.SetObjectName(sim::ToLocal(strDoorName));
        event.SetAbstractDeviceGUID(strControllerGuid.toStdString());
        event.SetDeviceName(sim::ToLocal(strDeviceName));
        event.SetAlarmPulse(true);
        event.SetAlarmStart(true);
        StandIn::Journal::Instance().Record("Gatrix", QStringLiteral("Controller access event"),
            {{"device", strControllerGuid}, {"door", strDoorGuid}, {"alarmType", nAlarmType}, {"objectType", 14}});
        // The event lives in this lambda's frame and its address is good only until the emit
        // returns; a slot that needs it later has to copy it.
        emit pController->SignalClientAlarmEvent(&event);
    });
    return true;
}

QByteArray CSimController::DoorStatusReply(const QString& strControllerGuid)
{
    const QList<sim::SiteDoor> lstDoors = sim::CSite::Instance().DoorsOfController(strControllerGuid);
    int nCount = 0;
    // The highest door number sets the list length. A controller without doors leaves it at 0 and
    // gets two empty lists.
    for (const sim::SiteDoor& d : lstDoors) nCount = qMax(nCount, d.nNumber);
    // Indexed by door number, not by position: doors 1 and 3, both with lock state 1, give
    // "1,0,1,", where the missing door 2 stays 0.
    QVector<int> vecLock(nCount, 0), vecState(nCount, 0);
    for (const sim::SiteDoor& d : lstDoors) {
        // A number below 1 would index before the start of the lists, so such a door is left out.
        if (d.nNumber >= 1) {
            vecLock[d.nNumber - 1] = d.nLockState;
            vecState[d.nNumber - 1] = d.nDoorState;
        }
    }
    // Each value is followed by a comma, as the controller writes its lists.
    QByteArray lock, state;
    for (int i = 0; i < nCount; ++i) {
        lock += QByteArray::number(vecLock.at(i)) + ',';
        state += QByteArray::number(vecState.at(i)) + ',';
    }
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<table>\n"
                      "    <head version=\"1.0\" charset=\"gbk\" />\n"
                      "    <params configCmd=\"4100\" />\n"
                      "    <data>\n"
                      "        <devparam id=\"1\" cfgKey=\"doorLockSt\" cfgValue=\"") + lock + QByteArray("\" optValue=\"\" option=\"\" />\n"
                      "        <devparam id=\"2\" cfgKey=\"doorSt\" cfgValue=\"") + state + QByteArray("\" optValue=\"\" option=\"\" />\n"
                      "    </data>\n</table>\n");
}

bool CSimController::Capture(const QString& strControllerGuid, int nPicSize, int nPicQuality, const QString& strPath,
                             int* pError)
{
    sim::SiteController controller;
    if (!sim::CSite::Instance().FindController(strControllerGuid, &controller) || !controller.bOnline) {
        *pError = GATRIX_ERR_NO_DEVICE;
        return false;
    }
    if (!controller.lstCapabilities.contains(QStringLiteral("manualSnapshot"))) {
        *pError = GATRIX_ERR_NOT_SUPPORTED;
        return false;
    }
    // The inner QFileInfo yields the folder and the outer one tests it: for /a/b.jpg it asks
    // whether /a is a directory. A bare file name yields ".", the current directory.
    if (strPath.isEmpty() || !QFileInfo(QFileInfo(strPath).path()).isDir()) {
        *pError = GATRIX_ERR_WRITE_FILE;
        return false;
    }
    // The frame is 640 by 480 for every nPicSize; the size code appears only in the drawn text.
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(40, 60, 90));
    // Text needs the font database of a GUI application; without one the
    // picture is the bare frame.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The painter goes out of scope before the image is saved, which finishes the painting
        // first.
        QPainter painter(&image);
        painter.setPen(QColor(255, 255, 255));
        // A one-pixel outline reaches one pixel beyond the given size: from x 10 with width 640 -
        // 21 = 619 it ends at 629, leaving 10 pixels free on both sides.
        painter.drawRect(10, 10, image.width() - 21, image.height() - 21);
        QFont font = painter.font();
        font.setPixelSize(26);
        painter.setFont(font);
        const QString strTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QString strText = controller.strName + QLatin1Char('\n') + QFileInfo(strPath).completeBaseName()
                                + QLatin1Char('\n') + strTime
                                + QStringLiteral("\nsize %1, quality %2").arg(nPicSize).arg(nPicQuality);
        painter.drawText(image.rect().adjusted(30, 30, -30, -30), Qt::AlignCenter | Qt::TextWrapAnywhere, strText);
    }
    // Code 1 saves at JPEG quality 70 and code 2 at 50; other values, 0 among them, get 90.
    const int nJpegQuality = nPicQuality == 2 ? 50 : (nPicQuality == 1 ? 70 : 90);
    if (!image.save(strPath, "JPG", nJpegQuality)) {
        *pError = GATRIX_ERR_WRITE_FILE;
        return false;
    }
    return true;
}

} // namespace GatrixSim

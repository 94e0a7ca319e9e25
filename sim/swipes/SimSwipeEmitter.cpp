/*
 * Turns a swipe into two signals of the client controller: the access event at once, and the
 * picture's address under the same alarm id after the set delay. Swipe() fixes the time, draws the
 * id, has BuildEvent() fill the event from the site's reader and controller, and then calls or
 * schedules EmitPictureUrl(). The static builders use the swipe's time as given, so callers that
 * use them directly must set it first.
 */
#include "SimSwipeEmitter.h"

#include <QDateTime>
#include <QTimer>

#include <StandIn/Journal.h>
#include <sim/host/LocalText.h>
#include <sim/PictureAddress.h>
#include <sim/Site.h>
#include <sim/people/IDCardRegister.h>

#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>

namespace sim {

namespace {

// A swipe with its time fixed, so that the event and its picture agree.
SimSwipe Timed(const SimSwipe& swipe)
{
    SimSwipe timed = swipe;
    if (timed.tSwipe == 0) {
        timed.tSwipe = QDateTime::currentSecsSinceEpoch();
    }
    return timed;
}

// Whether the holder's ID card goes with the swipe.
bool CarriesIDCard(const SimSwipe& swipe)
{
    // Only the answer matters here; the filled card is thrown away. The test matches the one in
    // BuildEvent(), so the picture address and the event agree on whether an ID card is present.
    vantreldesk::ACSIDCardStruct struIDCard;
    return swipe.bIdCard && !swipe.strCardNo.isEmpty() && sim::CIDCardRegister::FillIDCard(swipe.strCardNo, &struIDCard);
}

} // namespace

CSimSwipeEmitter::CSimSwipeEmitter(QObject* parent) : QObject(parent) {}

CSimSwipeEmitter::~CSimSwipeEmitter() = default;

bool CSimSwipeEmitter::BuildEvent(const SimSwipe& swipe, unsigned int nAlarmId, ViewBroker::CClientAlarmEventPool* pEvent)
{
    sim::SiteReader reader;
    sim::SiteController controller;
    // Both the reader and its controller must be found before anything is written, so a failure
    // leaves the caller's event untouched.
    if (!pEvent || !sim::CSite::Instance().FindReader(swipe.strReaderGuid, &reader)
        || !sim::CSite::Instance().FindController(reader.strControllerGuid, &controller)) {
        return false;
    }
    pEvent->SetAlarmID(nAlarmId);
    pEvent->SetAlarmName(QStringLiteral("Access Event"));
    pEvent->SetAlarmTime(static_cast<time_t>(swipe.tSwipe));
    pEvent->SetObjectType(15);
    pEvent->SetObjectGUID(reader.strGuid.toStdString());
    pEvent->SetObjectName(sim::ToLocal(reader.strName));
    pEvent->SetAbstractDeviceGUID(controller.strGuid.toStdString());
    pEvent->SetDeviceName(sim::ToLocal(controller.strName));
    pEvent->SetChannelGUID(reader.strGuid.toStdString());
    pEvent->SetAlarmPulse(true);
    pEvent->SetAlarmStart(true);
    // A negative camera id means the reader has no linked camera, and the link is then left unset;
    // the cast would turn -1 into a huge id.
    if (reader.nCameraId >= 0) {
        pEvent->SetLinkCameraID(static_cast<unsigned int>(reader.nCameraId));
    }

    vantreldesk::ACSAlarmStruct struAcs;
    struAcs.nAlarmType = swipe.nEventCode;
    struAcs.strCardNo = swipe.strCardNo.toStdString();
    struAcs.nDirection = swipe.nDirection;
    if (swipe.bIdCard && !swipe.strCardNo.isEmpty()
        && sim::CIDCardRegister::FillIDCard(swipe.strCardNo, &struAcs.struIDCard)) {
        // Set only when the register filled the card, so a swipe that asks for an ID card the
        // holder lacks still gives a valid event without one.
        struAcs.nIDCardInfoExist = 1;
    }
    pEvent->SetACSAlarmData(struAcs);
    return true;
}

QString CSimSwipeEmitter::PictureUrl(const SimSwipe& swipe, unsigned int nAlarmId)
{
    return sim::CPictureAddress::ForSwipe(swipe.strReaderGuid, nAlarmId, swipe.tSwipe, swipe.strCardNo,
                                          CarriesIDCard(swipe));
}

unsigned int CSimSwipeEmitter::Swipe(const SimSwipe& swipeIn)
{
    // Fixed once for both signals. If the time stayed 0, the delayed picture would take its own
    // and could fall in a later second than the event.
    const SimSwipe swipe = Timed(swipeIn);
    // The id is drawn before the event is built, so a swipe that fails uses one up too.
    const unsigned int nAlarmId = CPublicClientController::NextAlarmId();
    ViewBroker::CClientAlarmEventPool event;
    if (!BuildEvent(swipe, nAlarmId, &event)) {
        StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CSimSwipeEmitter::Swipe"),
            {{"reader", swipe.strReaderGuid}, {"card", swipe.strCardNo}}, false);
        return kNoAlarm;
    }
    // The idCard value records what the swipe asked for, not whether the register had a card.
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CSimSwipeEmitter::Swipe"),
        {{"reader", swipe.strReaderGuid}, {"card", swipe.strCardNo}, {"idCard", swipe.bIdCard},
         {"alarmId", nAlarmId}, {"time", swipe.tSwipe}}, true);
    emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEvent(&event);

    if (m_nPictureDelayMs == 0) {
        EmitPictureUrl(nAlarmId, swipe);
    } else if (m_nPictureDelayMs > 0) {
        // The swipe is captured by value because the local is gone when the timer fires. With this
        // as context, Qt drops the call if the emitter is destroyed first. Changing the delay
        // later does not move a picture already scheduled.
        QTimer::singleShot(m_nPictureDelayMs, this, [this, nAlarmId, swipe]() { EmitPictureUrl(nAlarmId, swipe); });
    }
    return nAlarmId;
}

bool CSimSwipeEmitter::EmitPictureUrl(unsigned int nAlarmId, const SimSwipe& swipeIn)
{
    // A swipe coming from Swipe() already has its time and passes unchanged. An outside caller
    // that leaves it 0 gets the current time, which may differ from the event's.
    const SimSwipe swipe = Timed(swipeIn);
    sim::SiteReader reader;
    // The reader is looked up again because the site may have changed during the delay; without
    // it, no address is sent.
    if (!sim::CSite::Instance().FindReader(swipe.strReaderGuid, &reader)) {
        return false;
    }
    const QString strUrl = PictureUrl(swipe, nAlarmId);
    // The picture is kept by the reader's controller, which is what the
    // receiver asks for it.
    const vantreldesk::StrGUID guidDevice = reader.strControllerGuid.toStdString();
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CSimSwipeEmitter::EmitPictureUrl"),
        {{"alarmId", nAlarmId}, {"device", reader.strControllerGuid}, {"url", strUrl}}, true);
    emit CObjectSingleton<CPublicClientController>::Instance()->SignalClientAlarmEventUrl(
        nAlarmId, 0, guidDevice, strUrl, static_cast<time_t>(swipe.tSwipe), 0);
    return true;
}

} // namespace sim

/*
 * Turns one host access event into a flat record. FillAlarmRecord copies the event's own data
 * first, then looks up the card holder, lets ID-card data override part of that, and resolves the
 * linked camera last. The order matters because later steps read what earlier ones stored: the
 * holder lookup needs the card number, and the camera lookup needs the object GUIDs. The helpers
 * share no state beyond the record, and a lookup that finds nothing simply leaves its fields
 * alone.
 */
#include "AccessAlarmStruct.h"

#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>
#include <vantreldesk/IAlarmInput.h>
#include <vantreldesk/IAlarmInputEx.h>
#include <vantreldesk/ICardManager.h>
#include <vantreldesk/ICardReader.h>
#include <vantreldesk/IDoor.h>
#include <vantreldesk/IOrgnizationManagerEx.h>
#include <vantreldesk/IPersonelManager.h>

#include "common/ACSAlarmDataConvert.h"
#include "common/HostObjectHandle.h"
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

namespace {

// Holder, organisation and card identifier of a card number.
void FillHolder(AccessAlarmStruct& struRecord, CPublicClientController* pController)
{
    // The person and card lookups are independent, so a card without a known person can still get
    // its card text.
    if (vantreldesk::IPersonelManager* pPersonelMgr = pController->GetPersonelManager()) {
        vantreldesk::PersonelInfoStruct struPersonel;
        if (pPersonelMgr->GetPersonelInfoByCardNo(struRecord.strCardNo, struPersonel)) {
            struRecord.strPersonName = struPersonel.strName;
            // The organisation is reached through the person's GUID, so without a person the name
            // stays empty.
            if (vantreldesk::IOrgnizationManagerEx* pOrgMgr = pController->GetOrgnizationExManager()) {
                struRecord.strOrgName = pOrgMgr->GetOrgnizationName(struPersonel.strOrgGUID);
            }
        }
    }
    if (vantreldesk::ICardManager* pCardMgr = pController->GetCardManager()) {
        vantreldesk::CardInfoStruct struCard;
        if (pCardMgr->GetCardInfoByCardNo(struRecord.strCardNo, struCard)) {
            struRecord.strCardText = struCard.strCardText;
        }
    }
}

// Copies every field without testing it, so an empty ID field also replaces what the record held.
// The caller must check first that ID data is present.
void FillIDCard(AccessAlarmStruct& struRecord, const vantreldesk::ACSIDCardStruct& struIDCard)
{
    struRecord.strIDName = struIDCard.strName;
    struRecord.strIDBirth = struIDCard.strBirth;
    struRecord.strIDAddress = struIDCard.strAddress;
    struRecord.strIDNumber = struIDCard.strIdNumber;
    struRecord.strIDIssuingAuthority = struIDCard.strIssuingAuthority;
    struRecord.strIDStartDate = struIDCard.strStartDate;
    struRecord.strIDEndDate = struIDCard.strEndDate;
    struRecord.nIDSex = struIDCard.nSex;
    struRecord.nIDNation = struIDCard.nNation;
    struRecord.nIDTermOfValidity = struIDCard.nTermOfValidity;
    // The ID card names the holder, whatever the card register says.
    struRecord.strPersonName = struIDCard.strName;
    // From here on the record no longer holds the event's card number. The organisation and card
    // text found by FillHolder stay, and still belong to that earlier number.
    struRecord.strCardNo = struIDCard.strIdNumber;
}

// Camera and map link of an object's linkage for an event type, asked only
// when the object says it has a linkage.
template <typename TObject>
void ReadLinkage(AccessAlarmStruct& struRecord, TObject* pObject, vantreldesk::Event::EventType enumEvent,
                 bool bMapLinkAllowed)
{
    if (!pObject || !pObject->HasEventLinkage()) {
        return;
    }
    vantreldesk::EventLinkageStruct struLinkage;
    if (pObject->GetEventLinkage(enumEvent, struLinkage)) {
        // Camera and map link are set together or not at all, so a failed query keeps both
        // defaults.
        struRecord.nLinkCameraId = struLinkage.nCameraID;
        struRecord.bMapLink = bMapLinkAllowed && struLinkage.bMapLink;
    }
}

// The first of an extended alarm input's linked cameras; this kind has no map link.
void ReadLinkageEx(AccessAlarmStruct& struRecord, vantreldesk::IAlarmInputEx* pInput,
                   vantreldesk::Event::EventType enumEvent)
{
    vantreldesk::EventLinkageExStruct struLinkage;
    // The order of the tests matters: the pointer is checked before use, and the list is filled
    // before its size is read. front() on an empty vector is undefined. With cameras 7 and 9
    // linked, the record gets 7.
    if (pInput && pInput->HasEventLinkage() && pInput->GetEventLinkage(enumEvent, struLinkage)
        && !struLinkage.vecCameraIDs.empty()) {
        struRecord.nLinkCameraId = struLinkage.vecCameraIDs.front();
        struRecord.bMapLink = false;
    }
}

// The camera that the event's object links to for the event's type. Every
// object is held by its handle, which hands it back.
void FillLinkedCamera(AccessAlarmStruct& struRecord, ViewBroker::CClientAlarmEventPool* pEvent,
                      CPublicClientController* pController)
{
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();
    if (!pDeviceMgr) {
        return;
    }
    // Linkages are keyed by the host's alarm type, unlike the major and minor types, which come
    // from the access-control code. The two are not interchangeable.
    const vantreldesk::Event::EventType enumEvent = pController->AlarmTypeToEventType(pEvent->GetAlarmType());
    // Each handle is a temporary that lives until the end of its ReadLinkage statement, so the raw
    // pointer is valid only during that call and must not be kept.
    switch (pEvent->GetObjectType()) {
    case vantreldesk::IAlarm::ObjectDevice:
        // A device event never carries a map link.
        ReadLinkage(struRecord, AcquireDevice(pDeviceMgr, struRecord.strDeviceGUID).get(), enumEvent, false);
        break;
    case vantreldesk::IAlarm::ObjectDoor:
        ReadLinkage(struRecord, AcquireDeviceDoor(pDeviceMgr, struRecord.strDoorGUID).get(), enumEvent, true);
        break;
    case vantreldesk::IAlarm::ObjectCardReader:
        ReadLinkage(struRecord, AcquireCardReader(pDeviceMgr, struRecord.strCardReaderGUID).get(), enumEvent, true);
        break;
    case vantreldesk::IAlarm::ObjectAlarmInput:
        ReadLinkage(struRecord, AcquireAlarmInput(pDeviceMgr, struRecord.strAlarmInputGUID).get(), enumEvent, true);
        break;
    case vantreldesk::IAlarm::ObjectAlarmInputEx:
        ReadLinkageEx(struRecord, AcquireAlarmInputEx(pDeviceMgr, struRecord.strAlarmInputGUID).get(), enumEvent);
        break;
    default:
        break;
    }
}

} // namespace

// Expects a fresh record. Steps that find nothing write nothing, so a reused record would keep the
// door, holder or camera of the previous event.
void FillAlarmRecord(AccessAlarmStruct& struRecord, ViewBroker::CClientAlarmEventPool* pEvent)
{
    if (!pEvent) {
        return;
    }
    const vantreldesk::ACSAlarmStruct struAcs = pEvent->GetACSAlarmData();
    struRecord.nAlarmId = pEvent->GetAlarmID();
    // By the access-control event code, not by the host's alarm type.
    CACSAlarmDataConvert::AlarmTypeToMajorMinor(struRecord.nMajorType, struRecord.nMinorType, struAcs.nAlarmType);
    struRecord.tEventTime = pEvent->GetAlarmTime();
    // Filled for every object type, so a door or reader event also names its device.
    struRecord.strDeviceGUID = pEvent->GetAbstractDeviceGUID();
    struRecord.strDeviceName = pEvent->GetDeviceName();

    const int nObjectType = pEvent->GetObjectType();
    switch (nObjectType) {
    case vantreldesk::IAlarm::ObjectDoor:
        struRecord.strDoorGUID = pEvent->GetObjectGUID();
        struRecord.strDoorName = pEvent->GetObjectName();
        break;
    case vantreldesk::IAlarm::ObjectCardReader:
        struRecord.strCardReaderGUID = pEvent->GetObjectGUID();
        struRecord.strCardReaderName = pEvent->GetObjectName();
        break;
    // Both kinds of alarm input share one pair of fields. The record does not tell them apart, so
    // FillLinkedCamera asks the event for its object type again.
    case vantreldesk::IAlarm::ObjectAlarmInput:
    case vantreldesk::IAlarm::ObjectAlarmInputEx:
        struRecord.strAlarmInputGUID = pEvent->GetObjectGUID();
        struRecord.strAlarmInputName = pEvent->GetObjectName();
        break;
    default:
        break;
    }

    struRecord.strCardNo = struAcs.strCardNo;
    CPublicClientController* pController = CObjectSingleton<CPublicClientController>::Instance();
    // Must run before FillIDCard, which replaces the card number; afterwards the lookups would
    // search for the ID number instead.
    if (!struRecord.strCardNo.empty()) {
        FillHolder(struRecord, pController);
    }
    struRecord.nDirection = struAcs.nDirection;
    struRecord.nIDCardInfoExist = struAcs.nIDCardInfoExist;
    // Only the value 1 triggers the copy. Any other value is still stored in the record, with the
    // ID fields left at their defaults.
    if (struAcs.nIDCardInfoExist == 1) {
        FillIDCard(struRecord, struAcs.struIDCard);
    }

    FillLinkedCamera(struRecord, pEvent, pController);
}

} // namespace StatusMonitorPlugin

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
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

namespace {

// Holder, organisation and card identifier of a card number.
void FillHolder(AccessAlarmStruct& struRecord, CPublicClientController* pController)
{
    if (vantreldesk::IPersonelManager* pPersonelMgr = pController->GetPersonelManager()) {
        vantreldesk::PersonelInfoStruct struPersonel;
        if (pPersonelMgr->GetPersonelInfoByCardNo(struRecord.strCardNo, struPersonel)) {
            struRecord.strPersonName = struPersonel.strName;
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
    struRecord.strCardNo = struIDCard.strIdNumber;
}

// Camera and map link of an object's linkage for an event type, asked only
// when the object says it has a linkage. Every kind has its own release,
// always called for an object that was handed out.
template <typename TObject>
void ReadLinkage(AccessAlarmStruct& struRecord, TObject* pObject, vantreldesk::Event::EventType enumEvent,
                 bool bMapLinkAllowed)
{
    if (!pObject || !pObject->HasEventLinkage()) {
        return;
    }
    vantreldesk::EventLinkageStruct struLinkage;
    if (pObject->GetEventLinkage(enumEvent, struLinkage)) {
        struRecord.nLinkCameraId = struLinkage.nCameraID;
        struRecord.bMapLink = bMapLinkAllowed && struLinkage.bMapLink;
    }
}

// The camera that the event's object links to for the event's type.
void FillLinkedCamera(AccessAlarmStruct& struRecord, ViewBroker::CClientAlarmEventPool* pEvent,
                      CPublicClientController* pController)
{
    vantreldesk::IAbstractMorvDeviceManager* pDeviceMgr = CPluginContext::Instance()->GetDeviceManager();
    if (!pDeviceMgr) {
        return;
    }
    const vantreldesk::Event::EventType enumEvent = pController->AlarmTypeToEventType(pEvent->GetAlarmType());
    switch (pEvent->GetObjectType()) {
    case vantreldesk::IAlarm::ObjectDevice:
        if (vantreldesk::IAbstractMorvDevice* pDevice = pDeviceMgr->AcquireDevice(struRecord.strDeviceGUID)) {
            // A device event never carries a map link.
            ReadLinkage(struRecord, pDevice, enumEvent, false);
            pDeviceMgr->ReleaseDevice(pDevice);
        }
        break;
    case vantreldesk::IAlarm::ObjectDoor:
        if (vantreldesk::IDoor* pDoor = pDeviceMgr->AcquireDoor(struRecord.strDoorGUID)) {
            ReadLinkage(struRecord, pDoor, enumEvent, true);
            pDeviceMgr->ReleaseDoor(pDoor);
        }
        break;
    case vantreldesk::IAlarm::ObjectCardReader:
        if (vantreldesk::ICardReader* pReader = pDeviceMgr->AcquireCardReader(struRecord.strCardReaderGUID)) {
            ReadLinkage(struRecord, pReader, enumEvent, true);
            pDeviceMgr->ReleaseCardReader(pReader);
        }
        break;
    case vantreldesk::IAlarm::ObjectAlarmInput:
        if (vantreldesk::IAlarmInput* pInput = pDeviceMgr->AcquireAlarmInput(struRecord.strAlarmInputGUID)) {
            ReadLinkage(struRecord, pInput, enumEvent, true);
            pDeviceMgr->ReleaseAlarmInput(pInput);
        }
        break;
    case vantreldesk::IAlarm::ObjectAlarmInputEx:
        if (vantreldesk::IAlarmInputEx* pInput = pDeviceMgr->AcquireAlarmInputEx(struRecord.strAlarmInputGUID)) {
            vantreldesk::EventLinkageExStruct struLinkage;
            // The first of the linked cameras; this kind has no map link.
            if (pInput->HasEventLinkage() && pInput->GetEventLinkage(enumEvent, struLinkage)
                && !struLinkage.vecCameraIDs.empty()) {
                struRecord.nLinkCameraId = struLinkage.vecCameraIDs.front();
                struRecord.bMapLink = false;
            }
            pDeviceMgr->ReleaseAlarmInputEx(pInput);
        }
        break;
    default:
        break;
    }
}

} // namespace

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
    if (!struRecord.strCardNo.empty()) {
        FillHolder(struRecord, pController);
    }
    struRecord.nDirection = struAcs.nDirection;
    struRecord.nIDCardInfoExist = struAcs.nIDCardInfoExist;
    if (struAcs.nIDCardInfoExist == 1) {
        FillIDCard(struRecord, struAcs.struIDCard);
    }

    FillLinkedCamera(struRecord, pEvent, pController);
}

} // namespace StatusMonitorPlugin

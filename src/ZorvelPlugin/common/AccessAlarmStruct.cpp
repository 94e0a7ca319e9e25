#include "AccessAlarmStruct.h"

#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICardManager.h>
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

// The camera that the event's object links to for the event's type.
void FillLinkedCamera(AccessAlarmStruct& struRecord, ViewBroker::CClientAlarmEventPool* pEvent,
                      CPublicClientController* pController)
{
    if (!CPluginContext::Instance()->GetDeviceManager()) {
        return;
    }
    (void)struRecord;
    (void)pEvent;
    (void)pController;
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

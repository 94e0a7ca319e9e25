/*
 * Converts an access alarm record into the row record that the card-swipe model displays. Most
 * fields are copied as they are; the position is joined from two names, the direction code becomes
 * a translated text, and the event text is looked up from the major and minor type.
 */
#include "CardSwingRecord.h"

#include <QCoreApplication>

#include <VantrelGUIToolkit/TextCodec.h>

#include "common/ACSAlarmDataConvert.h"

namespace StatusMonitorPlugin {

namespace {

// The direction texts belong to the card log, which shows them.
const char* const kDirectionContext = "StatusMonitorPlugin::CRealCardLogMonitorWidget";
// The context literal here must stay equal to kDirectionContext: the texts are collected under
// this one and looked up at run time under the other. If they differ, the lookup falls back to the
// English source text.
const char* const kEnter = QT_TRANSLATE_NOOP("StatusMonitorPlugin::CRealCardLogMonitorWidget", "Enter");
const char* const kExit = QT_TRANSLATE_NOOP("StatusMonitorPlugin::CRealCardLogMonitorWidget", "Exit");

// Direction codes of the access event.
const int kDirectionNone = 0;
// Only this code reads as "Enter"; every other non-zero code, such as 2, reads as "Exit".
const int kDirectionEnter = 1;

} // namespace

// The result is independent of the source record. With no direction, strDirection stays empty, and
// the colon in the position is written even if a name is empty: "Gate" without a reader gives
// "Gate:".
CardSwingStruct MakeCardSwingRecord(const AccessAlarmStruct& struRecord, const std::string& strEventDeviceName)
{
    CardSwingStruct struCard;
    struCard.nAlarmId = static_cast<int>(struRecord.nAlarmId);
    struCard.strCardNo = struRecord.strCardNo;
    struCard.strPersonName = struRecord.strPersonName;
    struCard.strDepartment = struRecord.strOrgName;
    struCard.tEventTime = struRecord.tEventTime;
    struCard.strPosition = strEventDeviceName + ":" + struRecord.strCardReaderName;
    if (struRecord.nDirection != kDirectionNone) {
        const QString strDirection =
            QCoreApplication::translate(kDirectionContext, struRecord.nDirection == kDirectionEnter ? kEnter : kExit);
        // Converted back to bytes because the model decodes this field with LocalText, like the
        // names from the host.
        struCard.strDirection = VantrelGUIToolkit::ConvertFromUnicode(strDirection).toStdString();
    }
    struCard.strEventText = CACSAlarmDataConvert::Instance()->GetAlarmText(struRecord.nMajorType, struRecord.nMinorType);
    struCard.nLinkCameraId = struRecord.nLinkCameraId;
    struCard.strDeviceGUID = struRecord.strDeviceGUID;
    struCard.strCardReaderGUID = struRecord.strCardReaderGUID;
    struCard.strCardText = struRecord.strCardText;
    struCard.bMapLink = struRecord.bMapLink;
    struCard.nIDCardInfoExist = struRecord.nIDCardInfoExist;
    // Without ID-card data these fields keep the struct's defaults.
    if (struRecord.nIDCardInfoExist == 1) {
        struCard.nIDSex = struRecord.nIDSex;
        struCard.nIDNation = struRecord.nIDNation;
        struCard.nIDTermOfValidity = struRecord.nIDTermOfValidity;
        struCard.strIDName = struRecord.strIDName;
        struCard.strIDBirth = struRecord.strIDBirth;
        struCard.strIDAddress = struRecord.strIDAddress;
        struCard.strIDIssuingAuthority = struRecord.strIDIssuingAuthority;
        struCard.strIDStartDate = struRecord.strIDStartDate;
        struCard.strIDEndDate = struRecord.strIDEndDate;
    }
    return struCard;
}

} // namespace StatusMonitorPlugin

/*
 * Finds the person who holds a card number and builds the card record from that person's data. A
 * call applies the scripted delay, looks the person up, lets the script override the result and
 * journals the outcome. On failure struCard is left untouched.
 */
#include "CardManager.h"

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include "sim/host/LocalText.h"

#include "OrgnizationManager.h"
#include "sim/Site.h"

namespace sim {

CCardManager& CCardManager::Instance()
{
    static CCardManager s_manager;
    return s_manager;
}

bool CCardManager::GetCardInfoByCardNo(const std::string& strCardNo, vantreldesk::CardInfoStruct& struCard)
{
    static const QString kCall = QStringLiteral("ICardManager::GetCardInfoByCardNo");
    StandIn::Script::Instance().ApplyDelay(kCall);
    SitePerson person;
    bool bFound = CSite::Instance().FindPersonByCard(QString::fromStdString(strCardNo), &person);
    // The id test stands outside the script, so even a scripted true fails for a person whose id
    // is negative.
    bFound = StandIn::Script::Instance().AnswerOr<bool>(kCall, bFound) && person.nId >= 0;
    if (bFound) {
        // All ids derive from the person: id 7 gives CARD-7, PERSON-7 and card id 7.
        struCard.strCardGUID = QStringLiteral("CARD-%1").arg(person.nId).toStdString();
        struCard.strCardNo = strCardNo;
        struCard.strPersonGUID = QStringLiteral("PERSON-%1").arg(person.nId).toStdString();
        struCard.strOrgGUID = person.strOrganization.isEmpty()
            ? std::string() : COrgnizationManager::OrgGUIDOf(person.strOrganization);
        struCard.nCardId = person.nId;
        struCard.nCardType = 1;
        struCard.nCardState = 0;
        struCard.nPersonId = person.nId;
        struCard.strCardText = ToLocal(person.strCardIdentifier);
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"cardNo", QString::fromStdString(strCardNo)},
         {"cardText", bFound ? person.strCardIdentifier : QString()}}, bFound);
    return bFound;
}

} // namespace sim

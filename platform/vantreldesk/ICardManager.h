#pragma once
// The host's register of issued cards.
#include <string>

namespace vantreldesk {

// One issued card. Texts are byte strings in the local code page.
struct CardInfoStruct
{
    std::string strCardGUID;
    std::string strCardNo;
    std::string strPersonGUID;
    std::string strOrgGUID;
    int nCardId = -1;
    int nCardType = 0;
    int nCardState = 0;
    int nPersonId = -1;
    std::string strCardText;       // the card's identifier as the operator wrote it
};

class ICardManager
{
public:
    virtual ~ICardManager() {}
    // The card of a card number; false when no such card is issued.
    virtual bool GetCardInfoByCardNo(const std::string& strCardNo, CardInfoStruct& struCard) = 0;
};

} // namespace vantreldesk

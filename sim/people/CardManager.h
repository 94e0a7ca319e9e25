#pragma once
// The host's card register: one card for each person of the simulated site.
#include <vantreldesk/ICardManager.h>

namespace sim {

class CCardManager : public vantreldesk::ICardManager
{
public:
    static CCardManager& Instance();

    // Journalled as "ICardManager::GetCardInfoByCardNo"; a scripted false
    // answer makes the card unknown.
    bool GetCardInfoByCardNo(const std::string& strCardNo, vantreldesk::CardInfoStruct& struCard) override;

private:
    CCardManager() = default;
};

} // namespace sim

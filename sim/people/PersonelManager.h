#pragma once
// The host's person register, answered from the people of the simulated site.
#include <vantreldesk/IPersonelManager.h>

namespace sim {

class CPersonelManager : public vantreldesk::IPersonelManager
{
public:
    static CPersonelManager& Instance();

    // Journalled as "IPersonelManager::GetPersonelInfoByCardNo"; a scripted
    // false answer makes the holder unknown.
    bool GetPersonelInfoByCardNo(const std::string& strCardNo, vantreldesk::PersonelInfoStruct& struPersonel) override;
    // The generated photo of the person (CPictureFactory::PhotoImage) as
    // JPEG bytes; journalled as "IPersonelManager::GetPersonelPhoto". A
    // scripted false answer means no photo, a scripted QByteArray is
    // answered as the photo's bytes.
    bool GetPersonelPhoto(int nPersonId, std::string& strPhoto) override;

private:
    CPersonelManager() = default;
};

} // namespace sim

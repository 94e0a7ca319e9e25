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
    // Journalled as "IPersonelManager::GetPersonelPhotoHex". The site keeps
    // photos as bytes, so the text is empty unless a test scripts one (a text).
    std::string GetPersonelPhotoHex(const std::string& strPersonGUID) override;
    // Journalled as "IPersonelManager::GetPersonelPhoto": the person's
    // generated photo as JPEG; a scripted false answer means no photo, a
    // scripted QByteArray is answered as the photo.
    bool GetPersonelPhoto(const std::string& strPersonGUID, std::string& strPhoto) override;

private:
    CPersonelManager() = default;
};

} // namespace sim

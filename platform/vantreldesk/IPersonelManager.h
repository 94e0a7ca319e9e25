#pragma once
// The host's register of card holders.
#include <string>

namespace vantreldesk {

// One card holder as the host's person register keeps it. Texts are byte
// strings in the local code page (GUIDs and numbers as plain text).
struct PersonelInfoStruct
{
    std::string strPersonGUID;
    std::string strName;
    std::string strOrgGUID;        // the organisation the person belongs to
    std::string strPersonNo;       // employee number
    int nGender = 0;               // 1 male, 2 female
    std::string strPhone;
    std::string strPhotoPath;      // registered photo, a file of the host
    int nPersonId = -1;
};

class IPersonelManager
{
public:
    virtual ~IPersonelManager() {}
    // The holder of a card number; false when the host knows no holder.
    virtual bool GetPersonelInfoByCardNo(const std::string& strCardNo, PersonelInfoStruct& struPersonel) = 0;
};

} // namespace vantreldesk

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
    std::string strPhone;          // contact number
    std::string strPhotoPath;      // registered photo, a file of the host
    int nPersonId = -1;
    int nIDType = 0;               // identity document: 1 ID card, 2 student card, 3 officer card,
                                   // 4 Hong Kong and Macao passport, 5 driver's license, 6 passport, 7 other
    std::string strIDNo;           // number of that document
    std::string strAddress;        // contact address
    std::string strEmail;
};

class IPersonelManager
{
public:
    virtual ~IPersonelManager() {}
    // The holder of a card number; false when the host knows no holder.
    virtual bool GetPersonelInfoByCardNo(const std::string& strCardNo, PersonelInfoStruct& struPersonel) = 0;
    // The registered photo of a person (nPersonId of the person's record)
    // as the bytes of an image file; false, with strPhoto empty, when the
    // register keeps no photo of the person.
    virtual bool GetPersonelPhoto(int nPersonId, std::string& strPhoto) = 0;
};

} // namespace vantreldesk

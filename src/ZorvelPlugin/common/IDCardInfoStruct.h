#pragma once
// One ID card as the card log reads it back from a row of the card-swipe
// model, for the ID card view and the holder panels.
#include <QString>

namespace StatusMonitorPlugin {

struct IDCardInfoStruct
{
    QString strName;
    QString strBirth;                  // YYYYMMDD
    QString strAddress;
    QString strIdNumber;
    QString strIssuingAuthority;
    QString strValidity;               // "YYYY.MM.DD-YYYY.MM.DD", or the start and the no-end text
    QString strPhotoUrl;               // the row's second picture address
    QString strDeviceGUID;             // the GUID that came with the picture address
    int nSex = 0;                      // 1 male, 2 female
    int nNation = 1;                   // 1 to 56
};

} // namespace StatusMonitorPlugin

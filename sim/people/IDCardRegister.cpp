/*
 * Fills an ID card record from the person who holds an access card, converting sex, nationality
 * and birth date to the record's codes and format.
 */
#include "IDCardRegister.h"

#include <QDate>

#include "sim/host/LocalText.h"

#include "sim/Site.h"

namespace sim {

namespace {


// The nationality codes of the ID card (1 to 56); the site names a few.
int NationCode(const QString& strNation)
{
    static const char* const kNations[] = {"Han", "Mongol", "Hui", "Tibetan", "Uyghur", "Miao", "Yi", "Zhuang"};
    for (int i = 0; i < int(sizeof(kNations) / sizeof(kNations[0])); ++i) {
        if (strNation.compare(QLatin1String(kNations[i]), Qt::CaseInsensitive) == 0) {
            // Codes are the list position plus one: "tibetan" matches index 3 and gives 4.
            return i + 1;
        }
    }
    // An empty or unlisted name gets the same code as Han.
    return 1;
}

} // namespace

bool CIDCardRegister::FillIDCard(const QString& strCardNo, vantreldesk::ACSIDCardStruct* pIDCard)
{
    SitePerson person;
    // A person without an ID card number counts as having no card; on false the record is
    // unchanged.
    if (!pIDCard || !CSite::Instance().FindPersonByCard(strCardNo, &person) || person.strIdCardNo.isEmpty()) {
        return false;
    }
    pIDCard->strName = ToLocal(person.strName);
    pIDCard->nSex = person.strGender.compare(QLatin1String("Male"), Qt::CaseInsensitive) == 0 ? 1
                  : person.strGender.compare(QLatin1String("Female"), Qt::CaseInsensitive) == 0 ? 2 : 0;
    pIDCard->nNation = NationCode(person.strNation);
    const QDate birth = QDate::fromString(person.strBirth, QStringLiteral("yyyy-MM-dd"));
    // "1990-05-03" becomes "19900503"; text that is no valid date gives an empty string.
    pIDCard->strBirth = birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")).toStdString() : std::string();
    pIDCard->strAddress = ToLocal(person.strIdCardAddress);
    pIDCard->strIdNumber = person.strIdCardNo.toStdString();
    pIDCard->strIssuingAuthority = ToLocal(person.strIdCardAuthority);
    // 1 marks a card without an end date, in which case strEndDate is empty too.
    pIDCard->nTermOfValidity = person.strIdCardValidTo.isEmpty() ? 1 : 0;
    // Unlike the birth date, both validity dates are copied as the site writes them.
    pIDCard->strStartDate = person.strIdCardValidFrom.toStdString();
    pIDCard->strEndDate = person.strIdCardValidTo.toStdString();
    return true;
}

} // namespace sim

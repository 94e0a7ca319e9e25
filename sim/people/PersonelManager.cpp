/*
 * Answers lookups of card holders and their photos from the people of the simulated site. A call
 * first applies the scripted delay, then settles its answer from the script or the site's data,
 * and journals the result before returning it. The person id filled in by the card lookup is the
 * key that the photo lookup searches by.
 */
#include "PersonelManager.h"

#include <QVariant>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include "sim/host/LocalText.h"

#include "OrgnizationManager.h"
#include "sim/PictureFactory.h"
#include "sim/Site.h"

namespace sim {

namespace {


// The comparison ignores case, so "male" gives 1 as "Male" does; an empty or different text gives
// 0.
int GenderCode(const QString& strGender)
{
    if (strGender.compare(QLatin1String("Male"), Qt::CaseInsensitive) == 0) return 1;
    if (strGender.compare(QLatin1String("Female"), Qt::CaseInsensitive) == 0) return 2;
    return 0;
}

QString PersonGUID(int nPersonId)
{
    return QStringLiteral("PERSON-%1").arg(nPersonId);
}

} // namespace

CPersonelManager& CPersonelManager::Instance()
{
    static CPersonelManager s_manager;
    return s_manager;
}

bool CPersonelManager::GetPersonelInfoByCardNo(const std::string& strCardNo, vantreldesk::PersonelInfoStruct& struPersonel)
{
    static const QString kCall = QStringLiteral("IPersonelManager::GetPersonelInfoByCardNo");
    StandIn::Script::Instance().ApplyDelay(kCall);
    SitePerson person;
    const QString strNumber = QString::fromStdString(strCardNo);
    bool bFound = CSite::Instance().FindPersonByCard(strNumber, &person);
    if (!bFound && !strNumber.isEmpty()) {
        // The register also files a person under the number of the ID card
        // they carry (an ID-card swipe reports that number as its card).
        for (const SitePerson& p : CSite::Instance().Data().lstPeople) {
            if (p.strIdCardNo == strNumber) {
                person = p;
                bFound = true;
                break;
            }
        }
    }
    // The script can turn a found holder into an unknown one, but a scripted true still needs a
    // person with a non-negative id. When the result is false, the caller's structure is left
    // untouched.
    bFound = StandIn::Script::Instance().AnswerOr<bool>(kCall, bFound) && person.nId >= 0;
    if (bFound) {
        struPersonel.strPersonGUID = PersonGUID(person.nId).toStdString();
        struPersonel.strName = ToLocal(person.strName);
        // No organisation gives an empty GUID instead of a bare "ORG-".
        struPersonel.strOrgGUID = person.strOrganization.isEmpty()
            ? std::string() : COrgnizationManager::OrgGUIDOf(person.strOrganization);
        struPersonel.strPersonNo = ToLocal(person.strEmployeeNo);
        struPersonel.nGender = GenderCode(person.strGender);
        struPersonel.nPersonId = person.nId;
        struPersonel.strPhone = ToLocal(person.strPhone);
        struPersonel.strEmail = ToLocal(person.strEmail);
        struPersonel.strAddress = ToLocal(person.strAddress);
        // The register files a person under the ID card when there is one.
        struPersonel.nIDType = person.strIdCardNo.isEmpty() ? 0 : 1;
        struPersonel.strIDNo = person.strIdCardNo.toStdString();
    }
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"cardNo", QString::fromStdString(strCardNo)},
         {"name", bFound ? person.strName : QString()}}, bFound);
    return bFound;
}

std::string CPersonelManager::GetPersonelPhotoHex(const std::string& strPersonGUID)
{
    static const QString kCall = QStringLiteral("IPersonelManager::GetPersonelPhotoHex");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const QString strHex = StandIn::Script::Instance().AnswerOr<QString>(kCall, QString());
    StandIn::Journal::Instance().Record("ViewBroker", kCall, {{"personGUID", QString::fromStdString(strPersonGUID)}},
                                        strHex.size());
    return strHex.toStdString();
}

bool CPersonelManager::GetPersonelPhoto(int nPersonId, std::string& strPhoto)
{
    static const QString kCall = QStringLiteral("IPersonelManager::GetPersonelPhoto");
    StandIn::Script::Instance().ApplyDelay(kCall);
    strPhoto.clear();
    QByteArray baPhoto;
    QVariant vAnswer;
    // A scripted answer of whatever type replaces the search. Only a byte array supplies a photo;
    // another type, such as false, leaves the bytes empty and so reports no photo.
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        if (vAnswer.type() == QVariant::ByteArray) {
            baPhoto = vAnswer.toByteArray();
        }
    } else {
        for (const SitePerson& person : CSite::Instance().Data().lstPeople) {
            // A negative id matches nobody, even if a person in the site's data carries the same
            // negative id.
            if (person.nId == nPersonId && nPersonId >= 0) {
                baPhoto = CPictureFactory::ToJpeg(CPictureFactory::PhotoImage(person));
                break;
            }
        }
    }
    // The size is passed along because JPEG data contains zero bytes, at which a plain C string
    // assignment would end.
    strPhoto.assign(baPhoto.constData(), static_cast<size_t>(baPhoto.size()));
    const bool bFound = !strPhoto.empty();
    StandIn::Journal::Instance().Record("ViewBroker", kCall,
        {{"personId", nPersonId}, {"bytes", baPhoto.size()}}, bFound);
    return bFound;
}

} // namespace sim

/*
 * Answers capability questions for a login id by gathering the site's cameras on that login and
 * combining or picking from their values. Device, Channel and CheckInfo share one opening check:
 * an id with neither a camera nor a controller is refused as not logged in. Device and Channel
 * build their result in a local and copy it out on success, so a failed call leaves the caller's
 * struct alone.
 */
#include "SimDeviceAnswers.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <Featurix/ConfigCapXML.h>

#include "SimCamera.h"
#include "sim/Site.h"

namespace sim {

namespace {

// The site's cameras on the device logged in under nLoginId.
QList<SiteCamera> CamerasOf(int nLoginId)
{
    QList<SiteCamera> lst;
    // A negative id stands for no login, so it must not match cameras that carry a negative id
    // themselves.
    if (nLoginId < 0) return lst;
    for (const SiteCamera& c : CSite::Instance().Data().lstCameras) {
        if (CSimCamera::LoginOf(c) == nLoginId) lst << c;
    }
    return lst;
}

bool IsControllerLogin(int nLoginId)
{
    if (nLoginId < 0) return false;
    for (const SiteController& c : CSite::Instance().Data().lstControllers) {
        if (c.nLoginId == nLoginId) return true;
    }
    return false;
}

Featurix::VideoResolutionEntryOfPlayConvert ResolutionOf(const QString& strName, int nIndex)
{
    Featurix::VideoResolutionEntryOfPlayConvert entry;
    entry.nIndex = nIndex;
    entry.strName = strName.toStdString();
    const QStringList lst = strName.split(QLatin1Char('*'));
    // "1920*1080" gives width 1920 and height 1080; a name of another shape keeps its text and the
    // default size.
    if (lst.size() == 2) {
        entry.nWidth = lst.at(0).toInt();
        entry.nHeight = lst.at(1).toInt();
    }
    return entry;
}

// The comma expression runs Install during static initialisation and then yields true. Instance
// builds its object on first use, so it is ready however early this runs.
[[maybe_unused]] const bool s_bInstalled = (Featurix::CDeviceAnswers::Install(&CSimDeviceAnswers::Instance()), true);

} // namespace

CSimDeviceAnswers& CSimDeviceAnswers::Instance()
{
    static CSimDeviceAnswers s_answers;
    return s_answers;
}

int CSimDeviceAnswers::Device(int nLoginId, DeviceValues& values)
{
    const QList<SiteCamera> lstCameras = CamerasOf(nLoginId);
    // A controller without cameras is still a logged-in device and answers with default values.
    if (lstCameras.isEmpty() && !IsControllerLogin(nLoginId)) return kErrorNotLoggedIn;
    DeviceValues v;
    // A device can what one of its cameras can.
    QStringList lstResolutions;
    for (const SiteCamera& c : lstCameras) {
        const SitePlaybackCaps& p = c.playback;
        v.bSmartSearch |= p.smartSearch;
        v.bTag |= p.tag;
        v.bConvertPlay |= p.convert;
        v.bFirstFeatureSearch |= p.featureSearch1;
        v.bSecondFeatureSearch |= p.featureSearch2;
        v.bFishEyeRecord |= p.fisheyeRecord;
        v.bCheckInfo |= c.streamKey.checkInfo;
        // The 3D flag counts only on a camera that has PTZ at all.
        v.b3DPtz |= c.ptz.bPtz && c.ptz.b3DPtz;
        for (const QString& str : p.convertResolutions) {
            // Merged in order of first appearance, because the position becomes the entry's index:
            // lists A, B and B, C give A 0, B 1 and C 2.
            if (!lstResolutions.contains(str)) lstResolutions << str;
        }
    }
    for (int i = 0; i < lstResolutions.size(); ++i) {
        v.vecConvertPlayResolution.push_back(ResolutionOf(lstResolutions.at(i), i));
    }
    values = v;
    return kErrorNone;
}

int CSimDeviceAnswers::Channel(int nLoginId, int nChannelNo, ChannelValues& values)
{
    const QList<SiteCamera> lstCameras = CamerasOf(nLoginId);
    if (lstCameras.isEmpty() && !IsControllerLogin(nLoginId)) return kErrorNotLoggedIn;
    for (const SiteCamera& c : lstCameras) {
        // The first camera on the channel decides; later ones with the same number are not looked
        // at.
        if (c.nChannel != nChannelNo) continue;
        ChannelValues v;
        // The site's fisheye type: 0 no fisheye ability, 1 read but not
        // supported, 2 supported.
        v.bFishEyeKnown = c.playback.fisheyeType != 0;
        v.bFishEye = c.playback.fisheyeType == 2;
        v.bInputSupport = c.playback.pos;
        if (c.playback.pos) v.vecInputType.push_back("POS");
        values = v;
        return kErrorNone;
    }
    // Also the answer for a controller login that has no cameras.
    return kErrorNoSuchChannel;
}

int CSimDeviceAnswers::CheckInfo(int nLoginId, const std::string& strGuid, const std::string& strHash)
{
    const QList<SiteCamera> lstCameras = CamerasOf(nLoginId);
    if (lstCameras.isEmpty() && !IsControllerLogin(nLoginId)) return kErrorNotLoggedIn;
    bool bChecks = false;
    // CheckInfoDigest gives lower-case hex, so the caller's hash is lowered to make the comparison
    // ignore case.
    const QByteArray baHash = QByteArray::fromStdString(strHash).toLower();
    for (const SiteCamera& c : lstCameras) {
        if (!c.streamKey.checkInfo) continue;
        bChecks = true;
        if (QByteArray::fromStdString(CheckInfoDigest(strGuid, c.streamKey.expectedKey.toStdString())) == baHash) {
            return kErrorNone;
        }
    }
    // Refused means that at least one camera checks and none matched; not supported means that no
    // camera checks.
    return bChecks ? static_cast<int>(Featurix::ConfigCapXML::kErrorCheckInfoRefused) : kErrorNotSupported;
}

std::string CSimDeviceAnswers::CheckInfoDigest(const std::string& strGuid, const std::string& strKey)
{
    // A 36-character GUID text is cut to 32 here, while a shorter one is taken whole, since substr
    // stops at the end.
    const QByteArray baSource = QByteArray::fromStdString(strGuid.substr(0, 32) + strKey);
    return QCryptographicHash::hash(baSource, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace sim

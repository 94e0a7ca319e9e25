/*
 * Reads a controller's capture size and quality from the host's device object into one shared
 * settings member, and converts such settings to text and back. GetConfig acquires the device and
 * passes it to ReadDeviceParams, which changes the settings only when the device answers. The
 * static helpers use no instance state: ConfigToString and ConfigFromString are a pair that must
 * agree on the separator and field order, while the rest map codes to display names or look for a
 * capability.
 */
#include "ManualCpatureConfigMgr.h"

#include <algorithm>

#include <QStringList>

#include <vantreldesk/IAbstractMorvDevice.h>

#include "common/HostObjectHandle.h"
#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

CManualCpatureConfigMgr::CManualCpatureConfigMgr(QObject* parent) : QObject(parent) {}

// The returned reference points at m_config, which a later successful read overwrites, so a caller
// that needs the values across calls must copy them. An empty GUID skips the device and returns
// what is already held.
const ManualCaptureConfig& CManualCpatureConfigMgr::GetConfig(const std::string& strDeviceGUID)
{
    if (!strDeviceGUID.empty()) {
        // The handle is a temporary that lasts until the end of this statement, so the raw pointer
        // taken from it holds for the whole read. A false result needs no handling here because
        // m_config is then unchanged.
        ReadDeviceParams(AcquireDevice(CPluginContext::Instance()->GetDeviceManager(), strDeviceGUID).get(), m_config);
    }
    return m_config;
}

bool CManualCpatureConfigMgr::ReadDeviceParams(vantreldesk::IAbstractMorvDevice* pDevice, ManualCaptureConfig& config)
{
    // The device writes into local copies, so a call that fails after setting one value cannot
    // leave config half updated.
    int nPicSize = config.nPicSize;
    int nPicQuality = config.nPicQuality;
    if (!pDevice || !pDevice->GetManualCaptureParam(nPicSize, nPicQuality)) {
        return false;
    }
    config.nPicSize = nPicSize;
    config.nPicQuality = nPicQuality;
    return true;
}

ManualCaptureConfig CManualCpatureConfigMgr::DefaultConfig()
{
    return ManualCaptureConfig();
}

QString CManualCpatureConfigMgr::ConfigToString(const ManualCaptureConfig& config)
{
    // The folder goes last and is not escaped; a folder that contains the separator would give
    // more than three fields and not read back.
    const QString strSep = QString::fromLatin1(g_szFieldSeparator);
    return QString::number(config.nPicSize) + strSep + QString::number(config.nPicQuality) + strSep + config.strFolder;
}

ManualCaptureConfig CManualCpatureConfigMgr::ConfigFromString(const QString& strText)
{
    // Starts from the defaults and fills field by field, so a bad field keeps those before it: the
    // fields "9", "x" and a folder give size 9, quality 0 and the default folder. A field count
    // other than three gives plain defaults.
    ManualCaptureConfig config;
    const QStringList lstParts = strText.split(QString::fromLatin1(g_szFieldSeparator), Qt::KeepEmptyParts);
    if (lstParts.size() != 3) {
        return config;
    }
    bool bOk = false;
    const unsigned int nSize = lstParts.at(0).toUInt(&bOk, 10);
    if (!bOk) {
        return config;
    }
    config.nPicSize = static_cast<int>(nSize);
    const unsigned int nQuality = lstParts.at(1).toUInt(&bOk, 10);
    if (!bOk) {
        return config;
    }
    config.nPicQuality = static_cast<int>(nQuality);
    config.strFolder = lstParts.at(2);
    return config;
}

QString CManualCpatureConfigMgr::QualityName(int nQuality)
{
    switch (nQuality) {
    case 0: return tr("High");
    case 1: return tr("Medium");
    case 2: return tr("Low");
    default: return QString();
    }
}

QString CManualCpatureConfigMgr::PictureSizeName(int nPicSize)
{
    // The codes have gaps (29 is followed by 75, 168 by 255), so the table is searched by code,
    // not indexed. QT_TR_NOOP only marks the names for translation; tr() below translates at
    // lookup. Code 75 gives "336*256", code 30 an empty string.
    static const struct { int nCode; const char* szName; } s_arrNames[] = {
        {0, QT_TR_NOOP("CIF")}, {1, QT_TR_NOOP("QCIF")}, {2, QT_TR_NOOP("D1")}, {3, QT_TR_NOOP("UXGA")},
        {4, QT_TR_NOOP("SVGA")}, {5, QT_TR_NOOP("HD720P")}, {6, QT_TR_NOOP("VGA")}, {7, QT_TR_NOOP("XVGA")},
        {8, QT_TR_NOOP("HD900p")}, {9, QT_TR_NOOP("HD1080P")}, {10, QT_TR_NOOP("2560*1920")}, {11, QT_TR_NOOP("1600*304")},
        {12, QT_TR_NOOP("2048*1536")}, {13, QT_TR_NOOP("2448*2048")}, {14, QT_TR_NOOP("2448*1200")}, {15, QT_TR_NOOP("2448*800")},
        {16, QT_TR_NOOP("XGA")}, {17, QT_TR_NOOP("SXGA")}, {18, QT_TR_NOOP("WD1")}, {19, QT_TR_NOOP("1080i")},
        {20, QT_TR_NOOP("576*576")}, {21, QT_TR_NOOP("1536*1536")}, {22, QT_TR_NOOP("1920*1920")}, {23, QT_TR_NOOP("320*240")},
        {24, QT_TR_NOOP("720*720")}, {25, QT_TR_NOOP("1024*768")}, {26, QT_TR_NOOP("1280*1280")}, {27, QT_TR_NOOP("1600*600")},
        {28, QT_TR_NOOP("2048*768")}, {29, QT_TR_NOOP("160*120")}, {75, QT_TR_NOOP("336*256")}, {78, QT_TR_NOOP("384*256")},
        {79, QT_TR_NOOP("384*216")}, {80, QT_TR_NOOP("320*256")}, {82, QT_TR_NOOP("320*192")}, {83, QT_TR_NOOP("512*384")},
        {127, QT_TR_NOOP("480*272")}, {128, QT_TR_NOOP("512*272")}, {161, QT_TR_NOOP("288*320")}, {162, QT_TR_NOOP("144*176")},
        {163, QT_TR_NOOP("480*640")}, {164, QT_TR_NOOP("240*320")}, {165, QT_TR_NOOP("120*160")}, {166, QT_TR_NOOP("576*720")},
        {167, QT_TR_NOOP("720*1280")}, {168, QT_TR_NOOP("576*960")}, {255, QT_TR_NOOP("AUTO")}, {500, QT_TR_NOOP("384*288")},
    };
    for (const auto& e : s_arrNames) {
        if (e.nCode == nPicSize) {
            return tr(e.szName);
        }
    }
    return QString();
}

bool CManualCpatureConfigMgr::HasManualSnapshot(const std::vector<std::string>& vecCapabilities)
{
    // The whole entry must match, including case.
    return std::find(vecCapabilities.begin(), vecCapabilities.end(), std::string(g_szManualSnapshot)) != vecCapabilities.end();
}

} // namespace StatusMonitorPlugin

#include "DevLinkSDK.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QVariantMap>

#include <algorithm>
#include <cstring>

#include <QDateTime>

#include <Featurix/ConfigCapXML.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/PictureFactory.h>
#include <sim/Site.h>
#include <sim/host/SimCamera.h>

namespace {

const char* const kLibrary = "DevLinkSDK";

thread_local WKL_DWORD t_dwLastError = WKL_ERR_NONE;

bool SetError(WKL_DWORD dwError)
{
    t_dwLastError = dwError;
    return dwError == WKL_ERR_NONE;
}

// The controller logged in under a login id; the error code when none answers.
WKL_DWORD FindLoggedIn(WKL_LONG lLoginId, sim::SiteController* pOut)
{
    const sim::SiteData site = sim::CSite::Instance().Data();
    for (const sim::SiteController& c : site.lstControllers) {
        if (c.nLoginId == lLoginId && lLoginId >= 0) {
            if (!c.bOnline) {
                return WKL_ERR_DEVICE_OFFLINE;
            }
            if (pOut) *pOut = c;
            return WKL_ERR_NONE;
        }
    }
    return WKL_ERR_NOT_LOGGED_IN;
}


struct Upload
{
    WKL_LONG lLoginId = -1;
    QByteArray baPicture;
    int nPolls = 0;
};

QMutex g_uploadMutex;
QHash<WKL_LONG, Upload> g_uploads;
WKL_LONG g_lNextUpload = 1;

} // namespace

WKL_BOOL WKL_GetPicture_V30(WKL_LONG lLoginId, const char* szPictureName, char* pOutBuffer,
                            WKL_DWORD dwBufferSize, WKL_DWORD* pSizeReturned)
{
    static const QString kCall = QStringLiteral("WKL_GetPicture_V30");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const QString strName = szPictureName ? QString::fromUtf8(szPictureName) : QString();

    QByteArray baData;
    bool bOk = false;
    WKL_DWORD dwError = WKL_ERR_NONE;
    WKL_DWORD dwReported = 0;
    bool bReportedGiven = false;

    QVariant vAnswer;
    const bool bScripted = StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer);
    if (!pOutBuffer || !pSizeReturned || strName.isEmpty()) {
        dwError = WKL_ERR_PARAMETER;
    } else if (bScripted && vAnswer.type() == QVariant::ByteArray) {
        baData = vAnswer.toByteArray();
        bOk = true;
    } else if (bScripted && vAnswer.type() == QVariant::Map) {
        const QVariantMap map = vAnswer.toMap();
        bOk = map.value(QStringLiteral("result"), true).toBool();
        if (!bOk) {
            dwError = map.value(QStringLiteral("error"), static_cast<uint>(WKL_ERR_NO_PICTURE)).toUInt();
        } else {
            if (map.contains(QStringLiteral("data"))) {
                baData = map.value(QStringLiteral("data")).toByteArray();
            } else {
                sim::SiteController c;
                dwError = FindLoggedIn(lLoginId, &c);
                if (dwError == WKL_ERR_NONE
                    && !sim::CPictureFactory::PictureForAddress(strName, c.strGuid, &baData, nullptr)) {
                    dwError = WKL_ERR_NO_PICTURE;
                }
                bOk = dwError == WKL_ERR_NONE;
            }
            if (map.contains(QStringLiteral("length"))) {
                dwReported = map.value(QStringLiteral("length")).toUInt();
                bReportedGiven = true;
            }
        }
    } else if (bScripted && !vAnswer.toBool()) {
        dwError = WKL_ERR_NO_PICTURE;
    } else {
        sim::SiteController c;
        dwError = FindLoggedIn(lLoginId, &c);
        if (dwError == WKL_ERR_NONE) {
            if (!sim::CPictureFactory::PictureForAddress(strName, c.strGuid, &baData, nullptr)) {
                dwError = WKL_ERR_NO_PICTURE;
            } else if (static_cast<quint64>(baData.size()) > dwBufferSize) {
                // A real device refuses a picture that does not fit.
                dwError = WKL_ERR_BUFFER_TOO_SMALL;
            }
        }
        bOk = dwError == WKL_ERR_NONE;
    }

    if (bOk) {
        // Never write past the caller's buffer, but report what the script says.
        const WKL_DWORD dwCopy = std::min<WKL_DWORD>(static_cast<WKL_DWORD>(baData.size()), dwBufferSize);
        std::memcpy(pOutBuffer, baData.constData(), dwCopy);
        *pSizeReturned = bReportedGiven ? dwReported : static_cast<WKL_DWORD>(baData.size());
        dwError = WKL_ERR_NONE;
    } else if (pSizeReturned) {
        *pSizeReturned = 0;
    }
    SetError(dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall,
        {{"loginId", lLoginId}, {"pictureName", strName}, {"bufferSize", dwBufferSize},
         {"scripted", bScripted}, {"length", bOk ? *pSizeReturned : 0u}, {"error", dwError}},
        bOk);
    return bOk ? 1 : 0;
}

WKL_DWORD WKL_GetLastError()
{
    static const QString kCall = QStringLiteral("WKL_GetLastError");
    const WKL_DWORD dwError = StandIn::Script::Instance().AnswerOr<uint>(kCall, t_dwLastError);
    StandIn::Journal::Instance().Record(kLibrary, kCall, {}, dwError);
    return dwError;
}

WKL_LONG WKL_UploadFile_V40(WKL_LONG lLoginId, WKL_DWORD dwUploadType, const void* pInBuffer,
                            WKL_DWORD dwInBufferSize, const char* szFileName, void* pOutBuffer,
                            WKL_DWORD dwOutBufferSize)
{
    static const QString kCall = QStringLiteral("WKL_UploadFile_V40");
    Q_UNUSED(szFileName);
    Q_UNUSED(pOutBuffer);
    Q_UNUSED(dwOutBufferSize);
    StandIn::Script::Instance().ApplyDelay(kCall);
    WKL_DWORD dwError = FindLoggedIn(lLoginId, nullptr);
    WKL_DWORD dwPictureLen = 0;
    QVariant vAnswer;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        if (vAnswer.type() == QVariant::Map) {
            dwError = vAnswer.toMap().value(QStringLiteral("error"), static_cast<uint>(WKL_ERR_UPLOAD_FAILED)).toUInt();
        } else if (!vAnswer.toBool()) {
            dwError = WKL_ERR_UPLOAD_FAILED;
        }
    }
    Upload upload;
    if (dwError == WKL_ERR_NONE) {
        const auto* pRequest = static_cast<const WKL_UPLOAD_PICTURE_REQUEST*>(pInBuffer);
        if (dwUploadType != WKL_UPLOAD_PICTURE || !pRequest || dwInBufferSize != sizeof(WKL_UPLOAD_PICTURE_REQUEST)
            || pRequest->dwSize != sizeof(WKL_UPLOAD_PICTURE_REQUEST) || !pRequest->pPicture
            || pRequest->dwPictureLen == 0) {
            dwError = WKL_ERR_PARAMETER;
        } else {
            dwPictureLen = pRequest->dwPictureLen;
            upload.lLoginId = lLoginId;
            upload.baPicture = QByteArray(pRequest->pPicture, static_cast<int>(pRequest->dwPictureLen));
        }
    }
    WKL_LONG lHandle = -1;
    if (dwError == WKL_ERR_NONE) {
        QMutexLocker lock(&g_uploadMutex);
        lHandle = g_lNextUpload++;
        g_uploads.insert(lHandle, upload);
    }
    SetError(dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall,
        {{"loginId", lLoginId}, {"uploadType", dwUploadType}, {"inBufferSize", dwInBufferSize},
         {"pictureLength", dwPictureLen}, {"error", dwError}},
        lHandle);
    return lHandle;
}

WKL_LONG WKL_GetUploadState(WKL_LONG lUploadHandle, WKL_DWORD* pProgress)
{
    static const QString kCall = QStringLiteral("WKL_GetUploadState");
    WKL_LONG lState = -1;
    {
        QMutexLocker lock(&g_uploadMutex);
        auto it = g_uploads.find(lUploadHandle);
        if (it != g_uploads.end()) {
            // The first poll finds the upload running, the next one done.
            lState = it->nPolls++ == 0 ? WKL_UPLOAD_IN_PROGRESS : WKL_UPLOAD_DONE;
        }
    }
    QVariant vAnswer;
    if (lState != -1 && StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        lState = vAnswer.toInt();
    }
    SetError(lState == -1 ? WKL_ERR_INVALID_HANDLE : WKL_ERR_NONE);
    if (pProgress) {
        *pProgress = lState == WKL_UPLOAD_DONE ? 100 : (lState == WKL_UPLOAD_IN_PROGRESS ? 50 : 0);
    }
    StandIn::Journal::Instance().Record(kLibrary, kCall, {{"handle", lUploadHandle}}, lState);
    return lState;
}

WKL_BOOL WKL_GetUploadResult(WKL_LONG lUploadHandle, void* pOutBuffer, WKL_DWORD dwOutBufferSize)
{
    static const QString kCall = QStringLiteral("WKL_GetUploadResult");
    QByteArray baResult;
    WKL_DWORD dwError = WKL_ERR_NONE;
    {
        QMutexLocker lock(&g_uploadMutex);
        auto it = g_uploads.find(lUploadHandle);
        if (it == g_uploads.end()) {
            dwError = WKL_ERR_INVALID_HANDLE;
        } else {
            baResult = QByteArrayLiteral("OK ") + QByteArray::number(it->baPicture.size());
        }
    }
    QVariant vAnswer;
    if (dwError == WKL_ERR_NONE && StandIn::Script::Instance().TakeAnswer(kCall, &vAnswer)) {
        if (vAnswer.type() == QVariant::ByteArray) {
            baResult = vAnswer.toByteArray();
        } else if (!vAnswer.toBool()) {
            dwError = WKL_ERR_UPLOAD_FAILED;
        }
    }
    if (dwError == WKL_ERR_NONE && (!pOutBuffer || dwOutBufferSize == 0)) {
        dwError = WKL_ERR_PARAMETER;
    }
    if (dwError == WKL_ERR_NONE) {
        auto* pOut = static_cast<char*>(pOutBuffer);
        const WKL_DWORD dwCopy = std::min<WKL_DWORD>(static_cast<WKL_DWORD>(baResult.size()), dwOutBufferSize - 1);
        std::memcpy(pOut, baResult.constData(), dwCopy);
        pOut[dwCopy] = '\0';
    }
    SetError(dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall,
        {{"handle", lUploadHandle}, {"outBufferSize", dwOutBufferSize}, {"error", dwError}},
        dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}

WKL_BOOL WKL_UploadClose(WKL_LONG lUploadHandle)
{
    static const QString kCall = QStringLiteral("WKL_UploadClose");
    bool bOk = false;
    {
        QMutexLocker lock(&g_uploadMutex);
        bOk = g_uploads.remove(lUploadHandle) > 0;
    }
    SetError(bOk ? WKL_ERR_NONE : WKL_ERR_INVALID_HANDLE);
    StandIn::Journal::Instance().Record(kLibrary, kCall, {{"handle", lUploadHandle}}, bOk);
    return bOk ? 1 : 0;
}

namespace {

// The camera of a device's channel: a camera of the site whose device is
// logged in under lLoginId and whose channel is lChannel.
WKL_DWORD FindChannel(WKL_LONG lLoginId, WKL_LONG lChannel, sim::SiteCamera* pOut)
{
    bool bDevice = false;
    for (const sim::SiteCamera& c : sim::CSite::Instance().Data().lstCameras) {
        if (lLoginId < 0 || sim::CSimCamera::LoginOf(c) != lLoginId) continue;
        bDevice = true;
        if (c.nChannel == lChannel) {
            if (pOut) *pOut = c;
            return WKL_ERR_NONE;
        }
    }
    return bDevice ? WKL_ERR_NO_SUCH_CHANNEL : WKL_ERR_NOT_LOGGED_IN;
}

// Whether a device (a controller or a camera's encoder) is logged in under lLoginId.
WKL_DWORD FindDevice(WKL_LONG lLoginId)
{
    const WKL_DWORD dwController = FindLoggedIn(lLoginId, nullptr);
    if (dwController != WKL_ERR_NOT_LOGGED_IN) return dwController;
    for (const sim::SiteCamera& c : sim::CSite::Instance().Data().lstCameras) {
        if (lLoginId >= 0 && sim::CSimCamera::LoginOf(c) == lLoginId) return WKL_ERR_NONE;
    }
    return WKL_ERR_NOT_LOGGED_IN;
}

// A scripted failure of WKL_GetDVRConfig; WKL_ERR_NONE when none.
WKL_DWORD ScriptedConfigError(const QString& strCall)
{
    QVariant vAnswer;
    if (!StandIn::Script::Instance().TakeAnswer(strCall, &vAnswer)) return WKL_ERR_NONE;
    if (vAnswer.type() == QVariant::Map) {
        return vAnswer.toMap().value(QStringLiteral("error"), static_cast<uint>(WKL_ERR_DEVICE_OFFLINE)).toUInt();
    }
    return vAnswer.toBool() ? WKL_ERR_NONE : WKL_ERR_DEVICE_OFFLINE;
}

// The installation of the capability library's error route into this SDK's
// last error (the library tells device refusals through the SDK).
[[maybe_unused]] const bool s_bErrorSink = (Featurix::ConfigCapXML::SetErrorSink([](unsigned int nError) {
    SetError(nError);
}), true);

} // namespace

WKL_BOOL WKL_GetDVRConfig(WKL_LONG lLoginId, WKL_DWORD dwCommand, WKL_LONG lChannel, void* lpOutBuffer,
                          WKL_DWORD dwOutBufferSize, WKL_DWORD* lpBytesReturned)
{
    static const QString kCall = QStringLiteral("WKL_GetDVRConfig");
    StandIn::Script::Instance().ApplyDelay(kCall);
    WKL_DWORD dwError = ScriptedConfigError(kCall);
    WKL_DWORD dwWritten = 0;
    QVariantMap mapResult;
    if (dwError == WKL_ERR_NONE && !lpOutBuffer) {
        dwError = WKL_ERR_PARAMETER;
    }
    if (dwError == WKL_ERR_NONE) {
        switch (dwCommand) {
        case WKL_GET_TIMECFG: {
            if (dwOutBufferSize != sizeof(WKL_TIME)) {
                dwError = WKL_ERR_PARAMETER;
                break;
            }
            dwError = FindDevice(lLoginId);
            if (dwError != WKL_ERR_NONE) break;
            // The simulated devices keep the computer's clock.
            const QDateTime now = QDateTime::currentDateTime();
            WKL_TIME struTime;
            struTime.dwYear = static_cast<WKL_DWORD>(now.date().year());
            struTime.dwMonth = static_cast<WKL_DWORD>(now.date().month());
            struTime.dwDay = static_cast<WKL_DWORD>(now.date().day());
            struTime.dwHour = static_cast<WKL_DWORD>(now.time().hour());
            struTime.dwMinute = static_cast<WKL_DWORD>(now.time().minute());
            struTime.dwSecond = static_cast<WKL_DWORD>(now.time().second());
            std::memcpy(lpOutBuffer, &struTime, sizeof(struTime));
            dwWritten = sizeof(struTime);
            mapResult.insert("time", now.toString(Qt::ISODate));
            break;
        }
        case WKL_GET_FISHEYE_CFG: {
            if (dwOutBufferSize != sizeof(WKL_FISHEYE_CFG)) {
                dwError = WKL_ERR_PARAMETER;
                break;
            }
            sim::SiteCamera camera;
            dwError = FindChannel(lLoginId, lChannel, &camera);
            if (dwError == WKL_ERR_NONE && camera.playback.fisheyeMount < 0) dwError = WKL_ERR_NOT_SUPPORTED;
            if (dwError != WKL_ERR_NONE) break;
            WKL_FISHEYE_CFG struCfg;
            std::memset(&struCfg, 0, sizeof(struCfg));
            struCfg.dwSize = sizeof(struCfg);
            struCfg.byMountType = static_cast<uint8_t>(camera.playback.fisheyeMount);
            std::memcpy(lpOutBuffer, &struCfg, sizeof(struCfg));
            dwWritten = sizeof(struCfg);
            mapResult.insert("mountType", struCfg.byMountType);
            break;
        }
        default:
            dwError = WKL_ERR_NOT_SUPPORTED;
        }
    }
    if (lpBytesReturned) *lpBytesReturned = dwWritten;
    SetError(dwError);
    mapResult.insert("loginId", lLoginId);
    mapResult.insert("command", dwCommand);
    mapResult.insert("channel", lChannel);
    mapResult.insert("bufferSize", dwOutBufferSize);
    mapResult.insert("error", dwError);
    StandIn::Journal::Instance().Record(kLibrary, kCall, mapResult, dwError == WKL_ERR_NONE);
    return dwError == WKL_ERR_NONE ? 1 : 0;
}

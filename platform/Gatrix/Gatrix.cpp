/*
 * Answers the device-access calls from a simulated site. Each call applies its scripted delay,
 * reads the target GUID and lets a scripted result stand in for the outcome; only with GATRIX_OK
 * does it go on to the site or the simulated controller. It ends by journalling its arguments with
 * the result, failures included. Only the capture also posts its error as the client's last
 * library error.
 */
#include "Gatrix.h"

#include <cstring>

#include <QRegularExpression>

#include <StandIn/Journal.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/PublicClientController.h>
#include <StandIn/Script.h>
#include <sim/Site.h>

#include "SimController.h"

namespace {

QString TargetGuid(const struGatrixDevTarget& struTarget)
{
    // The field need not be terminated.
    const size_t nLen = strnlen(struTarget.szDevID, sizeof(struTarget.szDevID));
    // strnlen stops at 256, so a GUID that fills the whole field is read without running past it.
    return QString::fromUtf8(struTarget.szDevID, static_cast<int>(nLen));
}

QString ErrorReason(int nError)
{
    switch (nError) {
    case GATRIX_ERR_NO_DEVICE: return QStringLiteral("the device is offline or unknown");
    case GATRIX_ERR_PARAMETER: return QStringLiteral("a parameter is wrong");
    case GATRIX_ERR_NOT_SUPPORTED: return QStringLiteral("the device does not support this operation");
    case GATRIX_ERR_WRITE_FILE: return QStringLiteral("the file could not be written");
    // Codes outside the enum, which a script may supply, also get this general text.
    default: return QStringLiteral("the operation failed");
    }
}

} // namespace

int Gatrix_DoControl(const struGatrixDevTarget& struTarget, int nDoorNo, struGatrixControlInfo struControl)
{
    static const QString kCall = QStringLiteral("Gatrix_DoControl");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const QString strGuid = TargetGuid(struTarget);
    int nResult = GATRIX_OK;
    QVariant vScripted;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)) {
        nResult = vScripted.toInt();
    }
    // A scripted error skips the controller, so the door keeps its state and no access event
    // follows. A scripted 0 still applies the command.
    if (nResult == GATRIX_OK && !GatrixSim::CSimController::ApplyCommand(strGuid, nDoorNo, struControl.nCommand, &nResult)) {
        // nResult carries the controller's refusal
    }
    StandIn::Journal::Instance().Record("Gatrix", kCall,
        {{"device", strGuid}, {"doorNo", nDoorNo}, {"value", struControl.nValue}, {"command", struControl.nCommand}},
        nResult);
    return nResult;
}

int Gatrix_GetDevConfig(const struGatrixDevTarget& struTarget, const char* szRequest,
                        char* szReply, unsigned int nReplySize, unsigned int* pReplyLen)
{
    static const QString kCall = QStringLiteral("Gatrix_GetDevConfig");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const QString strGuid = TargetGuid(struTarget);
    const QString strRequest = szRequest ? QString::fromUtf8(szRequest) : QString();
    // Picks the command number out of the request without parsing the XML: configCmd="4100" gives
    // 4100. A request without such an attribute gives -1, which no branch below answers.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("configCmd=\"(\\d+)\"")).match(strRequest);
    const int nCmd = match.hasMatch() ? match.captured(1).toInt() : -1;

    int nResult = GATRIX_OK;
    QByteArray reply;
    QVariant vScripted;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)) {
        nResult = vScripted.toInt();
    }
    if (nResult == GATRIX_OK) {
        QVariant vReply;
        sim::SiteController controller;
        // The buffer is checked ahead of the prepared answer, so that a prepared answer never
        // reaches the memcpy below with a null or empty buffer.
        if (!szReply || nReplySize == 0 || !szRequest) {
            nResult = GATRIX_ERR_PARAMETER;
        } else if (StandIn::Script::Instance().TakeAnswer(QStringLiteral("Gatrix_GetDevConfig.reply"), &vReply)) {
            reply = vReply.toByteArray();   // a prepared answer, as long as the test made it
        } else if (!sim::CSite::Instance().FindController(strGuid, &controller) || !controller.bOnline) {
            nResult = GATRIX_ERR_NO_DEVICE;
        } else if (nCmd == 4100) {
            reply = GatrixSim::CSimController::DoorStatusReply(strGuid);
        } else {
            nResult = GATRIX_ERR_NOT_SUPPORTED;
        }
    }
    unsigned int nWritten = 0;
    if (nResult == GATRIX_OK) {
        // Cuts the reply to the buffer: 300 bytes for a buffer of 200 write 200 and no terminator,
        // while 150 bytes get a zero at index 150. The count leaves the terminator out, so a
        // caller has to go by the length.
        nWritten = static_cast<unsigned int>(qMin<qint64>(reply.size(), nReplySize));
        std::memcpy(szReply, reply.constData(), nWritten);
        if (nWritten < nReplySize) {
            szReply[nWritten] = '\0';
        }
    }
    // The length is optional. After an error it becomes 0, and szReply has not been touched.
    if (pReplyLen) {
        *pReplyLen = nWritten;
    }
    StandIn::Journal::Instance().Record("Gatrix", kCall,
        {{"device", strGuid}, {"configCmd", nCmd}, {"request", strRequest}, {"replyBytes", nWritten}}, nResult);
    return nResult;
}

int Gatrix_DoCapture(const struGatrixDevTarget& struTarget, int nValue, struGatrixCaptureInfo& struCapture)
{
    static const QString kCall = QStringLiteral("Gatrix_DoCapture");
    StandIn::Script::Instance().ApplyDelay(kCall);
    const QString strGuid = TargetGuid(struTarget);
    // The path must end inside its field.
    const size_t nPathLen = strnlen(struCapture.szPicPath, sizeof(struCapture.szPicPath));
    // Without a zero byte strnlen returns the full 256. The path is then not converted, because
    // the conversion is given no length and would have no end mark to stop at.
    const bool bTerminated = nPathLen < sizeof(struCapture.szPicPath);
    const QString strPath = bTerminated ? VantrelGUIToolkit::ConvertToUnicode(struCapture.szPicPath) : QString();
    int nResult = GATRIX_OK;
    QVariant vScripted;
    if (StandIn::Script::Instance().TakeAnswer(kCall, &vScripted)) {
        nResult = vScripted.toInt();
    }
    if (nResult == GATRIX_OK) {
        if (!bTerminated || nPathLen == 0) {
            nResult = GATRIX_ERR_PARAMETER;
        } else {
            // The returned bool can be ignored: Capture sets nResult on each of its failures and
            // leaves it at GATRIX_OK on success.
            GatrixSim::CSimController::Capture(strGuid, struCapture.nPicSize, struCapture.nPicQuality, strPath, &nResult);
        }
    }
    if (nResult != GATRIX_OK) {
        CObjectSingleton<CPublicClientController>::Instance()->SetLastLibraryError(
            QStringLiteral("Gatrix"), nResult, ErrorReason(nResult));
    }
    StandIn::Journal::Instance().Record("Gatrix", kCall,
        {{"device", strGuid}, {"value", nValue}, {"picSize", struCapture.nPicSize},
         {"picQuality", struCapture.nPicQuality}, {"path", strPath}, {"pathTerminated", bTerminated}},
        nResult);
    return nResult;
}

/*
 * Reads which additional inputs a video channel takes. The script may fail the read beforehand;
 * otherwise the installed device answers supply the error and the values. The caller's record is
 * rebuilt on success and left alone on failure.
 */
#include "ChannelInputAbility.h"

#include <QStringList>

#include <StandIn/Journal.h>

#include "CapabilityRead.h"

namespace Featurix {

bool ChannelInputAbility::GetChannelInputAbility(ChannelInputAbility& record, int& nError, int nLoginId,
                                                 int nChannelNo, const std::string& strExtra)
{
    static const QString kCall = QStringLiteral("ChannelInputAbility::GetChannelInputAbility");
    CDeviceAnswers::ChannelValues values;
    nError = Detail::ScriptedError(kCall);
    if (nError == CDeviceAnswers::kErrorNone) nError = Detail::ChannelValuesOf(nLoginId, nChannelNo, values);
    const bool bOk = nError == CDeviceAnswers::kErrorNone;
    // Filled on success only, so a failed read journals an empty list.
    QStringList lstTypes;
    if (bOk) {
        // Starting from a fresh record clears whatever an earlier read left; its text is
        // non-empty, so IsEmpty() is false.
        record = ChannelInputAbility("<ChannelInputAbility/>");
        record.bSupport = values.bInputSupport;
        record.vecInputType = values.vecInputType;
        for (const std::string& str : values.vecInputType) lstTypes << QString::fromStdString(str);
    }
    StandIn::Journal::Instance().Record("Featurix", kCall,
        {{"loginId", nLoginId}, {"channel", nChannelNo}, {"extra", QString::fromStdString(strExtra)},
         {"error", nError}, {"inputTypes", lstTypes}},
        bOk);
    return bOk;
}

} // namespace Featurix

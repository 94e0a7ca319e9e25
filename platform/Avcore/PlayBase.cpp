/*
 * Answers from the script whether panoramic views are supported, false by default, and journals
 * the answer it gives, scripted or not.
 */
#include "PlayBase.h"

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

namespace Avcore {

bool CPlayBase::IsSupportFishEyeAndEagleFuc() const
{
    static const QString kCall = QStringLiteral("CPlayBase::IsSupportFishEyeAndEagleFuc");
    const bool bSupported = StandIn::Script::Instance().AnswerOr<bool>(kCall, false);
    StandIn::Journal::Instance().Record(QStringLiteral("Avcore"), kCall, {}, bSupported);
    return bSupported;
}

} // namespace Avcore

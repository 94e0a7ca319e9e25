#pragma once
// The common steps of a capability read of the stand-in: the script's delay
// and answer, then the installed device answers. Internal to the library.
#include <QString>
#include <QVariant>

#include <StandIn/Script.h>

#include "DeviceAnswers.h"

namespace Featurix {
namespace Detail {

// The script's delay, then its answer for strCall when one is set: true with
// nError set (true: kErrorNone, false: nRefusedError, an int: that error);
// false when the read goes to the device.
inline bool TakeScriptedError(const QString& strCall, int nRefusedError, int& nError)
{
    StandIn::Script::Instance().ApplyDelay(strCall);
    QVariant v;
    if (!StandIn::Script::Instance().TakeAnswer(strCall, &v)) return false;
    if (v.type() == QVariant::Bool) {
        nError = v.toBool() ? CDeviceAnswers::kErrorNone : nRefusedError;
    } else {
        nError = v.toInt();
    }
    return true;
}

// kErrorNone when the script lets the read go to the device; otherwise the
// scripted error (false: kErrorNotSupported; an int: that error).
inline int ScriptedError(const QString& strCall)
{
    int nError = CDeviceAnswers::kErrorNone;
    TakeScriptedError(strCall, CDeviceAnswers::kErrorNotSupported, nError);
    return nError;
}

// The device's values of a login; kErrorNotLoggedIn without answers.
inline int DeviceValuesOf(int nLoginId, CDeviceAnswers::DeviceValues& values)
{
    CDeviceAnswers* p = CDeviceAnswers::Installed();
    return p ? p->Device(nLoginId, values) : CDeviceAnswers::kErrorNotLoggedIn;
}

inline int ChannelValuesOf(int nLoginId, int nChannelNo, CDeviceAnswers::ChannelValues& values)
{
    CDeviceAnswers* p = CDeviceAnswers::Installed();
    return p ? p->Channel(nLoginId, nChannelNo, values) : CDeviceAnswers::kErrorNotLoggedIn;
}

} // namespace Detail
} // namespace Featurix

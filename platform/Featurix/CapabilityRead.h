#pragma once
// The common steps of a capability read of the stand-in: the script's delay
// and answer, then the installed device answers. Internal to the library.
#include <QString>
#include <QVariant>

#include <StandIn/Script.h>

#include "DeviceAnswers.h"

namespace Featurix {
namespace Detail {

// kErrorNone when the script lets the read go to the device; otherwise the
// scripted error (false: kErrorNotSupported; an int: that error).
inline int ScriptedError(const QString& strCall)
{
    StandIn::Script::Instance().ApplyDelay(strCall);
    QVariant v;
    if (!StandIn::Script::Instance().TakeAnswer(strCall, &v)) return CDeviceAnswers::kErrorNone;
    if (v.type() == QVariant::Bool) return v.toBool() ? CDeviceAnswers::kErrorNone : CDeviceAnswers::kErrorNotSupported;
    return v.toInt();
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

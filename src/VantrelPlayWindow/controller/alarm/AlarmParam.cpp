/*
 * Registers AlarmParam with Qt once, on the first call, and returns its id.
 */
#include "AlarmParam.h"

namespace VantrelPlayWindow {

int RegisterAlarmParamMetaType()
{
    static const int s_nTypeId = qRegisterMetaType<AlarmParam>("VantrelPlayWindow::AlarmParam");
    return s_nTypeId;
}

} // namespace VantrelPlayWindow

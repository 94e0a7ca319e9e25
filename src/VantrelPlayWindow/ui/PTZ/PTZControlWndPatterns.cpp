// The patterns tab of the PTZ panel: not there yet, every operation does nothing.
#include "ui/PTZ/PTZControlWnd.h"

void CPTZControlWnd::OnClickBtnPatternStart() {}
void CPTZControlWnd::OnClickBtnPatternEnd() {}
void CPTZControlWnd::OnClickBtnPatternRun() {}
void CPTZControlWnd::OnStopRunPattern() {}
void CPTZControlWnd::ClearCurrentPattern() {}
void CPTZControlWnd::ClearAllPattern() {}
void CPTZControlWnd::UpdatePatternIDs() {}
void CPTZControlWnd::StopPattern() {}

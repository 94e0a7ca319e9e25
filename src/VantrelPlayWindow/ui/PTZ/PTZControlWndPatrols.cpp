// The patrols tab of the PTZ panel: not there yet, every operation does nothing.
#include "ui/PTZ/PTZControlWnd.h"

void CPTZControlWnd::OnClickBtnPatrolRun() {}
void CPTZControlWnd::OnClickBtnPatrolStop() {}
void CPTZControlWnd::OnPatrolTableClicked(QModelIndex) {}
void CPTZControlWnd::OnDoubleClickedPatrol(QModelIndex) {}
void CPTZControlWnd::OnClickBtnPatrolEdit() {}
void CPTZControlWnd::OnChangePatrolRoute(int) {}
void CPTZControlWnd::InitPatrolTable() {}
void CPTZControlWnd::UpdatePatrolRoutes() {}
void CPTZControlWnd::UpdatePatrolTable() {}
void CPTZControlWnd::AddPatrolPoint(const QModelIndex&) {}
void CPTZControlWnd::ModifyPatrolPoint(const QModelIndex&) {}
void CPTZControlWnd::RemovePatrolPoint(const QModelIndex&) {}
void CPTZControlWnd::EditPatrolPoint(const QModelIndex&) {}
void CPTZControlWnd::FillPatrolPointForm() {}
void CPTZControlWnd::GetPatrolPointInput(QString*, int* pPreset, int* pDwell, int* pSpeed)
{
    *pPreset = *pDwell = *pSpeed = -1;
}
bool CPTZControlWnd::SetPatrolPoint(CPTZControl*, int, int, int, int, int) { return false; }
int CPTZControlWnd::FindFishEyePreset(int) { return -1; }
int CPTZControlWnd::FindFishEyePresetOfPatrolRow(int) { return -1; }
void CPTZControlWnd::CollectFishEyeCruisePoints(std::vector<Livora::FishEyeCruisePointInfo>*) {}
void CPTZControlWnd::ClearPatrolTable() {}
void CPTZControlWnd::StopPatrol() {}

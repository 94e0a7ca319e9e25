// The presets tab of the PTZ panel: not there yet, every operation does nothing.
#include "ui/PTZ/PTZControlWnd.h"

void CPTZControlWnd::OnUpdateTable() {}
void CPTZControlWnd::OnSetTablesDefault() {}
void CPTZControlWnd::OnClickBtnPresetEdit() {}
void CPTZControlWnd::OnClickBtnPresetRemove() {}
void CPTZControlWnd::OnClickBtnPresetRun() {}
void CPTZControlWnd::OnClickBtnPresetAdd() {}
void CPTZControlWnd::OnAddPreset(QString, int, QPoint) {}
void CPTZControlWnd::OnDoubleClickedPreset(QModelIndex) {}
void CPTZControlWnd::OnSavePresetData(QString, int, QPoint) {}
void CPTZControlWnd::UpdatePresetTable() {}
void CPTZControlWnd::InitPresetTable() {}
QString CPTZControlWnd::GetPresetDisplayName(int, bool) { return QString(); }
void CPTZControlWnd::MoveDialogBeside(QWidget*, QWidget*) {}
void CPTZControlWnd::AddFishEyePreset(const Livora::FishEyePresetInfo&) {}
void CPTZControlWnd::InitTabToolTips() {}
void CPTZControlWnd::InitTables() {}
unsigned int CPTZControlWnd::GetCameraID() { return 0xFFFFFFFFu; }
void CPTZControlWnd::RefreshPresetRow(int) {}

#include "RealCardLogMonitorWidget.h"

namespace StatusMonitorPlugin {

CRealCardLogMonitorWidget::CRealCardLogMonitorWidget(QWidget* parent) : QWidget(parent) {}

CRealCardLogMonitorWidget::~CRealCardLogMonitorWidget() = default;

void CRealCardLogMonitorWidget::SetDeviceGUIDs(std::vector<std::string> vecDeviceGUIDs)
{
    m_vecDeviceGUIDs = std::move(vecDeviceGUIDs);
}

void CRealCardLogMonitorWidget::OnFilterRecordByDeviceGUIDS()
{
    ++m_nFilterCount;
}

} // namespace StatusMonitorPlugin

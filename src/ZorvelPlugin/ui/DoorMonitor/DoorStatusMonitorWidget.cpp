#include "DoorStatusMonitorWidget.h"

namespace StatusMonitorPlugin {

CDoorStatusMonitorWidget::CDoorStatusMonitorWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("uiStatusMonitor"));
}

CDoorStatusMonitorWidget::~CDoorStatusMonitorWidget() = default;

void CDoorStatusMonitorWidget::SetOperRight(bool bRight)
{
    m_bOperRight = bRight;
}

} // namespace StatusMonitorPlugin

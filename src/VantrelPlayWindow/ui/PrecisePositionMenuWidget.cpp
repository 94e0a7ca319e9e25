/*
 * Places the form's calendar and time picker inside the menu and connects its signal directly to
 * the menu's own, so a chosen time passes on unchanged.
 */
#include "PrecisePositionMenuWidget.h"

#include "ui_PrecisePositionMenuWidget.h"

namespace VantrelPlayWindow {

CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* parent) : VantrelGUIToolkit::CWidgetMenu(parent), m_pUi(new Ui::CPrecisePositionMenuWidgetClassUi)
{
    m_pUi->setupUi(this);
    connect(m_pUi->m_pCalendarTimeWidget, &VantrelGUIToolkit::CCalendarTimeWidget::SignalDateChanged, this,
            &CPrecisePositionMenuWidget::SignalDateChanged);
}

CPrecisePositionMenuWidget::~CPrecisePositionMenuWidget() = default;

} // namespace VantrelPlayWindow

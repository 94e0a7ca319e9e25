#pragma once
// The "Precise Position" submenu of the playback menu: a date-and-time
// picker whose every choice is passed on as SignalDateChanged. The picker
// keeps what it shows between openings.
#include <memory>

#include <QDateTime>

#include <VantrelGUIToolkit/WidgetMenu.h>


namespace Ui {
class CPrecisePositionMenuWidgetClassUi;
} // namespace Ui

namespace VantrelPlayWindow {

class CPrecisePositionMenuWidget : public VantrelGUIToolkit::CWidgetMenu
{
    Q_OBJECT
public:
    explicit CPrecisePositionMenuWidget(QWidget* parent);
    ~CPrecisePositionMenuWidget() override;

signals:
    void SignalDateChanged(QDateTime dtTime);

private:
    std::unique_ptr<Ui::CPrecisePositionMenuWidgetClassUi> m_pUi;
};

} // namespace VantrelPlayWindow

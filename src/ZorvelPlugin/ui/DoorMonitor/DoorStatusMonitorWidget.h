#pragma once
#include <QWidget>

namespace StatusMonitorPlugin {

// The "Door Status" page.
class CDoorStatusMonitorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CDoorStatusMonitorWidget(QWidget* parent = nullptr);
    ~CDoorStatusMonitorWidget() override;

    // Whether the operator holds the access-control operation right.
    void SetOperRight(bool bRight);
    bool GetOperRight() const { return m_bOperRight; }

private:
    bool m_bOperRight = true;
};

} // namespace StatusMonitorPlugin

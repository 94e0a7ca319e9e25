#pragma once
#include <vantreldesk/IAbstractAppUI.h>

namespace StatusMonitorPlugin {

class CStatusMonitorFrame;

// The application UI the host takes the module's page from; owns the frame.
class CZorvelAppUI : public vantreldesk::IAbstractAppUI
{
public:
    CZorvelAppUI();
    ~CZorvelAppUI() override;
    CZorvelAppUI(const CZorvelAppUI&) = delete;
    CZorvelAppUI& operator=(const CZorvelAppUI&) = delete;

    vantreldesk::IAbstractWidget* GetMainWidget() override;
    vantreldesk::IAbstractWidget* GetSubWidget(const QString& strId) override;
    QString GetAppUIName() override;
    QPixmap GetAppUIIcon() override;
    void OnAppUIActivated() override;
    void OnAppUIDeactivated() override;

private:
    CStatusMonitorFrame* m_pFrame;
};

} // namespace StatusMonitorPlugin

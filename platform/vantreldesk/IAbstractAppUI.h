#pragma once
// The application-UI interface through which the host takes a plug-in's page.
// Called by position.
#include <QPixmap>
#include <QString>

namespace vantreldesk {

class IAbstractWidget;

class IAbstractAppUI
{
public:
    virtual ~IAbstractAppUI() {}                                  // 1
    virtual IAbstractWidget* GetMainWidget() = 0;                 // 2
    virtual IAbstractWidget* GetSubWidget(const QString& strId) = 0; // 3
    virtual QString GetAppUIName() = 0;                           // 4
    virtual QPixmap GetAppUIIcon() = 0;                           // 5
    virtual void OnAppUIActivated() = 0;                          // 6
    virtual void OnAppUIDeactivated() = 0;                        // 7
};

} // namespace vantreldesk

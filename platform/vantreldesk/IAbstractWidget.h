/*
 * Lets a host show a plug-in's page without knowing its class: it reads texts and icons, takes the
 * QWidget to display and passes on page, rights and language changes.
 */
#pragma once
// A page of a plug-in as the host sees it. Called by position.
#include <QPixmap>
#include <QString>

class QWidget;

namespace vantreldesk {

class IAbstractWidget
{
public:
    // The trailing numbers follow declaration order, the destructor included; inserting, removing
    // or swapping a virtual shifts those after it, so host and plug-in must be built from the same
    // order.
    virtual ~IAbstractWidget() {}                 // 1
    virtual QString GetModuleID() = 0;            // 2
    virtual QString GetTitle() = 0;               // 3
    virtual QString GetDescription() = 0;         // 4
    virtual QPixmap GetControlPanelIcon() = 0;    // 5
    virtual QString GetNavigateTitle() = 0;       // 6
    virtual QPixmap GetNavigateIcon() = 0;        // 7
    virtual QString GetMenuTitle() = 0;           // 8
    virtual QPixmap GetMenuIcon() = 0;            // 9
    virtual QWidget* GetWidget() = 0;             // 10
    virtual void UpdateRight() = 0;               // 11
    virtual bool IsShownInNavigation() = 0;       // 12
    virtual void OnPageActivated() = 0;           // 13
    virtual void CheckRight() = 0;                // 14
    virtual bool IsExclusivePage() = 0;           // 15
    virtual void OnPageDeactivated() = 0;         // 16
    virtual QString GetHelpTopic() = 0;           // 17
    virtual void OnLanguageChanged() = 0;         // 18
};

} // namespace vantreldesk

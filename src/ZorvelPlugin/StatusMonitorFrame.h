/*
 * Declares the frame that presents the door page to the host through IAbstractWidget. The form and
 * the page are created in the constructor, and the host then reaches the widget itself through
 * GetWidget.
 */
#pragma once
#include <memory>

#include <QFrame>

#include <vantreldesk/IAbstractWidget.h>

namespace Ui {
// A forward declaration is enough for the unique_ptr member as long as the destructor is defined
// in the source file.
class UiStatusMonitorFrame;
}

namespace StatusMonitorPlugin {

class CDoorStatusMonitorWidget;

// The module's main widget as the host sees it: one tab, the door page.
class CStatusMonitorFrame : public QFrame, public vantreldesk::IAbstractWidget
{
    Q_OBJECT
public:
    explicit CStatusMonitorFrame(QWidget* parent = nullptr);
    ~CStatusMonitorFrame() override;

    QString GetModuleID() override;
    QString GetTitle() override;
    QString GetDescription() override;
    QPixmap GetControlPanelIcon() override;
    QString GetNavigateTitle() override;
    QPixmap GetNavigateIcon() override;
    QString GetMenuTitle() override;
    QPixmap GetMenuIcon() override;
    QWidget* GetWidget() override;
    void UpdateRight() override;
    bool IsShownInNavigation() override;
    void OnPageActivated() override;
    void CheckRight() override;
    bool IsExclusivePage() override;
    void OnPageDeactivated() override;
    QString GetHelpTopic() override;
    void OnLanguageChanged() override;

    // Null if the page could not be allocated, so callers must test it.
    CDoorStatusMonitorWidget* GetDoorPage() const { return m_pDoorPage; }

private:
    std::unique_ptr<Ui::UiStatusMonitorFrame> m_pUi;
    // Not deleted by hand: the page belongs to Qt's parent-child tree.
    CDoorStatusMonitorWidget* m_pDoorPage;
};

} // namespace StatusMonitorPlugin

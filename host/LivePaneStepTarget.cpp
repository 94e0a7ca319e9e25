#include "LivePaneStepTarget.h"

#include <memory>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPointer>
#include <QTimer>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/Menu.h>

#include "LiveWindow.h"
#include "controller/LiveView/LiveViewController.h"
#include "ui/LiveViewMenuMgr.h"
#include "ui/StreamKeyConfigWindow.h"
#include "ui/StreamPlayWindow.h"

namespace {

// The menu at the top of the menus pAction sits in (through the holders of
// its submenus), when the action and every holder on the way are shown and
// enabled; null otherwise.
QMenu* TopMenuOf(QAction* pAction)
{
    if (!pAction || !pAction->isVisible() || !pAction->isEnabled()) {
        return nullptr;
    }
    for (QWidget* pWidget : pAction->associatedWidgets()) {
        QMenu* pMenu = qobject_cast<QMenu*>(pWidget);
        if (!pMenu) {
            continue;
        }
        QAction* pHolder = pMenu->menuAction();
        bool bHeld = false;
        for (QWidget* pOuter : pHolder->associatedWidgets()) {
            bHeld = bHeld || qobject_cast<QMenu*>(pOuter);
        }
        if (!bHeld) {
            return pMenu;
        }
        if (QMenu* pTop = TopMenuOf(pHolder)) {
            return pTop;
        }
    }
    return nullptr;
}

// The pane's stream-key prompt that shows its key field: the pane's own, or
// the pop-up copy its button opened; null when none shows.
VantrelPlayWindow::CStreamKeyConfigWindow* OpenKeyPrompt(QWidget* pPane)
{
    using VantrelPlayWindow::CStreamKeyConfigWindow;
    auto* pOwn = pPane->findChild<CStreamKeyConfigWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!pOwn || !pOwn->isVisible()) {
        return nullptr;
    }
    auto* pField = pOwn->findChild<QLineEdit*>(QStringLiteral("m_pLineEditStreamKey"));
    if (pField && pField->isVisible()) {
        return pOwn;
    }
    auto* pButton = pOwn->findChild<QPushButton*>(QStringLiteral("m_pBtnStreamKey"));
    if (!pButton || !pButton->isVisible()) {
        return nullptr;
    }
    // The pop-up copy is a window of its own, shown beside the button.
    pButton->click();
    for (QWidget* pTop : QApplication::topLevelWidgets()) {
        auto* pPopup = qobject_cast<CStreamKeyConfigWindow*>(pTop);
        if (pPopup && pPopup != pOwn && pPopup->isVisible()) {
            return pPopup;
        }
    }
    return nullptr;
}

} // namespace

CLivePaneStepTarget::CLivePaneStepTarget(CStreamPlayWindow* pPane, const QString& strName)
    : CPaneStepTarget(pPane, strName)
{
}

CStreamPlayWindow* CLivePaneStepTarget::LivePane() const
{
    return qobject_cast<CStreamPlayWindow*>(Pane());
}

bool CLivePaneStepTarget::CanChoose(int nActionCode)
{
    CStreamPlayWindow* pPane = LivePane();
    CLiveViewMenuMgr* pMenu = pPane ? pPane->findChild<CLiveViewMenuMgr*>() : nullptr;
    if (!pMenu || !pMenu->GetAction(nActionCode)) {
        return false;
    }
    // The pane pops its menu up modally: the popup is looked at and closed
    // from the event loop that runs it. A pane that pops nothing up (no live
    // view, a cycle running) leaves the timer unfired; it goes with the call.
    auto pShown = std::make_shared<QPointer<QWidget>>();
    std::unique_ptr<QTimer> pCloser(new QTimer);
    pCloser->setSingleShot(true);
    QObject::connect(pCloser.get(), &QTimer::timeout, [pShown]() {
        if (QWidget* pPopup = QApplication::activePopupWidget()) {
            *pShown = pPopup;
            pPopup->close();
        }
    });
    pCloser->start(0);
    pPane->OnShowMenu(pPane->rect().center());
    pCloser.reset();
    QMenu* pTop = TopMenuOf(pMenu->GetAction(nActionCode));
    if (nActionCode == CLiveViewMenuMgr::ActionPlayback && pMenu->GetRelayTimeMenu()) {
        // The item is a holder: the operator picks its first relay time.
        const QList<QAction*> lstRelays = pMenu->GetRelayTimeMenu()->actions();
        pTop = lstRelays.isEmpty() ? nullptr : TopMenuOf(lstRelays.constFirst());
    }
    return pTop && !pShown->isNull() && pShown->data() == pTop;
}

bool CLivePaneStepTarget::ChooseMenuItem(int nActionCode)
{
    if (!CanChoose(nActionCode)) {
        return false;
    }
    CStreamPlayWindow* pPane = LivePane();
    CLiveViewMenuMgr* pMenu = pPane->findChild<CLiveViewMenuMgr*>();
    QPointer<QAction> pAction = pMenu->GetAction(nActionCode);
    if (nActionCode == CLiveViewMenuMgr::ActionPlayback) {
        pAction = pMenu->GetRelayTimeMenu()->actions().constFirst();
    }
    QPointer<CStreamPlayWindow> pGuard = pPane;
    const bool bDoorAction =
        nActionCode >= CLiveViewMenuMgr::ActionOpenDoor && nActionCode <= CLiveViewMenuMgr::ActionRemainClosed;
    QTimer::singleShot(0, pPane, [pGuard, pAction, bDoorAction, nActionCode]() {
        if (!pGuard || !pAction) {
            return;
        }
        if (bDoorAction) {
            pGuard->OnDoorActionTriggered(static_cast<CLiveViewMenuMgr::LiveViewActionType>(nActionCode));
        } else {
            pAction->trigger();
        }
    });
    return true;
}

bool CLivePaneStepTarget::StartCycle(const QVector<uint>& vecCameraIds, int nCycleSeconds)
{
    CStreamPlayWindow* pPane = LivePane();
    CLiveViewController* pController = pPane ? pPane->findChild<CLiveViewController*>() : nullptr;
    if (!pController) {
        return false;
    }
    const std::vector<uint> vecIds(vecCameraIds.cbegin(), vecCameraIds.cend());
    return pController->StartCycle(vecIds, CLiveWindow::kStreamType, nCycleSeconds);
}

bool CLivePaneStepTarget::AcceptCustomName(const QString& strName)
{
    if (CPaneStepTarget::AcceptCustomName(strName)) {
        return true;
    }
    CStreamPlayWindow* pPane = LivePane();
    VantrelPlayWindow::CStreamKeyConfigWindow* pPrompt = pPane ? OpenKeyPrompt(pPane) : nullptr;
    QLineEdit* pField = pPrompt ? pPrompt->findChild<QLineEdit*>(QStringLiteral("m_pLineEditStreamKey")) : nullptr;
    if (!pField) {
        return false;
    }
    pField->setText(strName);
    QPointer<VantrelPlayWindow::CStreamKeyConfigWindow> pGuard = pPrompt;
    pPrompt->OnOKBtnClicked();
    return !pGuard || !pGuard->isVisible();
}

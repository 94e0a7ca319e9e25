/*
 * Plays an operator's actions on one pane by sending Qt events to its widgets and by working its
 * menu and dialogs directly. Points are in pane coordinates; WidgetAt() turns them into a target
 * widget and a local point for the hover, press, drag and right-click steps. Menu steps first ask
 * CanChoose(), then close any open popup and act on the item or its embedded widgets. Dialog steps
 * look for a visible top-level dialog that descends from the pane. Each step returns false when
 * its precondition fails, so a caller can tell that it was not carried out.
 */
#include "PaneStepTarget.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <VantrelGUIToolkit/Action.h>
#include <VantrelGUIToolkit/CalendarTimeWidget.h>
#include <VantrelGUIToolkit/TagEditDialog.h>

#include "ui/ConvertPlaybackMenuWidget.h"
#include "ui/CustomCaptureDialog.h"
#include "ui/PlaybackMenuId.h"
#include "ui/PlaybackMenuManager.h"
#include "ui/PrecisePositionMenuWidget.h"

using VantrelPlayWindow::CPlaybackMenuManager;

namespace {

// Steps of a drag between its two ends, so that every move in between is seen.
const int kDragMoves = 8;

// Whether the widget belongs to the pane (the pane or a widget it parents,
// directly or through its children).
bool BelongsTo(const QWidget* pWidget, const QWidget* pPane)
{
    // Follows QObject parents, which do not end at a window's edge, so a dialog opened from
    // another dialog of the pane still counts. A null widget belongs to nothing.
    for (const QObject* p = pWidget; p; p = p->parent()) {
        if (p == pPane) {
            return true;
        }
    }
    return false;
}

// The pane's open dialog of class T, the newest first; null without one.
template <typename T>
T* OpenDialog(const QWidget* pPane)
{
    const QWidgetList lstTop = QApplication::topLevelWidgets();
    for (int i = lstTop.size() - 1; i >= 0; --i) {
        T* pDialog = qobject_cast<T*>(lstTop.at(i));
        if (pDialog && pDialog->isVisible() && BelongsTo(pDialog->parentWidget(), pPane)) {
            return pDialog;
        }
    }
    return nullptr;
}

// pAction shown and enabled in pMenu, or in a submenu whose holder is.
bool Reachable(const QMenu* pMenu, const QAction* pAction)
{
    // A hidden or disabled holder rules out its whole submenu, even if the action inside is itself
    // enabled.
    for (QAction* pItem : pMenu->actions()) {
        if (!pItem->isVisible() || !pItem->isEnabled()) {
            continue;
        }
        if (pItem == pAction || (pItem->menu() && Reachable(pItem->menu(), pAction))) {
            return true;
        }
    }
    return false;
}

// Makes the item with the code current; false when the list lacks it.
bool PickCode(QComboBox* pCombo, int nCode)
{
    // Codes are matched against the items' user data, not their positions. A missing list and an
    // unknown code both end as -1.
    const int nIndex = pCombo ? pCombo->findData(nCode) : -1;
    if (nIndex < 0) {
        return false;
    }
    pCombo->setCurrentIndex(nIndex);
    return true;
}

// A choice in a menu closes the menu that is open.
void CloseOpenMenu()
{
    if (QWidget* pPopup = QApplication::activePopupWidget()) {
        pPopup->close();
    }
}

} // namespace

CPaneStepTarget::CPaneStepTarget(QWidget* pPane, const QString& strName)
    : m_pPane(pPane)
    , m_strName(strName)
{
}

CPlaybackMenuManager* CPaneStepTarget::PlaybackMenu() const
{
    // Looked up afresh at each use; null when the pane or its menu is absent.
    return m_pPane ? m_pPane->findChild<CPlaybackMenuManager*>() : nullptr;
}

bool CPaneStepTarget::CanChoose(int nMenuId) const
{
    CPlaybackMenuManager* pMenu = PlaybackMenu();
    const QAction* pAction = pMenu ? pMenu->GetAction(static_cast<uint>(nMenuId)) : nullptr;
    // Judged from the items' present state; the menu is neither opened nor updated for it.
    return pAction && Reachable(pMenu, pAction);
}

bool CPaneStepTarget::ChooseMenuItem(int nMenuId)
{
    if (!CanChoose(nMenuId)) {
        return false;
    }
    CloseOpenMenu();
    QPointer<QAction> pAction = PlaybackMenu()->GetAction(static_cast<uint>(nMenuId));
    // Triggered from the event loop, so that a modal dialog opened by the action does not block
    // this step and the ones meant to answer it. True therefore means the choice was queued, not
    // that it has run. The action may be deleted before then, which the guarded pointer covers.
    QTimer::singleShot(0, pAction, [pAction]() {
        if (pAction) {
            pAction->trigger();
        }
    });
    return true;
}

bool CPaneStepTarget::PlayFromPosition(const QDateTime& dtTime)
{
    if (!CanChoose(VantrelPlayWindow::PlaybackMenuPrecisePosition)) {
        return false;
    }
    // The time picker lives inside the menu. It is filled and confirmed directly, within this
    // call, unlike the queued trigger of ChooseMenuItem().
    auto* pPicker = PlaybackMenu()->findChild<VantrelPlayWindow::CPrecisePositionMenuWidget*>();
    auto* pCalendar = pPicker ? pPicker->findChild<VantrelGUIToolkit::CCalendarTimeWidget*>() : nullptr;
    if (!pCalendar) {
        return false;
    }
    CloseOpenMenu();
    pCalendar->SetDateTime(dtTime);
    pCalendar->GetConfirmBtn()->click();
    return true;
}

bool CPaneStepTarget::ConvertPlay(int nResolution, int nBitRate, int nFrameRate)
{
    if (!CanChoose(VantrelPlayWindow::PlaybackMenuConvertPlay)) {
        return false;
    }
    auto* pConvert = PlaybackMenu()->findChild<VantrelPlayWindow::CConvertPlaybackMenuWidget*>();
    if (!pConvert) {
        return false;
    }
    // The resolution first: it fills the other two lists.
    if (!PickCode(pConvert->findChild<QComboBox*>(QStringLiteral("m_pComboResolution")), nResolution)) {
        return false;
    }
    auto* pBitRates = pConvert->findChild<QComboBox*>(QStringLiteral("m_pComboVideoBitrate"));
    // isHidden() tells whether the list itself was hidden; isVisible() would also be false just
    // because the menu is closed. A hidden list means the bit rate is typed into the free field
    // instead.
    if (pBitRates && !pBitRates->isHidden()) {
        if (!PickCode(pBitRates, nBitRate)) {
            return false;
        }
    } else if (auto* pFree = pConvert->findChild<QLineEdit*>(QStringLiteral("m_pEditBitrate"))) {
        pFree->setText(QString::number(nBitRate));
    }
    // A code refused here leaves the resolution and bit rate already changed, but nothing starts
    // and an open menu stays open.
    if (!PickCode(pConvert->findChild<QComboBox*>(QStringLiteral("m_pComboFrameRate")), nFrameRate)) {
        return false;
    }
    auto* pStart = pConvert->findChild<QPushButton*>(QStringLiteral("VantrelGUIToolkit__CPushButton"));
    if (!pStart) {
        return false;
    }
    CloseOpenMenu();
    pStart->click();
    return true;
}

QWidget* CPaneStepTarget::WidgetAt(const QPoint& ptPane, QPoint* pLocal) const
{
    // Callers must have checked that the pane exists and contains the point. childAt() gives null
    // over bare pane area, so the pane itself becomes the target. The real mouse cursor moves too.
    QWidget* pTarget = m_pPane->childAt(ptPane);
    if (!pTarget) {
        pTarget = m_pPane;
    }
    *pLocal = pTarget->mapFrom(m_pPane, ptPane);
    // The pointer is where the operator acts.
    QCursor::setPos(m_pPane->mapToGlobal(ptPane));
    return pTarget;
}

bool CPaneStepTarget::HoverAt(const QPoint& ptAt)
{
    if (!m_pPane || !m_pPane->rect().contains(ptAt)) {
        return false;
    }
    QPoint ptLocal;
    QPointer<QWidget> pTarget = WidgetAt(ptAt, &ptLocal);
    QList<QPointer<QWidget>> lstEntered;
    // Collects the target and its parents up to the pane, outermost first: for a button in a bar
    // the order is pane, bar, button. Enter events then arrive from outside in, as for a real
    // pointer.
    for (QWidget* p = pTarget; p; p = p == m_pPane ? nullptr : p->parentWidget()) {
        lstEntered.prepend(p);
    }
    const QPoint ptGlobal = m_pPane->mapToGlobal(ptAt);
    for (const QPointer<QWidget>& pWidget : lstEntered) {
        // Handling one enter event may delete widgets further down the list, so each is checked
        // before use.
        if (pWidget) {
            QEnterEvent enter(pWidget->mapFrom(m_pPane, ptAt), pWidget->mapFrom(m_pPane, ptAt), ptGlobal);
            QApplication::sendEvent(pWidget, &enter);
        }
    }
    if (pTarget) {
        QMouseEvent move(QEvent::MouseMove, ptLocal, ptGlobal, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &move);
    }
    return true;
}

bool CPaneStepTarget::PressAt(const QPoint& ptPress)
{
    if (!m_pPane || !m_pPane->rect().contains(ptPress)) {
        return false;
    }
    QPoint ptLocal;
    QPointer<QWidget> pTarget = WidgetAt(ptPress, &ptLocal);
    const QPoint ptGlobal = m_pPane->mapToGlobal(ptPress);
    QMouseEvent press(QEvent::MouseButtonPress, ptLocal, ptGlobal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &press);
    // The press may have deleted its target. In the release, the button state no longer includes
    // the left button, as Qt reports it for a real release.
    if (pTarget) {
        QMouseEvent release(QEvent::MouseButtonRelease, ptLocal, ptGlobal, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(pTarget, &release);
    }
    return true;
}

bool CPaneStepTarget::HoldAt(const QPoint& ptPress)
{
    if (!m_pPane || !m_pPane->rect().contains(ptPress)) {
        return false;
    }
    QPoint ptLocal;
    // No release follows, so the widget goes on treating the button as held after this returns.
    QWidget* pTarget = WidgetAt(ptPress, &ptLocal);
    QMouseEvent press(QEvent::MouseButtonPress, ptLocal, m_pPane->mapToGlobal(ptPress), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &press);
    return true;
}

bool CPaneStepTarget::DragFromTo(const QPoint& ptFrom, const QPoint& ptTo)
{
    if (!m_pPane || !m_pPane->rect().contains(ptFrom) || !m_pPane->rect().contains(ptTo)) {
        return false;
    }
    // The widget under the press gets the whole drag, as under a held button.
    QPoint ptLocal;
    QPointer<QWidget> pTarget = WidgetAt(ptFrom, &ptLocal);
    // Turns any pane point into the target's coordinates, even outside the target. With a child at
    // (80, 40), a press at (100, 50) is (20, 10) locally, the offset is (-80, -40), and pane point
    // (180, 50) becomes (100, 10).
    const QPoint ptOffset = ptLocal - ptFrom;
    QMouseEvent press(QEvent::MouseButtonPress, ptLocal, m_pPane->mapToGlobal(ptFrom), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &press);
    for (int i = 1; i <= kDragMoves && pTarget; ++i) {
        // Multiplied before dividing, so the last move lands exactly on ptTo: from x 100 to 180
        // the moves are at 110, 120 and so on up to 180.
        const QPoint ptPane = ptFrom + (ptTo - ptFrom) * i / kDragMoves;
        QMouseEvent move(QEvent::MouseMove, ptPane + ptOffset, m_pPane->mapToGlobal(ptPane), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &move);
    }
    if (pTarget) {
        QMouseEvent release(QEvent::MouseButtonRelease, ptTo + ptOffset, m_pPane->mapToGlobal(ptTo), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pTarget, &release);
    }
    return true;
}

bool CPaneStepTarget::OpenContextMenuAt(const QPoint& ptAt)
{
    if (!m_pPane || !m_pPane->rect().contains(ptAt)) {
        return false;
    }
    QPoint ptLocal;
    QWidget* pTarget = WidgetAt(ptAt, &ptLocal);
    const QPoint ptGlobal = m_pPane->mapToGlobal(ptAt);
    // The press is handled at once, ahead of the menu request, which waits for the event loop. The
    // menu is therefore not yet up when this returns. The event queue takes ownership of the
    // posted event, hence the allocation.
    QMouseEvent press(QEvent::MouseButtonPress, ptLocal, ptGlobal, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &press);
    // Posted: the menu runs modally, and the steps after this one use it.
    QCoreApplication::postEvent(pTarget, new QContextMenuEvent(QContextMenuEvent::Mouse, ptLocal, ptGlobal));
    return true;
}

bool CPaneStepTarget::AcceptCustomName(const QString& strName)
{
    if (!m_pPane) {
        return false;
    }
    // An open tag dialog takes the name before a snapshot name dialog is looked for. If its
    // confirm button stays disabled for this text, nothing is clicked, the dialog remains and the
    // result is false.
    if (auto* pTag = OpenDialog<VantrelGUIToolkit::CTagEditDialog>(m_pPane)) {
        pTag->SetInputText(strName);
        if (pTag->GetConfirmBtn()->isEnabled()) {
            pTag->GetConfirmBtn()->click();
        }
        return !pTag->isVisible();
    }
    auto* pDialog = OpenDialog<VantrelPlayWindow::CCustomCaptureDialog>(m_pPane);
    if (!pDialog) {
        return false;
    }
    pDialog->SetText(strName);
    pDialog->OnOKBtnClicked();
    // A refused name leaves the dialog open.
    return !pDialog->isVisible();
}

bool CPaneStepTarget::CancelDialog()
{
    if (!m_pPane) {
        return false;
    }
    QDialog* pDialog = OpenDialog<QDialog>(m_pPane);
    if (!pDialog) {
        return false;
    }
    // The snapshot name dialog is cancelled through its own button's slot; other dialogs get the
    // standard reject().
    if (auto* pCustom = qobject_cast<VantrelPlayWindow::CCustomCaptureDialog*>(pDialog)) {
        pCustom->OnCancelBtnClicked();
    } else {
        pDialog->reject();
    }
    return true;
}

bool CPaneStepTarget::StartCycle(const QVector<uint>&, int)
{
    // Refused by default; a target whose pane can cycle cameras overrides this, as the live pane's
    // does.
    return false;
}

#include "PaneStepTarget.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>

#include "ui/CustomCaptureDialog.h"
#include "ui/StreamPlayWindow.h"

namespace {

// Whether the widget belongs to the pane (the pane or a widget it parents,
// directly or through its children).
bool BelongsTo(const QWidget* pWidget, const QWidget* pPane)
{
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

} // namespace

CPaneStepTarget::CPaneStepTarget(CStreamPlayWindow* pPane, const QString& strName)
    : m_pPane(pPane)
    , m_strName(strName)
{
}

bool CPaneStepTarget::ChooseMenuItem(int /*nMenuId*/)
{
    // The pane's playback menu comes with the playback windows: no item to choose yet.
    return false;
}

bool CPaneStepTarget::PlayFromPosition(const QDateTime& /*dtTime*/)
{
    // The precise-position item of the playback menu; see ChooseMenuItem.
    return false;
}

bool CPaneStepTarget::ConvertPlay(int /*nResolution*/, int /*nBitRate*/, int /*nFrameRate*/)
{
    // The converted-play item of the playback menu; see ChooseMenuItem.
    return false;
}

bool CPaneStepTarget::PressAt(const QPoint& ptPress)
{
    if (!m_pPane || !m_pPane->rect().contains(ptPress)) {
        return false;
    }
    QWidget* pTarget = m_pPane->childAt(ptPress);
    if (!pTarget) {
        pTarget = m_pPane;
    }
    const QPoint ptLocal = pTarget->mapFrom(m_pPane, ptPress);
    const QPoint ptGlobal = m_pPane->mapToGlobal(ptPress);
    QPointer<QWidget> pGuard(pTarget);
    QMouseEvent press(QEvent::MouseButtonPress, ptLocal, ptGlobal, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pTarget, &press);
    if (pGuard) {
        QMouseEvent release(QEvent::MouseButtonRelease, ptLocal, ptGlobal, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(pTarget, &release);
    }
    return true;
}

bool CPaneStepTarget::AcceptCustomName(const QString& strName)
{
    if (!m_pPane) {
        return false;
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
    if (auto* pCustom = qobject_cast<VantrelPlayWindow::CCustomCaptureDialog*>(pDialog)) {
        pCustom->OnCancelBtnClicked();
    } else {
        pDialog->reject();
    }
    return true;
}

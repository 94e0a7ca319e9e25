/*
 * Keeps an ordered list of guarded widget pointers and positions the widgets itself, without a
 * QLayout. AddWidget, RemoveWidget, SetSpacing, resizes of the strip and filtered events of the
 * widgets all lead to LayoutWidgets.
 */
#include "WidgetChoosen.h"

#include <QEvent>

namespace VantrelGUIToolkit {

CWidgetChoosen::CWidgetChoosen(QWidget* parent) : QWidget(parent)
{
}

void CWidgetChoosen::AddWidget(QWidget* pWidget)
{
    if (!pWidget || GetWidgets().contains(pWidget)) {
        return;
    }
    if (pWidget->parentWidget() != this) {
        // A new parent hides the widget: it stays shown unless it was hidden.
        const bool bShown = !(pWidget->isHidden() && pWidget->testAttribute(Qt::WA_WState_ExplicitShowHide));
        pWidget->setParent(this);
        if (bShown) {
            pWidget->show();
        }
    }
    m_lstWidgets.append(pWidget);
    // The filter goes in after reparenting and showing, so the explicit LayoutWidgets below does
    // the first placement.
    pWidget->installEventFilter(this);
    LayoutWidgets();
}

void CWidgetChoosen::RemoveWidget(QWidget* pWidget)
{
    for (int i = 0; i < m_lstWidgets.size(); ++i) {
        if (m_lstWidgets.at(i) == pWidget) {
            m_lstWidgets.removeAt(i);
            pWidget->removeEventFilter(this);
            LayoutWidgets();
            return;
        }
    }
}

QList<QWidget*> CWidgetChoosen::GetWidgets() const
{
    QList<QWidget*> lstWidgets;
    for (const QPointer<QWidget>& pWidget : m_lstWidgets) {
        // A QPointer turns null when its widget is deleted elsewhere; such entries stay in the
        // list and are skipped.
        if (pWidget) {
            lstWidgets.append(pWidget.data());
        }
    }
    return lstWidgets;
}

void CWidgetChoosen::SetSpacing(int iSpacing)
{
    m_iSpacing = qMax(0, iSpacing);
    LayoutWidgets();
}

void CWidgetChoosen::LayoutWidgets()
{
    int iX = kMargin;
    for (QWidget* pWidget : GetWidgets()) {
        // Hidden: hidden by a call, not merely not shown yet.
        if (!pWidget->isVisibleTo(this)) {
            continue;
        }
        // In a strip 30 high a widget 20 high gets y 5; one 40 high gets 0, not -5.
        const int iY = qMax(0, (height() - pWidget->height()) / 2);
        pWidget->move(iX, iY);
        // With margin 1 and spacing 6, a widget 20 wide puts the next one at x 27.
        iX += pWidget->width() + m_iSpacing;
    }
}

bool CWidgetChoosen::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Resize:
        // A widget since moved to another parent keeps this filter but no longer triggers a new
        // layout.
        if (pWatched->parent() == this) {
            LayoutWidgets();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CWidgetChoosen::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    LayoutWidgets();
}

} // namespace VantrelGUIToolkit

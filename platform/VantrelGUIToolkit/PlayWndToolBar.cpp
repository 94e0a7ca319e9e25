/*
 * Arranges two groups of widgets in one row and moves those that do not fit into a pop-up panel.
 * The groups hold guarded pointers, so a widget deleted elsewhere reads as null and is skipped.
 * Showing or hiding a grouped widget reaches the event filter, which queues one layout; a resize
 * or show of the bar lays out at once. LayoutAll measures, places or overflows the widgets and
 * then has LayoutExtension fill the panel, with MoveTo changing parents on the way.
 */
#include "PlayWndToolBar.h"

#include <QEvent>
#include <QTimer>
#include <QToolButton>

namespace VantrelGUIToolkit {

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent) : QFrame(parent)
{
    m_pExtendButton = new QToolButton(this);
    m_pExtendButton->setObjectName("PlayWndToolBarExtendButton");
    m_pExtendButton->setText(QStringLiteral("\u00bb"));
    m_pExtendButton->setFixedSize(EXTEND_BUTTON_WIDTH, 25);
    m_pExtendButton->hide();
    connect(m_pExtendButton, &QToolButton::clicked, this, &CPlayWndToolBar::OnExtendButtonClicked);

    m_pExtendWidget = new QFrame(this, Qt::Popup | Qt::FramelessWindowHint);
    m_pExtendWidget->setObjectName("PlayWndToolBarExtend");
    m_pExtendWidget->installEventFilter(this);
    m_pExtendWidget->hide();
}

CPlayWndToolBar::~CPlayWndToolBar()
{
    // The group widgets are children of the bar or of its extension and go
    // with them; no layout may run while they do.
    m_bLayingOut = true;
}

void CPlayWndToolBar::AddWidgets(Side enumSide, QList<QWidget*>& listWidgets)
{
    QList<QPointer<QWidget>>& group = m_listGroups[enumSide == SideRight ? 1 : 0];
    for (QWidget* pWidget : listWidgets) {
        // Both groups are searched, so a widget never has two places, even when the same list
        // names it twice.
        if (!pWidget || m_listGroups[0].contains(pWidget) || m_listGroups[1].contains(pWidget)) {
            continue;
        }
        group.append(pWidget);
        pWidget->installEventFilter(this);
        if (pWidget->parentWidget() != m_pExtendWidget) {
            MoveTo(pWidget, this);
        }
    }
}

void CPlayWndToolBar::DeleteWidgets(QList<QWidget*>& listWidgets)
{
    for (QWidget* pWidget : listWidgets) {
        if (!pWidget) {
            continue;
        }
        bool bFound = false;
        for (auto& group : m_listGroups) {
            // The removal stands before the || so that it runs for the second group even after a
            // hit in the first.
            bFound = group.removeAll(pWidget) > 0 || bFound;
        }
        if (!bFound) {
            continue;
        }
        pWidget->removeEventFilter(this);
        // Brings the widget back from the extension, since later layouts no longer look at it. The
        // filter is already gone, so this move queues no layout and the gap stays until the next
        // one.
        MoveTo(pWidget, this);
    }
}

QList<QWidget*> CPlayWndToolBar::GetWidgets(Side enumSide) const
{
    QList<QWidget*> listWidgets;
    for (const QPointer<QWidget>& pWidget : m_listGroups[enumSide == SideRight ? 1 : 0]) {
        if (pWidget) {
            listWidgets.append(pWidget);
        }
    }
    return listWidgets;
}

void CPlayWndToolBar::MoveTo(QWidget* pWidget, QWidget* pParent)
{
    // A new parent hides a widget; one that was not hidden on purpose is
    // shown again, so that its own visibility is kept.
    if (pWidget->parentWidget() == pParent) {
        return;
    }
    // Read before setParent changes it. isHidden() tells of the widget's own state, unlike
    // isVisible(), which is also false when only a parent is hidden.
    const bool bHidden = pWidget->isHidden();
    pWidget->setParent(pParent);
    if (!bHidden) {
        pWidget->show();
    }
}

void CPlayWndToolBar::LayoutAll()
{
    if (m_bLayingOut) {
        return;
    }
    // MoveTo hides and shows widgets, and the filter sees that; the flag keeps those events from
    // queueing another layout and stops re-entry.
    m_bLayingOut = true;
    m_bLayoutPending = false;

    QList<QWidget*> listShown[2];
    for (int i = 0; i < 2; ++i) {
        for (const QPointer<QWidget>& pWidget : m_listGroups[i]) {
            // A widget inside the closed extension is not visible but not hidden either, so it
            // still counts and can return once the bar is wide enough.
            if (pWidget && !pWidget->isHidden()) {
                listShown[i].append(pWidget);
            }
        }
    }
    auto rowWidth = [](const QList<QWidget*>& list) {
        int iWidth = 0;
        for (QWidget* pWidget : list) {
            iWidth += pWidget->width() + SPACING;
        }
        return iWidth;
    };
    const int iAvailable = width() - 2 * MARGIN;
    // Each row width ends in one spacing, and the last one is taken off. Three widgets of 20 on
    // the left and one of 30 on the right need 63 + 31 - 1 = 93, so the bar must be at least 97
    // wide.
    const int iNeeded = rowWidth(listShown[0]) + rowWidth(listShown[1]) - SPACING;
    auto placeY = [this](QWidget* pWidget) { return qMax(0, (height() - pWidget->height()) / 2); };

    QList<QWidget*> listOverflow;
    if (iNeeded <= iAvailable) {
        int x = MARGIN;
        for (QWidget* pWidget : listShown[0]) {
            MoveTo(pWidget, this);
            pWidget->move(x, placeY(pWidget));
            x += pWidget->width() + SPACING;
        }
        x = width() - MARGIN;
        // Walks the right group backwards from the edge, which keeps its order: in a bar 200 wide,
        // a last widget of 30 lands at x = 168.
        for (int i = listShown[1].size() - 1; i >= 0; --i) {
            QWidget* pWidget = listShown[1].at(i);
            MoveTo(pWidget, this);
            x -= pWidget->width();
            pWidget->move(x, placeY(pWidget));
            x -= SPACING;
        }
        m_pExtendButton->hide();
        m_pExtendWidget->hide();
    } else {
        // Keeps room for the extend button. In a bar 100 wide the limit is 81, so of five widgets
        // of 20 the first three end at 22, 43 and 64 and stay; the fourth would end at 85 and
        // overflows.
        const int iLimit = width() - MARGIN - EXTEND_BUTTON_WIDTH - SPACING;
        int x = MARGIN;
        for (QWidget* pWidget : listShown[0] + listShown[1]) {
            // After the first overflow all later widgets follow it, even narrow ones that would
            // fit, so the order runs on from bar to panel.
            if (listOverflow.isEmpty() && x + pWidget->width() <= iLimit) {
                MoveTo(pWidget, this);
                pWidget->move(x, placeY(pWidget));
                x += pWidget->width() + SPACING;
            } else {
                listOverflow.append(pWidget);
            }
        }
        m_pExtendButton->move(width() - MARGIN - EXTEND_BUTTON_WIDTH, placeY(m_pExtendButton));
        m_pExtendButton->show();
        m_pExtendButton->raise();
    }
    LayoutExtension(listOverflow);
    m_bLayingOut = false;
}

void CPlayWndToolBar::LayoutExtension(const QList<QWidget*>& listOverflow)
{
    int x = MARGIN;
    int iHeight = 0;
    for (QWidget* pWidget : listOverflow) {
        MoveTo(pWidget, m_pExtendWidget);
        pWidget->move(x, MARGIN);
        x += pWidget->width() + SPACING;
        iHeight = qMax(iHeight, pWidget->height());
    }
    // The spacing after the last widget gives way to the margin: two widgets of 20 make 44 - 1 + 2
    // = 45.
    m_pExtendWidget->resize(qMax(1, x - SPACING + MARGIN), iHeight + 2 * MARGIN);
    if (listOverflow.isEmpty()) {
        m_pExtendWidget->hide();
    }
}

void CPlayWndToolBar::OnExtendButtonClicked()
{
    if (m_pExtendWidget->isVisible()) {
        m_pExtendWidget->hide();
        return;
    }
    // The negative y puts the panel's bottom at the bar's top edge, with the right edges in line.
    const QPoint ptCorner = mapToGlobal(QPoint(width() - m_pExtendWidget->width(), -m_pExtendWidget->height()));
    m_pExtendWidget->move(ptCorner);
    m_pExtendWidget->show();
}

bool CPlayWndToolBar::IsMouseEnterExtend() const
{
    return m_bMouseInExtend && m_pExtendWidget->isVisible();
}

QWidget* CPlayWndToolBar::GetExtendWidget() const
{
    return m_pExtendWidget;
}

QToolButton* CPlayWndToolBar::GetExtendButton() const
{
    return m_pExtendButton;
}

void CPlayWndToolBar::ScheduleLayout()
{
    if (m_bLayingOut || m_bLayoutPending) {
        return;
    }
    // Several changes in one pass of the event loop end in a single layout. A direct LayoutAll in
    // between clears the flag, and the timer then does nothing.
    m_bLayoutPending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_bLayoutPending) {
            LayoutAll();
        }
    });
}

bool CPlayWndToolBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pExtendWidget) {
        switch (pEvent->type()) {
        case QEvent::Enter:
            m_bMouseInExtend = true;
            break;
        case QEvent::Leave:
        case QEvent::Hide:
            m_bMouseInExtend = false;
            break;
        default:
            break;
        }
    } else if (pEvent->type() == QEvent::ShowToParent || pEvent->type() == QEvent::HideToParent) {
        ScheduleLayout();
    }
    return QFrame::eventFilter(pWatched, pEvent);
}

void CPlayWndToolBar::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    LayoutAll();
}

void CPlayWndToolBar::showEvent(QShowEvent* pEvent)
{
    QFrame::showEvent(pEvent);
    LayoutAll();
}

} // namespace VantrelGUIToolkit

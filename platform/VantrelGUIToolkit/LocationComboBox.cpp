/*
 * Replaces the combo box's list with a container holding a view, placed and sized each time the
 * pop-up opens. Model and container may be set in either order, since each setter passes the model
 * to the view once both are there. Both are held in QPointers, which turn null if the object is
 * destroyed elsewhere.
 */
#include "LocationComboBox.h"

#include <QAbstractItemView>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDesktopWidget>
#include <QLineEdit>

#include "FilterViewContainer.h"

namespace VantrelGUIToolkit {

CLocationComboBox::CLocationComboBox(QWidget* parent, bool bEditable)
    : CComboBox(parent)
{
    setEditable(bEditable);
}

CLocationComboBox::~CLocationComboBox() = default;

void CLocationComboBox::SetLocationModel(QAbstractItemModel* pModel)
{
    m_pLocationModel = pModel;
    if (m_pContainer && m_pContainer->GetView()) {
        m_pContainer->GetView()->setModel(pModel);
    }
}

QAbstractItemModel* CLocationComboBox::GetLocationModel() const
{
    return m_pLocationModel;
}

void CLocationComboBox::SetViewContainer(CFilterViewContainer* pContainer)
{
    if (m_pContainer && m_pContainer != pContainer) {
        // Hidden at once because deleteLater only takes effect when control returns to the event
        // loop.
        m_pContainer->hide();
        m_pContainer->deleteLater();
    }
    m_pContainer = pContainer;
    if (!m_pContainer) {
        return;
    }
    if (m_pContainer->parentWidget() != this) {
        // The flags are passed along because setParent with a parent alone drops the window type,
        // and the container would become an embedded child instead of a pop-up.
        m_pContainer->setParent(this, m_pContainer->windowFlags());
    }
    m_pContainer->hide();
    // Without a location model the view keeps the one it came with.
    if (m_pContainer->GetView() && m_pLocationModel) {
        m_pContainer->GetView()->setModel(m_pLocationModel);
    }
}

CFilterViewContainer* CLocationComboBox::GetViewContainer() const
{
    return m_pContainer;
}

// Takes effect at the next showPopup; an open pop-up keeps its size.
void CLocationComboBox::SetViewSize(int nWidth, int nHeight)
{
    m_nViewWidth = nWidth;
    m_nViewHeight = nHeight;
}

QSize CLocationComboBox::GetViewSize() const
{
    return QSize(m_nViewWidth, m_nViewHeight);
}

bool CLocationComboBox::IsPopupVisible() const
{
    return m_pContainer && m_pContainer->isVisible();
}

void CLocationComboBox::showPopup()
{
    if (!m_pContainer) {
        CComboBox::showPopup();
        return;
    }
    const int nWidth = m_nViewWidth < 0 ? width() : m_nViewWidth;
    const int nHeight = m_nViewHeight < 0 ? m_pContainer->sizeHint().height() : m_nViewHeight;
    m_pContainer->resize(nWidth, nHeight);
    QPoint ptBelow = mapToGlobal(QPoint(0, height()));
    // Above the box when the screen ends below it.
    const QRect rcScreen = QApplication::desktop()->availableGeometry(this);
    // Moves up only if the whole pop-up fits there. With a screen from 0 to 1079, a box 30 high at
    // y 1000 and a pop-up 300 high, 1030 + 300 passes the bottom and 1000 - 300 = 700 is free, so
    // it opens at 700. Otherwise it stays below.
    if (ptBelow.y() + nHeight > rcScreen.bottom() && mapToGlobal(QPoint(0, 0)).y() - nHeight >= rcScreen.top()) {
        ptBelow.setY(mapToGlobal(QPoint(0, 0)).y() - nHeight);
    }
    m_pContainer->move(ptBelow);
    m_pContainer->show();
    m_pContainer->raise();
    // Focus goes to the filter field first, so the operator can type at once.
    if (QLineEdit* pFilter = m_pContainer->GetFilterEdit()) {
        pFilter->setFocus();
    } else if (m_pContainer->GetView()) {
        m_pContainer->GetView()->setFocus();
    }
}

void CLocationComboBox::hidePopup()
{
    if (m_pContainer) {
        m_pContainer->hide();
    }
    // Also closes the plain list that showPopup opens when there is no container.
    CComboBox::hidePopup();
}

} // namespace VantrelGUIToolkit

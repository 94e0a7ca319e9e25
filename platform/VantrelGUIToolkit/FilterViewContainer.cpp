/*
 * Frames an item view, with an optional filter field, and relays its presses and its own showing
 * and hiding as signals. Typed text goes through OnFilterTextChanged to ApplyFilter, which walks
 * the whole model below the view's root and hides or shows each row.
 */
#include "FilterViewContainer.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

namespace VantrelGUIToolkit {

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* pView, bool bShowFilter, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QFrame(parent, flags)
    , m_pView(pView)
{
    setFrameShape(QFrame::StyledPanel);
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(1, 1, 1, 1);
    pLayout->setSpacing(2);
    if (bShowFilter) {
        m_pFilterEdit = new QLineEdit(this);
        m_pFilterEdit->setObjectName(QStringLiteral("m_pFilterEdit"));
        pLayout->addWidget(m_pFilterEdit);
        connect(m_pFilterEdit, &QLineEdit::textChanged, this, &CFilterViewContainer::OnFilterTextChanged);
    }
    if (m_pView) {
        m_pView->setParent(this);
        pLayout->addWidget(m_pView);
        connect(m_pView, &QAbstractItemView::pressed, this, &CFilterViewContainer::SignalPressed);
    }
}

CFilterViewContainer::~CFilterViewContainer() = default;

void CFilterViewContainer::ClearFilter()
{
    if (m_pFilterEdit) {
        m_pFilterEdit->clear();
    }
    // Called directly as well, because clear() emits no textChanged when the field is already
    // empty and there may be no field at all.
    OnFilterTextChanged(QString());
}

void CFilterViewContainer::showEvent(QShowEvent* pEvent)
{
    QFrame::showEvent(pEvent);
    emit SignalShown();
}

void CFilterViewContainer::hideEvent(QHideEvent* pEvent)
{
    QFrame::hideEvent(pEvent);
    emit SignalHidden();
}

void CFilterViewContainer::OnFilterTextChanged(const QString& strText)
{
    // This check is what makes the static_cast in ApplyFilter valid; a null view fails it too.
    if (qobject_cast<QTreeView*>(m_pView) && m_pView->model()) {
        ApplyFilter(m_pView->rootIndex(), strText.trimmed(), false);
    }
}

// Depth first: a match is handed down through bParentMatched and a shown row is reported up
// through the result. Only column 0 is compared.
bool CFilterViewContainer::ApplyFilter(const QModelIndex& parent, const QString& strText, bool bParentMatched)
{
    auto* pTree = static_cast<QTreeView*>(m_pView);
    const QAbstractItemModel* pModel = m_pView->model();
    bool bAnyShown = false;
    for (int nRow = 0; nRow < pModel->rowCount(parent); ++nRow) {
        const QModelIndex index = pModel->index(nRow, 0, parent);
        const bool bMatched = bParentMatched || strText.isEmpty()
                              || index.data(Qt::DisplayRole).toString().contains(strText, Qt::CaseInsensitive);
        // Runs even for a row that already matched, so that descendants hidden by an earlier
        // filter are shown again.
        const bool bChildShown = ApplyFilter(index, strText, bMatched);
        const bool bShown = bMatched || bChildShown;
        pTree->setRowHidden(nRow, parent, !bShown);
        // Opens the way to shown rows below; an empty filter expands nothing, and rows opened
        // earlier stay open.
        if (bChildShown && !strText.isEmpty()) {
            pTree->expand(index);
        }
        bAnyShown = bAnyShown || bShown;
    }
    return bAnyShown;
}

} // namespace VantrelGUIToolkit

/*
 * Shows a model as single-selection rows whose cells can hold several icons, and reports which
 * icon was clicked. Hit tests, icon rectangles and tool tips all use the delegate's IconLayout, so
 * they agree with each other. A mouse release leaves its position and button for OnClicked, which
 * turns them into an icon role. Changes of the current index are reported through currentChanged,
 * with setModel filling in when a model swap brought no report. Column widths come from the
 * model's header data.
 */
#include "TableView.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>
#include <QToolTip>

#include "CheckHeaderView.h"
#include "TableViewDelegate.h"

namespace VantrelGUIToolkit {

CTableView::CTableView(QWidget* parent)
    : QTableView(parent)
    , m_enumReleaseButton(Qt::NoButton)
    , m_nCurrentChanges(0)
{
    // Lets the role travel in queued connections and in QVariant.
    qRegisterMetaType<VantrelGUIToolkit::CItemDataRole>("VantrelGUIToolkit::CItemDataRole");
    setItemDelegate(new CTableViewDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    setShowGrid(false);
    setWordWrap(false);
    setMouseTracking(true);
    // A header that shows the check box of a section that asks for one.
    CCheckHeaderView* pHeader = new CCheckHeaderView(Qt::Horizontal, this);
    pHeader->setSectionsClickable(true);
    setHorizontalHeader(pHeader);
    verticalHeader()->hide();
    // Every row is as high as a row of text wants to be, icons or not.
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Tg");
    const QSize sizeRow = style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(qMax(sizeRow.height(), 20));
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(this, &QAbstractItemView::clicked, this, &CTableView::OnClicked);
}

void CTableView::setModel(QAbstractItemModel* model)
{
    if (model == this->model()) {
        QTableView::setModel(model);
        return;
    }
    // Taken before the swap: the persistent index still names the last reported entry, or is
    // invalid if its model is gone.
    const QModelIndex miPrevious = m_pmiCurrent;
    const quint64 nChangesBefore = m_nCurrentChanges;
    // The handles are kept because a lambda connection cannot be named again by its function.
    disconnect(m_connHeaderData);
    disconnect(m_connColumns);
    QTableView::setModel(model);
    if (model) {
        m_connHeaderData = connect(model, &QAbstractItemModel::headerDataChanged, this,
                                   [this](Qt::Orientation enumOrientation, int, int) {
                                       if (enumOrientation == Qt::Horizontal) ApplyHeaderWidths();
                                   });
        m_connColumns = connect(model, &QAbstractItemModel::columnsInserted, this, &CTableView::ApplyHeaderWidths);
        ApplyHeaderWidths();
    }
    // A new selection model starts without a current index; report that
    // unless the base view did.
    const QModelIndex miCurrent = currentIndex();
    // An unchanged counter means that currentChanged reported nothing during the swap, so the loss
    // of the old index is reported here, and not twice.
    if (m_nCurrentChanges == nChangesBefore && miPrevious.isValid() && miCurrent != miPrevious) {
        m_pmiCurrent = miCurrent;
        emit SignalCurrentChanged(miCurrent, miPrevious);
    }
}

void CTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // A new selection model reports (invalid, invalid): the previous index is
    // then the last one reported, and no change is no report.
    const QModelIndex miPrevious = previous.isValid() ? previous : QModelIndex(m_pmiCurrent);
    m_pmiCurrent = current;
    if (current == miPrevious) {
        return;
    }
    // Counts only real reports, which is what setModel compares.
    ++m_nCurrentChanges;
    emit SignalCurrentChanged(current, miPrevious);
}

// The rectangle is in viewport coordinates, and empty for an index of another model or an icon the
// cell does not show.
QRect CTableView::IconRect(const QModelIndex& index, int iIconRole) const
{
    if (!index.isValid() || index.model() != model()) {
        return QRect();
    }
    const QVector<QPair<int, QRect>> vecIcons = CTableViewDelegate::IconLayout(visualRect(index), index);
    for (const QPair<int, QRect>& pairIcon : vecIcons) {
        if (pairIcon.first == iIconRole) {
            return pairIcon.second;
        }
    }
    return QRect();
}

CItemDataRole CTableView::IconRoleAt(const QPoint& ptViewport) const
{
    const QModelIndex index = indexAt(ptViewport);
    if (!index.isValid()) {
        // Empty space below or beside the cells gives the same answer as a cell's area outside its
        // icons.
        return ItemCellRole;
    }
    const QVector<QPair<int, QRect>> vecIcons = CTableViewDelegate::IconLayout(visualRect(index), index);
    for (const QPair<int, QRect>& pairIcon : vecIcons) {
        if (pairIcon.second.contains(ptViewport)) {
            return static_cast<CItemDataRole>(pairIcon.first);
        }
    }
    return ItemCellRole;
}

void CTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // The base class emits clicked from within its release handler, and that signal carries
    // neither position nor button. Both are stored before the call, and the button is cleared
    // after it, so a clicked signal from elsewhere is ignored by OnClicked.
    m_ptRelease = event->pos();
    m_enumReleaseButton = event->button();
    QTableView::mouseReleaseEvent(event);
    m_enumReleaseButton = Qt::NoButton;
}

void CTableView::OnClicked(const QModelIndex& index)
{
    if (!index.isValid() || m_enumReleaseButton != Qt::LeftButton) {
        return;
    }
    emit SignalClicked(index, IconRoleAt(m_ptRelease));
}

bool CTableView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        QHelpEvent* pHelpEvent = static_cast<QHelpEvent*>(event);
        const CItemDataRole enumRole = IconRoleAt(pHelpEvent->pos());
        if (enumRole != ItemCellRole) {
            const QModelIndex index = indexAt(pHelpEvent->pos());
            const QString strTip = index.data(ToolTipRoleOfIcon(enumRole)).toString();
            if (!strTip.isEmpty()) {
                QToolTip::showText(pHelpEvent->globalPos(), strTip, viewport(), IconRect(index, enumRole));
            } else {
                // An icon without a tip hides any tip on show, and the event still counts as
                // handled, so the cell's own tip does not appear over the icon.
                QToolTip::hideText();
            }
            return true;
        }
    }
    return QTableView::viewportEvent(event);
}

// Runs for a new model, inserted columns and any change of horizontal header data. Each run goes
// over all columns, so a width the user dragged is set back wherever the model gives one.
void CTableView::ApplyHeaderWidths()
{
    const QAbstractItemModel* pModel = model();
    if (!pModel) {
        return;
    }
    for (int iColumn = 0; iColumn < pModel->columnCount(); ++iColumn) {
        bool bOk = false;
        const int iWidth = pModel->headerData(iColumn, Qt::Horizontal, HeaderWidthRole).toInt(&bOk);
        // A missing, non-numeric or non-positive width leaves the column as it is: 120 is applied,
        // 0 is not.
        if (bOk && iWidth > 0) {
            setColumnWidth(iColumn, iWidth);
        }
    }
}

} // namespace VantrelGUIToolkit

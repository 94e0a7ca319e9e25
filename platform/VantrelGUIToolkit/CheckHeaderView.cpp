/*
 * Adds a check box to the header sections that the model marks with HeaderCheckableRole and keeps
 * it in step with the items of the section. The box's state lives in the model's header data, not
 * in the view. Model signals lead through UpdateSections to UpdateSection, which counts the items
 * and stores the result. A click runs the other way: press and release on the box call
 * ToggleSection, which writes to the items and then counts them. Two flags, m_bApplying and
 * m_bSettingHeader, keep the view from reacting to its own writes.
 */
#include "CheckHeaderView.h"

#include <QCursor>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

#include "ItemDataRole.h"

namespace VantrelGUIToolkit {

CCheckHeaderView::CCheckHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

void CCheckHeaderView::setModel(QAbstractItemModel* model)
{
    // Setting the same model again must not connect its signals twice.
    if (model == this->model()) {
        return;
    }
    for (const QMetaObject::Connection& connection : m_vecModelConnections) {
        // Dropped one by one by handle, because the base view has connections of its own to the
        // same model.
        disconnect(connection);
    }
    m_vecModelConnections.clear();
    // A press still held refers to a section of the old model.
    m_iPressedBox = -1;
    m_iPressedSection = -1;
    QHeaderView::setModel(model);
    if (model) {
        // Connected after the base view, so its sections are up to date
        // when the boxes are counted.
        m_vecModelConnections
            << connect(model, &QAbstractItemModel::dataChanged, this, &CCheckHeaderView::OnDataChanged)
            << connect(model, &QAbstractItemModel::rowsInserted, this, &CCheckHeaderView::OnItemsInsertedOrRemoved)
            << connect(model, &QAbstractItemModel::rowsRemoved, this, &CCheckHeaderView::OnItemsInsertedOrRemoved)
            << connect(model, &QAbstractItemModel::columnsInserted, this,
                       &CCheckHeaderView::OnItemsInsertedOrRemoved)
            << connect(model, &QAbstractItemModel::columnsRemoved, this, &CCheckHeaderView::OnItemsInsertedOrRemoved)
            << connect(model, &QAbstractItemModel::modelReset, this, &CCheckHeaderView::UpdateAllSections)
            << connect(model, &QAbstractItemModel::layoutChanged, this, &CCheckHeaderView::UpdateAllSections)
            << connect(model, &QAbstractItemModel::headerDataChanged, this, &CCheckHeaderView::OnHeaderDataChanged);
    }
    UpdateAllSections();
}

void CCheckHeaderView::setRootIndex(const QModelIndex& index)
{
    QHeaderView::setRootIndex(index);
    UpdateAllSections();
}

bool CCheckHeaderView::IsCheckableSection(int iLogicalIndex) const
{
    QAbstractItemModel* pModel = model();
    // The range test comes before the model is asked, so the -1 that logicalIndexAt gives for an
    // empty spot is simply not checkable.
    return pModel && iLogicalIndex >= 0 && iLogicalIndex < count()
           && pModel->headerData(iLogicalIndex, orientation(), HeaderCheckableRole).toBool();
}

Qt::CheckState CCheckHeaderView::SectionCheckState(int iLogicalIndex) const
{
    if (!model()) {
        return Qt::Unchecked;
    }
    // A missing state converts to 0, which is Qt::Unchecked; unknown numbers end up there as well.
    const int iState = model()->headerData(iLogicalIndex, orientation(), Qt::CheckStateRole).toInt();
    return iState == Qt::Checked ? Qt::Checked : iState == Qt::PartiallyChecked ? Qt::PartiallyChecked : Qt::Unchecked;
}

// Places the box one margin from the leading edge, centred in height. With a 13 pixel box, a
// margin of 4 and a section from x 0 to 99, it covers x 4 to 16; visualRect mirrors that to 83 to
// 95 in a right-to-left layout.
QRect CCheckHeaderView::CheckBoxRectIn(const QRect& rectSection) const
{
    const int iWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
    const int iHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
    const int iMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    QRect rectBox(0, 0, iWidth, iHeight);
    rectBox.moveCenter(rectSection.center());
    rectBox.moveLeft(rectSection.left() + iMargin);
    return QStyle::visualRect(layoutDirection(), rectSection, rectBox);
}

QRect CCheckHeaderView::CheckBoxRect(int iLogicalIndex) const
{
    // The empty rectangle contains no point, so the mouse handlers need no check of their own for
    // such sections.
    if (!IsCheckableSection(iLogicalIndex) || isSectionHidden(iLogicalIndex)) {
        return QRect();
    }
    const int iPos = sectionViewportPosition(iLogicalIndex);
    const int iSize = sectionSize(iLogicalIndex);
    const QRect rectSection = orientation() == Qt::Horizontal ? QRect(iPos, 0, iSize, viewport()->height())
                                                              : QRect(0, iPos, viewport()->width(), iSize);
    const QRect rectBox = CheckBoxRectIn(rectSection);
    // A section too small to show the whole box shows none.
    return rectSection.contains(rectBox) ? rectBox : QRect();
}

// Counts the items along one section: rows below a column header, columns beside a row header.
// Only direct children of the root index count.
int CCheckHeaderView::ItemCount() const
{
    QAbstractItemModel* pModel = model();
    if (!pModel) {
        return 0;
    }
    return orientation() == Qt::Horizontal ? pModel->rowCount(rootIndex()) : pModel->columnCount(rootIndex());
}

QModelIndex CCheckHeaderView::ItemIndex(int iLogicalIndex, int iItem) const
{
    return orientation() == Qt::Horizontal ? model()->index(iItem, iLogicalIndex, rootIndex())
                                           : model()->index(iLogicalIndex, iItem, rootIndex());
}

void CCheckHeaderView::ToggleSection(int iLogicalIndex)
{
    if (!IsCheckableSection(iLogicalIndex)) {
        return;
    }
    // A partly checked box becomes checked, so a mixed section takes one click to check and a
    // second to clear.
    const Qt::CheckState enumTarget = SectionCheckState(iLogicalIndex) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    {
        // Every item reports its change; the box is counted once afterwards.
        const QScopedValueRollback<bool> applying(m_bApplying, true);
        // The count is asked again on each pass, since a model may add or remove items in answer
        // to setData.
        for (int iItem = 0; iItem < ItemCount(); ++iItem) {
            const QModelIndex index = ItemIndex(iLogicalIndex, iItem);
            // Items that already have the target state are left alone, which spares needless
            // change signals.
            if ((index.flags() & Qt::ItemIsUserCheckable) && index.data(Qt::CheckStateRole).toInt() != enumTarget) {
                model()->setData(index, enumTarget, Qt::CheckStateRole);
            }
        }
    }
    // Items that refused the new state are counted as they are; without any
    // checkable item the box just takes the clicked state.
    if (!UpdateSection(iLogicalIndex)) {
        SetSectionCheckState(iLogicalIndex, enumTarget);
    }
}

// Works out the box from the checkable items and returns true when there was at least one. On
// false the stored state is unchanged, which is how ToggleSection knows that it has to set the
// state itself.
bool CCheckHeaderView::UpdateSection(int iLogicalIndex)
{
    if (!IsCheckableSection(iLogicalIndex)) {
        return false;
    }
    bool bAnyChecked = false;
    bool bAnyOther = false;
    const int nItems = ItemCount();
    // Stops once both flags are set, since further items cannot change the result: checked
    // followed by unchecked is already partial.
    for (int iItem = 0; iItem < nItems && !(bAnyChecked && bAnyOther); ++iItem) {
        const QModelIndex index = ItemIndex(iLogicalIndex, iItem);
        if (!(index.flags() & Qt::ItemIsUserCheckable)) {
            continue;
        }
        const int iState = index.data(Qt::CheckStateRole).toInt();
        if (iState == Qt::Checked) {
            bAnyChecked = true;
        } else if (iState == Qt::PartiallyChecked) {
            // A partly checked item sets both flags, so the section is partial whatever its other
            // items are.
            bAnyChecked = true;
            bAnyOther = true;
        } else {
            bAnyOther = true;
        }
    }
    // Reached with no items at all, or with none that the user may check.
    if (!bAnyChecked && !bAnyOther) {
        return false;
    }
    SetSectionCheckState(iLogicalIndex,
                         bAnyChecked && bAnyOther ? Qt::PartiallyChecked : bAnyChecked ? Qt::Checked : Qt::Unchecked);
    return true;
}

void CCheckHeaderView::SetSectionCheckState(int iLogicalIndex, Qt::CheckState enumState)
{
    // A missing state also reads as unchecked, so the validity test makes sure that a first
    // unchecked state is really stored.
    if (SectionCheckState(iLogicalIndex) == enumState
        && model()->headerData(iLogicalIndex, orientation(), Qt::CheckStateRole).isValid()) {
        return;
    }
    // setHeaderData makes the model emit headerDataChanged; the flag lets OnHeaderDataChanged pass
    // over this write instead of counting again.
    const QScopedValueRollback<bool> setting(m_bSettingHeader, true);
    model()->setHeaderData(iLogicalIndex, orientation(), enumState, Qt::CheckStateRole);
}

void CCheckHeaderView::UpdateSections(int iFirst, int iLast)
{
    // While ToggleSection writes its items, each change would otherwise recount the whole section.
    if (m_bApplying || !model()) {
        return;
    }
    // Keeps the range inside the header: with 3 sections, a change of 1 to 5 updates 1 and 2. With
    // no sections the last index is -1 and the loop does not run.
    iFirst = qMax(iFirst, 0);
    iLast = qMin(iLast, count() - 1);
    for (int iSection = iFirst; iSection <= iLast; ++iSection) {
        UpdateSection(iSection);
    }
}

void CCheckHeaderView::UpdateAllSections()
{
    UpdateSections(0, count() - 1);
}

void CCheckHeaderView::OnDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                     const QVector<int>& roles)
{
    // An empty role list means in Qt that any role may have changed, so it counts as a change of
    // check state. Items below another parent are not shown under this header.
    if (topLeft.parent() != rootIndex() || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole))) {
        return;
    }
    if (orientation() == Qt::Horizontal) {
        UpdateSections(topLeft.column(), bottomRight.column());
    } else {
        UpdateSections(topLeft.row(), bottomRight.row());
    }
}

void CCheckHeaderView::OnItemsInsertedOrRemoved(const QModelIndex& parent)
{
    if (parent == rootIndex()) {
        // New or removed items can change the result of any section, and new or removed sections
        // shift the indexes, so all are counted.
        UpdateAllSections();
    }
}

void CCheckHeaderView::OnHeaderDataChanged(Qt::Orientation enumOrientation, int iFirst, int iLast)
{
    // A section that has just become checkable takes the state of its items.
    if (enumOrientation == orientation() && !m_bSettingHeader) {
        UpdateSections(iFirst, iLast);
    }
}

// Needs a model: paintSection calls it only after IsCheckableSection has returned true, which
// includes that test.
void CCheckHeaderView::InitSectionOption(QStyleOptionHeader* pOption, const QRect& rect, int iLogicalIndex) const
{
    // As the base header fills it for a section of its own.
    initStyleOption(pOption);
    QAbstractItemModel* pModel = model();
    pOption->rect = rect;
    pOption->section = iLogicalIndex;
    if (isEnabled()) {
        pOption->state |= QStyle::State_Enabled;
    }
    if (window()->isActiveWindow()) {
        pOption->state |= QStyle::State_Active;
    }
    if (sectionsClickable()) {
        const QPoint ptCursor = viewport()->mapFromGlobal(QCursor::pos());
        // The cursor can be over the viewport's area while another widget covers it, so underMouse
        // is asked as well.
        if (viewport()->underMouse() && logicalIndexAt(ptCursor) == iLogicalIndex) {
            pOption->state |= QStyle::State_MouseOver;
        }
        // A section being pressed is drawn sunken whatever the selection is; the selection is
        // looked at only otherwise.
        if (m_iPressedSection == iLogicalIndex) {
            pOption->state |= QStyle::State_Sunken;
        } else if (highlightSections() && selectionModel()) {
            const bool bHorizontal = orientation() == Qt::Horizontal;
            QItemSelectionModel* pSelection = selectionModel();
            // Any selected cell in the section switches it on; a wholly selected row or column
            // also draws it sunken.
            if (bHorizontal ? pSelection->columnIntersectsSelection(iLogicalIndex, rootIndex())
                            : pSelection->rowIntersectsSelection(iLogicalIndex, rootIndex())) {
                pOption->state |= QStyle::State_On;
            }
            if (bHorizontal ? pSelection->isColumnSelected(iLogicalIndex, rootIndex())
                            : pSelection->isRowSelected(iLogicalIndex, rootIndex())) {
                pOption->state |= QStyle::State_Sunken;
            }
        }
    }
    if (isSortIndicatorShown() && sortIndicatorSection() == iLogicalIndex) {
        // Ascending order goes with SortDown, the same pairing as in Qt's own header view.
        pOption->sortIndicator =
            sortIndicatorOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
    }
    const QVariant varAlignment = pModel->headerData(iLogicalIndex, orientation(), Qt::TextAlignmentRole);
    pOption->textAlignment = varAlignment.isValid() ? Qt::Alignment(varAlignment.toInt()) : defaultAlignment();
    pOption->iconAlignment = Qt::AlignVCenter;
    pOption->text = pModel->headerData(iLogicalIndex, orientation(), Qt::DisplayRole).toString();
    const QVariant varDecoration = pModel->headerData(iLogicalIndex, orientation(), Qt::DecorationRole);
    pOption->icon = qvariant_cast<QIcon>(varDecoration);
    // The decoration may be a pixmap instead of an icon, and is then turned into one.
    if (pOption->icon.isNull()) {
        pOption->icon = qvariant_cast<QPixmap>(varDecoration);
    }
    const QVariant varForeground = pModel->headerData(iLogicalIndex, orientation(), Qt::ForegroundRole);
    if (varForeground.canConvert<QBrush>()) {
        pOption->palette.setBrush(QPalette::ButtonText, qvariant_cast<QBrush>(varForeground));
    }
    const QVariant varBackground = pModel->headerData(iLogicalIndex, orientation(), Qt::BackgroundRole);
    if (varBackground.canConvert<QBrush>()) {
        pOption->palette.setBrush(QPalette::Button, qvariant_cast<QBrush>(varBackground));
        pOption->palette.setBrush(QPalette::Window, qvariant_cast<QBrush>(varBackground));
    }
    // First and last are judged by visual position among the sections shown. With visual section 0
    // of 4 hidden, section 1 is the beginning; user-moved sections are handled the same way.
    const int iVisual = visualIndex(iLogicalIndex);
    int iFirstVisible = 0;
    while (iFirstVisible < count() && isSectionHidden(logicalIndex(iFirstVisible))) {
        ++iFirstVisible;
    }
    int iLastVisible = count() - 1;
    while (iLastVisible >= 0 && isSectionHidden(logicalIndex(iLastVisible))) {
        --iLastVisible;
    }
    const bool bFirst = iVisual == iFirstVisible;
    const bool bLast = iVisual == iLastVisible;
    // In a right-to-left row the first section stands at the right end, so the two end positions
    // swap.
    const bool bReverse = orientation() == Qt::Horizontal && isRightToLeft();
    if (bFirst && bLast) {
        pOption->position = QStyleOptionHeader::OnlyOneSection;
    } else if (bFirst) {
        pOption->position = bReverse ? QStyleOptionHeader::End : QStyleOptionHeader::Beginning;
    } else if (bLast) {
        pOption->position = bReverse ? QStyleOptionHeader::Beginning : QStyleOptionHeader::End;
    } else {
        pOption->position = QStyleOptionHeader::Middle;
    }
    pOption->orientation = orientation();
}

void CCheckHeaderView::paintSection(QPainter* painter, const QRect& rect, int iLogicalIndex) const
{
    // Sections without a box keep the base view's painting unchanged.
    if (!rect.isValid() || !IsCheckableSection(iLogicalIndex)) {
        QHeaderView::paintSection(painter, rect, iLogicalIndex);
        return;
    }
    QStyleOptionHeader option;
    InitSectionOption(&option, rect, iLogicalIndex);
    const QPointF ptBrushOrigin = painter->brushOrigin();
    // A textured background brush then starts at the section's own corner.
    painter->setBrushOrigin(option.rect.topLeft());
    painter->save();
    // Intersecting keeps the clip already set on the painter, so nothing is drawn outside the area
    // being updated.
    painter->setClipRect(rect, Qt::IntersectClip);

    // The section as the style draws it, then the box, then the label in
    // what is left of the section beside the box.
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    QStyleOptionButton optionBox;
    optionBox.initFrom(this);
    optionBox.rect = CheckBoxRectIn(rect);
    // initFrom copies the state of the whole header widget; left in, hover or focus of the header
    // would show on every box.
    optionBox.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
    switch (SectionCheckState(iLogicalIndex)) {
    case Qt::Checked: optionBox.state |= QStyle::State_On; break;
    case Qt::PartiallyChecked: optionBox.state |= QStyle::State_NoChange; break;
    default: optionBox.state |= QStyle::State_Off; break;
    }
    if (m_iPressedBox == iLogicalIndex) {
        optionBox.state |= QStyle::State_Sunken;
    }
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &optionBox, painter, this);

    const int iMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    QStyleOptionHeader optionLabel = option;
    // The label gets what the box leaves free. With the box at x 4 to 16 in a section of 0 to 99
    // it starts at 17; mirrored, with the box at 83 to 95, it ends at 82.
    QRect rectRest = rect;
    if (isRightToLeft()) {
        rectRest.setRight(optionBox.rect.left() - 1);
    } else {
        rectRest.setLeft(optionBox.rect.right() + 1);
    }
    optionLabel.rect = rectRest;
    // The style narrows the remaining space to its own label area, based on the option copied from
    // the section.
    optionLabel.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &optionLabel, this);
    if (textElideMode() != Qt::ElideNone) {
        int iTextWidth = optionLabel.rect.width();
        if (!optionLabel.icon.isNull()) {
            // An icon is drawn beside the text, so its width and a margin are taken off before the
            // text is shortened.
            iTextWidth -= style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + iMargin;
        }
        optionLabel.text = optionLabel.fontMetrics.elidedText(optionLabel.text, textElideMode(), iTextWidth);
    }
    // A narrow section may have no room left beside the box; the label is then left out.
    if (optionLabel.rect.isValid()) {
        style()->drawControl(QStyle::CE_HeaderLabel, &optionLabel, painter, this);
    }
    if (option.sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader optionArrow = option;
        // Worked out from the full section, not from the space beside the box, so the arrow stands
        // where the style puts it in other sections.
        optionArrow.rect = style()->subElementRect(QStyle::SE_HeaderArrow, &option, this);
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &optionArrow, painter, this);
    }
    painter->restore();
    painter->setBrushOrigin(ptBrushOrigin);
}

// Makes room for the box on top of the base size. With a base of 60 by 16, a 13 pixel box and a
// margin of 4, the width is 60 + 13 + 4 = 77 and the height the larger of 16 and 13 + 8, so 21.
QSize CCheckHeaderView::sectionSizeFromContents(int iLogicalIndex) const
{
    QSize size = QHeaderView::sectionSizeFromContents(iLogicalIndex);
    if (IsCheckableSection(iLogicalIndex)) {
        const int iMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const int iBoxWidth = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this);
        const int iBoxHeight = style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this);
        // The box stands before the text in either orientation.
        size.rwidth() += iBoxWidth + iMargin;
        size.setHeight(qMax(size.height(), iBoxHeight + 2 * iMargin));
    }
    return size;
}

// Takes a left press that falls on a box and returns true. The callers then skip the base handler,
// so a click on the box does not also sort, select or start moving the section.
bool CCheckHeaderView::PressOnCheckBox(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return false;
    }
    const int iSection = logicalIndexAt(event->pos());
    const QRect rectBox = CheckBoxRect(iSection);
    if (!rectBox.contains(event->pos())) {
        return false;
    }
    m_iPressedBox = iSection;
    viewport()->update(rectBox);
    event->accept();
    return true;
}

void CCheckHeaderView::mousePressEvent(QMouseEvent* event)
{
    if (PressOnCheckBox(event)) {
        return;
    }
    if (event->button() == Qt::LeftButton && sectionsClickable()) {
        // Remembered for InitSectionOption, which draws this section sunken while the button is
        // held.
        m_iPressedSection = logicalIndexAt(event->pos());
    }
    QHeaderView::mousePressEvent(event);
}

void CCheckHeaderView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click toggles again, as on a check box.
    if (PressOnCheckBox(event)) {
        return;
    }
    QHeaderView::mouseDoubleClickEvent(event);
}

void CCheckHeaderView::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared on any release and before the base handler runs, so a repaint no longer shows the
    // section pressed.
    m_iPressedSection = -1;
    if (m_iPressedBox >= 0 && event->button() == Qt::LeftButton) {
        const int iSection = m_iPressedBox;
        // Cleared before the toggle, so repaints caused by the model's changes draw the box
        // released.
        m_iPressedBox = -1;
        // Computed anew, as the section may have moved, been resized or been hidden since the
        // press; a hidden one gives an empty rectangle and no toggle.
        const QRect rectBox = CheckBoxRect(iSection);
        viewport()->update(rectBox);
        // Released outside the box: the press is taken back.
        if (rectBox.contains(event->pos())) {
            ToggleSection(iSection);
        }
        event->accept();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace VantrelGUIToolkit

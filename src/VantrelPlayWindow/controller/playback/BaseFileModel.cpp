/*
 * Turns a list of column kinds into a table whose headers describe themselves: kind, width and
 * check state are stored as header data, and later lookups search for the stored kind instead of
 * relying on a fixed position. The constructor builds the columns first and then listens for
 * inserted and removed rows, which renumber column 0 unless a subclass has suspended that.
 */
#include "controller/playback/BaseFileModel.h"

#include <VantrelGUIToolkit/StandardItem.h>

namespace VantrelPlayWindow {

namespace {

// Every header is aligned left and vertically centred.
constexpr int kHeaderAlignment = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

CBaseFileModel::CBaseFileModel(QList<int> lstColumns, QObject* parent) : VantrelGUIToolkit::CStandardItemModel(parent)
{
    SetColumns(lstColumns);
    // Both signals arrive after the model has changed, so rowCount() in the slot already reflects
    // the insertion or removal.
    connect(this, &QAbstractItemModel::rowsInserted, this, &CBaseFileModel::OnRowsChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &CBaseFileModel::OnRowsChanged);
}

CBaseFileModel::~CBaseFileModel() = default;

QString CBaseFileModel::ColumnText(int iKind)
{
    switch (iKind) {
    case FileColumnCheckIndex:
    case FileColumnIndex:
        return tr("Index");
    case FileColumnCamera:
        return tr("Camera");
    case FileColumnTagName:
        return tr("Tag Name");
    case FileColumnTime:
        return tr("Time");
    case FileColumnStartTime:
        return tr("Start Time");
    case FileColumnEndTime:
        return tr("End Time");
    case FileColumnSize:
        return tr("Size");
    case FileColumnStatus:
        return tr("Status");
    case FileColumnEdit:
        return tr("Edit");
    case FileColumnDelete:
        return tr("Delete");
    case FileColumnLocating:
        return tr("Locating");
    default:
        return QString();
    }
}

int CBaseFileModel::ColumnWidth(int iKind)
{
    switch (iKind) {
    case FileColumnCheckIndex:
    case FileColumnIndex:
    case FileColumnEdit:
    case FileColumnDelete:
    case FileColumnLocating:
        return 60;
    case FileColumnCamera:
    case FileColumnTagName:
    case FileColumnTime:
    case FileColumnStartTime:
    case FileColumnEndTime:
        return 160;
    case FileColumnSize:
        return 80;
    case FileColumnStatus:
        return 120;
    default:
        return 0;
    }
}

void CBaseFileModel::SetColumns(QList<int> lstColumns)
{
    // The new columns go in front of those already present, so indexes 0 to size - 1 below are the
    // new sections. A second call adds another set and does not replace the first.
    insertColumns(0, lstColumns.size());
    for (int i = 0; i < lstColumns.size(); ++i) {
        const int iKind = lstColumns.at(i);
        setHeaderData(i, Qt::Horizontal, iKind, FileColumnKindRole);
        setHeaderData(i, Qt::Horizontal, kHeaderAlignment, Qt::TextAlignmentRole);
        // A kind such as 0 or 13 keeps its kind and alignment but gets no text or width.
        if (iKind < FileColumnCheckIndex || iKind > FileColumnLocating) {
            continue;
        }
        setHeaderData(i, Qt::Horizontal, ColumnText(iKind), Qt::DisplayRole);
        setHeaderData(i, Qt::Horizontal, ColumnWidth(iKind), FileColumnWidthRole);
        if (iKind == FileColumnCheckIndex) {
            setHeaderData(i, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
            setHeaderData(i, Qt::Horizontal, true, FileHeaderCheckableRole);
        }
    }
}

int CBaseFileModel::GetColumnByKind(uint uKind) const
{
    for (int i = 0; i < columnCount(); ++i) {
        const QVariant vKind = headerData(i, Qt::Horizontal, FileColumnKindRole);
        // A section without a stored kind gives an invalid variant, whose toUInt() is 0 and would
        // match a search for kind 0.
        if (vKind.isValid() && vKind.toUInt() == uKind) {
            return i;
        }
    }
    return -1;
}

void CBaseFileModel::SetCheckable(bool bCheckable)
{
    const int iColumn = GetColumnByKind(FileColumnCheckIndex);
    if (iColumn < 0) {
        return;
    }
    // Header and existing cells are switched together so that their boxes agree; rows inserted
    // later are not covered by this call.
    setHeaderData(iColumn, Qt::Horizontal, bCheckable, FileHeaderCheckableRole);
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        if (QStandardItem* pItem = item(iRow, iColumn)) {
            pItem->setCheckable(bCheckable);
        }
    }
}

QModelIndex CBaseFileModel::GetFirstCheckedIndex() const
{
    const int iColumn = GetColumnByKind(FileColumnCheckIndex);
    if (iColumn < 0) {
        return QModelIndex();
    }
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        const QStandardItem* pItem = item(iRow, iColumn);
        if (pItem && pItem->checkState() == Qt::Checked) {
            return pItem->index();
        }
    }
    return QModelIndex();
}

void CBaseFileModel::OnUpdateIndex()
{
    if (columnCount() == 0) {
        return;
    }
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        QStandardItem* pItem = item(iRow, 0);
        if (!pItem) {
            pItem = new VantrelGUIToolkit::CStandardItem();
            pItem->setEditable(false);
            setItem(iRow, 0, pItem);
        }
        const int iNumber = iRow + 1;
        // After row 0 of three is removed, the remaining rows still hold 2 and 3 and are rewritten
        // to 1 and 2.
        if (pItem->data(FileRowNumberRole) == QVariant(iNumber) && pItem->text() == QString::number(iNumber)) {
            continue;   // already right: no change to report
        }
        pItem->setText(QString::number(iNumber));
        pItem->setData(iNumber, FileRowNumberRole);
    }
}

void CBaseFileModel::OnRowsChanged()
{
    // Inserting 1000 rows one by one without suspension visits 1 + 2 + ... + 1000 = 500500 rows,
    // as each insertion renumbers from the top. Ending the suspension does not renumber by itself;
    // OnUpdateIndex has to be called.
    if (!m_bRenumberSuspended) {
        OnUpdateIndex();
    }
}

} // namespace VantrelPlayWindow

#pragma once
// A table of record files or tags for the toolkit's table views. Its columns
// are chosen from a fixed catalogue of column kinds; each kind brings its
// header text, width and cell content. Every header carries its kind under
// FileColumnKindRole and its width in pixels under FileColumnWidthRole, and
// column 0 of every row holds the row number (row + 1), as text and under
// FileRowNumberRole, after every insertion or removal of rows.
#include <QList>
#include <QModelIndex>

#include <VantrelGUIToolkit/ItemDataRole.h>
#include <VantrelGUIToolkit/StandardItemModel.h>

namespace VantrelPlayWindow {

// The column kinds of the file and tag tables.
enum FileColumnKind
{
    FileColumnCheckIndex = 1,   // "Index" with a check box; the file size under FileSizeRole
    FileColumnIndex = 2,        // "Index"
    FileColumnCamera = 3,       // "Camera" (empty in the tag tables)
    FileColumnTagName = 4,      // "Tag Name"
    FileColumnTime = 5,         // "Time": the file's begin time
    FileColumnStartTime = 6,    // "Start Time" (empty in the tag tables)
    FileColumnEndTime = 7,      // "End Time" (empty in the tag tables)
    FileColumnSize = 8,         // "Size"
    FileColumnStatus = 9,       // "Status"
    FileColumnEdit = 10,        // "Edit" button
    FileColumnDelete = 11,      // "Delete" button
    FileColumnLocating = 12,    // "Locating" button; the locate time under FileLocateTimeRole
};

// The header and item data roles of the file and tag tables.
enum FileModelRole
{
    // Header: the section shows a check box (the toolkit's header role).
    FileHeaderCheckableRole = VantrelGUIToolkit::HeaderCheckableRole,   // 386
    // Header: the column's kind (int, FileColumnKind).
    FileColumnKindRole = 387,
    // Header: the column's width in pixels (int).
    FileColumnWidthRole = 388,
    // Column 0: the row number (int, row + 1).
    FileRowNumberRole = 396,
    // Button cells: the button's picture (the toolkit's first icon role).
    FileButtonIconRole = VantrelGUIToolkit::ItemMapLinkIconRole,   // 436
    // Check-index cell: the file's size in bytes (quint64).
    FileSizeRole = 1256,
    // Locating cell: the time playback moves to (time_t seconds, qint64).
    FileLocateTimeRole = 1264,
};

class CBaseFileModel : public VantrelGUIToolkit::CStandardItemModel
{
    Q_OBJECT
public:
    // The columns' kinds in column order.
    CBaseFileModel(QList<int> lstColumns, QObject* parent);
    ~CBaseFileModel() override;

    // Inserts one column per kind at position 0 and gives each its header
    // data (kind, alignment, and for kinds 1 to 12 text and width).
    void SetColumns(QList<int> lstColumns);
    // The first column of that kind, -1 when none.
    int GetColumnByKind(uint uKind) const;
    // Whether the check-index column shows check boxes.
    void SetCheckable(bool bCheckable);
    // The check-index cell of the first ticked row; invalid when none.
    QModelIndex GetFirstCheckedIndex() const;

    // The header texts and widths of the kinds (empty text, 0 for a kind
    // outside the catalogue).
    static QString ColumnText(int iKind);
    static int ColumnWidth(int iKind);

public slots:
    // Renumbers column 0.
    void OnUpdateIndex();

protected:
    // While set, inserted and removed rows are not renumbered: a caller that
    // inserts many rows renumbers once when done.
    void SetRenumberSuspended(bool bSuspended) { m_bRenumberSuspended = bSuspended; }

private slots:
    void OnRowsChanged();

private:
    bool m_bRenumberSuspended = false;
};

} // namespace VantrelPlayWindow

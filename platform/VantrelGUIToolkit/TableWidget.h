#pragma once
#include <QTableWidget>

#include "ItemDataRole.h"

class QAbstractButton;

namespace VantrelGUIToolkit {

// The toolkit's item table: whole rows are selected one at a time and cells
// are not edited. Column 0 of a row can carry a flat button with an icon
// (SetButtonState); a click on that button, and nothing else, emits
// SignalClicked with the button's row (column 0) and ItemCellRole. Clicks
// elsewhere in the table, on a cell or beside the button, emit no
// SignalClicked (Qt's own clicked and doubleClicked still come).
class CTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit CTableWidget(QWidget* parent = nullptr);

    // Puts a button showing strIcon (a resource or file path; a missing
    // image leaves the button without an icon) into column 0 of iRow,
    // replacing the row's button; nothing for a row that does not exist.
    void SetButtonState(int iRow, const QString& strIcon);
    void SetButtonState(int iRow, const QIcon& icon);
    // The button of iRow's column 0, null when the row has none.
    QAbstractButton* GetButton(int iRow) const;

    // Appends an empty row and returns its index.
    int AddBottomLevelItem();
    // Removes iRow (with its items and its button); false when the row does
    // not exist.
    bool RemoveItem(int iRow);

    // Text of a cell, empty when the cell has no item.
    QString CellText(int iRow, int iColumn) const;

signals:
    void SignalClicked(const QModelIndex& index, VantrelGUIToolkit::CItemDataRole enumRole);

private slots:
    void OnButtonClicked();
};

} // namespace VantrelGUIToolkit

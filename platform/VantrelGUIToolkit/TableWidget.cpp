/*
 * Sets up an item table and runs the buttons in column 0 of its rows. A button is the cell widget
 * of its row, and its click becomes SignalClicked after a search for the row that holds it at that
 * moment. No row number is stored in a button, so rows can come and go without renumbering.
 */
#include "TableWidget.h"

#include <QHeaderView>
#include <QPushButton>

namespace VantrelGUIToolkit {

namespace {

const char* const kCellButtonName = "toolkit_table_cell_button";

} // namespace

CTableWidget::CTableWidget(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setVisible(false);
    setShowGrid(false);
}

void CTableWidget::SetButtonState(int iRow, const QString& strIcon)
{
    SetButtonState(iRow, QIcon(strIcon));
}

void CTableWidget::SetButtonState(int iRow, const QIcon& icon)
{
    if (iRow < 0 || iRow >= rowCount()) {
        return;
    }
    auto* pButton = new QPushButton();
    pButton->setObjectName(QString::fromLatin1(kCellButtonName));
    pButton->setFlat(true);
    pButton->setFocusPolicy(Qt::NoFocus);
    pButton->setIcon(icon);
    connect(pButton, &QPushButton::clicked, this, &CTableWidget::OnButtonClicked);
    // The table takes the button and deletes the row's old one.
    setCellWidget(iRow, 0, pButton);
}

QAbstractButton* CTableWidget::GetButton(int iRow) const
{
    if (iRow < 0 || iRow >= rowCount()) {
        return nullptr;
    }
    // The cast gives null both for a cell without a widget and for a widget that is no button.
    return qobject_cast<QAbstractButton*>(cellWidget(iRow, 0));
}

int CTableWidget::AddBottomLevelItem()
{
    // The old row count is the index of the new last row: with 3 rows, the new one is row 3.
    const int iRow = rowCount();
    insertRow(iRow);
    return iRow;
}

bool CTableWidget::RemoveItem(int iRow)
{
    if (iRow < 0 || iRow >= rowCount()) {
        return false;
    }
    removeRow(iRow);
    return true;
}

QString CTableWidget::CellText(int iRow, int iColumn) const
{
    const QTableWidgetItem* pItem = item(iRow, iColumn);
    return pItem ? pItem->text() : QString();
}

void CTableWidget::OnButtonClicked()
{
    // Rows move when others are inserted or removed: the button's row is
    // where the table holds it now.
    QObject* pButton = sender();
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        if (cellWidget(iRow, 0) == pButton) {
            // A connected slot may insert or remove rows, so the search ends right after the
            // signal.
            emit SignalClicked(model()->index(iRow, 0), ItemCellRole);
            return;
        }
    }
}

} // namespace VantrelGUIToolkit

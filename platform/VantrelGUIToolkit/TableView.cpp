#include "TableView.h"

#include <QHeaderView>

namespace VantrelGUIToolkit {

CTableView::CTableView(QWidget* parent)
    : QTableView(parent)
{
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

CTableView::~CTableView() = default;

} // namespace VantrelGUIToolkit

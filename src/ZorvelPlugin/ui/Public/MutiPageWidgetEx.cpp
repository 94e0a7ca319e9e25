/*
 * Wraps one paged table in a form of its own and passes calls down to it and its clicks up, adding
 * a column check for models and a keyword search over the whole row.
 */
#include "MutiPageWidgetEx.h"

#include <VantrelGUIToolkit/TreeViewModel.h>

#include "FilterTreeViewEx.h"
#include "MutiPageWidget.h"
#include "ui_MutiPageWidgetEx.h"

namespace StatusMonitorPlugin {

CMutiPageWidgetEx::CMutiPageWidgetEx(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CMutiPageWidget)
{
    m_pUi->setupUi(this);
    connect(m_pUi->pLogWidget, &CMutiPageWidget::SignalClicked, this, &CMutiPageWidgetEx::SignalClicked);
}

CMutiPageWidgetEx::~CMutiPageWidgetEx() = default;

void CMutiPageWidgetEx::InsertItems(QList<VantrelGUIToolkit::CTreeViewItem*> lstItems)
{
    m_pUi->pLogWidget->InsertItems(lstItems);
}

void CMutiPageWidgetEx::Clear()
{
    m_pUi->pLogWidget->Clear();
}

void CMutiPageWidgetEx::SetFilterLists(std::vector<QStringList> vecLists)
{
    m_pUi->pLogWidget->SetFilterLists(vecLists);
}

CFilterTreeViewEx* CMutiPageWidgetEx::GetTreeView() const
{
    return m_pUi->pLogWidget->GetTreeView();
}

void CMutiPageWidgetEx::SetSortRole(int iColumn, int iRole)
{
    // Changes no order by itself; the view uses the role from its next page refresh on.
    m_pUi->pLogWidget->GetTreeView()->SetSortRole(iColumn, iRole);
}

void CMutiPageWidgetEx::SetModel(VantrelGUIToolkit::CTreeViewModel* pModel)
{
    if (pModel) {
        m_pUi->pLogWidget->SetModel(pModel);
    }
}

void CMutiPageWidgetEx::SetModelChecked(VantrelGUIToolkit::CTreeViewModel* pModel, int iFirstColumn,
                                        int iSecondColumn)
{
    if (!pModel) {
        return;
    }
    const int iColumns = pModel->columnCount();
    // With 4 columns, 0 to 3 are accepted; a 4 or a -1 leaves the table on the model it had.
    if (iFirstColumn < 0 || iFirstColumn >= iColumns || iSecondColumn < 0 || iSecondColumn >= iColumns) {
        return;
    }
    m_pUi->pLogWidget->SetModel(pModel);
}

CMutiPageWidget* CMutiPageWidgetEx::GetPageWidget() const
{
    return m_pUi->pLogWidget;
}

void CMutiPageWidgetEx::OnShowHideBtnClicked()
{
}

void CMutiPageWidgetEx::OnFilterWithKeyWord(QString strKeyword)
{
    // The filter proxy has one mode at a time, so a keyword search replaces the value lists, and
    // even an empty keyword shows rows the lists had hidden. SetFilterLists switches back.
    m_pUi->pLogWidget->SetFilterKeyword(strKeyword, Qt::DisplayRole, -1);
}

} // namespace StatusMonitorPlugin

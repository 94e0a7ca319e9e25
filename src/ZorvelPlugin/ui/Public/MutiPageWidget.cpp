/*
 * Connects a paged table with the bar that steers it. Data and filters are handed down to the tree
 * view; when it has split its rows again, its SignalPageReset reaches OnPageReset, which takes
 * over the totals and returns the bar to page 1. In the other direction, a button or the page
 * entry changes m_iCurrentPage and emits SignalPageChanged, and OnCurrentPageChanged then updates
 * the bar and has the view show that page. Page numbers start at 1; the 0 set by the constructor
 * lasts until the first reset or page change.
 */
#include "MutiPageWidget.h"

#include <VantrelGUIToolkit/IntValidator.h>
#include <VantrelGUIToolkit/TreeViewModel.h>

#include "FilterTreeViewEx.h"
#include "ui_SimpleMutiPageWidgetUi.h"

namespace StatusMonitorPlugin {

CMutiPageWidget::CMutiPageWidget(QWidget* parent)
    : QWidget(parent)
    , m_iCurrentPage(0)
    , m_iPageCount(0)
    , m_iTotalNum(0)
    , m_pUi(new Ui::SimpleMutiPageWidgetUi)
{
    m_pUi->setupUi(this);

    m_pUi->pPageCmbBox->setEditable(false);
    // The item data is the count handed to SetItemsPerPage, where 0 means adaptive. The box is
    // filled before it is connected below, so adding the first entry does not already change the
    // view.
    m_pUi->pPageCmbBox->addItem(tr("Adaptive"), 0);
    m_pUi->pPageCmbBox->addItem(QStringLiteral("100"), 100);
    m_pUi->pPageCmbBox->addItem(QStringLiteral("200"), 200);
    m_pUi->pPageCmbBox->addItem(QStringLiteral("300"), 300);
    m_pUi->pPageCmbBox->addItem(QStringLiteral("500"), 500);

    CFilterTreeViewEx* pView = m_pUi->pTreeView;
    connect(pView, &CFilterTreeViewEx::SignalPageReset, this, &CMutiPageWidget::OnPageReset);
    connect(m_pUi->pPageCmbBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CMutiPageWidget::OnItemPerPageChanged);
    connect(m_pUi->pHomePageBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnHomePageClicked);
    connect(m_pUi->pPreviousBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnPreviousBtnClicked);
    connect(m_pUi->pNextBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnNextBtnClicked);
    connect(m_pUi->pLastPageBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnLastPageBtnClicked);
    connect(m_pUi->pJumpBtn, &QPushButton::clicked, this, &CMutiPageWidget::OnJump);
    connect(m_pUi->pPageEdit, &QLineEdit::returnPressed, this, &CMutiPageWidget::OnJump);
    connect(pView, &VantrelGUIToolkit::CTableView::SignalCurrentChanged, this,
            &CMutiPageWidget::SignalCurrentIndexChanged);
    connect(pView, &VantrelGUIToolkit::CTableView::SignalClicked, this, &CMutiPageWidget::SignalClicked);
    // Connected in the constructor and so ahead of outside listeners: when the signal reaches
    // them, the bar and the table are already on the new page.
    connect(this, &CMutiPageWidget::SignalPageChanged, this, &CMutiPageWidget::OnCurrentPageChanged);
}

// Defined here, where the Ui class is complete; unique_ptr cannot delete a type that is merely
// declared.
CMutiPageWidget::~CMutiPageWidget() = default;

void CMutiPageWidget::InsertItems(QList<VantrelGUIToolkit::CTreeViewItem*> lstItems)
{
    m_pUi->pTreeView->InsertItems(lstItems);
}

void CMutiPageWidget::SetFilterKeyword(QString strKeyword, int iRole, int iColumn)
{
    m_pUi->pTreeView->SetFilterKeyword(strKeyword, iRole, iColumn);
}

void CMutiPageWidget::SetFilterLists(std::vector<QStringList> vecLists)
{
    m_pUi->pTreeView->SetFilterLists(vecLists);
}

void CMutiPageWidget::SetModel(VantrelGUIToolkit::CTreeViewModel* pModel)
{
    if (pModel) {
        m_pUi->pTreeView->SetModel(pModel);
    }
}

void CMutiPageWidget::ClearTable()
{
    m_pUi->pTreeView->Clear();
}

void CMutiPageWidget::Clear()
{
    m_pUi->pTreeView->Clear();
    // The view sends no page reset when its model is already empty or not set, so the bar is reset
    // directly as well.
    OnPageReset(0, 1);
}

void CMutiPageWidget::ResetPageBar()
{
    OnPageReset(0, 1);
}

CFilterTreeViewEx* CMutiPageWidget::GetTreeView() const
{
    return m_pUi->pTreeView;
}

int CMutiPageWidget::GetItemsPerPage() const
{
    return m_pUi->pTreeView->GetItemsPerPage();
}

VantrelGUIToolkit::CComboBox* CMutiPageWidget::GetPageComboBox() const
{
    return m_pUi->pPageCmbBox;
}

void CMutiPageWidget::SetPageBarVisible(bool bVisible)
{
    // Each widget is switched on its own, so a widget added to the bar needs an entry in this
    // list.
    const QList<QWidget*> lstBar = {m_pUi->VantrelGUIToolkit__CLabel, m_pUi->VantrelGUIToolkit__CLabel_2,
                                    m_pUi->VantrelGUIToolkit__CLabel_3, m_pUi->pPageLabel,
                                    m_pUi->pSumLabel, m_pUi->pHomePageBtn,
                                    m_pUi->pPreviousBtn, m_pUi->pNextBtn,
                                    m_pUi->pLastPageBtn, m_pUi->pPageEdit,
                                    m_pUi->pJumpBtn, m_pUi->label_2,
                                    m_pUi->pPageCmbBox};
    for (QWidget* pWidget : lstBar) {
        pWidget->setVisible(bVisible);
    }
}

void CMutiPageWidget::OnItemPerPageChanged(int iIndex)
{
    // The view refreshes its pages, which resets the bar.
    m_pUi->pTreeView->SetItemsPerPage(m_pUi->pPageCmbBox->itemData(iIndex).toInt());
}

// The page buttons are disabled at the ends; called directly at an end, a
// button's slot stays on the end page.
void CMutiPageWidget::OnHomePageClicked()
{
    m_iCurrentPage = 1;
    emit SignalPageChanged();
}

void CMutiPageWidget::OnPreviousBtnClicked()
{
    if (m_iCurrentPage > 1) {
        --m_iCurrentPage;
    }
    emit SignalPageChanged();
}

void CMutiPageWidget::OnNextBtnClicked()
{
    if (m_iCurrentPage < m_iPageCount) {
        ++m_iCurrentPage;
    }
    emit SignalPageChanged();
}

void CMutiPageWidget::OnLastPageBtnClicked()
{
    // The page count is 0 before the first page reset; the page still becomes 1.
    m_iCurrentPage = qMax(1, m_iPageCount);
    emit SignalPageChanged();
}

void CMutiPageWidget::OnJump()
{
    const QString strText = m_pUi->pPageEdit->text().trimmed();
    if (strText.isEmpty()) {
        return;
    }
    // "Go" accepts what return accepts: a page the entry's validator takes as
    // it stands (1 to the page count), nothing else.
    QString strCheck = strText;
    int iPos = 0;
    const QValidator* pValidator = m_pUi->pPageEdit->validator();
    if (pValidator && pValidator->validate(strCheck, iPos) != QValidator::Acceptable) {
        return;
    }
    bool bOk = false;
    const int iPage = strText.toInt(&bOk, 10);
    // Keeps the range even when the entry has no validator. With 5 pages, "0" and "6" are dropped,
    // while "3" turns the page unless page 3 is already shown.
    if (!bOk || iPage < 1 || iPage > m_iPageCount) {
        return;
    }
    if (iPage != m_iCurrentPage) {
        m_iCurrentPage = iPage;
        emit SignalPageChanged();
    }
}

void CMutiPageWidget::OnCurrentPageChanged()
{
    // On page 1 of 1 the four comparisons are false, so the four buttons are disabled.
    m_pUi->pHomePageBtn->setEnabled(m_iCurrentPage != 1);
    m_pUi->pPreviousBtn->setEnabled(m_iCurrentPage != 1);
    m_pUi->pNextBtn->setEnabled(m_iCurrentPage != m_iPageCount);
    m_pUi->pLastPageBtn->setEnabled(m_iCurrentPage != m_iPageCount);
    m_pUi->pPageLabel->setText(QStringLiteral("%1/%2").arg(m_iCurrentPage).arg(m_iPageCount));
    m_pUi->pTreeView->ShowPage(m_iCurrentPage);
}

void CMutiPageWidget::SetPageValidator(int iPageCount)
{
    const QValidator* pOld = m_pUi->pPageEdit->validator();
    // The new validator is set before the old one is deleted, so the entry does not hold a pointer
    // to a deleted object. setValidator takes no ownership; without the delete, old validators
    // would pile up as children of the entry.
    m_pUi->pPageEdit->setValidator(new VantrelGUIToolkit::CIntValidator(1, iPageCount, m_pUi->pPageEdit));
    delete pOld;
}

void CMutiPageWidget::OnPageReset(int iTotalNum, int iTotalPage)
{
    m_iPageCount = iTotalPage;
    m_iTotalNum = iTotalNum;
    m_iCurrentPage = 1;
    m_pUi->pSumLabel->setText(QString::number(iTotalNum));
    m_pUi->pPageLabel->setText(QStringLiteral("1/%1").arg(m_iPageCount));
    SetPageValidator(m_iPageCount);
    m_pUi->pPageEdit->setText(QString());
    // Called directly and not by SignalPageChanged, so outside listeners are not told of a reset.
    OnCurrentPageChanged();
}

void CMutiPageWidget::OnUpdatePageInfo(int iTotalNum, int iCurrentPage)
{
    m_iTotalNum = iTotalNum;
    const int iItemsPerPage = qMax(1, m_pUi->pTreeView->GetItemsPerPage());
    // Rounds up: 100 rows at 25 per page give 99 / 25 + 1 = 4 pages, 101 rows give 5. For 0 rows,
    // -1 / 25 is cut to 0, which gives 1 page.
    const int iPages = (iTotalNum - 1) / iItemsPerPage + 1;
    m_iCurrentPage = iCurrentPage == 0 ? 1 : iCurrentPage;
    m_pUi->pSumLabel->setText(QString::number(iTotalNum));
    m_pUi->pPageLabel->setText(QStringLiteral("%1/%2").arg(m_iCurrentPage).arg(iPages));
    SetPageValidator(iPages);
    // A number being typed survives the update as long as the page count stays the same.
    if (iPages != m_iPageCount) {
        m_pUi->pPageEdit->setText(QString());
        m_iPageCount = iPages;
    }
    OnCurrentPageChanged();
}

} // namespace StatusMonitorPlugin

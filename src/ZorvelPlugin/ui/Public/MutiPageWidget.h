#pragma once
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <VantrelGUIToolkit/ItemDataRole.h>

#include <memory>
#include <vector>

namespace Ui {
class SimpleMutiPageWidgetUi;
}

namespace VantrelGUIToolkit {
class CComboBox;
class CTreeViewItem;
class CTreeViewModel;
}

namespace StatusMonitorPlugin {

class CFilterTreeViewEx;

// The paged table view above its page bar: page number and count, number of
// rows, first, previous, next and last page, a page entry with "Go", and the
// rows per page.
class CMutiPageWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CMutiPageWidget(QWidget* parent = nullptr);
    ~CMutiPageWidget() override;

    void InsertItems(QList<VantrelGUIToolkit::CTreeViewItem*> lstItems);
    void SetFilterKeyword(QString strKeyword, int iRole, int iColumn);
    void SetFilterLists(std::vector<QStringList> vecLists);
    // A null model is ignored.
    void SetModel(VantrelGUIToolkit::CTreeViewModel* pModel);
    // Removes the rows; the view's refresh resets the bar.
    void ClearTable();
    // Removes the rows and resets the bar to page 1 of 1 with no rows.
    void Clear();
    void ResetPageBar();

    CFilterTreeViewEx* GetTreeView() const;
    int GetItemsPerPage() const;
    VantrelGUIToolkit::CComboBox* GetPageComboBox() const;
    void SetPageBarVisible(bool bVisible);

    int GetCurrentPage() const { return m_iCurrentPage; }
    int GetPageCount() const { return m_iPageCount; }
    int GetTotalNum() const { return m_iTotalNum; }

signals:
    void SignalPageChanged();
    void SignalCurrentIndexChanged(const QModelIndex& miCurrent);
    void SignalClicked(const QModelIndex& miIndex, VantrelGUIToolkit::CItemDataRole enumType);

public slots:
    void OnItemPerPageChanged(int iIndex);
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnJump();
    void OnCurrentPageChanged();
    void OnPageReset(int iTotalNum, int iTotalPage);
    void OnUpdatePageInfo(int iTotalNum, int iCurrentPage);

private:
    void SetPageValidator(int iPageCount);

    int m_iCurrentPage;
    int m_iPageCount;
    int m_iTotalNum;
    std::unique_ptr<Ui::SimpleMutiPageWidgetUi> m_pUi;
};

} // namespace StatusMonitorPlugin

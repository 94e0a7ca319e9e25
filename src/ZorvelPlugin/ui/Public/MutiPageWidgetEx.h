#pragma once
#include <QList>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

#include <VantrelGUIToolkit/ItemDataRole.h>

#include <memory>
#include <vector>

namespace Ui {
class CMutiPageWidget;
}

namespace VantrelGUIToolkit {
class CTreeViewItem;
class CTreeViewModel;
}

namespace StatusMonitorPlugin {

class CFilterTreeViewEx;
class CMutiPageWidget;

// A paged table with its page bar in a form of its own, filtered by a keyword
// over the display texts of all columns.
class CMutiPageWidgetEx : public QWidget
{
    Q_OBJECT
public:
    explicit CMutiPageWidgetEx(QWidget* parent = nullptr);
    ~CMutiPageWidgetEx() override;

    void InsertItems(QList<VantrelGUIToolkit::CTreeViewItem*> lstItems);
    void Clear();
    void SetFilterLists(std::vector<QStringList> vecLists);
    CFilterTreeViewEx* GetTreeView() const;
    void SetSortRole(int iColumn, int iRole);
    // A null model is ignored.
    void SetModel(VantrelGUIToolkit::CTreeViewModel* pModel);
    // Passes the model on only when both columns are columns of it.
    void SetModelChecked(VantrelGUIToolkit::CTreeViewModel* pModel, int iFirstColumn, int iSecondColumn);

    CMutiPageWidget* GetPageWidget() const;

signals:
    void SignalPageChanged();
    void SignalMoreBtnClicked();
    void SignalFilterWithKeyWords();
    void SignalClearFilter();
    void SignalClicked(const QModelIndex& miIndex, VantrelGUIToolkit::CItemDataRole enumType);

public slots:
    void OnShowHideBtnClicked();
    void OnFilterWithKeyWord(QString strKeyword);

private:
    std::unique_ptr<Ui::CMutiPageWidget> m_pUi;
};

} // namespace StatusMonitorPlugin

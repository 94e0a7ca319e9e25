#pragma once
#include <QPersistentModelIndex>
#include <QTableView>

#include "ItemDataRole.h"

namespace VantrelGUIToolkit {

// The toolkit's table: whole rows are selected one at a time, cells are not
// edited, and a cell may show up to three icons (the icon roles of
// CItemDataRole) with a tool tip each (the matching tool-tip roles).
//
// SignalClicked reports every left click on a cell: with the icon role when
// the click hit one of the cell's icons, else with ItemCellRole.
// SignalCurrentChanged reports every change of the current index, to an
// invalid one too (a new model leaves the view without a current index).
// The horizontal header is a CCheckHeaderView: a column whose header data
// holds HeaderCheckableRole shows a check box that ticks or unticks all of
// the column's items and follows their states. A column whose header data
// holds HeaderWidthRole gets that width.
class CTableView : public QTableView
{
    Q_OBJECT
public:
    explicit CTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    // The icon role under a point of the viewport, ItemCellRole when none.
    VantrelGUIToolkit::CItemDataRole IconRoleAt(const QPoint& ptViewport) const;
    // Where an icon of a cell is drawn, in viewport coordinates; empty when
    // the cell shows no such icon.
    QRect IconRect(const QModelIndex& index, int iIconRole) const;

signals:
    void SignalClicked(const QModelIndex& index, VantrelGUIToolkit::CItemDataRole enumRole);
    void SignalCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private slots:
    void OnClicked(const QModelIndex& index);
    void ApplyHeaderWidths();

private:
    QMetaObject::Connection m_connHeaderData;
    QMetaObject::Connection m_connColumns;
    QPersistentModelIndex m_pmiCurrent;
    QPoint m_ptRelease;
    Qt::MouseButton m_enumReleaseButton;
    quint64 m_nCurrentChanges;
};

} // namespace VantrelGUIToolkit

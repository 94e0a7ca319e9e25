#pragma once
#include <QStyledItemDelegate>

namespace VantrelGUIToolkit {

// The item delegate of the toolkit's item tables: texts drawn centred in
// their cells, without the focus frame of the current cell.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CTableDelegate(QObject* parent = nullptr);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace VantrelGUIToolkit

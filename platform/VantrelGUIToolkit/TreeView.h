#pragma once
// The toolkit's tree: items are not edited in place and a row is selected
// as a whole, one at a time.
#include <QTreeView>

namespace VantrelGUIToolkit {

class CTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit CTreeView(QWidget* parent = nullptr) : QTreeView(parent)
    {
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }
};

} // namespace VantrelGUIToolkit

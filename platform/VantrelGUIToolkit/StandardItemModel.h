#pragma once
#include <QStandardItemModel>

namespace VantrelGUIToolkit {

// The toolkit's item model: a QStandardItemModel whose new items are CStandardItems.
// OnRemoveAllRows empties it of rows; its columns and their header data stay.
class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CStandardItemModel(QObject* parent = nullptr);

public slots:
    void OnRemoveAllRows();
};

} // namespace VantrelGUIToolkit

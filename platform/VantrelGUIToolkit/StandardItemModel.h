#pragma once
#include <QStandardItemModel>

namespace VantrelGUIToolkit {

// The toolkit's item model: a QStandardItemModel whose new items are CStandardItems.
class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit CStandardItemModel(QObject* parent = nullptr);
};

} // namespace VantrelGUIToolkit

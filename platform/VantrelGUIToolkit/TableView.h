#pragma once
#include <QTableView>

namespace VantrelGUIToolkit {

// The toolkit's table view: rows without a row header.
class CTableView : public QTableView
{
    Q_OBJECT
public:
    explicit CTableView(QWidget* parent = nullptr);
    ~CTableView() override;
};

} // namespace VantrelGUIToolkit

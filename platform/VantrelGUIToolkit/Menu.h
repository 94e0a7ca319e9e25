#pragma once
#include <QMenu>

namespace VantrelGUIToolkit {

// The toolkit's pop-up menu, in the client's look.
class CMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CMenu(QWidget* parent = nullptr);
    ~CMenu() override;
};

} // namespace VantrelGUIToolkit

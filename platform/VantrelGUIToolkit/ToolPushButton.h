#pragma once
#include <QToolButton>

namespace VantrelGUIToolkit {

// A push button that shows an icon and a text.
class CToolPushButton : public QToolButton
{
    Q_OBJECT
public:
    explicit CToolPushButton(QWidget* parent = nullptr) : QToolButton(parent) {}
};

} // namespace VantrelGUIToolkit

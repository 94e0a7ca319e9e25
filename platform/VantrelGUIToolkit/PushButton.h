/*
 * A QPushButton with a class name of its own, which style sheets and qobject_cast can tell apart.
 */
#pragma once
#include <QPushButton>

namespace VantrelGUIToolkit {

class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit CPushButton(const QString& strText, QWidget* parent = nullptr) : QPushButton(strText, parent) {}
};

} // namespace VantrelGUIToolkit

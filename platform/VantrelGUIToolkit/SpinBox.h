/*
 * A QSpinBox with its own meta-object class name, otherwise unchanged.
 */
#pragma once
#include <QSpinBox>

namespace VantrelGUIToolkit {

class CSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}
};

} // namespace VantrelGUIToolkit

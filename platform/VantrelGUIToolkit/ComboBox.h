/*
 * A QComboBox under the toolkit's own type, with no added behaviour.
 */
#pragma once
#include <QComboBox>

namespace VantrelGUIToolkit {

class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
};

} // namespace VantrelGUIToolkit

/*
 * Gives the toolkit a line edit type that behaves as QLineEdit.
 */
#pragma once
#include <QLineEdit>

namespace VantrelGUIToolkit {

class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

} // namespace VantrelGUIToolkit

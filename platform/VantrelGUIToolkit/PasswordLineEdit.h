#pragma once
// A line edit for secrets (keys, passwords): it echoes every character as a
// mask, and its text never leaves it through the clipboard or a drag.
#include "LineEdit.h"

namespace VantrelGUIToolkit {

class CPasswordLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr);
    ~CPasswordLineEdit() override;
};

} // namespace VantrelGUIToolkit

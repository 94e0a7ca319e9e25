#include "PasswordLineEdit.h"

namespace VantrelGUIToolkit {

CPasswordLineEdit::CPasswordLineEdit(QWidget* parent)
    : CLineEdit(parent)
{
    // The password echo mode also keeps copy, cut and drag from handing the
    // text out, and tells input methods the text is hidden.
    setEchoMode(QLineEdit::Password);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

CPasswordLineEdit::~CPasswordLineEdit() = default;

} // namespace VantrelGUIToolkit

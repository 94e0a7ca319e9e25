/*
 * Links QLineEdit's inputRejected signal to a handler that shows the refusal tip, if one is set,
 * and then emits SignalInputRefused either way.
 */
#include "ValidateLineEdit.h"

#include <QValidator>

#include "ToolTip.h"

namespace VantrelGUIToolkit {

CValidateLineEdit::CValidateLineEdit(QWidget* parent) : CLineEdit(parent)
{
    connect(this, &QLineEdit::inputRejected, this, &CValidateLineEdit::OnInputRejected);
}

CValidateLineEdit::~CValidateLineEdit() = default;

void CValidateLineEdit::SetRefusalTip(const QString& strTip)
{
    m_strRefusalTip = strTip;
}

bool CValidateLineEdit::IsInputAcceptable() const
{
    const QValidator* pValidator = validator();
    if (!pValidator) return true;
    // validate() takes text and position by reference and may change them, so it gets copies and
    // the field stays as it is.
    QString strText = text();
    int nPos = cursorPosition();
    // Intermediate, a text that could still become valid, counts as not acceptable.
    return pValidator->validate(strText, nPos) == QValidator::Acceptable;
}

void CValidateLineEdit::OnInputRejected()
{
    if (!m_strRefusalTip.isEmpty()) {
        CToolTip::ShowText(mapToGlobal(QPoint(0, height())), m_strRefusalTip, this);
    }
    emit SignalInputRefused();
}

} // namespace VantrelGUIToolkit

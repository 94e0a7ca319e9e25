/*
 * Builds the tag form and keeps the confirm button in step with the name typed. Running the dialog
 * either applies a scripted answer without showing anything or enters the base class's modal loop,
 * and both ways end in the same record of title, time, name and result.
 */
#include "TagEditDialog.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include "ModalScript.h"

namespace VantrelGUIToolkit {

namespace {
const QString kExecCall = QStringLiteral("VantrelGUIToolkit::CTagEditDialog::exec");
}

CTagEditDialog::CTagEditDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(tr("Tag"));
    m_pLabelTime = new QLabel(GetSetUpUiWidget());
    m_pLabelTime->setObjectName(QStringLiteral("m_pLabelTime"));
    m_pEditName = new QLineEdit(GetSetUpUiWidget());
    m_pEditName->setObjectName(QStringLiteral("m_pEditName"));
    auto* pLayout = new QFormLayout(GetSetUpUiWidget());
    pLayout->setContentsMargins(20, 16, 20, 8);
    pLayout->setVerticalSpacing(10);
    pLayout->addRow(tr("Tag Time"), m_pLabelTime);
    pLayout->addRow(tr("Tag Name"), m_pEditName);
    setFixedSize(360, 190);

    ReConnect(this, &CTagEditDialog::OnConfirm);
    connect(m_pEditName, &QLineEdit::textChanged, this, &CTagEditDialog::OnTextChanged);
    // Called once by hand: the empty edit has sent no textChanged yet, and the confirm button must
    // start disabled.
    OnTextChanged(QString());
    m_pEditName->setFocus();
}

CTagEditDialog::~CTagEditDialog() = default;

void CTagEditDialog::SetTagTime(const QString& strTime)
{
    m_pLabelTime->setText(strTime);
}

QString CTagEditDialog::GetTagTime() const
{
    return m_pLabelTime->text();
}

void CTagEditDialog::SetInputText(const QString& strText)
{
    m_pEditName->setText(strText);
}

QString CTagEditDialog::GetInputText() const
{
    return m_pEditName->text();
}

int CTagEditDialog::exec()
{
    QVariant vAnswer;
    int nResult = 0;
    if (CModalScript::TakeAnswer(kExecCall, &vAnswer)) {
        if (vAnswer.type() == QVariant::String) {
            SetInputText(vAnswer.toString());
            // A text goes on as a confirm. SetInputText has already brought the button up to date
            // through textChanged, so a text of blanks finds it disabled below and is rejected.
            vAnswer = 1;
        }
        if (vAnswer.toInt() != 0 && GetConfirmBtn()->isEnabled()) {
            OnConfirm();
        } else {
            reject();
        }
        nResult = result();
    } else {
        nResult = CBaseDialogWithBottom::exec();
    }
    CModalScript::Record(kExecCall, {{"title", windowTitle()}, {"time", GetTagTime()}, {"name", GetInputText()}},
                         parentWidget(), nResult);
    return nResult;
}

void CTagEditDialog::OnConfirm()
{
    // The trim serves the test only: a name with blanks around it is emitted with them.
    if (GetInputText().trimmed().isEmpty()) {
        return;
    }
    // Emitted before accept, so directly connected slots run before the dialog's result is set.
    emit SignalSaveInput(GetTagTime(), GetInputText());
    accept();
}

void CTagEditDialog::OnTextChanged(const QString& strText)
{
    GetConfirmBtn()->setEnabled(!strText.trimmed().isEmpty());
}

} // namespace VantrelGUIToolkit

/*
 * Serves two uses with one form: bShowPreset decides in the constructor whether the name row or
 * the preset row is visible. The confirm keys and the slot share one path, ClickedOKBtn, which
 * refuses an empty name while the name field is shown and otherwise emits a single signal carrying
 * the values of both rows, so a receiver takes the one that fits its use.
 */
#include "InputPresetInfoDlg.h"

#include <QKeyEvent>

#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/ToolTip.h>

#include "ui_InputPresetInfoDlg.h"

namespace {

// The dialog's fixed size (its form sizes itself smaller).
constexpr int kDialogWidth = 324;
constexpr int kDialogHeight = 160;

} // namespace

CInputPresetInfoDlg::CInputPresetInfoDlg(QWidget* parent, bool bShowPreset)
    : VantrelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CInputPresetInfoClass)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    m_pUi->m_pEditName->setValidator(new VantrelGUIToolkit::CRegExpValidator(kDefaultNameBytes, this));
    setFixedSize(kDialogWidth, kDialogHeight);
    m_pUi->m_pEditName->setFocus();
    ReConnect(this, &CInputPresetInfoDlg::ClickedOKBtn);

    m_pUi->labelName->setVisible(!bShowPreset);
    m_pUi->m_pEditName->setVisible(!bShowPreset);
    m_pUi->m_pPresetlabel->setVisible(bShowPreset);
    m_pUi->m_pPresetComboBox->setVisible(bShowPreset);

    for (int nNumber = 1; nNumber <= kPresetItems; ++nNumber) {
        // The label counts from 1 and the item data from 0: "Preset 01" carries 0 and "Preset 256"
        // carries 255.
        m_pUi->m_pPresetComboBox->addItem(tr("Preset ") + QString::asprintf("%02d", nNumber), nNumber - 1);
    }
}

CInputPresetInfoDlg::~CInputPresetInfoDlg() = default;

void CInputPresetInfoDlg::SetNameText(const QString& strName)
{
    m_pUi->m_pEditName->setText(strName);
}

QString CInputPresetInfoDlg::GetNameText() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CInputPresetInfoDlg::SetNameValidator(int nMaxBytes)
{
    m_pUi->m_pEditName->setValidator(new VantrelGUIToolkit::CRegExpValidator(nMaxBytes, this));
}

void CInputPresetInfoDlg::ClickedOKBtn()
{
    const QString strName = GetNameText();
    // Taken in global coordinates because both the tooltip and the receiver of the signal place
    // things on the screen, not inside the dialog.
    const QPoint ptEdit = m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0));
    // Hidden (the preset row instead) the name field asks nothing.
    if (!m_pUi->m_pEditName->isHidden() && strName.isEmpty()) {
        VantrelGUIToolkit::CToolTip::ShowText(ptEdit, tr("Name cannot be empty."), m_pUi->m_pEditName);
        return;
    }
    // With the preset row shown the name may be empty here; with the name row shown the number is
    // that of the hidden combo box.
    emit ClickedOKSig(strName, m_pUi->m_pPresetComboBox->currentData().toInt(), ptEdit);
}

void CInputPresetInfoDlg::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickedOKBtn();
        return;
    default:
        VantrelGUIToolkit::CBaseDialog::keyPressEvent(pEvent);
    }
}

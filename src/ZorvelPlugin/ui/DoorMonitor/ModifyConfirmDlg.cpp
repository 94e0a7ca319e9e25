/*
 * Sets up a fixed-size confirmation dialog by placing its form inside the content widget of the
 * base dialog.
 */
#include "ModifyConfirmDlg.h"

#include "ui_ModifyConfirmDlg.h"

namespace StatusMonitorPlugin {

CModifyConfirmDlg::CModifyConfirmDlg(QWidget* parent)
    : VantrelGUIToolkit::CBaseDialogWithBottom(parent)
    , m_pUi(std::make_unique<Ui::CModifyConfirmDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Confirm"));
    setFixedSize(400, 300);
}

// Defined here because unique_ptr needs the complete form type to delete it.
CModifyConfirmDlg::~CModifyConfirmDlg() = default;

} // namespace StatusMonitorPlugin

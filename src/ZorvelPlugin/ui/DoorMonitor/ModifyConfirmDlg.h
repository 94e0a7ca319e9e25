#pragma once
// Asks "Save new settings?" with confirm and cancel; the caller runs it with
// exec() and reads the result.
#include <memory>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

namespace Ui {
class CModifyConfirmDlg;
}

namespace StatusMonitorPlugin {

class CModifyConfirmDlg : public VantrelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CModifyConfirmDlg(QWidget* parent = nullptr);
    ~CModifyConfirmDlg() override;

private:
    std::unique_ptr<Ui::CModifyConfirmDlg> m_pUi;
};

} // namespace StatusMonitorPlugin

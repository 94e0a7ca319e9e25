#pragma once
// The small floating window that carries one PTZ panel beside the video: a
// frameless, always-on-top toolkit dialog of a fixed size with the title
// "PTZ" and the toolkit's close button. It is created hidden with an unbound
// panel; its owner shows it and binds the panel to a camera
// (GetPTZControlWnd()->SetCamera(...)). The close button switches the
// panel's 3D positioning off when it is on, unbinds the panel and hides the
// window; showing it again shows the same, now unbound, panel. The panel
// goes with the dialog.
//
//   CPTZControlDialog* pDialog = new CPTZControlDialog(pOwner);
//   pDialog->GetPTZControlWnd()->SetCamera(pCamera, std::string());
//   pDialog->show();
#include <VantrelGUIToolkit/BaseDialog.h>

class CPTZControlWnd;

class CPTZControlDialog : public VantrelGUIToolkit::CBaseDialog
{
    Q_OBJECT
public:
    // The window's fixed size.
    static constexpr int kWidth = 215;
    static constexpr int kHeight = 390;

    explicit CPTZControlDialog(QWidget* pParent);
    ~CPTZControlDialog() override;

    // The dialog's panel (owned by the dialog through Qt parenthood).
    CPTZControlWnd* GetPTZControlWnd() const { return m_pPTZControlWnd; }

public slots:
    // The close button: 3D positioning off (when on), the panel unbound, the
    // window hidden.
    void OnClickedCloseBtn();

private:
    CPTZControlWnd* m_pPTZControlWnd = nullptr;
};

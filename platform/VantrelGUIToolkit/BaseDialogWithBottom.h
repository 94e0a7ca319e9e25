#pragma once
// The toolkit's dialog frame with a bottom bar of confirm and cancel
// buttons. Confirm accepts and cancel rejects the dialog, unless the dialog
// routes the confirm button elsewhere with ReConnect().
#include "BaseDialog.h"

class QPushButton;

namespace VantrelGUIToolkit {

class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT
public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);
    ~CBaseDialogWithBottom() override;

    QPushButton* GetConfirmBtn() const { return m_pBtnConfirm; }
    void SetConfirmBtnVisible(bool bVisible);
    void SetCancelBtnText(const QString& strText);
    // The confirm button stops accepting the dialog and calls the receiver's
    // slot (given with SLOT()) instead.
    void ReConnect(const QObject* pReceiver, const char* szMember);

private:
    QPushButton* m_pBtnConfirm = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};

} // namespace VantrelGUIToolkit

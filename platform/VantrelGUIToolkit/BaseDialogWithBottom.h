#pragma once
// The toolkit's dialog frame with a bottom bar of confirm and cancel
// buttons. Confirm accepts and cancel rejects the dialog, unless the dialog
// routes the confirm button elsewhere with ReConnect().
#include <type_traits>

#include <QPushButton>

#include "BaseDialog.h"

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
    // slot instead.
    template <typename TReceiver, typename TSlot,
              typename = typename std::enable_if<std::is_member_function_pointer<TSlot>::value>::type>
    void ReConnect(const TReceiver* pReceiver, TSlot pfnSlot)
    {
        DropConfirmAccept();
        connect(m_pBtnConfirm, &QPushButton::clicked, pReceiver, pfnSlot);
    }
    // The same for a slot given as a signature string.
    void ReConnect(const QObject* pReceiver, const char* szMember);
    // Both buttons to the receiver's slots: confirm no longer accepts and
    // cancel no longer rejects the dialog by itself.
    template <typename TReceiver, typename TConfirmSlot, typename TCancelSlot,
              typename = typename std::enable_if<std::is_member_function_pointer<TConfirmSlot>::value
                                                 && std::is_member_function_pointer<TCancelSlot>::value>::type>
    void ReConnect(const TReceiver* pReceiver, TConfirmSlot pfnConfirm, TCancelSlot pfnCancel)
    {
        ReConnect(pReceiver, pfnConfirm);
        DropCancelReject();
        connect(m_pBtnCancel, &QPushButton::clicked, pReceiver, pfnCancel);
    }

private:
    void DropConfirmAccept();
    void DropCancelReject();

    QPushButton* m_pBtnConfirm = nullptr;
    QPushButton* m_pBtnCancel = nullptr;
};

} // namespace VantrelGUIToolkit

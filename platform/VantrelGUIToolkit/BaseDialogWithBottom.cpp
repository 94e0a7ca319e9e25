/*
 * Adds a fixed bar with confirm and cancel buttons below the content area of the base frame. Both
 * buttons start out connected to accept and reject. ReConnect first drops such a default
 * connection and then connects the receiver, which from then on decides whether the dialog closes.
 */
#include "BaseDialogWithBottom.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace VantrelGUIToolkit {

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent)
{
    QWidget* pBottomBar = new QWidget(this);
    pBottomBar->setObjectName(QStringLiteral("m_pBottomBar"));
    pBottomBar->setFixedHeight(48);
    pBottomBar->setAttribute(Qt::WA_StyledBackground, true);
    pBottomBar->setStyleSheet(QStringLiteral(
        "#m_pBottomBar { background-color: #eef0f3; border-top: 1px solid #d5d9df; }"
        "QPushButton { min-width: 80px; min-height: 26px; }"));
    QHBoxLayout* pLayout = new QHBoxLayout(pBottomBar);
    pLayout->setContentsMargins(10, 0, 10, 0);
    pLayout->setSpacing(10);
    m_pBtnConfirm = new QPushButton(tr("OK"), pBottomBar);
    m_pBtnConfirm->setObjectName(QStringLiteral("m_pBtnConfirm"));
    // Enter in the dialog presses this button unless another button takes over as default.
    m_pBtnConfirm->setDefault(true);
    m_pBtnCancel = new QPushButton(tr("Cancel"), pBottomBar);
    m_pBtnCancel->setObjectName(QStringLiteral("m_pBtnCancel"));
    pLayout->addStretch(1);
    pLayout->addWidget(m_pBtnConfirm);
    pLayout->addWidget(m_pBtnCancel);
    // Appended last, so it lands below the content, whose stretch factor takes the spare height.
    GetFrameLayout()->addWidget(pBottomBar);

    connect(m_pBtnConfirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

CBaseDialogWithBottom::~CBaseDialogWithBottom() = default;

void CBaseDialogWithBottom::SetConfirmBtnVisible(bool bVisible)
{
    m_pBtnConfirm->setVisible(bVisible);
}

void CBaseDialogWithBottom::SetCancelBtnText(const QString& strText)
{
    m_pBtnCancel->setText(strText);
}

void CBaseDialogWithBottom::DropConfirmAccept()
{
    // Has to name the same signal and slot as the connect in the constructor; receivers set
    // through ReConnect are not touched.
    disconnect(m_pBtnConfirm, &QPushButton::clicked, this, &QDialog::accept);
}

void CBaseDialogWithBottom::DropCancelReject()
{
    disconnect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// szMember is what SLOT() yields. The signal is named without its checked flag, so the slot can
// take no arguments.
void CBaseDialogWithBottom::ReConnect(const QObject* pReceiver, const char* szMember)
{
    DropConfirmAccept();
    // The slot arrives as a signature string, so only a string connection can name it.
    connect(m_pBtnConfirm, SIGNAL(clicked()), pReceiver, szMember);
}

} // namespace VantrelGUIToolkit

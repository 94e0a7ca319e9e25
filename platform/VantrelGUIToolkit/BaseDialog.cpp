/*
 * Builds a frameless dialog from a title bar above a content area and replaces the window handling
 * that the missing decoration would give. The title bar's mouse events come in through
 * eventFilter, which moves the dialog during a drag. Forms and widgets go into the content area,
 * and window state changes are passed on as a signal.
 */
#include "BaseDialog.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace VantrelGUIToolkit {

CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    m_pFrameLayout = new QVBoxLayout(this);
    m_pFrameLayout->setContentsMargins(1, 1, 1, 1);
    m_pFrameLayout->setSpacing(0);

    m_pTitleBar = new QWidget(this);
    // The style sheet below selects by object name, so a name changed here must be changed there
    // too.
    m_pTitleBar->setObjectName(QStringLiteral("m_pTitleBar"));
    m_pTitleBar->setFixedHeight(32);
    m_pTitleBar->setAttribute(Qt::WA_StyledBackground, true);
    m_pTitleBar->setStyleSheet(QStringLiteral(
        "#m_pTitleBar { background-color: #2d3642; }"
        "#m_pLabelTitle { color: #ffffff; font-weight: bold; }"
        "#m_pBtnClose { color: #d0d6de; border: none; font-size: 16px; }"
        "#m_pBtnClose:hover { color: #ffffff; background-color: #c0392b; }"));
    QHBoxLayout* pTitleLayout = new QHBoxLayout(m_pTitleBar);
    pTitleLayout->setContentsMargins(10, 0, 0, 0);
    m_pLabelTitle = new QLabel(m_pTitleBar);
    m_pLabelTitle->setObjectName(QStringLiteral("m_pLabelTitle"));
    m_pBtnClose = new QPushButton(QStringLiteral("\u00d7"), m_pTitleBar);
    m_pBtnClose->setObjectName(QStringLiteral("m_pBtnClose"));
    m_pBtnClose->setFixedSize(32, 32);
    // Without focus the button stays out of the tab order and does not take the focus from the
    // form when clicked.
    m_pBtnClose->setFocusPolicy(Qt::NoFocus);
    // Hidden until SetCloseBtnVisible(true) is called.
    m_pBtnClose->setVisible(false);
    pTitleLayout->addWidget(m_pLabelTitle, 1);
    pTitleLayout->addWidget(m_pBtnClose);
    m_pTitleBar->installEventFilter(this);

    m_pSetUpUiWidget = new QWidget(this);
    m_pSetUpUiWidget->setObjectName(QStringLiteral("m_pSetUpUiWidget"));

    m_pFrameLayout->addWidget(m_pTitleBar);
    m_pFrameLayout->addWidget(m_pSetUpUiWidget, 1);

    // The title bar's button closes the window as any close does: the
    // dialog's closeEvent runs, and a shown dialog is rejected.
    connect(m_pBtnClose, &QPushButton::clicked, this, &QWidget::close);
}

CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::SetTitle(const QString& strTitle)
{
    m_pLabelTitle->setText(strTitle);
    setWindowTitle(strTitle);
}

void CBaseDialog::SetCloseBtnVisible(bool bVisible)
{
    m_pBtnClose->setVisible(bVisible);
}

void CBaseDialog::SetContentWnd(QWidget* pWnd)
{
    if (!pWnd) {
        return;
    }
    // The layout is made on first use or taken over from a form already set up here. A second
    // widget is added to the first, not put in its place.
    QLayout* pLayout = m_pSetUpUiWidget->layout();
    if (!pLayout) {
        pLayout = new QVBoxLayout(m_pSetUpUiWidget);
        pLayout->setContentsMargins(0, 0, 0, 0);
    }
    pLayout->addWidget(pWnd);
}

void CBaseDialog::changeEvent(QEvent* pEvent)
{
    QDialog::changeEvent(pEvent);
    if (pEvent->type() == QEvent::WindowStateChange) {
        emit SignalWndSizeStatusChanged();
    }
}

bool CBaseDialog::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pTitleBar) {
        switch (pEvent->type()) {
        case QEvent::MouseButtonPress: {
            QMouseEvent* pMouse = static_cast<QMouseEvent*>(pEvent);
            if (pMouse->button() == Qt::LeftButton) {
                m_bDragging = true;
                // Pressed at (510, 310) with the frame at (500, 300), the offset is (10, 10); a
                // move to (530, 320) then puts the frame at (520, 310).
                m_ptDragOffset = pMouse->globalPos() - frameGeometry().topLeft();
            }
            break;
        }
        case QEvent::MouseMove:
            // A maximised window stays where it is, even while the button is held.
            if (m_bDragging && !isMaximized()) {
                move(static_cast<QMouseEvent*>(pEvent)->globalPos() - m_ptDragOffset);
            }
            break;
        case QEvent::MouseButtonRelease:
            m_bDragging = false;
            break;
        default:
            break;
        }
    }
    // The title bar's events are watched, not consumed, so they still go on to the widget.
    return QDialog::eventFilter(pWatched, pEvent);
}

} // namespace VantrelGUIToolkit

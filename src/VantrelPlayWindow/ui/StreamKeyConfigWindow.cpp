/*
 * Asks for a camera's stream key, has the camera check it and stores it when it is accepted. The
 * same class serves as a panel inside a parent, where FitToParent picks the full form or a lone
 * button, and as the pop-up which that button opens. Both need SetCamera first, since the button
 * slots return without a camera. A key accepted in the pop-up hides the panel too and is passed on
 * through the panel's own SignalStreamKeyCorrect.
 */
#include "StreamKeyConfigWindow.h"

#include <QRegularExpression>

#include <VantrelGUIToolkit/IndependentWindow.h>
#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <vantreldesk/ITelunoCamera.h>

#include "ui_StreamKeyConfigWindow.h"

namespace VantrelPlayWindow {

namespace {

// The longest key, in bytes of the local code page, the key field takes.
constexpr int kKeyFieldMaxBytes = 16;

// The pop-up copy: its fixed size, the gap to the button and the room it
// needs, gap included, to open right of the button.
constexpr int kPopupWidth = 280;
constexpr int kPopupHeight = 160;
constexpr int kPopupGap = 6;
constexpr int kPopupRoomRight = kPopupWidth + kPopupGap;
constexpr int kPopupShiftLeft = kPopupWidth + 2 * kPopupGap;

const char* const kInfoStylePopup = "color: rgb(0, 0, 0);";
const char* const kInfoStyleOverVideo = "color: rgb(255, 255, 255);";

// A key holds ASCII letters and digits only.
bool IsKeyOfLettersAndDigits(const QString& strKey)
{
    // The anchored pattern must match the whole key: "ab12" passes and "ab-12" fails. An empty key
    // fails as well, so the caller handles it first.
    static const QRegularExpression s_rx(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z]+")));
    return s_rx.match(strKey).hasMatch();
}

} // namespace

CStreamKeyConfigWindow::CStreamKeyConfigWindow(int iMargin, QWidget* pParent, bool bPopup)
    : QFrame(pParent), m_pUi(new Ui::UiStreamKeyConfigWindow), m_iMargin(iMargin), m_pCamera(nullptr)
{
    m_pUi->setupUi(this);
    if (bPopup) {
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        m_pUi->m_pLabelInfo->setStyleSheet(QString::fromLatin1(kInfoStylePopup));
    } else {
        m_pUi->m_pLabelInfo->setStyleSheet(QString::fromLatin1(kInfoStyleOverVideo));
    }
    m_pUi->m_pLineEditStreamKey->setPlaceholderText(tr("Stream Key"));
    m_pUi->m_pLineEditStreamKey->setValidator(new VantrelGUIToolkit::CRegExpValidator(kKeyFieldMaxBytes, this));
    connect(m_pUi->m_pBtnOK, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnOKBtnClicked);
    connect(m_pUi->m_pBtnStreamKey, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnStreamKeyBtnClicked);
}

CStreamKeyConfigWindow::~CStreamKeyConfigWindow() = default;

// The camera is not owned and must outlive its use here. Null makes both button slots do nothing
// and leaves the field's text as it was.
void CStreamKeyConfigWindow::SetCamera(vantreldesk::ITelunoCamera* pCamera)
{
    m_pCamera = pCamera;
    if (m_pCamera) {
        m_pUi->m_pLineEditStreamKey->setText(VantrelGUIToolkit::ConvertToUnicode(m_pCamera->GetStreamKey().c_str()));
    }
}

void CStreamKeyConfigWindow::FitToParent()
{
    adjustSize();
    QWidget* pParent = parentWidget();
    if (!pParent) {
        return;
    }
    const int nWidth = pParent->width() - 2 * m_iMargin;
    const int nHeight = pParent->height() - 2 * m_iMargin;
    setGeometry(m_iMargin, m_iMargin, nWidth, nHeight);
    // The size left after the margins decides: with a margin of 5, a parent of 400 by 300 is
    // judged as 390 by 290, and both sides must be large enough.
    const bool bFull = nWidth >= kFullPageWidth && nHeight >= kFullPageHeight;
    m_pUi->m_pStackedWidget->setCurrentIndex(bFull ? kPageFull : kPageButton);
}

void CStreamKeyConfigWindow::OnOKBtnClicked()
{
    if (!m_pCamera) {
        return;
    }
    const QString strKey = m_pUi->m_pLineEditStreamKey->text();
    // An empty key skips the character test and is left for the camera to judge.
    if (!m_pUi->m_pLineEditStreamKey->isHidden() && !strKey.isEmpty() && !IsKeyOfLettersAndDigits(strKey)) {
        ShowKeyFieldTip(tr("Only the numeric and letter are valid."));
        return;
    }
    const std::string strLocalKey = VantrelGUIToolkit::ConvertFromUnicode(strKey).toStdString();
    if (m_pCamera->CheckStreamKey(strLocalKey)) {
        // The key is stored before the signal goes out, so receivers already find it in the
        // camera.
        m_pCamera->SetStreamKey(strLocalKey, true);
        hide();
        emit SignalStreamKeyCorrect();
    } else {
        ShowKeyFieldTip(tr("Stream key is not correct."));
    }
}

void CStreamKeyConfigWindow::OnStreamKeyBtnClicked()
{
    if (!m_pCamera) {
        return;
    }
    // The pop-up is made once and reused, so its signals are connected only once. It has no
    // parent, and the unique_ptr alone frees it.
    if (!m_pPopupWindow) {
        m_pPopupWindow.reset(new CStreamKeyConfigWindow(1, nullptr, true));
        connect(m_pPopupWindow.get(), &CStreamKeyConfigWindow::SignalStreamKeyCorrect, this, &QWidget::hide);
        connect(m_pPopupWindow.get(), &CStreamKeyConfigWindow::SignalStreamKeyCorrect,
                this, &CStreamKeyConfigWindow::SignalStreamKeyCorrect);
    }
    // Done at every opening, so the pop-up follows a change of camera and shows the stored key
    // again.
    m_pPopupWindow->SetCamera(m_pCamera);
    m_pPopupWindow->setFixedSize(kPopupWidth, kPopupHeight);

    const QRect rcButton = m_pUi->m_pBtnStreamKey->geometry();
    QPoint pt = mapToGlobal(rcButton.topRight() + QPoint(kPopupGap, 0));
    if (QWidget* pWindow = VantrelGUIToolkit::GetIndependentWindow(this)) {
        const QRect rcWindow = pWindow->geometry();
        if (pt.x() + kPopupRoomRight > rcWindow.right()) {
            // With a button 100 wide ending at x 1000, pt.x is 1006. If the window ends at 1279,
            // 1006 + 286 is too far, so x becomes 1006 - 292 - 100 = 614 and the pop-up ends just
            // left of the button.
            pt.setX(pt.x() - kPopupShiftLeft - rcButton.width());
        }
        if (pt.y() + kPopupHeight > rcWindow.bottom()) {
            // This lines up the two bottom edges: a button 30 high at y 700 puts the pop-up at 700
            // + 30 - 160 = 570.
            pt.setY(pt.y() + rcButton.height() - kPopupHeight);
        }
    }
    m_pPopupWindow->move(pt);
    m_pPopupWindow->show();
}

void CStreamKeyConfigWindow::ShowKeyFieldTip(const QString& strText)
{
    m_pUi->m_pLineEditStreamKey->setFocus();
    VantrelGUIToolkit::CToolTip::ShowText(m_pUi->m_pLineEditStreamKey->mapToGlobal(QPoint(0, 0)), strText,
                                          m_pUi->m_pLineEditStreamKey);
}

} // namespace VantrelPlayWindow

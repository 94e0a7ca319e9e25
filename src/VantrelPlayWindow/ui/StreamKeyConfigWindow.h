#pragma once
// The stream-key prompt of a pane: it lies over the video area, asks for the
// key of an encrypted cloud-service stream, has the camera check it and,
// once the camera accepts it, has the camera store it and hides.
//
//   m_pStreamKeyWindow = new CStreamKeyConfigWindow(1, this, false);
//   m_pStreamKeyWindow->hide();
//   ...
//   m_pStreamKeyWindow->SetCamera(dynamic_cast<vantreldesk::ITelunoCamera*>(pCamera));
//   m_pStreamKeyWindow->show();
//   ...  (resizeEvent)  m_pStreamKeyWindow->FitToParent();
//
// A window smaller than kFullPageWidth x kFullPageHeight shows only a
// "Stream Key" button, which opens the same prompt as a pop-up beside it.
#include <memory>

#include <QFrame>

namespace vantreldesk {
class ITelunoCamera;
}

namespace Ui {
class UiStreamKeyConfigWindow;
}

namespace VantrelPlayWindow {

class CStreamKeyConfigWindow : public QFrame
{
    Q_OBJECT
public:
    // The smallest window that shows the whole prompt.
    static constexpr int kFullPageWidth = 260;
    static constexpr int kFullPageHeight = 140;
    // The pages of the form.
    static constexpr int kPageFull = 0;
    static constexpr int kPageButton = 1;

    // iMargin: the gap kept to each edge of the parent by FitToParent.
    // bPopup: a frameless pop-up window (the copy opened by the button)
    // instead of a child frame.
    CStreamKeyConfigWindow(int iMargin, QWidget* pParent, bool bPopup);
    ~CStreamKeyConfigWindow() override;

    // The camera whose key is asked for (not owned; null: both buttons do
    // nothing). A camera's stored key fills the key field.
    void SetCamera(vantreldesk::ITelunoCamera* pCamera);
    // Covers the parent less the margin on every side and picks the full
    // prompt or the button by the resulting size.
    void FitToParent();

public slots:
    void OnOKBtnClicked();
    void OnStreamKeyBtnClicked();

signals:
    // The camera accepted the key and stored it.
    void SignalStreamKeyCorrect();

private:
    void ShowKeyFieldTip(const QString& strText);

    std::unique_ptr<Ui::UiStreamKeyConfigWindow> m_pUi;
    int m_iMargin;
    vantreldesk::ITelunoCamera* m_pCamera;
    // The pop-up copy, made on the first press of "Stream Key".
    std::unique_ptr<CStreamKeyConfigWindow> m_pPopupWindow;
};

} // namespace VantrelPlayWindow

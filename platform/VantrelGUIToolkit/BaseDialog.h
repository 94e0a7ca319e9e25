#pragma once
// The toolkit's dialog frame: a title bar with the title and a close button
// over a content area. A designer form is built on GetSetUpUiWidget(); a
// ready widget can be placed there with SetContentWnd(). The frame has no
// window decoration of its own and is moved by dragging its title bar. Its
// close button closes the dialog (closeEvent, then reject).
#include <QDialog>
#include <QPoint>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace VantrelGUIToolkit {

class CBaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    // The widget that receives a form (it has no layout until one is set).
    QWidget* GetSetUpUiWidget() const { return m_pSetUpUiWidget; }
    void SetTitle(const QString& strTitle);
    void SetCloseBtnVisible(bool bVisible);
    QPushButton* GetCloseBtn() const { return m_pBtnClose; }
    // Makes the widget the dialog's content, filling the content area.
    void SetContentWnd(QWidget* pWnd);

signals:
    // The window was maximised, minimised or restored.
    void SignalWndSizeStatusChanged();

protected:
    // The frame's vertical layout: title bar, content area, and whatever a
    // derived dialog adds below.
    QVBoxLayout* GetFrameLayout() const { return m_pFrameLayout; }
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QVBoxLayout* m_pFrameLayout = nullptr;
    QWidget* m_pTitleBar = nullptr;
    QLabel* m_pLabelTitle = nullptr;
    QPushButton* m_pBtnClose = nullptr;
    QWidget* m_pSetUpUiWidget = nullptr;
    QPoint m_ptDragOffset;
    bool m_bDragging = false;
};

} // namespace VantrelGUIToolkit

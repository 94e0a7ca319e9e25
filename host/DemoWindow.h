#pragma once
#include <QMainWindow>
#include <QPointer>

class QCloseEvent;
class QLabel;

// The demo host's main window: the plug-in's page and the host's
// information area (the newest notice) at the bottom.
class CDemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CDemoWindow(QWidget* pPage, const QString& strTitle, QWidget* parent = nullptr);

    // Gives the page back, so that the window does not delete it with itself
    // (the plug-in does). A page that the plug-in deleted while it was in
    // the window has left the window already.
    void TakePage();

signals:
    // The operator closed the window.
    void Closed();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    void OnNotice(const QString& strText);

private:
    QPointer<QWidget> m_pPage;
    QLabel* m_pNotice;
};

#pragma once
#include <QMainWindow>

class QCloseEvent;
class QLabel;

// The demo host's main window: the plug-in's page and the host's
// information area (the newest notice) at the bottom.
class CDemoWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit CDemoWindow(QWidget* pPage, const QString& strTitle, QWidget* parent = nullptr);

    // Gives the page back before the window goes, so that the plug-in deletes it.
    void TakePage();

signals:
    // The operator closed the window.
    void Closed();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private slots:
    void OnNotice(const QString& strText);

private:
    QWidget* m_pPage;
    QLabel* m_pNotice;
};

/*
 * Frames a page it does not own for good, and shows each notice with its time below it.
 */
#include "DemoWindow.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QStatusBar>

#include <ViewBroker/InformationMgr.h>

CDemoWindow::CDemoWindow(QWidget* pPage, const QString& strTitle, QWidget* parent)
    : QMainWindow(parent), m_pPage(pPage), m_pNotice(new QLabel(this))
{
    setWindowTitle(strTitle);
    // The window becomes the page's parent and would delete it, hence TakePage before the window
    // goes.
    setCentralWidget(m_pPage);
    m_pNotice->setObjectName(QStringLiteral("m_pLabelHostNotice"));
    statusBar()->addWidget(m_pNotice, 1);
    connect(CUiSingleton<ViewBroker::CInformationMgr>::Instance(), &ViewBroker::CInformationMgr::SignalNoticeShown,
            this, &CDemoWindow::OnNotice);
}

void CDemoWindow::TakePage()
{
    // The QPointer is null once the page was deleted elsewhere, or taken before.
    if (m_pPage) {
        takeCentralWidget();
        m_pPage->setParent(nullptr);
        m_pPage = nullptr;
    }
}

void CDemoWindow::OnNotice(const QString& strText)
{
    m_pNotice->setText(QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss  ")) + strText);
}

void CDemoWindow::closeEvent(QCloseEvent* pEvent)
{
    QMainWindow::closeEvent(pEvent);
    emit Closed();
}

#pragma once
// Answers a modal dialog (a QDialog or a QMessageBox) that the code under
// test opens and runs with exec(): the answer waits until the dialog is the
// active modal widget, hands it to a check, then closes it (rejects it,
// unless the check already closed it).
//
//   TestSupport::CModalAnswer answer([](QDialog* pDialog) {
//       QCOMPARE(pDialog->windowTitle(), QStringLiteral("Picture preview"));
//   });
//   QTest::mouseDClick(pLabel, Qt::LeftButton);   // opens the dialog, returns when it is closed
//   QCOMPARE(answer.Shown(), 1);
//   QCOMPARE(answer.DialogClass(), QStringLiteral("StatusMonitorPlugin::CDlgPreviewPicture"));
//
//   // A message box answered with one of its buttons:
//   TestSupport::CModalAnswer yes = TestSupport::CModalAnswer::Button(QMessageBox::Yes);
//
// It looks every 10 ms and gives up after nTimeoutMs; it answers one dialog.
#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace TestSupport {

class CModalAnswer
{
public:
    explicit CModalAnswer(std::function<void(QDialog*)> fnCheck, int nTimeoutMs = 5000)
        : m_pState(std::make_shared<State>())
    {
        m_pState->fnCheck = std::move(fnCheck);
        m_pState->nTimeoutMs = nTimeoutMs;
        m_pState->timer.setInterval(10);
        State* pState = m_pState.get();
        QObject::connect(&pState->timer, &QTimer::timeout, [pState]() { pState->Look(); });
        pState->timer.start();
    }

    // Answers a message box by clicking its button of the given kind.
    static CModalAnswer Button(QMessageBox::StandardButton enumButton, int nTimeoutMs = 5000)
    {
        return CModalAnswer(
            [enumButton](QDialog* pDialog) {
                if (auto* pBox = qobject_cast<QMessageBox*>(pDialog)) {
                    if (QAbstractButton* pButton = pBox->button(enumButton)) {
                        pButton->click();
                    }
                }
            },
            nTimeoutMs);
    }

    // How many dialogs it answered (0 or 1).
    int Shown() const { return m_pState->nShown; }
    // The class of the answered dialog; empty when none came.
    QString DialogClass() const { return m_pState->strClass; }

private:
    struct State
    {
        void Look()
        {
            nWaited += timer.interval();
            QDialog* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!pDialog && nWaited < nTimeoutMs) {
                return;
            }
            timer.stop();
            if (!pDialog) {
                return;
            }
            strClass = QString::fromLatin1(pDialog->metaObject()->className());
            ++nShown;
            fnCheck(pDialog);
            if (pDialog->isVisible()) {
                pDialog->reject();
            }
        }

        std::function<void(QDialog*)> fnCheck;
        QTimer timer;
        int nTimeoutMs = 0;
        int nWaited = 0;
        int nShown = 0;
        QString strClass;
    };
    // Shared, so that an answer can be returned by value while its timer runs.
    std::shared_ptr<State> m_pState;
};

} // namespace TestSupport

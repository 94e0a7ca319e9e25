#include "Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace VantrelGUIToolkit {

void qWait(int iMs)
{
    QDeadlineTimer deadline(iMs < 0 ? 0 : iMs);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(deadline.remainingTime()));
        // deleteLater() of a running slot is carried out here as well, as it
        // would be once control is back in the main loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (deadline.hasExpired()) {
            break;
        }
        QThread::msleep(static_cast<unsigned long>(qMin<qint64>(5, deadline.remainingTime())));
    } while (!deadline.hasExpired());
}

} // namespace VantrelGUIToolkit

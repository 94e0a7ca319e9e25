/*
 * Carries SIGINT and SIGTERM from a signal handler into the Qt event loop, which then quits.
 * Install creates the process-wide pair in g_fdPair and has to run before an object is
 * constructed, since the constructor sets up no notifier without it. OnSignal sends the signal's
 * number as one byte; OnReadable drains the pair, keeps the first number and ends the loop.
 */
#include "TerminationSignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

namespace {

int g_fdPair[2] = {-1, -1}; // [0]: written by the handler, [1]: read on the GUI thread

const int kSignals[] = {SIGINT, SIGTERM};

void OnSignal(int nSignal)
{
    // The interrupted code may be about to read errno, so the write must not leave its own value
    // there.
    const int nSavedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(nSignal);
    // Non-blocking: should the pair ever be full, one pending byte is enough.
    const ssize_t nWritten = ::write(g_fdPair[0], &byte, 1);
    (void)nWritten;
    errno = nSavedErrno;
}

} // namespace

bool CTerminationSignals::Install(QString* pError)
{
    auto fail = [pError](const QString& strWhat) {
        if (pError) *pError = strWhat + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    };
    if (g_fdPair[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_fdPair) != 0) {
            return fail(QStringLiteral("cannot create the socket pair for signals"));
        }
    }
    for (int nSignal : kSignals) {
        struct sigaction previous;
        if (::sigaction(nSignal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        // System calls the signal interrupts are restarted where the system allows it, instead of
        // failing with EINTR.
        action.sa_flags = SA_RESTART;
        if (::sigaction(nSignal, &action, nullptr) != 0) {
            return fail(QStringLiteral("cannot handle signal %1").arg(nSignal));
        }
    }
    return true;
}

CTerminationSignals::CTerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (g_fdPair[1] >= 0) {
        m_pNotifier = new QSocketNotifier(g_fdPair[1], QSocketNotifier::Read, this);
        connect(m_pNotifier, &QSocketNotifier::activated, this, &CTerminationSignals::OnReadable);
    }
}

void CTerminationSignals::OnReadable()
{
    unsigned char buffer[16];
    ssize_t nRead = 0;
    // Reads until the non-blocking socket is empty; with SIGTERM (15) and then SIGINT (2) waiting,
    // m_nSignal stays 15.
    while ((nRead = ::read(g_fdPair[1], buffer, sizeof buffer)) > 0) {
        if (m_nSignal == 0) {
            m_nSignal = buffer[0];
        }
    }
    if (m_nSignal != 0) {
        emit Received(m_nSignal);
        QCoreApplication::quit();
    }
}

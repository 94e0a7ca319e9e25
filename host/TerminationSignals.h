#pragma once
// Ends the demo cleanly on SIGINT (Ctrl-C) and SIGTERM (kill, the end of a
// run under a virtual X server): the signal handler only writes the signal's
// number to a socket pair; a QSocketNotifier on the other end reads it on the
// GUI thread and quits the event loop, so that main() releases the plug-in and
// closes the journal as on a normal exit.
#include <QObject>

class QSocketNotifier;

class CTerminationSignals : public QObject
{
    Q_OBJECT
public:
    // Installs the handlers; call it before the application object, so that a
    // signal that comes during start-up is not lost (it is answered once the
    // event loop runs). A signal that was ignored when the program started
    // (a background job of a shell) stays ignored. False with the reason when
    // the socket pair or a handler cannot be set up.
    static bool Install(QString* pError);

    // Watches the socket pair; needs the application object.
    explicit CTerminationSignals(QObject* parent = nullptr);

    // The signal that ended the run; 0 while none has come.
    int ReceivedSignal() const { return m_nSignal; }

signals:
    void Received(int nSignal);

private slots:
    void OnReadable();

private:
    QSocketNotifier* m_pNotifier = nullptr;
    int m_nSignal = 0;
};

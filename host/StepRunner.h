#pragma once
// The demo's step runner: a list of operator steps, written on the command
// line separated by ';', applied one after another to each pane it is given.
//
//   N            choose menu item N as the operator would (a disabled or
//                missing item: nothing happens)
//   wait=MS      let MS milliseconds pass (the event loop runs meanwhile)
//   16=TIME      precise position: play from TIME (yyyy-MM-ddThh:mm:ss)
//   14=R/B/F     converted play with resolution R, bit rate B, frame rate F
//   press=X,Y    a left click at X,Y in the pane
//   hold=X,Y     a left press at X,Y in the pane, the button kept down
//   drag=X1,Y1,X2,Y2  a drag with the left button from X1,Y1 to X2,Y2 in the pane
//   menu=X,Y     a right click at X,Y in the pane (its context menu opens)
//   hover=X,Y    the mouse comes into the pane and rests at X,Y
//   name=TEXT    type TEXT into the open name dialog (snapshot or tag) and press OK
//   cancel       close the open dialog with Cancel
//
// On a live pane (ParseLive) a number is a live-view action (1 to 44), the
// playback values 16= and 14= do not exist, and one more step does:
//
//   cycle=ID,ID,...@SECS  cycle the pane through the cameras, SECS seconds each
//
// The parser checks every step before anything runs; the runner drives a
// target through IStepTarget, which the pane side implements.
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

struct DemoStep
{
    enum class Kind { MenuItem, Wait, PrecisePosition, ConvertPlay, Press, Hold, Drag, ContextMenu, Hover, Name, Cancel, Cycle };

    Kind enumKind = Kind::Wait;
    QString strText;        // the step as written (for messages)
    int nMenuId = 0;        // MenuItem
    int nWaitMs = 0;        // Wait
    QDateTime dtTime;       // PrecisePosition (local time)
    int nResolution = 0;    // ConvertPlay
    int nBitRate = 0;
    int nFrameRate = 0;
    QPoint ptPress;         // Press, Hold, ContextMenu, Hover; Drag: where it starts
    QPoint ptRelease;       // Drag: where it ends
    QString strName;        // Name
    QVector<uint> vecCycleCameras; // Cycle: the camera ids in their order
    int nCycleSeconds = 0;  // Cycle: the time each camera shows
};

// What a step does to one pane. Each operation returns whether it was carried
// out; false is the operator's "nothing happened" (a disabled item, no dialog
// open), never an error of the run.
class IStepTarget
{
public:
    virtual ~IStepTarget() = default;
    virtual QString StepTargetName() const = 0;
    virtual bool ChooseMenuItem(int nMenuId) = 0;
    virtual bool PlayFromPosition(const QDateTime& dtTime) = 0;
    virtual bool ConvertPlay(int nResolution, int nBitRate, int nFrameRate) = 0;
    virtual bool PressAt(const QPoint& ptPress) = 0;
    virtual bool HoldAt(const QPoint& ptPress) = 0;
    virtual bool DragFromTo(const QPoint& ptFrom, const QPoint& ptTo) = 0;
    virtual bool OpenContextMenuAt(const QPoint& ptAt) = 0;
    virtual bool HoverAt(const QPoint& ptAt) = 0;
    virtual bool AcceptCustomName(const QString& strName) = 0;
    virtual bool CancelDialog() = 0;
    virtual bool StartCycle(const QVector<uint>& vecCameraIds, int nCycleSeconds) = 0;
};

class CStepRunner : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxWaitMs = 600000;
    static constexpr int kPrecisePositionId = 16;
    static constexpr int kConvertPlayId = 14;

    // The live-view action codes a live step may name.
    static constexpr int kLastLiveAction = 44;
    static constexpr int kMaxCycleSeconds = 86400;
    static constexpr int kMaxCycleCameras = 64;

    // Parses strSteps for a playback pane; menu ids must lie in
    // 1..nMaxMenuId. On an error returns false, leaves vecSteps empty and
    // names the step in *pError.
    static bool Parse(const QString& strSteps, int nMaxMenuId, QVector<DemoStep>& vecSteps, QString* pError);
    // The same for a live pane: action codes 1..kLastLiveAction, cycle=, no
    // playback values.
    static bool ParseLive(const QString& strSteps, QVector<DemoStep>& vecSteps, QString* pError);

    explicit CStepRunner(QObject* parent = nullptr);
    ~CStepRunner() override;

    // Runs the steps on every target, each step on all targets before the
    // next; returns at once (the steps run from the event loop). A runner
    // that is running ignores a second Start. The targets must outlive the run.
    void Start(const QVector<DemoStep>& vecSteps, const QList<IStepTarget*>& lstTargets);
    bool IsRunning() const { return m_bRunning; }
    // Stops before the next step; Start may follow at once.
    void Stop();

    // One line a step and target: "<target>: <step> done" or "... had no effect".
    QStringList Log() const { return m_lstLog; }

signals:
    void SignalStepDone(int nStep, const QString& strTarget, bool bDone);
    void SignalFinished();

private:
    void RunNext();
    void ScheduleNext(int nDelayMs);
    static bool Apply(const DemoStep& step, IStepTarget* pTarget);

    QVector<DemoStep> m_vecSteps;
    QList<IStepTarget*> m_lstTargets;
    int m_nNext = 0;
    bool m_bRunning = false;
    quint64 m_nRun = 0; // a new value for each stop, so a stopped run's scheduled step does nothing
    QStringList m_lstLog;
};

/*
 * Turns a line of text steps into DemoStep values and plays them on a set of targets. Parsing is
 * all or nothing: ParseSteps splits the text, ParseStep reads each piece by a Grammar that tells
 * playback from live panes, and the caller gets the steps only if each one is valid. At run time
 * RunNext applies one step to the targets in turn and asks ScheduleNext for the next, so control
 * goes back to the event loop between steps. The flag m_bRunning and the run number m_nRun
 * together decide whether a scheduled step may still act.
 */
#include "StepRunner.h"

#include <algorithm>
#include <climits>

#include <QTimer>

namespace {

// Carries no time zone, so the parsed time is local time.
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddThh:mm:ss");

// Accepts spaces around the number and both limits themselves. Empty text, trailing characters and
// numbers too big for an int fail in toInt. *pOut is written only on success, so a default in the
// caller survives a failure.
bool ReadInt(const QString& strText, int nMin, int nMax, int* pOut)
{
    bool bOk = false;
    const int nValue = strText.trimmed().toInt(&bOk);
    if (!bOk || nValue < nMin || nValue > nMax) {
        return false;
    }
    *pOut = nValue;
    return true;
}

// nPoints points written as X,Y[,X,Y...], each coordinate 0 to 100000.
bool ReadPoints(const QString& strText, int nPoints, QVector<QPoint>* pPoints)
{
    // Empty parts are kept by split, so "10,20," counts as three numbers and is refused for a
    // single point.
    const QStringList lstNumbers = strText.split(QLatin1Char(','));
    if (lstNumbers.size() != 2 * nPoints) {
        return false;
    }
    for (int i = 0; i < nPoints; ++i) {
        int nX = 0;
        int nY = 0;
        if (!ReadInt(lstNumbers.at(2 * i), 0, 100000, &nX) || !ReadInt(lstNumbers.at(2 * i + 1), 0, 100000, &nY)) {
            return false;
        }
        pPoints->append(QPoint(nX, nY));
    }
    return true;
}

// Which steps a pane knows.
struct Grammar
{
    int nMaxMenuId = 0;
    bool bPlaybackValues = false; // 16=TIME, 14=RES/BIT/FPS
    bool bCycle = false;          // cycle=ID,...@SECS
};

// ID,ID,...@SECS: 1 to kMaxCycleCameras ids (digits), seconds 1 to kMaxCycleSeconds.
bool ReadCycle(const QString& strText, DemoStep* pStep)
{
    // For "7,9@5" the '@' is at index 3: the text after it gives 5 seconds, the text before it the
    // ids 7 and 9.
    const int nAt = strText.lastIndexOf(QLatin1Char('@'));
    if (nAt < 0 || !ReadInt(strText.mid(nAt + 1), 1, CStepRunner::kMaxCycleSeconds, &pStep->nCycleSeconds)) {
        return false;
    }
    const QStringList lstIds = strText.left(nAt).split(QLatin1Char(','));
    if (lstIds.size() > CStepRunner::kMaxCycleCameras) {
        return false;
    }
    QVector<uint> vecIds;
    // Order and duplicates are kept, so a camera may come up twice in one round. An empty list
    // fails here too, since splitting empty text yields one empty part.
    for (const QString& strId : lstIds) {
        const QString strDigits = strId.trimmed();
        // The digit test comes first so that a sign is refused.
        bool bOk = !strDigits.isEmpty()
            && std::all_of(strDigits.cbegin(), strDigits.cend(), [](QChar c) { return c.isDigit(); });
        // Read in 64 bits so that an id just too large is seen: 4294967296 is above UINT_MAX and
        // is refused, where a plain cast would turn it into 0.
        const qulonglong nId = bOk ? strDigits.toULongLong(&bOk) : 0;
        if (!bOk || nId > UINT_MAX) {
            return false;
        }
        vecIds.append(static_cast<uint>(nId));
    }
    pStep->vecCycleCameras = vecIds;
    return true;
}

// One step; false with the reason in *pReason.
bool ParseStep(const QString& strStep, const Grammar& grammar, DemoStep* pStep, QString* pReason)
{
    const int nMaxMenuId = grammar.nMaxMenuId;
    pStep->strText = strStep;
    // Only the first '=' separates, so name=a=b types "a=b". The key is trimmed but the value is
    // not, which keeps the spaces of a name; the number and point readers trim for themselves.
    const int nEquals = strStep.indexOf(QLatin1Char('='));
    const QString strKey = (nEquals < 0 ? strStep : strStep.left(nEquals)).trimmed();
    const QString strValue = nEquals < 0 ? QString() : strStep.mid(nEquals + 1);

    if (strKey == QLatin1String("cancel")) {
        // Tests for the '=' and not for the value, so "cancel=" is refused as well.
        if (nEquals >= 0) {
            *pReason = QStringLiteral("cancel takes no value");
            return false;
        }
        pStep->enumKind = DemoStep::Kind::Cancel;
        return true;
    }
    if (strKey == QLatin1String("wait")) {
        // A bare "wait" has an empty value, which fails here and gets the message about
        // milliseconds.
        if (!ReadInt(strValue, 0, CStepRunner::kMaxWaitMs, &pStep->nWaitMs)) {
            *pReason = QStringLiteral("wait takes milliseconds from 0 to %1").arg(CStepRunner::kMaxWaitMs);
            return false;
        }
        pStep->enumKind = DemoStep::Kind::Wait;
        return true;
    }
    if (strKey == QLatin1String("press") || strKey == QLatin1String("hold") || strKey == QLatin1String("menu")
        || strKey == QLatin1String("hover")) {
        QVector<QPoint> vecPoints;
        if (!ReadPoints(strValue, 1, &vecPoints)) {
            *pReason = QStringLiteral("%1 takes X,Y (pixels in the pane, 0 or more)").arg(strKey);
            return false;
        }
        // The four keys share one format and differ only in the kind; a key added to the condition
        // above needs its own branch here, or it becomes a Hover.
        pStep->enumKind = strKey == QLatin1String("press")  ? DemoStep::Kind::Press
                        : strKey == QLatin1String("hold") ? DemoStep::Kind::Hold
                        : strKey == QLatin1String("menu") ? DemoStep::Kind::ContextMenu
                                                          : DemoStep::Kind::Hover;
        pStep->ptPress = vecPoints.at(0);
        return true;
    }
    if (strKey == QLatin1String("drag")) {
        QVector<QPoint> vecPoints;
        if (!ReadPoints(strValue, 2, &vecPoints)) {
            *pReason = QStringLiteral("drag takes X1,Y1,X2,Y2 (pixels in the pane, 0 or more)");
            return false;
        }
        pStep->enumKind = DemoStep::Kind::Drag;
        pStep->ptPress = vecPoints.at(0);
        pStep->ptRelease = vecPoints.at(1);
        return true;
    }
    // On a playback pane this test fails, and cycle= falls through to the number check, which
    // reports it as not a step.
    if (grammar.bCycle && strKey == QLatin1String("cycle")) {
        if (!ReadCycle(strValue, pStep)) {
            *pReason = QStringLiteral("cycle takes ID,ID,...@SECONDS (1 to %1 camera ids, 1 to %2 seconds each)")
                           .arg(CStepRunner::kMaxCycleCameras)
                           .arg(CStepRunner::kMaxCycleSeconds);
            return false;
        }
        pStep->enumKind = DemoStep::Kind::Cycle;
        return true;
    }
    if (strKey == QLatin1String("name")) {
        // A name of spaces only is accepted. A ';' can never be part of a name, because the list
        // is split at it before this runs.
        if (nEquals < 0 || strValue.isEmpty()) {
            *pReason = QStringLiteral("name takes the text to type");
            return false;
        }
        pStep->enumKind = DemoStep::Kind::Name;
        pStep->strName = strValue;
        return true;
    }

    int nMenuId = 0;
    // Whatever is left must be a menu id or action code. Unknown words, 0 and numbers above the
    // maximum all end here, and the message lists what this kind of pane knows.
    if (!ReadInt(strKey, 1, nMaxMenuId, &nMenuId)) {
        if (strKey.isEmpty()) {
            *pReason = QStringLiteral("empty step");
        } else if (grammar.bPlaybackValues) {
            *pReason = QStringLiteral("not a step (a menu id 1 to %1, wait=, %2=, %3=, press=, "
                                      "hold=, drag=, menu=, hover=, name= or cancel)")
                           .arg(nMaxMenuId)
                           .arg(CStepRunner::kPrecisePositionId)
                           .arg(CStepRunner::kConvertPlayId);
        } else {
            *pReason = QStringLiteral("not a step (an action code 1 to %1, wait=, press=, hold=, drag=, menu=, "
                                      "hover=, name=, cancel or cycle=)")
                           .arg(nMaxMenuId);
        }
        return false;
    }
    // Without a value, 14 and 16 are plain menu choices like any other number; only the '=' form
    // sets the values directly.
    if (nEquals < 0) {
        pStep->enumKind = DemoStep::Kind::MenuItem;
        pStep->nMenuId = nMenuId;
        return true;
    }
    if (!grammar.bPlaybackValues) {
        *pReason = QStringLiteral("action %1 takes no value").arg(nMenuId);
        return false;
    }
    if (nMenuId == CStepRunner::kPrecisePositionId) {
        // The format must match in full, and a day or hour that does not exist gives an invalid
        // time, which is refused.
        const QDateTime dtTime = QDateTime::fromString(strValue.trimmed(), kTimeFormat);
        if (!dtTime.isValid()) {
            *pReason = QStringLiteral("%1= takes a time as yyyy-MM-ddThh:mm:ss").arg(nMenuId);
            return false;
        }
        pStep->enumKind = DemoStep::Kind::PrecisePosition;
        pStep->dtTime = dtTime;
        return true;
    }
    if (nMenuId == CStepRunner::kConvertPlayId) {
        // "3/5/7" gives resolution 3, bit rate 5 and frame rate 7. Only the form is checked here;
        // whether the pane offers these codes shows when the step runs.
        const QStringList lstParts = strValue.split(QLatin1Char('/'));
        if (lstParts.size() != 3 || !ReadInt(lstParts.at(0), 0, INT_MAX, &pStep->nResolution) ||
            !ReadInt(lstParts.at(1), 0, INT_MAX, &pStep->nBitRate) ||
            !ReadInt(lstParts.at(2), 0, INT_MAX, &pStep->nFrameRate)) {
            *pReason = QStringLiteral("%1= takes RESOLUTION/BITRATE/FRAMERATE (numbers)").arg(nMenuId);
            return false;
        }
        pStep->enumKind = DemoStep::Kind::ConvertPlay;
        return true;
    }
    *pReason = QStringLiteral("menu item %1 takes no value").arg(nMenuId);
    return false;
}

// Every step of strSteps by the grammar; all or none.
bool ParseSteps(const QString& strSteps, const Grammar& grammar, QVector<DemoStep>& vecSteps, QString* pError)
{
    // Cleared first, so that a failure leaves the caller with an empty list and not with the steps
    // of an earlier call.
    vecSteps.clear();
    // Only one empty part at the end is dropped: "1;" is one step, while "1;;" fails at step 2 as
    // empty. Empty text stays a single empty part and is refused too.
    QStringList lstSteps = strSteps.split(QLatin1Char(';'));
    // A trailing ';' closes the list.
    if (lstSteps.size() > 1 && lstSteps.constLast().trimmed().isEmpty()) {
        lstSteps.removeLast();
    }
    // Steps gather in a local list, so values half filled in by a failing step never reach the
    // caller.
    QVector<DemoStep> vecParsed;
    for (int i = 0; i < lstSteps.size(); ++i) {
        DemoStep step;
        QString strReason;
        if (!ParseStep(lstSteps.at(i), grammar, &step, &strReason)) {
            if (pError) {
                *pError = QStringLiteral("step %1 \"%2\": %3").arg(i + 1).arg(lstSteps.at(i).trimmed(), strReason);
            }
            return false;
        }
        vecParsed.append(step);
    }
    vecSteps = vecParsed;
    return true;
}

// strText keeps the spaces around the ';' as written; they are cut only for the log.
QString Describe(const DemoStep& step)
{
    return step.strText.trimmed();
}

} // namespace

bool CStepRunner::Parse(const QString& strSteps, int nMaxMenuId, QVector<DemoStep>& vecSteps, QString* pError)
{
    Grammar grammar;
    grammar.nMaxMenuId = nMaxMenuId;
    grammar.bPlaybackValues = true;
    return ParseSteps(strSteps, grammar, vecSteps, pError);
}

// bPlaybackValues stays false, so 14 and 16 are ordinary action codes here and refuse a value.
bool CStepRunner::ParseLive(const QString& strSteps, QVector<DemoStep>& vecSteps, QString* pError)
{
    Grammar grammar;
    grammar.nMaxMenuId = kLastLiveAction;
    grammar.bCycle = true;
    return ParseSteps(strSteps, grammar, vecSteps, pError);
}


CStepRunner::CStepRunner(QObject* parent)
    : QObject(parent)
{
}

CStepRunner::~CStepRunner() = default;

void CStepRunner::Start(const QVector<DemoStep>& vecSteps, const QList<IStepTarget*>& lstTargets)
{
    if (m_bRunning) {
        return;
    }
    m_vecSteps = vecSteps;
    m_lstTargets = lstTargets;
    // Null entries are dropped once here, since RunNext calls through the pointers unchecked. With
    // no targets left the run still passes through its steps and waits, and then finishes.
    m_lstTargets.removeAll(nullptr);
    m_nNext = 0;
    m_bRunning = true;
    // Even the first step goes through the event loop, so the caller can still connect signals
    // after Start. The log is not cleared and goes on from earlier runs.
    ScheduleNext(0);
}

// Clearing the flag also ends a step that is halfway through its targets. SignalFinished does not
// come for a stopped run.
void CStepRunner::Stop()
{
    m_bRunning = false;
    // A step still scheduled belongs to the stopped run.
    ++m_nRun;
}

void CStepRunner::ScheduleNext(int nDelayMs)
{
    // The timer remembers the run it belongs to. Scheduled in run 0, then Stop and Start: m_nRun
    // is 1, the old timer compares 0 with 1 and does nothing. With the flag alone, it would find
    // the new run active and a second chain would advance the same list.
    const quint64 nRun = m_nRun;
    QTimer::singleShot(nDelayMs, this, [this, nRun] {
        if (nRun == m_nRun) {
            RunNext();
        }
    });
}

bool CStepRunner::Apply(const DemoStep& step, IStepTarget* pTarget)
{
    // There is no default branch, so a compiler can warn when a new kind is not handled. Wait
    // needs no target and just counts as done.
    switch (step.enumKind) {
    case DemoStep::Kind::MenuItem:
        return pTarget->ChooseMenuItem(step.nMenuId);
    case DemoStep::Kind::PrecisePosition:
        return pTarget->PlayFromPosition(step.dtTime);
    case DemoStep::Kind::ConvertPlay:
        return pTarget->ConvertPlay(step.nResolution, step.nBitRate, step.nFrameRate);
    case DemoStep::Kind::Press:
        return pTarget->PressAt(step.ptPress);
    case DemoStep::Kind::Hold:
        return pTarget->HoldAt(step.ptPress);
    case DemoStep::Kind::Drag:
        return pTarget->DragFromTo(step.ptPress, step.ptRelease);
    case DemoStep::Kind::ContextMenu:
        return pTarget->OpenContextMenuAt(step.ptPress);
    case DemoStep::Kind::Hover:
        return pTarget->HoverAt(step.ptPress);
    case DemoStep::Kind::Name:
        return pTarget->AcceptCustomName(step.strName);
    case DemoStep::Kind::Cancel:
        return pTarget->CancelDialog();
    case DemoStep::Kind::Cycle:
        return pTarget->StartCycle(step.vecCycleCameras, step.nCycleSeconds);
    case DemoStep::Kind::Wait:
        break;
    }
    return true;
}

void CStepRunner::RunNext()
{
    if (!m_bRunning) {
        return;
    }
    // Reached one turn after the last step, so a wait at the end of the list passes in full before
    // the run finishes. The flag is cleared before the signal, which lets a slot start the next
    // run.
    if (m_nNext >= m_vecSteps.size()) {
        m_bRunning = false;
        emit SignalFinished();
        return;
    }
    const int nStep = m_nNext++;
    const DemoStep step = m_vecSteps.at(nStep);
    int nDelay = 0;
    // A wait is logged once, without a target name, as it begins, and sends no SignalStepDone. The
    // delay is served by the timer for the following step.
    if (step.enumKind == DemoStep::Kind::Wait) {
        nDelay = step.nWaitMs;
        m_lstLog.append(QStringLiteral("%1 done").arg(Describe(step)));
    } else {
        for (IStepTarget* pTarget : m_lstTargets) {
            // A step without effect is logged and reported but does not end the run; the other
            // targets and later steps still get their turn.
            const bool bDone = Apply(step, pTarget);
            m_lstLog.append(QStringLiteral("%1: %2 %3")
                                .arg(pTarget->StepTargetName(), Describe(step),
                                     bDone ? QStringLiteral("done") : QStringLiteral("had no effect")));
            // nStep counts from 0, while the parser's messages count from 1.
            emit SignalStepDone(nStep, pTarget->StepTargetName(), bDone);
            // The target or a slot may have called Stop; the remaining targets are then skipped
            // and nothing more is scheduled.
            if (!m_bRunning) {
                return;
            }
        }
    }
    // After anything but a wait the delay is 0, which still lets pending events, such as a menu
    // choice, be handled before the next step.
    ScheduleNext(nDelay);
}

/*
 * Turns the command line into checked values that the demo can use without testing them again. The
 * constructor declares the options, and Parse reads them into members through one reader per kind
 * of value. The readers keep to one pattern: an absent option succeeds, and a bad value leaves its
 * message in m_strError and returns false. Whether the cameras exist is checked later by separate
 * calls, since that needs the site's camera list. The reading order matters, because the PTZ
 * camera is looked up among the live cameras already read.
 */
#include "DemoOptions.h"

#include "PlaybackWindow.h"

#include <algorithm>
#include <climits>

// The limits in the help texts come from the constants that the readers or the step runner use, so
// changing a constant changes both. An option given a value name takes a value; help and
// card-video have none and are plain switches.
CDemoOptions::CDemoOptions()
    : m_optHelp({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show these options and exit."))
    , m_optSite(QStringLiteral("site"), QStringLiteral("Site file (JSON) to simulate instead of the embedded site."), QStringLiteral("FILE"))
    , m_optPlugin(QStringLiteral("plugin"), QStringLiteral("Plug-in file to load (default: %1).").arg(QStringLiteral(ZORVEL_DEFAULT_PLUGIN)), QStringLiteral("PATH"), QStringLiteral(ZORVEL_DEFAULT_PLUGIN))
    , m_optShot(QStringLiteral("screenshot"), QStringLiteral("Render headless, write the window to FILE (PNG) once the page has settled, and exit."), QStringLiteral("FILE"))
    , m_optQuit(QStringLiteral("quit-after"), QStringLiteral("Quit after MS milliseconds (0 to %1).").arg(INT_MAX), QStringLiteral("MS"))
    , m_optJournal(QStringLiteral("journal"),
                   QStringLiteral("Write every call the stand-ins answer to FILE as it happens (one JSON object a line)."),
                   QStringLiteral("FILE"))
    , m_optSettle(QStringLiteral("settle"),
                  QStringLiteral("With --screenshot: milliseconds to let the page settle first (0 to %1, default 2500).").arg(kMaxSettleMs),
                  QStringLiteral("MS"), QStringLiteral("2500"))
    , m_optLive(QStringLiteral("live"),
                QStringLiteral("Also open the live window: one pane per camera id (1 to %1, separated by commas), each "
                               "playing that camera of the site. With --screenshot, the live window is written.")
                    .arg(kMaxLivePanes),
                QStringLiteral("ID[,...]"))
    , m_optPlayback(QStringLiteral("playback"),
                    QStringLiteral("Also open the playback window: one pane per camera id (1 to %1, separated by "
                                   "commas), each built for instant playback and asked to play that camera's "
                                   "recordings: with @TIME (yyyy-MM-ddThh:mm:ss, local time) the span of a card swipe "
                                   "at TIME (TIME - 45 s to TIME + 15 s), else the last day from 30 s before now.")
                        .arg(kMaxLivePanes),
                    QStringLiteral("ID[@TIME][,...]"))
    , m_optPlaybackDo(QStringLiteral("playback-do"),
                      QStringLiteral("With --playback: operator steps, separated by ';', run on each pane that plays "
                                     "back once every pane has started: a number chooses that playback menu item (1 to "
                                     "%1; a disabled or hidden item does nothing), wait=MS, %2=TIME (precise position), "
                                     "%3=RES/BIT/FPS (converted play), press=X,Y, drag=X1,Y1,X2,Y2, menu=X,Y (right "
                                     "click), hover=X,Y, name=TEXT (the open name dialog, OK), cancel. The steps are "
                                     "checked now; each one's outcome is printed.")
                          .arg(CPlaybackWindow::kLastPlaybackMenuId)
                          .arg(CStepRunner::kPrecisePositionId)
                          .arg(CStepRunner::kConvertPlayId),
                      QStringLiteral("STEPS"))
    , m_optLiveDo(QStringLiteral("live-do"),
                  QStringLiteral("With --live: operator steps, separated by ';', run on the first live pane once it "
                                 "plays: a number chooses that live-view action from the pane's menu (1 to %1; an "
                                 "item the menu does not show or enable does nothing), wait=MS, press=X,Y, "
                                 "drag=X1,Y1,X2,Y2, menu=X,Y (right click), hover=X,Y, name=TEXT (the open name "
                                 "dialog or the stream-key prompt, OK), cancel, cycle=ID,ID,...@SECS (the pane "
                                 "cycles through the cameras). The steps are checked now; each one's outcome is "
                                 "printed.")
                      .arg(CStepRunner::kLastLiveAction),
                  QStringLiteral("STEPS"))
    , m_optCardVideo(QStringLiteral("card-video"),
                     QStringLiteral("The door page's card log selects each new swipe and shows its video tab: the "
                                    "camera linked to the swipe's reader plays from 45 s before to 15 s after it."))
    , m_optPtz(QStringLiteral("ptz"),
               QStringLiteral("With --live: open the PTZ dialog of the pane playing camera ID at the start, as the "
                              "live window's \"PTZ\" button does for the selected pane. With --screenshot the "
                              "dialog is in the picture, beside the live window."),
               QStringLiteral("ID"))
{
    m_parser.setApplicationDescription(QStringLiteral(
        "Demo host: loads the status monitor plug-in on the simulated site.\n"
        "Ctrl-C or SIGTERM ends it like closing the window: the plug-in is released and the journal completed.\n"
        "Exit codes: 0 done, 1 the run failed, 2 wrong options."));
    // The parser reports an option that is not added here as unknown. The help text lists the
    // options in this order.
    m_parser.addOption(m_optHelp);
    m_parser.addOption(m_optSite);
    m_parser.addOption(m_optPlugin);
    m_parser.addOption(m_optShot);
    m_parser.addOption(m_optQuit);
    m_parser.addOption(m_optJournal);
    m_parser.addOption(m_optSettle);
    m_parser.addOption(m_optLive);
    m_parser.addOption(m_optPlayback);
    m_parser.addOption(m_optPlaybackDo);
    m_parser.addOption(m_optLiveDo);
    m_parser.addOption(m_optCardVideo);
    m_parser.addOption(m_optPtz);
}

CDemoOptions::Outcome CDemoOptions::Parse(const QStringList& lstArgs)
{
    m_strError.clear();
    // parse() is used instead of process(), which would print its message and end the program
    // itself. It returns false for an unknown option or a missing value.
    if (!m_parser.parse(lstArgs)) {
        m_strError = m_parser.errorText();
        return Outcome::Error;
    }
    // Help is answered before the values and stray arguments are looked at, but after parse():
    // "--help extra" gives Help, while "--help --nosuch" is an Error.
    if (m_parser.isSet(m_optHelp)) {
        return Outcome::Help;
    }
    if (!m_parser.positionalArguments().isEmpty()) {
        m_strError = QStringLiteral("unexpected argument \"%1\"").arg(m_parser.positionalArguments().constFirst());
        return Outcome::Error;
    }
    // value() supplies the default path when the option is absent. ReadPath would not, since it
    // leaves its output alone in that case.
    m_strPlugin = m_parser.value(m_optPlugin);
    m_bCardVideo = m_parser.isSet(m_optCardVideo);
    // The chain stops at the first failure, so the message is about the first bad option in this
    // order, not in the order typed. ReadCameraIds for --live has to stay before ReadPtzCamera,
    // which searches its result.
    if (!ReadPath(m_optSite, &m_strSite) || !ReadPath(m_optPlugin, &m_strPlugin) || !ReadPath(m_optShot, &m_strShot)
        || !ReadPath(m_optJournal, &m_strJournal) || !ReadMilliseconds(m_optQuit, INT_MAX, &m_nQuitAfter)
        || !ReadMilliseconds(m_optSettle, kMaxSettleMs, &m_nSettle) || !ReadCameraIds(m_optLive, &m_lstLiveCameras)
        || !ReadPlaybackRequests() || !ReadPlaybackSteps() || !ReadLiveSteps() || !ReadPtzCamera()) {
        return Outcome::Error;
    }
    return Outcome::Run;
}

QString CDemoOptions::HelpText() const
{
    return m_parser.helpText();
}

// Tests only that the name is not empty; whether the file exists or can be written shows when it
// is used. Without the option, *pOut keeps its value.
bool CDemoOptions::ReadPath(const QCommandLineOption& option, QString* pOut)
{
    if (!m_parser.isSet(option)) {
        return true;
    }
    const QString strValue = m_parser.value(option);
    if (strValue.isEmpty()) {
        m_strError = QStringLiteral("--%1 takes a file name").arg(option.names().constLast());
        return false;
    }
    *pOut = strValue;
    return true;
}

// Without the option *pOut keeps its earlier value, which is how the member defaults of -1 (no
// quitting) and 2500 (settling time) survive.
bool CDemoOptions::ReadMilliseconds(const QCommandLineOption& option, int nMax, int* pOut)
{
    if (!m_parser.isSet(option)) {
        return true;
    }
    bool bOk = false;
    // Read as 64 bits, so that a number too large for int is recognised as out of range instead of
    // failing to fit: 3000000000 parses and is then refused because it exceeds nMax.
    const qlonglong n = m_parser.value(option).trimmed().toLongLong(&bOk);
    if (!bOk || n < 0 || n > nMax) {
        m_strError = QStringLiteral("--%1 takes a number of milliseconds from 0 to %2, not \"%3\"")
                         .arg(option.names().constLast())
                         .arg(nMax)
                         .arg(m_parser.value(option));
        return false;
    }
    *pOut = static_cast<int>(n);
    return true;
}

// Collects into a local list and hands it over only when the whole value is good, so a refused
// value leaves *pOut unchanged. Order and duplicates are kept: "3,1,3" yields three entries.
// "1,,2" is refused at its empty second entry.
bool CDemoOptions::ReadCameraIds(const QCommandLineOption& option, QList<unsigned int>* pOut)
{
    if (!m_parser.isSet(option)) {
        return true;
    }
    const QString strValue = m_parser.value(option);
    const QStringList lstParts = strValue.split(QLatin1Char(','));
    QList<unsigned int> lstIds;
    // Only the upper limit needs a test here. split() returns at least one part, and an empty
    // value gives one empty part, which the loop refuses.
    bool bOk = lstParts.size() <= kMaxLivePanes;
    for (int i = 0; bOk && i < lstParts.size(); ++i) {
        const QString strPart = lstParts.at(i).trimmed();
        // Digits only: no sign, no hexadecimal, no empty entry.
        bOk = !strPart.isEmpty() && std::all_of(strPart.cbegin(), strPart.cend(), [](QChar c) { return c.isDigit(); });
        // Two limits apply: toULongLong clears bOk for a number beyond 64 bits, and the next line
        // refuses one that fits there but not in an unsigned int. With a 32-bit unsigned int,
        // 4294967295 passes and 4294967296 does not.
        const qulonglong nId = bOk ? strPart.toULongLong(&bOk) : 0;
        bOk = bOk && nId <= UINT_MAX;
        lstIds.append(static_cast<unsigned int>(nId));
    }
    if (!bOk) {
        m_strError = QStringLiteral("--%1 takes 1 to %2 camera ids separated by commas, not \"%3\"")
                         .arg(option.names().constLast())
                         .arg(kMaxLivePanes)
                         .arg(strValue);
        return false;
    }
    *pOut = lstIds;
    return true;
}

// Call it after a Parse that returned Run, once the site's cameras are known. Without --live the
// list is empty and the check passes.
bool CDemoOptions::CheckLiveCameras(const QList<unsigned int>& lstSiteCameras)
{
    return CheckCameras(QStringLiteral("--live"), m_lstLiveCameras, lstSiteCameras);
}

bool CDemoOptions::CheckPlaybackCameras(const QList<unsigned int>& lstSiteCameras)
{
    QList<unsigned int> lstWanted;
    // Only the ids are compared; a swipe time plays no part here. qAsConst keeps the loop from
    // detaching the shared list.
    for (const PlaybackRequest& request : qAsConst(m_lstPlayback)) {
        lstWanted.append(request.uCameraId);
    }
    return CheckCameras(QStringLiteral("--playback"), lstWanted, lstSiteCameras);
}

bool CDemoOptions::CheckCameras(const QString& strOption, const QList<unsigned int>& lstWanted,
                                const QList<unsigned int>& lstSiteCameras)
{
    // Stops at the first unknown id in the order given. With cameras 1 and 9 wanted on a site that
    // has 1 and 2, the message names 9 and lists "1, 2".
    for (unsigned int nId : lstWanted) {
        if (!lstSiteCameras.contains(nId)) {
            QStringList lstKnown;
            for (unsigned int nKnown : lstSiteCameras) {
                lstKnown.append(QString::number(nKnown));
            }
            m_strError = QStringLiteral("%1: the site has no camera %2 (its cameras: %3)")
                             .arg(strOption)
                             .arg(nId)
                             .arg(lstKnown.isEmpty() ? QStringLiteral("none") : lstKnown.join(QStringLiteral(", ")));
            return false;
        }
    }
    return true;
}

// Accepts the same id list as ReadCameraIds, but an entry may carry a time after "@". The member
// is replaced only when every entry is good, so a refused value leaves it empty.
bool CDemoOptions::ReadPlaybackRequests()
{
    m_lstPlayback.clear();
    if (!m_parser.isSet(m_optPlayback)) {
        return true;
    }
    const QString strValue = m_parser.value(m_optPlayback);
    const QStringList lstParts = strValue.split(QLatin1Char(','));
    QList<PlaybackRequest> lstRequests;
    bool bOk = lstParts.size() <= kMaxLivePanes;
    for (int i = 0; bOk && i < lstParts.size(); ++i) {
        const QString strPart = lstParts.at(i).trimmed();
        // The first "@" divides the entry. For "7" nAt is -1 and the whole text is the id; for
        // "7@" the id is 7 but the time is empty, so the entry is refused below.
        const int nAt = strPart.indexOf(QLatin1Char('@'));
        const QString strId = nAt < 0 ? strPart : strPart.left(nAt);
        bOk = !strId.isEmpty() && std::all_of(strId.cbegin(), strId.cend(), [](QChar c) { return c.isDigit(); });
        PlaybackRequest request;
        const qulonglong nId = bOk ? strId.toULongLong(&bOk) : 0;
        bOk = bOk && nId <= UINT_MAX;
        request.uCameraId = static_cast<unsigned int>(nId);
        if (bOk && nAt >= 0) {
            // The text must match the pattern completely and name a real day and time. The result
            // is in local time, as fromString assumes when the pattern has no zone.
            request.dtSwipe = QDateTime::fromString(strPart.mid(nAt + 1), QStringLiteral("yyyy-MM-ddThh:mm:ss"));
            bOk = request.dtSwipe.isValid();
        }
        lstRequests.append(request);
    }
    if (!bOk) {
        m_strError = QStringLiteral("--playback takes 1 to %1 camera ids separated by commas, each optionally "
                                    "followed by @yyyy-MM-ddThh:mm:ss, not \"%2\"")
                         .arg(kMaxLivePanes)
                         .arg(strValue);
        return false;
    }
    m_lstPlayback = lstRequests;
    return true;
}

bool CDemoOptions::ReadPlaybackSteps()
{
    m_vecPlaybackSteps.clear();
    if (!m_parser.isSet(m_optPlaybackDo)) {
        return true;
    }
    // Tested by isSet, not by the list. ReadPlaybackRequests has already succeeded at this point,
    // so the option being set also means that there is at least one request.
    if (!m_parser.isSet(m_optPlayback)) {
        m_strError = QStringLiteral("--playback-do needs --playback: the steps run on the playback panes");
        return false;
    }
    QString strError;
    // The highest menu number is passed in, so that a number outside the menu can be refused now
    // and not in the middle of a run. The parser's reason gets the option's name in front, which
    // tells it from a --live-do message.
    if (!CStepRunner::Parse(m_parser.value(m_optPlaybackDo), CPlaybackWindow::kLastPlaybackMenuId,
                            m_vecPlaybackSteps, &strError)) {
        m_strError = QStringLiteral("--playback-do: %1").arg(strError);
        return false;
    }
    return true;
}

// Works as ReadPlaybackSteps does, but through ParseLive, which takes no menu limit from here.
bool CDemoOptions::ReadLiveSteps()
{
    m_vecLiveSteps.clear();
    if (!m_parser.isSet(m_optLiveDo)) {
        return true;
    }
    if (!m_parser.isSet(m_optLive)) {
        m_strError = QStringLiteral("--live-do needs --live: the steps run on the first live pane");
        return false;
    }
    QString strError;
    if (!CStepRunner::ParseLive(m_parser.value(m_optLiveDo), m_vecLiveSteps, &strError)) {
        m_strError = QStringLiteral("--live-do: %1").arg(strError);
        return false;
    }
    return true;
}

bool CDemoOptions::ReadPtzCamera()
{
    // 0 stands for "no PTZ dialog" in PtzCameraId, so it is set first and remains after a failure.
    m_uPtzCamera = 0;
    if (!m_parser.isSet(m_optPtz)) {
        return true;
    }
    if (!m_parser.isSet(m_optLive)) {
        m_strError = QStringLiteral("--ptz needs --live: the PTZ dialog belongs to a live pane");
        return false;
    }
    const QString strValue = m_parser.value(m_optPtz).trimmed();
    bool bOk = !strValue.isEmpty() && std::all_of(strValue.cbegin(), strValue.cend(), [](QChar c) { return c.isDigit(); });
    const qulonglong nId = bOk ? strValue.toULongLong(&bOk) : 0;
    // The id 0 is refused although ReadCameraIds would take it, because the caller could not tell
    // it from an absent option. A list such as "2,3" already fails the digit test.
    if (!bOk || nId == 0 || nId > UINT_MAX) {
        m_strError = QStringLiteral("--ptz takes one camera id, not \"%1\"").arg(m_parser.value(m_optPtz));
        return false;
    }
    // With "--live 2,3", a PTZ camera 5 is refused here: its dialog would have no pane to belong
    // to.
    if (!m_lstLiveCameras.contains(static_cast<unsigned int>(nId))) {
        m_strError = QStringLiteral("--ptz: camera %1 plays in no pane of --live").arg(nId);
        return false;
    }
    m_uPtzCamera = static_cast<unsigned int>(nId);
    return true;
}

#pragma once
// The demo host's command line. It is read before any application object
// exists, so that --help and a wrong option are answered without a display.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "PlaybackRequest.h"
#include "StepRunner.h"

class CDemoOptions
{
public:
    CDemoOptions();

    enum class Outcome {
        Run,   // the options are good
        Help,  // --help: print HelpText() and exit 0
        Error, // print ErrorText() and exit kBadOptionsExit
    };
    // lstArgs as argv, the program first.
    Outcome Parse(const QStringList& lstArgs);
    QString HelpText() const;
    QString ErrorText() const { return m_strError; }

    // The exit code for a command line the demo cannot run with; a run that
    // fails (a site file or plug-in it refuses, a file it cannot write) ends
    // with 1.
    static constexpr int kBadOptionsExit = 2;
    static constexpr int kMaxSettleMs = 600000;
    static constexpr int kMaxLivePanes = 16;

    QString SitePath() const { return m_strSite; }         // empty: the embedded site
    QString PluginPath() const { return m_strPlugin; }
    QString ScreenshotPath() const { return m_strShot; }   // empty: no screenshot
    QString JournalPath() const { return m_strJournal; }   // empty: no journal
    int QuitAfterMs() const { return m_nQuitAfter; }      // -1: run until closed
    int SettleMs() const { return m_nSettle; }
    // --live: the cameras of the live window, one pane each, in the order
    // given; empty without --live.
    QList<unsigned int> LiveCameraIds() const { return m_lstLiveCameras; }

    // Checks the --live cameras against the cameras of the site to be
    // simulated; false with ErrorText() naming the first unknown one. A
    // command line naming a camera the site lacks is one the demo cannot run
    // with (kBadOptionsExit).
    bool CheckLiveCameras(const QList<unsigned int>& lstSiteCameras);

    // --playback: one playback pane per entry, in the order given; empty
    // without --playback.
    QList<PlaybackRequest> PlaybackRequests() const { return m_lstPlayback; }
    // --playback-do: the steps, checked; empty without the option.
    QVector<DemoStep> PlaybackSteps() const { return m_vecPlaybackSteps; }
    // The --playback cameras against the site's, as CheckLiveCameras.
    bool CheckPlaybackCameras(const QList<unsigned int>& lstSiteCameras);
    // --live-do: the steps on the first live pane, checked; empty without
    // the option. The ids of a cycle are not checked against the site: the
    // pane keeps an id it cannot resolve as an empty entry of the cycle.
    QVector<DemoStep> LiveSteps() const { return m_vecLiveSteps; }
    // --card-video: the door page's card log selects each new swipe and
    // shows its video tab.
    bool CardVideo() const { return m_bCardVideo; }
    // --ptz: the camera whose pane's PTZ dialog opens at the start; 0
    // without the option. It is one of the --live cameras (Parse checks).
    unsigned int PtzCameraId() const { return m_uPtzCamera; }

private:
    bool ReadMilliseconds(const QCommandLineOption& option, int nMax, int* pOut);
    bool ReadPath(const QCommandLineOption& option, QString* pOut);
    bool ReadCameraIds(const QCommandLineOption& option, QList<unsigned int>* pOut);
    bool ReadPlaybackRequests();
    bool ReadPlaybackSteps();
    bool ReadLiveSteps();
    bool ReadPtzCamera();
    bool CheckCameras(const QString& strOption, const QList<unsigned int>& lstWanted,
                      const QList<unsigned int>& lstSiteCameras);

    QCommandLineParser m_parser;
    QCommandLineOption m_optHelp;
    QCommandLineOption m_optSite;
    QCommandLineOption m_optPlugin;
    QCommandLineOption m_optShot;
    QCommandLineOption m_optQuit;
    QCommandLineOption m_optJournal;
    QCommandLineOption m_optSettle;
    QCommandLineOption m_optLive;
    QCommandLineOption m_optPlayback;
    QCommandLineOption m_optPlaybackDo;
    QCommandLineOption m_optLiveDo;
    QCommandLineOption m_optCardVideo;
    QCommandLineOption m_optPtz;

    QString m_strError;
    QString m_strSite;
    QString m_strPlugin;
    QString m_strShot;
    QString m_strJournal;
    int m_nQuitAfter = -1;
    int m_nSettle = 2500;
    QList<unsigned int> m_lstLiveCameras;
    QList<PlaybackRequest> m_lstPlayback;
    QVector<DemoStep> m_vecPlaybackSteps;
    QVector<DemoStep> m_vecLiveSteps;
    bool m_bCardVideo = false;
    unsigned int m_uPtzCamera = 0;
};

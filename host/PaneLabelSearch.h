#pragma once
// The demo's tag search for one playback pane. The play-window library
// builds no tag (label) search controller for instant playback; a client that
// wants tags gives the pane's instant playback controller one. This object
// owns that controller, hands it over (SetLabelSearchController) and, after
// every record search the instant controller reports as found
// (SignalSearchFileSucc), searches the tags of the files it found, for the
// camera it searched.
//
// It outlives the pane it serves: the pane's windows (the Edit Tag dialog
// among them) may still refer to the tag search while they go.
#include <memory>

#include <QObject>
#include <QPointer>

namespace VantrelPlayWindow {
class CInstantPlaybackController;
class CSearchLabelFileController;
} // namespace VantrelPlayWindow

class CPaneLabelSearch : public QObject
{
    Q_OBJECT
public:
    // Hands a new tag search controller to pController (nothing when null).
    explicit CPaneLabelSearch(VantrelPlayWindow::CInstantPlaybackController* pController, QObject* parent = nullptr);
    ~CPaneLabelSearch() override;

    VantrelPlayWindow::CSearchLabelFileController* LabelSearch() const { return m_pLabelSearch.get(); }
    // How many tag searches were started.
    int SearchCount() const { return m_nSearches; }

private:
    void OnRecordFilesFound();

    QPointer<VantrelPlayWindow::CInstantPlaybackController> m_pController;
    std::unique_ptr<VantrelPlayWindow::CSearchLabelFileController> m_pLabelSearch;
    int m_nSearches = 0;
};

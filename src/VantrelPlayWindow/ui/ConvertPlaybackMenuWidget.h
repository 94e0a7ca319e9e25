#pragma once
// The "Convert Play" submenu of the playback menu: the operator picks a
// resolution, a bit rate and a frame rate, and the button asks for converted
// playback with their codes (SignalStartConvertPlayback). It starts with the
// built-in lists of every resolution, bit rate and frame rate; a camera's
// own list (SetConvertPlayResolutions) replaces them. The lists persist
// between openings, so the last chosen items stay selected.
#include <memory>

#include <QMap>
#include <QString>
#include <QVector>

#include <Featurix/VideoResolutionEntryOfPlayConvert.h>
#include <VantrelGUIToolkit/WidgetMenu.h>

#include "ConvertPlayEntry.h"

class QComboBox;

namespace Ui {
class CConvertPlaybackMenuWidgetUi;
} // namespace Ui

namespace VantrelPlayWindow {

class CConvertPlaybackMenuWidget : public VantrelGUIToolkit::CWidgetMenu
{
    Q_OBJECT
public:
    explicit CConvertPlaybackMenuWidget(QWidget* parent);
    ~CConvertPlaybackMenuWidget() override;

    // Replaces the lists with the camera's resolutions, each with its own
    // bit rates and frame rates; codes without a name are left out.
    void SetConvertPlayResolutions(const QVector<Featurix::VideoResolutionEntryOfPlayConvert>& vecResolutions);

signals:
    void SignalStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

public slots:
    void OnResolutionChanged(int iIndex);
    void OnStartConvertPlayback();

private:
    void FillNameTables();
    static void Fill(QComboBox* pCombo, const QVector<ConvertPlayEntry>& vecEntries);

    std::unique_ptr<Ui::CConvertPlaybackMenuWidgetUi> m_pUi;
    QMap<int, QString> m_mapBitRateNames;
    QMap<int, QString> m_mapFrameRateNames;
    QVector<ConvertPlayEntry> m_vecResolutions;
    QMap<ConvertPlayEntry, QVector<ConvertPlayEntry>> m_mapBitRates;
    QMap<ConvertPlayEntry, QVector<ConvertPlayEntry>> m_mapFrameRates;
};

} // namespace VantrelPlayWindow

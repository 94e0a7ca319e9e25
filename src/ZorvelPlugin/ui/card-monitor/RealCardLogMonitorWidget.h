#pragma once
// The page's real-time card log. For now it keeps the controllers whose
// records it is to show; the table comes later.
#include <string>
#include <vector>

#include <QWidget>

namespace StatusMonitorPlugin {

class CRealCardLogMonitorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CRealCardLogMonitorWidget(QWidget* parent = nullptr);
    ~CRealCardLogMonitorWidget() override;

    // Replaces the GUIDs of the controllers whose records are shown.
    void SetDeviceGUIDs(std::vector<std::string> vecDeviceGUIDs);
    const std::vector<std::string>& GetDeviceGUIDs() const { return m_vecDeviceGUIDs; }
    // How often the filter has been applied (the page's filter signal).
    int GetFilterCount() const { return m_nFilterCount; }

public slots:
    void OnFilterRecordByDeviceGUIDS();

private:
    std::vector<std::string> m_vecDeviceGUIDs;
    int m_nFilterCount = 0;
};

} // namespace StatusMonitorPlugin

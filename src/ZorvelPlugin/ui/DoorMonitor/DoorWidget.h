#pragma once
// One tile of the door grid: the door's state picture above its name, a red
// frame while selected. It re-reads its door's state when the host reports
// an event of that door.
#include <memory>

#include <QString>
#include <QWidget>

#include "common/HostObjectHandle.h"

namespace Ui {
class CDoorWidget;
}

namespace StatusMonitorPlugin {

class CDoorWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CDoorWidget(QWidget* parent = nullptr);
    ~CDoorWidget() override;

    // Takes over one acquisition of the door from the group manager. The
    // same door handed again gives its extra acquisition back at once.
    void SetDoor(vantreldesk::IDoor* pDoor);
    void SetDoor(GroupDoorHandle door);
    // Hands the held door back; the tile then shows no door.
    void ClearDoor();
    vantreldesk::IDoor* GetDoor() const { return m_door.get(); }

    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool bSelected);
    void SetToggleMode(bool bToggle) { m_bToggleMode = bToggle; }
    bool IsToggleMode() const { return m_bToggleMode; }

    // This door's mode and lock state out of a door-status text; 4 and 0
    // when the text has no entry for it.
    void ParseDoorStatus(const QString& strStatus, int& nMode, int& nLock);
    void SetDoorIcon(int nMode, int nLock);
    // The file name of the state picture shown ("" before the first).
    QString GetDoorIconName() const { return m_strIconName; }

    static const char* const kIconFolder;

public slots:
    void OnSlotClientAlarmEvent(QObject* pObject);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    void ShowPicture(const char* szName);
    // Shows the door's name in the tile's width, cut with "..." when it is
    // wider; the whole name is the label's tool tip. The name is plain text.
    void ShowDoorName();

    std::unique_ptr<Ui::CDoorWidget> m_pUi;
    QString m_strDoorName;
    bool m_bSelected = false;
    bool m_bToggleMode = false;
    GroupDoorHandle m_door;
    QString m_strIconName;
};

} // namespace StatusMonitorPlugin

#pragma once
// The row of state icons in a pane's top-right corner: alarm (its tool tip
// lists the active alarms), recording kind, talk, sound, instant playback
// and the playback speed. The bar hides itself when it has nothing to show.
#include <QFrame>
#include <QMap>
#include <QString>

class QHBoxLayout;
class QLabel;

class CStreamPlayStateBar : public QFrame
{
    Q_OBJECT
public:
    // The argument of AddState and RemoveState.
    enum State
    {
        StatePlayback = 0,
        StateVoice = 1,
        StateTalk = 2,
        StateScheduleRecord = 3,
        StateMotionRecord = 4,
        StateAlarmRecord = 5,
        StateManualRecord = 6,
        StateAlarmOrMotionRecord = 7,
    };

    CStreamPlayStateBar(int nMargin, QWidget* parent, int nTopOffset);
    ~CStreamPlayStateBar() override;

    void AddState(int nState);
    void RemoveState(int nState);
    void AddAlarmState(int nAlarmType, const QString& strAlarmName);
    void RemoveAlarmState(int nAlarmType);
    // Speed steps -4 to 4 (see GetSpeedText).
    void SetPlaybackSpeed(int nSpeed);
    void SetRightOffset(int nRightOffset);
    void ClearAllState();
    void UpdatePosition();
    bool HasAlarm() const;
    bool IsEmpty() const;
    void RefreshVisible(bool bVisible);

    // "1x" to "16x" for 0 to 4, "1/2x" to "1/16x" for -1 to -4, else empty.
    static QString GetSpeedText(int nSpeed);

private:
    void ApplyVisibility(bool bHideWhenEmpty);
    void UpdateAlarmLabel();

    QWidget* m_pParent = nullptr;
    int m_nMargin = 0;
    int m_nTopOffset = 0;
    QHBoxLayout* m_pLayout = nullptr;
    QLabel* m_pLabAlarmState = nullptr;
    QLabel* m_pLabRecordState = nullptr;
    QLabel* m_pLabTalkState = nullptr;
    QLabel* m_pLabVoiceState = nullptr;
    QLabel* m_pLabPlaybackState = nullptr;
    QLabel* m_pLabPlaybackSpeed = nullptr;
    int m_nRightOffset = 0;
    bool m_bPlaybackShown = false;
    bool m_bTalkShown = false;
    bool m_bVoiceShown = false;
    bool m_bRecordShown = false;
    bool m_bSpeedShown = false;
    QMap<int, QString> m_mapAlarmText;
};

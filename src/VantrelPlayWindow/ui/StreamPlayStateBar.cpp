/*
 * Keeps a row of six small labels in step with the states a pane reports, and keeps the bar at the
 * right edge of its parent. AddState, RemoveState and the alarm methods switch a label, record the
 * change in a flag or in the alarm map, and end in ApplyVisibility, which resizes, moves and shows
 * or hides the bar. Whether the bar is empty is worked out from the flags and the map, not from
 * the labels, so label and flag must change together. The labels are made once in the constructor
 * and afterwards only shown, hidden or given new content.
 */
#include "StreamPlayStateBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>

#include <Corvane/Log.h>

namespace {

const char* const kLogAuthor = "VPW";
const char* const kMainViewImages = ":/VantrelDesk/MainView/Images/MainView/";
const int kIconSize = 16;
const int kSpeedWidth = 40;
const int kBarHeight = 18;

QString ImageStyle(const QString& strPath)
{
    return QStringLiteral("QLabel{image: url(%1);}").arg(strPath);
}

struct RecordState
{
    const char* szName;     // for the debug line
    const char* szImage;    // under the main-view images
    const char* szToolTip;  // translated in the bar's context
};

// States 3 to 7.
const RecordState kRecordStates[] = {
    {"ScheduleRecord", "ScheduleRecord.png", QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Schedule Record")},
    {"MotionRecord", "MotionRecord.png", QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Motion Record")},
    {"AlarmRecord", "AlarmRecord.png", QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Alarm Record")},
    {"ManualRecord", "ManualRecord.png", QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Manual Record")},
    {"AlarmOrMotionRecord", "AlarmOrMotionRecord.png", QT_TRANSLATE_NOOP("CStreamPlayStateBar", "Event Record")},
};

// The table is indexed by the distance from StateScheduleRecord, so its rows must stay in the
// order of the enum: state 5 gives index 2, the alarm row. Null for states 0 to 2 and for values
// outside the enum, which lets the callers use it as their range check.
const RecordState* FindRecordState(int nState)
{
    if (nState < CStreamPlayStateBar::StateScheduleRecord || nState > CStreamPlayStateBar::StateAlarmOrMotionRecord) {
        return nullptr;
    }
    return &kRecordStates[nState - CStreamPlayStateBar::StateScheduleRecord];
}

// Equal minimum and maximum sizes pin the label, so the layout cannot stretch it. The parent owns
// the label.
QLabel* CreateStateLabel(QWidget* parent, const char* szName, int nWidth)
{
    QLabel* pLabel = new QLabel(parent);
    pLabel->setObjectName(QString::fromLatin1(szName));
    pLabel->setMinimumSize(nWidth, kIconSize);
    pLabel->setMaximumSize(nWidth, kIconSize);
    return pLabel;
}

} // namespace

CStreamPlayStateBar::CStreamPlayStateBar(int nMargin, QWidget* parent, int nTopOffset)
    : QFrame(parent), m_pParent(parent), m_nMargin(nMargin), m_nTopOffset(nTopOffset)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMinimumSize(0, kBarHeight);
    setMaximumSize(QWIDGETSIZE_MAX, kBarHeight);

    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(0);
    m_pLayout->setContentsMargins(0, 0, 0, 0);

    m_pLabAlarmState = CreateStateLabel(this, "m_pLabAlarmState", kIconSize);
    m_pLabAlarmState->setStyleSheet(ImageStyle(QString::fromLatin1(kMainViewImages) + QStringLiteral("AlarmState.png")));
    m_pLabRecordState = CreateStateLabel(this, "m_pLabRecordState", kIconSize);
    m_pLabRecordState->setStyleSheet(ImageStyle(QString::fromLatin1(kMainViewImages) + QStringLiteral("ManualRecord.png")));
    m_pLabTalkState = CreateStateLabel(this, "m_pLabTalkState", kIconSize);
    m_pLabTalkState->setStyleSheet(
        ImageStyle(QStringLiteral(":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/icon-双向语音.png")));
    m_pLabVoiceState = CreateStateLabel(this, "m_pLabVoiceState", kIconSize);
    m_pLabVoiceState->setStyleSheet(ImageStyle(QStringLiteral(":/VantrelGUIToolkit/Volume/Images/Volume/OpenSound.png")));
    m_pLabPlaybackState = CreateStateLabel(this, "m_pLabPlaybackState", kIconSize);
    m_pLabPlaybackState->setStyleSheet(
        ImageStyle(QStringLiteral(":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/SwitchCamera.png")));
    m_pLabPlaybackSpeed = CreateStateLabel(this, "m_pLabPlaybackSpeed", kSpeedWidth);
    m_pLabPlaybackSpeed->setText(QStringLiteral("1/16x"));
    m_pLabPlaybackSpeed->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    for (QLabel* pLabel : {m_pLabAlarmState, m_pLabRecordState, m_pLabTalkState, m_pLabVoiceState,
                           m_pLabPlaybackState, m_pLabPlaybackSpeed}) {
        m_pLayout->addWidget(pLabel);
    }

    // Starts the bar with every label hidden and the bar itself hidden; the pictures and the text
    // set above are not seen until a state is added.
    ClearAllState();
    adjustSize();
}

CStreamPlayStateBar::~CStreamPlayStateBar() = default;

// The five recording kinds share one label, so the kind added last wins: state 4 followed by 7
// leaves the event icon and its tool tip.
void CStreamPlayStateBar::AddState(int nState)
{
    switch (nState) {
    case StatePlayback:
        m_pLabPlaybackState->show();
        m_bPlaybackShown = true;
        break;
    case StateVoice:
        m_pLabVoiceState->show();
        m_bVoiceShown = true;
        break;
    case StateTalk:
        m_pLabTalkState->show();
        m_bTalkShown = true;
        break;
    default:
        if (const RecordState* pRecord = FindRecordState(nState)) {
            CORVANE_LOG_DEBUG(kLogAuthor, "==xqv== CStreamPlayStateBar::AddState %s", pRecord->szName);
            m_pLabRecordState->setStyleSheet(ImageStyle(QString::fromLatin1(kMainViewImages) +
                                                        QString::fromLatin1(pRecord->szImage)));
            // tr looks the text up in the context of this class, which has to match the context
            // named in QT_TRANSLATE_NOOP in the table, or the tool tip stays untranslated.
            m_pLabRecordState->setToolTip(tr(pRecord->szToolTip));
            m_pLabRecordState->show();
            m_bRecordShown = true;
        }
        break;
    }
    ApplyVisibility(false);
}

// Any recording state from 3 to 7 hides the shared recording label, whichever kind it shows at the
// time.
void CStreamPlayStateBar::RemoveState(int nState)
{
    switch (nState) {
    case StatePlayback:
        // The speed is shown only beside the playback icon, so both go together, along with both
        // flags; a speed flag left set would keep IsEmpty false.
        m_pLabPlaybackSpeed->hide();
        m_pLabPlaybackState->hide();
        m_bPlaybackShown = false;
        m_bSpeedShown = false;
        break;
    case StateVoice:
        m_pLabVoiceState->hide();
        m_bVoiceShown = false;
        break;
    case StateTalk:
        m_pLabTalkState->hide();
        m_bTalkShown = false;
        break;
    default:
        if (FindRecordState(nState)) {
            CORVANE_LOG_DEBUG(kLogAuthor, "==xqv== CStreamPlayStateBar::RemoveState m_pLabRecordState->hide() %d",
                              nState);
            m_pLabRecordState->hide();
            m_bRecordShown = false;
        }
        break;
    }
    ApplyVisibility(true);
}

void CStreamPlayStateBar::AddAlarmState(int nAlarmType, const QString& strAlarmName)
{
    // The map is keyed by alarm type, so a second alarm of the same type replaces the name of the
    // first.
    m_mapAlarmText[nAlarmType] = strAlarmName;
    UpdateAlarmLabel();
    ApplyVisibility(false);
}

void CStreamPlayStateBar::RemoveAlarmState(int nAlarmType)
{
    // The entry stays in the map with an empty text. HasAlarm and UpdateAlarmLabel skip empty
    // texts, so it counts as no alarm; only ClearAllState drops the keys.
    m_mapAlarmText[nAlarmType] = QString();
    UpdateAlarmLabel();
    ApplyVisibility(true);
}

// The text is stored even without the playback icon, but the label is shown only with it. AddState
// does not bring the speed up later, so set StatePlayback first and the speed after it.
void CStreamPlayStateBar::SetPlaybackSpeed(int nSpeed)
{
    const QString strSpeed = GetSpeedText(nSpeed);
    if (strSpeed.isEmpty()) {
        m_pLabPlaybackSpeed->hide();
        m_bSpeedShown = false;
    } else {
        m_pLabPlaybackSpeed->setText(strSpeed);
        // isVisibleTo leaves the visibility of the bar and its ancestors out of account; isVisible
        // would be false whenever the pane is hidden.
        if (m_pLabPlaybackState->isVisibleTo(this)) {
            m_pLabPlaybackSpeed->show();
            m_bSpeedShown = true;
        }
    }
    UpdatePosition();
}

void CStreamPlayStateBar::SetRightOffset(int nRightOffset)
{
    m_nRightOffset = nRightOffset < 1 ? 0 : nRightOffset;
    UpdatePosition();
}

// The right offset is kept, as it describes the pane's layout and not a state.
void CStreamPlayStateBar::ClearAllState()
{
    for (QLabel* pLabel : {m_pLabAlarmState, m_pLabRecordState, m_pLabTalkState, m_pLabVoiceState,
                           m_pLabPlaybackState, m_pLabPlaybackSpeed}) {
        pLabel->hide();
    }
    m_bPlaybackShown = false;
    m_bTalkShown = false;
    m_bVoiceShown = false;
    m_bRecordShown = false;
    m_bSpeedShown = false;
    m_mapAlarmText.clear();
    m_pLabAlarmState->setToolTip(QString());
    adjustSize();
    hide();
}

void CStreamPlayStateBar::UpdatePosition()
{
    // The width must be settled first, because the left edge is counted back from the right. With
    // a parent 400 wide, margin 2, no right offset and a bar 32 wide, x is 400 - 0 - 2 - 32 = 366.
    // Nothing here follows the parent's size, so this has to be called again after a resize.
    adjustSize();
    const int nParentWidth = m_pParent ? m_pParent->width() : 0;
    setGeometry(nParentWidth - m_nRightOffset - m_nMargin - width(), m_nMargin + m_nTopOffset, width(), kIconSize);
}

bool CStreamPlayStateBar::HasAlarm() const
{
    for (const QString& strText : m_mapAlarmText) {
        if (!strText.isEmpty()) {
            return true;
        }
    }
    return false;
}

bool CStreamPlayStateBar::IsEmpty() const
{
    return !HasAlarm() && !m_bPlaybackShown && !m_bTalkShown && !m_bVoiceShown && !m_bRecordShown && !m_bSpeedShown;
}

// bVisible matters only for an empty bar; a bar with any state is shown even when false is passed.
void CStreamPlayStateBar::RefreshVisible(bool bVisible)
{
    UpdatePosition();
    show();
    if (IsEmpty()) {
        setVisible(bVisible);
    }
}

QString CStreamPlayStateBar::GetSpeedText(int nSpeed)
{
    static const char* const kSpeeds[] = {"1x", "2x", "4x", "8x", "16x"};
    if (nSpeed >= 0 && nSpeed <= 4) {
        return QString::fromLatin1(kSpeeds[nSpeed]);
    }
    if (nSpeed >= -4 && nSpeed <= -1) {
        // The sign is dropped to use the same table: -3 takes "8x" and gives "1/8x".
        return QStringLiteral("1/") + QString::fromLatin1(kSpeeds[-nSpeed]);
    }
    return QString();
}

// Adding passes false and removing passes true, so only a removal can hide the bar. The position
// is set before show so that the bar does not appear at its old place.
void CStreamPlayStateBar::ApplyVisibility(bool bHideWhenEmpty)
{
    UpdatePosition();
    show();
    if (bHideWhenEmpty && IsEmpty()) {
        hide();
    }
}

void CStreamPlayStateBar::UpdateAlarmLabel()
{
    QStringList lstText;
    for (const QString& strText : m_mapAlarmText) {
        // Two types with the same name give one line. QMap iterates by ascending key, so the lines
        // follow the alarm type: 1 "Motion", 3 "Motion" and 5 "Tamper" give Motion, then Tamper.
        if (!strText.isEmpty() && !lstText.contains(strText)) {
            lstText.append(strText);
        }
    }
    // Alarm names are the host's plain text: escaped, one line each.
    const QString strJoined = lstText.join(QLatin1Char('\n'));
    m_pLabAlarmState->setToolTip(strJoined.isEmpty() ? QString()
                                                     : Qt::convertFromPlainText(strJoined, Qt::WhiteSpaceNoWrap));
    m_pLabAlarmState->setVisible(!lstText.isEmpty());
}

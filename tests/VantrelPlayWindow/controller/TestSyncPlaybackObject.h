#pragma once
// A synchronous-playback object for the display window tests: answers
// IsSyncActive as told and records every question and call.
#include <ctime>

#include <QList>

#include "controller/playback/AbstractSyncPlaybackObject.h"

namespace PlaybackTest {

class CTestSyncPlaybackObject : public VantrelPlayWindow::CAbstractSyncPlaybackObject
{
public:
    explicit CTestSyncPlaybackObject(bool bActive = true) : m_bActive(bActive) {}

    bool IsSyncActive() const override
    {
        ++nActiveQuestions;
        return m_bActive;
    }
    void StopSync() override
    {
        ++nStopCalls;
        m_bActive = false;
    }
    void SetSyncTime(time_t tmTime) override { lstSyncTimes << static_cast<qint64>(tmTime); }

    void SetActive(bool bActive) { m_bActive = bActive; }

    mutable int nActiveQuestions = 0;
    int nStopCalls = 0;
    QList<qint64> lstSyncTimes;

private:
    bool m_bActive;
};

} // namespace PlaybackTest

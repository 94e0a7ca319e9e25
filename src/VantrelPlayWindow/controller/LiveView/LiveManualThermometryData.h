#pragma once
// Manual thermometry of a thermal camera in live view: the device and
// capability-library calls behind the pane's "Enabled Manual Thermometry"
// item and its clicks (start click thermometry, measure at a point), and the
// rules a client may send to the device or delete from it. GUI thread only;
// every call blocks until the device answers.
//
// A failed call records its error in the base library's last-error store
// (module 1) and, for the start, point and delete calls, in GetLastError().
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <QMap>
#include <QObject>
#include <QPolygon>

#include <DevLinkSDK/DevLinkSDK.h>

#include "controller/LiveView/ThermometricData.h"

namespace vantreldesk {
class ICamera;
}

class CLiveManualThermometryData : public QObject
{
    Q_OBJECT
public:
    // The error module of the device and capability calls.
    static constexpr int kErrorModule = 1;
    // The device's errors of a start or a click the pane names.
    static constexpr int kErrorReachLimited = 3006;
    static constexpr int kErrorOutOfField = 883;
    static constexpr int kErrorSynchronizeFov = 3010;

    // A rule with its outline in window pixels.
    struct LiveManualStruct
    {
        WKS_MANUAL_THERMOMETRY struRule{};
        QPolygon polygon;
    };

    // A rule's description: the rule record from its byte 24 on (byRuleId).
    // Past the id and the enabled flag the bytes are this module's own: the
    // rule type (CThermometricData::RuleType), the temperatures and the
    // points in fractions of the picture.
    struct RuleDescription
    {
        static constexpr int kMaxPoints = 10;
        struct Point
        {
            float fX;
            float fY;
        };
        uint8_t byRuleId;
        uint8_t byEnabled;
        uint8_t byRuleType;
        uint8_t byRes1;
        float fMax;
        float fMin;
        float fAverage;
        float fDifference;
        uint32_t dwPointCount;
        Point struPoints[kMaxPoints];
        uint8_t byRes2[1112];
    };

    // Points relative to the video area (0 to 1).
    using PointList = std::vector<std::pair<float, float>>;

    // Everything zero or empty.
    CLiveManualThermometryData();
    ~CLiveManualThermometryData() override;

    // The pane's video area in pixels, on every relayout.
    void SetWindowSize(int nWidth, int nHeight);
    // The error of the last failed start, click or delete; 0 at first.
    int GetLastError() const { return m_nLastError; }

    // Starts click thermometry on the camera's channel; false for a null
    // camera or when the device refuses.
    bool InitManualThermometry(vantreldesk::ICamera* pCamera);
    // A click at (fX, fY) pixels of the video area; false for a null camera
    // or while the area has no size (no device call then).
    bool AddClickPoint(float fX, float fY, vantreldesk::ICamera* pCamera);
    // One point is measured by the device; an empty list fails and a list of
    // more than one point is taken without a call.
    bool SetManualClickThermometry(vantreldesk::ICamera* pCamera, const PointList& vecPoints);

    // Sends one rule to the camera's channel (command 6708) after setting its
    // size, its channel and byte 25 (0); a refusal records the device SDK's
    // last error in the base library's store only.
    static bool SetRuleToDevice(vantreldesk::ICamera* pCamera, WKS_MANUAL_THERMOMETRY& struRule);
    // Sends the pending rules in order; the first refusal ends it, the rules
    // stay. After the last one the list is emptied.
    bool SetRulesToDevice(vantreldesk::ICamera* pCamera);
    void ClearRules();
    // Deletes the rule of the id on the camera's channel, announcing the id
    // with SignalManualThermometryCancelID first.
    bool DeleteRule(vantreldesk::ICamera* pCamera, int nRuleId);
    // The read-out of the first pending rule matching the description (a
    // point rule by its point, another by its points); no data when none does.
    RuleTemperature GetManualRuleTemperature(const RuleDescription& struDescription) const;

    // For clients that fill the pending list.
    void AddPendingRule(const WKS_MANUAL_THERMOMETRY& struRule);
    int PendingRuleCount() const { return static_cast<int>(m_vecRules.size()); }

signals:
    void SignalManualThermometryRect(QMap<int, CLiveManualThermometryData::LiveManualStruct> m_mapLiveManualStruct);
    void SignalManualThermometryCancelID(int iRuleID);

private:
    // Records a failed call: module 1 with the error in the base library's
    // store, and in m_nLastError when bKeep.
    void RecordError(int nError, bool bKeep);

    std::vector<WKS_MANUAL_THERMOMETRY> m_vecRules;
    int m_nWidth = 0;
    int m_nHeight = 0;
    QMap<int, LiveManualStruct> m_mapLiveManualStruct;
    int m_nLastError = 0;
};

static_assert(sizeof(CLiveManualThermometryData::RuleDescription) ==
                  sizeof(WKS_MANUAL_THERMOMETRY) - offsetof(WKS_MANUAL_THERMOMETRY, byRuleId),
              "a rule description covers the rule record from its rule id on");

Q_DECLARE_METATYPE(CLiveManualThermometryData::LiveManualStruct)

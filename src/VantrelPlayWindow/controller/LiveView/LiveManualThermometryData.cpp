/*
 * Drives manual temperature measuring on a camera and keeps a list of pending rule records in
 * memory. Starting and clicking go through the capability library, sending and deleting rules
 * through the device SDK. AddPendingRule fills the list, GetManualRuleTemperature searches it
 * without asking the device, and SetRulesToDevice or ClearRules empties it. SetWindowSize has to
 * supply a size before AddClickPoint can turn pixels into fractions.
 */
#include "controller/LiveView/LiveManualThermometryData.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QMetaType>
#include <QString>

#include <Corvane/Error.h>
#include <Corvane/Log.h>
#include <Featurix/ConfigCapXML.h>
#include <Featurix/JsonConfigApp.h>
#include <Featurix/ManualClickThermometry.h>
#include <vantreldesk/ICamera.h>

namespace {

const char* const kLogAuthor = "ManualThermometry";

// Coordinates and temperatures within this distance count as equal (or zero).
constexpr float kTolerance = 0.00001f;

bool IsNear(float fA, float fB)
{
    // For points the tolerance is a fraction of the picture: on a width of 1920 it is about 0.02
    // pixel. A NaN is near nothing, so it never matches.
    return std::fabs(fA - fB) <= kTolerance;
}

float RoundToTenth(float fValue)
{
    // Rounds by way of decimal text with one digit: 36.66 becomes "36.7" and then the float
    // nearest to 36.7.
    return QString::number(static_cast<double>(fValue), 'f', 1).toFloat();
}

// The description part of a rule record (from its rule id on).
CLiveManualThermometryData::RuleDescription DescriptionOf(const WKS_MANUAL_THERMOMETRY& struRule)
{
    CLiveManualThermometryData::RuleDescription struDescription;
    // Copies the record's tail in one piece. This holds only while RuleDescription has exactly the
    // tail's size, which the static_assert in the header enforces.
    std::memcpy(&struDescription, &struRule.byRuleId, sizeof(struDescription));
    return struDescription;
}

int PointCountOf(const CLiveManualThermometryData::RuleDescription& struDescription)
{
    // The count comes from the record, so it is capped before it serves as an index limit: 4000
    // becomes 10. Comparing unsigned values before the cast keeps a huge count from turning
    // negative.
    return static_cast<int>(std::min<uint32_t>(struDescription.dwPointCount,
                                               CLiveManualThermometryData::RuleDescription::kMaxPoints));
}

bool SamePoint(const CLiveManualThermometryData::RuleDescription::Point& a,
               const CLiveManualThermometryData::RuleDescription::Point& b)
{
    return IsNear(a.fX, b.fX) && IsNear(a.fY, b.fY);
}

// A point rule matches by its point, another rule by all of its points.
bool Matches(const CLiveManualThermometryData::RuleDescription& struKept,
             const CLiveManualThermometryData::RuleDescription& struAsked)
{
    const int nKept = PointCountOf(struKept);
    const int nAsked = PointCountOf(struAsked);
    // The asked rule's type picks the branch. For a point rule only the first point counts;
    // further points are ignored on both sides.
    if (struAsked.byRuleType == CThermometricData::RulePoint) {
        return struKept.byRuleType == CThermometricData::RulePoint && nKept >= 1 && nAsked >= 1 &&
               SamePoint(struKept.struPoints[0], struAsked.struPoints[0]);
    }
    // Beyond the point type the kinds are not compared: two outlines match when they have equally
    // many points, near each other in the same order. Starting at another corner is no match.
    if (struKept.byRuleType == CThermometricData::RulePoint || nKept != nAsked) {
        return false;
    }
    for (int i = 0; i < nKept; ++i) {
        if (!SamePoint(struKept.struPoints[i], struAsked.struPoints[i])) {
            return false;
        }
    }
    return true;
}

// Sends one rule record for the channel (command 6708): the condition is the
// channel number, the input the record.
bool SendRule(int nLoginId, WKL_DWORD dwChannel, WKS_MANUAL_THERMOMETRY& struRule)
{
    WKL_STD_CONFIG struConfig;
    // Zeroing leaves the members not set below, such as other buffers and sizes, empty. The two
    // pointers refer to this function's parameters, which live until the call has returned.
    std::memset(&struConfig, 0, sizeof(struConfig));
    struConfig.lpCondBuffer = &dwChannel;
    struConfig.dwCondSize = sizeof(dwChannel);
    struConfig.lpInBuffer = &struRule;
    struConfig.dwInSize = sizeof(struRule);
    return WKL_SetSTDConfig(nLoginId, WKL_SET_MANUALTHERM, &struConfig) != 0;
}

} // namespace

CLiveManualThermometryData::CLiveManualThermometryData() : QObject(nullptr)
{
}

CLiveManualThermometryData::~CLiveManualThermometryData() = default;

void CLiveManualThermometryData::SetWindowSize(int nWidth, int nHeight)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

void CLiveManualThermometryData::RecordError(int nError, bool bKeep)
{
    // The shared store is written in either case; bKeep only decides whether GetLastError changes
    // too.
    Corvane::Error::SetLastError(kErrorModule, nError);
    if (bKeep) {
        m_nLastError = nError;
    }
}

bool CLiveManualThermometryData::InitManualThermometry(vantreldesk::ICamera* pCamera)
{
    if (!pCamera) {
        // No error is recorded for a null camera, and a success does not reset the last one, so
        // GetLastError is meaningful only after a failed device call.
        return false;
    }
    Featurix::ResponseStatus struStatus;
    int nError = 0;
    if (!Featurix::ConfigCapXML::InitManualClickThermomety(struStatus, nError, pCamera->GetLoginID(),
                                                           pCamera->GetChannelNo())) {
        RecordError(nError, true);
        return false;
    }
    return true;
}

bool CLiveManualThermometryData::AddClickPoint(float fX, float fY, vantreldesk::ICamera* pCamera)
{
    if (!pCamera || m_nWidth <= 0 || m_nHeight <= 0) {
        return false;
    }
    // A click at (480, 270) in an area of 1920 by 1080 becomes (0.25, 0.25). The size check above
    // also keeps this from dividing by zero.
    const PointList vecPoints{{fX / static_cast<float>(m_nWidth), fY / static_cast<float>(m_nHeight)}};
    return SetManualClickThermometry(pCamera, vecPoints);
}

bool CLiveManualThermometryData::SetManualClickThermometry(vantreldesk::ICamera* pCamera, const PointList& vecPoints)
{
    if (!pCamera || vecPoints.empty()) {
        // Tested before front() is used below, which an empty list does not allow.
        return false;
    }
    if (vecPoints.size() > 1) {
        return true;   // only a single click is measured
    }
    Featurix::JsonStatus struStatus{std::string()};
    Featurix::ManualClickThermometry struClick{std::string()};
    struClick.fPointX = vecPoints.front().first;
    struClick.fPointY = vecPoints.front().second;
    int nError = 0;
    if (!Featurix::JsonConfigApp::SetMaunalClickThermomtry(struStatus, struClick, nError, pCamera->GetLoginID(),
                                                          pCamera->GetChannelNo())) {
        RecordError(nError, true);
        return false;
    }
    return true;
}

bool CLiveManualThermometryData::SetRuleToDevice(vantreldesk::ICamera* pCamera, WKS_MANUAL_THERMOMETRY& struRule)
{
    if (!pCamera) {
        return false;
    }
    const WKL_DWORD dwChannel = static_cast<WKL_DWORD>(pCamera->GetChannelNo());
    // These fields are overwritten in the caller's own record, whatever they held; the rule id,
    // type, temperatures and points go out as given.
    struRule.dwSize = sizeof(WKS_MANUAL_THERMOMETRY);
    struRule.dwChannel = dwChannel;
    struRule.byEnabled = 0;
    if (!SendRule(pCamera->GetLoginID(), dwChannel, struRule)) {
        // The method is static and has no m_nLastError to set, so it writes the shared store
        // directly instead of calling RecordError.
        Corvane::Error::SetLastError(kErrorModule, static_cast<int>(WKL_GetLastError()));
        return false;
    }
    return true;
}

bool CLiveManualThermometryData::SetRulesToDevice(vantreldesk::ICamera* pCamera)
{
    if (!pCamera) {
        return false;
    }
    // Taken by non-const reference because SetRuleToDevice fills in fields of the stored record.
    // If the second of three rules is refused, the first has already been sent; all three stay
    // pending, and the next call starts again with the first.
    for (WKS_MANUAL_THERMOMETRY& struRule : m_vecRules) {
        if (!SetRuleToDevice(pCamera, struRule)) {
            return false;
        }
    }
    m_vecRules.clear();
    return true;
}

void CLiveManualThermometryData::ClearRules()
{
    m_vecRules.clear();
}

void CLiveManualThermometryData::AddPendingRule(const WKS_MANUAL_THERMOMETRY& struRule)
{
    m_vecRules.push_back(struRule);
}

bool CLiveManualThermometryData::DeleteRule(vantreldesk::ICamera* pCamera, int nRuleId)
{
    if (!pCamera) {
        return false;
    }
    // Emitted before the device is asked, so receivers hear of the id even when the deletion is
    // then refused. The pending list is not touched here.
    emit SignalManualThermometryCancelID(nRuleId);
    WKL_MANUALTHERM_DELETE_COND struCond;
    std::memset(&struCond, 0, sizeof(struCond));
    struCond.dwSize = sizeof(struCond);
    struCond.dwChannel = static_cast<WKL_DWORD>(pCamera->GetChannelNo());
    // The field is one byte wide, so nRuleId has to lie in 0 to 255.
    struCond.byRuleId = static_cast<uint8_t>(nRuleId);
    WKL_STD_CONTROL struControl;
    std::memset(&struControl, 0, sizeof(struControl));
    struControl.lpCondBuffer = &struCond;
    struControl.dwCondSize = sizeof(struCond);
    if (!WKL_STDControl(pCamera->GetLoginID(), WKL_DEL_MANUALTHERM_RULE, &struControl)) {
        // The SDK's error is fetched right after the failed call, before anything else is asked of
        // the SDK.
        RecordError(static_cast<int>(WKL_GetLastError()), true);
        return false;
    }
    CORVANE_LOG_DEBUG(kLogAuthor, "manual thermometry rule %d deleted on channel %d", nRuleId,
                      pCamera->GetChannelNo());
    return true;
}

RuleTemperature CLiveManualThermometryData::GetManualRuleTemperature(const RuleDescription& struDescription) const
{
    RuleTemperature result;
    for (const WKS_MANUAL_THERMOMETRY& struRule : m_vecRules) {
        // Searched in the order the rules were added, so of two pending rules with the same points
        // the earlier one answers.
        const RuleDescription struKept = DescriptionOf(struRule);
        if (!Matches(struKept, struDescription)) {
            continue;
        }
        // The type comes from the kept rule, not from the question, as the two may differ for
        // rules that are not points.
        result.nType = struKept.byRuleType;
        if (struKept.byRuleType == CThermometricData::RulePoint) {
            // A point rule has a single temperature, kept in the average field; the maximum,
            // minimum and average of the result stay at their defaults.
            result.fCurrent = RoundToTenth(struKept.fAverage);
        } else {
            result.fMax = RoundToTenth(struKept.fMax);
            result.fMin = RoundToTenth(struKept.fMin);
            result.fAverage = RoundToTenth(struKept.fAverage);
            // The difference is filled for an area only; for other kinds it keeps its default.
            if (struKept.byRuleType == CThermometricData::RuleArea) {
                result.fDifference = RoundToTenth(struKept.fDifference);
            }
        }
        return result;
    }
    // Set on this path only, so a caller has to test it before using the temperatures, which are
    // just defaults here.
    result.bNoData = true;
    return result;
}

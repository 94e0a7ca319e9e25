// CStreamPlayWindow: the thermometry of a thermal camera's live view: the
// rule outlines kept from the thermometric data, the temperature read-out of
// a press, and manual thermometry (its switch, its clicks, a rule sent to the
// device).
#include "ui/StreamPlayWindow.h"

#include <Avcore/TemperatureData.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <vantreldesk/ICamera.h>

#include "controller/LiveView/LiveManualThermometryData.h"
#include "controller/LiveView/ThermometricData.h"
#include "controller/RuleHitOutline.h"
#include "ui/PTZ/OnScreenPtzController.h"

namespace {

// Unit codes as they arrive in nUnit, from the controller's data and from the kept rule data
// alike.
enum TemperatureUnit
{
    UnitCelsius = 0,
    UnitFahrenheit = 1,
    UnitKelvin = 2,
};

} // namespace

// The flag picks the form of the unit: a translated word for data from the controller, the single
// character U+2103 or U+2109 for the window's own rule data. Kelvin is "K" in both cases. An
// unknown code gives an empty text, so the read-out then shows the bare number.
QString CStreamPlayWindow::TemperatureUnitText(uint32_t nUnit, bool bFromLibrary)
{
    switch (nUnit) {
    case UnitCelsius:
        return bFromLibrary ? tr("degreeC") : QString(QChar(0x2103));
    case UnitFahrenheit:
        return bFromLibrary ? tr("degreeF") : QString(QChar(0x2109));
    case UnitKelvin:
        return QStringLiteral("K");
    default:
        return QString();
    }
}

// The rule type decides the lines: a point has only its current value, a line has average, maximum
// and minimum, and any other type gets the difference as a fourth line.
QString CStreamPlayWindow::TemperatureReadOutText(int nRuleType, float fCurrent, float fAverage, float fMax,
                                                  float fMin, float fDifference, const QString& strUnit)
{
    // Format 'g' with precision -1 falls back to six significant digits, which hides the noise of
    // widening a float: 36.6f becomes 36.5999985 as a double and still shows as 36.6.
    const auto line = [&strUnit](const QString& strText, float fValue) {
        return strText.arg(static_cast<double>(fValue), 0, 'g', -1, QLatin1Char(' ')) + strUnit;
    };
    if (nRuleType == CThermometricData::RulePoint) {
        return line(tr("Current Temperature:%1"), fCurrent);
    }
    QStringList lstLines{line(tr("Average Temperature:%1"), fAverage), line(tr("Maximum Temperature:%1"), fMax),
                         line(tr("Minimum Temperature:%1"), fMin)};
    if (nRuleType != CThermometricData::RuleLine) {
        lstLines << line(tr("Temperature Difference:%1"), fDifference);
    }
    return lstLines.join(QLatin1Char('\n'));
}

// Two sources are asked in turn. When the controller answers, its result is final, even if it only
// says that there is no data; the kept outlines are searched only when GetTemperatureData returns
// false.
void CStreamPlayWindow::ShowTemperatureReadOut(const QPoint& ptPress)
{
    // No read-out before the video area has a size.
    if (!m_pLiveViewController || m_nVideoWidth <= 0 || m_nVideoHeight <= 0) {
        return;
    }
    const QPoint ptGlobal = mapToGlobal(ptPress);
    Avcore::TemperatureData struData;
    // The position goes to the controller as a fraction of the video size: x = 480 in a width of
    // 1920 gives 0.25. Both operands are cast first, since an integer division would give 0 here.
    const float fX = static_cast<float>(ptPress.x()) / static_cast<float>(m_nVideoWidth);
    const float fY = static_cast<float>(ptPress.y()) / static_cast<float>(m_nVideoHeight);
    if (m_pLiveViewController->GetTemperatureData(struData, m_nVideoWidth, m_nVideoHeight, fX, fY)) {
        if (struData.bNoData) {
            VantrelGUIToolkit::CToolTip::HideText();
        } else {
            VantrelGUIToolkit::CToolTip::ShowText(
                ptGlobal,
                TemperatureReadOutText(struData.nType, struData.fCurrent, struData.fAverage, struData.fMax,
                                       struData.fMin, struData.fDifference, TemperatureUnitText(struData.nUnit, true)),
                this);
        }
        return;
    }
    if (!m_pThermometricData) {
        return;
    }
    // The map is walked in ascending key order and the first outline that contains the press wins,
    // so of two overlapping rules the one with the lower key is shown. Each miss hides the tip, so
    // a press outside all outlines leaves none on screen.
    for (auto it = m_mapRealRects.constBegin(); it != m_mapRealRects.constEnd(); ++it) {
        if (!VantrelPlayWindow::RuleHitOutline(it.value()).containsPoint(ptPress, Qt::WindingFill)) {
            VantrelGUIToolkit::CToolTip::HideText();
            continue;
        }
        // The outline's key is also the rule's key in the thermometric data.
        const RuleTemperature rule = m_pThermometricData->GetRuleTemperature(it.key());
        if (rule.bNoData) {
            return;
        }
        VantrelGUIToolkit::CToolTip::ShowText(
            ptGlobal,
            TemperatureReadOutText(rule.nType, rule.fCurrent, rule.fAverage, rule.fMax, rule.fMin, rule.fDifference,
                                   TemperatureUnitText(rule.nUnit, false)),
            this);
        return;
    }
}

void CStreamPlayWindow::OnRealRects(QMap<int, QPolygon> vcPolygons)
{
    // An empty result keeps the outlines of the last one.
    if (vcPolygons.isEmpty()) {
        return;
    }
    // The new set replaces the old one as a whole: a rule that is not in it loses its outline and
    // can no longer be hit.
    m_mapRealRects = vcPolygons;
}

// Without a running preview or a camera the result is false and no notice appears; the user sees
// one only when InitManualThermometry itself fails.
bool CStreamPlayWindow::EnableManualThermometry()
{
    if (!m_pManualThermometryData || !IsPreviewing()) {
        return false;
    }
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    if (!pCamera) {
        return false;
    }
    if (m_pManualThermometryData->InitManualThermometry(pCamera)) {
        return true;
    }
    const int nError = m_pManualThermometryData->GetLastError();
    ShowNotice(nError == CLiveManualThermometryData::kErrorReachLimited ? tr("Reach Limited!")
                                                                         : tr("Setting Rule failed %1.").arg(nError));
    return false;
}

void CStreamPlayWindow::ManualThermometryClick(float fX, float fY)
{
    if (!m_pLiveViewController || !m_pOnScreenPtz || !m_pManualThermometryData || !IsPreviewing()) {
        return;
    }
    vantreldesk::ICamera* pCamera = GetPreviewCamera();
    // The null test must stay on the left: it keeps a missing camera from reaching AddClickPoint.
    // An accepted click ends here too, as there is nothing to report.
    if (!pCamera || m_pManualThermometryData->AddClickPoint(fX, fY, pCamera)) {
        return;
    }
    const int nError = m_pManualThermometryData->GetLastError();
    switch (nError) {
    case CLiveManualThermometryData::kErrorReachLimited:
        ShowNotice(tr("Reach Limited!"));
        break;
    case CLiveManualThermometryData::kErrorOutOfField:
        ShowNotice(tr("Retry within the field that thermometry is supported."));
        break;
    case CLiveManualThermometryData::kErrorSynchronizeFov:
        ShowNotice(tr("Synchronize FOV first."));
        break;
    default:
        ShowNotice(tr("Setting Rule failed %1.").arg(nError));
        break;
    }
}

// Sends the given rule through a static function, so neither the window's own manual thermometry
// data nor the preview state plays a part; what the device does depends on the content of
// struLiveManual.
bool CStreamPlayWindow::DeleteManualTherData(vantreldesk::ICamera* pCamera, WKS_MANUAL_THERMOMETRY& struLiveManual)
{
    return CLiveManualThermometryData::SetRuleToDevice(pCamera, struLiveManual);
}

// The playback display window's input: the touch pinch, the mouse and the
// wheel over the picture (the panoramic view's gestures, single frames by the
// wheel, the temperature read-out of a click) and the repaint of the last
// frame.
#include "controller/playback/BasePlaybackDisplayWnd.h"

#include <cmath>

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTouchEvent>
#include <QWheelEvent>

#include <Avcore/TemperatureData.h>
#include <Livora/EagleEyeParam.h>
#include <VantrelGUIToolkit/ToolTip.h>

#include "controller/playback/AbstractDrawDelegate.h"
#include "controller/playback/BaseCameraPlaybackController.h"
#include "controller/playback/PlaybackThermometricData.h"
#include "controller/RuleHitOutline.h"

namespace VantrelPlayWindow {

namespace {

// The window's texts belong to the translation context of its class name.
QString Tr(const char* szText)
{
    return QCoreApplication::translate("CBasePlaybackDisplayWnd", szText);
}

// The panoramic view's steps: a drag across the whole window turns it by
// these multiples of pi, a wheel notch zooms by kWheelZoom, a pinch by its
// change of finger distance over kPinchScale.
constexpr double kPi = 3.1415926;
constexpr double kDragTurnsX = 8.0;
constexpr double kDragTurnsY = 4.0;
constexpr double kWheelNotch = 120.0;
constexpr double kWheelZoom = 0.3;
constexpr double kPinchScale = 1200.0;

// The temperature units of a read-out.
enum TemperatureUnit
{
    UnitCelsius = 0,
    UnitFahrenheit = 1,
    UnitKelvin = 2,
};

// The read-out of a point, a line, or (any other type) an area.
QString TemperatureText(int iRuleType, double dCurrent, double dAverage, double dMax, double dMin,
                        double dDifference, const QString& strUnit)
{
    if (iRuleType == CPlaybackThermometricData::RulePoint) {
        return Tr("Current Temperature:%1").arg(dCurrent) + strUnit;
    }
    QString strText = Tr("Average Temperature:%1").arg(dAverage) + strUnit + QLatin1Char('\n')
                      + Tr("Maximum Temperature:%1").arg(dMax) + strUnit + QLatin1Char('\n')
                      + Tr("Minimum Temperature:%1").arg(dMin) + strUnit;
    if (iRuleType != CPlaybackThermometricData::RuleLine) {
        strText += QLatin1Char('\n') + Tr("Temperature Difference:%1").arg(dDifference) + strUnit;
    }
    return strText;
}

// A wheel's step on its dominant axis.
struct WheelStep
{
    bool bVertical = true;
    int iDelta = 0;
};

WheelStep StepOf(const QWheelEvent* pEvent)
{
    const QPoint ptAngle = pEvent->angleDelta();
    WheelStep step;
    step.bVertical = qAbs(ptAngle.x()) <= qAbs(ptAngle.y());
    step.iDelta = step.bVertical ? ptAngle.y() : ptAngle.x();
    return step;
}

} // namespace

bool CBasePlaybackDisplayWnd::event(QEvent* pEvent)
{
    if (!pEvent) {
        return false;
    }
    const QEvent::Type type = pEvent->type();
    const bool bTouch = type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
    if (!m_bEagleEyeOn || !bTouch) {
        return QFrame::event(pEvent);
    }
    auto* pTouch = static_cast<QTouchEvent*>(pEvent);
    const QList<QTouchEvent::TouchPoint>& lstPoints = pTouch->touchPoints();
    if (lstPoints.size() == 2 && type == QEvent::TouchUpdate) {
        const double dNow = QLineF(lstPoints.at(0).pos(), lstPoints.at(1).pos()).length();
        const double dStart = QLineF(lstPoints.at(0).startPos(), lstPoints.at(1).startPos()).length();
        const float fZoom = static_cast<float>(static_cast<int>(dNow - dStart)) / kPinchScale;
        RotateEagleEye(0.0f, 0.0f, fZoom);
    }
    pTouch->accept();
    return true;
}

void CBasePlaybackDisplayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    CBaseCameraPlaybackController* pController = CameraController();
    if (pController) {
        m_bEagleEyeOn = pController->IsEagleEyeOpen();
        if (m_bEagleEyeOn) {
            m_ptLastDrag = pEvent->pos();
            m_bEagleEyeDragging = true;
        }
    }
    if (!pController || !pController->GetThermometricData()) {
        return;
    }
    m_pThermometricData = pController->GetThermometricData();
    ReadTemperature(*pController, pEvent->pos());
    QFrame::mousePressEvent(pEvent);
}

void CBasePlaybackDisplayWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    if (m_bEagleEyeOn && m_bEagleEyeDragging) {
        m_bEagleEyeDragging = false;
        m_ptCurrentDrag = pEvent->pos();
        m_ptLastDrag = m_ptCurrentDrag;
    }
    QFrame::mouseReleaseEvent(pEvent);
}

void CBasePlaybackDisplayWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    if (m_bEagleEyeOn && m_bEagleEyeDragging && width() > 0 && height() > 0) {
        m_ptCurrentDrag = pEvent->pos();
        const float fDx = static_cast<float>(m_ptCurrentDrag.x() - m_ptLastDrag.x()) / static_cast<float>(width());
        const float fDy = static_cast<float>(m_ptCurrentDrag.y() - m_ptLastDrag.y()) / static_cast<float>(height());
        RotateEagleEye(static_cast<float>(fDx * kPi * kDragTurnsX), static_cast<float>(fDy * kPi * kDragTurnsY),
                       0.0f);
        m_ptLastDrag = m_ptCurrentDrag;
    }
    QFrame::mouseMoveEvent(pEvent);
}

void CBasePlaybackDisplayWnd::wheelEvent(QWheelEvent* pEvent)
{
    // The wheel reaches the window ignored; it is passed on (the base
    // handler) only where a frame is stepped, and taken everywhere else.
    pEvent->accept();
    CBaseCameraPlaybackController* pController = CameraController();
    if (!pController) {
        return;
    }
    const WheelStep step = StepOf(pEvent);
    if (m_bEagleEyeOn) {
        RotateEagleEye(0.0f, 0.0f, static_cast<float>(step.iDelta / kWheelNotch * kWheelZoom));
    }
    // In single-frame play (and without digital zoom, which has the wheel
    // for itself) turning the wheel back steps a frame.
    if (pController->IsFrame() && !IsDrawDelegateOpen(DrawDelegateDigitalZoom) && step.bVertical
        && step.iDelta < 0) {
        pController->Frame();
        QFrame::wheelEvent(pEvent);
    }
}

void CBasePlaybackDisplayWnd::paintEvent(QPaintEvent* pEvent)
{
    CBaseCameraPlaybackController* pController = CameraController();
    if (pController && pController->IsPlaybacking()) {
        pController->RefreshPlay();
    }
    QFrame::paintEvent(pEvent);
}

void CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged()
{
    int iWidth = 0;
    int iHeight = 0;
    GetDisplayWndSize(iWidth, iHeight);
    // The data object belongs to the controller: only while that still holds it.
    CBaseCameraPlaybackController* pController = CameraController();
    if (m_pThermometricData && pController && pController->GetThermometricData() == m_pThermometricData
        && iWidth > 0 && iHeight > 0) {
        m_pThermometricData->SetWndSize(iWidth, iHeight);
    }
}

// --- input: private helpers ---

void CBasePlaybackDisplayWnd::RotateEagleEye(float fHorizontal, float fVertical, float fZoom)
{
    CBaseCameraPlaybackController* pController = CameraController();
    if (!m_bEagleEyeOn || !pController) {
        return;
    }
    float arrValues[tagTAVRIXSRTransformParam::kValueCount] = {};
    arrValues[tagTAVRIXSRTransformParam::ValueHorizontal] = fHorizontal;
    arrValues[tagTAVRIXSRTransformParam::ValueVertical] = fVertical;
    arrValues[tagTAVRIXSRTransformParam::ValueZoom] = fZoom;
    tagTAVRIXSRTransformParam struParam;
    struParam.pfValues = arrValues;
    struParam.nReserved = 0;
    pController->EagleEyeRotate(&struParam);
}

void CBasePlaybackDisplayWnd::ReadTemperature(CBaseCameraPlaybackController& controller, const QPoint& ptPos)
{
    int iWidth = 0;
    int iHeight = 0;
    GetDisplayWndSize(iWidth, iHeight);
    if (iWidth <= 0 || iHeight <= 0) {
        return;   // no size to read a position in yet
    }
    m_pThermometricData->SetWndSize(iWidth, iHeight);
    QMap<int, QPolygon> mapOutlines;
    controller.GetRealRects(mapOutlines);
    if (!controller.IsTemperatureDisplay()) {
        return;
    }
    const QPoint ptGlobal = mapToGlobal(ptPos);

    // A zeroed record: every value 0, the no-data flag clear.
    Avcore::TemperatureData struData;
    struData.bNoData = false;
    const float fX = static_cast<float>(ptPos.x()) / static_cast<float>(iWidth);
    const float fY = static_cast<float>(ptPos.y()) / static_cast<float>(iHeight);
    if (controller.GetTemperatureData(struData, iWidth, iHeight, fX, fY)) {
        QString strUnit;
        switch (struData.nUnit) {
        case UnitCelsius: strUnit = QChar(0x2103); break;
        case UnitFahrenheit: strUnit = QChar(0x2109); break;
        case UnitKelvin: strUnit = QStringLiteral("K"); break;
        default: break;
        }
        if (struData.bNoData) {
            VantrelGUIToolkit::CToolTip::HideText();
        } else {
            VantrelGUIToolkit::CToolTip::ShowText(
                ptGlobal,
                TemperatureText(struData.nType, struData.fCurrent, struData.fAverage, struData.fMax, struData.fMin,
                                struData.fDifference, strUnit),
                this);
        }
        return;
    }

    for (auto it = mapOutlines.constBegin(); it != mapOutlines.constEnd(); ++it) {
        if (!RuleHitOutline(it.value()).containsPoint(ptPos, Qt::WindingFill)) {
            VantrelGUIToolkit::CToolTip::HideText();
            continue;
        }
        const CPlaybackThermometricData::RuleTemperature rule = m_pThermometricData->GetRuleTemperature(it.key());
        if (rule.bInvalid) {
            return;
        }
        QString strUnit;
        switch (rule.nUnit) {
        case UnitCelsius: strUnit = Tr("degreeC"); break;
        case UnitFahrenheit: strUnit = Tr("degreeF"); break;
        case UnitKelvin: strUnit = Tr("K"); break;
        default: break;
        }
        VantrelGUIToolkit::CToolTip::ShowText(ptGlobal,
                                              TemperatureText(rule.nRuleType, rule.fCurrent, rule.fAverage,
                                                              rule.fMax, rule.fMin, rule.fDifference, strUnit),
                                              this);
        return;
    }
}

} // namespace VantrelPlayWindow

/*
 * Turns the end-of-playback event into an on-screen notice with the camera's name, and ignores
 * other event kinds before touching their data.
 */
#include "controller/playback/CameraPlaybackDelegate.h"

#include <QWidget>

#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>

#include "controller/PlaybackRemoteEvent.h"

namespace VantrelPlayWindow {

CCameraPlaybackDelegate::CCameraPlaybackDelegate(QObject* parent) : CAbstractCameraPlaybackDelegate(parent) {}

CCameraPlaybackDelegate::~CCameraPlaybackDelegate() = default;

void CCameraPlaybackDelegate::HandlePlaybackEvent(const CPlaybackRemoteEvent& eventPlayback)
{
    if (eventPlayback.GetEventKind() != kKindPlaybackEnd) {
        return;
    }
    const QString strName = VantrelGUIToolkit::ConvertToUnicode(eventPlayback.GetCameraStruct().strCameraName.c_str());
    CUiSingleton<ViewBroker::CInformationMgr>::Instance()->ShowInfoAtRightBottomANDAddEvent(
        strName + QLatin1Char(' ') + tr("Playback complete."), ParentWindow());
}

QWidget* CCameraPlaybackDelegate::ParentWindow() const
{
    // Climbs the whole chain of parents, not just the direct one, and stops at the nearest widget;
    // isWidgetType is what makes the static_cast valid. Without a widget the result is null.
    for (QObject* pObject = parent(); pObject; pObject = pObject->parent()) {
        if (pObject->isWidgetType()) {
            return static_cast<QWidget*>(pObject);
        }
    }
    return nullptr;
}

} // namespace VantrelPlayWindow

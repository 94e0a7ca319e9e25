#pragma once
// The process-wide list of playbacks that run in reverse (at most one runs
// in the whole client), and two questions about a camera's playback
// abilities. Used on the GUI thread.
#include <QList>

#include <VantrelGUIToolkit/Singletons.h>

namespace vantreldesk {
struct CameraStruct;
}

namespace VantrelPlayWindow {

class CPlaybackAbilityManager : public VantrelGUIToolkit::CUiSingleton<CPlaybackAbilityManager>
{
public:
    // The playback-limit value that rules out synchronous playback.
    static constexpr int kNoSyncPlayback = 2;

    CPlaybackAbilityManager();
    virtual ~CPlaybackAbilityManager();
    CPlaybackAbilityManager(const CPlaybackAbilityManager&) = delete;
    CPlaybackAbilityManager& operator=(const CPlaybackAbilityManager&) = delete;

    // A new key for one playback object: a serial of the process, from 1,
    // never 0 and never handed out twice (unlike an address cut to 32 bits).
    static uint NewPlaybackKey();

    // Appends the key unless it is listed.
    void AddReversePlayback(uint uKey);
    // Removes the key (nothing when it is not listed).
    void RemoveReversePlayback(uint uKey);
    bool HasReversePlayback() const;
    bool IsReversePlayback(uint uKey) const;

    // True unless the camera's playback-limit field rules synchronous play out.
    bool IsSupportSyncPlayback(const vantreldesk::CameraStruct& struCamera) const;
    // The channel capability's eagle-eye flag of the camera's device; false
    // when the device does not answer.
    bool IsEagleEyeCamera(const vantreldesk::CameraStruct& struCamera) const;

private:
    QList<uint> m_lstReversePlaybacks;
};

} // namespace VantrelPlayWindow

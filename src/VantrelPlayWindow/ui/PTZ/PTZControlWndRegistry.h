#pragma once
// The process-wide registry of PTZ panels: each panel bound to a valid
// camera, with that camera's id. A change of a camera's shared PTZ state
// made in one panel reaches every panel of the camera through
// NotifyCameraWindows.
//
// The registry is created on first use (thread-safe) and lives until the
// process ends, so it outlives every panel. After its creation it is used
// from the GUI thread only.
#include <map>

class CPTZControlWnd;

class CPTZControlWndRegistry
{
public:
    static CPTZControlWndRegistry& Instance();

    // Registers pWnd under uCameraId, replacing an earlier registration.
    void Register(CPTZControlWnd* pWnd, unsigned int uCameraId);
    // Removes pWnd; false for null or a panel that was not registered.
    bool Unregister(CPTZControlWnd* pWnd);
    // Calls SyncState(iKind, iIndex) on every panel registered under the
    // camera id of pSource (pSource included), in key order; nothing unless
    // pSource has a valid camera. A panel removed (or deleted) by an earlier
    // panel's SyncState is skipped.
    void NotifyCameraWindows(CPTZControlWnd* pSource, int iKind, int iIndex);

    // Test access.
    bool IsRegistered(const CPTZControlWnd* pWnd) const;
    // The camera id pWnd is registered under; 0xFFFFFFFF when it is not.
    unsigned int CameraIdOf(const CPTZControlWnd* pWnd) const;
    int Count() const { return static_cast<int>(m_mapWindows.size()); }

private:
    CPTZControlWndRegistry() = default;
    CPTZControlWndRegistry(const CPTZControlWndRegistry&) = delete;
    CPTZControlWndRegistry& operator=(const CPTZControlWndRegistry&) = delete;

    std::map<CPTZControlWnd*, unsigned int> m_mapWindows;
};

#pragma once
// A camera of the cloud service whose video the device encrypts with a
// stream key. The host's camera object of such a camera (device kind 4)
// also implements this interface; reach it from the camera with
//   dynamic_cast<vantreldesk::ITelunoCamera*>(pCamera)
// which gives null for every other camera.
//
// Keys are local 8-bit strings. They are secrets: nothing that implements
// this interface writes a key to a log or a journal.
#include <string>

namespace vantreldesk {

class ITelunoCamera
{
public:
    virtual ~ITelunoCamera() {}

    // The stream key the host stores for the camera; empty when none.
    virtual std::string GetStreamKey() const = 0;
    // Whether strKey is the key the camera's device encrypts with.
    virtual bool CheckStreamKey(const std::string& strKey) = 0;
    // Stores strKey as the camera's key; with bPersist the host keeps it
    // with the camera's record (GetStreamKey and the camera record give it).
    virtual void SetStreamKey(const std::string& strKey, bool bPersist) = 0;
};

} // namespace vantreldesk

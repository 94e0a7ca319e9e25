#pragma once
#include <string>

#include "CameraStruct.h"

namespace vantreldesk {

class ICamera
{
public:
    virtual ~ICamera() {}
    virtual int GetCameraID() const = 0;
    virtual std::string GetCameraName() const = 0;
    virtual std::string GetCameraGUID() const = 0;
    virtual CameraStruct GetCameraStruct() const = 0;

    // Whether the camera reports itself online.
    virtual bool IsOnline() const = 0;
};

} // namespace vantreldesk

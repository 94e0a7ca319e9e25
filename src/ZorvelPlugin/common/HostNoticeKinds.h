#pragma once
// The kinds of the notices that the host's managers and objects send to
// their observers, as the host numbers them.
namespace StatusMonitorPlugin {
namespace HostNotice {

// IAbstractMorvDeviceManagerObserver::Param::nKind
enum DeviceManagerKind : int
{
    DeviceAdded = 1,
    DeviceRemoved = 2,
};

// IAbstractMorvDeviceObserver::Param::nKind; other kinds are not the module's.
enum DeviceKind : int
{
    DeviceState = 0,
    DeviceOnline = 1,
    DeviceConfiguration = 2,
};

// IGroupManagerObserver::Param::nKind
enum GroupManagerKind : int
{
    GroupAdded = 0,
    GroupRemoved = 1,
};

// IGroupObserver::Param::nStateType
enum GroupStateType : int
{
    GroupRenamed = 1,
    GroupDoorAdded = 20,
    GroupDoorRemoved = 21,
};

} // namespace HostNotice
} // namespace StatusMonitorPlugin

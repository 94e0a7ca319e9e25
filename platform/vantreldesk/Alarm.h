#pragma once
// The host's alarm codes. Alarm types are open 32-bit codes: the host adds
// new ones, so any value may arrive.
namespace vantreldesk {

namespace Alarm {
enum AlarmType : int
{
    AlarmTypeNone = 0,
};
} // namespace Alarm

namespace Event {
enum EventType : int
{
    EventTypeNone = 0,
};
} // namespace Event

class IAlarm
{
public:
    // The kind of object that raised an alarm or access event.
    enum ObjectType : int
    {
        ObjectDevice = 13,
        ObjectDoor = 14,
        ObjectCardReader = 15,
        ObjectAlarmInput = 16,
        ObjectAlarmInputEx = 17,
    };
    virtual ~IAlarm() {}
};

} // namespace vantreldesk

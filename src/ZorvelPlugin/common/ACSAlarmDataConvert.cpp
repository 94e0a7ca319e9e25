/*
 * Translates between event codes, (major, minor) pairs and display texts of access control events.
 * One constant table holds the events, and static_asserts check its row counts, order and codes
 * during the build. At run time the table fills two structures: a hash index from codes to pairs
 * and back, and the singleton's maps of translated texts, one per major type. A code goes through
 * AlarmTypeToMajorMinor to a pair, and the pair through GetAlarmText to a text. The code lookups
 * do not touch the text maps, so the index and the singleton are built independently, each on its
 * first use.
 */
#include "ACSAlarmDataConvert.h"

#include <QHash>
#include <QPair>

#include <cstddef>

namespace StatusMonitorPlugin {

namespace {

// Which directions of the code lookup know a row.
enum class EventLookup
{
    // For example 0x10301 gives (0, 0), and (0, 0) gives 0x10301 again.
    Both,           // code -> pair and pair -> code
    // Rows (2, 39) with 0x30706 and (2, 40) with 0x30C04 are of this kind: 0x30706 leads to (2,
    // 39) and its text, but asking for the code of (2, 39) gives 0.
    ForwardOnly,    // code -> pair; the pair gives back 0
    // Row (3, 65) is of this kind. The code index skips it, while the text maps take it like any
    // other row, so GetAlarmText(3, 65) still finds its text.
    TextOnly        // no code: only a stored pair or a direct lookup reaches the text
};

// One row of the event table. It has only integers, an enum and a pointer to a string literal, so
// the whole table can be a compile-time constant that the static_asserts below can read. A QString
// member would need construction at run time and would rule those checks out.
struct EventTextRow
{
    // Index into kMajorTexts and into the constructor's array of text maps, so it must stay within
    // 0 to kMajorTypeCount - 1. RowsAreOrdered enforces this during the build.
    int major;
    // Key within the map of its major type, not a position in the table: minor 0 occurs under all
    // four majors, and in the door rows 71 follows directly after 68.
    int minor;
    // Codes other than 0 are unique over the whole table, not just within one major type. The
    // major type cannot be derived from the code's digits: 0x10331 belongs to major 2 and 0x30C01
    // to major 0, so the table is needed for the mapping.
    int code;               // 0 for a TextOnly row
    EventLookup lookup;
    // Texts may repeat: (3, 60) and (3, 62) both read "Permission denied". A text therefore cannot
    // be used to find its way back to one pair.
    const char* text;       // source text, also the key of its translation
};

// Number of major types, numbered from 0. A new major type needs more than a larger count: a name
// in kMajorTexts, a map in the constructor's minorMaps, a case in GetMinorTextMap and a RowCount
// check. A name or map left out would be a null pointer in its array, because missing array
// initialisers are filled with null.
constexpr int kMajorTypeCount = 4;

// The position in this array is the major number, so index 2 must stay "Door Event".
// QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools and leaves it unchanged; the
// translation itself happens through tr() in the constructor.
constexpr const char* kMajorTexts[kMajorTypeCount] = {
    QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Device Event"),
    QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alarm Input Event"),
    QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Event"),
    QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Event"),
};

// Every event text: major type, minor type, event code, lookup directions and
// source text. All lookups are built from this one table. The (major, minor)
// numbers are kept in the subscription table of the local database: never
// renumber a row, and keep the source texts exactly as they are (trailing
// blanks included), because the translations are looked up by them.
constexpr EventTextRow kEventTexts[] = {
    // Device events
    { 0,   0, 0x10301, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Device Tampering Alarm") },
    { 0,   1, 0x10305, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "No memory") },
    { 0,   2, 0x10302, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Network disconnected") },
    { 0,   3, 0x10307, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Network recovered") },
    { 0,   4, 0x10312, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Storage Battery with Low Voltage") },
    { 0,   5, 0x1031C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Storage Battery Voltage Recovery") },
    { 0,   6, 0x1031D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alternating Current Disconnected") },
    { 0,   7, 0x1031E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alternating Current Recovery") },
    { 0,   8, 0x1032F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "SD Card Full Alarm") },
    { 0,   9, 0x3FF04, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Capture Linkage Alarm") },
    { 0,  10, 0x10303, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Cold Startup") },
    { 0,  11, 0x10304, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Restart") },
    { 0,  12, 0x10306, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Locally Restore Default Parameters") },
    { 0,  13, 0x10308, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Clear Data") },
    { 0,  14, 0x10309, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "External Power Supply of Control Box Power Off") },
    { 0,  15, 0x1030A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "External Power Supply of Control Box Power On") },
    { 0,  16, 0x1030B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Data Corruption") },
    { 0,  17, 0x1030C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Access Control Point Parameters Corruption") },
    { 0,  18, 0x1030D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Event Log Damaged") },
    { 0,  19, 0x1030E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "System Time Initialization") },
    { 0,  20, 0x1030F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "System Time Error") },
    { 0,  21, 0x10310, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Recover Anti-tamper Alarm") },
    { 0,  22, 0x10311, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Login") },
    { 0,  23, 0x10313, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Arming") },
    { 0,  24, 0x10314, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Disarming") },
    { 0,  25, 0x10319, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "RS485 Connection Exception") },
    { 0,  26, 0x1031A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "RS485 connection Recovery") },
    { 0,  27, 0x1031B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Reset Watchdog ") },
    { 0,  28, 0x1031F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Upgrade") },
    { 0,  29, 0x10320, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Logout") },
    { 0,  30, 0x10321, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Reboot") },
    { 0,  31, 0x10322, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Upgrade") },
    { 0,  32, 0x10323, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Export Configuration File") },
    { 0,  33, 0x10324, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Import Configuration File") },
    { 0,  34, 0x10325, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Enable Alarm Output Manually") },
    { 0,  35, 0x10326, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Disable Alarm Output Manually") },
    { 0,  36, 0x10327, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Manual Time Synchronization") },
    { 0,  37, 0x10328, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "NTP Auto Time Synchronization") },
    { 0,  38, 0x10329, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Clear Card No") },
    { 0,  39, 0x1032A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Arming") },
    { 0,  40, 0x1032B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Disarming") },
    { 0,  41, 0x1032C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Restore Default Parameters") },
    { 0,  42, 0x3FF06, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "People Counting Alarm") },
    { 0,  43, 0x3FF07, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "QR Code Swiping") },
    { 0,  44, 0x10332, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Modify Network Center Configuration") },
    { 0,  45, 0x10333, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Modify GPS Center Configuration") },
    { 0,  46, 0x10334, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Modify Central Group Configuration") },
    { 0,  47, 0x30C01, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Dismiss Alarm") },
    { 0,  48, 0x30C02, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Dismiss Open Door Timeout Alarm") },
    { 0,  49, 0x30D03, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Permitted") },
    { 0,  50, 0x30D04, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Prohibited") },
    { 0,  51, 0x10335, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Call Center") },
    { 0,  52, 0x10338, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Low Face Image Quality") },
    { 0,  53, 0x10339, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Low Fingerprint Image Quality") },
    { 0,  54, 0x10340, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Indicator Off") },
    { 0,  55, 0x10341, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Indicator Resume") },
    { 0,  56, 0x10342, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel Controller Offline") },
    { 0,  57, 0x10343, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel Controller Resume") },
    { 0,  58, 0x10346, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Low Battery Electric") },
    { 0,  59, 0x10347, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Battery Electric Resume") },
    { 0,  60, 0x10348, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "POS Start Alarm") },
    { 0,  61, 0x10349, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "POS End Alarm") },
    { 0,  62, 0x1034A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire Button Trigger") },
    { 0,  63, 0x1034B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire Button Recovery") },
    { 0,  64, 0x1034C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Maintain Button Tigger") },
    { 0,  65, 0x1034D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Maintenance Button Recovery") },
    { 0,  66, 0x1034E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Emergency Button Trigger") },
    { 0,  67, 0x1034F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Emergency Button Recovery") },
    { 0,  68, 0x10350, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller Alarm") },
    { 0,  69, 0x10351, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller Alarm Recovery") },
    { 0,  70, 0x10352, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller OnLine") },
    { 0,  71, 0x10353, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Distract Controller OffLine") },
    { 0,  72, 0x10356, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Back to the server and anti submarine communication disconnection") },
    { 0,  73, 0x10357, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Back to the server and anti submarine communication recovery") },
    { 0,  74, 0x10358, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote real-time deployment") },
    { 0,  75, 0x10359, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote real-time operation") },
    { 0,  76, 0x1035A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Login Lock") },
    { 0,  77, 0x1035B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Login Unlock") },
    { 0,  78, 0x1033A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Login") },
    { 0,  79, 0x30F0A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mac Detect") },
    { 0,  80, 0x1035C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "ID card reader not connected") },
    { 0,  81, 0x1035D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "ID card reader connection recovery") },
    { 0,  82, 0x1035E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint module not connected") },
    { 0,  83, 0x1035F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint module connection recovery") },
    { 0,  84, 0x10360, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Camera not connected") },
    { 0,  85, 0x10361, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Camera connection recovery") },
    { 0,  86, 0x10362, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "COM port not connected") },
    { 0,  87, 0x10363, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "COM port connection recovery") },
    { 0,  88, 0x10364, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Equipment not authorized") },
    { 0,  89, 0x10365, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Online witness equipment") },
    { 0,  90, 0x10366, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Witness equipment offline") },
    { 0,  91, 0x10370, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller desmatle alarm") },
    { 0,  92, 0x10371, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller desmatle resume") },
    { 0,  93, 0x10372, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller fire input alarm") },
    { 0,  94, 0x10373, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Channel controller fire input resume") },
    { 0,  95, 0x10374, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Motor sensor exception") },
    { 0,  96, 0x10375, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Can bus exception") },
    { 0,  97, 0x10376, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Can bus resume") },
    { 0,  98, 0x10377, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Gate temperature over") },
    { 0,  99, 0x10378, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR emitter exception") },
    { 0, 100, 0x10379, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR emitter resume") },
    { 0, 101, 0x1037A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lamp board communication exception") },
    { 0, 102, 0x1037B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lamp board communication resume") },
    { 0, 103, 0x1037C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR adaptor board communication exception") },
    { 0, 104, 0x1037D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IR adaptor board communication resume") },
    { 0, 105, 0x1037E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Stay event") },
    { 0, 106, 0x1037F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Local Face Modeling Fail") },

    // Alarm input events
    { 1,   0, 0x10315, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Short Circuited Alarm") },
    { 1,   1, 0x10316, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Disconnected Alarm") },
    { 1,   2, 0x10317, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Exception Alarm") },
    { 1,   3, 0x10318, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Zone Alarm Stopped") },
    { 1,   4, 0x1032D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Event Input Alarm") },
    { 1,   5, 0x1032E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Event Input Alarm Recovery") },
    { 1,   6, 0x90001, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IO triggered:In") },
    { 1,   7, 0x90002, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "IO triggered:Out") },
    { 1,   8, 0x30F01, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "I/O Input Alarm Started") },
    { 1,   9, 0x30F02, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "I/O Input Alarm Stopped") },
    { 1,  10, 0x30F03, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alarm Output On") },
    { 1,  11, 0x30F04, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Alarm Output Off") },

    // Door events (door 69 and 70 have no row)
    { 2,   0, 0x30704, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door remaining open when using first card status") },
    { 2,   1, 0x30705, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Stop door remaining open when using first card status") },
    { 2,   2, 0x30701, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Open Started") },
    { 2,   3, 0x30702, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Open Stopped") },
    { 2,   4, 0x30604, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Closed Started") },
    { 2,   5, 0x30606, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remain Closed Stopped") },
    { 2,   6, 0x30D05, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Unlock Door") },
    { 2,   7, 0x30D06, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Door") },
    { 2,   8, 0x30904, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Press Button") },
    { 2,   9, 0x3090B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Release Door Button") },
    { 2,  10, 0x30901, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Normal Open") },
    { 2,  11, 0x30A01, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Close Door") },
    { 2,  12, 0x30801, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The door is opened under external force") },
    { 2,  13, 0x30700, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door Timed Out") },
    { 2,  14, 0x30907, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Open Door via Software") },
    { 2,  15, 0x30A03, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Close Door via Software") },
    { 2,  16, 0x3090A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Set Remain Open via Software") },
    { 2,  17, 0x30A04, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remotely Set Remain Closed via Software") },
    { 2,  18, 0x3030F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The card does not belong to multiple authentication group") },
    { 2,  19, 0x30310, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The card is not in the multiple authentication duration") },
    { 2,  20, 0x30311, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple authentication super password authentication failed") },
    { 2,  21, 0x30312, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple authentication remote authentication failed") },
    { 2,  22, 0x30113, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Pass Multiple Authentication") },
    { 2,  23, 0x3030E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Wait for Remotely Opening Door") },
    { 2,  24, 0x30114, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple Authentication: Super Password Authentication Passed") },
    { 2,  25, 0x30318, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple Authentication: Repeat Authentication") },
    { 2,  26, 0x30319, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Multiple Authentication Timed Out") },
    { 2,  27, 0x10331, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote Capture Alarm") },
    { 2,  28, 0x30F09, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Bell Ring Alarm") },
    { 2,  29, 0x30309, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mobile Phone Authentication Failed") },
    { 2,  30, 0x3030A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door with Online Status Authentication") },
    { 2,  31, 0x3030B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door with Offline Status Authentication") },
    { 2,  32, 0x3030C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mobile Phone Authentication Passed") },
    { 2,  33, 0x3030D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Super Password to be Changed") },
    { 2,  34, 0x30603, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "You cannot log in") },
    { 2,  35, 0x30703, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Remain Open") },
    { 2,  36, 0x30A02, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Closing Door Exception") },
    { 2,  37, 0x30B03, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Secret Alarm") },
    { 2,  38, 0x30E01, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door Working Mode Changed") },
    { 2,  39, 0x30706, EventLookup::ForwardOnly, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire relay on the trigger gate often open") },
    { 2,  40, 0x30C04, EventLookup::ForwardOnly, QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fire relay restore normal") },
    { 2,  41, 0x10354, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote Visitor Call Ladder") },
    { 2,  42, 0x10355, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote Household Call Ladder") },
    { 2,  43, 0x30139, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Call Ladder Relay Break") },
    { 2,  44, 0x3013A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Call Ladder Relay Close") },
    { 2,  45, 0x3013B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Auto Key Relay Break") },
    { 2,  46, 0x3013C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Auto Key Relay Close") },
    { 2,  47, 0x3013D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Key Control Relay Break") },
    { 2,  48, 0x3013E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Key Control Realy Close") },
    { 2,  49, 0x30154, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card Authorize Begin") },
    { 2,  50, 0x30155, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card Authorize End") },
    { 2,  51, 0x30156, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card open without authorize") },
    { 2,  52, 0x30F0B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Legal Message") },
    { 2,  53, 0x30F0C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Illegal Message") },
    { 2,  54, 0x10336, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Module Anti-Tamper") },
    { 2,  55, 0x10337, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Restore Security Module Anti-Tamper") },
    { 2,  56, 0x10344, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Module Offline") },
    { 2,  57, 0x10345, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Module Online") },
    { 2,  58, 0x30160, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Input Short Circuited Alarm") },
    { 2,  59, 0x30161, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Input Break Alarm") },
    { 2,  60, 0x30162, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Lock Input Exception Alarm") },
    { 2,  61, 0x30163, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Magnetometer Input Short Circuited Alarm") },
    { 2,  62, 0x30164, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Magnetometer Input Break Alarm") },
    { 2,  63, 0x30165, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Magnetometer Input Exception Alarm") },
    { 2,  64, 0x30166, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Input Short Circuited Alarm") },
    { 2,  65, 0x30167, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Input Break Alarm") },
    { 2,  66, 0x30168, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Button Input Exception Alarm") },
    { 2,  67, 0x30169, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Unlock Door Exception") },
    { 2,  68, 0x3016A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Unlock Door Timeout") },
    { 2,  71, 0x31000, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control not code operation failed") },
    { 2,  72, 0x31001, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control close door") },
    { 2,  73, 0x31002, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control open door") },
    { 2,  74, 0x31003, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Remote control always open door") },
    { 2,  75, 0x31004, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Trailing") },
    { 2,  76, 0x31005, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Reverse access") },
    { 2,  77, 0x31006, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Force access") },
    { 2,  78, 0x31007, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Climbing over gate") },
    { 2,  79, 0x31008, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Passing timeout") },
    { 2,  80, 0x31009, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Intrusion alarm") },
    { 2,  81, 0x3100A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Free gate pass not auth") },
    { 2,  82, 0x3100B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swing arm block") },
    { 2,  83, 0x3100C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swing arm block resume") },

    // Card reader events
    { 3,   0, 0x30B04, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door under Duress Alarm") },
    { 3,   1, 0x30F05, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Anti-Tamper") },
    { 3,   2, 0x30902, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Legal Card Authenticated") },
    { 3,   3, 0x30903, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and Passcode Authenticated") },
    { 3,   4, 0x30201, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password authentication failed") },
    { 3,   5, 0x3020C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password authentication timed out") },
    { 3,   6, 0x3020D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password timed out") },
    { 3,   7, 0x30301, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Permission mismatches") },
    { 3,   8, 0x30308, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duration group error") },
    { 3,   9, 0x30401, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. timed out") },
    { 3,  10, 0x30402, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Invalid Card") },
    { 3,  11, 0x30605, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti-passback: Invalid Card Swiping") },
    { 3,  12, 0x30802, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The interlocking door is not closed") },
    { 3,  13, 0x30208, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint/Finger vein authentication passed") },
    { 3,  14, 0x30207, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint/Finger vein authentication failed") },
    { 3,  15, 0x30115, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and fingerprint passed") },
    { 3,  16, 0x3020E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and fingerprint failed") },
    { 3,  17, 0x3020F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and fingerprint timed out") },
    { 3,  18, 0x30116, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card, fingerprint and password passed") },
    { 3,  19, 0x30210, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card, fingerprint and password failed") },
    { 3,  20, 0x30211, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card, fingerprint and password timed out") },
    { 3,  21, 0x30117, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint and password passed") },
    { 3,  22, 0x30212, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint and password failed") },
    { 3,  23, 0x30213, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint and password timed out") },
    { 3,  24, 0x30214, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Fingerprint does not exist") },
    { 3,  25, 0x30101, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Main/Sub/Dual Card") },
    { 3,  26, 0x30102, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swipe Card when Remain Open") },
    { 3,  27, 0x30103, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Temporary Card") },
    { 3,  28, 0x30104, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Visitor Card") },
    { 3,  29, 0x30105, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Attendance Card") },
    { 3,  30, 0x30106, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Patrol Card Authentication Passed") },
    { 3,  31, 0x30107, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door is closed when using card and password") },
    { 3,  32, 0x30108, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Master Card") },
    { 3,  33, 0x30109, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Swipe Card When Remain Closed") },
    { 3,  34, 0x3010A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "First Card Matched") },
    { 3,  35, 0x3010B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card for Disabled Person") },
    { 3,  36, 0x3010C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Special Card Matched") },
    { 3,  37, 0x3010D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti-passback With Card") },
    { 3,  38, 0x3010E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "AK Valid Card Swipe Device") },
    { 3,  39, 0x3010F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "AK The First Card Swipe Device") },
    { 3,  40, 0x30110, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Role Matching Error") },
    { 3,  41, 0x30111, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mobile Phone Authentication Passed") },
    { 3,  42, 0x30112, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Super Password Authentication Passed") },
    { 3,  43, 0x30202, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. Error") },
    { 3,  44, 0x30203, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "You need to enter the password, not the card number") },
    { 3,  45, 0x30204, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. length error") },
    { 3,  46, 0x30205, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card No. checking error") },
    { 3,  47, 0x30206, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Mifare write back checking error") },
    { 3,  48, 0x30209, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Invalid Operation with Incorrect Super Password") },
    { 3,  49, 0x3020A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "No Password") },
    { 3,  50, 0x3020B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Security Status with Invalid Password") },
    { 3,  51, 0x30F06, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Restore Card Reader Anti-Tamper") },
    { 3,  52, 0x30F07, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Offline Alarm") },
    { 3,  53, 0x30F08, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Care Reader Offline Alarm Reset") },
    { 3,  54, 0x30302, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Holiday permission mismatches") },
    { 3,  55, 0x30303, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Master card and sub-card permission comparison failed") },
    { 3,  56, 0x30304, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Double card permission mismatched") },
    { 3,  57, 0x30305, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Patrol Card Permission Error") },
    { 3,  58, 0x30306, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card and password permission mismatched") },
    { 3,  59, 0x30307, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti-passing back certificate failed") },
    { 3,  60, 0x30313, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Permission denied") },
    { 3,  61, 0x30314, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The duress card permission does not match") },
    { 3,  62, 0x30315, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Permission denied") },
    { 3,  63, 0x30316, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Guest Card Permission Error") },
    { 3,  64, 0x30317, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duration of Patrol Card Error") },
    { 3,  65, 0,       EventLookup::TextOnly,    QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Black List") },
    { 3,  66, 0x30601, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Door is not open when using card and password") },
    { 3,  67, 0x30602, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The door is not opened when double door interlock") },
    { 3,  68, 0x30905, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open Door by Legal Card ") },
    { 3,  69, 0x30906, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Patrol Card Authentication Passed") },
    { 3,  70, 0x30908, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Open door with password") },
    { 3,  71, 0x30909, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Super Card") },
    { 3,  72, 0x30B01, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duress card authentication passed") },
    { 3,  73, 0x30B02, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Duress Code") },
    { 3,  74, 0x30B05, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card reading failure attempts reaches the upper limit") },
    { 3,  75, 0x30C03, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Dismiss Code") },
    { 3,  76, 0x30D01, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Permitted") },
    { 3,  77, 0x30D02, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card Reader Prohibited") },
    { 3,  78, 0x30118, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and fingerprint passed") },
    { 3,  79, 0x30119, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and fingerprint failed") },
    { 3,  80, 0x30120, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and fingerprint timed out") },
    { 3,  81, 0x30121, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and password passed") },
    { 3,  82, 0x30122, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and password failed") },
    { 3,  83, 0x30123, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and password timed out") },
    { 3,  84, 0x30124, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and card passed") },
    { 3,  85, 0x30125, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and card failed") },
    { 3,  86, 0x30126, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face and card timed out") },
    { 3,  87, 0x30127, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, password and fingerprint passed") },
    { 3,  88, 0x30128, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, password and fingerprint failed") },
    { 3,  89, 0x30129, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, password and fingerprint timed out") },
    { 3,  90, 0x3012A, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, card and fingerprint passed") },
    { 3,  91, 0x3012B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, card and fingerprint failed") },
    { 3,  92, 0x3012C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face, card and fingerprint timed out") },
    { 3,  93, 0x3012D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and fingerprint passed") },
    { 3,  94, 0x3012E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and fingerprint failed") },
    { 3,  95, 0x3012F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and fingerprint timed out") },
    { 3,  96, 0x30130, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number, fingerprint and password passed") },
    { 3,  97, 0x30131, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number, fingerprint and password failed") },
    { 3,  98, 0x30132, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number, fingerprint and password timed out") },
    { 3,  99, 0x30133, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face passed") },
    { 3, 100, 0x30134, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face failed") },
    { 3, 101, 0x30135, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and face passed") },
    { 3, 102, 0x30136, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and face failed") },
    { 3, 103, 0x30137, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and face timed out") },
    { 3, 104, 0x30138, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Face not exist") },
    { 3, 105, 0x3013F, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and password passed") },
    { 3, 106, 0x30140, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and password failed") },
    { 3, 107, 0x30141, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Job number and password timed out") },
    { 3, 108, 0x30150, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "The status of the door is normally closed or dormant authentication fails") },
    { 3, 109, 0x30151, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Authentication scheme hibernate mode authentication failed") },
    { 3, 110, 0x30152, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Card encryption check failed") },
    { 3, 111, 0x30153, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Anti submarine failure response back to the server") },
    { 3, 112, 0x3016E, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Person in Blacklist") },
    { 3, 113, 0x3016B, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Human dectect Failed") },
    { 3, 114, 0x30910, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Relieve Card") },
    { 3, 115, 0x30321, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Relieve Card Permission Error") },
    { 3, 116, 0x30322, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "Black List Card Permission Error") },
    { 3, 117, 0x3016C, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "People and ID card compare passed") },
    { 3, 118, 0x3016D, EventLookup::Both,        QT_TRANSLATE_NOOP("CACSAlarmDataConvert", "People and ID card compare failed") },
};

// The array length follows from the initialiser, at present 107 + 12 + 82 + 119 = 320 rows. Adding
// a row changes this value by itself, but the expected counts in the static_assert on RowCount
// have to be raised by hand.
constexpr std::size_t kEventTextCount = sizeof(kEventTexts) / sizeof(kEventTexts[0]);

// Counts the rows of one major type by scanning the whole table, so the result does not depend on
// the rows being grouped. It is constexpr for use in the static_assert below: RowCount(1) gives
// 12, and a major type without rows gives 0.
constexpr int RowCount(int major)
{
    int count = 0;
    for (std::size_t i = 0; i < kEventTextCount; ++i)
        if (kEventTexts[i].major == major)
            ++count;
    return count;
}

// Rows are grouped by major type in ascending minor order, so no pair can
// repeat; a row has a code exactly when it is not text-only.
constexpr bool RowsAreOrdered()
{
    // Comparing each row with the one before it is enough. If every step goes strictly upwards by
    // major and then minor, any two rows differ, however far apart they stand.
    for (std::size_t i = 0; i < kEventTextCount; ++i)
    {
        const EventTextRow& row = kEventTexts[i];
        // The constructor uses row.major as an array index without a check of its own, so a value
        // outside 0 to 3 must be stopped here. A negative minor is refused as well, since
        // AlarmTypeToMajorMinor returns -1 to say that a code is unknown.
        if (row.major < 0 || row.major >= kMajorTypeCount || row.minor < 0)
            return false;
        // Fails in both directions: a row with code 0 that is not TextOnly, and a TextOnly row
        // that carries a code. 0 is what MajorMinorToAlarmType returns for a pair without a code,
        // so a real event with code 0 could not be told apart from that.
        if ((row.code == 0) != (row.lookup == EventLookup::TextOnly))
            return false;
        // The first row has no predecessor, and i - 1 would wrap round to the largest size_t value
        // there.
        if (i > 0)
        {
            const EventTextRow& prev = kEventTexts[i - 1];
            // The minor numbers count only while the major type stays the same. (1, 0) after (0,
            // 106) passes because the major grew, and (2, 71) after (2, 68) passes because gaps
            // are allowed. (0, 4) after (0, 5) fails, and so does a second (0, 5), because the
            // comparison is "less than or equal".
            if (row.major < prev.major || (row.major == prev.major && row.minor <= prev.minor))
                return false;
        }
    }
    return true;
}

// Guards the code-to-pair direction. QHash::insert replaces the value of a key that is already
// there, so with a shared code the later row would silently hide the earlier one. Each pair of
// rows is compared, which makes 320 * 319 / 2 = 51040 pairs. The compiler does this work, and it
// grows with the square of the table size, so a much larger table could reach a compiler's limit
// for constant evaluation.
constexpr bool CodesAreUnique()
{
    // Starting j at i + 1 visits each pair once and never compares a row with itself. Code 0 is
    // exempt so that several TextOnly rows could exist; testing row i for 0 is enough because the
    // second condition requires equal codes.
    for (std::size_t i = 0; i < kEventTextCount; ++i)
        for (std::size_t j = i + 1; j < kEventTextCount; ++j)
            if (kEventTexts[i].code != 0 && kEventTexts[i].code == kEventTexts[j].code)
                return false;
    return true;
}

// Counts are checked per major type, so moving a row from one group to another fails even though
// the total stays 320. Major 2 has 82 rows although its highest minor is 83: 84 possible numbers
// less the unused 69 and 70. After adding a row on purpose, raise the number of its group. A
// changed text or code inside a row is not noticed by this check.
static_assert(RowCount(0) == 107 && RowCount(1) == 12 && RowCount(2) == 82 && RowCount(3) == 119,
              "event text table lost or gained a row");
// The constructor and the pair-to-code index rely on this: major numbers can be used as array
// indexes, and no insertion meets a pair that is already present. The message covers several
// conditions, so look at range, code and lookup value as well as the order when it fires.
static_assert(RowsAreOrdered(), "event text rows out of order or with a bad code");
// Covers ForwardOnly rows too, since their codes go into the same hash as those of the Both rows.
static_assert(CodesAreUnique(), "two event text rows share an event code");

// The code lookups in both directions, built once from the table.
struct EventCodeIndex
{
    // Holds 319 entries, one for each row except the TextOnly row (3, 65). The value is (major,
    // minor) in that order, which AlarmTypeToMajorMinor relies on when it reads first and second.
    QHash<int, QPair<int, int>> pairOfCode;
    // Holds 317 entries: the 320 rows less the TextOnly row and the two ForwardOnly rows. A pair
    // that is absent here may still have a text.
    QHash<QPair<int, int>, int> codeOfPair;

    // Fills both hashes in one pass over the table. The insertions cannot overwrite one another,
    // because the static_asserts above have already ruled out repeated codes and repeated pairs;
    // for the same reason the order of the rows has no influence on the result.
    EventCodeIndex()
    {
        for (const EventTextRow& row : kEventTexts)
        {
            // Without this skip, 0 would become a key of pairOfCode, and a lookup of code 0 would
            // answer (3, 65) instead of reporting an unknown code.
            if (row.lookup == EventLookup::TextOnly)
                continue;
            // Done for Both and ForwardOnly rows alike: 0x30C04 is stored with (2, 40) here
            // although the reverse entry is left out below.
            pairOfCode.insert(row.code, qMakePair(row.major, row.minor));
            // A ForwardOnly row adds nothing here, so its pair is missing from the hash and
            // MajorMinorToAlarmType falls back to its default of 0.
            if (row.lookup == EventLookup::Both)
                codeOfPair.insert(qMakePair(row.major, row.minor), row.code);
        }
    }
};

// Gives both static lookups the same index without needing the singleton, so codes can be
// converted before any text has been translated. The reference stays valid until the static
// objects are destroyed at exit, and being const it lets callers read the hashes but not change
// them.
const EventCodeIndex& CodeIndex()
{
    // A function-local static is built when control first reaches it, and since C++11 concurrent
    // first callers wait for that one construction. It is thus ready even for a caller that runs
    // during the initialisation of other static objects, where the order between source files is
    // not fixed.
    static const EventCodeIndex s_index;
    return s_index;
}

} // namespace

// Each call returns the same pointer. The object has static storage, so callers must not delete
// it, and they must not use it from code that runs after its destructor at exit.
CACSAlarmDataConvert* CACSAlarmDataConvert::Instance()
{
    // Built on first use (the runtime serialises the construction) and
    // destroyed by the exit-time destructors.
    static CACSAlarmDataConvert s_instance;
    return &s_instance;
}

// Fills the map of major names and the four maps of minor texts, and leaves m_mapEmptyText alone.
// Where no translation is found, tr() returns the source text, so each table row still gets a
// readable entry. A translator has to be installed before the first call of Instance() to have an
// effect on these maps.
CACSAlarmDataConvert::CACSAlarmDataConvert()
{
    // Translated here, once: the language active at first use holds for the
    // life of the process.
    for (int major = 0; major < kMajorTypeCount; ++major)
        m_mapMajorText.insert(major, tr(kMajorTexts[major]));

    // The position in this array is the major number and must agree with the cases in
    // GetMinorTextMap. If two entries were swapped here alone, texts would be stored under one
    // major type and read under another, and no static_assert would notice.
    QMap<int, QString>* const minorMaps[kMajorTypeCount] = {
        &m_mapDeviceText, &m_mapAlarmInputText, &m_mapDoorText, &m_mapCardReaderText
    };
    // The lookup value is not consulted, so ForwardOnly and TextOnly rows get their texts as well.
    // Row (1, 8), for example, goes to m_mapAlarmInputText under key 8. The index needs no range
    // check because RowsAreOrdered has limited major to 0 to 3, and within a map no minor repeats,
    // so each insertion adds an entry.
    for (const EventTextRow& row : kEventTexts)
        minorMaps[row.major]->insert(row.minor, tr(row.text));
}

// Picks the map of the major type and looks the minor up in it. 0x30901, for example, becomes (2,
// 10) through AlarmTypeToMajorMinor and then the translation of "Normal Open". An unknown major
// type selects the empty map, and an unknown minor such as (2, 69) is missing from its map; both
// give an empty QString. The pair (-1, -1) of an unknown code can therefore be passed in without a
// check.
QString CACSAlarmDataConvert::GetAlarmText(int major, int minor) const
{
    // value() returns a default-constructed QString for a missing key and does not add the key to
    // the map.
    return GetMinorTextMap(major).value(minor);
}

// Returns a reference to a member, so nothing is copied and the result lives as long as this
// object. QMap keeps its keys sorted, so walking the map gives the minors in ascending order; for
// major 2 the walk goes from 68 straight to 71, so do not count through the minors by adding 1.
const QMap<int, QString>& CACSAlarmDataConvert::GetMinorTextMap(int major) const
{
    // The case numbers repeat the order of minorMaps in the constructor and of kMajorTexts; change
    // all three together.
    switch (major)
    {
    case 0:
        return m_mapDeviceText;
    case 1:
        return m_mapAlarmInputText;
    case 2:
        return m_mapDoorText;
    case 3:
        return m_mapCardReaderText;
    default:
        // A member is needed here because the method returns a reference: a local empty map would
        // be gone by the time the caller used it. It must stay empty, since anything put into it
        // would appear under every unknown major number, including -1.
        return m_mapEmptyText;
    }
}

// The keys are the major numbers 0 to 3, the same ones GetMinorTextMap accepts. A caller can walk
// this map and use each key to fetch the matching minor texts: key 1 has the name of the alarm
// input events and leads to a map of 12 entries.
const QMap<int, QString>& CACSAlarmDataConvert::GetMajorTextMap() const
{
    return m_mapMajorText;
}

// Writes both outputs on every path, so callers need not initialise them. 0x3FF04 gives (0, 9),
// and a code that is not in the table gives (-1, -1). ForwardOnly codes are found like the others.
// alarmType is a reference, but it is no longer read once the outputs are written, so passing the
// same variable as input and output still works.
void CACSAlarmDataConvert::AlarmTypeToMajorMinor(int& major, int& minor, const int& alarmType)
{
    const EventCodeIndex& index = CodeIndex();
    // An iterator is used because value() would answer a missing code with a default pair of (0,
    // 0), and that is a real event, the device tampering alarm.
    const auto it = index.pairOfCode.constFind(alarmType);
    if (it == index.pairOfCode.constEnd())
    {
        // -1 lies outside the numbers the table may contain, so it cannot be mistaken for an
        // event. Passed on, the pair stays recognisable: GetAlarmText gives an empty text and
        // MajorMinorToAlarmType gives -1.
        major = -1;
        minor = -1;
        return;
    }
    // The iterator points to the stored pair, and first and second follow the order in which
    // EventCodeIndex built it. It stays valid because the index is not changed after its
    // construction.
    major = it->first;
    minor = it->second;
}

// Has three kinds of result: the code of the pair, 0 if the pair has no code to give back, and -1
// if the major number is out of range. (0, 9) gives 0x3FF04, (2, 39) gives 0 and (4, 0) gives -1.
// Converting a code to a pair and back returns the same code only for Both rows; 0x30706 comes
// back as 0.
int CACSAlarmDataConvert::MajorMinorToAlarmType(int major, int minor)
{
    // Only the major number is tested. An unused minor such as (2, 69) passes and ends with 0, the
    // same answer as for (3, 65), which does have a text. A result of 0 therefore does not mean
    // that the pair is unknown; GetAlarmText can tell the two apart.
    if (major < 0 || major >= kMajorTypeCount)
        return -1;
    // The explicit default of 0 cannot clash with a stored value, because RowsAreOrdered refuses a
    // Both row whose code is 0.
    return CodeIndex().codeOfPair.value(qMakePair(major, minor), 0);
}

} // namespace StatusMonitorPlugin

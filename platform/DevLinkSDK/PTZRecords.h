#pragma once
// The device SDK's PTZ records, in their wire format: packed, fixed-width
// fields, little-endian as the devices send them. The live-preview library's
// PTZ calls take and fill them unchanged (Livora::CPTZCtrlStream).
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// A preset's name as the device keeps it (104 bytes).
//   offset  width  field
//   0       4      dwSize: the record's size, always 104
//   4       2      wPresetNum: the preset number, 1-based; 0 in a record the
//                  device left empty
//   6       2      wReserved: 0
//   8       32     szPresetName: 8-bit text in the local code page,
//                  zero-terminated when shorter than 32 bytes
//   40      64     byRes: zero in the records a client builds
struct tagWKL_PRESET_NAME
{
    uint32_t dwSize;
    uint16_t wPresetNum;
    uint16_t wReserved;
    char szPresetName[32];
    uint8_t byRes[64];
};
using WKL_PRESET_NAME = tagWKL_PRESET_NAME;

// One point slot of a patrol route (12 bytes).
//   offset  width  field
//   0       2      wPresetNum: the preset; 0 marks an empty slot, or preset
//                  256 when byPresetNum256 is 1
//   2       2      wDwell: dwell time at the preset, seconds
//   4       1      bySpeed: the speed towards the preset
//   5       1      byPresetNum256: 1 turns preset number 0 into preset 256
//   6       6      byRes: 0
struct WKL_CRUISEPOINT_PARAM
{
    uint16_t wPresetNum;
    uint16_t wDwell;
    uint8_t bySpeed;
    uint8_t byPresetNum256;
    uint8_t byRes[6];
};

// A patrol route as the device gives it (3140 bytes).
//   offset  width  field
//   0       4      dwSize: the record's size, 3140
//   4       3072   struCruisePoint: the 256 point slots, in route order
//                  (slot k at 4 + 12 k; only the first 255 are addressable
//                  by the point commands, whose point number is one byte)
//   3076    64     byRes: 0
struct WKL_CRUISEPOINT_V50
{
    static constexpr int kSlots = 256;
    uint32_t dwSize;
    WKL_CRUISEPOINT_PARAM struCruisePoint[kSlots];
    uint8_t byRes[64];
};

// The box of a 3D positioning (select and zoom in), in the coordinates of
// the shown picture (20 bytes).
//   offset  width  field
//   0       4      xTop: start x
//   4       4      yTop: start y
//   8       4      xBottom: end x
//   12      4      yBottom: end y
//   16      4      bCounter: 0
struct WKL_POINT_FRAME
{
    int32_t xTop;
    int32_t yTop;
    int32_t xBottom;
    int32_t yBottom;
    int32_t bCounter;
};

// A 3D PTZ keyboard's control: the stick's pan, tilt and zoom speeds
// (signed; 0 at rest) and a reserved word (16 bytes). Built by the caller
// and passed to the device unchanged.
//   offset  width  field
//   0       4      iPanSpeed
//   4       4      iTiltSpeed
//   8       4      iZoomSpeed
//   12      4      iReserved: 0
struct tagKB3DPTZCONTROL
{
    int32_t iPanSpeed;
    int32_t iTiltSpeed;
    int32_t iZoomSpeed;
    int32_t iReserved;
};
using KB3DPTZCONTROL = tagKB3DPTZCONTROL;

#pragma pack(pop)

static_assert(sizeof(tagWKL_PRESET_NAME) == 104, "the preset-name record is 104 bytes");
static_assert(offsetof(tagWKL_PRESET_NAME, szPresetName) == 8, "the name starts at byte 8");
static_assert(sizeof(WKL_CRUISEPOINT_PARAM) == 12, "a patrol point slot is 12 bytes");
static_assert(sizeof(WKL_CRUISEPOINT_V50) == 3140, "the patrol-route record is 3140 bytes");
static_assert(offsetof(WKL_CRUISEPOINT_V50, byRes) == 3076, "the route's reserved bytes start at 3076");
static_assert(sizeof(WKL_POINT_FRAME) == 20, "the positioning box is 20 bytes");
static_assert(sizeof(tagKB3DPTZCONTROL) == 16, "the 3D control record is 16 bytes");

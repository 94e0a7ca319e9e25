#pragma once
// The host's layout of a play window's tool bar: twelve positions, each with
// the kind of button it holds and whether it is shown.
#include <cstdint>

#include <QMetaType>

struct ToolbarStruct
{
    static constexpr int kPositions = 12;

    int32_t arrButtonKind[kPositions] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    bool arrShow[kPositions] = {false, true, true, false, false, false, true, false, true, true, false, false};

    bool operator==(const ToolbarStruct& other) const
    {
        for (int i = 0; i < kPositions; ++i) {
            if (arrButtonKind[i] != other.arrButtonKind[i] || arrShow[i] != other.arrShow[i]) return false;
        }
        return true;
    }
    bool operator!=(const ToolbarStruct& other) const { return !(*this == other); }
};

static_assert(sizeof(ToolbarStruct) == 60, "the host's tool-bar record is 60 bytes");

Q_DECLARE_METATYPE(ToolbarStruct)

#pragma once
// One choice of converted playback: the text shown and the device's code.
// Ordered by text, then code, where it keys a map.
#include <QString>

namespace VantrelPlayWindow {

struct ConvertPlayEntry
{
    QString strText;
    int iCode = 0;

    bool operator<(const ConvertPlayEntry& o) const
    {
        return strText != o.strText ? strText < o.strText : iCode < o.iCode;
    }
    bool operator==(const ConvertPlayEntry& o) const { return strText == o.strText && iCode == o.iCode; }
};

} // namespace VantrelPlayWindow

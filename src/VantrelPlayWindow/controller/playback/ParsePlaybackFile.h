#pragma once
// Record-file kinds and colours: what a found record file shows the operator
// (a time-slider segment's colour and type, the record type's name and its
// unified code), read from the file's kind and, for the continuous and
// cloud-service files, its record type and ATM flag.
#include <QString>

#include <VantrelGUIToolkit/MultiTimeSlider.h>

namespace Replix {
class CPlaybackFile;
}

namespace VantrelPlayWindow {

class CParsePlaybackFile
{
public:
    CParsePlaybackFile() = delete;

    // The file kinds of the playback library that are told apart here.
    enum FileKind
    {
        FileKindDVR = 1,
        FileKindTwo = 2,
        FileKindThree = 3,
        FileKindNAS = 4,
        FileKindNVR = 5,
        FileKindSix = 6,
        FileKindSeven = 7,
        FileKindCloud = 8,
    };

    // Sets the segment's type and brush (the caller has set its times).
    // A null file leaves the segment as it is.
    static void ParseTimeSegment(const Replix::CPlaybackFile* pFile,
                                 VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment);
    // The translated name of the file's record type; "" for a null file,
    // another kind or a failed cast.
    static QString GetRecordTypeName(const Replix::CPlaybackFile* pFile);
    // The unified record-type code; -1 for a null file, an unknown kind or a
    // failed cast.
    static int GetRecordTypeCode(const Replix::CPlaybackFile* pFile);
};

} // namespace VantrelPlayWindow

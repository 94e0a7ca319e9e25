/*
 * Turns a record file into a slider colour, a translated name and a numeric code. Each public
 * method reads the file's kind, lets InfoOf cast the file to the class which that kind stands for,
 * and looks the record type up in one of two vocabularies, general or ATM. The same number can
 * mean different things in the two, so the ATM flag must travel with the type. Nothing is stored
 * between calls.
 */
#include "controller/playback/ParsePlaybackFile.h"

#include <QColor>
#include <QCoreApplication>

#include <Replix/PlaybackFile.h>

namespace VantrelPlayWindow {

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP macros below: the macros only mark the
// text for extraction, and Translated looks it up under this context at run time. If they differ,
// the untranslated English text is shown.
const char kContext[] = "CParsePlaybackFile";

// The segment colours.
const QColor kBlue(99, 125, 236);
const QColor kPink(248, 71, 126);
const QColor kGreen(21, 184, 155);
const QColor kYellow(247, 199, 5);
const QColor kOrange(243, 186, 112);
const QColor kBrown(197, 113, 45);
const QColor kBrightYellow(255, 239, 11);

// What a file of one of the four record-typed classes says of itself.
struct RecordInfo
{
    bool bValid = false;   // the file is of the class its kind names
    int nRecordType = 0;
    bool bATM = false;     // the record type belongs to the ATM vocabulary
};

// Serves the three classes that offer both a record type and an ATM flag. When the cast fails the
// defaults stay, so bValid is false and the type 0 in the result must not be read as Schedule.
template <typename TFile>
RecordInfo ContinuousInfo(const Replix::CPlaybackFile* pFile)
{
    RecordInfo info;
    if (const auto* pTyped = dynamic_cast<const TFile*>(pFile)) {
        info.bValid = true;
        info.nRecordType = pTyped->GetRecordType();
        info.bATM = pTyped->IsATM();
    }
    return info;
}

// The ATM flag is never set here, so cloud files fall to the general vocabulary in all three
// public methods.
RecordInfo CloudInfo(const Replix::CPlaybackFile* pFile)
{
    RecordInfo info;
    if (const auto* pTyped = dynamic_cast<const Replix::CTelunoFile*>(pFile)) {
        info.bValid = true;
        info.nRecordType = pTyped->GetRecordType();
    }
    return info;
}

// The record information of the classes that carry a record type; invalid
// for every other kind and for a file whose class does not match its kind.
RecordInfo InfoOf(const Replix::CPlaybackFile* pFile, int nKind)
{
    // The kind only chooses which class to try; the cast decides. A file of kind 5 that isn't a
    // CNVRContinuousFile comes back invalid.
    switch (nKind) {
    case CParsePlaybackFile::FileKindDVR: return ContinuousInfo<Replix::CDVRContinuousFile>(pFile);
    case CParsePlaybackFile::FileKindNAS: return ContinuousInfo<Replix::CNASContinuousFile>(pFile);
    case CParsePlaybackFile::FileKindNVR: return ContinuousInfo<Replix::CNVRContinuousFile>(pFile);
    case CParsePlaybackFile::FileKindCloud: return CloudInfo(pFile);
    default: return RecordInfo();
    }
}

bool IsIntelligentDetection(int nType)
{
    // Both ends count: 15 and 20 are detections, 14 and 21 are not.
    return nType >= 15 && nType <= 20;
}

// The general vocabulary's intelligent detections beyond 15 to 20.
bool IsFurtherIntelligentDetection(int nType)
{
    switch (nType) {
    case 34: case 36: case 37: case 38: case 42: case 52: case 53: case 54: return true;
    default: return false;
    }
}

// The names both vocabularies share.
const char* CommonName(int nType)
{
    // Types 2, 3 and 4 are left out because the vocabularies name them differently. A number
    // without a name, such as 14, gives null.
    switch (nType) {
    case 0: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Schedule");
    case 1: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Motion Detection");
    case 5: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Command");
    case 6: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Manual Record");
    case 9: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Record");
    case 10: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "PIR Alarm");
    case 11: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Wireless Alarm");
    case 12: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Help Alarm");
    case 13: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "All Event");
    case 255: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "All");
    default:
        return IsIntelligentDetection(nType) ? QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection")
                                             : nullptr;
    }
}

const char* GeneralName(int nType)
{
    // Tried in order: the vocabulary's own numbers, the further detections, then the shared names.
    // For example, 34 is an Intelligent Detection, 6 falls through to Manual Record, and 7 ends as
    // null.
    switch (nType) {
    case 2: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm");
    case 3: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm | Motion");
    case 4: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Alarm & Motion");
    case 22: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Synchronize Record");
    case 23: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Move Back Record");
    case 25: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "POS");
    case 45: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Emergency Call Help Alarm");
    default:
        return IsFurtherIntelligentDetection(nType) ? QT_TRANSLATE_NOOP("CParsePlaybackFile", "Intelligent Detection")
                                                    : CommonName(nType);
    }
}

const char* AtmName(int nType)
{
    // The further detections aren't consulted here, so 34, which the general vocabulary names, has
    // no name for an ATM file.
    switch (nType) {
    case 2: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Approach Alarm");
    case 3: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashOut Alarm");
    case 4: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "CashIn Alarm");
    case 7: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Vibration Alarm");
    case 8: return QT_TRANSLATE_NOOP("CParsePlaybackFile", "Environment Alarm");
    default: return CommonName(nType);
    }
}

QString Translated(const char* szName)
{
    // Null means the type has no name and becomes an empty string.
    return szName ? QCoreApplication::translate(kContext, szName) : QString();
}

// The colour of a record type; false when the vocabulary gives it none.
bool GeneralColour(int nType, QColor& colour)
{
    // The colour is written only when the result is true. A type can have a name and still no
    // colour: 255 is named All but ends in the default branch with false.
    switch (nType) {
    case 0: colour = kBlue; return true;
    case 5: colour = kGreen; return true;
    case 6: colour = kYellow; return true;
    case 1: case 2: case 3: case 4: case 9: case 10: case 11: case 12: case 13:
    case 22: case 23: case 25: case 45:
        colour = kPink;
        return true;
    default:
        if (IsIntelligentDetection(nType) || IsFurtherIntelligentDetection(nType)) {
            colour = kPink;
            return true;
        }
        return false;
    }
}

bool AtmColour(int nType, QColor& colour)
{
    // Differs from the general colours for alarms and motion: type 1 is orange instead of pink,
    // and 2, 3 and 4 are brown instead of pink.
    switch (nType) {
    case 0: colour = kBlue; return true;
    case 1: colour = kOrange; return true;
    case 2: case 3: case 4: case 7: case 8: colour = kBrown; return true;
    case 5: colour = kGreen; return true;
    case 6: colour = kYellow; return true;
    case 9: case 10: case 11: case 12: case 13: colour = kPink; return true;
    default:
        if (IsIntelligentDetection(nType)) {
            colour = kPink;
            return true;
        }
        return false;
    }
}

void ColourByRecordType(int nType, bool bATM, QBrush& brush)
{
    QColor colour;
    // The brush is replaced only when a colour was found; for a type such as 255 the segment keeps
    // the brush it came with.
    if (bATM ? AtmColour(nType, colour) : GeneralColour(nType, colour)) {
        brush = QBrush(colour);
    }
}

int GeneralCode(int nType)
{
    // The codes don't follow the type numbers: 2 becomes 4, 3 stays 3 and 13 becomes 7.
    // Intelligent detections share one code, so 16 and 52 both give 19 and can't be told apart
    // afterwards.
    switch (nType) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 4;
    case 3: return 3;
    case 4: return 5;
    case 5: return 6;
    case 6: return 8;
    case 9: return 9;
    case 10: return 10;
    case 11: return 11;
    case 12: return 12;
    case 13: return 7;
    case 22: return 26;
    case 23: return 27;
    case 25: return 25;
    case 45: return 28;
    default: return (IsIntelligentDetection(nType) || IsFurtherIntelligentDetection(nType)) ? 19 : -1;
    }
}

int AtmCode(int nType)
{
    // Shared types get the same code as in GeneralCode, while the ATM meanings get their own, 14
    // to 18. Type 2 is thus 14 here but 4 there. A type added to both vocabularies needs its code
    // in both functions.
    switch (nType) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 14;
    case 3: return 15;
    case 4: return 16;
    case 5: return 6;
    case 6: return 8;
    case 7: return 17;
    case 8: return 18;
    case 9: return 9;
    case 10: return 10;
    case 11: return 11;
    case 12: return 12;
    case 13: return 7;
    default: return IsIntelligentDetection(nType) ? 19 : -1;
    }
}

} // namespace

void CParsePlaybackFile::ParseTimeSegment(const Replix::CPlaybackFile* pFile,
                                          VantrelGUIToolkit::struTimeSliderData::TimeSegmentParam& segment)
{
    if (!pFile) {
        return;
    }
    const int nKind = pFile->GetFileKind();
    // The kind is only a first value; record-typed files overwrite it below. It remains for the
    // other kinds and for a file whose cast fails.
    segment.type = nKind;
    switch (nKind) {
    case FileKindDVR:
    case FileKindNVR:
    case FileKindNAS:
    case FileKindCloud: {
        const RecordInfo info = InfoOf(pFile, nKind);
        if (!info.bValid) {
            return;
        }
        ColourByRecordType(info.nRecordType, info.bATM, segment.brush);
        // Now the type is a record type and no longer a kind: an NVR file of record type 6 enters
        // with 5 and leaves with 6 and a yellow brush.
        segment.type = info.nRecordType;
        break;
    }
    case FileKindTwo:
        segment.brush = QBrush(kBrown);
        break;
    case FileKindThree:
        segment.brush = QBrush(kBrightYellow);
        break;
    case FileKindSix:
    case FileKindSeven:
        segment.brush = QBrush(QColor(Qt::red));
        break;
    default:
        break;
    }
}

QString CParsePlaybackFile::GetRecordTypeName(const Replix::CPlaybackFile* pFile)
{
    if (!pFile) {
        return QString();
    }
    const int nKind = pFile->GetFileKind();
    const RecordInfo info = InfoOf(pFile, nKind);
    // Kinds without a record type, such as FileKindTwo, also end here, because InfoOf returns an
    // invalid record for them.
    if (!info.bValid) {
        return QString();
    }
    // The NAS and cloud files are named by the general vocabulary whatever their flag.
    const bool bATM = info.bATM && (nKind == FileKindDVR || nKind == FileKindNVR);
    // A NAS file with the ATM flag and type 2 is therefore named Alarm, although its colour and
    // code do follow the flag.
    return Translated(bATM ? AtmName(info.nRecordType) : GeneralName(info.nRecordType));
}

int CParsePlaybackFile::GetRecordTypeCode(const Replix::CPlaybackFile* pFile)
{
    if (!pFile) {
        return -1;
    }
    const int nKind = pFile->GetFileKind();
    // These kinds carry no record type, so the kind alone fixes the code. The values 20 to 22 are
    // produced by neither GeneralCode nor AtmCode, which keeps the results distinct.
    switch (nKind) {
    case FileKindTwo: return 20;
    case FileKindThree: return 22;
    case FileKindSix:
    case FileKindSeven: return 21;
    default: break;
    }
    const RecordInfo info = InfoOf(pFile, nKind);
    if (!info.bValid) {
        return -1;
    }
    return info.bATM ? AtmCode(info.nRecordType) : GeneralCode(info.nRecordType);
}

} // namespace VantrelPlayWindow

/*
 * Implements the record file classes, which share the span, name and size held in the base and add
 * a record type or ATM flag where the kind has one. Create picks the class from the kind number,
 * and callers later recover it with a run-time cast or GetFileKind. Clone is virtual so that a
 * copy made through a base pointer keeps that class. A new kind therefore needs its enum value, a
 * case in Create and its own Clone.
 */
#include "PlaybackFile.h"

namespace Replix {

// The kind and span are stored unchecked; an end before the begin is accepted.
CPlaybackFile::CPlaybackFile(int nFileKind, time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize)
    : m_nFileKind(nFileKind), m_tmBegin(tmBegin), m_tmEnd(tmEnd), m_strName(strName), m_nSize(nSize)
{
}

CPlaybackFile::~CPlaybackFile() = default;

time_t CPlaybackFile::GetFileBegTime() const { return m_tmBegin; }
time_t CPlaybackFile::GetFileEndTime() const { return m_tmEnd; }
std::string CPlaybackFile::GetFileName() const { return m_strName; }
uint64_t CPlaybackFile::GetFileSize() const { return m_nSize; }
// Changes this object alone; clones made earlier keep the old name, since each holds its own
// string.
void CPlaybackFile::SetFileName(const std::string& strName) { m_strName = strName; }
// Gives the stored number, which is how a plain file of an unknown kind still reports it.
int CPlaybackFile::GetFileKind() const { return m_nFileKind; }

std::unique_ptr<CPlaybackFile> CPlaybackFile::Clone() const
{
    // Plain new, because the copy constructor is protected and std::make_unique could not reach
    // it.
    return std::unique_ptr<CPlaybackFile>(new CPlaybackFile(*this));
}

// The result is not null for any kind. Arguments that a class has no place for are dropped: a
// kEventSegment file made with record type 5 and bATM true keeps neither.
std::unique_ptr<CPlaybackFile> CPlaybackFile::Create(int nFileKind, time_t tmBegin, time_t tmEnd,
                                                     const std::string& strName, uint64_t nSize, int nRecordType,
                                                     bool bATM)
{
    CPlaybackFile* p = nullptr;
    switch (nFileKind) {
    case kDVRContinuous: p = new CDVRContinuousFile(tmBegin, tmEnd, strName, nSize, nRecordType, bATM); break;
    case kNASContinuous: p = new CNASContinuousFile(tmBegin, tmEnd, strName, nSize, nRecordType, bATM); break;
    case kNVRContinuous: p = new CNVRContinuousFile(tmBegin, tmEnd, strName, nSize, nRecordType, bATM); break;
    // Takes the record type but no ATM flag.
    case kTeluno: p = new CTelunoFile(tmBegin, tmEnd, strName, nSize, nRecordType); break;
    case kEventSegment: p = new CEventSegmentFile(tmBegin, tmEnd, strName, nSize); break;
    case kLockedSegment: p = new CLockedSegmentFile(tmBegin, tmEnd, strName, nSize); break;
    case kBackup: p = new CBackupFile(tmBegin, tmEnd, strName, nSize); break;
    case kLabel: p = new CLabelFile(tmBegin, tmEnd, strName, nSize); break;
    // Kind 99, for example, gives a plain CPlaybackFile whose GetFileKind returns 99 and which no
    // cast to a subclass finds.
    default: p = new CPlaybackFile(nFileKind, tmBegin, tmEnd, strName, nSize); break;
    }
    return std::unique_ptr<CPlaybackFile>(p);
}

// Shared base of the DVR, NAS and NVR files, so one cast to CContinuousFile reaches the record
// type and ATM flag of all three. It does not override Clone; each concrete class must, or its
// copies would be cut down to CPlaybackFile.
CContinuousFile::CContinuousFile(int nFileKind, time_t tmBegin, time_t tmEnd, const std::string& strName,
                                 uint64_t nSize, int nRecordType, bool bATM)
    : CPlaybackFile(nFileKind, tmBegin, tmEnd, strName, nSize), m_nRecordType(nRecordType), m_bATM(bATM)
{
}

int CContinuousFile::GetRecordType() const { return m_nRecordType; }
bool CContinuousFile::IsATM() const { return m_bATM; }



// The kind is fixed here and not taken from the caller, so the number stored in the base agrees
// with GetFileKind.
CDVRContinuousFile::CDVRContinuousFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize,
                                       int nRecordType, bool bATM)
    : CContinuousFile(kDVRContinuous, tmBegin, tmEnd, strName, nSize, nRecordType, bATM)
{
}

int CDVRContinuousFile::GetFileKind() const { return kDVRContinuous; }

std::unique_ptr<CPlaybackFile> CDVRContinuousFile::Clone() const
{
    // Copies as the full class, so the record type and ATM flag go along and the cast works on the
    // copy too.
    return std::unique_ptr<CPlaybackFile>(new CDVRContinuousFile(*this));
}



CNASContinuousFile::CNASContinuousFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize,
                                       int nRecordType, bool bATM)
    : CContinuousFile(kNASContinuous, tmBegin, tmEnd, strName, nSize, nRecordType, bATM)
{
}

int CNASContinuousFile::GetFileKind() const { return kNASContinuous; }

std::unique_ptr<CPlaybackFile> CNASContinuousFile::Clone() const
{
    return std::unique_ptr<CPlaybackFile>(new CNASContinuousFile(*this));
}



CNVRContinuousFile::CNVRContinuousFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize,
                                       int nRecordType, bool bATM)
    : CContinuousFile(kNVRContinuous, tmBegin, tmEnd, strName, nSize, nRecordType, bATM)
{
}

int CNVRContinuousFile::GetFileKind() const { return kNVRContinuous; }

std::unique_ptr<CPlaybackFile> CNVRContinuousFile::Clone() const
{
    return std::unique_ptr<CPlaybackFile>(new CNVRContinuousFile(*this));
}



// Derives from CPlaybackFile directly and holds its own record type, so a cast to CContinuousFile
// fails for it; code that wants the record type of every file must try CTelunoFile as well.
CTelunoFile::CTelunoFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize, int nRecordType)
    : CPlaybackFile(kTeluno, tmBegin, tmEnd, strName, nSize), m_nRecordType(nRecordType)
{
}

int CTelunoFile::GetFileKind() const { return kTeluno; }

std::unique_ptr<CPlaybackFile> CTelunoFile::Clone() const
{
    return std::unique_ptr<CPlaybackFile>(new CTelunoFile(*this));
}

int CTelunoFile::GetRecordType() const { return m_nRecordType; }

} // namespace Replix

#pragma once
// A record file found by a search (or a tag found by a label search): the
// span it covers, its name and its kind. The search object owns the files it
// hands out; a playback keeps copies of those it is given (Clone). The
// classes of the kinds follow the base class here: callers find them with a
// run-time cast from CPlaybackFile.
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace Replix {

class CPlaybackFile
{
public:
    // The file kinds.
    enum Kind : int {
        kDVRContinuous = 1,
        kEventSegment = 2,
        kLockedSegment = 3,
        kNASContinuous = 4,
        kNVRContinuous = 5,
        kBackup = 6,
        kLabel = 7,
        kTeluno = 8
    };

    // A file of the given kind (no subclass: a kind that no cast finds).
    CPlaybackFile(int nFileKind, time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize = 0);
    virtual ~CPlaybackFile();

    time_t GetFileBegTime() const;   // UTC seconds, first second covered
    time_t GetFileEndTime() const;   // UTC seconds, end of the span (exclusive)
    std::string GetFileName() const; // the local code page
    uint64_t GetFileSize() const;    // bytes
    void SetFileName(const std::string& strName);

    virtual int GetFileKind() const;
    virtual std::unique_ptr<CPlaybackFile> Clone() const;

    // A file of the class of its kind (a plain CPlaybackFile for an unknown
    // kind); the record type and ATM flag go to the classes that have them.
    static std::unique_ptr<CPlaybackFile> Create(int nFileKind, time_t tmBegin, time_t tmEnd, const std::string& strName,
                                                 uint64_t nSize = 0, int nRecordType = 0, bool bATM = false);

protected:
    CPlaybackFile(const CPlaybackFile&) = default;
    CPlaybackFile& operator=(const CPlaybackFile&) = default;

private:
    int m_nFileKind;
    time_t m_tmBegin;
    time_t m_tmEnd;
    std::string m_strName;
    uint64_t m_nSize;
};

// A continuous record file of a recorder: its record type (what started the
// recording) and whether it belongs to an ATM recorder, whose record types
// have their own vocabulary.
class CContinuousFile : public CPlaybackFile
{
public:
    CContinuousFile(int nFileKind, time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize,
                    int nRecordType, bool bATM);
    int GetRecordType() const;
    bool IsATM() const;

private:
    int m_nRecordType;
    bool m_bATM;
};

// A continuous record file of a DVR (file kind 1).
class CDVRContinuousFile : public CContinuousFile
{
public:
    CDVRContinuousFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize,
                       int nRecordType, bool bATM);
    int GetFileKind() const override;
    std::unique_ptr<CPlaybackFile> Clone() const override;
};

// A continuous record file of a network storage (file kind 4).
class CNASContinuousFile : public CContinuousFile
{
public:
    CNASContinuousFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize,
                       int nRecordType, bool bATM);
    int GetFileKind() const override;
    std::unique_ptr<CPlaybackFile> Clone() const override;
};

// A continuous record file of an NVR (file kind 5).
class CNVRContinuousFile : public CContinuousFile
{
public:
    CNVRContinuousFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize,
                       int nRecordType, bool bATM);
    int GetFileKind() const override;
    std::unique_ptr<CPlaybackFile> Clone() const override;
};

// A record file kept by the cloud service (file kind 8).
class CTelunoFile : public CPlaybackFile
{
public:
    CTelunoFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize, int nRecordType);
    int GetFileKind() const override;
    std::unique_ptr<CPlaybackFile> Clone() const override;
    int GetRecordType() const;

private:
    int m_nRecordType;
};

// The record files without a record type, one class per kind: event segments
// (kind 2), locked segments (3), backup files (6) and tags (7).
template <int FileKind>
class CSegmentFile : public CPlaybackFile
{
public:
    CSegmentFile(time_t tmBegin, time_t tmEnd, const std::string& strName, uint64_t nSize = 0)
        : CPlaybackFile(FileKind, tmBegin, tmEnd, strName, nSize) {}
    int GetFileKind() const override { return FileKind; }
    std::unique_ptr<CPlaybackFile> Clone() const override
    {
        return std::unique_ptr<CPlaybackFile>(new CSegmentFile(*this));
    }
};

typedef CSegmentFile<CPlaybackFile::kEventSegment> CEventSegmentFile;
typedef CSegmentFile<CPlaybackFile::kLockedSegment> CLockedSegmentFile;
typedef CSegmentFile<CPlaybackFile::kBackup> CBackupFile;
typedef CSegmentFile<CPlaybackFile::kLabel> CLabelFile;

} // namespace Replix

#pragma once
// Where a manual capture from the door page is written: under the host's
// capture folder, a folder named by the date (the first 8 characters of the
// short date-time text), and a file named by the door's label, its name and
// the whole short date-time text. Door label and name are host texts: they
// are kept to one file-name part, and the whole path must fit the device
// record's path field.
#include <ctime>

#include <QByteArray>
#include <QString>

namespace StatusMonitorPlugin {

class CCapturePath
{
public:
    enum Result {
        Ok = 0,
        PathTooLong,     // the path does not fit the capture record's path field
        OutsideFolder,   // the path would not lie inside the capture folder
    };

    // The capture record's path field: 256 bytes, terminator included.
    static const int kPathFieldSize = 256;

    // The text with every character that could change a path (separators,
    // "..", characters that file names may not hold, control characters)
    // replaced by "_".
    static QString SafeNamePart(const QString& strText);

    // Forms the date folder and the full file path for a capture at tNow.
    // An empty capture folder gives the date folder alone, as the host does
    // without configuration; a folder without a final separator gets one.
    // The folder ends with "/". On a refusal both outputs are empty.
    static Result Build(const QString& strCaptureFolder, const QString& strDoorLabel, const QString& strDoorName,
                        time_t tNow, QString* pFolder, QString* pPath);

    // Whether strPath lies inside strFolder ("/" and "\" both separate;
    // "." and ".." levels are resolved first). An empty folder stands for a
    // relative path that does not climb out of where it starts.
    static bool LiesInside(const QString& strFolder, const QString& strPath);

    // Creates every folder level of a path (local code page) up to its last
    // separator ("/" or "\"); levels that exist, and a drive part, pass. An
    // empty or null path does nothing. False, with nothing created, when a
    // level is longer than the runtime takes.
    static bool MakeDirs(const char* szPath);
};

} // namespace StatusMonitorPlugin

/*
 * Turns a capture folder, a door's label and name and a time into a picture path, and creates the
 * folders for it. Build cleans both door texts, joins the parts and checks the finished path for
 * place and length; the outputs are filled only once both checks pass. These checks work on the
 * text alone, while MakeDirs is the step that touches the disk.
 */
#include "CapturePath.h"

#include <string>
#include <vector>

#include <QDir>

#include <Corvane/TimeUtil.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <XRT/XRT.h>

namespace StatusMonitorPlugin {

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

QString Normalised(const QString& strPath)
{
    QString str = strPath;
    str.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(str);
}

} // namespace

QString CCapturePath::SafeNamePart(const QString& strText)
{
    static const QString kInvalid = QStringLiteral("/\\:*?\"<>|");
    QString str;
    str.reserve(strText.size());
    for (const QChar c : strText) {
        const ushort u = c.unicode();
        str += (u < 0x20 || u == 0x7F || kInvalid.contains(c)) ? QChar(QLatin1Char('_')) : c;
    }
    // Runs after the character pass: "A/1..2" is "A_1..2" by now and ends as "A_1_2". A single dot
    // stays.
    while (str.contains(QLatin1String(".."))) {
        str.replace(QLatin1String(".."), QStringLiteral("_"));
    }
    return str;
}

bool CCapturePath::LiesInside(const QString& strFolder, const QString& strPath)
{
    const QString strClean = Normalised(strPath);
    if (strFolder.isEmpty()) {
        // "a/../../b" cleans to "../b" and is refused, while a name that merely begins with two
        // dots, such as "..a", passes.
        return !QDir::isAbsolutePath(strClean) && strClean != QLatin1String("..")
               && !strClean.startsWith(QLatin1String("../")) && strClean != QLatin1String(".");
    }
    QString strRoot = Normalised(strFolder);
    if (!strRoot.endsWith(QLatin1Char('/'))) {
        // The closing "/" ends the match at a level boundary: without it "D:/Cap" would also
        // accept "D:/Capture/x.jpg".
        strRoot += QLatin1Char('/');
    }
    return strClean.startsWith(strRoot) && strClean.size() > strRoot.size();
}

CCapturePath::Result CCapturePath::Build(const QString& strCaptureFolder, const QString& strDoorLabel,
                                         const QString& strDoorName, time_t tNow, QString* pFolder, QString* pPath)
{
    pFolder->clear();
    pPath->clear();
    const QString strTime = QString::fromStdString(Corvane::TimeUtil::TimeT2StrShortDatetime(tNow));

    QString strBase = strCaptureFolder;
    if (!strBase.isEmpty() && !IsSeparator(strBase.back())) {
        strBase += QLatin1Char('/');
    }
    const QString strFolder = strBase + strTime.left(8) + QLatin1Char('/');
    const QString strPath = strFolder + SafeNamePart(strDoorLabel) + QLatin1Char('_') + SafeNamePart(strDoorName)
                            + QLatin1Char('_') + strTime + QStringLiteral(".jpg");

    if (!LiesInside(strCaptureFolder, strPath)) {
        return OutsideFolder;
    }
    // The record holds the path in the local code page with its terminator.
    if (VantrelGUIToolkit::ConvertFromUnicode(strPath).size() >= kPathFieldSize) {
        // Counted in bytes after conversion, not in characters: 255 bytes still fit, 256 leave no
        // room for the terminator.
        return PathTooLong;
    }
    *pFolder = strFolder;
    *pPath = strPath;
    return Ok;
}

bool CCapturePath::MakeDirs(const char* szPath)
{
    if (!szPath || !*szPath) {
        return true;
    }
    const std::string strPath(szPath);
    std::vector<size_t> vecLevels;
    for (size_t i = 0; i < strPath.size(); ++i) {
        if (strPath[i] == '/' || strPath[i] == '\\') {
            if (i >= XRT_MAX_PATH) {
                return false;   // checked before anything is created
            }
            vecLevels.push_back(i);
        }
    }
    // Parents come first: "C:/Cap/20240101/" gives "C:", "C:/Cap" and "C:/Cap/20240101". Text
    // after the last separator is not created, so a folder must end with one.
    for (size_t nEnd : vecLevels) {
        if (nEnd > 0) {
            XRT_MakeDir(strPath.substr(0, nEnd).c_str());   // existing levels and drive parts pass
        }
    }
    return true;
}

} // namespace StatusMonitorPlugin

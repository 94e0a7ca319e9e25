#pragma once
// What the access tables (card swipes, access alarms) have in common: rows
// enter at the top and the oldest leave at the bottom beyond a cap, headers
// are left-aligned, host texts arrive in the local code page, and the icon
// cells show the host's access-controller icons.
#include <ctime>
#include <string>

#include <QString>
#include <QStringList>

namespace VantrelGUIToolkit {
class CTreeViewModel;
}

namespace StatusMonitorPlugin {

class CAccessTableRows
{
public:
    // Rows an access table keeps.
    static const int kMaxRowCount = 1000;

    // Icons of the operation cell.
    static const char* const kMapLinkIcon;
    static const char* const kMapLinkDisableIcon;
    static const char* const kPreviewIcon;
    static const char* const kPreviewDisableIcon;
    static const char* const kPictureIcon;
    static const char* const kPictureDisableIcon;

    // Header texts of the columns, each left and vertically centred.
    static void SetHeaders(VantrelGUIToolkit::CTreeViewModel& model, const QStringList& lstHeaders);
    // Drops the oldest rows so that one more row fits under the cap.
    static void MakeRoomForRow(VantrelGUIToolkit::CTreeViewModel& model);

    // A host text in the local code page.
    static QString LocalText(const std::string& str);
    // An event time as the table shows it (sorts chronologically as text).
    static QString TimeText(time_t tTime);
    // True when the host knows the camera and reports it online; false for
    // "no camera" (-1).
    static bool IsCameraOnline(int nCameraId);
};

} // namespace StatusMonitorPlugin

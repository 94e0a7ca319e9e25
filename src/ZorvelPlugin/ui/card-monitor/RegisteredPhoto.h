#pragma once
// The registered photo of a card holder as the host's person register keeps
// it, shown in a label of the holder views.
#include <QPixmap>

class QLabel;

namespace vantreldesk {
class IPersonelManager;
}

namespace StatusMonitorPlugin {

class CRegisteredPhoto
{
public:
    // Shows the person's photo stretched to the label's size; the default
    // photo when the register keeps none or its bytes are no picture.
    // False when the default photo is shown.
    static bool Show(vantreldesk::IPersonelManager* pManager, int nPersonId, QLabel* pLabel);
    // The person's photo as the register keeps it, unscaled; null when the
    // register keeps none or its bytes are no picture.
    static QPixmap Load(vantreldesk::IPersonelManager* pManager, int nPersonId);
    // The default photo, unscaled.
    static void ShowDefault(QLabel* pLabel);
    static const char* const kDefaultPhoto;
};

} // namespace StatusMonitorPlugin

/*
 * Puts a person's registered photo into a label. Show calls Load for the unscaled picture and
 * stretches it to the label; a null pixmap from Load is the one sign of failure, whatever the
 * cause, and leads to ShowDefault.
 */
#include "RegisteredPhoto.h"

#include <QByteArray>
#include <QLabel>
#include <QPixmap>

#include <cstdint>
#include <new>
#include <string>

#include <Corvane/Log.h>
#include <vantreldesk/IPersonelManager.h>

#include "ui/Public/PictureDownloader.h"

namespace StatusMonitorPlugin {

const char* const CRegisteredPhoto::kDefaultPhoto =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/default_photo.png";

void CRegisteredPhoto::ShowDefault(QLabel* pLabel)
{
    // The label must not be null here; Show checks its own before it calls this.
    pLabel->setPixmap(QPixmap(QString::fromLatin1(kDefaultPhoto)));
}

bool CRegisteredPhoto::Show(vantreldesk::IPersonelManager* pManager, int nPersonId, QLabel* pLabel)
{
    if (!pLabel) {
        return false;
    }
    const QPixmap pixmap = Load(pManager, nPersonId);
    if (pixmap.isNull()) {
        ShowDefault(pLabel);
        return false;
    }
    try {
        // The label's size is read at this moment, so the label should have its final size before
        // Show is called.
        pLabel->setPixmap(pixmap.scaled(pLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return true;
    } catch (const std::bad_alloc&) {
        CORVANE_LOG_ERROR("VAD", "[CRegisteredPhoto::Show] Out of memory showing the registered photo.");
        ShowDefault(pLabel);
        return false;
    }
}

QPixmap CRegisteredPhoto::Load(vantreldesk::IPersonelManager* pManager, int nPersonId)
{
    try {
        std::string strPhoto;
        // A person without a photo is an ordinary case and returns null without a log entry; bytes
        // that do not decode are logged below with the person's id.
        if (!pManager || !pManager->GetPersonelPhoto(nPersonId, strPhoto) || strPhoto.empty()) {
            return QPixmap();
        }
        QPixmap pixmap;
        if (!CPictureDownloader::Decode(strPhoto.data(), strPhoto.size(), pixmap)) {
            CORVANE_LOG_WARN("VAD", "[CRegisteredPhoto::Load] The registered photo of person %d is no picture.", nPersonId);
            return QPixmap();
        }
        return pixmap;
    } catch (const std::bad_alloc&) {
        CORVANE_LOG_ERROR("VAD", "[CRegisteredPhoto::Load] Out of memory showing the registered photo.");
        return QPixmap();
    }
}

} // namespace StatusMonitorPlugin

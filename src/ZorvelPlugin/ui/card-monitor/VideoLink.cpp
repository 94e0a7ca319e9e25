/*
 * Sets up a static page whose button click is passed straight on as a signal of the client
 * controller singleton, so this class needs no slot or state of its own.
 */
#include "VideoLink.h"

#include "ui_VideoLink.h"

#include <QPixmap>

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>

namespace StatusMonitorPlugin {

namespace {
const char* const kDisconnectedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/DisconnectedPicture.png";
} // namespace

CVideoLink::CVideoLink(QWidget* parent) : QFrame(parent), m_pUi(new Ui::CVideoLinkWidget)
{
    m_pUi->setupUi(this);
    // The host answers the request with its event management frame.
    connect(m_pUi->m_pBtnVideoLink, &QAbstractButton::clicked,
            VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(),
            &CPublicClientController::SignalShowEventManagementFrame);
    m_pUi->m_pLabelVideoLink->setPixmap(QPixmap(QString::fromLatin1(kDisconnectedPicture)));
}

// Defined where the Ui class is complete, as the unique_ptr needs that to delete it.
CVideoLink::~CVideoLink() = default;

} // namespace StatusMonitorPlugin

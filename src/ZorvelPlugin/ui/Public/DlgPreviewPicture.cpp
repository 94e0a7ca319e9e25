/*
 * Shows one picture in a fixed-size dialog and can replace it while the dialog is open. The dialog
 * does not capture or open a door itself: its two buttons just emit SignalCapture and
 * SignalOpenDoor. Whoever handles a capture can hand the new file's path to OnRefreshCapture,
 * which swaps the picture.
 */
#include "DlgPreviewPicture.h"

#include "ui_DlgPreviewPicture.h"

#include <new>

#include <Corvane/Log.h>

namespace StatusMonitorPlugin {

namespace {
const char* const kFailedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/GetPicFailed.png";
}

CDlgPreviewPicture::CDlgPreviewPicture(const QPixmap& pixmap, QWidget* parent)
    : VantrelGUIToolkit::CBaseDialog(parent), m_pUi(new Ui::DlgPreviewPicture)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Picture preview"));
    setFixedSize(800, 700);
    m_pUi->m_pLabelPixmapPreview->setPixmap(pixmap);
    connect(m_pUi->m_pBtnCapture, &QAbstractButton::clicked, this, &CDlgPreviewPicture::OnCaptureBtnClicked);
    connect(m_pUi->m_pBtnOpenDoor, &QAbstractButton::clicked, this, &CDlgPreviewPicture::OnOpenDoorBtnClicked);
    // Both buttons start hidden; a caller that handles their signals shows them through the two
    // setters.
    m_pUi->m_pBtnCapture->hide();
    m_pUi->m_pBtnOpenDoor->hide();
}

CDlgPreviewPicture::~CDlgPreviewPicture() = default;

void CDlgPreviewPicture::SetCaptureBtnVisible(bool bVisible)
{
    m_pUi->m_pBtnCapture->setVisible(bVisible);
}

void CDlgPreviewPicture::SetOpenDoorBtnVisible(bool bVisible)
{
    m_pUi->m_pBtnOpenDoor->setVisible(bVisible);
}

void CDlgPreviewPicture::OnCaptureBtnClicked()
{
    emit SignalCapture();
}

void CDlgPreviewPicture::OnOpenDoorBtnClicked()
{
    emit SignalOpenDoor();
}

void CDlgPreviewPicture::OnRefreshCapture(QString strPicPath)
{
    QPixmap pixmap;
    try {
        // The empty path is tested first, so no load is tried for it. An empty path and an
        // unreadable file both end in the failure picture, so the previous picture is not mistaken
        // for the new one.
        if (strPicPath.isEmpty() || !pixmap.load(strPicPath)) {
            pixmap = QPixmap(QString::fromLatin1(kFailedPicture));
        }
    } catch (const std::bad_alloc&) {
        // Decoding a large picture can run out of memory; catching it here keeps the exception out
        // of Qt's signal delivery and the dialog open.
        CORVANE_LOG_ERROR("VAD", "[CDlgPreviewPicture::OnRefreshCapture] Out of memory loading the picture.");
        pixmap = QPixmap(QString::fromLatin1(kFailedPicture));
    }
    m_pUi->m_pLabelPixmapPreview->setPixmap(pixmap);
}

} // namespace StatusMonitorPlugin

#include "PicturePreviewDlg.h"

#include "ui_PicturePreviewDlg.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include <memory>
#include <new>

#include <Corvane/Log.h>
#include <DevLinkSDK/DevLinkSDK.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <vantreldesk/DeviceStruct.h>
#include <vantreldesk/IAbstractMorvDevice.h>
#include <vantreldesk/IAbstractMorvDeviceManager.h>

#include "common/PluginContext.h"

namespace StatusMonitorPlugin {

namespace {
const char* const kDisconnectedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/DisconnectedPicture.png";
const char* const kFailedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/GetPicFailed.png";
const QSize kPlaceholderSize(107, 85);

// Hands a device object back to its manager when it goes out of scope.
class CDeviceRelease
{
public:
    CDeviceRelease(vantreldesk::IAbstractMorvDeviceManager* pManager, vantreldesk::IAbstractMorvDevice* pDevice)
        : m_pManager(pManager), m_pDevice(pDevice) {}
    ~CDeviceRelease() { m_pManager->ReleaseDevice(m_pDevice); }
    CDeviceRelease(const CDeviceRelease&) = delete;
    CDeviceRelease& operator=(const CDeviceRelease&) = delete;

private:
    vantreldesk::IAbstractMorvDeviceManager* m_pManager;
    vantreldesk::IAbstractMorvDevice* m_pDevice;
};
} // namespace

CPicturePreviewDlg::CPicturePreviewDlg(QWidget* parent) : QFrame(parent), m_pUi(new Ui::CPicturePreviewDlg)
{
    m_pUi->setupUi(this);
    connect(m_pUi->m_pLabelPixmapPreview, SIGNAL(SignalDoubleClicked()), this, SLOT(OnPictureDoubleClicked()));
    Clear();
}

CPicturePreviewDlg::~CPicturePreviewDlg() = default;

void CPicturePreviewDlg::ShowPlaceholder(const QString& strPixmap, const QString& strText)
{
    m_pUi->m_pLabelPixmapPreview->setFixedSize(kPlaceholderSize);
    m_pUi->m_pLabelPixmapPreview->setPixmap(QPixmap(strPixmap));
    m_pUi->m_pLabelText->setText(strText);
    m_pUi->m_pLabelText->show();
    m_bPictureShown = false;
    // A placeholder passes on no picture: a double click must not bring
    // back the picture of an earlier swipe.
    m_pixmap = QPixmap();
    updateGeometry();
}

void CPicturePreviewDlg::Clear()
{
    ShowPlaceholder(QString::fromLatin1(kDisconnectedPicture), QCoreApplication::translate("CPicturePreviewDlg", "Disconnectd Camera."));
}

void CPicturePreviewDlg::ShowPictureNotExists()
{
    ShowPlaceholder(QString::fromLatin1(kFailedPicture), QCoreApplication::translate("CPicturePreviewDlg", "The picture preview is not exists."));
}

void CPicturePreviewDlg::SetPictureInfo(const QString& strDeviceGUID, const QString& strPictureUrl)
{
    m_strDeviceGUID = strDeviceGUID;
    m_strPictureUrl = strPictureUrl;
}

bool CPicturePreviewDlg::ShowPicture()
{
    m_pUi->m_pLabelText->hide();
    try {
        QByteArray baPicture;
        if (!GetPicture(m_strDeviceGUID, m_strPictureUrl, baPicture)) {
            ShowPictureNotExists();
            return false;
        }
        // Decoded from memory: the picture never passes through a file.
        QPixmap pixmap;
        if (!pixmap.loadFromData(baPicture)) {
            ShowPictureNotExists();
            return false;
        }
        m_pixmap = pixmap;
        m_bPictureShown = true;
        FitPicture();
        return true;
    } catch (const std::bad_alloc&) {
        CORVANE_LOG_ERROR("VAD", "[CPicturePreviewDlg::ShowPicture] Out of memory showing the picture.");
        ShowPictureNotExists();
        return false;
    }
}

bool CPicturePreviewDlg::GetPicture(const QString& strDeviceGUID, const QString& strPictureUrl, QByteArray& baPicture)
{
    baPicture.clear();
    if (strDeviceGUID.isEmpty() || strPictureUrl.isEmpty()) {
        return false;
    }
    vantreldesk::IAbstractMorvDeviceManager* pManager = CPluginContext::Instance()->GetDeviceManager();
    if (!pManager) {
        return false;
    }
    vantreldesk::IAbstractMorvDevice* pDevice =
        pManager->AcquireDevice(VantrelGUIToolkit::ConvertFromUnicode(strDeviceGUID).toStdString());
    if (!pDevice) {
        return false;
    }
    // The device object goes back to the manager on every path from here.
    const CDeviceRelease release(pManager, pDevice);

    DeviceStruct struDevice;
    if (!pManager->GetDeviceStruct(struDevice, pDevice->GetDeviceGUID())) {
        return false;
    }
    std::unique_ptr<char[]> pBuffer(new (std::nothrow) char[kPictureBufferSize]);
    if (!pBuffer) {
        CORVANE_LOG_ERROR("VAD", "[CPicturePreviewDlg::GetPicture] Allocate memory failed.");
        return false;
    }
    const QByteArray baUrl = VantrelGUIToolkit::ConvertFromUnicode(strPictureUrl);
    WKL_DWORD dwLength = 0;
    if (!WKL_GetPicture_V30(struDevice.struAbstract.nLoginID, baUrl.constData(), pBuffer.get(), kPictureBufferSize,
                            &dwLength)) {
        return false;
    }
    // The device reports the length; never read past what the buffer holds.
    if (dwLength > kPictureBufferSize) {
        CORVANE_LOG_ERROR("VAD", "[CPicturePreviewDlg::GetPicture] Picture length %u exceeds the buffer of %u bytes.",
                          static_cast<unsigned int>(dwLength), kPictureBufferSize);
        return false;
    }
    baPicture = QByteArray(pBuffer.get(), static_cast<int>(dwLength));
    return true;
}

QSize CPicturePreviewDlg::PictureArea() const
{
    // The text label is hidden while a picture shows: the picture sits
    // between the two spacers, one spacing above and one below it.
    const int nSpacing = m_pUi->gridLayout->verticalSpacing();
    const QRect rc = contentsRect();
    return QSize(qMax(1, rc.width()), qMax(1, rc.height() - 2 * nSpacing));
}

void CPicturePreviewDlg::FitPicture()
{
    const QSize size = PictureArea();
    m_pUi->m_pLabelPixmapPreview->setFixedSize(size);
    m_pUi->m_pLabelPixmapPreview->setPixmap(m_pixmap.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
}

QSize CPicturePreviewDlg::minimumSizeHint() const
{
    // A picture takes the panel's size and follows it; it must not make the
    // panel's minimum, or the panel could never shrink again.
    if (m_bPictureShown) {
        return kPlaceholderSize;
    }
    return QFrame::minimumSizeHint();
}

void CPicturePreviewDlg::OnPictureDoubleClicked()
{
    emit SignalPictureDoubleClicked(m_pixmap);
}

void CPicturePreviewDlg::resizeEvent(QResizeEvent* event)
{
    if (m_bPictureShown) {
        FitPicture();
    }
    QFrame::resizeEvent(event);
}


} // namespace StatusMonitorPlugin

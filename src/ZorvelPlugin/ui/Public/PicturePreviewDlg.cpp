#include "PicturePreviewDlg.h"

#include "ui_PicturePreviewDlg.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include <new>

#include <Corvane/Log.h>
#include <VantrelGUIToolkit/TextCodec.h>

#include "PictureDownloader.h"

namespace StatusMonitorPlugin {

namespace {
const char* const kDisconnectedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/DisconnectedPicture.png";
const char* const kFailedPicture =
    ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/GetPicFailed.png";
const QSize kPlaceholderSize(107, 85);

} // namespace

CPicturePreviewDlg::CPicturePreviewDlg(QWidget* parent) : QFrame(parent), m_pUi(new Ui::CPicturePreviewDlg)
{
    m_pUi->setupUi(this);
    connect(m_pUi->m_pLabelPixmapPreview, &VantrelGUIToolkit::CLabel::SignalDoubleClicked, this,
            &CPicturePreviewDlg::OnPictureDoubleClicked);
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
        if (!CPictureDownloader::Decode(baPicture, pixmap)) {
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
    return CPictureDownloader::Download(VantrelGUIToolkit::ConvertFromUnicode(strDeviceGUID),
                                        VantrelGUIToolkit::ConvertFromUnicode(strPictureUrl), kPictureBufferSize,
                                        baPicture);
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

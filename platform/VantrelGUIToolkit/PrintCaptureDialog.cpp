/*
 * Composes a page image from a name, a time and a picture file, previews it, and records the
 * result when confirmed. The setters only store their values, so LoadPrint must run after them for
 * the page and the preview to show them. exec either acts on a prepared answer or runs the dialog,
 * and in both cases records the outcome.
 */
#include "PrintCaptureDialog.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ModalScript.h"

namespace VantrelGUIToolkit {

namespace {
// An A4 page at 72 dots an inch, with its margin and the picture's room.
constexpr int kPageWidth = 595;
constexpr int kPageHeight = 842;
constexpr int kMargin = 40;
constexpr int kTextHeight = 24;
}

CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetTitle(tr("Print"));
    m_pLabelPreview = new QLabel(GetSetUpUiWidget());
    m_pLabelPreview->setObjectName(QStringLiteral("m_pLabelPreview"));
    m_pLabelPreview->setAlignment(Qt::AlignCenter);
    auto* pLayout = new QVBoxLayout(GetSetUpUiWidget());
    pLayout->setContentsMargins(10, 10, 10, 10);
    pLayout->addWidget(m_pLabelPreview);
    GetConfirmBtn()->setText(tr("Print"));
    ReConnect(this, &CPrintCaptureDialog::Print);
    resize(460, 600);
}

CPrintCaptureDialog::~CPrintCaptureDialog() = default;

void CPrintCaptureDialog::SetName(const QString& strName)
{
    m_strName = strName;
}

void CPrintCaptureDialog::SetTime(const QString& strTime)
{
    m_strTime = strTime;
}

void CPrintCaptureDialog::SetPixmapPath(const QString& strPath)
{
    m_strPixmapPath = strPath;
}

bool CPrintCaptureDialog::LoadPrint()
{
    const QImage imgPicture = m_strPixmapPath.isEmpty() ? QImage() : QImage(m_strPixmapPath);
    m_imgPage = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
    m_imgPage.fill(Qt::white);
    QPainter painter(&m_imgPage);
    painter.setPen(Qt::black);
    const QRect rcName(kMargin, kMargin, kPageWidth - 2 * kMargin, kTextHeight);
    painter.drawText(rcName, Qt::AlignLeft | Qt::AlignVCenter, tr("Camera Name:") + QLatin1Char(' ') + m_strName);
    painter.drawText(rcName.translated(0, kTextHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     tr("Capture Time:") + QLatin1Char(' ') + m_strTime);
    if (!imgPicture.isNull()) {
        // The picture's room starts below the two text rows and one empty row, at y = 112, and is
        // 515 by 690.
        const QRect rcRoom(kMargin, kMargin + 3 * kTextHeight, kPageWidth - 2 * kMargin,
                           kPageHeight - 2 * kMargin - 3 * kTextHeight);
        // Fits the picture to the room, enlarging small ones too. A picture of 1920x1080 becomes
        // 515x289; one of 1080x1920 becomes 388x690 and is centred at x = 103.
        QSize sz = imgPicture.size().scaled(rcRoom.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint(rcRoom.x() + (rcRoom.width() - sz.width()) / 2, rcRoom.y()), sz), imgPicture);
    }
    painter.end();
    m_pLabelPreview->setPixmap(QPixmap::fromImage(m_imgPage.scaled(420, 500, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // A picture that cannot be read does not stop the page or its preview; only this result tells
    // the caller.
    return !imgPicture.isNull();
}

int CPrintCaptureDialog::exec()
{
    static const QString kCall = QStringLiteral("VantrelGUIToolkit::CPrintCaptureDialog::exec");
    QVariant vAnswer;
    int nResult = 0;
    if (CModalScript::TakeAnswer(kCall, &vAnswer)) {
        // An answer that does not convert to a number counts as 0 and cancels.
        if (vAnswer.toInt() != 0) {
            Print();
        } else {
            reject();
        }
        nResult = result();
    } else {
        nResult = CBaseDialogWithBottom::exec();
    }
    // Recorded once the result is known, so a scripted print leaves Print's own record before this
    // one.
    CModalScript::Record(kCall, {{"name", m_strName}, {"time", m_strTime}, {"path", m_strPixmapPath}}, parentWidget(),
                         nResult);
    return nResult;
}

// Does not build the page itself: without an earlier LoadPrint the recorded page size is empty,
// otherwise it is "595x842".
void CPrintCaptureDialog::Print()
{
    CModalScript::Record(QStringLiteral("VantrelGUIToolkit::CPrintCaptureDialog::Print"),
                         {{"name", m_strName}, {"time", m_strTime}, {"path", m_strPixmapPath},
                          {"page", m_imgPage.isNull() ? QString() : QStringLiteral("%1x%2").arg(m_imgPage.width()).arg(m_imgPage.height())}},
                         parentWidget(), true);
    accept();
}

} // namespace VantrelGUIToolkit

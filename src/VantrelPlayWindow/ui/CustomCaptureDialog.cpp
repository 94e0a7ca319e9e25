/*
 * Renames a snapshot that is already on disk, or deletes it on cancel. SetPicture stores the path
 * and name that everything else relies on, so it must run before the dialog is shown. OK checks
 * the typed name step by step, completes its extension, renames the file in its own folder and
 * accepts; a failed step shows a tip and leaves the dialog open. The Enter and Exit keys take the
 * same routes as the two buttons.
 */
#include "CustomCaptureDialog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QValidator>

#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <ViewBroker/PublicClientController.h>

#include "ui_CustomCaptureDialog.h"

namespace VantrelPlayWindow {

namespace {

// The host's snapshot picture type of bitmap files.
constexpr int kPicTypeBitmap = 1;
// The largest picture shown; a smaller one keeps its size.
constexpr int kPictureMaxWidth = 380;
constexpr int kPictureMaxHeight = 260;

} // namespace

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* parent)
    : VantrelGUIToolkit::CBaseDialogWithBottom(parent), m_pUi(new Ui::CCustomCaptureDialog)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    GetSetUpUiWidget()->resize(498, 448);
    setFixedSize(491, 430);
    SetCloseBtnVisible(true);
    m_pUi->m_pEditName->setFixedSize(379, 28);
    m_pUi->m_pLabelPic->setFixedSize(382, 260);
    m_pUi->m_pLabelPic->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pUi->m_pLabelPic->setAlignment(Qt::AlignCenter);
    m_pUi->m_pEditName->setFocus();
    ReConnect(this, &CCustomCaptureDialog::OnOKBtnClicked, &CCustomCaptureDialog::OnCancelBtnClicked);
}

// Defined here because deleting the form through the unique_ptr needs its complete type.
CCustomCaptureDialog::~CCustomCaptureDialog() = default;

void CCustomCaptureDialog::SetText(const QString& strText)
{
    m_pUi->m_pEditName->setText(strText);
}

void CCustomCaptureDialog::SetValidator(const QValidator* pValidator)
{
    if (pValidator) {
        // The line edit does not take ownership, so the validator has to outlive its use here, for
        // instance as a child of the dialog.
        m_pUi->m_pEditName->setValidator(pValidator);
    }
}

void CCustomCaptureDialog::SetPicture(const QString& strFilePath, const QString& strFileName)
{
    // Stored before the image is loaded, so an unreadable picture only empties the label while
    // renaming and deleting still work.
    m_strFilePath = strFilePath;
    m_strFileName = strFileName;
    const QImage image(strFilePath);
    if (image.isNull()) {
        m_pUi->m_pLabelPic->clear();
        return;
    }
    m_pUi->gridLayout->activate();
    // Width and height are limited separately, without keeping the aspect ratio: 1920 by 1080
    // becomes 380 by 260, 300 by 400 becomes 300 by 260, and 200 by 100 stays as it is.
    const QImage scaled = image.scaled(qMin(image.width(), kPictureMaxWidth), qMin(image.height(), kPictureMaxHeight),
                                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_pUi->m_pLabelPic->setPixmap(QPixmap::fromImage(scaled));
}

QString CCustomCaptureDialog::GetFilePath() const
{
    return m_strFilePath;
}

QString CCustomCaptureDialog::GetText() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CCustomCaptureDialog::SetLabelText(const QString& strText)
{
    m_pUi->labelName->setText(strText);
}

QString CCustomCaptureDialog::CutToBytes(const QString& strName, int nMaxBytes)
{
    // The longest prefix that fits, ending between two characters (never
    // inside a surrogate pair, never inside a character's bytes).
    int nChars = strName.size();
    while (nChars > 0) {
        // A low surrogate just after the cut means its high half would be left alone at the end,
        // so the cut moves back one more. The size test first keeps at() within the string.
        if (nChars < strName.size() && strName.at(nChars).isLowSurrogate()) {
            --nChars;
            continue;
        }
        // Measures the converted bytes, not the characters: three two-byte characters with a limit
        // of 5 are cut to two, which take 4 bytes.
        if (VantrelGUIToolkit::ConvertFromUnicode(strName.left(nChars)).size() <= nMaxBytes) break;
        --nChars;
    }
    return strName.left(nChars);
}

bool CCustomCaptureDialog::IsPlainNameIn(const QString& strFolder, const QString& strName)
{
    static const QString kRefused = QStringLiteral("/\\:");
    for (const QChar c : strName) {
        if (c.isNull() || kRefused.contains(c)) return false;
    }
    // These two contain no refused character but name folders, so they need their own test.
    if (strName == QLatin1String(".") || strName == QLatin1String("..")) return false;
    if (strFolder.isEmpty()) return true;   // a bare name: no folder to leave
    // The name must stay a file of the folder once the path is cleaned.
    const QDir folder(strFolder);
    const QString strCleaned = QDir::cleanPath(folder.filePath(strName));
    const QString strCleanFolder = QDir::cleanPath(folder.path());
    // A root such as "C:/" keeps its slash after cleaning, while "C:/snap" needs one added. With
    // the slash in the prefix, a sibling like "C:/snap2" cannot match.
    const QString strPrefix = strCleanFolder.endsWith(QLatin1Char('/')) ? strCleanFolder : strCleanFolder + QLatin1Char('/');
    return strCleaned.startsWith(strPrefix) && strCleaned.size() > strPrefix.size()
           && !strCleaned.mid(strPrefix.size()).contains(QLatin1Char('/'));
}

void CCustomCaptureDialog::ShowTip(const QString& strText)
{
    m_pUi->m_pEditName->setFocus();
    VantrelGUIToolkit::CToolTip::ShowText(m_pUi->m_pEditName->mapToGlobal(QPoint(0, 0)), strText,
                                          m_pUi->m_pEditName);
}

void CCustomCaptureDialog::OnOKBtnClicked()
{
    QString strName = m_pUi->m_pEditName->text().trimmed();
    if (strName.isEmpty()) {
        ShowTip(tr("Input cannot be empty."));
        return;
    }
    const int nBytes = VantrelGUIToolkit::ConvertFromUnicode(strName).size();
    // The limit counts bytes of the local code page, so 33 two-byte characters make 66 and are
    // refused.
    if (nBytes > kMaxNameBytes) {
        ShowTip(tr("Input cannot exceed 64 characters."));
        return;
    }
    // Cutting the name off the path keeps the trailing separator: "D:/snap/a.jpg" without "a.jpg"
    // leaves "D:/snap/", to which the new name is simply appended. This requires the stored name
    // to be the end of the stored path.
    const QString strFolder = m_strFilePath.left(m_strFilePath.size() - m_strFileName.size());
    if (!IsPlainNameIn(strFolder, strName)) {
        ShowTip(tr("Invalid file name."));
        return;
    }
    const int nPicType = CObjectSingleton<CPublicClientController>::Instance()->GetSnapshotPicType();
    const QString strExtension = nPicType == kPicTypeBitmap ? QStringLiteral(".bmp") : QStringLiteral(".jpg");
    if (!strName.endsWith(strExtension)) {
        // Leaves room for the four bytes of the extension: a name of 62 bytes is cut to at most
        // 60, so the result stays within 64. A name that already ends with the extension is not
        // cut.
        if (nBytes > kMaxNameBytes - strExtension.size()) {
            strName = CutToBytes(strName, kMaxNameBytes - strExtension.size());
        }
        strName += strExtension;
    }
    const QString strNewPath = strFolder + strName;
    // An unchanged name skips the rename, because QFile::rename refuses a target that exists, even
    // the file itself.
    if (strNewPath != m_strFilePath && !QFile::rename(m_strFilePath, strNewPath)) {
        ShowTip(tr("The file already exists. Please modify your name!"));
        return;
    }
    m_strFilePath = strNewPath;
    accept();
}

void CCustomCaptureDialog::DeleteSnapshotAndReject()
{
    // The path changes only after a successful rename, just before accept, so here it still names
    // the snapshot given to SetPicture.
    if (QFile::exists(m_strFilePath)) {
        QFile::remove(m_strFilePath);
    }
    reject();
}

void CCustomCaptureDialog::OnCancelBtnClicked()
{
    DeleteSnapshotAndReject();
}

void CCustomCaptureDialog::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        return;
    case Qt::Key_Exit:
        DeleteSnapshotAndReject();
        return;
    default:
        VantrelGUIToolkit::CBaseDialog::keyPressEvent(pEvent);
    }
}

} // namespace VantrelPlayWindow

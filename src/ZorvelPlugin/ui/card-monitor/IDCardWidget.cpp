/*
 * Draws both sides of the card with labels laid over one background picture. The constructor
 * creates the labels, InitLabels places them by pixel position, and SetIDCardInfo writes a record
 * into the labels of both sides, whichever is showing. OnChangePixmap swaps the background and
 * toggles which labels are visible, with m_bFaceShown as the record of the current side. The
 * holder's photo is the one part that is downloaded, by ShowPhoto, which falls back to a
 * placeholder picture.
 */
#include "IDCardWidget.h"

#include "ui_IDCardWidget.h"

#include <QLabel>
#include <QPixmap>

#include <new>

#include <Corvane/Log.h>
#include <VantrelGUIToolkit/IConButton.h>

#include "ui/Public/PictureDownloader.h"

namespace StatusMonitorPlugin {

namespace {
const char* const kPersonel = ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/";

// Joins the folder and a bare file name, so szFile must carry its extension, as in
// "switch-id-card.png".
QString PersonelImage(const char* szFile)
{
    return QString::fromLatin1(kPersonel) + QLatin1String(szFile);
}

// The texts written on the card are small, to fit the card's fields; the
// back's long authority names a little smaller still.
const char* const kCardTextStyle = "QLabel{font-size: 10px; color: rgb(20, 20, 20); background: transparent;}";
const char* const kBackTextStyle = "QLabel{font-size: 9px; color: rgb(20, 20, 20); background: transparent;}";
} // namespace

CIDCardWidget::CIDCardWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::CIDCardWidget)
{
    m_pUi->setupUi(this);
    // A plain QWidget subclass paints no style sheet background unless this attribute is set.
    setAttribute(Qt::WA_StyledBackground);

    // The labels are children of the card picture, so their positions count from its top left
    // corner, and Qt deletes them together with it.
    QWidget* pCard = m_pUi->m_pIDCardPixmap;
    m_pName = new QLabel(pCard);
    m_pSex = new QLabel(pCard);
    m_pNation = new QLabel(pCard);
    m_pYear = new QLabel(pCard);
    m_pMonth = new QLabel(pCard);
    m_pDay = new QLabel(pCard);
    m_pAddress = new QLabel(pCard);
    m_pIDNum = new QLabel(pCard);
    m_pIssued = new QLabel(pCard);
    m_pValid = new QLabel(pCard);
    m_pPhoto = new QLabel(pCard);

    // The labels are placed and the default record written before the
    // nationality texts exist: the default card shows no nationality.
    InitLabels();
    InitNationTable();
}

// Needs the complete Ui::CIDCardWidget from ui_IDCardWidget.h to delete the form.
CIDCardWidget::~CIDCardWidget() = default;

// The pointers start as null in the header and are set once in the constructor. The test sees only
// null, not a label deleted elsewhere.
bool CIDCardWidget::AreLabelsValid() const
{
    return m_pName && m_pSex && m_pNation && m_pYear && m_pMonth && m_pDay && m_pAddress && m_pIDNum && m_pIssued
        && m_pValid && m_pPhoto;
}

// Meant to run once, from the constructor: another call would create and connect a second switch
// button.
void CIDCardWidget::InitLabels()
{
    if (!AreLabelsValid()) {
        return;
    }
    struct Place { QLabel* pLabel; const char* szName; int x; int y; int w; int h; };
    // Position and size in pixels on the card picture. A width of 0 marks a label that takes the
    // size of its text; SetIDCardInfo has to call adjustSize on those labels after each new text,
    // as a label outside a layout does not grow by itself.
    const Place places[] = {
        {m_pName, "m_pName", 48, 11, 100, 30},
        {m_pSex, "m_pSex", 48, 30, 100, 30},
        {m_pNation, "m_pNation", 99, 30, 100, 30},
        {m_pYear, "m_pYear", 47, 47, 100, 30},
        {m_pMonth, "m_pMonth", 86, 47, 100, 30},
        {m_pDay, "m_pDay", 112, 47, 100, 30},
        {m_pAddress, "m_pAddress", 48, 76, 100, 50},
        {m_pIDNum, "m_pIDNum", 88, 123, 0, 0},
        {m_pPhoto, "m_pPhoto", 153, 21, 75, 90},
        {m_pIssued, "m_pIssued", 100, 104, 0, 0},
        {m_pValid, "m_pValid", 98, 125, 0, 0},
    };
    for (const Place& place : places) {
        place.pLabel->setObjectName(QLatin1String(place.szName));
        // The issuing authority and the validity are the two labels of the back; the others belong
        // to the face.
        const bool bBack = place.pLabel == m_pIssued || place.pLabel == m_pValid;
        place.pLabel->setStyleSheet(QLatin1String(bBack ? kBackTextStyle : kCardTextStyle));
        place.pLabel->move(place.x, place.y);
        if (place.w > 0) {
            place.pLabel->resize(place.w, place.h);
        } else {
            place.pLabel->adjustSize();
        }
    }
    // A long address wraps inside its 100 x 50 box, and a short one starts at the top line instead
    // of being centred vertically.
    m_pAddress->setWordWrap(true);
    m_pAddress->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The photo is stretched to its 75 x 90 box whatever its own size, so no scaling is needed
    // when it is set.
    m_pPhoto->setScaledContents(true);

    // The flag must agree with the visible labels from the start, because OnChangePixmap works out
    // the next state from the flag alone.
    m_pIssued->hide();
    m_pValid->hide();
    m_bFaceShown = true;

    // A child of the widget itself, not of the card picture, and raised so that the picture and
    // its labels cannot cover it.
    m_pSwitchButton = new VantrelGUIToolkit::CIConButton(this);
    m_pSwitchButton->setObjectName(QStringLiteral("m_pSwitchButton"));
    m_pSwitchButton->move(220, 148);
    m_pSwitchButton->SetBorderVisible(false);
    m_pSwitchButton->SetNormalPixmap(QPixmap(PersonelImage("switch-id-card.png")));
    m_pSwitchButton->raise();
    connect(m_pSwitchButton, &VantrelGUIToolkit::CIConButton::SignalClicked, this, &CIDCardWidget::OnChangePixmap);

    SetIDCardInfo(IDCardInfoStruct());
}

// Fills the table once, so the names keep the language that was installed when the widget was
// created. QT_TR_NOOP only marks the texts for translation; tr() in the loop does the lookup.
void CIDCardWidget::InitNationTable()
{
    // Nationality codes 1 to 56 of the identity card, in code order.
    const char* const kNations[56] = {
        QT_TR_NOOP("Han"), QT_TR_NOOP("Mongol"), QT_TR_NOOP("Hui"), QT_TR_NOOP("Tibetan"), QT_TR_NOOP("Uyghur"),
        QT_TR_NOOP("Miao"), QT_TR_NOOP("Yi"), QT_TR_NOOP("Zhuang"), QT_TR_NOOP("Buyei"), QT_TR_NOOP("Korean"),
        QT_TR_NOOP("Manchu"), QT_TR_NOOP("Dong"), QT_TR_NOOP("Yao"), QT_TR_NOOP("Bai"), QT_TR_NOOP("Tujia"),
        QT_TR_NOOP("Hani"), QT_TR_NOOP("Kazak"), QT_TR_NOOP("Dai"), QT_TR_NOOP("Li"), QT_TR_NOOP("Lisu"),
        QT_TR_NOOP("Va"), QT_TR_NOOP("She"), QT_TR_NOOP("Gaoshan"), QT_TR_NOOP("Lahu"), QT_TR_NOOP("Sui"),
        QT_TR_NOOP("Dongxiang"), QT_TR_NOOP("Naxi"), QT_TR_NOOP("Jingpo"), QT_TR_NOOP("Kirgiz"), QT_TR_NOOP("Tu"),
        QT_TR_NOOP("Daur"), QT_TR_NOOP("Mulao"), QT_TR_NOOP("Qiang"), QT_TR_NOOP("Blang"), QT_TR_NOOP("Salar"),
        QT_TR_NOOP("Maonan"), QT_TR_NOOP("Gelao"), QT_TR_NOOP("Xibe"), QT_TR_NOOP("Achang"), QT_TR_NOOP("Pumi"),
        QT_TR_NOOP("Tajik"), QT_TR_NOOP("Nu"), QT_TR_NOOP("Uzbek"), QT_TR_NOOP("Russians"), QT_TR_NOOP("Ewenki"),
        QT_TR_NOOP("De'ang"), QT_TR_NOOP("Bonan"), QT_TR_NOOP("Yugur"), QT_TR_NOOP("Gin"), QT_TR_NOOP("Tatar"),
        QT_TR_NOOP("Derung"), QT_TR_NOOP("Oroqen"), QT_TR_NOOP("Hezhen"), QT_TR_NOOP("Monba"), QT_TR_NOOP("Lhoba"),
        QT_TR_NOOP("Jino")};
    // The position in the list is the code minus 1, so an entry inserted or moved would shift the
    // names of the codes after it. The 56 here, in the header's array and in the range check of
    // SetIDCardInfo belong together.
    for (int i = 0; i < 56; ++i) {
        m_arrNations[static_cast<size_t>(i)] = tr(kNations[i]);
    }
}

// Each field is written or cleared on every call, so nothing of an earlier card remains when the
// new record lacks a value.
void CIDCardWidget::SetIDCardInfo(const IDCardInfoStruct& struIDCard)
{
    if (!AreLabelsValid()) {
        return;
    }
    if (struIDCard.nSex == 1) {
        m_pSex->setText(tr("Male"));
    } else if (struIDCard.nSex == 2) {
        m_pSex->setText(tr("Female"));
    } else {
        m_pSex->clear();
    }

    m_pValid->setText(struIDCard.strValidity);
    m_pValid->adjustSize();

    // Keeps the index inside the table: code 1 reads entry 0 and code 56 reads entry 55, while 0
    // or 57 leaves the nationality blank.
    if (struIDCard.nNation >= 1 && struIDCard.nNation <= 56) {
        m_pNation->setText(m_arrNations[static_cast<size_t>(struIDCard.nNation - 1)]);
    } else {
        m_pNation->clear();
    }

    m_pName->setText(struIDCard.strName);

    if (struIDCard.strBirth.isEmpty()) {
        m_pYear->clear();
        m_pMonth->clear();
        m_pDay->clear();
    } else {
        // The date is cut by position, as eight digits without separators: "19900215" gives
        // "1990", "02" and "15". For a shorter text mid() returns what is there, so "199002"
        // leaves the day empty.
        m_pYear->setText(struIDCard.strBirth.mid(0, 4));
        m_pMonth->setText(struIDCard.strBirth.mid(4, 2));
        m_pDay->setText(struIDCard.strBirth.mid(6, 2));
    }

    m_pAddress->setText(struIDCard.strAddress);
    m_pIDNum->setText(struIDCard.strIdNumber);
    m_pIDNum->adjustSize();
    m_pIssued->setText(struIDCard.strIssuingAuthority);
    m_pIssued->adjustSize();

    // Without a device or a photo path there is nothing to download: the photo area is left empty,
    // and the failed-picture placeholder is kept for downloads that were tried.
    if (struIDCard.strDeviceGUID.isEmpty() || struIDCard.strPhotoUrl.isEmpty()) {
        m_pPhoto->setPixmap(QPixmap());
        return;
    }
    ShowPhoto(struIDCard.strDeviceGUID, struIDCard.strPhotoUrl);
}

bool CIDCardWidget::ShowPhoto(const QString& strDeviceGUID, const QString& strPhotoUrl)
{
    try {
        QByteArray baPhoto;
        QPixmap pixmap;
        // Decode runs only after a successful download, and the label is touched only when both
        // succeed.
        if (CPictureDownloader::Download(strDeviceGUID.toUtf8(), strPhotoUrl.toUtf8(),
                                         CPictureDownloader::kHolderBufferSize, baPhoto)
            && CPictureDownloader::Decode(baPhoto, pixmap)) {
            m_pPhoto->setPixmap(pixmap);
            return true;
        }
    } catch (const std::bad_alloc&) {
        // Control goes on to the placeholder below, so running out of memory looks the same on the
        // card as a failed download.
        CORVANE_LOG_ERROR("VAD", "[CIDCardWidget::ShowPhoto] Out of memory showing the ID card photo.");
    }
    // Never leave the photo of an earlier card on this one.
    m_pPhoto->setPixmap(QPixmap(PersonelImage("GetPicFailed.png")));
    return false;
}

// Until the last line m_bFaceShown still names the side being left. When it is true, the back
// picture is loaded, the face labels are hidden and the two back labels shown; flipping it earlier
// would invert the label steps.
void CIDCardWidget::OnChangePixmap()
{
    if (!AreLabelsValid()) {
        return;
    }
    QLabel* const faceLabels[] = {m_pName, m_pSex, m_pNation, m_pYear, m_pMonth, m_pDay, m_pAddress, m_pIDNum, m_pPhoto};
    try {
        m_pUi->m_pIDCardPixmap->setPixmap(QPixmap(PersonelImage(m_bFaceShown ? "id-card-back.png" : "id-card-face.png")));
    } catch (const std::bad_alloc&) {
        CORVANE_LOG_ERROR("VAD", "[CIDCardWidget::OnChangePixmap] Out of memory loading the card picture.");
    }
    for (QLabel* pLabel : faceLabels) {
        pLabel->setVisible(!m_bFaceShown);
    }
    m_pIssued->setVisible(m_bFaceShown);
    m_pValid->setVisible(m_bFaceShown);
    m_bFaceShown = !m_bFaceShown;
}

} // namespace StatusMonitorPlugin

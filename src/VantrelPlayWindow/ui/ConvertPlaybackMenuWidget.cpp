/*
 * Keeps three linked combo boxes filled from tables and reports the chosen codes. The constructor
 * loads built-in lists, and SetConvertPlayResolutions later swaps in a camera's own. In both cases
 * each resolution is a key into two maps that hold its bit rates and frame rates, and
 * OnResolutionChanged refills the two rate boxes from them. The position in the resolution box is
 * also the index into m_vecResolutions, so the two must be filled and cleared together.
 */
#include "ConvertPlaybackMenuWidget.h"

#include "ui_ConvertPlaybackMenuWidget.h"

#include <QComboBox>

#include <VantrelGUIToolkit/IntValidator.h>
#include <VantrelGUIToolkit/TextCodec.h>

namespace VantrelPlayWindow {

namespace {

// Every list item carries its code under the first user role.
constexpr int ROLE_CODE = Qt::UserRole;

struct NamedCode
{
    int iCode;
    const char* szText;
};

// The built-in resolutions, in display order.
const NamedCode RESOLUTIONS[] = {
    {0, "DCIF"},     {1, "CIF"},      {2, "QCIF"},      {3, "4CIF"},      {4, "CIF2"},      {16, "VGA"},
    {17, "UXGA"},    {18, "SVGA"},    {19, "HD720p"},   {20, "XVGA"},     {21, "HD900p"},   {27, "HD1080i"},
    {28, "2560*1920"}, {29, "1600*304"}, {30, "2048*1536"}, {31, "2448*2048"},
};

// Bit rates in kilobits per second, in code order.
const NamedCode BIT_RATES[] = {
    {1, "16"},    {2, "32"},    {3, "48"},    {4, "64"},    {5, "80"},    {6, "96"},    {7, "128"},
    {8, "160"},   {9, "192"},   {10, "224"},  {11, "256"},  {12, "320"},  {13, "384"},  {14, "448"},
    {15, "512"},  {16, "640"},  {17, "768"},  {18, "896"},  {19, "1024"}, {20, "1280"}, {21, "1536"},
    {22, "1792"}, {23, "2048"}, {24, "3072"}, {25, "4096"}, {26, "8192"}, {27, "16384"},
};

// Frame rates other than the full one (code 0, translated), in code order.
const NamedCode FRAME_RATES[] = {
    {1, "1/16"}, {2, "1/8"}, {3, "1/4"},  {4, "1/2"},  {5, "1"},   {6, "2"},   {7, "4"},   {8, "6"},
    {9, "8"},    {10, "10"}, {11, "12"}, {12, "16"}, {13, "20"}, {14, "15"}, {15, "18"}, {16, "22"},
};
constexpr int FRAME_RATE_FULL = 0;

// The built-in frame rates in rate order: the codes are not.
const int FRAME_RATE_ORDER[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 12, 15, 13, 16};

// The entries of the codes that names holds, in the codes' order.
QVector<ConvertPlayEntry> Named(const std::vector<int>& vecCodes, const QMap<int, QString>& mapNames)
{
    QVector<ConvertPlayEntry> vecEntries;
    for (int iCode : vecCodes) {
        const auto it = mapNames.constFind(iCode);
        // A code without a name is dropped: with the bit-rate names, codes 1 and 99 give the
        // single entry "16".
        if (it != mapNames.constEnd()) {
            vecEntries.append(ConvertPlayEntry{it.value(), iCode});
        }
    }
    return vecEntries;
}

} // namespace

CConvertPlaybackMenuWidget::CConvertPlaybackMenuWidget(QWidget* parent) : VantrelGUIToolkit::CWidgetMenu(parent), m_pUi(new Ui::CConvertPlaybackMenuWidgetUi)
{
    m_pUi->setupUi(this);
    // The name maps must be filled before the loops below, which would otherwise get empty texts
    // from value().
    FillNameTables();

    QVector<ConvertPlayEntry> vecBitRates;
    for (const NamedCode& rate : BIT_RATES) {
        vecBitRates.append(ConvertPlayEntry{m_mapBitRateNames.value(rate.iCode), rate.iCode});
    }
    QVector<ConvertPlayEntry> vecFrameRates;
    // The order list makes the shown rates rise: its last six codes 11, 14, 12, 15, 13, 16 give
    // 12, 15, 16, 18, 20, 22.
    for (int iCode : FRAME_RATE_ORDER) {
        vecFrameRates.append(ConvertPlayEntry{m_mapFrameRateNames.value(iCode), iCode});
    }

    // Removes whatever items the form brought, so that row 0 of the box is entry 0 of
    // m_vecResolutions.
    m_pUi->m_pComboResolution->clear();
    for (const NamedCode& resolution : RESOLUTIONS) {
        const ConvertPlayEntry entry{QString::fromLatin1(resolution.szText), resolution.iCode};
        m_vecResolutions.append(entry);
        m_mapBitRates.insert(entry, vecBitRates);
        m_mapFrameRates.insert(entry, vecFrameRates);
        m_pUi->m_pComboResolution->addItem(entry.strText, entry.iCode);
    }
    // Connected only after the box is filled: its first item becomes current at once and would
    // report a change during the loop. The rate boxes are therefore filled by the direct call that
    // follows.
    connect(m_pUi->m_pComboResolution, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CConvertPlaybackMenuWidget::OnResolutionChanged);
    OnResolutionChanged(0);
    m_pUi->m_pEditBitrate->hide();
    connect(m_pUi->VantrelGUIToolkit__CPushButton, &QPushButton::clicked, this,
            &CConvertPlaybackMenuWidget::OnStartConvertPlayback);
}

// Defined here, where the form class is complete, because the unique_ptr needs its full type to
// delete it.
CConvertPlaybackMenuWidget::~CConvertPlaybackMenuWidget() = default;

void CConvertPlaybackMenuWidget::FillNameTables()
{
    for (const NamedCode& rate : BIT_RATES) {
        m_mapBitRateNames.insert(rate.iCode, QString::fromLatin1(rate.szText));
    }
    m_mapFrameRateNames.insert(FRAME_RATE_FULL, tr("Full Frame"));
    for (const NamedCode& rate : FRAME_RATES) {
        m_mapFrameRateNames.insert(rate.iCode, QString::fromLatin1(rate.szText));
    }
}

void CConvertPlaybackMenuWidget::SetConvertPlayResolutions(
    const QVector<Featurix::VideoResolutionEntryOfPlayConvert>& vecResolutions)
{
    // Clearing the list reports index -1, which changes nothing.
    m_pUi->m_pComboResolution->clear();
    m_vecResolutions.clear();
    m_mapBitRates.clear();
    m_mapFrameRates.clear();

    for (const Featurix::VideoResolutionEntryOfPlayConvert& record : vecResolutions) {
        const ConvertPlayEntry entry{VantrelGUIToolkit::ConvertToUnicode(record.strName.c_str()), record.nIndex};
        // Entered in m_vecResolutions before the box gets its row, since the first addItem reports
        // index 0 immediately through the connected slot. The maps have no lists for the entry at
        // that moment, so the rate boxes come out empty until the call after the loop.
        m_vecResolutions.append(entry);
        m_pUi->m_pComboResolution->addItem(entry.strText, entry.iCode);

        // Every record decides which bit-rate control shows, so the last one wins.
        if (record.bBitRateList) {
            m_pUi->m_pEditBitrate->hide();
            m_pUi->m_pComboVideoBitrate->show();
            // The key is text and code together, so two resolutions of the same name but different
            // codes keep separate lists. A record without a bit-rate list gets no entry here, and
            // its lookup later gives an empty list.
            m_mapBitRates.insert(entry, Named(record.vecBitRate, m_mapBitRateNames));
        } else {
            m_pUi->m_pComboVideoBitrate->hide();
            m_pUi->m_pEditBitrate->show();
            m_pUi->m_pEditBitrate->setValidator(
                new VantrelGUIToolkit::CIntValidator(record.nMinBitRate, record.nMaxBitRate, this));
            m_pUi->m_pEditBitrate->setText(QString::number(record.nDefaultBitRate));
        }
        m_mapFrameRates.insert(entry, Named(record.vecFrameRate, m_mapFrameRateNames));
    }
    // Fills the rate boxes for the first resolution now that its lists are in the maps.
    OnResolutionChanged(0);
}

void CConvertPlaybackMenuWidget::Fill(QComboBox* pCombo, const QVector<ConvertPlayEntry>& vecEntries)
{
    for (const ConvertPlayEntry& entry : vecEntries) {
        // Only appends, so callers clear the box first. addItem stores the code under
        // Qt::UserRole, the role OnStartConvertPlayback reads.
        pCombo->addItem(entry.strText, entry.iCode);
    }
}

void CConvertPlaybackMenuWidget::OnResolutionChanged(int iIndex)
{
    // Catches the -1 of a cleared box and also index 0 when there are no resolutions; both leave
    // the rate boxes as they are.
    if (iIndex < 0 || iIndex >= m_vecResolutions.size()) {
        return;
    }
    const ConvertPlayEntry& resolution = m_vecResolutions.at(iIndex);
    m_pUi->m_pComboVideoBitrate->clear();
    Fill(m_pUi->m_pComboVideoBitrate, m_mapBitRates.value(resolution));
    m_pUi->m_pComboFrameRate->clear();
    Fill(m_pUi->m_pComboFrameRate, m_mapFrameRates.value(resolution));
}

void CConvertPlaybackMenuWidget::OnStartConvertPlayback()
{
    // A list without a current item gives 0 (the free bit-rate field is not read).
    const int iResolution = m_pUi->m_pComboResolution->currentData(ROLE_CODE).toInt();
    const int iBitRate = m_pUi->m_pComboVideoBitrate->currentData(ROLE_CODE).toInt();
    const int iFrameRate = m_pUi->m_pComboFrameRate->currentData(ROLE_CODE).toInt();
    emit SignalStartConvertPlayback(iResolution, iBitRate, iFrameRate);
}

} // namespace VantrelPlayWindow

// The presets tab of the PTZ panel: the preset table (names the device
// keeps, names the host keeps, default names), calling, adding (cloud-service
// cameras), modifying and removing a preset, the fisheye view's own presets,
// and the refresh of the camera's other panels after a preset changed.
//
// The table never grows past the 300 preset-name records the panel keeps;
// every row, record and fisheye entry is looked up within its bounds. A
// device command is sent only after the operator's PTZ right was granted,
// once per action; a refused or failed command leaves the records, the
// table and the host's names as they were.
#include "ui/PTZ/PTZControlWnd.h"

#include <algorithm>
#include <cstring>

#include <QGuiApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QScreen>
#include <QTableWidgetItem>
#include <QTextCodec>

#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TableWidget.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <VantrelGUIToolkit/WarningDlg.h>
#include <ViewBroker/InformationMgr.h>
#include <vantreldesk/ICamera.h>

#include "ui/PTZ/InputPresetInfoDlg.h"
#include "ui/PTZ/PTZControl.h"
#include "ui/PTZ/PTZControlWndRegistry.h"
#include "ui_PTZControlWnd.h"

namespace {

// Rows of a cloud-service camera (the host keeps its names).
constexpr int kCloudPresetRows = 300;
// Rows of a camera without preset ability, and of the table before a camera.
constexpr int kDefaultPresetRows = CPTZControlWnd::kDefaultPresetCount;
// Rows a modified name is compared with (ordinary camera).
constexpr int kModifyCompareRows = 256;
// Rows that take default names when the panel loses its camera.
constexpr int kDefaultNameRows = 255;
// Bytes of a record's name field.
constexpr int kRecordNameBytes = static_cast<int>(sizeof(tagWKL_PRESET_NAME::szPresetName));
// The number column's width.
constexpr int kNumberColumnWidth = 30;
// The gap between the panel and a dialog placed beside it.
constexpr int kDialogGap = 2;

ViewBroker::CInformationMgr* InfoMgr()
{
    return VantrelGUIToolkit::CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

// The default name of preset n: no leading zeros ("Preset 7").
QString DefaultPresetName(qint64 nNumber)
{
    return CPTZControlWnd::tr("Preset") + QLatin1Char(' ') + QString::number(nNumber);
}

// The number column: two digits at least ("07", "100").
QString NumberText(qint64 nNumber)
{
    return QString::asprintf("%02lld", static_cast<long long>(nNumber));
}

void SetCellText(VantrelGUIToolkit::CTableWidget* pTable, int iRow, int iColumn, const QString& strText)
{
    if (iRow < 0 || iRow >= pTable->rowCount()) {
        return;
    }
    if (QTableWidgetItem* pItem = pTable->item(iRow, iColumn)) {
        pItem->setText(strText);
    } else {
        pTable->setItem(iRow, iColumn, new QTableWidgetItem(strText));
    }
}

void SetRow(VantrelGUIToolkit::CTableWidget* pTable, int iRow, qint64 nNumber, const QString& strName)
{
    SetCellText(pTable, iRow, 0, NumberText(nNumber));
    SetCellText(pTable, iRow, 1, strName);
}

// The longest head of the name that takes at most nMaxBytes bytes of the
// local code page, cut between two characters.
QByteArray LocalBytesCut(const QString& strName, int nMaxBytes)
{
    const QByteArray baWhole = VantrelGUIToolkit::ConvertFromUnicode(strName);
    if (baWhole.size() <= nMaxBytes) {
        return baWhole;
    }
    for (int nChars = strName.size() - 1; nChars > 0; --nChars) {
        if (strName.at(nChars).isLowSurrogate()) {
            continue;   // never between the halves of a pair
        }
        const QByteArray baHead = VantrelGUIToolkit::ConvertFromUnicode(strName.left(nChars));
        if (baHead.size() <= nMaxBytes) {
            return baHead;
        }
    }
    return QByteArray();
}

// The record's name: its bytes up to the first zero, at most the field's 32,
// decoded from the local code page.
QString RecordName(const tagWKL_PRESET_NAME& record)
{
    const QByteArray baName(record.szPresetName, static_cast<int>(qstrnlen(record.szPresetName, kRecordNameBytes)));
    return VantrelGUIToolkit::GetLocalCodec()->toUnicode(baName);
}

// Writes the name into the record's name field, at most nMaxBytes bytes, the
// rest of the field zero.
void SetRecordName(tagWKL_PRESET_NAME& record, const QString& strName, int nMaxBytes)
{
    const QByteArray baName = LocalBytesCut(strName, nMaxBytes);
    std::memset(record.szPresetName, 0, sizeof(record.szPresetName));
    std::memcpy(record.szPresetName, baName.constData(), static_cast<size_t>(baName.size()));
}

// Clears every record (all bytes zero, the size field set) so that a failed
// device read leaves empty names, never those of the camera read before.
void ResetRecords(tagWKL_PRESET_NAME* pRecords, int nCount)
{
    std::memset(pRecords, 0, sizeof(tagWKL_PRESET_NAME) * static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i) {
        pRecords[i].dwSize = sizeof(tagWKL_PRESET_NAME);
    }
}

// The widget a tip at the dialog's name field belongs to: the dialog that
// sent the confirmation.
QWidget* DialogOf(QObject* pSender)
{
    return qobject_cast<QWidget*>(pSender);
}

} // namespace

// ---- set-up --------------------------------------------------------------

void CPTZControlWnd::InitPresetTable()
{
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    pTable->setColumnCount(2);
    pTable->setHorizontalHeaderLabels(QStringList() << tr("No.") << tr("Name"));
    pTable->horizontalHeader()->setVisible(false);
    pTable->setColumnWidth(0, kNumberColumnWidth);
    pTable->setRowCount(kDefaultPresetRows);
    for (int iRow = 0; iRow < kDefaultPresetRows; ++iRow) {
        SetRow(pTable, iRow, iRow + 1, DefaultPresetName(iRow + 1));
    }
    pTable->setCurrentCell(0, 0);
}

void CPTZControlWnd::InitTabToolTips()
{
    const QString strPresetInfo = QLatin1Char(' ') + tr("Preset Position Information and Name");
    m_pUi->m_pBtnPresetRun->setToolTip(tr("Call Preset"));
    m_pUi->m_pBtnPresetAdd->setToolTip(tr("Add") + strPresetInfo);
    m_pUi->m_pBtnPresetEdit->setToolTip(tr("Setting") + strPresetInfo);
    m_pUi->m_pBtnPresetRemove->setToolTip(tr("Remove") + strPresetInfo);

    m_pUi->m_pBtnPatrolRun->setToolTip(tr("Call Patrol"));
    m_pUi->m_pBtnPatrolStop->setToolTip(tr("Stop Patrol"));
    m_pUi->m_pBtnPatrolEdit->setToolTip(tr("Modify patrol point"));

    m_pUi->m_pBtnPatternRun->setToolTip(tr("Call Pattern"));
    m_pUi->m_pBtnPatternStop->setToolTip(tr("Stop Pattern"));
    m_pUi->m_pBtnPatternStart->setToolTip(tr("Start Recording Pattern"));
    m_pUi->m_pBtnPatternEnd->setToolTip(tr("Stop Recording Pattern"));
}

void CPTZControlWnd::InitTables()
{
    InitPresetTable();
    InitPatrolTable();
}

unsigned int CPTZControlWnd::GetCameraID()
{
    vantreldesk::ICamera* pCamera = m_bFishEye ? nullptr : m_pPTZControl->GetCamera();
    return pCamera ? static_cast<unsigned int>(pCamera->GetCameraID()) : 0xFFFFFFFFu;
}

// ---- names -----------------------------------------------------------------

QString CPTZControlWnd::GetPresetDisplayName(int iPresetNum, bool bDefaultOnly)
{
    if (!bDefaultOnly && m_pPTZControl) {
        const QString strStored = m_pPTZControl->GetStoredPresetName(iPresetNum);
        if (!strStored.isEmpty()) {
            return strStored;
        }
    }
    return DefaultPresetName(iPresetNum);
}

void CPTZControlWnd::MoveDialogBeside(QWidget* pAnchor, QWidget* pDialog)
{
    if (!pAnchor || !pDialog) {
        return;
    }
    const QPoint ptAnchor = pAnchor->mapToGlobal(QPoint(0, 0));
    QScreen* pScreen = QGuiApplication::screenAt(ptAnchor);
    if (!pScreen) {
        pScreen = QGuiApplication::primaryScreen();
    }
    if (!pScreen) {
        return;
    }
    const QRect rcScreen = pScreen->geometry();
    const int nRoom = rcScreen.left() + rcScreen.width() - ptAnchor.x() - pAnchor->width();
    if (nRoom >= pDialog->width() + kDialogGap) {
        pDialog->move(ptAnchor.x() + pAnchor->width() + kDialogGap, ptAnchor.y());
    } else {
        pDialog->move(ptAnchor.x() - kDialogGap - pDialog->width(), ptAnchor.y());
    }
}

// ---- the table ---------------------------------------------------------------

void CPTZControlWnd::OnUpdateTable()
{
    UpdatePresetTable();
}

void CPTZControlWnd::UpdatePresetTable()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    // The ability: how many presets, and whether the device keeps the names
    // (a cloud-service camera's names are the host's only).
    m_bPresetNameFromDevice = false;
    if (m_preset.bPresent) {
        if (m_preset.bPresetNumRange) {
            m_iPresetCount = std::max(0, std::min(m_preset.nPresetNumMax, kPresetRecordCount));
        }
        if (m_preset.bNameLength && !m_bCloudCamera && !m_bFishEye) {
            ResetRecords(m_struPresetName, kPresetRecordCount);
            if (m_iPresetCount >= 1) {
                m_pPTZControl->GetPresetNames(m_struPresetName, m_iPresetCount);
            }
            m_bPresetNameFromDevice = true;
        }
    } else {
        m_iPresetCount = kDefaultPresetRows;
    }

    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    pTable->setRowCount(0);

    if (m_bFishEye) {
        m_pUi->m_pTabPreset->setEnabled(true);
        m_vecFishEyePreset.clear();
        m_pPTZControl->GetFishEyeStream()->GetAllPresets(m_vecFishEyePreset);
        const int nRows = static_cast<int>(m_vecFishEyePreset.size());
        pTable->setRowCount(nRows);
        for (int iRow = 0; iRow < nRows; ++iRow) {
            const qint64 nNumber = qint64(m_vecFishEyePreset[static_cast<size_t>(iRow)].nPresetId) + 1;
            SetRow(pTable, iRow, nNumber, DefaultPresetName(nNumber));
        }
        if (nRows > 0) {
            pTable->setCurrentCell(0, 0);
        }
        return;
    }

    const int nRows = m_bCloudCamera ? kCloudPresetRows : m_iPresetCount;
    pTable->setRowCount(nRows);
    for (int iRow = 0; iRow < nRows; ++iRow) {
        const QString strName = m_bPresetNameFromDevice ? RecordName(m_struPresetName[iRow])
                                                        : GetPresetDisplayName(iRow + 1, false);
        SetRow(pTable, iRow, iRow + 1, strName);
    }
}

void CPTZControlWnd::RefreshPresetRow(int iPresetNum)
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const int iRow = iPresetNum - 1;
    if (m_bPresetNameFromDevice) {
        // The records take what the device now keeps; the row keeps its text
        // (the panel that changed the name shows it whole, where the
        // device's field may hold it cut).
        ResetRecords(m_struPresetName, kPresetRecordCount);
        if (m_iPresetCount >= 1) {
            m_pPTZControl->GetPresetNames(m_struPresetName, std::min(m_iPresetCount, kPresetRecordCount));
        }
    } else if (!m_bFishEye) {
        SetCellText(pTable, iRow, 1, GetPresetDisplayName(iPresetNum, false));
    }
    if (m_pUi->m_pTabWidget->currentWidget() == m_pUi->m_pTabCruise) {
        UpdatePatrolTable();
    }
}

void CPTZControlWnd::OnSetTablesDefault()
{
    if (m_bFishEye) {
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const int nRows = std::min(pTable->rowCount(), kDefaultNameRows);
    for (int iRow = 0; iRow < nRows; ++iRow) {
        SetCellText(pTable, iRow, 1, DefaultPresetName(iRow + 1));
    }
    if (pTable->rowCount() > 0) {
        pTable->setCurrentCell(0, 0);
    }
    ClearPatrolTable();
}

// ---- call --------------------------------------------------------------------

void CPTZControlWnd::OnClickBtnPresetRun()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    CallPresetOfRow(m_pUi->m_pTreeViewPreset->currentIndex());
}

void CPTZControlWnd::OnDoubleClickedPreset(QModelIndex miIndex)
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    CallPresetOfRow(miIndex);
}

void CPTZControlWnd::CallPresetOfRow(const QModelIndex& miIndex)
{
    if (!miIndex.isValid() || miIndex.row() >= m_pUi->m_pTreeViewPreset->rowCount()) {
        return;
    }
    // A fisheye view's call leaves the panel as a signal: no device command.
    if (!m_bFishEye && !CheckPtzRight()) {
        return;
    }
    CallPreset(miIndex.row() + 1);
}

// ---- add (cloud-service cameras) -------------------------------------------

void CPTZControlWnd::OnClickBtnPresetAdd()
{
    if (!m_pPTZControl->IsValid() || !m_bCloudCamera) {
        return;
    }
    CInputPresetInfoDlg dlg(this, false);
    MoveDialogBeside(this, &dlg);
    dlg.SetTitle(tr("Add Preset"));
    connect(&dlg, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnAddPreset);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dlg, &QDialog::accept);
    dlg.exec();
}

void CPTZControlWnd::OnAddPreset(QString strPresetName, int /*iPresert*/, QPoint Editpoint)
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const int nCompared = std::min(pTable->rowCount(), kCloudPresetRows);
    for (int iRow = 0; iRow < nCompared; ++iRow) {
        if (pTable->CellText(iRow, 1) == strPresetName) {
            VantrelGUIToolkit::CToolTip::ShowText(Editpoint, tr("This preset name already exist."), DialogOf(sender()));
            return;
        }
    }
    unsigned int uNumber = 0;
    if (CheckPtzRight() && m_pPTZControl->PTZPresetTeluno(CMD_PRESET_SET, uNumber)) {
        // A number without a row (0, or past the table) names nothing.
        if (uNumber >= 1 && uNumber <= static_cast<unsigned int>(pTable->rowCount())) {
            m_pPTZControl->SetStoredPresetName(strPresetName, static_cast<int>(uNumber));
            SetCellText(pTable, static_cast<int>(uNumber) - 1, 1, strPresetName);
        }
        InfoMgr()->ShowInfoAtRightBottomANDAddEvent(
            tr("Index") + QString::number(uNumber) + QLatin1Char(' ') + tr("Add success."), this);
    }
    emit ClosePresetDlg();
}

// ---- modify ------------------------------------------------------------------

void CPTZControlWnd::OnClickBtnPresetEdit()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const QModelIndex miCurrent = pTable->currentIndex();
    if (!m_bFishEye && !miCurrent.isValid()) {
        return;
    }
    CInputPresetInfoDlg dlg(this, m_bFishEye);
    MoveDialogBeside(this, &dlg);
    if (m_bFishEye) {
        dlg.SetTitle(tr("Add Preset"));
    } else {
        const int iRow = miCurrent.row();
        const bool bUnnamed = !m_bCloudCamera && m_pPTZControl->GetStoredPresetName(iRow + 1).isEmpty();
        dlg.SetTitle(bUnnamed ? tr("Add Preset") : tr("Modify Preset"));
        if (m_preset.bNameLength && m_preset.nNameLengthMax != 0) {
            dlg.SetNameValidator(m_preset.nNameLengthMax);
        }
        dlg.SetNameText(pTable->CellText(iRow, 1));
    }
    connect(&dlg, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    connect(this, &CPTZControlWnd::ClosePresetDlg, &dlg, &QDialog::accept);
    dlg.exec();
}

void CPTZControlWnd::OnSavePresetData(QString strPresetName, int iPresert, QPoint Editpoint)
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    if (m_bFishEye) {
        // The fisheye view stores the preset and hands it back (AddFishEyePreset).
        emit SignalSetPreset(iPresert);
        emit ClosePresetDlg();
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const QModelIndex miCurrent = pTable->currentIndex();
    if (!miCurrent.isValid() || miCurrent.row() >= pTable->rowCount()) {
        return;
    }
    const int iRow = miCurrent.row();
    const int nPreset = iRow + 1;
    const int nCompared = std::min(pTable->rowCount(), m_bCloudCamera ? kCloudPresetRows : kModifyCompareRows);
    for (int iOther = 0; iOther < nCompared; ++iOther) {
        if (iOther != iRow && pTable->CellText(iOther, 1) == strPresetName) {
            VantrelGUIToolkit::CToolTip::ShowText(Editpoint, tr("This preset name already exist."), DialogOf(sender()));
            return;
        }
    }
    if (m_bCloudCamera) {
        // The host keeps a cloud-service camera's names: nothing goes to the device.
        m_pPTZControl->SetStoredPresetName(strPresetName, nPreset);
        SetCellText(pTable, iRow, 1, strPresetName);
        emit ClosePresetDlg();
        return;
    }
    if (!CheckPtzRight()) {
        emit ClosePresetDlg();
        return;
    }
    bool bDone = false;
    if (m_bPresetNameFromDevice) {
        // The device's field takes 32 bytes: a longer name is cut there,
        // between two characters; the table and the host keep it whole.
        tagWKL_PRESET_NAME record;
        std::memset(&record, 0, sizeof(record));
        record.dwSize = sizeof(record);
        record.wPresetNum = static_cast<uint16_t>(nPreset);
        SetRecordName(record, strPresetName, kRecordNameBytes);
        bDone = m_pPTZControl->PTZSetPresetName(&record, 1);
        if (bDone && iRow < kPresetRecordCount) {
            m_struPresetName[iRow] = record;
        }
    } else {
        bDone = m_pPTZControl->PTZPreset(CMD_PRESET_SET, static_cast<unsigned int>(nPreset));
    }
    if (bDone) {
        m_pPTZControl->SetStoredPresetName(strPresetName, nPreset);
        SetCellText(pTable, iRow, 1, strPresetName);
        StopRunningActions(true, true, true, false);
        CPTZControlWndRegistry::Instance().NotifyCameraWindows(this, SYNC_PRESET, nPreset);
    }
    emit ClosePresetDlg();
}

// ---- remove ------------------------------------------------------------------

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const QModelIndex miCurrent = pTable->currentIndex();
    if (!miCurrent.isValid() || miCurrent.row() >= pTable->rowCount()) {
        return;
    }
    const int iRow = miCurrent.row();
    const QString strOldName = pTable->CellText(iRow, 1);
    if (VantrelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure want to delete?"), this,
                                                         QPixmap())
        == 0) {
        return;
    }
    if (m_bFishEye) {
        if (iRow < static_cast<int>(m_vecFishEyePreset.size())
            && m_pPTZControl->GetFishEyeStream()->RemovePreset(m_vecFishEyePreset[static_cast<size_t>(iRow)])) {
            pTable->RemoveItem(iRow);
            m_vecFishEyePreset.erase(m_vecFishEyePreset.begin() + iRow);
        }
        return;
    }
    if (!CheckPtzRight()) {
        return;
    }
    StopRunningActions(true, true, true, false);
    const int nPreset = iRow + 1;
    bool bDone = false;
    if (m_bCloudCamera) {
        unsigned int uNumber = static_cast<unsigned int>(nPreset);
        bDone = m_pPTZControl->PTZPresetTeluno(CMD_PRESET_CLEAR, uNumber);
    } else {
        bDone = m_pPTZControl->PTZPreset(CMD_PRESET_CLEAR, static_cast<unsigned int>(nPreset));
    }
    if (!bDone) {
        InfoMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Delete preset failed: ") + strOldName, this);
        return;
    }
    m_pPTZControl->SetStoredPresetName(QString(), nPreset);
    const QString strDefault = DefaultPresetName(nPreset);
    SetCellText(pTable, iRow, 1, strDefault);
    if (!m_bCloudCamera && m_bPresetNameFromDevice && iRow < kPresetRecordCount) {
        SetRecordName(m_struPresetName[iRow], strDefault, kRecordNameBytes - 1);
    }
    CPTZControlWndRegistry::Instance().NotifyCameraWindows(this, SYNC_PRESET, nPreset);
    InfoMgr()->ShowInformationAtScreenRightBottom(tr("Delete preset success."), this, false, false, false);
}

// ---- the fisheye view's presets ------------------------------------------------

void CPTZControlWnd::AddFishEyePreset(const Livora::FishEyePresetInfo& info)
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    const qint64 nNumber = qint64(info.nPresetId) + 1;
    if (!m_pPTZControl->GetFishEyeStream()->AddPreset(info)) {
        InfoMgr()->ShowInformationAtScreenRightBottom(
            tr("Preset") + QString::number(nNumber) + QLatin1Char(' ') + tr("Saving failed."), this, false, false,
            false);
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    const int nShown = std::min(static_cast<int>(m_vecFishEyePreset.size()), pTable->rowCount());
    for (int iRow = 0; iRow < nShown; ++iRow) {
        if (m_vecFishEyePreset[static_cast<size_t>(iRow)].nPresetId == info.nPresetId) {
            m_vecFishEyePreset[static_cast<size_t>(iRow)] = info;
            return;
        }
    }
    const int iRow = pTable->AddBottomLevelItem();
    m_vecFishEyePreset.push_back(info);
    SetRow(pTable, iRow, nNumber, DefaultPresetName(nNumber));
}

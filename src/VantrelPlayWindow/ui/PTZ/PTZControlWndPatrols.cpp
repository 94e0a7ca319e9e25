// The patrols tab of the PTZ panel: the routes of the camera, the points of
// the chosen route (preset, dwell, speed) read from the device, and their
// editing, run and stop. A fisheye view keeps its routes as the library's
// cruise paths instead.
//
// Route numbers: a route item of the combo carries its number as item
// data; the built-in items (no data) stand for index + 1. The device
// commands carry that number, the fisheye calls the item's index. Points
// travel as one byte, so a route holds at most 255 addressable points.
#include "ui/PTZ/PTZControlWnd.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidgetItem>
#include <QVariant>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>
#include <VantrelGUIToolkit/ComboBox.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/SpinBox.h>
#include <VantrelGUIToolkit/TableWidget.h>
#include <ViewBroker/InformationMgr.h>

#include "ui/PTZ/PTZControl.h"
#include "ui_PTZAddPatrolPath.h"
#include "ui_PTZControlWnd.h"

namespace {

// The routes of the combo before the ability is known (32 in the
// fisheye-cruise layout).
constexpr int kBuiltInRoutes = 16;
constexpr int kBuiltInFishEyeRoutes = 32;
// Route and point numbers are one byte on the device; 0 is none.
constexpr int kMaxRouteNumber = 255;
constexpr int kMaxPointNumber = 255;
// Points of a route when the ability names no maximum.
constexpr int kDefaultMaxPoints = 32;
// The point slots of a route record.
constexpr int kRouteSlots = WKL_CRUISEPOINT_V50::kSlots;
// A slot with preset number 0 and this flag holds preset 256.
constexpr uint8_t kPreset256Flag = 1;
// The preset number is absent from its own field for this value, so both the route read and the
// names of the point form turn a stored 0 back into 256.
constexpr int kPreset256 = 256;
// The third argument of the route read.
constexpr int kRouteReadFlag = 1;
// The value of a point removal.
constexpr int kRemovePointValue = 1;
// A new point's dwell (seconds) and speed when the ability gives none.
constexpr int kDefaultDwell = 2;
constexpr int kDefaultSpeed = 30;
// Presets that serve no patrol when the ability names none (the device's
// function presets).
constexpr int kFunctionPresets[][2] = {{33, 44}, {92, 105}};

// The table's columns.
constexpr int kColumnButton = 0;
constexpr int kColumnNumber = 1;
constexpr int kColumnName = 2;
constexpr int kColumnDwell = 3;
constexpr int kColumnSpeed = 4;
constexpr int kColumnCount = 5;
// One width per column, indexed together with the kColumn constants, so a new column needs an
// entry here as well as a higher kColumnCount.
constexpr int kColumnWidths[kColumnCount] = {20, 20, 70, 40, 40};
// The preset table's columns.
constexpr int kPresetColumnNumber = 0;
constexpr int kPresetColumnName = 1;

constexpr int kDialogWidth = 300;
constexpr int kDialogHeight = 225;

const char* const kAddIcon = ":/VantrelDesk/Icon/Images/Public/Icon/Add.png";
const char* const kRemoveIcon = ":/VantrelDesk/Icon/Images/Public/Icon/Remove.png";

using PatrolRow = CPTZControlWnd::PatrolPointRow;

ViewBroker::CInformationMgr* Information()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

// The four notices of the tab that the host translates in its own context.
void ShowNotice(const char* szText, QWidget* pParent)
{
    Information()->ShowInformationAtScreenRightBottom(QCoreApplication::translate("QObject", szText), pParent, false,
                                                      false, false);
}

QString RouteText(int iNumber)
{
    return CPTZControlWnd::tr("Track") + QStringLiteral(" %1").arg(iNumber);
}

// Rows of the preset table count from 0, so callers pass preset number minus 1. A row outside the
// table gives an empty name instead of touching a cell that does not exist.
QString PresetTableName(const VantrelGUIToolkit::CTableWidget* pTable, int iRow)
{
    return iRow >= 0 && iRow < pTable->rowCount() ? pTable->CellText(iRow, kPresetColumnName) : QString();
}

// The last row of the patrol table is the add row and not a point, so it is taken off.
// ClearPatrolTable leaves no rows at all, and the lower bound turns that -1 into 0.
int PointCount(const VantrelGUIToolkit::CTableWidget* pTable)
{
    return std::max(0, pTable->rowCount() - 1);
}

// Fills an existing row, so it also serves to overwrite the add row with a new point or an edited
// point with its new values. The device or the library must have accepted the values before the
// callers that edit a point come here.
void SetPointRow(VantrelGUIToolkit::CTableWidget* pTable, int iRow, const PatrolRow& row)
{
    pTable->SetButtonState(iRow, QString::fromLatin1(kRemoveIcon));
    auto* pNumber = new QTableWidgetItem(QString::number(iRow + 1));
    // The number column shows the place in the route, not the preset. The preset travels as hidden
    // item data, and RowPreset reads it back when points are moved or collected.
    pNumber->setData(Qt::UserRole, row.iPreset);
    pTable->setItem(iRow, kColumnNumber, pNumber);
    pTable->setItem(iRow, kColumnName, new QTableWidgetItem(row.strName));
    pTable->setItem(iRow, kColumnDwell, new QTableWidgetItem(QString::number(row.iDwell) + QLatin1Char('s')));
    pTable->setItem(iRow, kColumnSpeed, new QTableWidgetItem(QString::number(row.iSpeed)));
}

void AppendPointRow(VantrelGUIToolkit::CTableWidget* pTable, const PatrolRow& row)
{
    SetPointRow(pTable, pTable->AddBottomLevelItem(), row);
}

void AppendAddRow(VantrelGUIToolkit::CTableWidget* pTable)
{
    pTable->SetButtonState(pTable->AddBottomLevelItem(), QString::fromLatin1(kAddIcon));
}

// A row without a number item, such as the add row, yields 0.
int RowPreset(const VantrelGUIToolkit::CTableWidget* pTable, int iRow)
{
    const QTableWidgetItem* pItem = pTable->item(iRow, kColumnNumber);
    return pItem ? pItem->data(Qt::UserRole).toInt() : 0;
}

// The dwell column reads "<seconds>s".
int RowDwell(const VantrelGUIToolkit::CTableWidget* pTable, int iRow)
{
    // Undoes the suffix that SetPointRow adds: a dwell of 12 is shown as "12s" and comes back as
    // 12.
    return pTable->CellText(iRow, kColumnDwell).remove(QLatin1Char('s')).toInt();
}

PatrolRow ReadRow(const VantrelGUIToolkit::CTableWidget* pTable, int iRow)
{
    PatrolRow row;
    row.iPreset = RowPreset(pTable, iRow);
    row.strName = pTable->CellText(iRow, kColumnName);
    row.iDwell = RowDwell(pTable, iRow);
    row.iSpeed = pTable->CellText(iRow, kColumnSpeed).toInt();
    return row;
}

// Rebuilds the whole table, so each point gets its place number anew from its row. The add row
// must come last, because PointCount and the click handler tell it apart by position alone.
void ShowRows(VantrelGUIToolkit::CTableWidget* pTable, const std::vector<PatrolRow>& vecRows)
{
    pTable->setRowCount(0);
    for (const PatrolRow& row : vecRows) {
        AppendPointRow(pTable, row);
    }
    AppendAddRow(pTable);
}

// Both ends of a range belong to it: 33 and 44 are function presets, 45 is not.
bool IsFunctionPreset(int iPreset)
{
    for (const auto& range : kFunctionPresets) {
        if (iPreset >= range[0] && iPreset <= range[1]) {
            return true;
        }
    }
    return false;
}

} // namespace

// Sets up the combo and table before anything is read from a device. The routes get no item data
// here, which makes CurrentPatrolRoute derive their number from the index.
void CPTZControlWnd::InitPatrolTable()
{
    QComboBox* pCombo = m_pUi->m_pComboPatrol;
    pCombo->clear();
    const int iRoutes = m_bFishEyeCruise ? kBuiltInFishEyeRoutes : kBuiltInRoutes;
    for (int n = 1; n <= iRoutes; ++n) {
        pCombo->addItem(RouteText(n));
    }

    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    pTable->setColumnCount(kColumnCount);
    for (int i = 0; i < kColumnCount; ++i) {
        pTable->setColumnWidth(i, kColumnWidths[i]);
    }
    pTable->horizontalHeader()->setVisible(false);
    AppendAddRow(pTable);
}

// Replaces the built-in routes once the ability is known. The table is not reread here, since the
// change signal is cut off while the combo is rebuilt, so showing the points of the new current
// route is left to the caller.
void CPTZControlWnd::UpdatePatrolRoutes()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    QComboBox* pCombo = m_pUi->m_pComboPatrol;
    // Clearing and refilling the combo changes its current index, and each change would otherwise
    // start a route read through OnChangePatrolRoute. This drops every connection from the combo
    // to this window; only the one at the end is made again.
    disconnect(pCombo, nullptr, this, nullptr);
    pCombo->clear();
    if (m_patrol.bRouteRange) {
        // Only the routes a command can name.
        const int iFirst = std::max(m_patrol.nRouteMin, 1);
        // A range of 0 to 300 becomes 1 to 255. When the range holds no usable number the loop
        // adds nothing, the combo stays empty and CurrentPatrolRoute reports 0.
        const int iLast = std::min(m_patrol.nRouteMax, kMaxRouteNumber);
        for (int n = iFirst; n <= iLast; ++n) {
            pCombo->addItem(RouteText(n), n);
        }
    } else {
        for (int n = 1; n <= kBuiltInRoutes; ++n) {
            pCombo->addItem(RouteText(n));
        }
    }
    connect(pCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CPTZControlWnd::OnChangePatrolRoute);
}

// Returns the number for the device commands, or 0 when there is no usable route, which callers
// must check before they narrow it to a byte. With a range starting at 5, index 2 carries 7 and
// gives 7; a built-in item at index 2 gives 3.
int CPTZControlWnd::CurrentPatrolRoute() const
{
    const QComboBox* pCombo = m_pUi->m_pComboPatrol;
    const int iIndex = pCombo->currentIndex();
    if (iIndex < 0) {
        return 0;
    }
    const QVariant vData = pCombo->currentData();
    const int iRoute = vData.isValid() ? vData.toInt() : iIndex + 1;
    return iRoute >= 1 && iRoute <= kMaxRouteNumber ? iRoute : 0;
}

// Limits the ability's value to what a point byte can address: 300 becomes 255, and a negative
// value becomes 0, so that AddPatrolPoint refuses every new point.
int CPTZControlWnd::MaxPatrolPoints() const
{
    const int iMax = m_patrol.bMaxPoints ? m_patrol.nMaxPoints : kDefaultMaxPoints;
    return std::max(0, std::min(iMax, kMaxPointNumber));
}

// Rebuilds the table from the source that fits the view: the library's cruise paths or the
// device's route record. Every way out leaves an add row at the bottom, so a missing route or a
// failed read shows that row alone.
void CPTZControlWnd::UpdatePatrolTable()
{
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    pTable->setRowCount(0);
    if (!m_pPTZControl->IsValid()) {
        AppendAddRow(pTable);
        return;
    }
    const VantrelGUIToolkit::CTableWidget* pPresets = m_pUi->m_pTreeViewPreset;

    if (m_bFishEyeCruise) {
        std::vector<Livora::FishEyeCruisePathInfo> vecPaths;
        const int iPath = m_pUi->m_pComboPatrol->currentIndex();
        if (iPath >= 0 && m_pPTZControl->GetFishEyeCruisePaths(vecPaths)) {
            // Paths are matched by their id, which is the combo index counted from 0, and not by
            // their position in the returned list.
            const auto it = std::find_if(vecPaths.begin(), vecPaths.end(),
                                         [iPath](const Livora::FishEyeCruisePathInfo& path) { return path.nPathId == iPath; });
            if (it != vecPaths.end()) {
                for (const Livora::FishEyeCruisePointInfo& point : it->vecPoints) {
                    // A point with neither dwell nor speed ends the path; whatever follows it is
                    // not shown.
                    if (point.byDwell == 0 && point.bySpeed == 0) {
                        break;
                    }
                    PatrolRow row;
                    row.iPreset = point.struPreset.nPresetId;
                    // Fisheye preset ids count from 0. The display name wants the number counted
                    // from 1, while the preset table is addressed by row, so the id fits there
                    // unchanged.
                    row.strName = m_bFishEye ? GetPresetDisplayName(row.iPreset + 1, true)
                                             : PresetTableName(pPresets, row.iPreset);
                    row.iDwell = point.byDwell;
                    row.iSpeed = point.bySpeed;
                    AppendPointRow(pTable, row);
                }
            }
        }
    } else {
        const int iRoute = CurrentPatrolRoute();
        WKL_CRUISEPOINT_V50 struCruise;
        std::memset(&struCruise, 0, sizeof(struCruise));
        if (iRoute != 0 && m_pPTZControl->GetPTZPatrol(iRoute, struCruise, kRouteReadFlag)) {
            // The ability may name more points than the record has slots. The smaller of the two
            // bounds the loop, so that it stays inside struCruisePoint.
            const int iSlots = std::max(0, std::min(m_patrol.bMaxPoints ? m_patrol.nMaxPoints : kDefaultMaxPoints,
                                                    kRouteSlots));
            for (int i = 0; i < iSlots; ++i) {
                const WKL_CRUISEPOINT_PARAM& slot = struCruise.struCruisePoint[i];
                PatrolRow row;
                // A slot names its preset in one of two ways: a nonzero number directly, or number
                // 0 with the flag for preset 256. Number 0 without the flag is an empty slot and
                // gives no row.
                if (slot.wPresetNum != 0) {
                    row.iPreset = slot.wPresetNum;
                } else if (slot.byPresetNum256 == kPreset256Flag) {
                    row.iPreset = kPreset256;
                } else {
                    continue;
                }
                row.strName = PresetTableName(pPresets, row.iPreset - 1);
                row.iDwell = slot.wDwell;
                row.iSpeed = slot.bySpeed;
                AppendPointRow(pTable, row);
            }
        }
    }

    AppendAddRow(pTable);
    // Row 0 is the first point, or the add row when the route is empty. The edit button works on
    // the current cell, so a valid one is set after each rebuild.
    pTable->setCurrentCell(0, kColumnNumber);
    pTable->viewport()->update();
}

void CPTZControlWnd::ClearPatrolTable()
{
    m_pUi->m_pTreeViewPatrol->setRowCount(0);
}

// Fills the dialog's preset list and applies the ability's limits. It depends on
// ExecPatrolPointDialog having run setupUi; outside that call the form's pointers are null and
// nothing happens.
void CPTZControlWnd::FillPatrolPointForm()
{
    Ui::CPTZAddPatrolPath* pForm = m_pPatrolPathUi;
    if (!pForm->m_pComboPreset) {
        return; // no dialog runs
    }
    QComboBox* pCombo = pForm->m_pComboPreset;
    pCombo->clear();
    const VantrelGUIToolkit::CTableWidget* pPresets = m_pUi->m_pTreeViewPreset;
    if (!m_bFishEye) {
        // The count is held within kPresetRecordCount because n - 1 indexes the preset name
        // records below.
        const int iCount = std::max(0, std::min(m_iPresetCount, kPresetRecordCount));
        const bool bDeviceNames = m_preset.bNameLength && m_bPresetNameFromDevice;
        for (int n = 1; n <= iCount; ++n) {
            // An exclusion list from the ability replaces the built-in ranges completely. If that
            // list lacks 33, preset 33 is offered even though IsFunctionPreset would reject it.
            const bool bExcluded = m_preset.bExcludedPresets
                ? std::find(m_preset.vecExcludedPresets.begin(), m_preset.vecExcludedPresets.end(), n)
                      != m_preset.vecExcludedPresets.end()
                : IsFunctionPreset(n);
            if (bExcluded) {
                continue;
            }
            QString strName;
            if (bDeviceNames) {
                const int iNumber = m_struPresetName[n - 1].wPresetNum;
                // Turns the record's preset number into a row of the preset table: 5 becomes row
                // 4, and 0, which stands for preset 256, becomes row 255. If the table does not
                // reach that far, the name comes from GetPresetDisplayName.
                const int iRow = iNumber == 0 ? kPreset256 - 1 : iNumber - 1;
                strName = iRow < pPresets->rowCount() ? PresetTableName(pPresets, iRow)
                                                      : GetPresetDisplayName(n, true);
            } else {
                strName = GetPresetDisplayName(n, false);
            }
            // Excluded presets leave gaps, so the combo index cannot stand for the number. With
            // the built-in ranges preset 45 sits at index 32, and the item data is what identifies
            // it.
            pCombo->addItem(strName, static_cast<unsigned int>(n));
        }
    } else {
        for (int iRow = 0; iRow < pPresets->rowCount(); ++iRow) {
            // The table shows numbers from 1, while the library's preset ids count from 0. The
            // item data holds the id, which FindFishEyePreset later looks up.
            pCombo->addItem(pPresets->CellText(iRow, kPresetColumnName),
                            pPresets->CellText(iRow, kPresetColumnNumber).toInt() - 1);
        }
    }

    pForm->label_3->setVisible(!m_bFishEye);
    // Hiding the field does not exempt it from GetPatrolPointInput. A fisheye point still takes
    // its speed from here, either the default or the value of the edited row.
    pForm->m_pEditSpeed->setVisible(!m_bFishEye);
    if (m_patrol.bDwellRange) {
        pForm->m_pEditTime->setRange(m_patrol.nDwellMin, m_patrol.nDwellMax);
        pForm->m_pEditTime->setToolTip(QString::asprintf("%d-%d", m_patrol.nDwellMin, m_patrol.nDwellMax));
    }
    if (m_patrol.bSpeedRange) {
        pForm->m_pEditSpeed->setRange(m_patrol.nSpeedMin, m_patrol.nSpeedMax);
        pForm->m_pEditSpeed->setToolTip(QString::asprintf("%d-%d", m_patrol.nSpeedMin, m_patrol.nSpeedMax));
    }
    pForm->m_pEditTime->setFocus();
}

// Each output stays -1 until its field has been read, and reading stops at the first empty one.
// OnPatrolPointConfirmed relies on this order: a negative dwell is reported first, then a negative
// speed.
void CPTZControlWnd::GetPatrolPointInput(QString* pName, int* pPreset, int* pDwell, int* pSpeed)
{
    *pPreset = -1;
    *pDwell = -1;
    *pSpeed = -1;
    const Ui::CPTZAddPatrolPath* pForm = m_pPatrolPathUi;
    if (!pForm->m_pEditTime || pForm->m_pEditTime->text().isEmpty()) {
        return;
    }
    *pDwell = pForm->m_pEditTime->value();
    if (pForm->m_pEditSpeed->text().isEmpty()) {
        return;
    }
    *pSpeed = pForm->m_pEditSpeed->value();
    *pName = pForm->m_pComboPreset->currentText();
    // No preset chosen (an empty list) stays -1.
    if (pForm->m_pComboPreset->currentIndex() >= 0) {
        *pPreset = pForm->m_pComboPreset->currentData().toInt();
    }
}

// Runs the form modally, for a new point when iRow is negative and otherwise for the point in that
// row. The outputs are written only after a confirmed dialog, and the result is true only if a
// preset was chosen too. Nothing is sent to the camera here; that is left to the callers.
bool CPTZControlWnd::ExecPatrolPointDialog(int iRow, QString* pName, int* pPreset, int* pDwell, int* pSpeed)
{
    VantrelGUIToolkit::CBaseDialogWithBottom dlg(this);
    m_pPatrolPathUi->setupUi(dlg.GetSetUpUiWidget());
    Ui::CPTZAddPatrolPath* pForm = m_pPatrolPathUi;
    // The defaults go in before FillPatrolPointForm sets the ranges. The values of an edited row
    // follow after it, so they are entered under the device's limits and replace the defaults.
    pForm->m_pEditTime->setValue(m_patrol.bDefaultDwell ? m_patrol.nDefaultDwell : kDefaultDwell);
    pForm->m_pEditSpeed->setValue(m_patrol.bDefaultSpeed ? m_patrol.nDefaultSpeed : kDefaultSpeed);
    dlg.SetTitle(iRow < 0 ? tr("Add patrol point") : tr("Modify patrol point"));
    dlg.resize(kDialogWidth, kDialogHeight);
    dlg.SetCloseBtnVisible(true);
    MoveDialogBeside(this, &dlg);
    FillPatrolPointForm();
    if (iRow >= 0) {
        const VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
        // The row is matched to the list by its preset name. If the name is not in the list,
        // findText gives -1, the combo shows no choice, and the dialog yields no point unless the
        // user picks a preset.
        pForm->m_pComboPreset->setCurrentIndex(pForm->m_pComboPreset->findText(
            pTable->CellText(iRow, kColumnName), Qt::MatchExactly | Qt::MatchCaseSensitive));
        pForm->m_pEditTime->setValue(RowDwell(pTable, iRow));
        pForm->m_pEditSpeed->setValue(pTable->CellText(iRow, kColumnSpeed).toInt());
    }
    pForm->m_pEditTime->setFocus();
    dlg.ReConnect(this, &CPTZControlWnd::OnPatrolPointConfirmed);

    // Clears the result of an earlier dialog, so that only input confirmed in this run can be
    // returned.
    m_patrolPointInput = PatrolPointRow();
    m_patrolPointInput.iPreset = -1;
    const bool bConfirmed = dlg.exec() == QDialog::Accepted;
    // The form's widgets go with the dialog.
    *m_pPatrolPathUi = Ui::CPTZAddPatrolPath();
    if (!bConfirmed) {
        return false;
    }
    *pName = m_patrolPointInput.strName;
    *pPreset = m_patrolPointInput.iPreset;
    *pDwell = m_patrolPointInput.iDwell;
    *pSpeed = m_patrolPointInput.iSpeed;
    // Nothing to send without a preset.
    return *pPreset >= 0;
}

// Checks the input while the dialog is still open. An empty dwell or speed brings a notice and
// puts the focus on that field; only complete input is stored and closes the dialog.
void CPTZControlWnd::OnPatrolPointConfirmed()
{
    Ui::CPTZAddPatrolPath* pForm = m_pPatrolPathUi;
    if (!pForm->m_pEditTime) {
        return;
    }
    PatrolPointRow input;
    GetPatrolPointInput(&input.strName, &input.iPreset, &input.iDwell, &input.iSpeed);
    if (input.iDwell < 0) {
        ShowNotice("Time can't be empty.", this);
        pForm->m_pEditTime->setFocus();
        return;
    }
    if (input.iSpeed < 0) {
        ShowNotice("Speed can't be empty.", this);
        pForm->m_pEditSpeed->setFocus();
        return;
    }
    // The values are copied into the member because the form's widgets no longer exist once
    // ExecPatrolPointDialog has returned. They must be stored before accept, which is what lets
    // exec report success.
    m_patrolPointInput = input;
    // The dialog is a local of ExecPatrolPointDialog, so it is reached through the top-level
    // window of one of its fields.
    if (auto* pDialog = qobject_cast<QDialog*>(pForm->m_pEditTime->window())) {
        pDialog->accept();
    }
}

void CPTZControlWnd::AddPatrolPoint(const QModelIndex& index)
{
    Q_UNUSED(index);
    if (m_bCloudCamera) {
        ShowNotice("Device is not support.", this);
        return;
    }
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    // The number of points is also the row of the add row and the place of the new point counted
    // from 0. With three points the new one takes row 3, fisheye place 3 and device point 4.
    const int iPoint = PointCount(pTable);
    if (iPoint >= MaxPatrolPoints()) {
        ShowNotice("The total patrol path number has already achieved maximum.", this);
        return;
    }
    PatrolRow row;
    // The right is checked only after a confirmed dialog, so cancelling never triggers the check.
    if (!ExecPatrolPointDialog(-1, &row.strName, &row.iPreset, &row.iDwell, &row.iSpeed) || !CheckPtzRight()) {
        return;
    }

    if (m_bFishEye) {
        if (!SetFishEyeCruisePoint(m_pUi->m_pComboPatrol->currentIndex(), iPoint, row.iPreset, row.iDwell,
                                   row.iSpeed)) {
            return;
        }
    } else {
        const int iRoute = CurrentPatrolRoute();
        if (iRoute == 0) {
            return;
        }
        const auto byRoute = static_cast<unsigned char>(iRoute);
        const auto byPoint = static_cast<unsigned char>(iPoint + 1);
        const auto wPreset = static_cast<unsigned short>(row.iPreset);
        // The device takes the preset, dwell and speed of a new point after an edit begin for the
        // same route and point. The matching edit end follows once all three are set.
        if (!m_pPTZControl->PTZPatrol(CMD_PATROL_EDIT_BEGIN, byRoute, byPoint, wPreset)
            || !SetPatrolPoint(m_pPTZControl, iRoute, iPoint + 1, row.iPreset, row.iDwell, row.iSpeed)) {
            return;
        }
        m_pPTZControl->PTZPatrol(CMD_PATROL_EDIT_END, byRoute, byPoint, wPreset);
    }

    // The new point is written over the old add row, and a fresh add row goes below it. This
    // happens only after the camera side has accepted the point, so a refused one never shows.
    SetPointRow(pTable, iPoint, row);
    AppendAddRow(pTable);
}

// Changes a point in place; the number of rows stays the same. The add row is refused, as is an
// invalid index, whose row of -1 would pass the upper bound alone.
void CPTZControlWnd::ModifyPatrolPoint(const QModelIndex& index)
{
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    const int iRow = index.row();
    if (!index.isValid() || iRow >= PointCount(pTable)) {
        return;
    }
    PatrolRow row;
    if (!ExecPatrolPointDialog(iRow, &row.strName, &row.iPreset, &row.iDwell, &row.iSpeed) || !CheckPtzRight()) {
        return;
    }

    if (m_bFishEye) {
        if (!SetFishEyeCruisePoint(m_pUi->m_pComboPatrol->currentIndex(), iRow, row.iPreset, row.iDwell,
                                   row.iSpeed)) {
            return;
        }
    } else {
        const int iRoute = CurrentPatrolRoute();
        if (iRoute == 0 || iRow + 1 > kMaxPointNumber
            || !SetPatrolPoint(m_pPTZControl, iRoute, iRow + 1, row.iPreset, row.iDwell, row.iSpeed)) {
            return;
        }
    }
    SetPointRow(pTable, iRow, row);
}

// Works on a copy of the rows, which MovePatrolPointsUp keeps in step with each accepted write.
// After a failure the copy therefore still describes the points as far as the writes got, and it
// can be shown when nothing can be read back.
void CPTZControlWnd::RemovePatrolPoint(const QModelIndex& index)
{
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    const int iRow = index.row();
    const int iCount = PointCount(pTable);
    if (!index.isValid() || iRow >= iCount || !CheckPtzRight()) {
        return;
    }
    std::vector<PatrolRow> vecRows;
    for (int i = 0; i < iCount; ++i) {
        vecRows.push_back(ReadRow(pTable, i));
    }

    // The later points move up one place each, written over the place
    // before them; only then is the last place cleared. A failure leaves
    // every point on the device, at worst one of them twice.
    bool bDone = MovePatrolPointsUp(iRow, &vecRows);
    if (bDone) {
        // After the move the last entry is a leftover copy of the one before it, or the removed
        // point itself if that was the last. Either way dropping the last entry gives the new
        // route.
        vecRows.pop_back();
        ShowRows(pTable, vecRows);
    } else if (!m_bFishEye || m_bFishEyeCruise) {
        UpdatePatrolTable(); // what the device holds now
    } else {
        ShowRows(pTable, vecRows); // a fisheye view is not read back
    }
    // Removing the last point leaves the selection on the add row, which has moved into its place.
    pTable->setCurrentCell(std::min(iRow, pTable->rowCount() - 1), kColumnNumber);
}

// Removing B from A, B, C, D writes C to the second place and D to the third, giving A, C, D, D,
// and then clears the fourth. If the second write fails, A, C, C, D remains. The rows change only
// after an accepted write, and the caller drops the last one after success.
bool CPTZControlWnd::MovePatrolPointsUp(int iRow, std::vector<PatrolPointRow>* pRows)
{
    std::vector<PatrolPointRow>& vecRows = *pRows;
    const int iCount = static_cast<int>(vecRows.size());
    if (m_bFishEye) {
        const int iPath = m_pUi->m_pComboPatrol->currentIndex();
        Livora::CFishEyePTZCtrlStream* pStream = m_pPTZControl->GetFishEyeStream();
        if (iPath < 0 || !pStream) {
            return false;
        }
        for (int iPlace = iRow; iPlace + 1 < iCount; ++iPlace) {
            const PatrolPointRow& next = vecRows[static_cast<size_t>(iPlace + 1)];
            if (!SetFishEyeCruisePoint(iPath, iPlace, next.iPreset, next.iDwell, next.iSpeed)) {
                return false;
            }
            vecRows[static_cast<size_t>(iPlace)] = next;
        }
        // The library counts places from 0, so the last of four is 3. The device command further
        // down counts from 1 and takes 4 for the same point.
        return pStream->RemovePresetFromCurisePt(iPath, iCount - 1);
    }

    const int iRoute = CurrentPatrolRoute();
    if (iRoute == 0 || iCount > kMaxPointNumber) {
        return false;
    }
    for (int iPlace = iRow; iPlace + 1 < iCount; ++iPlace) {
        const PatrolPointRow& next = vecRows[static_cast<size_t>(iPlace + 1)];
        if (!SetPatrolPoint(m_pPTZControl, iRoute, iPlace + 1, next.iPreset, next.iDwell, next.iSpeed)) {
            return false;
        }
        vecRows[static_cast<size_t>(iPlace)] = next;
    }
    return m_pPTZControl->PTZPatrol(CMD_PATROL_REMOVE_POINT, static_cast<unsigned char>(iRoute),
                                    static_cast<unsigned char>(iCount), kRemovePointValue);
}

void CPTZControlWnd::EditPatrolPoint(const QModelIndex& index)
{
    if (index.isValid() && index.row() < PointCount(m_pUi->m_pTreeViewPatrol)) {
        ModifyPatrolPoint(index);
    }
}

// Sends the three values as separate commands and stops at the first refusal, so after a failure
// the point may hold part of the new values. Route and point are narrowed to bytes here, so
// callers must keep both within 1 to 255.
bool CPTZControlWnd::SetPatrolPoint(CPTZControl* pControl, int iRoute, int iPoint, int iPreset, int iDwell,
                                    int iSpeed)
{
    if (!pControl) {
        return false;
    }
    const auto byRoute = static_cast<unsigned char>(iRoute);
    const auto byPoint = static_cast<unsigned char>(iPoint);
    return pControl->PTZPatrol(CMD_PATROL_SET_PRESET, byRoute, byPoint, static_cast<unsigned short>(iPreset))
        && pControl->PTZPatrol(CMD_PATROL_SET_DWELL, byRoute, byPoint, static_cast<unsigned short>(iDwell))
        && pControl->PTZPatrol(CMD_PATROL_SET_SPEED, byRoute, byPoint, static_cast<unsigned short>(iSpeed));
}

// Path and place count from 0, and iPreset is a preset id, not an index. The library wants the
// whole preset record, so the id is looked up first; an unknown id ends the call before the vector
// is indexed.
bool CPTZControlWnd::SetFishEyeCruisePoint(int iPath, int iPlace, int iPreset, int iDwell, int iSpeed)
{
    const int iFishEye = FindFishEyePreset(iPreset);
    Livora::CFishEyePTZCtrlStream* pStream = m_pPTZControl->GetFishEyeStream();
    return iPath >= 0 && iFishEye >= 0 && pStream
        && pStream->AddPresetToCruise(iPath, iPlace, m_vecFishEyePreset[static_cast<size_t>(iFishEye)])
        && pStream->SetCruisePtDwell(iPath, iPlace, iDwell) && pStream->SetCruisePtSpeed(iPath, iPlace, iSpeed);
}

int CPTZControlWnd::FindFishEyePreset(int iPresetId)
{
    for (size_t i = 0; i < m_vecFishEyePreset.size(); ++i) {
        if (m_vecFishEyePreset[i].nPresetId == iPresetId) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Returns the position in m_vecFishEyePreset counted from 1, or -1 if the row is no point or its
// preset is unknown. Callers subtract 1 before indexing.
int CPTZControlWnd::FindFishEyePresetOfPatrolRow(int iRow)
{
    const VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    if (iRow < 0 || iRow >= PointCount(pTable) || !pTable->item(iRow, kColumnNumber)) {
        return -1;
    }
    const int iIndex = FindFishEyePreset(RowPreset(pTable, iRow));
    return iIndex < 0 ? -1 : iIndex + 1;
}

// Appends to the given vector without clearing it. Rows whose preset is no longer known are
// skipped, so the result can be shorter than the table.
void CPTZControlWnd::CollectFishEyeCruisePoints(std::vector<Livora::FishEyeCruisePointInfo>* pPoints)
{
    if (!pPoints) {
        return;
    }
    const VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    for (int iRow = 0; iRow < PointCount(pTable); ++iRow) {
        const int iIndex = FindFishEyePresetOfPatrolRow(iRow) - 1;
        if (iIndex < 0 || iIndex >= static_cast<int>(m_vecFishEyePreset.size())) {
            continue;
        }
        Livora::FishEyeCruisePointInfo point;
        point.struPreset = m_vecFishEyePreset[static_cast<size_t>(iIndex)];
        QString strDwell = pTable->CellText(iRow, kColumnDwell);
        // Drops the trailing "s" that SetPointRow adds, so "12s" becomes "12" before the
        // conversion.
        strDwell.chop(1);
        point.byDwell = static_cast<uint8_t>(strDwell.toInt());
        point.bySpeed = static_cast<uint8_t>(pTable->CellText(iRow, kColumnSpeed).toInt());
        pPoints->push_back(point);
    }
}

// A fisheye view sends no device command; the signal hands the run over to its receiver. Otherwise
// the run state and the buttons change only if the device accepts the command.
void CPTZControlWnd::OnClickBtnPatrolRun()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    if (m_bFishEye) {
        emit SignalRunPratrol();
        return;
    }
    const int iRoute = CurrentPatrolRoute();
    if (iRoute == 0 || !CheckPtzRight()) {
        return;
    }
    StopRunningActions(true, true, false, false);
    if (m_pPTZControl->PTZPatrol(CMD_PATROL_RUN, static_cast<unsigned char>(iRoute), 0, 0)) {
        m_pPTZControl->SetPatrolRunState(true);
        UpdatePatrolButtons();
    }
    emit SignalRunPratrol();
}

void CPTZControlWnd::OnClickBtnPatrolStop()
{
    // StopPatrol itself checks no right, so the button does it here for device routes.
    if (!m_pPTZControl->IsValid() || (!m_bFishEye && !CheckPtzRight())) {
        return;
    }
    StopPatrol();
}

// Without a usable route no command is sent, yet the run state is cleared and the signal goes out,
// so the buttons do not stay in the running state.
void CPTZControlWnd::StopPatrol()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    if (m_bFishEye) {
        emit SinalStopPratrol();
        return;
    }
    const int iRoute = CurrentPatrolRoute();
    if (iRoute != 0) {
        m_pPTZControl->PTZPatrol(CMD_PATROL_STOP, static_cast<unsigned char>(iRoute), 0, 0);
    }
    // Stopped as far as the panel knows, whatever the device answered.
    m_pPTZControl->SetPatrolRunState(false);
    UpdatePatrolButtons();
    emit SinalStopPratrol();
}

void CPTZControlWnd::OnPatrolTableClicked(QModelIndex index)
{
    VantrelGUIToolkit::CTableWidget* pTable = m_pUi->m_pTreeViewPatrol;
    if (!m_pPTZControl->IsValid() || !pTable->isEnabled() || !index.isValid()) {
        return;
    }
    // The position alone decides: the last row adds a point, and any row above it removes its own.
    if (index.row() == pTable->rowCount() - 1) {
        AddPatrolPoint(index);
    } else {
        RemovePatrolPoint(index);
    }
}

void CPTZControlWnd::OnDoubleClickedPatrol(QModelIndex index)
{
    if (m_pPTZControl->IsValid()) {
        EditPatrolPoint(index);
    }
}

// Shares its path with the double click. With no current cell the index is invalid, and
// EditPatrolPoint ignores it, just as it ignores the add row.
void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    if (m_pPTZControl->IsValid()) {
        EditPatrolPoint(m_pUi->m_pTreeViewPatrol->currentIndex());
    }
}

// The table is read anew for each chosen route, and CurrentPatrolRoute takes the number from the
// combo, so the passed index is not needed.
void CPTZControlWnd::OnChangePatrolRoute(int iIndex)
{
    Q_UNUSED(iIndex);
    if (m_pPTZControl->IsValid()) {
        UpdatePatrolTable();
    }
}

/*
 * Builds and maintains table rows from a label controller's file list. Both the bulk fill and the
 * single insert read the whole list afresh through GetFiles and let MakeRow turn a file into
 * cells; the file pointers are used during the call and not stored. Deleting and renaming address
 * existing rows by index alone, so the row order has to match the list order. Both controllers are
 * held through QPointer, which turns null when they are destroyed, hence the checks before use.
 */
#include "controller/playback/BaseTagFileModel.h"

#include <QDateTime>
#include <QPixmap>
#include <QSignalBlocker>

#include <Replix/PlaybackFile.h>
#include <VantrelGUIToolkit/File.h>
#include <VantrelGUIToolkit/StandardItem.h>
#include <VantrelGUIToolkit/TextCodec.h>

#include "controller/playback/AbstractSearchFileController.h"
#include "controller/playback/SearchLabelFileController.h"

namespace VantrelPlayWindow {

namespace {

const char kTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
const char kEditPicture[] = ":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Edit.png";
const char kDeletePicture[] = ":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Delete.png";
const char kLocatePicture[] = ":/VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Switch.png";

} // namespace

CBaseTagFileModel::CBaseTagFileModel(QList<int> lstColumns, CSearchLabelFileController* pLabelController,
                                     CAbstractSearchFileController* pFileController, QObject* parent)
    : CBaseFileModel(lstColumns, parent)
    , m_pLabelController(pLabelController)
    , m_pFileController(pFileController)
    , m_pixEdit(QLatin1String(kEditPicture))
    , m_pixDelete(QLatin1String(kDeletePicture))
    , m_pixLocate(QLatin1String(kLocatePicture))
{
    // Without a label controller nothing is connected and the table stays empty.
    if (pLabelController) {
        connect(pLabelController, &CAbstractSearchFileController::SignalSearchFileStart, this,
                &VantrelGUIToolkit::CStandardItemModel::OnRemoveAllRows);
        connect(pLabelController, &CAbstractSearchFileController::SignalSearchFileComplete, this,
                &CBaseTagFileModel::OnReLoadFileModel);
        connect(pLabelController, &CSearchLabelFileController::SignalInsertLabelFile, this,
                &CBaseTagFileModel::OnInsertLabelFile);
        connect(pLabelController, &CSearchLabelFileController::SignalDeleteLabelFile, this,
                &CBaseTagFileModel::OnDeleteLabelFile);
        connect(pLabelController, &CSearchLabelFileController::SignalModifyLabelName, this,
                &CBaseTagFileModel::OnModifyLabelName);
    }
    // No later signal announces the files that the controller already holds, so they are loaded
    // here.
    OnReLoadFileModel();
}

CBaseTagFileModel::~CBaseTagFileModel() = default;

void CBaseTagFileModel::OnReLoadFileModel()
{
    if (!m_pLabelController) {
        return;
    }
    std::vector<Replix::CPlaybackFile*> vecFiles;
    m_pLabelController->GetFiles(vecFiles);
    // Nothing is cleared first: InsertAll puts its block above any rows present, so the table must
    // be empty beforehand if rows and list are to match. The search start signal sees to that.
    InsertAll(vecFiles);
}

// The controller's list must already contain the new tag when this runs, since the row is made
// from entry uIndex. With 3 rows shown, index 3 appends a row and index 4 rebuilds the table.
void CBaseTagFileModel::OnInsertLabelFile(uint uIndex)
{
    if (!m_pLabelController) {
        return;
    }
    std::vector<Replix::CPlaybackFile*> vecFiles;
    m_pLabelController->GetFiles(vecFiles);
    // An index past the list, or past the rows shown (the table missed
    // earlier tags), cannot become its row: the table is built anew.
    if (uIndex >= vecFiles.size() || uIndex > static_cast<uint>(rowCount())) {
        OnRemoveAllRows();
        InsertAll(vecFiles);
        return;
    }
    insertRow(static_cast<int>(uIndex), MakeRow(*vecFiles[uIndex], uIndex));
}

void CBaseTagFileModel::OnDeleteLabelFile(uint uIndex)
{
    // An index without a row is ignored, which covers a tag that the table never showed.
    if (uIndex < static_cast<uint>(rowCount())) {
        removeRow(static_cast<int>(uIndex));
    }
}

void CBaseTagFileModel::OnModifyLabelName(uint uIndex, std::string strName)
{
    const int iColumn = GetColumnByKind(FileColumnTagName);
    if (iColumn < 0 || uIndex >= static_cast<uint>(rowCount())) {
        return;
    }
    if (QStandardItem* pItem = item(static_cast<int>(uIndex), iColumn)) {
        pItem->setText(VantrelGUIToolkit::ConvertToUnicode(strName.c_str()));
    }
}

void CBaseTagFileModel::InsertAll(const std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    const int iCount = static_cast<int>(vecFiles.size());
    if (iCount == 0) {
        return;
    }
    // One block of rows at the top, filled in place and numbered once: the
    // rows of inserting each tag at its index, in time linear in the tags.
    // Into an empty table the block arrives as one reset, so that views
    // take the new rows at once instead of cell by cell.
    const bool bReset = rowCount() == 0;
    if (bReset) {
        beginResetModel();
    }
    {
        // Within the reset the row and cell signals tell nothing new; a
        // block set by a caller stays.
        const QSignalBlocker blocker(bReset ? this : nullptr);
        SetRenumberSuspended(true);
        insertRows(0, iCount);
        for (int iRow = 0; iRow < iCount; ++iRow) {
            const QList<QStandardItem*> lstRow =
                MakeRow(*vecFiles[static_cast<size_t>(iRow)], static_cast<uint>(iRow));
            for (int iColumn = 0; iColumn < lstRow.size(); ++iColumn) {
                // setItem hands the cell to the model, which owns and deletes it from then on.
                setItem(iRow, iColumn, lstRow.at(iColumn));
            }
        }
        SetRenumberSuspended(false);
        OnUpdateIndex();
    }
    if (bReset) {
        endResetModel();
    }
}

// The caller owns the returned items until it puts them into the model. They are in column order,
// so a position in the list equals a column number, on which InsertAll relies.
QList<QStandardItem*> CBaseTagFileModel::MakeRow(const Replix::CPlaybackFile& file, uint uIndex) const
{
    const time_t tmBegin = file.GetFileBegTime();
    quint64 uSize = 0;
    // Without a file controller the size stays 0, both in the size text and in the size role.
    if (m_pFileController) {
        uSize = m_pFileController->CalculateTotalSizeByTime(tmBegin, file.GetFileEndTime());
    }
    const QString strNumber = QString::number(uIndex + 1);
    QList<QStandardItem*> lstRow;
    for (int iColumn = 0; iColumn < columnCount(); ++iColumn) {
        auto* pItem = new VantrelGUIToolkit::CStandardItem();
        pItem->setEditable(false);
        // The kind comes from the header and not from the column's position, so the same code
        // serves whatever column list a derived class passes.
        switch (headerData(iColumn, Qt::Horizontal, FileColumnKindRole).toInt()) {
        case FileColumnCheckIndex:
            pItem->setText(strNumber);
            pItem->setCheckable(true);
            pItem->setCheckState(Qt::Unchecked);
            // The size is kept here as a plain number, so it is available even in a table without
            // a size column.
            pItem->setData(QVariant::fromValue<quint64>(uSize), FileSizeRole);
            break;
        case FileColumnIndex:
            pItem->setText(strNumber);
            break;
        case FileColumnTagName:
            pItem->setText(VantrelGUIToolkit::ConvertToUnicode(file.GetFileName().c_str()));
            break;
        case FileColumnTime:
            // fromTime_t takes seconds since 1970 and yields local time.
            pItem->setText(QDateTime::fromTime_t(static_cast<uint>(tmBegin)).toString(QLatin1String(kTimeFormat)));
            break;
        case FileColumnSize:
            pItem->setText(VantrelGUIToolkit::GetFileSize(uSize, QString(), 2));
            break;
        case FileColumnStatus:
            pItem->setText(tr("Wait"));
            break;
        case FileColumnEdit:
            pItem->setData(m_pixEdit, FileButtonIconRole);
            break;
        case FileColumnDelete:
            pItem->setData(m_pixDelete, FileButtonIconRole);
            break;
        case FileColumnLocating:
            pItem->setData(m_pixLocate, FileButtonIconRole);
            // The button cell carries the begin time as a number, so locating does not depend on
            // parsing a displayed text.
            pItem->setData(static_cast<qint64>(tmBegin), FileLocateTimeRole);
            break;
        default:   // camera, start and end time, unknown kinds: empty
            break;
        }
        lstRow << pItem;
    }
    return lstRow;
}

} // namespace VantrelPlayWindow

/*
 * Shows a controller's tags in a table and turns a click on a cell into an edit, a deletion or a
 * jump in playback, chosen by the column's kind. An edit remembers the clicked row and runs the
 * tag dialog; the dialog's save signal enters OnModifyName, which writes the name through the same
 * model that fills the table. The title follows the controller's start and clear signals, while
 * the last camera name found is kept apart for the result notices.
 */
#include "ui/PlaybackEditTag.h"

#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/TableView.h>
#include <VantrelGUIToolkit/TagEditDialog.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

#include "controller/playback/EditTagFileModel.h"
#include "controller/playback/SearchLabelFileController.h"
#include "ui_PlaybackEditTag.h"

namespace VantrelPlayWindow {

namespace {

// The columns of the edit tag model that the tag dialog reads.
constexpr int kTagNameColumn = 1;
constexpr int kTagTimeColumn = 2;

constexpr int kDialogWidth = 650;
constexpr int kDialogHeight = 600;

ViewBroker::CInformationMgr* InformationMgr()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

} // namespace

CPlaybackEditTag::CPlaybackEditTag(CSearchLabelFileController* pLabelController, QWidget* parent)
    : VantrelGUIToolkit::CBaseDialogWithBottom(parent)
    , m_pUi(new Ui::CPlaybackEditTagClass)
    , m_pLabelController(pLabelController)
{
    // The form goes into the base dialog's content widget, and this must run before m_pViewLog is
    // touched below.
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Edit Tag"));
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    // setModel does not take ownership, so the view is also made the model's parent and frees it.
    m_pUi->m_pViewLog->setModel(new CEditTagFileModel(pLabelController, m_pUi->m_pViewLog));
    resize(kDialogWidth, kDialogHeight);
    // The connections below report only later changes, so a camera the controller already has is
    // shown by this first call.
    OnUpdateTitle();
    connect(m_pUi->m_pViewLog, &VantrelGUIToolkit::CTableView::SignalClicked, this, &CPlaybackEditTag::OnClickAction);
    if (pLabelController) {
        connect(pLabelController, &CAbstractSearchFileController::SignalSearchFileStart, this,
                &CPlaybackEditTag::OnUpdateTitle);
        connect(pLabelController, &CAbstractSearchFileController::SignalClearSearch, this,
                &CPlaybackEditTag::OnUpdateTitle);
    }
}

// Defined here because unique_ptr needs the complete Ui class to destroy the form.
CPlaybackEditTag::~CPlaybackEditTag() = default;

// A camera called Gate gives "Edit Tag(Gate)"; a missing controller, a missing camera or an empty
// name gives the bare "Edit Tag".
void CPlaybackEditTag::OnUpdateTitle()
{
    QString strName;
    if (m_pLabelController) {
        if (const vantreldesk::ICamera* pCamera = m_pLabelController->GetCamera()) {
            strName = VantrelGUIToolkit::ConvertToUnicode(pCamera->GetCameraName().c_str());
            m_strCameraName = strName;
        }
    }
    QString strTitle = tr("Edit Tag");
    if (!strName.isEmpty()) {
        strTitle += QLatin1Char('(') + strName + QLatin1Char(')');
    }
    SetTitle(strTitle);
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& miIndex)
{
    // An invalid index has no model, and so no column kind to act on.
    const QAbstractItemModel* pModel = miIndex.model();
    if (!pModel) {
        return;
    }
    switch (pModel->headerData(miIndex.column(), Qt::Horizontal, FileColumnKindRole).toInt()) {
    case FileColumnEdit: {
        // exec runs a nested event loop in which this dialog can be destroyed together with its
        // child. Both are therefore watched by QPointer, and no member may be touched after exec
        // unless pSelf is still set.
        QPointer<CPlaybackEditTag> pSelf(this);
        QPointer<VantrelGUIToolkit::CTagEditDialog> pDialog = new VantrelGUIToolkit::CTagEditDialog(this);
        pDialog->SetTagTime(miIndex.sibling(miIndex.row(), kTagTimeColumn).data().toString());
        pDialog->SetInputText(miIndex.sibling(miIndex.row(), kTagNameColumn).data().toString());
        connect(pDialog.data(), &VantrelGUIToolkit::CTagEditDialog::SignalSaveInput, this,
                &CPlaybackEditTag::OnModifyName);
        // The name goes to the row whose button was clicked, even when the
        // table changes while the tag dialog is open.
        m_pmiEditRow = miIndex;
        m_bEditing = true;
        pDialog->exec();
        // When the parent has already destroyed the dialog, the pointer is null and the delete
        // does nothing.
        delete pDialog.data();
        if (pSelf) {
            m_bEditing = false;
            m_pmiEditRow = QPersistentModelIndex();
        }
        break;
    }
    case FileColumnDelete: {
        auto* pTagModel = qobject_cast<CEditTagFileModel*>(m_pUi->m_pViewLog->model());
        // DeleteTag takes a bare row number, which means the right tag only if the index belongs
        // to this very model.
        if (!pTagModel || pModel != pTagModel) {
            return;
        }
        if (pTagModel->DeleteTag(static_cast<uint>(miIndex.row()))) {
            InformationMgr()->ShowInformationAtScreenRightBottom(
                m_strCameraName + QLatin1Char(' ') + tr("delete label successful."), this, false, false, false);
        } else {
            InformationMgr()->ShowLastErrorInfo(CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfo(),
                                                m_strCameraName, tr("delete label failed!"), this);
        }
        break;
    }
    case FileColumnLocating:
        emit SignalSetPlaybackTime(static_cast<time_t>(miIndex.data(FileLocateTimeRole).toUInt()));
        break;
    default:
        break;
    }
}

void CPlaybackEditTag::OnModifyName(const QString& /*strTagTime*/, const QString& strTagName)
{
    auto* pTagModel = qobject_cast<CEditTagFileModel*>(m_pUi->m_pViewLog->model());
    if (!pTagModel) {
        return;
    }
    // The row being edited; outside an edit, the view's current row.
    const QModelIndex miRow = m_bEditing ? QModelIndex(m_pmiEditRow) : m_pUi->m_pViewLog->currentIndex();
    // A persistent index turns invalid when its row is removed, so a name saved for a tag that has
    // left the table is dropped and cannot land on another row.
    if (!miRow.isValid() || miRow.model() != pTagModel) {
        return;
    }
    const std::string strName = VantrelGUIToolkit::ConvertFromUnicode(strTagName).toStdString();
    if (pTagModel->ModifyTagName(static_cast<uint>(miRow.row()), strName)) {
        InformationMgr()->ShowInformationAtScreenRightBottom(
            m_strCameraName + QLatin1Char(' ') + tr("modify label successful."), this, false, false, false);
    } else {
        InformationMgr()->ShowLastErrorInfo(CObjectSingleton<CPublicClientController>::Instance()->GetErrorInfo(),
                                            m_strCameraName, tr("modify label failed!"), this);
    }
}

} // namespace VantrelPlayWindow

/*
 * Shared helpers for the two access table models, which call them while building headers and rows.
 * Both models insert rows at index 0, so the trimming here takes rows from the end. Text, time and
 * camera lookups are stateless: each call converts its argument or asks the host's client
 * controller afresh.
 */
#include "AccessTableRows.h"

#include <Corvane/TimeUtil.h>
#include <VantrelGUIToolkit/TextCodec.h>
#include <VantrelGUIToolkit/TreeViewModel.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

namespace StatusMonitorPlugin {

#define ACCESS_ICON_DIR ":/VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/"
const char* const CAccessTableRows::kMapLinkIcon = ACCESS_ICON_DIR "MapLink.png";
const char* const CAccessTableRows::kMapLinkDisableIcon = ACCESS_ICON_DIR "MapLinkDisable.png";
const char* const CAccessTableRows::kPreviewIcon = ACCESS_ICON_DIR "Preview.png";
const char* const CAccessTableRows::kPreviewDisableIcon = ACCESS_ICON_DIR "PreviewDisable.png";
const char* const CAccessTableRows::kPictureIcon = ACCESS_ICON_DIR "picview.png";
const char* const CAccessTableRows::kPictureDisableIcon = ACCESS_ICON_DIR "picviewDis.png";
#undef ACCESS_ICON_DIR

void CAccessTableRows::SetHeaders(VantrelGUIToolkit::CTreeViewModel& model, const QStringList& lstHeaders)
{
    for (int nColumn = 0; nColumn < lstHeaders.size(); ++nColumn) {
        model.setHeaderData(nColumn, Qt::Horizontal, lstHeaders.at(nColumn), Qt::DisplayRole);
        model.setHeaderData(nColumn, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
}

// With 1000 rows the last one goes, leaving 999, so the caller's insert brings the table back to
// 1000. Call it before the insert; the last row is the oldest only while rows enter at the top.
void CAccessTableRows::MakeRoomForRow(VantrelGUIToolkit::CTreeViewModel& model)
{
    while (model.rowCount() >= kMaxRowCount) {
        model.removeRow(model.rowCount() - 1);
    }
}

QString CAccessTableRows::LocalText(const std::string& str)
{
    return VantrelGUIToolkit::ConvertToUnicode(str.c_str());
}

QString CAccessTableRows::TimeText(time_t tTime)
{
    return QString::fromStdString(Corvane::TimeUtil::TimeT2StrDatetime(tTime));
}

bool CAccessTableRows::IsCameraOnline(int nCameraId)
{
    // Must precede the cast: -1 would turn into 4294967295 and be looked up as a camera id.
    if (nCameraId < 0) {
        return false;
    }
    const vantreldesk::ICamera* pCamera =
        CObjectSingleton<CPublicClientController>::Instance()->GetICameraByID(static_cast<unsigned int>(nCameraId));
    return pCamera && pCamera->IsOnline();
}

} // namespace StatusMonitorPlugin

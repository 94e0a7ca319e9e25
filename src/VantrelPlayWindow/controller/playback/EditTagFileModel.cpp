/*
 * Fixes the columns of an editable tag table and forwards deletions and renames to the label
 * controller; the rows change only through the slots inherited from the base model.
 */
#include "controller/playback/EditTagFileModel.h"

#include "controller/playback/SearchLabelFileController.h"

namespace VantrelPlayWindow {

CEditTagFileModel::CEditTagFileModel(CSearchLabelFileController* pLabelController, QObject* parent)
    : CBaseTagFileModel({FileColumnIndex, FileColumnTagName, FileColumnTime, FileColumnEdit, FileColumnDelete,
                         FileColumnLocating},
                        pLabelController, nullptr, parent)
{
}

CEditTagFileModel::~CEditTagFileModel() = default;

bool CEditTagFileModel::DeleteTag(uint uRow)
{
    // False when the controller is gone or when its call returns false.
    return m_pLabelController && m_pLabelController->DeleteLabelFiles(uRow);
}

bool CEditTagFileModel::ModifyTagName(uint uRow, const std::string& strName)
{
    return m_pLabelController && m_pLabelController->ModifyLabelFile(uRow, strName);
}

} // namespace VantrelPlayWindow
